/*
 * Keeps the designer's derived class names and steers the lookup of object readers through them.
 * The constructor loads the map from the first file system; a lookup first resolves the class name
 * through the map, then asks the base. Adding a name changes the map in memory and writes it out,
 * while removing one changes memory alone. Adds to the class tables are filtered, so a designer's
 * reader outlives later registrations of framework readers. Resolved names share one static
 * buffer, so a caller that needs two answers at once must copy the first.
 */
#include "core/persistence/HuxDesignerPersistence.hpp"

#include <cstdint>
#include <cstring>
#include <string>

#include "core/persistence/DesignerNames.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxFramework.hpp"
#include "objects/HuxFrameworkClassRows.hpp"
#include "objects/HuxRecordEntries.hpp"

const char HuxDesignerPersistence::mapDirectory[] = "HuxDerivedObject";

namespace {

// Where ResolveClassName answers; shared, as the designer's callers expect.
char resolvedName[HuxDesignerPersistence::nameSize];

// Every class of the framework with its own reader, the chart placeholder
// and the plain window object included.
#define FRAMEWORK_READER_ROW(id, Class) {id, Class::className, Class::Read},
// The empty last row, with its null class name, ends the scan in IsFrameworkRead.
constexpr HuxReadFunctionStruct frameworkReaders[] = {
    HUX_FRAMEWORK_OBJECT_ROWS(FRAMEWORK_READER_ROW, FRAMEWORK_READER_ROW)
    HUX_FRAMEWORK_DATA_ROWS(FRAMEWORK_READER_ROW)
    {},
};
#undef FRAMEWORK_READER_ROW

// Searches by reader, not by class name. One table serves both kinds: the getter passed in chooses
// whether a row's object or data function is compared.
template <class Function>
bool IsFrameworkRead(Function readFunction, Function (HuxReadFunction::*get)() const) {
  for (const HuxReadFunctionStruct* row = frameworkReaders; row->className != nullptr; ++row)
    if ((row->readFunction.*get)() == readFunction) return true;
  return false;
}

// The row's reader is the designer's and the new one would take its place.
template <class Function>
bool KeepsDesignerReader(Function current, Function replacement) {
  return current != nullptr && current != replacement && !HuxDesignerPersistence::IsFrameworkReader(current) &&
         (replacement == nullptr || HuxDesignerPersistence::IsFrameworkReader(replacement));
}

// The strict comparison leaves room for the final zero: 63 characters and the zero fill the 64 of
// nameSize. ResolveClassName relies on this before it copies a base into its buffer.
bool IsBaseNameValid(const char* name) {
  return name != nullptr && name[0] != 0 && std::strlen(name) < HuxDesignerPersistence::nameSize;
}

// The base name a record's stream holds; empty when it cannot be read whole.
std::string ReadBaseName(HuxFileSystem& fileSystem, const char* entry) {
  char base[HuxDesignerPersistence::nameSize] = {};
  // Put back at the end, so that one unreadable record does not leave its error on the file system
  // for the rest of the load.
  int32_t kept = fileSystem.error;
  HuxFile* stream = fileSystem.OpenObject(entry, HUX_FILE_READ, nullptr, 0);
  bool read = false;
  if (stream != nullptr) {
    int32_t zero = 0;
    // Follows the order SaveDerivedList writes: the name, then a 32-bit integer. A stream that
    // ends before those four bytes gives an empty answer, and LoadDerivedList skips the record.
    read = stream->error == 0 && stream->Read(base, sizeof base) > 0 && stream->Read(zero) == 4 &&
           stream->error == 0;
    fileSystem.CloseObject(stream);
  }
  fileSystem.error = kept;
  return read ? std::string(base) : std::string();
}

}  // namespace

HuxDesignerPersistence::HuxDesignerPersistence(HuxFileSystem* fileSystem,
                                               const HuxReadFunctionStruct* dataTable,
                                               const HuxReadFunctionStruct* objectTable)
    : HuxObjectPersistence(fileSystem, dataTable, objectTable) {
  LoadDerivedList();
}

HuxDesignerPersistence::~HuxDesignerPersistence() { delete derivedList; }

bool HuxDesignerPersistence::IsDerivedNameValid(const char* name) {
  return IsStorageName(name);
}

bool HuxDesignerPersistence::IsFrameworkReader(HuxObjectReadFunction readFunction) {
  return IsFrameworkRead(readFunction, &HuxReadFunction::GetObjectReadFunction);
}

bool HuxDesignerPersistence::IsFrameworkReader(HuxDataReadFunction readFunction) {
  return IsFrameworkRead(readFunction, &HuxReadFunction::GetDataReadFunction);
}

void HuxDesignerPersistence::AddObjectClass(const char* className, int16_t classID,
                                            HuxObjectReadFunction readFunction) {
  // The qualified lookup bypasses this class's override, so the row of this very name is judged
  // and not the class it is mapped to. With a designer reader in place, a framework Read or null
  // is dropped silently, while another designer reader goes on to the base.
  if (className != nullptr &&
      KeepsDesignerReader(HuxObjectPersistence::GetObjectReadFunction(0, className), readFunction))
    return;
  HuxObjectPersistence::AddObjectClass(className, classID, readFunction);
}

