/*
 * Offers the platform's directories, files and drives through the file system interface, answering
 * 0 or -1 from most operations. Names are converted to the local form before the raw calls and
 * back to ISO when entries are listed. A search lives in the caller's record: the first find opens
 * it, later finds advance it and EndFind must close it. Recursive removal and drive listing change
 * the process's current directory or drive for a while and then go back, so other code relying on
 * relative names must not run meanwhile.
 */
#include "foundation/HuxDiskFileSystem.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxRawDiskFileSystem.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

namespace {
// "dir/" names the directory "dir"; the root keeps its separator.
void StripTrailingSeparators(char* path) {
  // "/a/b//" becomes "/a/b". A lone separator stays because of the length test, and one after a
  // colon stays because "C:" and "C:\" name different places.
  size_t length = std::strlen(path);
  while (length > 1 && path[length - 1] == DirectorySeparatorChar() && path[length - 2] != ':')
    path[--length] = 0;
}

bool IsDotEntry(const char* name) {
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}
}  // namespace

int32_t HuxDiskFileSystem::ChangeDirectory(const char* path, const char*, int16_t) {
  return ChangeCurrentDirectory(path) == 0 ? 0 : -1;
}

int32_t HuxDiskFileSystem::FindFirstEntry(HuxFindStruct* record, const char* pattern,
                                          const char* stringID, int16_t numberID) {
  if (record == nullptr) return -1;
  *record = HuxFindStruct();
  // With no search in the reset record, FindNextEntry opens one instead of advancing.
  return FindNextEntry(record, pattern, stringID, numberID);
}

int32_t HuxDiskFileSystem::FindNextEntry(HuxFindStruct* record, const char* pattern,
                                         const char*, int16_t) {
  if (record == nullptr) return -1;
  // The name from the previous find dies here, so a caller that wants to keep it must copy it
  // before asking for the next entry.
  std::free(record->name);
  record->name = nullptr;
  record->length = -1;
  record->flags = 0;
  HuxRawEntry entry;
  auto* search = static_cast<HuxRawSearch*>(record->search);
  bool found;
  // The pattern matters only when the search is opened; later calls go on with the open search and
  // ignore it.
  if (search == nullptr) {
    HuxLocalName local(pattern);
    if (!local.ok) return -1;
    search = HuxRawFindFirst(local.text, &entry);
    record->search = search;
    found = search != nullptr;
  } else {
    found = HuxRawFindNext(search, &entry);
  }
  // Reaching the end leaves the search open in the record; EndFind is still needed to close it.
  if (!found) return -1;
  std::vector<char> name(std::strlen(entry.name) + 1);
  if (!LocalToIsoName(entry.name, name.data(), name.size())) return -1;
  record->name = DuplicateString(name.data());
  record->length = static_cast<int32_t>(entry.length);
  if (entry.directory) record->flags |= HuxFindStruct::directoryFlag;
  if (entry.readOnly) record->flags |= HuxFindStruct::readOnlyFlag;
  return 0;
}

// Also frees the record's name, which the disk owns.
int32_t HuxDiskFileSystem::EndFind(HuxFindStruct* record) {
  if (record == nullptr) return -1;
  std::free(record->name);
  record->name = nullptr;
  // The name is freed by now, but -1 tells that no search was open, as after a first find without
  // a match.
  if (record->search == nullptr) return -1;
  HuxRawFindClose(static_cast<HuxRawSearch*>(record->search));
  record->search = nullptr;
  return 0;
}

int32_t HuxDiskFileSystem::GetCurrentDirectoryPath(char* buffer, size_t size) {
  return QueryCurrentDirectory(buffer, size) != nullptr ? 0 : -1;
}

int32_t HuxDiskFileSystem::MakeDirectory(const char* path, const char*, int16_t) {
  HuxLocalName local(path);
  return local.ok && HuxRawMakeDirectory(local.text) ? 0 : -1;
}

bool HuxDiskFileSystem::IsCurrentDirectory(const char* expected) {
  char current[HUX_SYSTEM_NAME_SIZE];
  if (GetCurrentDirectoryPath(current, sizeof current) != 0) return false;
  HuxLocalName here(current);
  HuxLocalName there(expected);
  // A name that cannot be converted counts as a different directory, so the caller stops rather
  // than deletes.
  return here.ok && there.ok && HuxRawSamePath(here.text, there.text);
}

