// What a persistence table keeps beside its rows: how many rows it holds and
// how many its array has room for, and its rows by name and, for the class
// tables, by class identifier. The rows are found through it; whatever walks
// a table walks the rows themselves, in their own order, up to the end row.
#pragma once

#include <cstdint>

#include "foundation/HuxHashIndex.hpp"

struct HuxRowIndex {
  int32_t count = 0;  // rows before the end row
  int32_t room = 0;   // rows the array holds, the end row included
  HuxHashIndex<const char*, int32_t> names;  // the row of each name
  HuxHashIndex<int16_t, int32_t> classIDs;  // the rows of each identifier, in table order
};
