// The formatted string field: construction, its bindings to its texts and
// the settings it refuses.
#include "objects/HuxFormattedString.hpp"

#include "foundation/HuxStringData.hpp"

namespace {
constexpr int32_t kRefused = 1;

HuxStringData* OrNew(HuxStringData* data) { return data != nullptr ? data : new HuxStringData(uint8_t{0}); }

// The -1 leaves the text without a maximum: StoreQuietly cuts only at a maxLength of 0 or more. A
// null text becomes an empty one.
HuxStringData* NewText(const char* text) { return new HuxStringData(text != nullptr ? text : "", -1, 0); }

// A destroyable data object of the source is the copy's own, any other is
// shared.
HuxStringData* CopyOrShare(HuxStringData* data) {
  // Null passes through unchanged, so a caller that needs a real object wraps the result in OrNew.
  if (data == nullptr || !data->destroyable) return data;
  return new HuxStringData(*data);
}

const char* TextOf(const HuxStringData* data) { return data != nullptr && data->text != nullptr ? data->text : ""; }
}  // namespace

HuxFormattedString::HuxFormattedString(int32_t left, int32_t top, int32_t width, HuxStringData* compressed,
                                       HuxStringData* format, HuxStringData* deleteText)
    : HuxString(left, top, width, static_cast<HuxStringData*>(nullptr)) {
  // The compressed text comes last because SetCompressedData expands at once, and that needs the
  // mask and the delete text in place. Until then compressedData is null and Expand returns
  // without doing anything.
  SetFormatData(OrNew(format));
  SetDeleteData(OrNew(deleteText));
  SetCompressedData(OrNew(compressed));
}

HuxFormattedString::HuxFormattedString(int32_t left, int32_t top, int32_t width, const char* compressed,
                                       const char* format, const char* deleteText)
    : HuxFormattedString(left, top, width, NewText(compressed), NewText(format), NewText(deleteText)) {}

HuxFormattedString::HuxFormattedString(const HuxFormattedString& source) : HuxString(source) {
  // A null mask may be passed on, since Mask() reads it as an empty text. The other two go through
  // OrNew because SetText and SetTextBeforeShown use their objects without a null check.
  SetFormatData(CopyOrShare(source.inputFormatData));
  SetDeleteData(OrNew(CopyOrShare(source.deleteData)));
  SetCompressedData(OrNew(CopyOrShare(source.compressedData)));
}

HuxFormattedString::~HuxFormattedString() {
  LetGo(compressedData, nullptr);
  LetGo(deleteData, nullptr);
  // With these null, Expand and Compress return at once if anything still calls them during the
  // teardown.
  compressedData = deleteData = nullptr;
  // A shown text bound by SetExpandedData carries the second row.
  if (stringData != nullptr) stringData->RemoveObserver(this, ExpandedChanged);
}

HuxWindowObject* HuxFormattedString::Duplicate() const { return new HuxFormattedString(*this); }

void HuxFormattedString::LetGo(HuxStringData* data, HuxStringData* replacement) {
  if (data == nullptr) return;
  // A data object may have been bound with either function, depending on the setter that installed
  // it, so both are removed. This comes before DeleteIfUnused, as the object may be gone after it.
  data->RemoveObserver(this, TextChanged);
  data->RemoveObserver(this, ExpandedChanged);
  // Installing the object that is already in the slot must not delete it, or the slot would be
  // left pointing at freed memory. Its observer is still removed above, and the setter adds it
  // again.
  if (data != replacement) HuxData::DeleteIfUnused(data);
}

// Only the slot is changed here. Observing the new object is left to the caller, because the
// compressed text is bound with TextChanged, the shown text with ExpandedChanged and the delete
// text not at all.
void HuxFormattedString::Install(HuxStringData*& slot, HuxStringData* data) {
  LetGo(slot, data);
  slot = OrNew(data);
}

// ---------------------------------------------------------------- texts

const char* HuxFormattedString::Mask() const { return TextOf(inputFormatData); }
const char* HuxFormattedString::DeleteText() const { return TextOf(deleteData); }
const char* HuxFormattedString::CompressedText() const { return TextOf(compressedData); }

