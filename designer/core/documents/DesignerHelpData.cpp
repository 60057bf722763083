/*
 * Edits one help context directly in the document's storage, keeping only its name in memory. The
 * storage's current directory is shared state, so the methods re-enter the topics' directory
 * through EnterTopics, go down into the context and step back out. The record has no separately
 * written parts: changing the title or the text reads both and writes both. Property requests
 * arrive in HandleEvent, which filters them by row and passes them to HandleProperty; its get and
 * set cases call the name, title and text methods.
 */
#include "core/documents/DesignerHelpData.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/DesignerPropertyTables.hpp"
#include "core/sheet/HuxPropertyList.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "editors/DesignerCommonSteps.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindowManager.hpp"

HUX_DEFINE_CLASS(DesignerHelpData, HuxData, 3100, "HuxHelpData")

namespace {
// The property rows answered here. HandleEvent lets through the whole range up to kLastHelpRow,
// but HandleProperty acts on the three named rows only; 623 to 629 end in its default case.
constexpr int16_t kContextNameRow = 620;
constexpr int16_t kTitleRow = 621;
constexpr int16_t kTextRow = 622;
constexpr int16_t kLastHelpRow = 629;

HuxFileSystem* DocumentStorage() {
  return designerControl != nullptr ? designerControl->documentStorage : nullptr;
}

// One stored text; false when the stream has none.
bool ReadText(HuxFile& stream, std::string& text) {
  char* read = nullptr;
  stream.Read(&read);
  const bool ok = stream.error == 0;
  // A failed read leaves the caller's text empty instead of keeping an earlier value, and a null
  // pointer after a good read counts as the empty text.
  text = ok && read != nullptr ? read : "";
  std::free(read);
  return ok;
}
}  // namespace

// The name is set before the storage is looked at, so the object has one even when no document is
// open. The context's own directory is not made here; WriteRecord does that.
DesignerHelpData::DesignerHelpData() {
  char name[DesignerControl::kTypeSize];
  std::snprintf(name, sizeof name, "%s%s", "HelpContext", DesignerControl::MakeTimeStamp());
  contextName = name;
  SetStringID(name);
  HuxFileSystem* storage = DocumentStorage();
  if (storage == nullptr || !TryChangeDirectory(*storage, "~")) return;
  // The directory is made only when it cannot be entered, and entered only when making it
  // succeeded (0).
  if (!TryChangeDirectory(*storage, kTopicsDirectory) && storage->MakeDirectory(kTopicsDirectory, nullptr, 0) == 0)
    TryChangeDirectory(*storage, kTopicsDirectory);
}

// Nothing is read here: the title and the text are read when asked for. The
// record's stream is not opened through the persistence either, since a
// titled context's directory no longer carries the class name as its
// recorded name.
DesignerHelpData::DesignerHelpData(const char* name, HuxDataPersistence* persistence) {
  // A missing persistence is only recorded as an error. The name is still taken, since the record
  // is later found through the control's storage and not through this argument.
  if (persistence == nullptr) error = HUX_FILE_ERROR_OPEN;
  if (name == nullptr) return;
  contextName = name;
  SetStringID(name);
}

// contextName is left out of the initializers and so starts empty; otherwise two objects would
// write to the same directory.
DesignerHelpData::DesignerHelpData(const DesignerHelpData& source) : HuxData(source), DesignerDataObject(source) {}

DesignerHelpData::~DesignerHelpData() = default;

HuxData* DesignerHelpData::Read(const char* name, HuxDataPersistence* persistence) {
  return name != nullptr ? new DesignerHelpData(name, persistence) : nullptr;
}

HuxData* DesignerHelpData::Duplicate() const { return new DesignerHelpData(*this); }

HuxFileSystem* DesignerHelpData::EnterTopics() {
  HuxFileSystem* storage = DocumentStorage();
  // Going to "~" first makes the relative step into the topics work wherever the last operation
  // left the current directory.
  if (storage == nullptr || !TryChangeDirectory(*storage, "~") || !TryChangeDirectory(*storage, kTopicsDirectory))
    return nullptr;
  return storage;
}

bool DesignerHelpData::ReadRecord(std::string& title, std::string& text) const {
  HuxFileSystem* storage = EnterTopics();
  if (storage == nullptr || !IsStorageName(GetContextName()) || !TryChangeDirectory(*storage, contextName.c_str()))
    return false;
  HuxFile* stream = storage->OpenObject(kRecordStream, HUX_FILE_READ, nullptr, 0);
  if (stream == nullptr) return false;
  // The title comes before the text, the order in which WriteTexts puts them. The first failure
  // ends the chain, so the text is not touched when the title cannot be read.
  const bool ok = stream->error == 0 && ReadText(*stream, title) && ReadText(*stream, text);
  storage->CloseObject(stream);
  TryChangeDirectory(*storage, "..");
  return ok;
}

