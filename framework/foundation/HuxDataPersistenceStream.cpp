// Opening the stream of the current level in the first file system that
// yields one.
#include <cstdio>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

constexpr char kObjectStream[] = "objectData";

// Names come from users and files. One that holds the path separator or
// that is a relative step would reach another entry. "*" and "?" are plain
// characters of a name: every call below matches names exactly.
bool IsSingleName(const char* name) {
  if (name == nullptr || *name == 0) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strchr(name, '~') == nullptr;
}

enum class EntryKind { missing, stream, directory };

struct Entry {
  EntryKind kind = EntryKind::missing;  // of the first entry of the name
  int32_t count = 0;                    // entries of that name
};

// What the file system's own path walk would reach under that name: the
// first entry of the name. The name serves as the find pattern, which a
// name holding "*" or "?" makes wider than the name, so only entries of
// exactly that name are counted. Probing is not a failure of the file
// system, so its error is left as it was.
Entry Probe(HuxFileSystem* fileSystem, const char* path) {
  Entry entry;
  int32_t kept = fileSystem->error;
  const char* tilde = std::strrchr(path, '~');
  const char* name = tilde != nullptr ? tilde + 1 : path;
  HuxFindStruct record;
  for (int32_t found = fileSystem->FindFirstEntry(&record, path, nullptr, 0); found == 0;
       found = fileSystem->FindNextEntry(&record, path, nullptr, 0)) {
    if (record.name == nullptr || std::strcmp(record.name, name) != 0) continue;
    if (entry.count++ == 0)
      entry.kind = (record.flags & HuxFindStruct::directoryFlag) != 0 ? EntryKind::directory
                                                                      : EntryKind::stream;
  }
  fileSystem->EndFind(&record);
  fileSystem->error = kept;
  return entry;
}

// A change whose failure the caller handles itself.
bool TryChange(HuxFileSystem* fileSystem, const char* path, const char* stringID,
               int16_t numberID) {
  int32_t kept = fileSystem->error;
  bool changed = fileSystem->ChangeDirectory(path, stringID, numberID) == 0;
  fileSystem->error = kept;
  return changed;
}

}  // namespace

struct HuxDataPersistence::Target {
  int32_t type = 0;
  const char* className = nullptr;
  int16_t classID = 0;
  const char* name = nullptr;  // N
  uint16_t mode = 0;
  bool reading = false;
  bool create = false;
  char classDirectory[HUX_PERSISTENCE_DIRECTORY_SIZE] = {};  // "~" + class name
  char streamName[HUX_PERSISTENCE_DIRECTORY_SIZE] = {};      // S
};

int32_t HuxDataPersistence::OpenObjectStream(const char* name, uint16_t mode) {
  if (refusedLevels > 0 || refusedSuffixes > 0 || level < 0) return error = HUX_FILE_ERROR_OPEN;
  HuxLevelStruct& current = levels[level];
  if (current.useCount <= 0 || fileSystems.first == nullptr) return error = HUX_FILE_ERROR_OPEN;
  CloseLevelStream(current);

  Target target;
  target.type = current.type;
  target.className = current.className;
  target.classID = current.classID;
  target.name = name != nullptr && *name != 0 ? name : current.className;
  target.mode = mode;
  target.reading = (mode & HUX_FILE_READ) != 0;
  target.create = (mode & HUX_FILE_CREATE) != 0;

  if (target.type < 0 || target.type > 3 || !IsSingleName(target.className) ||
      (target.type != 1 && !IsSingleName(target.name)))
    return error = HUX_FILE_ERROR_OPEN;
  const char* suffix = suffixCount > 0 ? suffixes[suffixCount - 1] : nullptr;
  if (suffix != nullptr && *suffix == 0) suffix = nullptr;
  if (suffix != nullptr && std::strchr(suffix, '~') != nullptr) return error = HUX_FILE_ERROR_OPEN;
  const char* base = target.type == 3 ? target.name : kObjectStream;
  int written = suffix != nullptr ? std::snprintf(target.streamName, sizeof target.streamName,
                                                  "%s.%s", base, suffix)
                                  : std::snprintf(target.streamName, sizeof target.streamName,
                                                  "%s", base);
  int classWritten = std::snprintf(target.classDirectory, sizeof target.classDirectory, "~%s",
                                   target.className);
  // A name that does not fit is refused, never cut.
  if (written < 0 || written >= static_cast<int>(sizeof target.streamName) || classWritten < 0 ||
      classWritten >= static_cast<int>(sizeof target.classDirectory))
    return error = HUX_FILE_ERROR_OPEN;

  // An object inside another lives in the file system of the object around
  // it: the other file systems' current directories have nothing to do with it.
  HuxFileSystem* only = nullptr;
  if ((target.type == 2 || target.type == 3) && level > 0) only = levels[level - 1].fileSystem;

  for (HuxElement* e = fileSystems.first; e != nullptr && current.stream == nullptr; e = e->next) {
    auto* fileSystem = static_cast<HuxFileSystem*>(e);
    if (only != nullptr && fileSystem != only) continue;
    TryFileSystem(fileSystem, target, current);
  }
  if (current.stream == nullptr) return error = HUX_FILE_ERROR_OPEN;
  return error = current.stream->error;
}

