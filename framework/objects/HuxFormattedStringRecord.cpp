// The stored formatted field: the string field's record (the mask as its
// input format, the shown text as its text), then the names of the delete
// and the compressed text, which are stored beside it. A name is read whole
// whatever its length.
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxFormattedString.hpp"

namespace {
// A field lives inside its parent's directory.
constexpr int32_t kLevelType = 2;

const char* NameOf(const HuxData* data) {
  return data != nullptr && data->stringID != nullptr ? data->stringID : "";
}

// The data object stored under the name; null for no name.
HuxStringData* StoredData(const std::string& name, HuxObjectPersistence& persistence) {
  return name.empty() ? nullptr : new HuxStringData(name.c_str(), &persistence);
}
}  // namespace

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxFormattedString, HuxString, 4, "HuxFormattedString", kLevelType)

void HuxFormattedString::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  stream.Write(NameOf(deleteData));
  stream.Write(NameOf(compressedData));
  if (stream.error != 0) return;
  for (HuxStringData* d : {deleteData, compressedData})
    if (d != nullptr && persistence.error == 0) d->Write(&persistence);
}

// Both names are read before either text is taken, so a record cut short
// leaves the field with empty texts.
void HuxFormattedString::ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  std::string deleteName;
  std::string compressedName;
  if (!HuxRecordReader(stream).Text(deleteName).Text(compressedName).Finish(*this)) return;
  SetDeleteData(StoredData(deleteName, persistence));
  SetCompressedData(StoredData(compressedName, persistence));
}

// A field read with an error, or without a record of its own, still has
// every text.
void HuxFormattedString::FinishReading(HuxObjectPersistence*) {
  if (deleteData == nullptr) SetDeleteData(nullptr);
  if (compressedData == nullptr) SetCompressedData(nullptr);
  if (inputFormatData == nullptr) SetFormatData(new HuxStringData(uint8_t{0}));
}
