/*
 * Keeps the given region in step with the window object's live one: each change is made to both,
 * while reading answers the given one.
 */
#include "objects/HuxGivenRegionObject.hpp"

HuxGivenRegionObject::HuxGivenRegionObject(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindowObject(left, top, width, height), givenRegion(region) {}

HuxGivenRegionObject::HuxGivenRegionObject(const char* name, HuxObjectPersistence* persistence)
    : HuxWindowObject(name, persistence), givenRegion(region) {}

HuxRegionStruct HuxGivenRegionObject::GetRegion() const { return givenRegion; }

void HuxGivenRegionObject::SetRegion(const HuxRegionStruct& newRegion) {
  givenRegion = newRegion;
  HuxWindowObject::SetRegion(newRegion);
}

void HuxGivenRegionObject::ConvertCoordinates(int32_t type) {
  ConvertRegion(givenRegion, type);
  HuxWindowObject::ConvertCoordinates(type);
}

int32_t HuxGivenRegionObject::SetCoordinateType(int32_t type) {
  if (osHandle != nullptr) return coordinateType;
  HuxWindowObject::SetCoordinateType(type);
  // The type is taken from the object, not from the argument, so both regions carry whatever type
  // the window object settled on.
  givenRegion.coordinateType = coordinateType;
  return coordinateType;
}
