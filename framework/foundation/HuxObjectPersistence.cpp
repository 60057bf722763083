#include "foundation/HuxObjectPersistence.hpp"

#include "foundation/HuxPersistenceTable.hpp"
#include "foundation/HuxStrings.hpp"

namespace table = HuxPersistenceTable;

namespace {

int32_t FindName(const HuxNameStruct* rows, const char* name) {
  if (name == nullptr) return -1;
  return table::Find(rows, [&](const HuxNameStruct& row) { return CompareStrings(row.name, name) == 0; });
}

void AddName(HuxNameStruct*& rows, const char* name, HuxGenericFunction function, void* object) {
  if (name == nullptr || *name == 0) return;
  int32_t found = FindName(rows, name);
  if (found >= 0) {
    rows[found].function = function;
    rows[found].object = object;
    return;
  }
  HuxNameStruct row;
  row.name = name;
  row.function = function;
  row.object = object;
  table::Append(rows, row);
}

bool RemoveName(HuxNameStruct*& rows, const char* name) {
  int32_t found = FindName(rows, name);
  if (found < 0) return false;
  table::RemoveAt(rows, found);
  return true;
}

void SetNames(HuxNameStruct*& rows, const HuxNameStruct* source) {
  table::Clear(rows);
  for (int32_t i = 0; source != nullptr && !table::IsEnd(source[i]); ++i)
    AddName(rows, source[i].name, source[i].function, source[i].object);
}

const char* NameOfFunction(const HuxNameStruct* rows, HuxGenericFunction function) {
  if (function == nullptr) return nullptr;
  int32_t found = table::Find(rows, [&](const HuxNameStruct& row) { return row.function == function; });
  return found >= 0 ? rows[found].name : nullptr;
}

}  // namespace

HuxObjectPersistence::HuxObjectPersistence(HuxFileSystem* fileSystem,
                                           const HuxReadFunctionStruct* dataClassTable,
                                           const HuxReadFunctionStruct* objectClassTable)
    : HuxDataPersistence(fileSystem, dataClassTable) {
  SetObjectClassTable(objectClassTable);
}

HuxObjectPersistence::HuxObjectPersistence(const HuxObjectPersistence& other)
    : HuxDataPersistence(other) {
  SetObjectClassTable(other.objectClasses);
  SetCompareFunctionTable(other.compareFunctions);
  SetUserFunctionTable(other.userFunctions);
  SetUserObjectTable(other.userObjects);
}

HuxObjectPersistence::~HuxObjectPersistence() {
  ClearObjectClasses();
  ClearCompareFunctions();
  ClearUserFunctions();
  ClearUserObjects();
}

void HuxObjectPersistence::Merge(HuxObjectPersistence* other) {
  if (other == nullptr || other == this) return;
  HuxDataPersistence::Merge(other);
  for (int32_t i = 0; other->compareFunctions != nullptr && !table::IsEnd(other->compareFunctions[i]); ++i)
    AddCompareFunction(other->compareFunctions[i].name, other->compareFunctions[i].function);
  for (int32_t i = 0; other->objectClasses != nullptr && !table::IsEnd(other->objectClasses[i]); ++i) {
    const HuxReadFunctionStruct& row = other->objectClasses[i];
    AddObjectClass(row.className, row.classID, row.objectReadFunction);
  }
  for (int32_t i = 0; other->userFunctions != nullptr && !table::IsEnd(other->userFunctions[i]); ++i)
    AddUserFunction(other->userFunctions[i].name, other->userFunctions[i].function);
  for (int32_t i = 0; other->userObjects != nullptr && !table::IsEnd(other->userObjects[i]); ++i)
    AddUserObject(other->userObjects[i].name, other->userObjects[i].object);
}

// ---------------------------------------------------------------- current class

int16_t HuxObjectPersistence::GetCurrentClassID() const {
  if (level < 0 || refusedLevels > 0) return -1;
  const HuxLevelStruct& current = levels[level];
  if (current.classID != 0 || current.className == nullptr) return current.classID;
  const HuxReadFunctionStruct* row = FindObjectClassByName(current.className);
  if (row == nullptr) row = FindDataClassByName(current.className);
  return row != nullptr ? row->classID : 0;
}

const char* HuxObjectPersistence::GetCurrentClassName() const {
  if (level < 0 || refusedLevels > 0) return nullptr;
  const HuxLevelStruct& current = levels[level];
  if (current.className != nullptr) return current.className;
  if (current.classID == 0) return nullptr;
  return GetClassNameOf(current.classID);
}

const char* HuxObjectPersistence::GetClassNameOf(int16_t classID) const {
  const HuxReadFunctionStruct* row = FindObjectClassByID(classID);
  if (row == nullptr) row = FindDataClassByID(classID);
  return row != nullptr ? row->className : nullptr;
}

// ---------------------------------------------------------------- object classes

