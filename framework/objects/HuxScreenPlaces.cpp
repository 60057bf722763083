// The portable half of the screen places: an object drawn in its parent's
// native window lies where its region puts it there.
#include "objects/HuxScreenPlaces.hpp"

#include "objects/HuxInputConversion.hpp"
#include "objects/HuxWindowObject.hpp"

bool HuxScreenBoxOf(HuxWindowObject& object, HuxScreenBox& box) {
  if (object.osHandle == nullptr) return false;
  if (object.ownOSWindow) return HuxOwnWindowBox(object, box);
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, 2);
  int32_t x = pixels.left;
  int32_t y = pixels.top;
  HuxClientToScreen(object.osHandle, x, y);
  box.left = x;
  box.top = y;
  box.right = x + pixels.right - pixels.left + 1;
  box.bottom = y + pixels.bottom - pixels.top + 1;
  return true;
}