// With contents, it enters the directory, deletes the entries by their bare names and recurses
// into subdirectories. Each level saves the directory it started from and returns there, so a
// relative path keeps its meaning for the level above.
int32_t HuxDiskFileSystem::RemoveDirectory(const char* path, bool withContents) {
  HuxLocalName local(path);
  if (!local.ok) return -1;
  if (!withContents) return HuxRawRemoveDirectory(local.text) ? 0 : -1;

  HuxRawEntryKind kind = HuxRawKindOf(local.text);
  // Only the link itself goes; what it points to is not entered.
  if (kind == HuxRawEntryKind::link) return HuxRawRemoveLink(local.text) ? 0 : -1;
  if (kind != HuxRawEntryKind::directory) return -1;

  // Where the change must arrive; anywhere else (a link swapped in, a name
  // that leads elsewhere) and nothing is deleted.
  char saved[HUX_SYSTEM_NAME_SIZE];
  char expected[HUX_SYSTEM_NAME_SIZE];
  if (GetCurrentDirectoryPath(saved, sizeof saved) != 0) return -1;
  // The expected place is made absolute so that it can be compared after the change: "b/" asked
  // for in "/a" becomes "/a/b" once the trailing separator is stripped.
  bool named = HuxRawIsAbsolutePath(local.text)
                   ? CopyStringChecked(expected, sizeof expected, path)
                   : JoinPath(expected, sizeof expected, saved, path, nullptr);
  if (!named) return -1;
  StripTrailingSeparators(expected);

  if (ChangeDirectory(path, nullptr, 0) != 0) return -1;
  bool arrived = IsCurrentDirectory(expected);
  if (arrived) {
    HuxFindStruct record;
    for (int32_t found = FindFirstEntry(&record, "*", nullptr, 0); found == 0;
         found = FindNextEntry(&record, "*", nullptr, 0)) {
      // Following these would recurse into the directory itself or climb into its parent.
      if (IsDotEntry(record.name)) continue;
      // Results are not checked here; the answer comes from removing the directory itself at the
      // end. A nested entry passes the same link test before anything in it is touched.
      if ((record.flags & HuxFindStruct::directoryFlag) != 0)
        RemoveDirectory(record.name, true);
      else
        RemoveObject(record.name);
    }
    EndFind(&record);
  }
  // Done even when the arrival check failed, so that the caller's directory is restored.
  bool back = ChangeDirectory(saved, nullptr, 0) == 0 && IsCurrentDirectory(saved);
  // The path may be relative, so it names the right directory only from the saved one; elsewhere
  // the last removal could hit another.
  if (!arrived || !back) return -1;
  return HuxRawRemoveDirectory(local.text) ? 0 : -1;
}

int32_t HuxDiskFileSystem::CloseObject(HuxFile* file) {
  // Deleting a HuxDiskFile also closes the stream it opened.
  delete file;
  return 0;
}

HuxFile* HuxDiskFileSystem::OpenObject(const char* name, uint16_t mode, const char*, int16_t) {
  // An object comes back even when the file did not open; the caller must look at its error and
  // still hand it to CloseObject.
  return new HuxDiskFile(name, mode);
}

int32_t HuxDiskFileSystem::RemoveObject(const char* name) {
  return RemoveFile(name) == 0 ? 0 : -1;
}

int32_t HuxDiskFileSystem::RenameObject(const char* oldName, const char* newName, const char*,
                                        int16_t) {
  return RenameFile(oldName, newName) == 0 ? 0 : -1;
}

int HuxDiskFileSystem::ListDrives(char*** list) {
  // Probing changes the current drive, and a drive change may land in that
  // drive's root; the directory is put back as it was.
  char saved[HUX_SYSTEM_NAME_SIZE];
  bool haveSaved = QueryCurrentDirectory(saved, sizeof saved) != nullptr;
  int original = HuxRawCurrentDrive();
  // Indexed by drive number, 1 for A to 26 for Z; index 0 is unused.
  bool present[27] = {};
  int count = 0;
  for (int drive = 1; drive <= 26; ++drive) {
    if (!HuxRawChangeDrive(drive)) continue;
    present[drive] = true;
    ++count;
  }
  // The drive goes back before the directory, since changing the drive afterwards could leave the
  // saved directory again.
  if (original > 0) HuxRawChangeDrive(original);
  if (haveSaved) ChangeCurrentDirectory(saved);

  if (list != nullptr) {
    *list = static_cast<char**>(std::malloc((count + 1) * sizeof(char*)));
    // If the allocation fails the list is null, yet the count is still returned, so callers must
    // test the list itself.
    if (*list != nullptr) {
      int n = 0;
      for (int drive = 1; drive <= 26; ++drive) {
        if (!present[drive]) continue;
        // Drive 3 gives 'A' + 2, the text "C:".
        char text[3] = {static_cast<char>('A' + drive - 1), ':', 0};
        (*list)[n++] = DuplicateString(text);
      }
      (*list)[n] = nullptr;
    }
  }
  return count;
}

void HuxDiskFileSystem::FreeDriveList(char** list) {
  if (list == nullptr) return;
  // Relies on the null entry that ListDrives puts after the last text.
  for (char** text = list; *text != nullptr; ++text) std::free(*text);
  std::free(list);
}

int HuxDiskFileSystem::SelectDrive(char letter) {
  unsigned char upper = ToLatin1Upper(static_cast<unsigned char>(letter));
  // Upper-casing comes first, so 'c' and 'C' both select drive 3; a character outside A to Z is
  // refused before any drive change.
  if (upper < 'A' || upper > 'Z') return -1;
  return HuxRawChangeDrive(upper - 'A' + 1) ? 0 : -1;
}
