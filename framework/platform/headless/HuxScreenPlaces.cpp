// Headless stand-in: a window is where its region says, in pixels from the
// screen's origin; there is no menu bar to measure and nothing to paint.
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindowObject.hpp"

bool HuxOwnWindowBox(HuxWindowObject& object, HuxScreenBox& box) {
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, 2);
  box.left = pixels.left;
  box.top = pixels.top;
  box.right = pixels.right + 1;
  box.bottom = pixels.bottom + 1;
  return true;
}

bool HuxMenuEntryBox(HuxWindow&, int32_t, HuxScreenBox&) { return false; }
bool HuxOpenMenuEntryBox(HuxMenuItem&, int32_t, HuxScreenBox&) { return false; }
void HuxPaintNow(HuxWindowObject&) {}
