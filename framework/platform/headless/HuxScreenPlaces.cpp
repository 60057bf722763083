// Headless stand-in: a window is where its region says, in pixels from the
// screen's origin; there is no menu bar to measure and nothing to paint.
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindowObject.hpp"

bool HuxOwnWindowBox(HuxWindowObject& object, HuxScreenBox& box) {
  box = HuxRegionBox(object);
  return true;
}

bool HuxMenuEntryBox(HuxWindow&, int32_t, HuxScreenBox&) { return false; }
bool HuxOpenMenuEntryBox(HuxMenuItem&, int32_t, HuxScreenBox&) { return false; }
void HuxPaintNow(HuxWindowObject&) {}
