// The formatted field's mask: what it stores at a position, the shown and
// compressed texts built from each other, and the editing of the field's
// control under the mask.
#include <functional>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxFormattedString.hpp"
#include "objects/HuxMaskEditor.hpp"
#include "objects/HuxMaskRules.hpp"

char HuxFormattedString::CheckMaskCharacter(char character, int32_t position) const {
  return HuxCheckMaskCharacter(Mask(), DeleteText(), character, position);
}

// In place, so that a borrowed buffer is never swapped for this one; cut to
// the maximum and to the buffer.
void HuxFormattedString::StoreQuietly(HuxStringData* data, const std::string& text) {
  if (data == nullptr || data->text == nullptr) return;
  size_t room = text.size();
  // The two limits apply one after the other. Eight characters with a maxLength of 5 are cut to 5,
  // and a static buffer of 5 bytes then cuts them to 4, which leaves a byte for the terminator.
  if (data->maxLength >= 0 && room > static_cast<size_t>(data->maxLength)) room = static_cast<size_t>(data->maxLength);
  if (data->staticData && data->bufferSize > 0 && room > static_cast<size_t>(data->bufferSize - 1))
    room = static_cast<size_t>(data->bufferSize - 1);
  std::string stored = text.substr(0, room);
  // An equal text is not written again, so repeated calls of Expand and Compress cost no
  // replacement and send no notice.
  if (stored == data->text) return;
  int32_t flags = data->GetObserverFlags(this);
  // Without this, storing the shown text in Expand would call ExpandedChanged, which compresses
  // and expands again while the replacement is still under way.
  data->SetObserverFlags(this, 0);
  data->Replace(0, data->GetLength(), stored.c_str(), static_cast<int32_t>(stored.size()));
  data->SetObserverFlags(this, flags);
}

void HuxFormattedString::Expand() {
  // The string field's part is built before these two objects exist, and the destructor sets them
  // to null, so a call at either time must do nothing.
  if (compressedData == nullptr || deleteData == nullptr) return;
  StoreQuietly(stringData, HuxExpandMask(Mask(), DeleteText(), compressedData->text));
}

void HuxFormattedString::Compress() {
  if (compressedData == nullptr || deleteData == nullptr) return;
  StoreQuietly(compressedData, HuxCompressMask(Mask(), DeleteText(), stringData->text));
}

// ---------------------------------------------------------------- editing

void HuxFormattedString::WithEditor(const std::function<void(HuxMaskEditor&)>& edit) {
  // The editor works on the model by reference, so the model is declared first and outlives it.
  // The mask and delete text are fetched anew for each edit and are those in force at that moment.
  std::unique_ptr<HuxMaskEditModel> model = MakeEditModel();
  if (model == nullptr) return;
  HuxMaskEditor editor(*model, Mask(), DeleteText());
  edit(editor);
}

void HuxFormattedString::MoveCaret(HuxFormattedString* field, int32_t code) {
  field->WithEditor([code](HuxMaskEditor& editor) { editor.MoveCaret(code); });
}

void HuxFormattedString::EraseRange(HuxFormattedString* field, int32_t code) {
  field->WithEditor([code](HuxMaskEditor& editor) { editor.EraseRange(code); });
}

void HuxFormattedString::TypeCharacter(HuxFormattedString* field, char character) {
  field->WithEditor([character](HuxMaskEditor& editor) { editor.TypeCharacter(character); });
}

void HuxFormattedString::TypeText(HuxFormattedString* field, const char* text) {
  // The pointer is captured, not the characters. That is enough because WithEditor runs the edit
  // before it returns.
  field->WithEditor([text](HuxMaskEditor& editor) { editor.TypeText(text); });
}

int32_t HuxFormattedString::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_FOCUS_GAINED) MoveCaret(this, HuxMaskEditor::kSettle);
  return HuxString::HandleEvent(event);
}
