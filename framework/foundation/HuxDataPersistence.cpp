/*
 * Keeps the state of nested reads and writes as a stack of levels, beside a list of borrowed file
 * systems, a stack of name suffixes and an indexed table of read functions. An object pushes a
 * level, has its stream opened in it and pops it; the last pop closes the stream, returns to the
 * saved directory and leaves any failure in error. Pushes that find a stack full are counted, so
 * that their pops can be matched without touching real entries.
 */
#include "foundation/HuxDataPersistence.hpp"

#include <cstdlib>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxPersistenceTable.hpp"
#include "foundation/HuxStrings.hpp"

namespace table = HuxPersistenceTable;

// Virtual calls made during construction reach this class's own versions, so a derived class's
// AddDataClass does not see these rows.
HuxDataPersistence::HuxDataPersistence(HuxFileSystem* fileSystem,
                                       const HuxReadFunctionStruct* dataClassTable) {
  SetDataClassTable(dataClassTable);
  AddFileSystem(fileSystem);
}

HuxDataPersistence::HuxDataPersistence(const HuxReadFunctionStruct& dataClass) {
  AddDataClass(dataClass.className, dataClass.classID,
               dataClass.readFunction.GetDataReadFunction());
}

// Levels, suffixes and error start fresh, so a copy made during nested work has no open stream and
// closes none of the other's.
HuxDataPersistence::HuxDataPersistence(const HuxDataPersistence& other) {
  SetDataClassTable(other.dataClasses);
}

HuxDataPersistence::~HuxDataPersistence() {
  // Streams of levels whose objects never popped are still written back.
  for (int32_t i = level; i >= 0; --i) CloseLevelStream(levels[i]);
  ClearDataClasses();
  // The file systems are borrowed, so they are unlinked here before the list itself is destroyed.
  ClearFileSystems();
  for (char*& suffix : suffixes) {
    std::free(suffix);
    suffix = nullptr;
  }
}

// ---------------------------------------------------------------- file systems

void HuxDataPersistence::AddFileSystem(HuxFileSystem* fileSystem, HuxFileSystem* position) {
  if (fileSystem == nullptr || fileSystems.IndexOf(fileSystem) >= 0) return;
  // Linked into another list: taking it would break that list.
  if (fileSystem->previous != nullptr || fileSystem->next != nullptr) return;
  if (position != nullptr && fileSystems.IndexOf(position) < 0) position = nullptr;
  fileSystems.Add(fileSystem, position);
}

HuxFileSystem* HuxDataPersistence::RemoveFileSystem(HuxFileSystem* fileSystem) {
  if (fileSystem == nullptr || fileSystems.IndexOf(fileSystem) < 0) return nullptr;
  fileSystems.Remove(fileSystem);
  return fileSystem;
}

void HuxDataPersistence::ClearFileSystems() {
  while (fileSystems.first != nullptr) fileSystems.Remove(fileSystems.first);
}

void HuxDataPersistence::Merge(HuxDataPersistence* other) {
  // Merging with itself would never end: the loop below would keep moving the first file system to
  // the end of the same list.
  if (other == nullptr || other == this) return;
  while (HuxElement* moved = other->fileSystems.first) {
    // Taken out first because an element stands in one list at a time. Taking from the front keeps
    // the order: A and B merged into a list holding X give X, A, B.
    other->fileSystems.Remove(moved);
    fileSystems.Add(moved, nullptr);
  }
  AddDataClasses(other->dataClasses);
}

// ---------------------------------------------------------------- levels

HuxDataPersistence* HuxDataPersistence::PushLevel(const char* className, int16_t classID,
                                                  int32_t type) {
  if (refusedLevels > 0) {
    ++refusedLevels;
    error = HUX_FILE_ERROR_OPEN;
    return this;
  }
  if (level < 0) level = 0;
  // Until a stream is open, pushes share the level, as when a class and its base both push for one
  // object. Once it is open, the next push belongs to a nested object and gets a level of its own.
  if (levels[level].stream != nullptr) {
    // With 40 levels the last index is 39: a push while level 39 has a stream is refused, and so
    // are further pushes until the refused ones have been popped.
    if (level + 1 >= HUX_PERSISTENCE_LEVELS) {
      refusedLevels = 1;
      error = HUX_FILE_ERROR_OPEN;
      return this;
    }
    levels[++level] = HuxLevelStruct();
  }
  HuxLevelStruct& current = levels[level];
  // A shared level keeps the names of its first push: the most-derived
  // class decides where the object lives.
  if (++current.useCount == 1) {
    current.className = className;
    current.classID = classID;
    current.type = type;
  }
  return this;
}

HuxDataPersistence* HuxDataPersistence::PopLevel() {
  if (refusedLevels > 0) {
    --refusedLevels;
    return this;
  }
  if (level < 0) level = 0;
  HuxLevelStruct& current = levels[level];
  if (current.useCount <= 0) return this;  // a pop without its push
  // Only the pop that matches the first push closes the stream; with a useCount of 2, the first
  // pop just lowers it to 1.
  if (--current.useCount > 0) return this;
  CloseLevelStream(current);
  current = HuxLevelStruct();
  if (level > 0) --level;
  return this;
}

