// The stored record of a window object and its reading and writing.
#include <cstdlib>
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStrings.hpp"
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
constexpr FlagBit kFlagBits[] = {
    {&HuxWindowObject::acceptDrop, 0},       {&HuxWindowObject::bordered, 1},
    {&HuxWindowObject::copyDraggable, 2},    {&HuxWindowObject::linkDraggable, 3},
    {&HuxWindowObject::moveDraggable, 4},    {&HuxWindowObject::noncurrent, 5},
    {&HuxWindowObject::disabled, 6},         {&HuxWindowObject::osDraw, 7},
    {&HuxWindowObject::selected, 8},         {&HuxWindowObject::supportObject, 9},
    {&HuxWindowObject::visible, 10},         {&HuxWindowObject::parentDrawBorder, 11},
    {&HuxWindowObject::parentDrawFocus, 12}, {&HuxWindowObject::parentPalette, 13},
};

// A text of the record, read whole whatever its length, so that a long name
// can neither overrun a buffer nor leave the stream in the middle of a field.
bool ReadString(HuxFile& stream, std::string& text) {
  char* read = nullptr;
  bool complete = stream.Read(&read) > 0 && read != nullptr;
  text = complete ? read : "";
  std::free(read);
  return complete;
}

char* CopyOrNull(const std::string& text) { return text.empty() ? nullptr : DuplicateString(text.c_str()); }

const char* TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The entry beside the record that names a user function or user object for
// the tables that collect them; its failure is the persistence's.
void WriteNameEntry(HuxObjectPersistence& persistence, const char* entry, const char* name,
                    int16_t tag) {
  if (name == nullptr || name[0] == 0) return;
  HuxFileSystem* fileSystem = persistence.levels[persistence.level].fileSystem;
  if (fileSystem == nullptr) return;
  HuxFile* file = fileSystem->OpenObject(entry, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, name, tag);
  if (file == nullptr) {
    persistence.error = HUX_FILE_ERROR_OPEN;
    return;
  }
  if (file->error == 0) file->Write(name);
  int32_t failure = file->error;
  int32_t closed = fileSystem->CloseObject(file);
  if (failure == 0) failure = closed;
  if (failure != 0 && persistence.error == 0) persistence.error = failure;
}
}  // namespace

HuxWindowObject::HuxWindowObject(const char* name, HuxObjectPersistence* persistence)
    : HuxWindowObject(name, persistence, HuxPersistenceLevel(persistence, className, classID, kLevelType)) {}

HuxWindowObject::HuxWindowObject(const char* name, HuxObjectPersistence* persistence,
                                 HuxPersistenceLevel&& level)
    : HuxWindowObject(0, 0, 0, 0) {
  level.PassErrorTo(error);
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
  NameIfUnnamed();
  persistence->OpenObjectStream(stringID, HUX_FILE_READ_WRITE | HUX_FILE_CREATE);
  if (HuxFile* stream = level.Stream()) WriteRecord(*stream, *persistence);
  return level.Leave();
}

void HuxWindowObject::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  HuxRegionStruct stored = region;
  ConvertRegion(stored, coordinateType);
  uint16_t flags = 0;
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  uint16_t types = static_cast<uint16_t>((coordinateType & 0xF) | ((regionType & 0xF) << 4));
  const char* functionName = TextOrEmpty(GetUserFunctionName(userFunction, &persistence));
  const char* objectName = TextOrEmpty(GetUserObjectName(userObject, &persistence));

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
  if (stream.error != 0) return;

  WriteNameEntry(persistence, "userFunction", functionName, kUserFunctionTag);
  WriteNameEntry(persistence, "userObject", objectName, kUserObjectTag);
  if (paletteData != nullptr && persistence.error == 0) paletteData->Write(&persistence);
}

// The record is read whole before any field takes it, so an object whose
// record is cut short or damaged keeps the plain defaults.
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

  bool complete = stream.Read(readNumber) == 2 && stream.Read(readRegion.left) == 4 &&
                  stream.Read(readRegion.top) == 4 && stream.Read(readRegion.right) == 4 &&
                  stream.Read(readRegion.bottom) == 4 && stream.Read(flags) == 2 &&
                  stream.Read(types) == 2 && ReadString(stream, texts[0]) &&
                  ReadString(stream, texts[1]) && ReadString(stream, texts[2]) &&
                  stream.Read(readUserFlags) == 2 && stream.Read(readUserStatus) == 2 &&
                  ReadString(stream, texts[3]) && ReadString(stream, functionName) &&
                  ReadString(stream, objectName) && ReadString(stream, paletteName);
  if (!complete || stream.error != 0) {
    if (stream.error == 0) stream.error = HUX_FILE_ERROR_READ;
    SetError(HUX_FILE_ERROR_READ);
    return;
  }

  numberID = readNumber;
  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  coordinateType = types & 0xF;
  regionType = (types >> 4) & 0xF;
  region = readRegion;
  region.coordinateType = coordinateType;
  helpContext = CopyOrNull(texts[0]);
  quickTip = CopyOrNull(texts[1]);
  helpObjectTip = CopyOrNull(texts[2]);
  userFlags = readUserFlags;
  userStatus = readUserStatus;
  userText = CopyOrNull(texts[3]);
  if (!functionName.empty()) userFunction = persistence.GetUserFunction(functionName.c_str());
  if (!objectName.empty()) userObject = persistence.GetUserObject(objectName.c_str());
  if (!paletteName.empty()) SetPaletteData(new HuxPaletteData(paletteName.c_str(), &persistence));
}
