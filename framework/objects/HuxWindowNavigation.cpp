// Keyboard navigation among a window's children: the child Tab and the
// arrow keys move the focus to. The native half gives the found child the
// focus.
#include "objects/HuxWindow.hpp"

namespace {
constexpr uint32_t kLeft = 0x25;
constexpr uint32_t kUp = 0x26;
constexpr uint32_t kRight = 0x27;
constexpr uint32_t kDown = 0x28;

bool CanTakeFocus(HuxWindowObject* child) {
  return !HuxWindowObject::IsDisabled(child, 1) && !HuxWindowObject::IsNoncurrent(child);
}

// How an arrow key measures the children: the edge it compares, whether the
// greatest (1) or the least (-1) edge is nearest, and whether the children
// must share lines (left and right) or columns (up and down).
struct ArrowRule {
  uint32_t key;
  int32_t HuxRegionStruct::*edge;
  int32_t sign;
  bool sameLines;
};
constexpr ArrowRule kArrowRules[] = {
    {kLeft, &HuxRegionStruct::right, 1, true},
    {kRight, &HuxRegionStruct::left, -1, true},
    {kUp, &HuxRegionStruct::bottom, 1, false},
    {kDown, &HuxRegionStruct::top, -1, false},
};

bool Overlap(const HuxRegionStruct& a, const HuxRegionStruct& b, bool sameLines) {
  return sameLines ? a.top <= b.bottom && a.bottom >= b.top : a.left <= b.right && a.right >= b.left;
}
}  // namespace

HuxWindowObject* HuxWindow::FindTabTarget(uint8_t backwards) {
  int32_t count = Count();
  auto step = [&](HuxElement* e) {
    HuxElement* following = backwards ? e->previous : e->next;
    return following != nullptr ? following : (backwards ? last : first);
  };
  HuxElement* e = current != nullptr ? step(current) : (backwards ? last : first);
  for (int32_t tried = 0; e != nullptr && tried < count; ++tried, e = step(e))
    if (CanTakeFocus(AsObject(e))) return AsObject(e);
  return nullptr;
}

HuxWindowObject* HuxWindow::FindArrowTarget(uint32_t key) {
  const ArrowRule* rule = nullptr;
  for (const ArrowRule& r : kArrowRules)
    if (r.key == key) rule = &r;
  if (rule == nullptr || current == nullptr) return nullptr;
  const HuxRegionStruct from(AsObject(current)->region, 2);
  const int32_t fromScore = rule->sign * (from.*rule->edge);
  HuxWindowObject* nearest = nullptr;
  HuxWindowObject* farthest = nullptr;
  int32_t nearestScore = 0;
  int32_t farthestScore = 0;
  for (HuxWindowObject* child : Children()) {
    if (child == current || !CanTakeFocus(child)) continue;
    const HuxRegionStruct place(child->region, 2);
    if (!Overlap(place, from, rule->sameLines)) continue;
    const int32_t score = rule->sign * (place.*rule->edge);
    // Strictly better only: of equal children the earlier stays.
    if (score < fromScore && (nearest == nullptr || score > nearestScore)) {
      nearest = child;
      nearestScore = score;
    }
    if (farthest == nullptr || score > farthestScore) {
      farthest = child;
      farthestScore = score;
    }
  }
  return nearest != nullptr ? nearest : farthest;
}
