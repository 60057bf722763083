// The value field: construction, the binding of its value, and the way text
// and value follow each other.
#include "objects/HuxValueField.hpp"

#include "foundation/HuxStringData.hpp"
#include "objects/HuxValueRows.hpp"

namespace {
constexpr int32_t kRefused = 1;
// A value shown in a field has at most 255 characters.
constexpr size_t kShownSize = 256;

const char* TextOrNull(const HuxStringData* data) { return data != nullptr ? data->text : nullptr; }
}  // namespace

template <class Row>
HuxClassMessageTable HuxValueField<Row>::messages = {Row::name, Row::builtIn, nullptr};

template <class Row>
void HuxValueField<Row>::LoadMessages() {
  LoadClassMessages(messages, LoadMessages, ReleaseMessages);
}

template <class Row>
void HuxValueField<Row>::ReleaseMessages(uint8_t flag) {
  ReleaseClassMessages(messages, flag);
}

template <class Row>
const char* HuxValueField<Row>::FindMessage(int32_t number) {
  // The table can still be null after loading; the answer is then null too, and Validate shows the
  // stored value again without a report.
  LoadMessages();
  return messages.table != nullptr ? messages.table->FindMessage(static_cast<int16_t>(number), 1, nullptr, nullptr)
                                   : nullptr;
}

template <class Row>
HuxValueField<Row>::HuxValueField(int32_t left, int32_t top, int32_t width, Value* value)
    : HuxString(left, top, width, new HuxStringData(uint8_t{0})) {
  LoadMessages();
  // The base has already been given its text data, which SetValueData needs because it ends in
  // ShowValue.
  HuxValueField::SetValueData(value);
}

template <class Row>
HuxValueField<Row>::HuxValueField(const HuxValueField& source) : HuxString(source) {
  LoadMessages();
  Value* value = source.valueData;
  // A value that is not destroyable gains a second observer instead of a copy, so both fields then
  // follow the same object.
  if (value != nullptr && value->destroyable) value = new Value(*value);
  HuxValueField::SetValueData(value);
}

template <class Row>
HuxValueField<Row>::HuxValueField(const char* name, HuxObjectPersistence* persistence)
    : HuxString(name, persistence) {
  // valueData stays null here until ReadValueRecord or FinishValueReading binds it; ShowValue and
  // ReadText dereference it and must not run before that.
  LoadMessages();
}

template <class Row>
HuxValueField<Row>::~HuxValueField() {
  ReleaseMessages(0);
  if (valueData == nullptr) return;
  // The field stops observing first, since DeleteIfUnused keeps a value that is still observed.
  valueData->RemoveObserver(this, ValueChanged);
  HuxData::DeleteIfUnused(valueData);
  valueData = nullptr;
}

template <class Row>
int32_t HuxValueField<Row>::SetValueData(Value* value) {
  if (valueData != nullptr) {
    valueData->RemoveObserver(this, ValueChanged);
    // Binding the value already bound is allowed: the observer is removed and added again, and
    // this test keeps the value from being deleted in between.
    if (valueData != value) HuxData::DeleteIfUnused(valueData);
  }
  valueData = value != nullptr ? value : new Value();
  valueData->AddObserver(this, ValueChanged, kValueObserverFlags);
  ShowValue();
  return 0;
}

template <class Row>
const char* HuxValueField<Row>::InputFormats() const {
  return TextOrNull(inputFormatData);
}

template <class Row>
const char* HuxValueField<Row>::OutputFormats() const {
  return TextOrNull(outputFormatData);
}

template <class Row>
std::string HuxValueField<Row>::Formatted(Value& value) {
  char shown[kShownSize] = "";
  // The 256 cells hold 255 characters and the terminator. A result of zero or less shows as an
  // empty text, whatever the call left in the buffer.
  if (value.GetFormattedText(shown, sizeof shown, OutputFormats()) <= 0) shown[0] = '\0';
  return shown;
}

template <class Row>
int32_t HuxValueField<Row>::ShowValue() {
  stringData->SetText(Formatted(*valueData).c_str());
  return 0;
}

// The field hears nothing of the change it makes itself.
template <class Row>
int32_t HuxValueField<Row>::ReadText() {
  // With the flags on, a change notice from Parse would run ShowValue and overwrite the very text
  // being parsed. The text therefore stays as typed, and ValidateAction calls ShowValue itself
  // when it keeps the value.
  const int32_t flags = valueData->GetObserverFlags(this);
  valueData->SetObserverFlags(this, 0);
  ReadNativeText();
  const int32_t result = Row::Parse(*valueData, stringData->text, InputFormats());
  error = result;
  valueData->SetObserverFlags(this, flags);
  return result;
}

template <class Row>
int32_t HuxValueField<Row>::ValueChanged(void* field, int32_t kind) {
  auto* self = static_cast<HuxValueField*>(field);
  if (kind == 2) return self->ShowValue();
  // Kind 1 comes before a read, so the reader gets what the control holds now.
  if (kind == 1) return self->ReadText();
  return 1;
}

template <class Row>
int32_t HuxValueField<Row>::SetText(const char* text) {
  // Only the value is written; the text follows when the value's change notice reaches
  // ValueChanged as kind 2. Unlike ReadText, this leaves error alone.
  return Row::Parse(*valueData, text, InputFormats());
}

template <class Row>
int32_t HuxValueField<Row>::SetStringData(HuxStringData*) {
  return kRefused;
}

// This must stay below the definitions: an explicit instantiation covers only the members already
// defined at this point.
HUX_INSTANTIATE_VALUE_FIELDS
