// Positions and regions that carry the unit they are measured in, and the
// conversions between units that run wherever two of them meet.
#pragma once

#include <cstdint>

struct HuxCoordinateStruct {
  // 0 cell, 1 mini-cell (a tenth of a cell on a display), 2 pixel,
  // 3 point (1/72 inch), 4 twip (1/1440 inch).
  int32_t coordinateType = 0;

  // Convert one horizontal or vertical value with the display's factors;
  // 0 for an unknown type or when a factor that divides is 0.
  static int32_t ConvertXValue(int32_t value, int32_t fromType, int32_t toType);
  static int32_t ConvertYValue(int32_t value, int32_t fromType, int32_t toType);
};

struct HuxPositionStruct : HuxCoordinateStruct {
  int32_t column = 0;  // horizontal
  int32_t line = 0;    // vertical

  HuxPositionStruct() = default;
  HuxPositionStruct(const HuxPositionStruct& position) = default;
  HuxPositionStruct& operator=(const HuxPositionStruct& position) = default;
  HuxPositionStruct(const HuxPositionStruct& position, int32_t type);

  void ConvertCoordinates(int32_t type);
  bool operator==(const HuxPositionStruct& other) const;
  bool operator!=(const HuxPositionStruct& other) const;
};

// Includes its right and bottom edges.
struct HuxRegionStruct : HuxCoordinateStruct {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  HuxRegionStruct() = default;
  HuxRegionStruct(const HuxRegionStruct& region) = default;
  HuxRegionStruct& operator=(const HuxRegionStruct& region) = default;
  HuxRegionStruct(const HuxRegionStruct& region, int32_t type);

  void ConvertCoordinates(int32_t type);

  // Each brings the other region or the position to this region's type first.
  bool IsWithin(const HuxRegionStruct& other) const;
  bool Overlaps(const HuxRegionStruct& other) const;
  bool Contains(const HuxPositionStruct& position) const;
  bool ContainsOffset(const HuxPositionStruct& position, int32_t dx, int32_t dy) const;
  bool Intersect(const HuxRegionStruct& other, HuxRegionStruct& result) const;
  bool IsOnBorder(const HuxPositionStruct& position) const;
  // A point given in this region's own units, edges included.
  bool Holds(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool operator==(const HuxRegionStruct& other) const;
  bool operator!=(const HuxRegionStruct& other) const;

  // Grow (++) or shrink (--) by one on every side.
  HuxRegionStruct& operator++();
  HuxRegionStruct operator++(int);
  HuxRegionStruct& operator--();
  HuxRegionStruct operator--(int);
};

// A region in pixels (coordinate type 2).
inline HuxRegionStruct HuxPixelRegion(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  HuxRegionStruct region;
  region.coordinateType = 2;
  region.left = left;
  region.top = top;
  region.right = right;
  region.bottom = bottom;
  return region;
}

static_assert(sizeof(HuxCoordinateStruct) == 4, "coordinate record is one i32");
static_assert(sizeof(HuxPositionStruct) == 12, "position record is three i32");
static_assert(sizeof(HuxRegionStruct) == 20, "region record is five i32");