bool DesignerHelpData::WriteTexts(const std::string& title, const std::string& text) const {
  HuxFileSystem* storage = EnterTopics();
  if (storage == nullptr || !IsStorageName(GetContextName()) || !TryChangeDirectory(*storage, contextName.c_str()))
    return false;
  // Emptied first, so that a shorter record leaves nothing of the old one.
  HuxFile* stream = storage->OpenObject(kRecordStream, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (stream == nullptr) return false;
  if (stream->error == 0) stream->Write(title.c_str());
  if (stream->error == 0) stream->Write(text.c_str());
  bool ok = stream->error == 0;
  // The stream is closed even after a failed write, and a failing close also makes the whole write
  // count as failed.
  if (storage->CloseObject(stream) != 0) ok = false;
  TryChangeDirectory(*storage, "..");
  return ok;
}

// No value means an unreadable record, which differs from a readable one whose title is empty.
// HandleProperty shows both as empty text.
std::optional<std::string> DesignerHelpData::GetTitle() const {
  std::string title, text;
  if (!ReadRecord(title, text)) return std::nullopt;
  return title;
}

std::optional<std::string> DesignerHelpData::GetText() const {
  std::string title, text;
  if (!ReadRecord(title, text)) return std::nullopt;
  return text;
}

bool DesignerHelpData::SetContextName(const char* name) {
  // Null and the current name are no rename: the answer then says only whether the context has a
  // name at all, so a copy without one gives false.
  if (name == nullptr || contextName == name) return !contextName.empty();
  HuxFileSystem* storage = EnterTopics();
  // The storage refuses a name another context has; the name rule keeps a
  // name to one entry of the topics' directory.
  if (storage == nullptr || !IsStorageName(name) || !IsStorageName(GetContextName()) ||
      storage->RenameObject(contextName.c_str(), name, nullptr, 0) != 0) {
    SoundBeep();
    return false;
  }
  char path[DesignerControl::kPathSize];
  // The browser item still stands under the old name, so its path is built before contextName
  // changes. For the context "Intro" it is "HuxHelpSystem~Intro", without the leading "~" that
  // D_GET_PATH writes.
  std::snprintf(path, sizeof path, "%s%c%s", kTopicsDirectory, '~', contextName.c_str());
  DesignerProtocol::ShowItemAs(DesignerProtocol::FindItem(path), name, nullptr);
  // Changed only after the storage has accepted the rename, and together with the stringID, so
  // that memory and directory keep the same name.
  contextName = name;
  SetStringID(name);
  return true;
}

void DesignerHelpData::SetTitle(const char* title) {
  std::string oldTitle, text;
  // The old text is needed because the record is written whole; when it cannot be read the change
  // is given up, so the text is not replaced by an empty one.
  if (!ReadRecord(oldTitle, text)) return;
  HuxFileSystem* storage = EnterTopics();
  // Old and new name are the same, so only the recorded name changes. A refusal ends here, before
  // the record has been touched.
  if (storage == nullptr || storage->RenameObject(contextName.c_str(), contextName.c_str(), title, 0) != 0) return;
  WriteTexts(title != nullptr ? title : "", text);
}

void DesignerHelpData::SetText(const char* text) {
  std::string title, oldText;
  if (!ReadRecord(title, oldText)) return;
  WriteTexts(title, text != nullptr ? text : "");
}

void DesignerHelpData::WriteRecord() {
  HuxFileSystem* storage = EnterTopics();
  if (storage == nullptr || !IsStorageName(GetContextName())) return;
  std::string title, text;
  // Entering the directory is only a probe for its existence. It is left again at once, because
  // ReadRecord finds its own way in.
  if (TryChangeDirectory(*storage, contextName.c_str())) {
    TryChangeDirectory(*storage, "..");
    if (!ReadRecord(title, text)) return;  // an unreadable record is left as it is
  } else if (storage->MakeDirectory(contextName.c_str(), className, kDirectoryClassID) != 0) {
    return;
  }
  // Both texts are either what was just read or, for a directory made above, still empty.
  WriteTexts(title, text);
}

void DesignerHelpData::EditProperties() {
  if (designerControl == nullptr) return;
  HuxPropertySheet* sheet = designerControl->propertySheet;
  // A sheet that already edits this context is left alone, so its pages are not rebuilt under the
  // user.
  if (sheet == nullptr || sheet->editedData == this) return;
  HuxPropertyList list(helpDataTable);
  sheet->BuildPages(&list);
  sheet->SetDataObject(this);
  designerControl->SelectData(this);
}

int32_t DesignerHelpData::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  // The caller's buffer must hold kPathSize bytes. For the context "Intro" the path is
  // "~HuxHelpSystem~Intro" and the parent path "~HuxHelpSystem".
  if (code == D_GET_PATH || code == D_GET_PARENT_PATH) {
    auto* buffer = static_cast<char*>(event.GetPayloadPointer());
    if (buffer == nullptr) return code;
    if (code == D_GET_PATH)
      std::snprintf(buffer, DesignerControl::kPathSize, "%c%s%c%s", '~', kTopicsDirectory, '~', contextName.c_str());
    else
      std::snprintf(buffer, DesignerControl::kPathSize, "%c%s", '~', kTopicsDirectory);
    return code;
  }
  if (code >= -4999 && code <= -4500) {
    HuxEventStruct copy = event;
    // The payload is replaced in a copy, so the sender's event stays as it was. The cast fixes
    // which of the two bases the untyped pointer refers to.
    copy.SetPayloadPointer(static_cast<HuxData*>(this));
    const int32_t answer = DesignerDataObject::HandleEvent(copy);
    // A context lives while it is edited: deselected, the main window lets
    // it go.
    return code == D_DESELECT ? D_DESTROY_DATA : answer;
  }
  if (code == P_RESTORE || code == P_APPLIED) {
    HuxEventStruct copy = event;
    copy.SetPayloadPointer(static_cast<HuxData*>(this));
    DesignerDataObject::HandleEvent(copy);
    return code;
  }
  // The payload is read as a PropertyRequest only for codes in this range. Requests without a
  // value or outside the rows are skipped, yet the code is still the answer.
  if (code >= P_BUTTON && code <= P_GET) {
    const auto* request = static_cast<const PropertyRequest*>(event.GetPayloadPointer());
    if (request != nullptr && request->value != nullptr && request->propertyID >= kContextNameRow &&
        request->propertyID <= kLastHelpRow)
      HandleProperty(event);
  }
  return code;
}