bool HuxDataPersistence::TryFileSystem(HuxFileSystem* fileSystem, const Target& target,
                                       HuxLevelStruct& current) {
  HuxFile* stream = nullptr;
  if (target.type == 0 || target.type == 1) {
    // One more than the level keeps, so a path cut to fit shows as too long.
    char here[HUX_PERSISTENCE_DIRECTORY_SIZE + 1];
    int32_t kept = fileSystem->error;
    bool known = fileSystem->GetCurrentDirectoryPath(here, sizeof here) == 0 &&
                 here[0] != 0 && std::strlen(here) < HUX_PERSISTENCE_DIRECTORY_SIZE;
    fileSystem->error = kept;
    if (!known) return false;

    Entry classEntry = Probe(fileSystem, target.classDirectory);
    if (classEntry.kind == EntryKind::directory) {
      if (!TryChange(fileSystem, target.classDirectory, nullptr, 0)) return false;
    } else {
      // A missing class directory is made for writing; a stream of that name
      // is never replaced.
      if (target.reading || classEntry.kind == EntryKind::stream) return false;
      if (fileSystem->MakeDirectory(target.classDirectory, nullptr, 0) != 0 ||
          fileSystem->ChangeDirectory(target.classDirectory, nullptr, 0) != 0) {
        fileSystem->ChangeDirectory(here, nullptr, 0);
        return false;
      }
    }
    if (target.type == 0 && !EnterObjectDirectory(fileSystem, target)) {
      fileSystem->ChangeDirectory(here, nullptr, 0);
      return false;
    }
    stream = fileSystem->OpenObject(target.streamName, target.mode, nullptr, 0);
    if (stream == nullptr) {
      fileSystem->ChangeDirectory(here, nullptr, 0);
      return false;
    }
    std::memcpy(current.savedDirectory, here, std::strlen(here) + 1);
  } else if (target.type == 2) {
    if (!EnterObjectDirectory(fileSystem, target)) return false;
    stream = fileSystem->OpenObject(target.streamName, target.mode, nullptr, 0);
    if (stream == nullptr) {
      fileSystem->ChangeDirectory("..", nullptr, 0);
      return false;
    }
    std::memcpy(current.savedDirectory, "..", sizeof "..");
  } else {
    // The tags make a reading open find only a stream of this class and a
    // writing open replace only it.
    stream = fileSystem->OpenObject(target.streamName, target.mode, target.className,
                                    target.classID);
    if (stream == nullptr) return false;
    current.savedDirectory[0] = 0;
  }
  current.stream = stream;
  current.fileSystem = fileSystem;
  return true;
}

// Changes into the directory N of the current directory; a writing open
// makes it tagged with the class (afresh with the create bit). A child's
// directory (type 2) is entered only when its tags name the class, and a
// writing open replaces one of another class. A top-level object's
// directory (type 0) is entered whatever tags it carries: its class
// directory already names the class, and a directory made by a tool without
// tags stays readable. Only a directory is ever removed. On failure the
// current directory is where it was.
bool HuxDataPersistence::EnterObjectDirectory(HuxFileSystem* fileSystem, const Target& target) {
  bool child = target.type == 2;
  Entry entry = Probe(fileSystem, target.name);
  bool entered = false;
  bool otherTags = false;
  if (entry.kind == EntryKind::directory) {
    entered = TryChange(fileSystem, target.name, child ? target.className : nullptr,
                        child ? target.classID : 0);
    otherTags = !entered;
  }
  if (entered && !target.create) return true;
  if (entered) {
    if (fileSystem->ChangeDirectory("..", nullptr, 0) != 0) return false;
  } else {
    if (target.reading || entry.kind == EntryKind::stream) return false;
    // Without tags to check, a directory that cannot be entered is left alone.
    if (otherTags && !child) return false;
  }
  // Another entry of the same name would keep the new directory from being
  // made: then the old one stays.
  if (entry.kind == EntryKind::directory) {
    if (entry.count > 1 || fileSystem->RemoveDirectory(target.name, true) != 0) return false;
  }
  if (fileSystem->MakeDirectory(target.name, target.className, target.classID) != 0) return false;
  return fileSystem->ChangeDirectory(target.name, target.className, target.classID) == 0;
}
