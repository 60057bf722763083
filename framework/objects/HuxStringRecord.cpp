// The stored string field: after the window object's record its flags, its
// justification and the names of its four data objects, which are stored
// beside it. A name is read whole whatever its length.
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"

namespace {
// A field lives inside its parent's directory.
constexpr int32_t kLevelType = 2;

struct FlagBit {
  uint8_t HuxString::*flag;
  int bit;
};
constexpr FlagBit kFlagBits[] = {
    {&HuxString::autoClear, 0}, {&HuxString::invalid, 1},   {&HuxString::unanswered, 2},
    {&HuxString::lowerCase, 3}, {&HuxString::password, 4},  {&HuxString::upperCase, 5},
    {&HuxString::variableName, 6}, {&HuxString::viewOnly, 7},
};

const char* NameOf(const HuxData* data) {
  return data != nullptr && data->stringID != nullptr ? data->stringID : "";
}

// The text of the data object stored under the name; the object is not kept.
std::string StoredText(const std::string& name, HuxObjectPersistence& persistence) {
  HuxStringData stored(name.c_str(), &persistence);
  return stored.text != nullptr ? stored.text : "";
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxString, HuxWindowObject, 13, "HuxString", kLevelType)

// A read field validates and always has a text; one read with an error
// keeps none of its settings.
void HuxString::FinishReading(HuxObjectPersistence*) {
  userFunctionDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxString::ValidateDispatcher);
  if (stringData == nullptr) HuxString::SetStringData(nullptr);
  if (error == 0) return;
  for (const FlagBit& f : kFlagBits) this->*f.flag = 0;
  hzJustify = 0;
}

void HuxString::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  for (const FlagBit& f : kFlagBits)
    if (this->*f.flag) flags |= static_cast<uint16_t>(1u << f.bit);
  stream.Write(flags);
  stream.Write(static_cast<uint16_t>(hzJustify & 0xF));
  HuxStringData* const data[] = {stringData, inputFormatData, outputFormatData, rangeData};
  for (HuxStringData* d : data) stream.Write(NameOf(d));
  if (stream.error != 0) return;
  for (HuxStringData* d : data)
    if (d != nullptr && persistence.error == 0) d->Write(&persistence);
}

// The record is read whole before any field takes it, so a field whose
// record is cut short keeps its defaults.
void HuxString::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  uint16_t flags = 0;
  uint16_t justify = 0;
  std::string textName;
  std::string inputName;
  std::string outputName;
  std::string rangeName;
  HuxRecordReader record(stream);
  record.Read(flags).Read(justify).Text(textName).Text(inputName).Text(outputName).Text(rangeName);
  if (!record.Finish(*this)) return;

  for (const FlagBit& f : kFlagBits) this->*f.flag = (flags >> f.bit) & 1;
  hzJustify = justify & 0xF;
  HuxString::SetStringData(textName.empty() ? nullptr : new HuxStringData(textName.c_str(), &persistence));
  if (!inputName.empty()) SetInputFormat(StoredText(inputName, persistence).c_str());
  if (!outputName.empty()) SetOutputFormat(StoredText(outputName, persistence).c_str());
  if (!rangeName.empty()) HuxString::SetRangeData(new HuxStringData(rangeName.c_str(), &persistence));
}
