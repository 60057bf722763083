// The document's password: the question when a protected document is
// opened, and the command that sets, changes or removes it. The stored form
// and its checks are DesignerPassword's; here are the dialogs and the
// string object "PASSWORD" in the document's "~ApplicationData".
//
// Only OK submits a dialog. Every typed text is wiped as soon as it has been
// checked or stored, and only its salted form ever reaches the storage; an
// entry of the older plain form that matches is replaced by the salted form
// and counted as a change, so the next save drops the plain text.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/documents/DesignerPassword.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxSystemCrypto.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int kAttempts = 3;

// Into "~ApplicationData"; false when it is missing. Looking is no failure
// of the storage: its error stays as it was.
bool EnterApplicationData(HuxStorage& storage) {
  const int32_t error = storage.error;
  const bool entered =
      storage.ChangeDirectory("~", nullptr, 0) == 0 && storage.ChangeDirectory("ApplicationData", nullptr, 0) == 0;
  storage.error = error;
  return entered;
}

// The stored entry of the current directory, or none; wiped when it goes,
// since an older entry is the password itself.
class StoredEntry {
 public:
  explicit StoredEntry(HuxStorage& storage) {
    if (HuxFile* stream = storage.OpenObject("PASSWORD", HUX_FILE_READ, nullptr, 0)) {
      stream->Read(&text);
      storage.CloseObject(stream);
    }
  }
  StoredEntry(const StoredEntry&) = delete;
  StoredEntry& operator=(const StoredEntry&) = delete;
  ~StoredEntry() {
    if (text == nullptr) return;
    HuxWipeBytes(text, std::strlen(text));
    std::free(text);
  }
  bool Protects() const { return text != nullptr && text[0] != '\0'; }
  const char* Text() const { return text; }

 private:
  char* text = nullptr;
};

// The entry in place of the stored one, in a new stream, so that nothing of
// the old text is left behind a shorter new one.
bool WriteEntry(HuxStorage& storage, const std::string& entry) {
  HuxFile* stream = storage.OpenObject("PASSWORD", HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (stream == nullptr) return false;
  const bool written = stream->Write(entry.c_str()) > 0 && stream->error == 0;
  return storage.CloseObject(stream) == 0 && written;
}

// The dialog of that name from the designer's resource file, centred on
// the screen; null when it cannot be read.
std::unique_ptr<HuxDialogWindow> ReadDialog(const char* name) {
  if (resourcePersistence == nullptr) return nullptr;
  std::unique_ptr<HuxDialogWindow> dialog(new HuxDialogWindow(name, resourcePersistence));
  if (dialog->error != 0) return nullptr;
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(dialog.get());
  return dialog;
}

const char* TextOf(HuxWindowObject* field) {
  const char* text = field->GetText();
  return text != nullptr ? text : "";
}

// The field empty, to be typed into first.
void StartField(HuxDialogWindow& dialog, HuxWindowObject* field) {
  field->SetText("");
  dialog.current = field;
}
}  // namespace

// Without a password the answer is true at once. A protected document needs
// its dialog: one that cannot be read keeps the document closed.
bool DesignerControl::CheckPassword(HuxStorage* storage) {
  if (storage == nullptr || !EnterApplicationData(*storage)) return true;
  const StoredEntry entry(*storage);
  if (!entry.Protects()) return true;
  std::unique_ptr<HuxDialogWindow> dialog = ReadDialog("VerifyPassword");
  HuxWindowObject* field = dialog != nullptr ? dialog->FindByStringID("PASSWORD") : nullptr;
  if (field == nullptr) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    SoundBeep();
    StartField(*dialog, field);
    if (dialog->RunModal(0) != S_DLG_OK) break;  // Cancel, or the dialog closed
    const char* typed = TextOf(field);
    const bool matched = DesignerPassword::Matches(entry.Text(), typed);
    if (matched && !DesignerPassword::IsSalted(entry.Text())) {
      std::string salted;
      if (DesignerPassword::MakeEntry(typed, salted) && WriteEntry(*storage, salted)) ++changeCount;
    }
    DesignerPassword::WipeField(field);
    if (matched) return true;
    if (attempt == kAttempts - 1) SoundBeep();
  }
  DesignerPassword::WipeField(field);
  return false;
}

// Equal texts are stored in the salted form (the empty text removes the
// protection); differing texts, or a failure to store, beep and change
// nothing.
int32_t DesignerControl::ChangePassword(HuxEventStruct& event) {
  if (documentStorage == nullptr) return event.type;
  std::unique_ptr<HuxDialogWindow> dialog = ReadDialog("ChangePassword");
  HuxWindowObject* first = dialog != nullptr ? dialog->FindByStringID("PASSWORD1") : nullptr;
  HuxWindowObject* second = dialog != nullptr ? dialog->FindByStringID("PASSWORD2") : nullptr;
  if (first == nullptr || second == nullptr) {
    SoundBeep();
    return event.type;
  }
  StartField(*dialog, second);
  StartField(*dialog, first);
  if (dialog->RunModal(0) == S_DLG_OK) {
    const char* typed = TextOf(first);
    std::string entry;
    if (std::strcmp(typed, TextOf(second)) != 0)
      SoundBeep();
    else if (DesignerPassword::MakeEntry(typed, entry) && EnterApplicationData(*documentStorage) &&
             WriteEntry(*documentStorage, entry))
      SendSelf(D_ADD_CHANGE);
    else
      SoundBeep();
  }
  DesignerPassword::WipeField(first);
  DesignerPassword::WipeField(second);
  return event.type;
}
