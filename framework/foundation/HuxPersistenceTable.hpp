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
