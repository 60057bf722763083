// Win32 directory calls: FindFirstFileA searches, drives through the C
// runtime's drive functions.
#include <direct.h>

#include <cctype>

#include "foundation/HuxRawDiskFileSystem.hpp"
#include "platform/HuxWindows.hpp"

// Searches directories, classifies and removes entries, compares paths and switches drives through
// Win32 and the C runtime. A search lives on the heap from HuxRawFindFirst until HuxRawFindClose,
// and its data block is overwritten by each step before Describe turns it into an entry. Failures
// come back as null, false or the missing kind.
struct HuxRawSearch {
  HANDLE handle;
  WIN32_FIND_DATAA data;
};

namespace {
void Describe(HuxRawSearch* search, HuxRawEntry* entry) {
  entry->name = search->data.cFileName;
  entry->length = search->data.nFileSizeLow;
  entry->directory = (search->data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  entry->readOnly = (search->data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

HuxRawSearch* HuxRawFindFirst(const char* pattern, HuxRawEntry* entry) {
  auto* search = new HuxRawSearch;
  // A successful search already holds its first match, so that entry is described here and
  // HuxRawFindNext starts at the second. On failure the entry is left untouched and there is
  // nothing to close.
  search->handle = FindFirstFileA(pattern, &search->data);
  if (search->handle == INVALID_HANDLE_VALUE) {
    delete search;
    return nullptr;
  }
  Describe(search, entry);
  return search;
}

bool HuxRawFindNext(HuxRawSearch* search, HuxRawEntry* entry) {
  // The end of the matches and an error both answer false. The search stays allocated either way,
  // so the caller still has to close it.
  if (search == nullptr || !FindNextFileA(search->handle, &search->data)) return false;
  Describe(search, entry);
  return true;
}

void HuxRawFindClose(HuxRawSearch* search) {
  if (search == nullptr) return;
  FindClose(search->handle);
  delete search;
}

HuxRawEntryKind HuxRawKindOf(const char* name) {
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return HuxRawEntryKind::missing;
  // Symbolic links and junctions are reparse points.
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return HuxRawEntryKind::link;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? HuxRawEntryKind::directory
                                                       : HuxRawEntryKind::other;
}

bool HuxRawMakeDirectory(const char* path) { return CreateDirectoryA(path, nullptr) != 0; }
bool HuxRawRemoveDirectory(const char* path) { return RemoveDirectoryA(path) != 0; }

bool HuxRawRemoveLink(const char* name) {
  // A link to a directory goes with RemoveDirectoryA, which leaves its target alone.
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return RemoveDirectoryA(name) != 0;
  return DeleteFileA(name) != 0;
}

bool HuxRawIsAbsolutePath(const char* path) {
  // Each later character is read only after the earlier ones matched, so an empty or one-character
  // path is not read past its NUL. "C:\a" is absolute; "C:a" is not, since it depends on the
  // drive's current directory.
  if (IsSeparator(path[0]) && IsSeparator(path[1])) return true;  // \\server\share
  return std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         IsSeparator(path[2]);
}

bool HuxRawSamePath(const char* a, const char* b) {
  // Windows names ignore case, and either slash separates.
  for (;; ++a, ++b) {
    char x = IsSeparator(*a) ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*a)));
    char y = IsSeparator(*b) ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*b)));
    if (x != y) return false;
    // Reached only when both characters agree, so a zero here means both names ended together; a
    // shorter name has already failed the comparison above.
    if (x == 0) return true;
  }
}

int HuxRawCurrentDrive() { return _getdrive(); }

bool HuxRawChangeDrive(int drive) {
  // An empty floppy or card drive must fail quietly, not ask for a disk.
  UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
  // Drives count from 1 for A, so 3 is C, as in the answer of _getdrive. The error mode belongs to
  // the whole process and is put back whether or not the change worked.
  bool changed = _chdrive(drive) == 0;
  SetErrorMode(previous);
  return changed;
}
