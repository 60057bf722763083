// A user's change of a system list's selection carried over to the items of
// the list window that shows them: each item whose selected flag changes is
// set so and hears its action (1002) once, and the item at the caret takes
// the focus. The walk goes over a snapshot of the items taken when the
// notification came: an item's user function may add or remove items of the
// list meanwhile. An item removed before its turn is left out, whatever
// comes to lie at its address afterwards (the list windows' Subtract
// reports it with ItemRemoved); an item added meanwhile is not walked.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/HuxEvent.hpp"

class HuxElement;
class HuxWindow;
class HuxWindowObject;

class HuxListSelectionWalk {
 public:
  HuxListSelectionWalk(HuxWindow& list, HuxEventStruct& event);
  HuxListSelectionWalk(const HuxListSelectionWalk&) = delete;
  HuxListSelectionWalk& operator=(const HuxListSelectionWalk&) = delete;
  ~HuxListSelectionWalk();

  // Multiple or extended selection: the entries selected now (any order)
  // and the caret's index. With leaveOutDisabled a disabled item (itself or
  // an ancestor) keeps its flag and hears nothing.
  void FollowSelection(int32_t caretIndex, std::vector<int32_t> selectedIndexes, bool leaveOutDisabled);
  // Single selection: the item at the index takes the focus, is selected
  // and hears its action, unless it is the current and selected item
  // already.
  void FollowCurrent(int32_t index);

  // The item left the list: walks over it leave it out.
  static void ItemRemoved(const HuxWindow& list, const HuxElement* item);
  // Every item's entry went with the list's native window: walks over it
  // end.
  static void ItemsGone(const HuxWindow& list);
  // A double click: the current item hears its double action (1012).
  static void DoubleClicked(HuxWindow& list, HuxEventStruct& event);

 private:
  // Whether the item of the snapshot is still an item of the list.
  bool StillAnItem(HuxWindowObject* item);
  void Focus(HuxWindowObject* item);
  void Select(HuxWindowObject* item, uint8_t flag);

  HuxWindow& list;
  HuxEventStruct& event;
  std::vector<HuxWindowObject*> items;
  std::unordered_set<const HuxElement*> removed;
  bool gone = false;
  HuxListSelectionWalk* outer;  // a walk that a user function started inside another
  static HuxListSelectionWalk* innermost;
};
