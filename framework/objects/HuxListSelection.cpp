/*
 * Carries a native selection change over to the window objects behind the entries, while user
 * functions called on the way may change the list. Each walk holds a snapshot of the items and
 * links itself into a chain of running walks through the static innermost. ItemRemoved and
 * ItemsGone mark the walks in that chain that go over the same window, and the walking methods ask
 * StillAnItem before they touch an item again.
 */
#include "objects/HuxListSelection.hpp"

#include <algorithm>

#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kAction = 1002;
constexpr int32_t kDoubleAction = 1012;

int32_t Dispatch(HuxWindowObject& item, HuxEventStruct& event, int32_t code) {
  return (item.*item.userFunctionDispatcher)(event, code);
}
}  // namespace

HuxListSelectionWalk* HuxListSelectionWalk::innermost = nullptr;

HuxListSelectionWalk::HuxListSelectionWalk(HuxWindow& window, HuxEventStruct& notice)
    : list(window), event(notice), outer(innermost) {
  for (HuxWindowObject* item : list.Children()) items.push_back(item);
  innermost = this;
}

HuxListSelectionWalk::~HuxListSelectionWalk() {
  // Walks end in the reverse order they began.
  innermost = outer;
}

void HuxListSelectionWalk::ItemRemoved(const HuxWindow& window, const HuxElement* item) {
  // Nested walks are told as well as the innermost: an outer walk over the same window resumes
  // later with its old snapshot.
  for (HuxListSelectionWalk* walk = innermost; walk != nullptr; walk = walk->outer)
    if (&walk->list == &window) walk->removed.insert(item);
}

void HuxListSelectionWalk::ItemsGone(const HuxWindow& window) {
  for (HuxListSelectionWalk* walk = innermost; walk != nullptr; walk = walk->outer)
    if (&walk->list == &window) walk->gone = true;
}

// Compares the address only, so an item that no longer exists can be asked about. One removed and
// added again stays left out.
bool HuxListSelectionWalk::StillAnItem(HuxWindowObject* item) { return !gone && removed.count(item) == 0; }

void HuxListSelectionWalk::Focus(HuxWindowObject* item) { item->NotifyFocus(item, 1); }

void HuxListSelectionWalk::Select(HuxWindowObject* item, uint8_t flag) {
  if (item->selected == flag) return;
  // A disabled item refuses the flag; it still hears that the user chose it.
  item->SetSelected(flag);
  if (StillAnItem(item)) Dispatch(*item, event, kAction);
}

void HuxListSelectionWalk::FollowSelection(int32_t caretIndex, std::vector<int32_t> selectedIndexes,
                                           bool leaveOutDisabled) {
  // The cursor below only moves forward, which needs ascending indexes: {4, 1} becomes {1, 4}, and
  // at item 2 the cursor already stands on 4, so item 2 is not chosen.
  std::sort(selectedIndexes.begin(), selectedIndexes.end());
  size_t cursor = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    HuxWindowObject* item = items[i];
    const auto index = static_cast<int32_t>(i);
    while (cursor < selectedIndexes.size() && selectedIndexes[cursor] < index) ++cursor;
    const bool chosen = cursor < selectedIndexes.size() && selectedIndexes[cursor] == index;
    if (!StillAnItem(item)) continue;
    if (index == caretIndex && item != list.current) Focus(item);
    // Asked again because taking the focus may have led to the item's removal.
    if (!StillAnItem(item)) continue;
    if (leaveOutDisabled && HuxWindowObject::IsDisabled(item, 1)) continue;
    Select(item, chosen ? 1 : 0);
  }
}

void HuxListSelectionWalk::FollowCurrent(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
  HuxWindowObject* item = items[static_cast<size_t>(index)];
  // The control tells the same choice more than once (a drop-down while
  // the pointer moves over it and when it is let go): it is acted on once.
  if (item == list.current && item->selected) return;
  Focus(item);
  if (!StillAnItem(item)) return;
  // Not through Select, which would return without the action when the item is selected but not
  // yet current.
  item->SetSelected(1);
  if (StillAnItem(item)) Dispatch(*item, event, kAction);
}

void HuxListSelectionWalk::DoubleClicked(HuxWindow& list, HuxEventStruct& event) {
  if (list.current != nullptr) Dispatch(*static_cast<HuxWindowObject*>(list.current), event, kDoubleAction);
}
