// Positions and regions written as one call in tests.
#pragma once

#include <cstdint>

#include "foundation/HuxRegion.hpp"

namespace regiontest {

inline HuxPositionStruct Position(int32_t type, int32_t column, int32_t line) {
  HuxPositionStruct p;
  p.coordinateType = type;
  p.column = column;
  p.line = line;
  return p;
}

inline HuxRegionStruct Region(int32_t type, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  HuxRegionStruct r;
  r.coordinateType = type;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}

}  // namespace regiontest