const char* HuxFormattedString::GetText() {
  // The control may hold newer characters than the compressed text, so it is read first. The
  // pointer returned is the data object's own buffer, not a copy.
  ReadNativeText();
  return CompressedText();
}

int32_t HuxFormattedString::SetText(const char* text) { return compressedData->SetText(text != nullptr ? text : ""); }

int32_t HuxFormattedString::UpdateListItem() {
  Expand();
  return HuxString::UpdateListItem();
}

int32_t HuxFormattedString::ReadNativeText() {
  int32_t answer = HuxString::ReadNativeText();
  Compress();
  return answer;
}

int32_t HuxFormattedString::SetCompressedData(HuxStringData* data) {
  // The refusal comes before the data object is touched, so it is neither stored nor observed and
  // stays the caller's concern.
  if (osHandle != nullptr) return kRefused;
  Install(compressedData, data);
  // Expanding before the observer is added brings the shown text in line with the new value.
  // UpdateListItem expands once more, but StoreQuietly finds the text equal and writes nothing.
  Expand();
  compressedData->AddObserver(this, TextChanged, kObserverFlags);
  UpdateListItem();
  return 0;
}

int32_t HuxFormattedString::SetCompressedText(const char* text) { return SetTextBeforeShown(compressedData, text); }

int32_t HuxFormattedString::SetDeleteData(HuxStringData* data) {
  if (osHandle != nullptr) return kRefused;
  Install(deleteData, data);
  return 0;
}

int32_t HuxFormattedString::SetDeleteText(const char* text) { return SetTextBeforeShown(deleteData, text); }

int32_t HuxFormattedString::SetTextBeforeShown(HuxStringData* data, const char* text) {
  if (osHandle != nullptr) return kRefused;
  // The data object stays the same and only its text changes. A new delete text is not observed,
  // so it first shows at the next Expand.
  return data->SetText(text != nullptr ? text : "");
}

int32_t HuxFormattedString::SetExpandedData(HuxStringData* data) {
  if (osHandle != nullptr) return kRefused;
  Install(stringData, data);
  // Compress has to precede UpdateListItem, which starts with Expand: in the other order the shown
  // text just installed would be overwritten from the old compressed text.
  Compress();
  stringData->AddObserver(this, ExpandedChanged, kObserverFlags);
  return UpdateListItem();
}

int32_t HuxFormattedString::SetExpandedText(const char* text) {
  if (osHandle != nullptr) return kRefused;
  return SetShownText(text);
}

int32_t HuxFormattedString::SetShownText(const char* text) {
  // The field's own flags are saved and put back as they were, so this works with whichever update
  // function is bound to the shown text. Compress is then called directly in place of the silenced
  // notice.
  int32_t flags = stringData->GetObserverFlags(this);
  stringData->SetObserverFlags(this, 0);
  int32_t answer = stringData->SetText(text != nullptr ? text : "");
  stringData->SetObserverFlags(this, flags);
  Compress();
  return answer;
}

int32_t HuxFormattedString::ExpandedChanged(void* field, int32_t kind) {
  auto* self = static_cast<HuxFormattedString*>(field);
  if (kind == 2) {
    // The value is taken from the changed shown text first, since UpdateListItem rebuilds the
    // shown text from the compressed one.
    self->Compress();
    return self->UpdateListItem();
  }
  if (kind == 1) return self->ReadNativeText();
  return 1;
}

int32_t HuxFormattedString::SetFormatData(HuxStringData* data) { return HuxString::SetInputFormatData(data); }
int32_t HuxFormattedString::SetFormatText(const char* text) { return HuxString::SetInputFormat(text); }

// ---------------------------------------------------------------- settings

int32_t HuxFormattedString::SetOutputFormatData(HuxStringData*) { return kRefused; }
int32_t HuxFormattedString::SetRangeData(HuxStringData*) { return kRefused; }

// The shown text's own notice would expand the old value again before it
// is compressed: the field does not hear it.
uint8_t HuxFormattedString::SetUnanswered(uint8_t flag) {
  // Setting the flag to the value it already has leaves the texts alone. Clearing it changes only
  // the flag, so the delete text stays shown until something else is entered or set.
  if (flag == unanswered) return unanswered;
  if (flag) SetShownText(DeleteText());
  return unanswered = flag;
}
