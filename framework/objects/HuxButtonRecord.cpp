// The stored button: the window object's record with the region the button
// was given (GetRegion), then the button's own fields and, beside them, its
// string and bitmap data.
#include <string>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxButton.hpp"

namespace {
// A button lives inside its parent's directory.
constexpr int32_t kLevelType = 2;

struct FlagBit {
  uint8_t HuxButton::*flag;
  int bit;
};
constexpr FlagBit kFlagBits[] = {
    {&HuxButton::allowToggling, 0},     {&HuxButton::autoRepeat, 1},      {&HuxButton::autoSize, 2},
    {&HuxButton::sendOnDoubleClick, 3}, {&HuxButton::sendOnDownClick, 4}, {&HuxButton::sendMessage, 5},
    {&HuxButton::allowDefault, 6},
};
constexpr int kTypeShift = 12;

const char* NameOf(const HuxData* data) {
  return data != nullptr && data->stringID != nullptr ? data->stringID : "";
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxButton, HuxGivenRegionObject, 2, "HuxButton", kLevelType)

// A read button draws the built-in images like a made one.
void HuxButton::FinishReading(HuxObjectPersistence*) {
  CreateButtonImages();
  if (sendMessage) userFunctionDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher);
}

void HuxButton::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = static_cast<uint16_t>((buttonType & 0xF) << kTypeShift);
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  uint16_t justify = static_cast<uint16_t>((hzJustify & 0xF) | ((vtJustify & 0xF) << 4));
  // The character is stored sign-extended from its eight bits.
  auto hotKey = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(hotKeyChar)));

  stream.Write(value);
  stream.Write(depth);
  stream.Write(flags);
  stream.Write(justify);
  stream.Write(hotKey);
  stream.Write(hotKeyIndex);
  stream.Write(NameOf(stringData));
  stream.Write(NameOf(bitmapData));
  stream.Write(sendMessageText != nullptr ? sendMessageText : "");
  if (stream.error != 0) return;
  if (stringData != nullptr) stringData->Write(&persistence);
  if (bitmapData != nullptr && persistence.error == 0) bitmapData->Write(&persistence);
}

// The record is read whole before any field takes it, so a button whose
// record is cut short keeps its defaults; names are read whole whatever
// their length.
void HuxButton::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  int32_t readValue = 0;
  int32_t readDepth = 0;
  uint16_t flags = 0;
  uint16_t justify = 0;
  uint16_t hotKey = 0;
  int32_t readHotKeyIndex = 0;
  std::string stringName;
  std::string bitmapName;
  std::string messageText;
  HuxRecordReader record(stream);
  record.Read(readValue).Read(readDepth).Read(flags).Read(justify).Read(hotKey).Read(readHotKeyIndex);
  record.Text(stringName).Text(bitmapName).Text(messageText);
  if (!record.Finish(*this)) return;

  value = readValue;
  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  buttonType = flags >> kTypeShift;
  depth = buttonType == kFlat ? 0 : readDepth;
  hzJustify = justify & 0xF;
  vtJustify = (justify >> 4) & 0xF;
  hotKeyChar = static_cast<uint8_t>(hotKey & 0xFF);
  hotKeyIndex = readHotKeyIndex;
  if (!messageText.empty()) sendMessageText = DuplicateString(messageText.c_str());
  if (!stringName.empty()) SetStringData(new HuxStringData(stringName.c_str(), &persistence));
  if (!bitmapName.empty()) SetBitmapData(new HuxBitmapData(bitmapName.c_str(), &persistence));
}
