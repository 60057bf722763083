/*
 * Converts lengths and places between cells, mini-cells, pixels, points and twips, and compares
 * positions and regions whose units may differ. ConvertXValue and ConvertYValue hand one axis of
 * the shared HuxScreenDevice metrics to ConvertValue, which uses a direct ratio for related units
 * and goes through whole pixels for the rest. The comparing methods first copy the other operand
 * into this object's unit, so rounding follows the left-hand side. Results depend on the metrics
 * at the time of the call: a conversion that needs pixels gives 0 while they are still 0.
 */
#include "foundation/HuxRegion.hpp"

#include <algorithm>
#include <cstdint>

#include "foundation/HuxScreenDevice.hpp"

namespace {

enum : int32_t {
  HUX_COORD_CELL = 0,
  HUX_COORD_MINI_CELL = 1,
  HUX_COORD_PIXEL = 2,
  HUX_COORD_POINT = 3,
  HUX_COORD_TWIP = 4,
};

// Nearest integer, halves away from zero. A zero divisor (a display that
// does not exist yet) answers 0 rather than faulting.
int64_t RoundDivide(int64_t dividend, int64_t divisor, bool& failed) {
  if (divisor == 0) {
    failed = true;
    return 0;
  }
  // A positive divisor lets the sign of the dividend alone decide which way the half is added: -7
  // by 2 becomes (-7 - 1) / 2 = -4.
  if (divisor < 0) {
    dividend = -dividend;
    divisor = -divisor;
  }
  int64_t half = divisor / 2;
  return (dividend >= 0 ? dividend + half : dividend - half) / divisor;
}

// Clamps to the 32-bit range, so an oversized result stays at the nearest limit instead of
// wrapping to the other sign.
int32_t Narrow(int64_t value) {
  return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, value)));
}

// The factors of one axis: pixels per cell, pixels per inch and the
// mini-cell ratio (one mini-cell is n/d of a cell).
int32_t ConvertValue(int32_t value, int32_t fromType, int32_t toType, int64_t cell, int64_t ppi,
                     int64_t n, int64_t d) {
  // Equal types return before any factor is used, so this works without a display and even for an
  // unknown type.
  if (fromType == toType) return value;
  const int64_t v = value;
  bool failed = false;
  int64_t result;

  // Related units skip the pixel step, which would lose precision: at 96 pixels per inch 10 points
  // are 13 whole pixels, and those would give 195 twips instead of 200.
  if (fromType == HUX_COORD_CELL && toType == HUX_COORD_MINI_CELL) {
    result = RoundDivide(v * d, n, failed);
  } else if (fromType == HUX_COORD_MINI_CELL && toType == HUX_COORD_CELL) {
    result = RoundDivide(v * n, d, failed);
  } else if (fromType == HUX_COORD_POINT && toType == HUX_COORD_TWIP) {
    result = v * 20;
  } else if (fromType == HUX_COORD_TWIP && toType == HUX_COORD_POINT) {
    result = RoundDivide(v, 20, failed);
  } else {
    // The other pairs meet in whole pixels and may be rounded twice, once on the way in and once
    // on the way out.
    int64_t p;
    switch (fromType) {
      case HUX_COORD_CELL: p = v * cell; break;
      case HUX_COORD_MINI_CELL: p = RoundDivide(v * n * cell, d, failed); break;
      case HUX_COORD_PIXEL: p = v; break;
      case HUX_COORD_POINT: p = RoundDivide(v * ppi, 72, failed); break;
      case HUX_COORD_TWIP: p = RoundDivide(v * ppi, 1440, failed); break;
      default: return 0;
    }
    switch (toType) {
      case HUX_COORD_CELL: result = RoundDivide(p, cell, failed); break;
      case HUX_COORD_MINI_CELL: result = RoundDivide(p * d, n * cell, failed); break;
      case HUX_COORD_PIXEL: result = p; break;
      case HUX_COORD_POINT: result = RoundDivide(p * 72, ppi, failed); break;
      case HUX_COORD_TWIP: result = RoundDivide(p * 1440, ppi, failed); break;
      default: return 0;
    }
  }
  // A zero divisor in either step voids the whole result, not just that step.
  return failed ? 0 : Narrow(result);
}

}  // namespace

int32_t HuxCoordinateStruct::ConvertXValue(int32_t value, int32_t fromType, int32_t toType) {
  return ConvertValue(value, fromType, toType, HuxScreenDevice::cellWidth, HuxScreenDevice::pixelsPerInchX,
                      HuxScreenDevice::miniNumeratorX, HuxScreenDevice::miniDenominatorX);
}

int32_t HuxCoordinateStruct::ConvertYValue(int32_t value, int32_t fromType, int32_t toType) {
  return ConvertValue(value, fromType, toType, HuxScreenDevice::cellHeight, HuxScreenDevice::pixelsPerInchY,
                      HuxScreenDevice::miniNumeratorY, HuxScreenDevice::miniDenominatorY);
}

// Position

HuxPositionStruct::HuxPositionStruct(const HuxPositionStruct& position, int32_t type)
    : HuxPositionStruct(position) {
  ConvertCoordinates(type);
}