void HuxObjectPersistence::AddObjectClass(const char* className, int16_t classID,
                                          HuxObjectReadFunction readFunction) {
  if (className == nullptr || *className == 0 || classID == -1) return;
  int32_t found = table::Find(objectClasses, [&](const HuxReadFunctionStruct& row) {
    return CompareStrings(row.className, className) == 0;
  });
  if (found >= 0) {
    objectClasses[found].objectReadFunction = readFunction;
    return;
  }
  HuxReadFunctionStruct row;
  row.classID = classID;
  row.className = className;
  row.objectReadFunction = readFunction;
  table::Append(objectClasses, row);
}

void HuxObjectPersistence::ClearObjectClasses() { table::Clear(objectClasses); }

void HuxObjectPersistence::SetObjectClassTable(const HuxReadFunctionStruct* rows) {
  ClearObjectClasses();
  for (int32_t i = 0; rows != nullptr && !table::IsEnd(rows[i]); ++i)
    AddObjectClass(rows[i].className, rows[i].classID, rows[i].objectReadFunction);
}

HuxObjectReadFunction HuxObjectPersistence::GetObjectReadFunction(int16_t classID,
                                                                  const char* className) const {
  int32_t found = table::Find(objectClasses, [&](const HuxReadFunctionStruct& row) {
    return (classID != 0 && row.classID == classID) ||
           (className != nullptr && CompareStrings(row.className, className) == 0);
  });
  return found >= 0 ? objectClasses[found].objectReadFunction : nullptr;
}

bool HuxObjectPersistence::RemoveObjectClass(int16_t classID, const char* className) {
  int32_t found = table::Find(objectClasses, [&](const HuxReadFunctionStruct& row) {
    return (classID != 0 && row.classID == classID) ||
           (className != nullptr && CompareStrings(row.className, className) == 0);
  });
  if (found < 0) return false;
  table::RemoveAt(objectClasses, found);
  return true;
}

const HuxReadFunctionStruct* HuxObjectPersistence::FindObjectClassByID(int16_t classID) const {
  int32_t found = table::Find(objectClasses, [&](const HuxReadFunctionStruct& row) {
    return row.classID == classID;
  });
  return found >= 0 ? &objectClasses[found] : nullptr;
}

const HuxReadFunctionStruct* HuxObjectPersistence::FindObjectClassByName(const char* className) const {
  if (className == nullptr) return nullptr;
  int32_t found = table::Find(objectClasses, [&](const HuxReadFunctionStruct& row) {
    return CompareStrings(row.className, className) == 0;
  });
  return found >= 0 ? &objectClasses[found] : nullptr;
}

// ---------------------------------------------------------------- named values

void HuxObjectPersistence::AddCompareFunction(const char* name, HuxGenericFunction function) {
  AddName(compareFunctions, name, function, nullptr);
}
void HuxObjectPersistence::AddUserFunction(const char* name, HuxGenericFunction function) {
  AddName(userFunctions, name, function, nullptr);
}
void HuxObjectPersistence::AddUserObject(const char* name, void* object) {
  AddName(userObjects, name, nullptr, object);
}

void HuxObjectPersistence::ClearCompareFunctions() { table::Clear(compareFunctions); }
void HuxObjectPersistence::ClearUserFunctions() { table::Clear(userFunctions); }
void HuxObjectPersistence::ClearUserObjects() { table::Clear(userObjects); }

HuxGenericFunction HuxObjectPersistence::GetCompareFunction(const char* name) const {
  int32_t found = FindName(compareFunctions, name);
  return found >= 0 ? compareFunctions[found].function : nullptr;
}
HuxGenericFunction HuxObjectPersistence::GetUserFunction(const char* name) const {
  int32_t found = FindName(userFunctions, name);
  return found >= 0 ? userFunctions[found].function : nullptr;
}
void* HuxObjectPersistence::GetUserObject(const char* name) const {
  int32_t found = FindName(userObjects, name);
  return found >= 0 ? userObjects[found].object : nullptr;
}

void HuxObjectPersistence::SetCompareFunctionTable(const HuxNameStruct* rows) {
  SetNames(compareFunctions, rows);
}
void HuxObjectPersistence::SetUserFunctionTable(const HuxNameStruct* rows) {
  SetNames(userFunctions, rows);
}
void HuxObjectPersistence::SetUserObjectTable(const HuxNameStruct* rows) {
  SetNames(userObjects, rows);
}

bool HuxObjectPersistence::RemoveCompareFunction(const char* name) {
  return RemoveName(compareFunctions, name);
}
bool HuxObjectPersistence::RemoveUserFunction(const char* name) {
  return RemoveName(userFunctions, name);
}
bool HuxObjectPersistence::RemoveUserObject(const char* name) { return RemoveName(userObjects, name); }

const char* HuxObjectPersistence::GetCompareFunctionName(HuxGenericFunction function) const {
  return NameOfFunction(compareFunctions, function);
}
const char* HuxObjectPersistence::GetUserFunctionName(HuxGenericFunction function) const {
  return NameOfFunction(userFunctions, function);
}
const char* HuxObjectPersistence::GetUserObjectName(void* object) const {
  if (object == nullptr) return nullptr;
  int32_t found = table::Find(userObjects, [&](const HuxNameStruct& row) { return row.object == object; });
  return found >= 0 ? userObjects[found].name : nullptr;
}