void HuxDataPersistence::CloseLevelStream(HuxLevelStruct& current) {
  if (current.stream != nullptr && current.fileSystem != nullptr) {
    HuxFileSystem* fileSystem = current.fileSystem;
    // Read before CloseObject, since the stream is not touched again after that call.
    if (current.stream->error != 0) error = current.stream->error;
    // Remembered so that an error already standing in the file system is not blamed on this
    // stream. If it was 14 and still is, only a non-zero answer from CloseObject counts, and then
    // as a write error when nothing else is recorded.
    int32_t before = fileSystem->error;
    int32_t answer = fileSystem->CloseObject(current.stream);
    // A stream that could not be written back is a failed write.
    if (fileSystem->error != before && fileSystem->error != 0)
      error = fileSystem->error;
    else if (answer != 0 && error == 0)
      error = HUX_FILE_ERROR_WRITE;
  }
  current.stream = nullptr;
  // A failed return to the old directory is reported only when no earlier error would be hidden by
  // it.
  if (current.savedDirectory[0] != 0 && current.fileSystem != nullptr &&
      current.fileSystem->ChangeDirectory(current.savedDirectory, nullptr, 0) != 0 && error == 0)
    error = HUX_FILE_ERROR_OPEN;
  current.savedDirectory[0] = 0;
  current.fileSystem = nullptr;
}

HuxFile* HuxDataPersistence::GetCurrentStream() const {
  if (refusedLevels > 0 || level < 0) return nullptr;
  return levels[level].stream;
}

int16_t HuxDataPersistence::GetCurrentClassID() const {
  if (level < 0 || refusedLevels > 0) return -1;
  const HuxLevelStruct& current = levels[level];
  // The identifier given to the push wins; if it is 0, the data-class table is asked by name, and
  // 0 remains when there is no such row.
  if (current.classID != 0 || current.className == nullptr) return current.classID;
  const HuxReadFunctionStruct* row = FindDataClassByName(current.className);
  return row != nullptr ? row->classID : 0;
}

const char* HuxDataPersistence::GetCurrentClassName() const {
  if (level < 0 || refusedLevels > 0) return nullptr;
  const HuxLevelStruct& current = levels[level];
  if (current.className != nullptr) return current.className;
  if (current.classID == 0) return nullptr;
  const HuxReadFunctionStruct* row = FindDataClassByID(current.classID);
  return row != nullptr ? row->className : nullptr;
}

// ---------------------------------------------------------------- suffixes

int32_t HuxDataPersistence::PushNameSuffix(const char* text) {
  char* copy = DuplicateString(text);
  // A null text still takes a place, so its pop has an entry to remove. A full stack or a failed
  // copy counts as refused, and the answer is then the unchanged count.
  if (suffixCount >= HUX_PERSISTENCE_SUFFIXES || (text != nullptr && copy == nullptr)) {
    std::free(copy);
    ++refusedSuffixes;
    return suffixCount;
  }
  suffixes[suffixCount++] = copy;
  return suffixCount;
}

int32_t HuxDataPersistence::PopNameSuffix() {
  if (refusedSuffixes > 0) {
    --refusedSuffixes;
    return suffixCount;
  }
  if (suffixCount == 0) return 0;
  std::free(suffixes[--suffixCount]);
  // The destructor frees every slot, so a popped one must be null or its text would be freed
  // twice.
  suffixes[suffixCount] = nullptr;
  return suffixCount;
}

// ---------------------------------------------------------------- data classes

void HuxDataPersistence::AddDataClass(const char* className, int16_t classID,
                                      HuxDataReadFunction readFunction) {
  table::Put(dataClasses, dataClassIndex, HuxReadFunctionStruct{classID, className, readFunction});
}

void HuxDataPersistence::ClearDataClasses() { table::Clear(dataClasses, dataClassIndex); }

void HuxDataPersistence::SetDataClassTable(const HuxReadFunctionStruct* rows) {
  // The old rows go before the new ones are read, so rows must not be this object's own
  // dataClasses.
  ClearDataClasses();
  AddDataClasses(rows);
}

void HuxDataPersistence::AddDataClasses(const HuxReadFunctionStruct* rows) {
  // A row that holds an object read function adds its class without one.
  table::ForEach(rows, [&](const HuxReadFunctionStruct& row) {
    AddDataClass(row.className, row.classID, row.readFunction.GetDataReadFunction());
  });
}

const HuxReadFunctionStruct* HuxDataPersistence::FindDataClassByID(int16_t classID) const {
  int32_t found = table::FindID(dataClassIndex, classID);
  // Points into the table itself, so the answer must not be kept across a change to the table.
  return found >= 0 ? &dataClasses[found] : nullptr;
}

const HuxReadFunctionStruct* HuxDataPersistence::FindDataClassByName(const char* className) const {
  int32_t found = table::FindName(dataClassIndex, className);
  return found >= 0 ? &dataClasses[found] : nullptr;
}

HuxDataReadFunction HuxDataPersistence::GetDataReadFunction(int16_t classID,
                                                            const char* className) const {
  int32_t found = table::FindClass(dataClassIndex, classID, className);
  return found >= 0 ? dataClasses[found].readFunction.GetDataReadFunction() : nullptr;
}

bool HuxDataPersistence::RemoveDataClass(int16_t classID, const char* className) {
  // Matches as GetDataReadFunction does, so the row removed is the one whose function that call
  // would answer.
  int32_t found = table::FindClass(dataClassIndex, classID, className);
  if (found < 0) return false;
  table::RemoveAt(dataClasses, dataClassIndex, found);
  return true;
}