// coordinateType changes last because both conversions still read it as the source unit.
void HuxPositionStruct::ConvertCoordinates(int32_t type) {
  if (type == coordinateType) return;
  column = ConvertXValue(column, coordinateType, type);
  line = ConvertYValue(line, coordinateType, type);
  coordinateType = type;
}

// Equality is judged after rounding to this unit. With cells 8 pixels wide, cell 1 equals pixel 9
// (9 / 8 rounds to 1), but pixel 9 does not equal cell 1, which becomes pixel 8.
bool HuxPositionStruct::operator==(const HuxPositionStruct& other) const {
  HuxPositionStruct o(other, coordinateType);
  return column == o.column && line == o.line;
}

bool HuxPositionStruct::operator!=(const HuxPositionStruct& other) const { return !(*this == other); }

// Region

HuxRegionStruct::HuxRegionStruct(const HuxRegionStruct& region, int32_t type)
    : HuxRegionStruct(region) {
  ConvertCoordinates(type);
}

void HuxRegionStruct::ConvertCoordinates(int32_t type) {
  if (type == coordinateType) return;
  // Sizes are converted on their own so that a region's size does not
  // depend on where it lies.
  int32_t width = ConvertXValue(Narrow(int64_t{right} - left + 1), coordinateType, type);
  // The + 1 counts the included last edge; the subtraction runs in 64 bits so that far-apart edges
  // cannot overflow.
  int32_t height = ConvertYValue(Narrow(int64_t{bottom} - top + 1), coordinateType, type);
  left = ConvertXValue(left, coordinateType, type);
  top = ConvertYValue(top, coordinateType, type);
  // The far edges follow from the converted origin and size. Columns 2 to 4 in cells of 8 pixels
  // are 3 cells, so 24 pixels from 16 to 39; converting the right edge itself would give 32 and
  // lose most of the last cell.
  right = Narrow(int64_t{left} + width - 1);
  bottom = Narrow(int64_t{top} + height - 1);
  coordinateType = type;
}

bool HuxRegionStruct::IsWithin(const HuxRegionStruct& other) const {
  HuxRegionStruct o(other, coordinateType);
  return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
}

// The larger of the near edges must not pass the smaller of the far ones. Sharing a single column
// and line is enough, and a region whose right lies before its left overlaps nothing.
bool HuxRegionStruct::Overlaps(const HuxRegionStruct& other) const {
  HuxRegionStruct o(other, coordinateType);
  return std::max(left, o.left) <= std::min(right, o.right) &&
         std::max(top, o.top) <= std::min(bottom, o.bottom);
}

bool HuxRegionStruct::Contains(const HuxPositionStruct& position) const {
  return ContainsOffset(position, 0, 0);
}

// The offset is in this region's unit and is added after the position is converted; 64-bit sums
// keep it from overflowing.
bool HuxRegionStruct::ContainsOffset(const HuxPositionStruct& position, int32_t dx,
                                     int32_t dy) const {
  HuxPositionStruct p(position, coordinateType);
  int64_t column = static_cast<int64_t>(p.column) + dx;
  int64_t line = static_cast<int64_t>(p.line) + dy;
  return left <= column && column <= right && top <= line && line <= bottom;
}

// The result is written even when the answer is false, and then has right before left or bottom
// before top. It may be this region or the other one: o is a copy, and each edge is computed only
// from its own counterparts.
bool HuxRegionStruct::Intersect(const HuxRegionStruct& other, HuxRegionStruct& result) const {
  HuxRegionStruct o(other, coordinateType);
  result.coordinateType = coordinateType;
  result.left = std::max(left, o.left);
  result.top = std::max(top, o.top);
  result.right = std::min(right, o.right);
  result.bottom = std::min(bottom, o.bottom);
  return result.right >= result.left && result.bottom >= result.top;
}

// The border is the outermost row of units inside the region. The range tests reject points that
// lie on the extension of an edge beyond a corner.
bool HuxRegionStruct::IsOnBorder(const HuxPositionStruct& position) const {
  HuxPositionStruct p(position, coordinateType);
  bool inColumns = left <= p.column && p.column <= right;
  bool inLines = top <= p.line && p.line <= bottom;
  return ((p.column == left || p.column == right) && inLines) ||
         ((p.line == top || p.line == bottom) && inColumns);
}

bool HuxRegionStruct::operator==(const HuxRegionStruct& other) const {
  HuxRegionStruct o(other, coordinateType);
  return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

bool HuxRegionStruct::operator!=(const HuxRegionStruct& other) const { return !(*this == other); }

HuxRegionStruct& HuxRegionStruct::operator++() {
  --left;
  --top;
  ++right;
  ++bottom;
  return *this;
}

HuxRegionStruct HuxRegionStruct::operator++(int) {
  HuxRegionStruct before(*this);
  ++*this;
  return before;
}

// Nothing stops at an empty region: one that is a single unit wide, 5 to 5, becomes 6 to 4, which
// Overlaps and Contains then never match.
HuxRegionStruct& HuxRegionStruct::operator--() {
  ++left;
  ++top;
  --right;
  --bottom;
  return *this;
}

HuxRegionStruct HuxRegionStruct::operator--(int) {
  HuxRegionStruct before(*this);
  --*this;
  return before;
}
