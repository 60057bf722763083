// The main window's backup and undo copies (in "backup.vrn", through the
// backup store's two halves), the derived class names it binds, and the
// paths designed objects answer.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerPending.hpp"
#include "core/backup/DesignerBackupStore.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxData.hpp"

namespace {
constexpr const char* kBackupRoot = "BACKUP";
constexpr const char* kUndoRoot = "UNDO";
}  // namespace

void DesignerControl::StoreBackup(HuxWindowObject* object) { StoreCopy(kBackupRoot, object); }
void DesignerControl::StoreUndo(HuxWindowObject* object) { StoreCopy(kUndoRoot, object); }
HuxWindowObject* DesignerControl::ReadBackup(const char* path) { return ReadCopy(kBackupRoot, path); }
HuxWindowObject* DesignerControl::ReadUndo(const char* path) { return ReadCopy(kUndoRoot, path); }

// The copy holds the object's own colours, not the selection's.
void DesignerControl::StoreCopy(const char* root, HuxWindowObject* object) {
  if (backupStorage == nullptr || object == nullptr) return;
  RemoveHighlight();
  const std::string parentPath = GetObjectPath(object, false);
  StoreDesignerCopy(backupStorage, backupPersistence, root, parentPath.c_str(), object);
  HighlightSelection();
}

HuxWindowObject* DesignerControl::ReadCopy(const char* root, const char* path) {
  if (backupStorage == nullptr || path == nullptr) return nullptr;
  return ReadDesignerCopy(backupStorage, backupPersistence, root, path);
}

// A name of the document's class map stays bound to its class: the same
// class answers true, another false, and nothing is added twice.
bool DesignerControl::RegisterDerivedName(HuxWindowObject* object, const char* derivedName) {
  if (object == nullptr) return false;
  if (derivedName == nullptr || *derivedName == '\0') return true;
  if (documentPersistence == nullptr) return false;
  const char* className = object->GetClassName();
  if (const char* base = documentPersistence->FindDerivedBase(derivedName))
    return className != nullptr && std::strcmp(base, className) == 0;
  if (!HuxDesignerPersistence::IsDerivedNameValid(derivedName)) return false;
  documentPersistence->AddDerivedName(derivedName, className);
  if (backupPersistence != nullptr) backupPersistence->AddDerivedName(derivedName, className);
  if (browser != nullptr) {
    char item[kPathSize];
    std::snprintf(item, sizeof item, "%c%s%c%s", '~', "HuxDerivedObject", '~', derivedName);
    DesignerPending::Record(std::string("HuxBrowser::AddItem ") + item + " " + className);
  }
  return true;
}

namespace {
// Asks the object (a window object or a data object) for its path into the
// buffer, which is always ended.
template <class Object>
const char* AskPath(Object* object, bool full, char (&path)[DesignerControl::kPathSize]) {
  path[0] = '\0';
  if (object == nullptr) return path;
  HuxEventStruct ask(full ? D_GET_PATH : D_GET_PARENT_PATH, 0);
  ask.SetPayloadPointer(path);
  object->HandleEvent(ask);
  path[DesignerControl::kPathSize - 1] = '\0';
  return path;
}
}  // namespace

const char* DesignerControl::GetObjectPath(HuxWindowObject* object, bool full) {
  static char path[kPathSize];
  return AskPath(object, full, path);
}

const char* DesignerControl::GetDataPath(HuxData* data, bool full) {
  static char path[kPathSize];
  return AskPath(data, full, path);
}