void HuxDesignerPersistence::AddDataClass(const char* className, int16_t classID,
                                          HuxDataReadFunction readFunction) {
  if (className != nullptr && KeepsDesignerReader(GetDataReadFunction(0, className), readFunction)) return;
  HuxObjectPersistence::AddDataClass(className, classID, readFunction);
}

HuxFileSystem* HuxDesignerPersistence::FirstFileSystem() const {
  return static_cast<HuxFileSystem*>(fileSystems.first);
}

HuxObjectReadFunction HuxDesignerPersistence::GetObjectReadFunction(int16_t classID,
                                                                    const char* className) const {
  return HuxObjectPersistence::GetObjectReadFunction(classID, ResolveClassName(className));
}

const char* HuxDesignerPersistence::ResolveClassName(const char* name) const {
  if (derivedList == nullptr || name == nullptr || std::strlen(name) >= nameSize) return name;
  std::strcpy(resolvedName, name);
  // Each pass replaces the name by its base. With records "A" to "B" and "B" to "C", "A" becomes
  // "B", then "C", in two passes; with "A" to "B" and "B" to "A", two passes lead back to "A" and
  // the loop stops.
  for (int steps = derivedList->Count(); steps > 0; --steps) {
    const HuxDerivedElement* record = derivedList->First();
    while (record != nullptr &&
           (record->derivedName == nullptr || std::strcmp(record->derivedName, resolvedName) != 0))
      record = record->Next();
    if (record == nullptr || !IsBaseNameValid(record->baseName)) break;
    std::strcpy(resolvedName, record->baseName);
  }
  return resolvedName;
}

HuxDerivedElement* HuxDesignerPersistence::FindRecord(const char* derivedName) const {
  if (derivedList == nullptr || derivedName == nullptr) return nullptr;
  for (HuxDerivedElement* record = derivedList->First(); record != nullptr; record = record->Next())
    if (record->derivedName != nullptr && std::strcmp(record->derivedName, derivedName) == 0) return record;
  return nullptr;
}

const char* HuxDesignerPersistence::FindDerivedBase(const char* derivedName) const {
  const HuxDerivedElement* record = FindRecord(derivedName);
  return record != nullptr ? record->baseName : nullptr;
}

bool HuxDesignerPersistence::AddDerivedName(const char* derivedName, const char* baseName) {
  if (!IsDerivedNameValid(derivedName) || !IsBaseNameValid(baseName)) return false;
  if (FindDerivedBase(derivedName) != nullptr) return false;
  auto* record = new HuxDerivedElement(derivedName, baseName);
  // A copy that failed leaves a null name; the record is dropped before it can enter the list.
  if (record->derivedName == nullptr || record->baseName == nullptr) {
    delete record;
    return false;
  }
  if (derivedList == nullptr) derivedList = new HuxDerivedList;
  derivedList->Add(record);
  SaveDerivedList();
  return true;
}

bool HuxDesignerPersistence::RemoveDerivedName(const char* derivedName) {
  HuxDerivedElement* record = FindRecord(derivedName);
  if (record == nullptr) return false;
  // A record found means derivedList is not null. It is unlinked before it is deleted, or the list
  // would keep a pointer to freed memory.
  derivedList->Remove(record);
  delete record;
  // An empty map is held as null, the state in which ResolveClassName hands back the caller's own
  // pointer.
  if (derivedList->first == nullptr) {
    delete derivedList;
    derivedList = nullptr;
  }
  return true;
}

bool HuxDesignerPersistence::LoadDerivedList() {
  // The old map goes first, so a directory that cannot be entered leaves the map empty rather than
  // stale.
  delete derivedList;
  derivedList = nullptr;
  HuxFileSystem* fileSystem = FirstFileSystem();
  if (fileSystem == nullptr || !TryChangeDirectory(*fileSystem, "~") || !TryChangeDirectory(*fileSystem, mapDirectory))
    return false;
  for (const HuxTaggedEntry& entry : HuxDirectoryEntries(*fileSystem, false)) {
    const std::string& name = entry.name;
    if (!IsDerivedNameValid(name.c_str())) continue;
    std::string base = ReadBaseName(*fileSystem, name.c_str());
    if (base.empty()) continue;
    if (derivedList == nullptr) derivedList = new HuxDerivedList;
    derivedList->Add(new HuxDerivedElement(name.c_str(), base.c_str()));
  }
  return derivedList != nullptr;
}

void HuxDesignerPersistence::SaveDerivedList() {
  HuxFileSystem* fileSystem = FirstFileSystem();
  if (derivedList == nullptr || fileSystem == nullptr) return;
  // Starting from the root makes mapDirectory name the same place wherever the file system stood
  // before.
  if (!TryChangeDirectory(*fileSystem, "~")) return;
  if (!TryChangeDirectory(*fileSystem, mapDirectory) &&
      (fileSystem->MakeDirectory(mapDirectory, nullptr, 0) != 0 ||
       fileSystem->ChangeDirectory(mapDirectory, nullptr, 0) != 0))
    return;
  for (const HuxDerivedElement* record = derivedList->First(); record != nullptr; record = record->Next()) {
    HuxFile* stream =
        fileSystem->OpenObject(record->derivedName, HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    if (stream == nullptr) continue;
    if (stream->error == 0) {
      stream->Write(record->baseName);
      stream->Write(int32_t{0});
    }
    fileSystem->CloseObject(stream);
  }
}
