// The growth, search and removal shared by the five persistence tables. A
// table is null when empty; its rows own copies of their names. Each table
// has a HuxRowIndex beside it: rows are found through it by name and by
// class identifier, and the table's array doubles when it is full, so adding
// a row and finding one cost the same at any size. The room past the end row
// is never seen by what walks the rows.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

#include "foundation/HuxPersistenceRows.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxRowIndex.hpp"

namespace HuxPersistenceTable {

inline bool IsEnd(const HuxReadFunctionStruct& row) { return row.classID == -1; }
inline bool IsEnd(const HuxNameStruct& row) { return row.name == nullptr; }
inline const char*& NameOf(HuxReadFunctionStruct& row) { return row.className; }
inline const char*& NameOf(HuxNameStruct& row) { return row.name; }
inline const char* NameOf(const HuxReadFunctionStruct& row) { return row.className; }
inline const char* NameOf(const HuxNameStruct& row) { return row.name; }
inline HuxReadFunction& ValueOf(HuxReadFunctionStruct& row) { return row.readFunction; }
inline HuxNamedValue& ValueOf(HuxNameStruct& row) { return row.value; }
inline const HuxReadFunction& ValueOf(const HuxReadFunctionStruct& row) { return row.readFunction; }
inline const HuxNamedValue& ValueOf(const HuxNameStruct& row) { return row.value; }

// The index of the first row the test accepts, -1 when none does.
template <typename Row, typename Test>
int32_t Find(const Row* table, Test test) {
  for (int32_t i = 0; table != nullptr && !IsEnd(table[i]); ++i)
    if (test(table[i])) return i;
  return -1;
}

// Calls visit with every row before the end row.
template <typename Row, typename Visit>
void ForEach(const Row* table, Visit visit) {
  for (int32_t i = 0; table != nullptr && !IsEnd(table[i]); ++i) visit(table[i]);
}

// The index of the row of that name, -1 when none or for a null name.
inline int32_t FindName(const HuxRowIndex& index, const char* name) {
  const int32_t* found = index.names.Find(name);
  return found != nullptr ? *found : -1;
}

// The index of the first row with exactly that identifier, -1 when none.
inline int32_t FindID(const HuxRowIndex& index, int16_t classID) {
  const int32_t* found = index.classIDs.Find(classID);
  return found != nullptr ? *found : -1;
}

// The first row whose identifier equals a non-zero classID or whose name
// equals className; -1 when none.
inline int32_t FindClass(const HuxRowIndex& index, int16_t classID, const char* className) {
  const int32_t byID = classID != 0 ? FindID(index, classID) : -1;
  const int32_t byName = FindName(index, className);
  if (byID < 0) return byName;
  return byName >= 0 && byName < byID ? byName : byID;
}

// The row's place under its keys.
inline void IndexRow(HuxRowIndex& index, const HuxReadFunctionStruct& row, int32_t at) {
  index.names.Add(row.className, at);
  index.classIDs.Add(row.classID, at);
}
inline void IndexRow(HuxRowIndex& index, const HuxNameStruct& row, int32_t at) {
  index.names.Add(row.name, at);
}
inline void UnindexRow(HuxRowIndex& index, const HuxReadFunctionStruct& row, int32_t at) {
  index.names.Remove(row.className, at);
  index.classIDs.Remove(row.classID, at);
}
inline void UnindexRow(HuxRowIndex& index, const HuxNameStruct& row, int32_t at) {
  index.names.Remove(row.name, at);
}

// Appends the row with a copy of its name. When the row and the end row
// would not both fit, the rows move into an array of twice the room. False
// when memory runs out (the table is unchanged).
template <typename Row>
bool Append(Row*& table, HuxRowIndex& index, const Row& row) {
  char* name = DuplicateString(NameOf(row));
  if (name == nullptr) return false;
  const int32_t n = index.count;
  if (table == nullptr || n + 2 > index.room) {
    const int32_t room = table == nullptr ? 8 : index.room * 2;
    Row* grown = new (std::nothrow) Row[room];
    if (grown == nullptr) {
      std::free(name);
      return false;
    }
    for (int32_t i = 0; i < n; ++i) grown[i] = table[i];
    delete[] table;
    table = grown;
    index.room = room;
  }
  table[n] = row;
  NameOf(table[n]) = name;
  table[n + 1] = Row();
  index.count = n + 1;
  IndexRow(index, table[n], n);
  return true;
}

// A row of the given row's name takes its value; otherwise the row is
// appended. A null or empty name and an end row (the class identifier -1
// would hide the rows after it) are refused.
template <typename Row>
void Put(Row*& table, HuxRowIndex& index, const Row& row) {
  const char* name = NameOf(row);
  if (name == nullptr || *name == 0 || IsEnd(row)) return;
  const int32_t found = FindName(index, name);
  if (found >= 0)
    ValueOf(table[found]) = ValueOf(row);
  else
    Append(table, index, row);
}

template <typename Row>
void Clear(Row*& table, HuxRowIndex& index) {
  for (int32_t i = 0; i < index.count; ++i) std::free(const_cast<char*>(NameOf(table[i])));
  delete[] table;
  table = nullptr;
  index = HuxRowIndex();
}

// Frees the row's name; the later rows and the end row move up one place.
// Removing the only row frees the table.
template <typename Row>
void RemoveAt(Row*& table, HuxRowIndex& index, int32_t at) {
  const int32_t n = index.count;
  if (at < 0 || at >= n) return;
  if (n == 1) {
    Clear(table, index);
    return;
  }
  UnindexRow(index, table[at], at);
  std::free(const_cast<char*>(NameOf(table[at])));
  for (int32_t i = at; i < n; ++i) table[i] = table[i + 1];
  index.count = n - 1;
  auto moveUp = [at](int32_t& row) {
    if (row > at) --row;
  };
  index.names.ChangeValues(moveUp);
  index.classIDs.ChangeValues(moveUp);
}

}  // namespace HuxPersistenceTable
