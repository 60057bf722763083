#include "core/backup/DesignerBackupStore.hpp"

#include <cstdint>
#include <string>

#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "objects/HuxRecordEntries.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {

// Objects in the store live as children do: in a directory of their own in
// the current directory.
constexpr int32_t kCopyLevelType = 2;

// "~root~names" of a path of single names ("~" first or not; an empty one
// for the root itself when allowEmpty); false when a name is not one.
bool StorePath(const char* root, const char* path, bool allowEmpty, std::string& full,
               std::string& lastName) {
  if (!IsSingleEntryName(root) || path == nullptr) return false;
  std::string names = path[0] == '~' ? path + 1 : path;
  full = std::string("~") + root;
  lastName.clear();
  if (names.empty()) return allowEmpty;
  size_t at = 0;
  for (;;) {
    size_t end = names.find('~', at);
    lastName = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!IsSingleEntryName(lastName.c_str())) return false;
    full += "~" + lastName;
    if (end == std::string::npos) return true;
    at = end + 1;
  }
}

// The class tag of the object directory of exactly that name in the
// current directory; empty when there is none.
std::string ClassTagOf(HuxDesignerStorage& storage, const std::string& name) {
  for (const HuxTaggedEntry& entry : HuxTaggedEntries(storage, true))
    if (entry.name == name) return entry.className;
  return std::string();
}

}  // namespace

void StoreDesignerCopy(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence,
                       const char* root, const char* parentPath, HuxWindowObject* object) {
  if (storage == nullptr || persistence == nullptr || object == nullptr) return;
  std::string directory;
  std::string unused;
  if (!IsSingleEntryName(object->stringID) || !StorePath(root, parentPath, true, directory, unused))
    return;
  if (!storage->MakePath(directory.c_str()) || !TryChangeDirectory(*storage, directory.c_str())) return;
  storage->RemoveSubdirectory(object->stringID);
  persistence->error = 0;
  HuxPersistenceLevel level(persistence, object->GetClassName(), object->GetClassID(), kCopyLevelType);
  object->Write(persistence);
}

HuxWindowObject* ReadDesignerCopy(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence,
                                  const char* root, const char* path) {
  if (storage == nullptr || persistence == nullptr) return nullptr;
  std::string full;
  std::string name;
  if (!StorePath(root, path, false, full, name)) return nullptr;
  if (!TryChangeDirectory(*storage, full.c_str()) || !TryChangeDirectory(*storage, "..")) return nullptr;
  std::string tag = ClassTagOf(*storage, name);
  if (tag.empty()) return nullptr;
  HuxObjectReadFunction read = persistence->GetObjectReadFunction(0, tag.c_str());
  if (read == nullptr) return nullptr;
  HuxElement* element = nullptr;
  persistence->error = 0;
  {
    HuxPersistenceLevel level(persistence, tag.c_str(), 0, kCopyLevelType);
    element = read(name.c_str(), persistence);
  }
  if (element != nullptr && element->IsA(HuxWindowObject::classID)) return static_cast<HuxWindowObject*>(element);
  delete element;
  return nullptr;
}
