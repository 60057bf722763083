// The part a window object that sizes itself shares: it keeps the region it
// was given (givenRegion) apart from the region it shows (region). Its
// S_COMPUTE_SIZE derives the live region from the given one; GetRegion
// answers the given one, so the window object's record stores it and a
// caller reads back what it set.
//
// The given region follows every move, conversion and coordinate type of the
// object. It has no class identity or record of its own: the classes over it
// (HuxButton, HuxPrompt) are read and written as window objects.
#pragma once

#include <cstdint>

#include "objects/HuxWindowObject.hpp"

class HuxGivenRegionObject : public HuxWindowObject {
 public:
  HuxRegionStruct givenRegion;

  HuxGivenRegionObject(int32_t left, int32_t top, int32_t width, int32_t height);
  HuxGivenRegionObject(const HuxGivenRegionObject& source) = default;
  HuxGivenRegionObject& operator=(const HuxGivenRegionObject&) = delete;
  // The given region is the one the window object's record held.
  HuxGivenRegionObject(const char* name, HuxObjectPersistence* persistence);

  HuxRegionStruct GetRegion() const override;
  void SetRegion(const HuxRegionStruct& newRegion) override;
  void ConvertCoordinates(int32_t type) override;
  // Only while the object has no native window, like the window object's.
  int32_t SetCoordinateType(int32_t type) override;
};
