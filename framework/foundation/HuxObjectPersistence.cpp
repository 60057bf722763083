/*
 * Keeps four tables, for object classes, compare functions, user functions and user objects, each
 * an array of rows with an index that is passed along with it to the table functions. Rows enter
 * through the single Add operations, which the table setters and Merge call for each row they are
 * given. Lookups by name or identifier go through the index and get a row position, negative when
 * there is none, while lookups by value scan the rows. The current class is answered from the
 * level stack, with these tables and the data classes filling in whichever of name and identifier
 * the level lacks.
 */
#include "foundation/HuxObjectPersistence.hpp"

#include "foundation/HuxPersistenceTable.hpp"

namespace table = HuxPersistenceTable;

namespace {

bool RemoveName(HuxNameStruct*& rows, HuxRowIndex& index, const char* name) {
  int32_t found = table::FindName(index, name);
  // Position 0 is a valid row, so only a negative answer means that the name is not there.
  if (found < 0) return false;
  table::RemoveAt(rows, index, found);
  return true;
}

// The value of the row of that name, read as the kind of its table: null
// when none, or when the row holds a value of another kind.
template <typename Value>
Value ValueOfName(const HuxNameStruct* rows, const HuxRowIndex& index, const char* name,
                  Value (HuxNamedValue::*get)() const) {
  int32_t found = table::FindName(index, name);
  // The null for a missing name looks the same as the null from a row without a value of this
  // kind, so callers cannot tell the two apart.
  return found >= 0 ? (rows[found].value.*get)() : nullptr;
}

// The name of the first row whose value of that kind is the given one; null
// for a null value or none.
template <typename Value>
const char* NameOfValue(const HuxNameStruct* rows, Value value,
                        Value (HuxNamedValue::*get)() const) {
  // Tested first because a row of another kind also reads as null and would match a null value.
  if (value == nullptr) return nullptr;
  int32_t found = table::Find(rows, [&](const HuxNameStruct& row) { return (row.value.*get)() == value; });
  return found >= 0 ? rows[found].name : nullptr;
}

}  // namespace

HuxObjectPersistence::HuxObjectPersistence(HuxFileSystem* fileSystem,
                                           const HuxReadFunctionStruct* dataClassTable,
                                           const HuxReadFunctionStruct* objectClassTable)
    : HuxDataPersistence(fileSystem, dataClassTable) {
  // The data classes went to the base; only the object classes are added here. Virtual calls made
  // during construction reach this class's versions, so an override in a derived class does not
  // see these rows.
  SetObjectClassTable(objectClassTable);
}

// Rebuilds each table row by row instead of copying the pointers, since both destructors would
// otherwise clear the same rows. User objects are carried over as addresses: the copy names the
// same objects as the original.
HuxObjectPersistence::HuxObjectPersistence(const HuxObjectPersistence& other)
    : HuxDataPersistence(other) {
  SetObjectClassTable(other.objectClasses);
  SetCompareFunctionTable(other.compareFunctions);
  SetUserFunctionTable(other.userFunctions);
  SetUserObjectTable(other.userObjects);
}

// The tables are raw pointers, so their rows must be cleared here, while the index members still
// exist. As in the constructors, the virtual calls reach this class's versions.
HuxObjectPersistence::~HuxObjectPersistence() {
  ClearObjectClasses();
  ClearCompareFunctions();
  ClearUserFunctions();
  ClearUserObjects();
}

void HuxObjectPersistence::Merge(HuxObjectPersistence* other) {
  // A merge with itself would add to the very tables it is walking, so it is left out along with
  // null.
  if (other == nullptr || other == this) return;
  // The base name is needed: a plain Merge(other) would pick this overload again and never end.
  HuxDataPersistence::Merge(other);
  // Where both sides have a row of the same name, the other's value replaces the one here.
  AddCompareFunctions(other->compareFunctions);
  AddObjectClasses(other->objectClasses);
  AddUserFunctions(other->userFunctions);
  AddUserObjects(other->userObjects);
}

// ---------------------------------------------------------------- current class

int16_t HuxObjectPersistence::GetCurrentClassID() const {
  // Without a usable level the answer is -1, which no class row can have because adds refuse it.
  // This differs from the 0 given below for a level whose class is not known.
  if (level < 0 || refusedLevels > 0) return -1;
  const HuxLevelStruct& current = levels[level];
  // An identifier other than 0 is returned as it stands, without a lookup. A level with identifier
  // 0 and a name takes the identifier of the object class of that name, then of the data class,
  // and stays 0 when neither has it.
  if (current.classID != 0 || current.className == nullptr) return current.classID;
  const HuxReadFunctionStruct* row = FindObjectClassByName(current.className);
  if (row == nullptr) row = FindDataClassByName(current.className);
  return row != nullptr ? row->classID : 0;
}

const char* HuxObjectPersistence::GetCurrentClassName() const {
  if (level < 0 || refusedLevels > 0) return nullptr;
  const HuxLevelStruct& current = levels[level];
  // Here the level's own name comes first, even when the tables give its identifier another name.
  // The tables are asked only when the level has no name and an identifier other than 0.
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
  // The row starts with the identifier, while the parameters start with the name.
  table::Put(objectClasses, objectClassIndex, HuxReadFunctionStruct{classID, className, readFunction});
}

void HuxObjectPersistence::ClearObjectClasses() { table::Clear(objectClasses, objectClassIndex); }

void HuxObjectPersistence::SetObjectClassTable(const HuxReadFunctionStruct* rows) {
  // The old rows go before the new ones are read, so rows must not be this object's own table.
  ClearObjectClasses();
  AddObjectClasses(rows);
}

