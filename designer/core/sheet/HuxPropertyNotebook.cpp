/*
 * Keeps pages sorted while they are added and finds them again by number. Both rest on TableOf,
 * which looks at a page's first child, so a page needs its table in place, with its number set,
 * before it is added.
 */
#include "core/sheet/HuxPropertyNotebook.hpp"

#include "core/sheet/HuxPropertyTable.hpp"
#include "foundation/HuxEvent.hpp"
#include "objects/HuxDisplay.hpp"

HuxPropertyNotebook::HuxPropertyNotebook() : HuxNotebook(0, 0, 0, 0) {
  regionType = 2;
  bordered = 0;
}

HuxPropertyTable* HuxPropertyNotebook::TableOf(HuxWindowObject* page) {
  auto* window = dynamic_cast<HuxWindow*>(page);
  if (window == nullptr) return nullptr;
  // An empty page has a null first child, and the cast then answers null as well.
  return dynamic_cast<HuxPropertyTable*>(static_cast<HuxWindowObject*>(window->first));
}

int32_t HuxPropertyNotebook::PageNumberOf(HuxWindowObject* page) {
  HuxPropertyTable* table = TableOf(page);
  return table != nullptr ? table->numberID : -1;
}

HuxWindowObject* HuxPropertyNotebook::Add(HuxWindowObject* page, HuxWindowObject*) {
  const int32_t number = PageNumberOf(page);
  HuxWindowObject* before = nullptr;
  for (HuxElement* element = first; element != nullptr; element = element->next) {
    auto* existing = static_cast<HuxWindowObject*>(element);
    // With pages 7, 5, 3, a new page 5 goes before the old 5, and a page 1 finds no match and goes
    // last.
    if (PageNumberOf(existing) <= number) {
      before = existing;
      break;
    }
  }
  return HuxNotebook::Add(page, before);
}

HuxPropertyTable* HuxPropertyNotebook::FindPage(int16_t pageNumber) {
  for (HuxElement* element = first; element != nullptr; element = element->next) {
    HuxPropertyTable* table = TableOf(static_cast<HuxWindowObject*>(element));
    if (table != nullptr && table->numberID == pageNumber) return table;
  }
  return nullptr;
}

// Sized as the notebook is, less one row of cells at the bottom, where the
// sheet's buttons lie.
int32_t HuxPropertyNotebook::HandleEvent(HuxEventStruct& event) {
  // The base class works out the region first; only then can the button row be cut off.
  const int32_t answer = HuxNotebook::HandleEvent(event);
  if (event.type == S_COMPUTE_SIZE) {
    constexpr int32_t kPixel = 2;
    HuxRegionStruct area(region, kPixel);
    area.bottom -= HuxDisplay::cellHeight;
    region = area;
  }
  return answer;
}
