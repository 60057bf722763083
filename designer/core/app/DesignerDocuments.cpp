// The configuration file the main window prepares at start-up and the
// document operations: new, open, close, save, save as, the signature stamp
// and the recent-file list.
//
// A save never loses a document: the storage writes a whole new file and
// puts it in the old one's place in one step, so a failed save leaves the
// file on disk as it was; the designer then says so, keeps the document,
// its changes, title and path, and answers kNotSaved.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/documents/DesignerProgressWindow.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "objects/HuxFileDialog.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxObjectRange.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int32_t kDone = 0;
constexpr int32_t kCancelled = 1;
constexpr int32_t kNothingToDo = 3;
constexpr int32_t kRefused = 4;
constexpr int32_t kNotOpened = 11;
constexpr int32_t kNoDocument = 17;
// The document could not be written; it stays open as it was.
constexpr int32_t kNotSaved = 19;
constexpr int kRecentFiles = 5;
constexpr int32_t kWrongVersion = 18;
constexpr int32_t kOpenFlags = HUX_STORAGE_WRITABLE;
constexpr int32_t kCreateFlags = HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE;
constexpr size_t kRecentSize = 1024;  // a recent-file entry: 1023 characters and the zero

// The commands that need an open document.
const char* const kDocumentOptions[] = {
    "FILE_SAVEAS_OPTION",     "FILE_SAVE_OPTION",    "FILE_CLOSE_OPTION",   "PASSWORD_OPTION",
    "CODE_GENERATION_OPTION", "HELP_CONTEXT_OPTION", "CREATE_IMAGE_OPTION",
};
constexpr size_t kDocumentOptionCount = sizeof kDocumentOptions / sizeof *kDocumentOptions;

// Changes into the directory, made first when it is missing; true when it
// had to be made.
bool EnterOrMake(HuxStorage& storage, const char* name) {
  if (storage.ChangeDirectory(name, nullptr, 0) == 0) return false;
  storage.MakeDirectory(name, nullptr, 0);
  storage.ChangeDirectory(name, nullptr, 0);
  return true;
}

HuxWindowManager* Manager() { return dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

// The file dialog as every document command shows it: centred, offering
// "*.vrn". The chosen full path, or the empty text when the developer
// cancelled or the path does not fit.
std::string AskForPath(int32_t mode) {
  HuxFileDialog dialog(5, 5, 60, 14);
  if (HuxWindowManager* manager = Manager()) manager->CenterWindow(&dialog);
  dialog.SetFilter("*.*");
  dialog.SetFilter("*.vrn");
  if (dialog.RunModal(mode) != S_DLG_OK || dialog.fileName[0] == '\0') return {};
  char path[DesignerControl::kPathSize];
  return dialog.GetFullPath(path, sizeof path) != nullptr ? path : std::string();
}

// A message with the exclamation icon and OK; the name goes in as an
// argument, never as the format.
void ShowError(const char* format, const char* name) {
  HuxMessageWindow message("Error", 2, HUX_BUTTON_OK, 1, format, name != nullptr ? name : "");
  message.RunModal(0);
}

void ShowNotSaved(const char* name) { ShowError("The file %s could not be saved.", name); }

// The name the storage gives a file: ".vrn" appended when it holds no ".".
std::string AsDataFileName(const std::string& path) {
  return path.find('.') == std::string::npos ? path + ".vrn" : path;
}

// Reads the text of the string object in the storage's current directory
// into the buffer of size bytes, a longer text cut; false (the buffer
// empty) when it cannot be read.
bool ReadText(HuxStorage& storage, const char* name, char* buffer, size_t size) {
  buffer[0] = '\0';
  HuxFile* file = storage.OpenObject(name, HUX_FILE_READ, nullptr, 0);
  if (file == nullptr) return false;
  char* text = nullptr;
  if (file->error == 0) file->Read(&text);
  const bool read = file->error == 0;
  storage.CloseObject(file);
  if (read && text != nullptr) std::snprintf(buffer, size, "%s", text);
  std::free(text);
  return read;
}

void WriteText(HuxStorage& storage, const char* name, const char* text) {
  HuxFile* file = storage.OpenObject(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
  if (file == nullptr) return;
  file->Write(text);
  storage.CloseObject(file);
}

std::string RecentName(int index) { return "MRUFile" + std::to_string(index); }

// The item after which the recent files stand: the last separator of the
// menu, or null.
HuxWindowObject* LastSeparator(HuxMenuItem& fileMenu) {
  HuxWindowObject* separator = nullptr;
  for (HuxWindowObject* item : fileMenu.menu.Children()) {
    auto* popUp = dynamic_cast<HuxPopUpItem*>(item);
    if (popUp != nullptr && popUp->menuType == HuxPopUpItem::kSeparator) separator = item;
  }
  return separator;
}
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
    if (EnterOrMake(*config, "MRUFiles"))
      for (int i = 0; i < kRecentFiles; ++i) WriteText(*config, RecentName(i).c_str(), "");
    config->Save(0);
    configUsable = 1;
  }
  delete config;
}