void DesignerHelpData::HandleProperty(HuxEventStruct& event) {
  const auto* request = static_cast<const PropertyRequest*>(event.GetPayloadPointer());
  if (request == nullptr || request->value == nullptr) return;
  PropertyValue& value = *request->value;
  const int32_t code = event.type;
  switch (request->propertyID) {
    case kContextNameRow:
      if (code == P_GET) SetTextValue(value, GetContextName());
      // A refused name leaves contextName alone, so the next P_GET gives the old name again.
      if (code == P_SET) SetContextName(TextToSet(value));
      if (code == P_PREPARE_EDITOR)
        DesignerCommonSteps::MakeVariableNameEditor(reinterpret_cast<HuxWindowObject*>(event.targetWindow));
      return;
    case kTitleRow:
      if (code == P_GET) SetTextValue(value, GetTitle().value_or("").c_str());
      if (code == P_SET) SetTitle(TextToSet(value));
      return;
    case kTextRow:
      if (code == P_GET) SetTextValue(value, GetText().value_or("").c_str());
      if (code == P_SET) SetText(TextToSet(value));
      if (code == P_BUTTON) {
        // The dialog starts from the text in the request, not from the stored record. On OK the
        // result goes to the sheet; this branch writes nothing to the storage itself, and Cancel
        // leaves the sheet's value alone.
        const std::optional<std::string> edited = EditText(value.text);
        HuxPropertySheet* sheet = designerControl != nullptr ? designerControl->propertySheet : nullptr;
        if (edited && sheet != nullptr) {
          PropertyValue shown{nullptr, 0};
          SetPropertyText(shown, edited->c_str());
          sheet->SetValue(PropertyRequest{kTextRow, &shown});
          SetPropertyText(shown, nullptr);
        }
      }
      return;
    default:
      return;
  }
}

std::optional<std::string> DesignerHelpData::EditText(const char* text) const {
  auto dialog = std::make_unique<HuxDialogWindow>(5, 5, 60, 8);
  dialog->AddDecorations(new HuxStringData(stringID != nullptr ? stringID : ""));
  auto* field = new HuxText(0, 0, 60, 6, text);
  field->SetStringID("HELP_TEXT");
  field->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  dialog->Add(field);
  struct Answer {
    const char* text;
    int32_t column;
    int32_t value;
  };
  // Both buttons are 10 wide: 18 to 27 and 32 to 41. With the gap of 4 they take 24 of the
  // dialog's 60 columns, which leaves 18 on either side.
  for (const Answer& answer : {Answer{"OK", 18, S_DLG_OK}, Answer{"Cancel", 32, S_DLG_CANCEL}}) {
    auto* button = new HuxButton(answer.column, 7, 10, 1, answer.text);
    button->SetSendMessage(1);
    button->SetValue(answer.value);
    dialog->Add(button);
  }
  dialog->current = field;
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(dialog.get());
  if (dialog->RunModal(0) != S_DLG_OK) return std::nullopt;
  const char* typed = field->GetText();
  // The text is copied while the dialog still exists; the field's pointer must not be used after
  // the dialog is gone.
  return std::string(typed != nullptr ? typed : "");
}
