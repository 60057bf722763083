/*
 * Tests names and paths purely as text, with "~" as the separator, and tries a directory change
 * that leaves the file system's recorded error alone.
 */
#include "core/persistence/DesignerNames.hpp"

#include <cstring>

#include "foundation/HuxFileSystem.hpp"

bool IsSingleEntryName(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strchr(name, '~') == nullptr;
}

bool IsStorageName(const char* name) { return IsSingleEntryName(name) && std::strlen(name) <= kStorageNameLength; }

bool IsSubPath(const char* path, const char* ancestor) {
  if (path == nullptr || ancestor == nullptr) return false;
  const size_t length = std::strlen(ancestor);
  // Equal first characters prove that path has at least length of them, so path[length] is at
  // worst the ending zero.
  return std::strncmp(path, ancestor, length) == 0 && path[length] == '~';
}

bool TryChangeDirectory(HuxFileSystem& fileSystem, const char* path) {
  const int32_t kept = fileSystem.error;
  const bool changed = fileSystem.ChangeDirectory(path, nullptr, 0) == 0;
  fileSystem.error = kept;
  return changed;
}
