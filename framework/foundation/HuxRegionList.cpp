/*
 * Cuts a rectangle out of a list of rectangles by replacing each partly covered piece with up to
 * four parts around the hole. The parts join the same list that is being walked, and they end up
 * in the unit of the region taken out.
 */
#include "foundation/HuxRegionList.hpp"

#include <algorithm>

HuxRegionElement::HuxRegionElement(int32_t id, const HuxRegionStruct& rectangle)
    : screenID(id), region(rectangle) {}

HuxRegionElement::HuxRegionElement(int32_t id, int32_t left, int32_t top, int32_t right,
                                   int32_t bottom, int32_t type)
    : screenID(id) {
  region.coordinateType = type;
  region.left = left;
  region.top = top;
  region.right = right;
  region.bottom = bottom;
}

void HuxRegionList::Split(int32_t screenID, const HuxRegionStruct& r, bool addWhenEmpty) {
  const int32_t type = r.coordinateType;
  // Parts appended at the end are visited too; they never overlap r.
  HuxElement* element = first;
  while (element != nullptr) {
    auto* piece = static_cast<HuxRegionElement*>(element);
    // Work in the region's unit, so that the parts fit against it exactly.
    HuxRegionStruct e(piece->region, type);
    if (!e.IsWithin(r)) {
      if (!e.Overlaps(r)) {
        element = element->next;
        continue;
      }
      // Parts keep the window of the piece they came from; the rectangle added below for an empty
      // list uses the last one taken here.
      screenID = piece->screenID;
      // The strips above and below take the full width, and the side parts only lines t to b, so
      // parts never overlap each other.
      int32_t t = std::max(e.top, r.top);
      int32_t b = std::min(e.bottom, r.bottom);
      if (e.top < r.top) Add(new HuxRegionElement(screenID, e.left, e.top, e.right, r.top - 1, type));
      if (r.bottom < e.bottom)
        Add(new HuxRegionElement(screenID, e.left, r.bottom + 1, e.right, e.bottom, type));
      if (e.left < r.left) Add(new HuxRegionElement(screenID, e.left, t, r.left - 1, b, type));
      if (r.right < e.right) Add(new HuxRegionElement(screenID, r.right + 1, t, e.right, b, type));
    }
    element = Remove(element);
    delete piece;
  }
  if (first == nullptr && addWhenEmpty)
    Add(new HuxRegionElement(screenID, r.left, r.bottom + 10, r.right, r.bottom + 20, type));
}
