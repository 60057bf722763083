// The stored text: the window's record with its support objects and
// children, then the text's flags, its justification and the name of its
// string data, and beside them the string data's own record.
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxText.hpp"

// A text lives inside its parent's directory.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxText, HuxWindow, 15, "HuxText", 2)

namespace {
struct FlagBit {
  uint8_t HuxText::*flag;
  int bit;
};
constexpr FlagBit kFlagBits[] = {
    {&HuxText::autoClear, 0}, {&HuxText::invalid, 1},  {&HuxText::unanswered, 2},
    {&HuxText::viewOnly, 3},  {&HuxText::wordWrap, 4},
};
constexpr uint16_t kJustifyBits = 0xF;
}  // namespace

// The control's text reaches the string data before it is stored.
void HuxText::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  ReadNativeText();
  uint16_t flags = 0;
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  stream.Write(flags);
  stream.Write(static_cast<uint16_t>(hzJustify & kJustifyBits));
  stream.Write(stringData->stringID != nullptr ? stringData->stringID : "");
  if (stream.error == 0) stringData->Write(&persistence);
}

// The record is read whole before any field takes it; the name is read
// whole whatever its length.
void HuxText::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  uint16_t justify = 0;
  std::string name;
  if (!HuxRecordReader(stream).Read(flags).Read(justify).Text(name).Finish(*this)) return;
  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  hzJustify = justify & kJustifyBits;
  if (!name.empty()) SetStringData(new HuxStringData(name.c_str(), &persistence));
}

// A text read without a string data's name, or whose record was lost,
// holds an empty one like every other text.
void HuxText::FinishReading(HuxObjectPersistence*) {
  if (stringData == nullptr) SetStringData(nullptr);
}