int32_t DesignerControl::OpenFile(const char* path, int32_t mode) {
  const std::string name = path != nullptr ? std::string(path) : AskForPath(mode == 0 ? 0 : 1);
  if (name.empty()) return kNotOpened;
  std::unique_ptr<HuxDesignerStorage> storage;
  {
    DesignerProgressWindow progress("Opening...", "Opening file.  Please wait...");
    storage = std::make_unique<HuxDesignerStorage>(name.c_str(), mode == 0 ? kCreateFlags : kOpenFlags);
    if (storage->error != 0) {
      if (storage->error == kWrongVersion)
        ShowError(
            "The file %s is not a correct data file version.\n"
            "If the file is from a previous version of Vorn Application Framework,\n"
            "convert it using the CONVERT utility and try again.",
            name.c_str());
      return kNotOpened;
    }
  }
  if (!CheckPassword(storage.get())) return kRefused;

  char directory[kPathSize];
  char fileName[kPathSize];
  if (!SplitPath(storage->fileName, directory, sizeof directory, fileName, sizeof fileName, nullptr, 0, nullptr,
                 0))
    return kNotOpened;
  std::snprintf(documentDirectory, sizeof documentDirectory, "%s", directory);
  std::snprintf(documentFileName, sizeof documentFileName, "%s", fileName);
  documentStorage = storage.release();
  documentPersistence = new HuxDesignerPersistence(documentStorage, designerDataTable, designerObjectTable);

  const bool created = mode == 0;
  if (!TryChangeDirectory(*documentStorage, "~ApplicationData")) {
    char baseName[kPathSize];
    std::snprintf(baseName, sizeof baseName, "%s", documentFileName);
    ChangeExtension(baseName, sizeof baseName, nullptr);
    DesignerApplicationData defaults(baseName, documentDirectory, documentFileName);
    defaults.Write(documentPersistence);
  }
  TryChangeDirectory(*documentStorage, "~");

  documentPersistence->LoadDerivedList();
  if (backupPersistence != nullptr && documentPersistence->derivedList != nullptr)
    for (HuxDerivedElement* record = documentPersistence->derivedList->First(); record != nullptr;
         record = record->Next())
      backupPersistence->AddDerivedName(record->derivedName, record->baseName);

  if (browser != nullptr)
    browser->AttachPersistence(documentPersistence);
  else
    browser = new HuxBrowser(documentPersistence);
  HuxWindowManager* manager = Manager();
  if (propertySheet == nullptr) {
    propertySheet = new HuxPropertySheet();
    if (manager != nullptr) manager->Add(propertySheet);
  }
  if (manager != nullptr && browser->osHandle == nullptr) manager->Add(browser);

  // A new document is written at once, so that the file the developer named
  // exists and the recent list names a real file.
  if (created) {
    WriteSignatureStamp();
    if (documentStorage->Save(0) != 0) ShowNotSaved(documentStorage->fileName);
  }

  UpdateTitle(documentStorage->fileName);
  UpdateMRUList(documentStorage->fileName, true);
  SetOptionsDisabled(kDocumentOptions, kDocumentOptionCount, 0);
  return kDone;
}

