// The stored record of a window object and its reading and writing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
// Where a lone window object lives: inside its parent's directory.
constexpr int32_t kLevelType = 2;
constexpr int16_t kUserFunctionTag = 3201;
constexpr int16_t kUserObjectTag = 3202;

struct FlagBit {
  uint8_t HuxWindowObject::*flag;
  int bit;
};
// Bit positions are part of the stored record: moving one would make existing records read
// wrongly. They must stay below 16 to fit the flags word; bordered and visible alone give 2+1024 =
// 1026.
constexpr FlagBit kFlagBits[] = {
    {&HuxWindowObject::acceptDrop, 0},       {&HuxWindowObject::bordered, 1},
    {&HuxWindowObject::copyDraggable, 2},    {&HuxWindowObject::linkDraggable, 3},
    {&HuxWindowObject::moveDraggable, 4},    {&HuxWindowObject::noncurrent, 5},
    {&HuxWindowObject::disabled, 6},         {&HuxWindowObject::osDraw, 7},
    {&HuxWindowObject::selected, 8},         {&HuxWindowObject::supportObject, 9},
    {&HuxWindowObject::visible, 10},         {&HuxWindowObject::parentDrawBorder, 11},
    {&HuxWindowObject::parentDrawFocus, 12}, {&HuxWindowObject::parentPalette, 13},
};

// Together with TextOrEmpty this makes null and empty text the same in a record: both are written
// as empty and read back as null.
char* CopyOrNull(const std::string& text) { return text.empty() ? nullptr : DuplicateString(text.c_str()); }

const char* TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// The level is created before the other constructor runs and lasts until that one returns, so the
// stream it hands out can be used for the whole reading.
HuxWindowObject::HuxWindowObject(const char* name, HuxObjectPersistence* persistence)
    : HuxWindowObject(name, persistence, HuxPersistenceLevel(persistence, className, classID, kLevelType)) {}

HuxWindowObject::HuxWindowObject(const char* name, HuxObjectPersistence* persistence,
                                 HuxPersistenceLevel&& level)
    : HuxWindowObject(0, 0, 0, 0) {
  level.PassErrorTo(error);
  // The name must be set before the stream is opened, because the stream is found by stringID.
  // Without a persistence the object simply keeps the defaults.
  SetStringID(name);
  if (persistence == nullptr) return;
  persistence->OpenObjectStream(stringID, HUX_FILE_READ);
  if (HuxFile* stream = level.Stream()) ReadRecord(*stream, *persistence);
}

int32_t HuxWindowObject::Write(HuxObjectPersistence* persistence) {
  HuxPersistenceLevel level(persistence, className, classID, kLevelType);
  level.PassErrorTo(error);
  if (persistence == nullptr) return level.Leave();
  persistence->AddObjectClass(GetClassName(), GetClassID(), GetReadFunction());
  // An unnamed object needs a name before its stream can be opened, so writing can change the
  // object.
  NameIfUnnamed();
  persistence->OpenObjectStream(stringID, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
  if (HuxFile* stream = level.Stream()) WriteRecord(*stream, *persistence);
  return level.Leave();
}

// The region stored is the one the object answers for (GetRegion): an
// object that sizes itself stores the region it was given.
void HuxWindowObject::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  HuxRegionStruct stored = GetRegion();
  // The record has no separate unit for the region; ReadRecord gives it the object's
  // coordinateType, so the edges must be stored in that type.
  ConvertRegion(stored, coordinateType);
  uint16_t flags = 0;
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  // Two types share one word, four bits each, so values above 15 would be cut. Coordinate type 2
  // with region type 1 is stored as 0x12.
  uint16_t types = static_cast<uint16_t>((coordinateType & 0xF) | ((regionType & 0xF) << 4));
  // A function or object address means nothing to a later run, so names are stored and looked up
  // again on reading.
  const char* functionName = TextOrEmpty(GetUserFunctionName(userFunction, &persistence));
  const char* objectName = TextOrEmpty(GetUserObjectName(userObject, &persistence));

  // The order and width of these writes are the record format and must match the reads in
  // ReadRecord one for one.
  stream.Write(numberID);
  stream.Write(stored.left);
  stream.Write(stored.top);
  stream.Write(stored.right);
  stream.Write(stored.bottom);
  stream.Write(flags);
  stream.Write(types);
  stream.Write(TextOrEmpty(helpContext));
  stream.Write(TextOrEmpty(quickTip));
  stream.Write(TextOrEmpty(helpObjectTip));
  stream.Write(userFlags);
  stream.Write(userStatus);
  stream.Write(TextOrEmpty(userText));
  stream.Write(functionName);
  stream.Write(objectName);
  stream.Write(paletteData != nullptr ? TextOrEmpty(paletteData->stringID) : "");
  // After a failed write neither the name entries nor the palette data are added for the broken
  // record.
  if (stream.error != 0) return;

  HuxWriteNameEntry(persistence, "userFunction", functionName, kUserFunctionTag);
  HuxWriteNameEntry(persistence, "userObject", objectName, kUserObjectTag);
  // The record holds only the palette's name; its contents are written as an object of their own.
  if (paletteData != nullptr && persistence.error == 0) paletteData->Write(&persistence);
}

