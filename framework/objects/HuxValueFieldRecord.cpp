// The stored value field: after the string field's record, the name of the
// value, and the value itself as a stream of that name beside the field's.
#include <string>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxValueField.hpp"
#include "objects/HuxValueRows.hpp"

template <class Row>
void HuxValueField<Row>::WriteValueRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  const char* name = valueData != nullptr && valueData->stringID != nullptr ? valueData->stringID : "";
  stream.Write(name);
  if (stream.error == 0 && valueData != nullptr) valueData->Write(&persistence);
}

// The name is read whole whatever its length; an empty one, or a record
// cut short, gives a default value.
template <class Row>
void HuxValueField<Row>::ReadValueRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  std::string name;
  if (!HuxRecordReader(stream).Text(name).Finish(*this)) return;
  SetValueData(name.empty() ? nullptr : new Value(name.c_str(), &persistence));
}

template <class Row>
void HuxValueField<Row>::FinishValueReading() {
  if (valueData == nullptr) SetValueData(nullptr);
}

HUX_INSTANTIATE_VALUE_FIELDS
