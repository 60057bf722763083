// POSIX directory calls of the headless build. There are no drives.
#define _FILE_OFFSET_BITS 64  // sizes of large files still stat

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "foundation/HuxRawDiskFileSystem.hpp"
#include "foundation/HuxStrings.hpp"

// Lists directories by pattern and answers simple questions about paths through POSIX calls. A
// search starts in HuxRawFindFirst, which splits the pattern and opens the directory; Advance then
// reads on to the next matching name for it and for HuxRawFindNext. The caller owns a search it
// was given and ends it with HuxRawFindClose; a first call that finds nothing closes its own.
struct HuxRawSearch {
  DIR* directory = nullptr;
  std::string path;     // the directory part of the pattern, "" for "."
  std::string pattern;  // the name part
  std::string name;     // the entry last answered
};

namespace {
bool Advance(HuxRawSearch* search, HuxRawEntry* entry) {
  while (dirent* found = readdir(search->directory)) {
    if (MatchWildcard(found->d_name, search->pattern.c_str()) != 0) continue;
    search->name = found->d_name;
    // The entry's name is relative to the searched directory, so stat needs the path in front
    // unless that is the current one.
    std::string full = search->path.empty() ? search->name : search->path + "/" + search->name;
    // A link is listed as what it points to; a dangling one as itself.
    struct stat status;
    bool known = stat(full.c_str(), &status) == 0 || lstat(full.c_str(), &status) == 0;
    // This points into the search's own string, so it holds only until the next advance or the
    // close.
    entry->name = search->name.c_str();
    entry->length = known ? static_cast<uint32_t>(status.st_size) : 0;
    entry->directory = known && S_ISDIR(status.st_mode);
    // Read-only means no write bit for owner, group or others: 0444 qualifies, 0644 does not.
    entry->readOnly = known && (status.st_mode & 0222) == 0;
    return true;
  }
  return false;
}
}  // namespace

HuxRawSearch* HuxRawFindFirst(const char* pattern, HuxRawEntry* entry) {
  auto* search = new HuxRawSearch;
  const char* slash = std::strrchr(pattern, '/');
  if (slash != nullptr) {
    search->path.assign(pattern, slash == pattern ? 1 : static_cast<size_t>(slash - pattern));
    search->pattern = slash + 1;
  } else {
    search->pattern = pattern;
  }
  search->directory = opendir(search->path.empty() ? "." : search->path.c_str());
  if (search->directory != nullptr && Advance(search, entry)) return search;
  // Reached with a null directory too when opendir failed, which the close allows for.
  HuxRawFindClose(search);
  return nullptr;
}

bool HuxRawFindNext(HuxRawSearch* search, HuxRawEntry* entry) {
  return search != nullptr && search->directory != nullptr && Advance(search, entry);
}

void HuxRawFindClose(HuxRawSearch* search) {
  if (search == nullptr) return;
  if (search->directory != nullptr) closedir(search->directory);
  delete search;
}

HuxRawEntryKind HuxRawKindOf(const char* name) {
  struct stat status;
  // lstat does not follow links, so a link to a directory is told apart from the directory itself.
  if (lstat(name, &status) != 0) return HuxRawEntryKind::missing;
  if (S_ISLNK(status.st_mode)) return HuxRawEntryKind::link;
  return S_ISDIR(status.st_mode) ? HuxRawEntryKind::directory : HuxRawEntryKind::other;
}

bool HuxRawMakeDirectory(const char* path) { return mkdir(path, 0777) == 0; }
bool HuxRawRemoveDirectory(const char* path) { return rmdir(path) == 0; }
bool HuxRawRemoveLink(const char* name) { return unlink(name) == 0; }

bool HuxRawIsAbsolutePath(const char* path) { return path[0] == '/'; }
bool HuxRawSamePath(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

int HuxRawCurrentDrive() { return 0; }
bool HuxRawChangeDrive(int) { return false; }
