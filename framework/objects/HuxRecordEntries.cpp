/*
 * Names are written to and read from small entries through the file system of the persistence's
 * current level, and directories are walked into vectors. Both name functions do nothing while
 * there is no level. Writing leaves a failure in the persistence for its caller to find, while
 * reading answers an empty string and restores the file system's error. The tagged listing is the
 * full listing with the entries without a class name taken out.
 */
#include "objects/HuxRecordEntries.hpp"

#include <algorithm>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxRecordReader.hpp"

namespace {
// A negative level means no level is open, so it must be ruled out before it indexes the levels.
HuxFileSystem* LevelFileSystem(HuxObjectPersistence& persistence) {
  if (persistence.level < 0) return nullptr;
  return persistence.levels[persistence.level].fileSystem;
}
}  // namespace

void HuxWriteNameEntry(HuxObjectPersistence& persistence, const char* entry, const char* name,
                       int16_t tag) {
  if (name == nullptr || name[0] == 0) return;
  HuxFileSystem* fileSystem = LevelFileSystem(persistence);
  if (fileSystem == nullptr) return;
  HuxFile* file = fileSystem->OpenObject(entry, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, name, tag);
  if (file == nullptr) {
    persistence.error = HUX_FILE_ERROR_OPEN;
    return;
  }
  if (file->error == 0) file->Write(name);
  // The file's error is taken before the file is closed and handed back. A failed write outranks a
  // failed close, and neither replaces an error the persistence already holds.
  int32_t failure = file->error;
  int32_t closed = fileSystem->CloseObject(file);
  if (failure == 0) failure = closed;
  if (failure != 0 && persistence.error == 0) persistence.error = failure;
}

// A missing entry is no failure: most records have none.
std::string HuxReadNameEntry(HuxObjectPersistence& persistence, const char* entry) {
  std::string name;
  HuxFileSystem* fileSystem = LevelFileSystem(persistence);
  if (fileSystem == nullptr) return name;
  // Looking for an entry that may be absent can set the file system's error, so the earlier value
  // is kept and put back at the end.
  int32_t kept = fileSystem->error;
  HuxFile* file = fileSystem->OpenObject(entry, HUX_FILE_READ, nullptr, 0);
  if (file != nullptr) {
    if (file->error == 0) HuxRecordReader(*file).Text(name);
    fileSystem->CloseObject(file);
  }
  fileSystem->error = kept;
  return name;
}

std::vector<HuxTaggedEntry> HuxDirectoryEntries(HuxFileSystem& fileSystem, bool directories) {
  std::vector<HuxTaggedEntry> entries;
  HuxFindStruct record;
  for (int32_t found = fileSystem.FindFirstEntry(&record, "*", nullptr, 0); found == 0;
       found = fileSystem.FindNextEntry(&record, "*", nullptr, 0)) {
    // The flag is turned into a bool so that one comparison serves both kinds. The names are
    // copied into strings because the same record is filled again by the next find.
    bool directory = (record.flags & HuxFindStruct::directoryFlag) != 0;
    if (directory == directories && record.name != nullptr)
      entries.push_back({record.name, record.stringID != nullptr ? record.stringID : "", record.numberID});
  }
  fileSystem.EndFind(&record);
  return entries;
}

std::vector<HuxTaggedEntry> HuxTaggedEntries(HuxFileSystem& fileSystem, bool directories) {
  std::vector<HuxTaggedEntry> entries = HuxDirectoryEntries(fileSystem, directories);
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [](const HuxTaggedEntry& entry) { return entry.className.empty(); }),
                entries.end());
  return entries;
}