// A changed document is asked about first: Yes saves it, No drops the
// changes, any other answer keeps everything open. Then the designed
// windows close as closing all of them does, and the backup and undo
// copies of the document go with it.
int32_t DesignerControl::CloseFile() {
  if (documentStorage == nullptr) return kNothingToDo;
  bool asked = false;
  bool save = false;
  auto ask = [&]() {
    asked = true;
    HuxMessageWindow question("Close File", 4, HUX_BUTTON_YES | HUX_BUTTON_NO | HUX_BUTTON_CANCEL, 2, "%s",
                              "Would you like to save the file before closing?");
    const int32_t answer = question.RunModal(0);
    save = answer == S_DLG_YES;
    return answer == S_DLG_YES || answer == S_DLG_NO;
  };
  if (changeCount != 0 && !ask()) return kCancelled;
  CloseAllWindows();
  // Windows stored just now count as changes of their own.
  if (!asked && changeCount != 0 && !ask()) return kCancelled;
  if (save) {
    const int32_t saved = SaveFile(false);
    if (saved != kDone) return saved;
  }
  delete documentPersistence;
  documentPersistence = nullptr;
  delete documentStorage;
  documentStorage = nullptr;
  UpdateTitle(nullptr);
  if (browser != nullptr) browser->AttachPersistence(nullptr);
  documentDirectory[0] = '\0';
  documentFileName[0] = '\0';
  changeCount = 0;
  if (backupStorage != nullptr) {
    for (const char* root : {"~BACKUP", "~UNDO"}) {
      backupStorage->RemoveDirectory(root, true);
      backupStorage->MakeDirectory(root, nullptr, 0);
    }
  }
  SetOptionsDisabled(kDocumentOptions, kDocumentOptionCount, 1);
  return kDone;
}

int32_t DesignerControl::SaveFile(bool storeWindows) {
  if (documentPersistence == nullptr || documentStorage == nullptr) return kNoDocument;
  int32_t saved = 0;
  {
    DesignerProgressWindow progress("Saving...", "Saving file.  Please wait...");
    if (storeWindows) {
      HuxWindowObject* selected = selection;
      SelectObject(nullptr);
      EachDesignedWindow([&](HuxWindowObject* window) {
        window->SendSelf(D_STORE);
        StoreBackup(window);
      });
      SelectObject(selected);
    }
    documentPersistence->SaveDerivedList();
    WriteSignatureStamp();
    saved = documentStorage->Save(0);
  }
  if (saved != 0) {
    ShowNotSaved(documentStorage->fileName);
    return kNotSaved;
  }
  changeCount = 0;
  return kDone;
}

int32_t DesignerControl::SaveFileAs() {
  if (documentPersistence == nullptr || documentStorage == nullptr) return kNoDocument;
  const std::string path = AskForPath(2);
  if (path.empty()) return kNothingToDo;
  // The current path in another case, or without the ".vrn" the storage
  // would add, is the same file.
  char current[kPathSize];
  if (JoinPath(current, sizeof current, documentDirectory, documentFileName, nullptr) &&
      CompareStringsNoCase(AsDataFileName(path).c_str(), AsDataFileName(current).c_str()) == 0)
    return kNothingToDo;
  int32_t saved = 0;
  {
    DesignerProgressWindow progress("Saving...", "Saving file.  Please wait...");
    documentPersistence->SaveDerivedList();
    WriteSignatureStamp();
    saved = documentStorage->SaveAs(path.c_str(), 0);
  }
  if (saved != 0) {
    ShowNotSaved(AsDataFileName(path).c_str());
    return kNotSaved;
  }
  char directory[kPathSize];
  char fileName[kPathSize];
  if (SplitPath(documentStorage->fileName, directory, sizeof directory, fileName, sizeof fileName, nullptr, 0,
                nullptr, 0)) {
    std::snprintf(documentDirectory, sizeof documentDirectory, "%s", directory);
    std::snprintf(documentFileName, sizeof documentFileName, "%s", fileName);
  }
  UpdateTitle(documentStorage->fileName);
  UpdateMRUList(documentStorage->fileName, true);
  changeCount = 0;
  return kDone;
}

