#include "core/backup/HuxDesignerStorage.hpp"

#include <cstring>
#include <string>

#include "core/persistence/DesignerNames.hpp"
#include "objects/HuxRecordEntries.hpp"

namespace {

// The current directory is put back when the scope ends. It is kept as the
// entry, not as its path, which may be longer than a path can be.
class CurrentKept {
 public:
  explicit CurrentKept(HuxStorage& storage) : storage(storage), kept(storage.current), error(storage.error) {}
  ~CurrentKept() {
    storage.current = kept;
    storage.error = error;
  }
  CurrentKept(const CurrentKept&) = delete;
  CurrentKept& operator=(const CurrentKept&) = delete;
  const HuxDirectoryElement* Entry() const { return kept; }

 private:
  HuxStorage& storage;
  HuxDirectoryElement* kept;
  int32_t error;  // what the changes that are expected to fail must not touch
};

}  // namespace

HuxDesignerStorage::~HuxDesignerStorage() = default;

bool HuxDesignerStorage::MakePath(const char* path) {
  if (path == nullptr || path[0] == 0) return true;
  CurrentKept kept(*this);
  std::string names = path;
  size_t at = 0;
  if (names[0] == '~') {
    if (ChangeDirectory("~", nullptr, 0) != 0) return false;
    at = 1;
  }
  while (at < names.size()) {
    size_t end = names.find('~', at);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(at, end - at);
    at = end + 1;
    if (name.empty()) continue;
    // A stream can be changed into, but holds no directories.
    if (HuxDirectoryElement* entry = ResolvePath(name.c_str())) {
      if (!entry->IsDirectory() || ChangeDirectory(name.c_str(), nullptr, 0) != 0) return false;
      continue;
    }
    if (MakeDirectory(name.c_str(), nullptr, 0) != 0 || ChangeDirectory(name.c_str(), nullptr, 0) != 0)
      return false;
  }
  return true;
}

void HuxDesignerStorage::ClearDirectory(const char* path) {
  if (path == nullptr) return;
  CurrentKept kept(*this);
  if (ChangeDirectory(path, nullptr, 0) != 0) return;
  for (const HuxTaggedEntry& found : HuxDirectoryEntries(*this, true)) {
    const char* name = found.name.c_str();
    if (!IsSingleEntryName(name)) continue;
    HuxDirectoryElement* entry = ResolvePath(name);
    if (entry != nullptr && kept.Entry()->IsWithin(entry)) continue;
    RemoveSubdirectory(name);
  }
}

bool HuxDesignerStorage::RemoveSubdirectory(const char* name) {
  if (!IsSingleEntryName(name)) return false;
  HuxDirectoryElement* entry = ResolvePath(name);
  if (entry == nullptr || !entry->IsDirectory()) return false;
  return RemoveDirectory(name, true) == 0;
}
