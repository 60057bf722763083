// The growth, search and removal shared by the five persistence tables. A
// table is null when empty; its rows own copies of their names.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

#include "foundation/HuxPersistenceRows.hpp"
#include "foundation/HuxStrings.hpp"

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

// Rows before the end row.
template <typename Row>
int32_t Count(const Row* table) {
  int32_t n = 0;
  if (table != nullptr)
    while (!IsEnd(table[n])) ++n;
  return n;
}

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
template <typename Row>
int32_t FindName(const Row* table, const char* name) {
  if (name == nullptr) return -1;
  return Find(table, [&](const Row& row) { return CompareStrings(NameOf(row), name) == 0; });
}

// The index of the row with exactly that identifier, -1 when none.
inline int32_t FindID(const HuxReadFunctionStruct* table, int16_t classID) {
  return Find(table, [&](const HuxReadFunctionStruct& row) { return row.classID == classID; });
}

// The first row whose identifier equals a non-zero classID or whose name
// equals className; -1 when none.
inline int32_t FindClass(const HuxReadFunctionStruct* table, int16_t classID,
                         const char* className) {
  return Find(table, [&](const HuxReadFunctionStruct& row) {
    return (classID != 0 && row.classID == classID) ||
           (className != nullptr && CompareStrings(row.className, className) == 0);
  });
}

// Appends the row with a copy of its name. Room comes in steps of five: the
// table is copied into a larger one when the row and the end row would not
// both fit. False when memory runs out (the table is unchanged).
template <typename Row>
bool Append(Row*& table, const Row& row) {
  char* name = DuplicateString(NameOf(row));
  if (name == nullptr) return false;
  int32_t n = Count(table);
  if (table == nullptr || (n + 1) % 5 == 0) {
    int32_t room = table == nullptr ? 5 : n + 6;
    Row* grown = new (std::nothrow) Row[room];
    if (grown == nullptr) {
      std::free(name);
      return false;
    }
    for (int32_t i = 0; i < n; ++i) grown[i] = table[i];
    delete[] table;
    table = grown;
  }
  table[n] = row;
  NameOf(table[n]) = name;
  table[n + 1] = Row();
  return true;
}

// A row of the given row's name takes its value; otherwise the row is
// appended. A null or empty name and an end row (the class identifier -1
// would hide the rows after it) are refused.
template <typename Row>
void Put(Row*& table, const Row& row) {
  const char* name = NameOf(row);
  if (name == nullptr || *name == 0 || IsEnd(row)) return;
  int32_t found = FindName(table, name);
  if (found >= 0)
    ValueOf(table[found]) = ValueOf(row);
  else
    Append(table, row);
}

// Frees the row's name; the later rows and the end row move up one place.
// Removing the only row frees the table.
template <typename Row>
void RemoveAt(Row*& table, int32_t index) {
  int32_t n = Count(table);
  if (index < 0 || index >= n) return;
  std::free(const_cast<char*>(NameOf(table[index])));
  if (n == 1) {
    delete[] table;
    table = nullptr;
    return;
  }
  for (int32_t i = index; i < n; ++i) table[i] = table[i + 1];
}

template <typename Row>
void Clear(Row*& table) {
  for (int32_t i = 0; table != nullptr && !IsEnd(table[i]); ++i)
    std::free(const_cast<char*>(NameOf(table[i])));
  delete[] table;
  table = nullptr;
}

}  // namespace HuxPersistenceTable