// The difference is taken in 64 bits so that it cannot overflow: left -2000000000 and right
// 2000000000 give 4000000000, which is refused. Both 32-bit limits are refused as well.
bool HuxWindowObject::ExtentFits(const HuxRegionStruct& region) {
  auto fits = [](int64_t extent) { return extent > INT32_MIN && extent < INT32_MAX; };
  return fits(int64_t{region.right} - region.left) && fits(int64_t{region.bottom} - region.top);
}

// The record is read whole before any field takes it, so an object whose
// record is cut short or damaged (a region no region holds among them)
// keeps the plain defaults.
void HuxWindowObject::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  int16_t readNumber = 0;
  HuxRegionStruct readRegion;
  uint16_t flags = 0;
  uint16_t types = 0;
  std::string texts[4];  // help context, quick tip, help-object tip, user text
  uint16_t readUserFlags = 0;
  uint16_t readUserStatus = 0;
  std::string functionName;
  std::string objectName;
  std::string paletteName;

  HuxRecordReader record(stream);
  record.Read(readNumber).Read(readRegion.left).Read(readRegion.top).Read(readRegion.right).Read(readRegion.bottom);
  record.Read(flags).Read(types).Text(texts[0]).Text(texts[1]).Text(texts[2]);
  record.Read(readUserFlags).Read(readUserStatus).Text(texts[3]).Text(functionName).Text(objectName);
  record.Text(paletteName);
  // Nothing above has touched the object yet, so returning here leaves it as the default
  // constructor made it.
  if (!record.Check(ExtentFits(readRegion)).Finish(*this)) return;

  numberID = readNumber;
  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  coordinateType = types & 0xF;
  regionType = (types >> 4) & 0xF;
  region = readRegion;
  // Uses the coordinateType unpacked just above, so the types word must be taken apart first.
  region.coordinateType = coordinateType;
  helpContext = CopyOrNull(texts[0]);
  quickTip = CopyOrNull(texts[1]);
  helpObjectTip = CopyOrNull(texts[2]);
  userFlags = readUserFlags;
  userStatus = readUserStatus;
  userText = CopyOrNull(texts[3]);
  // An empty name means none was stored, and the field keeps its default without a lookup.
  if (!functionName.empty()) userFunction = persistence.GetUserFunction(functionName.c_str());
  if (!objectName.empty()) userObject = persistence.GetUserObject(objectName.c_str());
  // Going through SetPaletteData registers this object as an observer, so later palette changes
  // reach it and the data can be let go when it is replaced. With no native window yet, the update
  // this causes returns at once.
  if (!paletteName.empty()) SetPaletteData(new HuxPaletteData(paletteName.c_str(), &persistence));
}
