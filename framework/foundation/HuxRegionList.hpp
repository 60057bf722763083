// Sets of rectangles of native windows; a window subtracts the rectangles of
// its bars and other support objects to find the part of its client area left free.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxList.hpp"
#include "foundation/HuxRegion.hpp"

class HuxRegionElement : public HuxElement {
 public:
  int32_t screenID;  // the native window the rectangle belongs to
  HuxRegionStruct region;

  HuxRegionElement(int32_t screenID, const HuxRegionStruct& region);
  HuxRegionElement(int32_t screenID, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   int32_t type);
};

// Owns its elements, all of them HuxRegionElements.
class HuxRegionList : public HuxList {
 public:
  HuxRegionList() = default;

  // Takes the region out of every rectangle: rectangles inside it go, those
  // it covers partly are replaced by their parts outside it. When nothing is
  // left and addWhenEmpty is set, a rectangle below the region is added.
  void Split(int32_t screenID, const HuxRegionStruct& region, bool addWhenEmpty);
};