void HuxObjectPersistence::AddObjectClasses(const HuxReadFunctionStruct* rows) {
  // A row that holds a data read function adds its class without one.
  table::ForEach(rows, [&](const HuxReadFunctionStruct& row) {
    // Goes through the virtual Add, so outside construction an override sees each row of a table
    // or merge as well.
    AddObjectClass(row.className, row.classID, row.readFunction.GetObjectReadFunction());
  });
}

HuxObjectReadFunction HuxObjectPersistence::GetObjectReadFunction(int16_t classID,
                                                                  const char* className) const {
  int32_t found = table::FindClass(objectClassIndex, classID, className);
  // Null means either no such class or a class whose row has no object read function.
  return found >= 0 ? objectClasses[found].readFunction.GetObjectReadFunction() : nullptr;
}

bool HuxObjectPersistence::RemoveObjectClass(int16_t classID, const char* className) {
  // Finds the row the same way as GetObjectReadFunction, so the row removed is the one that
  // function would have answered from.
  int32_t found = table::FindClass(objectClassIndex, classID, className);
  if (found < 0) return false;
  table::RemoveAt(objectClasses, objectClassIndex, found);
  return true;
}

const HuxReadFunctionStruct* HuxObjectPersistence::FindObjectClassByID(int16_t classID) const {
  int32_t found = table::FindID(objectClassIndex, classID);
  // The pointer leads into the row array, so use it before the table is next changed.
  return found >= 0 ? &objectClasses[found] : nullptr;
}

const HuxReadFunctionStruct* HuxObjectPersistence::FindObjectClassByName(const char* className) const {
  int32_t found = table::FindName(objectClassIndex, className);
  return found >= 0 ? &objectClasses[found] : nullptr;
}

// ---------------------------------------------------------------- named values

void HuxObjectPersistence::AddCompareFunction(const char* name, HuxCompareFunction function) {
  // The type of the second value settles which kind of value the row holds, and so which getter
  // can read it back.
  table::Put(compareFunctions, compareFunctionIndex, HuxNameStruct{name, function});
}
void HuxObjectPersistence::AddUserFunction(const char* name, HuxUserFunction function) {
  table::Put(userFunctions, userFunctionIndex, HuxNameStruct{name, function});
}
void HuxObjectPersistence::AddUserObject(const char* name, void* object) {
  table::Put(userObjects, userObjectIndex, HuxNameStruct{name, object});
}

// A row of another kind adds its name with no value.
void HuxObjectPersistence::AddCompareFunctions(const HuxNameStruct* rows) {
  table::ForEach(rows, [&](const HuxNameStruct& row) {
    AddCompareFunction(row.name, row.value.GetCompareFunction());
  });
}
void HuxObjectPersistence::AddUserFunctions(const HuxNameStruct* rows) {
  table::ForEach(rows, [&](const HuxNameStruct& row) {
    AddUserFunction(row.name, row.value.GetUserFunction());
  });
}
void HuxObjectPersistence::AddUserObjects(const HuxNameStruct* rows) {
  table::ForEach(rows, [&](const HuxNameStruct& row) { AddUserObject(row.name, row.value.GetObject()); });
}

void HuxObjectPersistence::ClearCompareFunctions() { table::Clear(compareFunctions, compareFunctionIndex); }
void HuxObjectPersistence::ClearUserFunctions() { table::Clear(userFunctions, userFunctionIndex); }
void HuxObjectPersistence::ClearUserObjects() { table::Clear(userObjects, userObjectIndex); }

HuxCompareFunction HuxObjectPersistence::GetCompareFunction(const char* name) const {
  // The getter passed here sets both the kind that is read and the type that is returned.
  return ValueOfName(compareFunctions, compareFunctionIndex, name, &HuxNamedValue::GetCompareFunction);
}
HuxUserFunction HuxObjectPersistence::GetUserFunction(const char* name) const {
  return ValueOfName(userFunctions, userFunctionIndex, name, &HuxNamedValue::GetUserFunction);
}
void* HuxObjectPersistence::GetUserObject(const char* name) const {
  return ValueOfName(userObjects, userObjectIndex, name, &HuxNamedValue::GetObject);
}

void HuxObjectPersistence::SetCompareFunctionTable(const HuxNameStruct* rows) {
  // As with the object classes, rows must not be the table being replaced, which is emptied before
  // they are read.
  ClearCompareFunctions();
  AddCompareFunctions(rows);
}
void HuxObjectPersistence::SetUserFunctionTable(const HuxNameStruct* rows) {
  ClearUserFunctions();
  AddUserFunctions(rows);
}
void HuxObjectPersistence::SetUserObjectTable(const HuxNameStruct* rows) {
  ClearUserObjects();
  AddUserObjects(rows);
}

bool HuxObjectPersistence::RemoveCompareFunction(const char* name) {
  return RemoveName(compareFunctions, compareFunctionIndex, name);
}
bool HuxObjectPersistence::RemoveUserFunction(const char* name) {
  return RemoveName(userFunctions, userFunctionIndex, name);
}
bool HuxObjectPersistence::RemoveUserObject(const char* name) { return RemoveName(userObjects, userObjectIndex, name); }

const char* HuxObjectPersistence::GetCompareFunctionName(HuxCompareFunction function) const {
  // If one function was added under two names, the earlier row's name is given, so the later name
  // is not reported while that row stays.
  return NameOfValue(compareFunctions, function, &HuxNamedValue::GetCompareFunction);
}
const char* HuxObjectPersistence::GetUserFunctionName(HuxUserFunction function) const {
  return NameOfValue(userFunctions, function, &HuxNamedValue::GetUserFunction);
}
const char* HuxObjectPersistence::GetUserObjectName(void* object) const {
  // Compares addresses, not contents: an equal but separate object is not found.
  return NameOfValue(userObjects, object, &HuxNamedValue::GetObject);
}