void DesignerControl::UpdateMRUList(const char* path, bool add) {
  if (!configUsable) return;
  auto* fileMenu = dynamic_cast<HuxMenuItem*>(FindByStringID("FILE_OPT"));
  HuxStorage config(configPath, HUX_STORAGE_WRITABLE);
  if (config.error != 0) return;
  TryChangeDirectory(config, "~DesignerData");
  TryChangeDirectory(config, "MRUFiles");
  if (path != nullptr && add && fileMenu != nullptr) {
    HuxWindowObject* separator = LastSeparator(*fileMenu);
    HuxWindowObject* first = separator != nullptr ? AsObject(separator->next) : nullptr;
    if (first != nullptr && first->userText != nullptr && CompareStringsNoCase(first->userText, path) == 0) return;
  }
  char entries[kRecentFiles][kRecentSize];
  for (int i = 0; i < kRecentFiles; ++i) ReadText(config, RecentName(i).c_str(), entries[i], kRecentSize);
  if (path != nullptr) {
    int found = kRecentFiles;
    for (int i = 0; i < kRecentFiles && found == kRecentFiles; ++i)
      if (CompareStringsNoCase(entries[i], path) == 0) found = i;
    // The newest file added again, or taking out a path that is not
    // listed, changes nothing.
    const bool changes = add ? found != 0 : found < kRecentFiles;
    if (changes && add) {
      for (int i = found < kRecentFiles ? found : kRecentFiles - 1; i > 0; --i)
        std::memcpy(entries[i], entries[i - 1], kRecentSize);
      std::snprintf(entries[0], kRecentSize, "%s", path);
    } else if (changes) {
      for (int i = found; i < kRecentFiles - 1; ++i) std::memcpy(entries[i], entries[i + 1], kRecentSize);
      entries[kRecentFiles - 1][0] = '\0';
    }
    if (changes) {
      for (int i = 0; i < kRecentFiles; ++i) WriteText(config, RecentName(i).c_str(), entries[i]);
      config.Save(0);
    }
  }
  if (fileMenu == nullptr) return;
  if (HuxWindowObject* separator = LastSeparator(*fileMenu)) {
    while (HuxWindowObject* item = AsObject(separator->next)) {
      fileMenu->Subtract(item);
      delete item;
    }
  }
  for (int i = 0; i < kRecentFiles && entries[i][0] != '\0'; ++i) {
    const std::string text = std::to_string(i + 1) + " " + entries[i];
    auto* item = new HuxPopUpItem(text.c_str());
    item->SetSendMessage(1);
    item->SetValue(D_FILE_OPEN_RECENT);
    item->userText = DuplicateString(entries[i]);
    item->SetQuickTip(entries[i]);
    item->SetHotKey(static_cast<uint8_t>(text[0]), 0);
    fileMenu->Add(item);
  }
}

// The stamp is handed to the storage before the save, which writes it as
// the new file's first bytes: the saved file is never written afterwards.
void DesignerControl::WriteSignatureStamp() {
  if (resourceStorage == nullptr || documentStorage == nullptr) return;
  if (!TryChangeDirectory(*resourceStorage, "~") || !TryChangeDirectory(*resourceStorage, "ApplicationData"))
    return;
  char text[HUX_STORAGE_SIGNATURE_SIZE];  // 63 characters at most: a longer stamp is cut
  if (!ReadText(*resourceStorage, "SignatureStamp", text, sizeof text)) return;
  uint8_t block[HUX_STORAGE_SIGNATURE_SIZE] = {};
  const size_t length = std::strlen(text);
  std::memcpy(block, text, length);
  block[length] = 0x1A;
  documentStorage->SetSignature(&block);
}
