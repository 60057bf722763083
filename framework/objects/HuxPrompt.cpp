// The prompt: construction, its string data, settings and region, and the
// stored record.
#include "objects/HuxPrompt.hpp"

#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxTextBinding.hpp"

namespace {
// The bits of the stored flags word. WriteRecord and ReadRecord share them, so a changed value
// would misread records already stored.
constexpr uint16_t kAutoSizeBit = 0x1;
constexpr uint16_t kTransparentBit = 0x2;

// An empty name stands for no string data and for an unnamed one alike; ReadRecord then binds
// nothing.
const char* NameOf(const HuxStringData* data) {
  return data != nullptr && data->stringID != nullptr ? data->stringID : "";
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxPrompt, HuxGivenRegionObject, 11, "HuxPrompt", 2)

HuxPrompt::HuxPrompt(int32_t left, int32_t top, int32_t width, HuxStringData* data)
    : HuxGivenRegionObject(left, top, width, 1) {
  noncurrent = 1;
  SetBordered(1);
  SetStringData(data);
}

HuxPrompt::HuxPrompt(int32_t left, int32_t top, int32_t width, const char* text)
    : HuxPrompt(left, top, width, new HuxStringData(text != nullptr ? text : "")) {}

HuxPrompt::HuxPrompt(const HuxPrompt& source)
    : HuxGivenRegionObject(source),
      autoSize(source.autoSize),
      hotKeyChar(source.hotKeyChar),
      hotKeyIndex(source.hotKeyIndex),
      hzJustify(source.hzJustify),
      vtJustify(source.vtJustify),
      transparentBackground(source.transparentBackground) {
  // Bound in the body, while stringData is still null from its initializer, so there is no earlier
  // data to let go.
  SetStringData(HuxCopyOrShareStringData(source.stringData));
}

// Binds null directly: SetStringData would put a new empty string data in its place and leave the
// dying prompt observing it.
HuxPrompt::~HuxPrompt() { HuxBindStringData(stringData, nullptr, this, StringChanged); }

HuxWindowObject* HuxPrompt::Duplicate() const { return new HuxPrompt(*this); }

// ---------------------------------------------------------------- text

int32_t HuxPrompt::StringChanged(void* object, int32_t kind) {
  // Only a change of kind 2 refreshes what the prompt shows; other kinds are answered with 0.
  if (kind == 2) return static_cast<HuxPrompt*>(object)->UpdateListItem();
  return 0;
}

int32_t HuxPrompt::SetStringData(HuxStringData* data) {
  // Null is replaced here because GetText, SetText and ControlText use stringData without testing
  // it.
  HuxBindStringData(stringData, data != nullptr ? data : new HuxStringData(""), this, StringChanged);
  return 0;
}

const char* HuxPrompt::GetText() { return stringData->text; }

int32_t HuxPrompt::SetText(const char* text) {
  // The text is changed in the string data itself, so whatever shares that data has the new text
  // too.
  stringData->SetText(text != nullptr ? text : "");
  return 0;
}

int8_t HuxPrompt::SetFont(int8_t font) {
  int8_t answer = HuxWindowObject::SetFont(font);
  // The text is measured on the native window, so without one there is nothing to compute yet.
  // Each computation starts from the given region, so repeated font changes do not add up.
  if (autoSize && osHandle != nullptr) {
    SendSelf(S_COMPUTE_SIZE);
    ApplyRegion();
  }
  return answer;
}

// ---------------------------------------------------------------- settings

uint8_t HuxPrompt::SetAutoSize(uint8_t flag) { return SetNativeSetting(autoSize, flag); }
int32_t HuxPrompt::SetHzJustify(int32_t justify) { return SetNativeSetting(hzJustify, justify); }
int32_t HuxPrompt::SetVtJustify(int32_t justify) { return SetNativeSetting(vtJustify, justify); }
uint8_t HuxPrompt::SetTransparentBackground(uint8_t flag) { return SetNativeSetting(transparentBackground, flag); }

uint8_t HuxPrompt::SetHotKey(uint8_t character, int32_t index) {
  // Stored in upper case because the hot-key event's byte is compared with it exactly. With a
  // native window nothing changes, and the answer is the key still in force.
  if (osHandle == nullptr) {
    hotKeyChar = ToLatin1Upper(character);
    hotKeyIndex = index;
  }
  return hotKeyChar;
}

// ---------------------------------------------------------------- record

// A prompt read without a string-data name, or not read at all, shows
// nothing.
void HuxPrompt::FinishReading(HuxObjectPersistence*) {
  if (stringData == nullptr) SetStringData(nullptr);
}

void HuxPrompt::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  if (autoSize) flags |= kAutoSizeBit;
  if (transparentBackground) flags |= kTransparentBit;
  // Four bits for each justification, the horizontal one lowest: hzJustify 2 and vtJustify 1 give
  // 0x12. A value above 15 would lose its upper bits.
  uint16_t justify = static_cast<uint16_t>((hzJustify & 0xF) | ((vtJustify & 0xF) << 4));
  // The character is stored sign-extended from its eight bits.
  auto hotKey = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(hotKeyChar)));
  // The order of the writes is the record's layout and must match the chain of reads in
  // ReadRecord.
  stream.Write(NameOf(stringData));
  stream.Write(flags);
  stream.Write(hotKey);
  stream.Write(justify);
  stream.Write(hotKeyIndex);
  // The record holds only the name; the string data is written through the persistence, and not
  // after a failed write.
  if (stream.error == 0) stringData->Write(&persistence);
}

// The record is read whole before any field takes it, so a prompt whose
// record is cut short keeps its defaults; the name is read whole whatever
// its length.
void HuxPrompt::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  std::string name;
  uint16_t flags = 0;
  uint16_t hotKey = 0;
  uint16_t justify = 0;
  int32_t readHotKeyIndex = 0;
  HuxRecordReader record(stream);
  record.Text(name).Read(flags).Read(hotKey).Read(justify).Read(readHotKeyIndex);
  if (!record.Finish(*this)) return;
  autoSize = (flags & kAutoSizeBit) != 0;
  transparentBackground = (flags & kTransparentBit) != 0;
  // The low byte drops the sign extension: 0xC4 is stored as 0xFFC4 and comes back as 0xC4.
  hotKeyChar = static_cast<uint8_t>(hotKey & 0xFF);
  hzJustify = justify & 0xF;
  vtJustify = (justify >> 4) & 0xF;
  hotKeyIndex = readHotKeyIndex;
  // With an empty name stringData stays as it was, and FinishReading supplies an empty one if it
  // is still null.
  if (!name.empty()) SetStringData(new HuxStringData(name.c_str(), &persistence));
}
