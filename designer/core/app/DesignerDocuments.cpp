// The configuration file the main window prepares at start-up, and the
// document operations in the form the main window needs of them so far:
// closing asks its save question and releases the document; opening,
// saving under a new name and the recent-file list answer as they will and
// note the call, since the documents themselves come later.
#include <cstdio>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerPending.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxMessageWindow.hpp"

namespace {
constexpr int32_t kDone = 0;
constexpr int32_t kCancelled = 1;
constexpr int32_t kNothingToDo = 3;
constexpr int32_t kNotOpened = 11;
constexpr int32_t kNoDocument = 17;
constexpr int kRecentFiles = 5;

// The commands that need an open document.
const char* const kDocumentOptions[] = {
    "FILE_SAVEAS_OPTION",     "FILE_SAVE_OPTION",    "FILE_CLOSE_OPTION",   "PASSWORD_OPTION",
    "CODE_GENERATION_OPTION", "HELP_CONTEXT_OPTION", "CREATE_IMAGE_OPTION",
};

// Changes into the directory, made first when it is missing; true when it
// had to be made.
bool EnterOrMake(HuxStorage& storage, const char* name) {
  if (storage.ChangeDirectory(name, nullptr, 0) == 0) return false;
  storage.MakeDirectory(name, nullptr, 0);
  storage.ChangeDirectory(name, nullptr, 0);
  return true;
}

std::string Shown(const char* text) { return text != nullptr ? text : "(null)"; }
}  // namespace

// "vdesign.cfg" in the current directory, with its five empty recent-file
// entries the first time.
void DesignerControl::PrepareConfigFile() {
  char directory[kPathSize];
  if (QueryCurrentDirectory(directory, sizeof directory) == nullptr ||
      !JoinPath(configPath, sizeof configPath, directory, "vdesign.cfg", nullptr))
    return;
  auto* config = new HuxStorage(configPath, HUX_STORAGE_WRITABLE | HUX_STORAGE_OPEN_OR_CREATE);
  if (config->error == 0) {
    EnterOrMake(*config, "~DesignerData");
    if (EnterOrMake(*config, "MRUFiles")) {
      for (int i = 0; i < kRecentFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%d", "MRUFile", i);
        HuxFile* entry = config->OpenObject(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
        entry->Write("");
        config->CloseObject(entry);
      }
    }
    config->Save(0);
    configUsable = 1;
  }
  delete config;
}

int32_t DesignerControl::OpenFile(const char* path, int32_t mode) {
  DesignerPending::Record("OpenFile " + Shown(path) + " " + std::to_string(mode));
  return kNotOpened;
}

// A changed document is asked about first: Yes saves it, No drops the
// changes, any other answer keeps it open.
int32_t DesignerControl::CloseFile() {
  if (documentStorage == nullptr) return kNothingToDo;
  if (changeCount != 0) {
    HuxMessageWindow question("Close File", 4, HUX_BUTTON_YES | HUX_BUTTON_NO | HUX_BUTTON_CANCEL, 2, "%s",
                              "Would you like to save the file before closing?");
    const int32_t answer = question.RunModal(0);
    if (answer == S_DLG_YES)
      SaveFile(false);
    else if (answer != S_DLG_NO)
      return kCancelled;
  }
  delete documentPersistence;
  documentPersistence = nullptr;
  delete documentStorage;
  documentStorage = nullptr;
  UpdateTitle(nullptr);
  if (browser != nullptr) DesignerPending::Record("HuxBrowser::AttachPersistence (null)");
  documentDirectory[0] = '\0';
  documentFileName[0] = '\0';
  changeCount = 0;
  SetOptionsDisabled(kDocumentOptions, sizeof kDocumentOptions / sizeof *kDocumentOptions, 1);
  return kDone;
}

// The class map and the storage are written; the designed windows, the
// progress window and the signature come with the document commands.
int32_t DesignerControl::SaveFile(bool storeWindows) {
  DesignerPending::Record(std::string("SaveFile ") + (storeWindows ? "1" : "0"));
  if (documentPersistence == nullptr || documentStorage == nullptr) return kNoDocument;
  documentPersistence->SaveDerivedList();
  documentStorage->Save(0);
  changeCount = 0;
  return kDone;
}

int32_t DesignerControl::SaveFileAs() {
  DesignerPending::Record("SaveFileAs");
  return documentPersistence == nullptr ? kNoDocument : kNothingToDo;
}

void DesignerControl::UpdateMRUList(const char* path, bool add) {
  if (!configUsable) return;
  DesignerPending::Record("UpdateMRUList " + Shown(path) + " " + (add ? "1" : "0"));
}

void DesignerControl::WriteSignatureStamp() {}
