// The application requests the window manager carries out: opening a stored
// window by its path, closing windows by name, a new internationalisation
// name, minimizing and restoring every window, and showing a help topic.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
// Children are read at the level of a directory in the current directory.
constexpr int32_t kChildLevelType = 2;

// The storage the persistence reads from now: a window is opened only from a
// storage data file, never from a directory of the disk.
HuxStorage* CurrentStorage(HuxObjectPersistence& persistence) {
  if (auto* storage = dynamic_cast<HuxStorage*>(persistence.levels[persistence.level].fileSystem)) return storage;
  for (HuxElement* e = persistence.fileSystems.first; e != nullptr; e = e->next)
    if (auto* storage = dynamic_cast<HuxStorage*>(e)) return storage;
  return nullptr;
}

struct StoredEntry {
  std::string className;
  int16_t classID = 0;
};

// The tags of the object directory of that name in the current directory.
bool FindObjectEntry(HuxFileSystem& fileSystem, const char* name, StoredEntry& entry) {
  HuxFindStruct record;
  bool found = false;
  for (int32_t at = fileSystem.FindFirstEntry(&record, "*", nullptr, 0); at == 0 && !found;
       at = fileSystem.FindNextEntry(&record, "*", nullptr, 0)) {
    if (!(record.flags & HuxFindStruct::directoryFlag) || record.name == nullptr) continue;
    if (std::strcmp(record.name, name) != 0 || record.stringID == nullptr || record.stringID[0] == '\0') continue;
    entry.className = record.stringID;
    entry.classID = record.numberID;
    found = true;
  }
  fileSystem.EndFind(&record);
  return found;
}

// Reads the window of that entry in the storage's current directory.
HuxWindowObject* ReadStoredWindow(HuxObjectPersistence& persistence, HuxStorage& storage, const char* name) {
  StoredEntry entry;
  if (!FindObjectEntry(storage, name, entry)) return nullptr;
  HuxObjectReadFunction read = persistence.GetObjectReadFunction(0, entry.className.c_str());
  if (read == nullptr) return nullptr;
  HuxElement* element = nullptr;
  {
    HuxPersistenceLevel level(&persistence, entry.className.c_str(), entry.classID, kChildLevelType);
    element = read(name, &persistence);
  }
  if (element != nullptr && element->IsA(HuxWindowObject::classID)) return static_cast<HuxWindowObject*>(element);
  delete element;
  return nullptr;
}
}  // namespace

int32_t HuxWindowManager::HandleApplicationEvent(HuxEventStruct& event) {
  int32_t answer = event.type;
  switch (event.type) {
    case A_OPEN_WINDOW:
      if (event.text != nullptr) OpenWindow(event.text);
      break;
    case A_CLOSE_WINDOW:
      if (event.text != nullptr) CloseWindowsNamed(event.text);
      break;
    case A_RESET_I18N: {
      if (event.text != nullptr) ChangeI18nName(event.text);
      HuxEventStruct changed(S_I18N_CHANGED, 0);
      Broadcast(changed, -1);
      break;
    }
    case A_MINIMIZE_WINDOWS:
    case A_RESTORE_WINDOWS:
      for (HuxElement* e = first; e != nullptr; e = e->next)
        if (auto* window = dynamic_cast<HuxWindow*>(AsObject(e))) window->SetMinimized(event.type == A_MINIMIZE_WINDOWS);
      break;
    case A_SHOW_HELP_TOPIC:
      if (globalHelpSystem != nullptr && event.text != nullptr) globalHelpSystem->ShowTopic(event.text);
      break;
    default:
      // The application's own requests stay with its text.
      return -1;
  }
  std::free(event.text);
  event.text = nullptr;
  return answer;
}

void HuxWindowManager::OpenWindow(const char* path) {
  const char* cut = std::strrchr(path, '~');
  const char* name = cut != nullptr ? cut + 1 : path;
  if (*name == '\0') return;
  HuxWindowObject* open = FindByStringID(name);
  if (open != nullptr && open->parent == nullptr) {
    open->SetFocus(1);
    return;
  }
  if (defaultObjectPersistence == nullptr || cut == nullptr) return;
  HuxObjectPersistence& persistence = *defaultObjectPersistence;
  HuxStorage* storage = CurrentStorage(persistence);
  if (storage == nullptr) return;
  char saved[HUX_PERSISTENCE_DIRECTORY_SIZE];
  if (storage->GetCurrentDirectoryPath(saved, sizeof saved) != 0) return;
  std::string directory(path, static_cast<size_t>(cut - path));
  if (directory.empty()) directory = "~";
  HuxWindowObject* window = nullptr;
  if (storage->ChangeDirectory(directory.c_str(), nullptr, 0) == 0) window = ReadStoredWindow(persistence, *storage, name);
  // Whoever reads next finds the directory it left.
  storage->ChangeDirectory(saved, nullptr, 0);
  if (window != nullptr) Add(window);
}

void HuxWindowManager::CloseWindowsNamed(const char* name) {
  // Taken first: each close changes the list.
  std::vector<HuxElement*> named;
  for (HuxWindowObject* window : Children())
    if (window->stringID != nullptr && std::strcmp(window->stringID, name) == 0) named.push_back(window);
  for (HuxElement* e : named) {
    if (!HoldsWindow(e)) continue;
    HuxEventStruct close(S_CLOSE, 0);
    close.SetPayloadPointer(AsObject(e));
    HandleEvent(close);
  }
}
