// The system list control that shows the items of a framework list window
// (Windows only): a "LISTBOX" for HuxVtList and HuxHzList, or the drop-down
// of a "COMBOBOX" for HuxComboBox's embedded list. Both take the same
// requests through the numbers of HuxListControl.hpp, so the three list
// classes keep their entries and their selection in step through this one
// piece of code.
//
// An entry is its item's text (HuxListEntryText) while the list's system
// draws it, or, owner-drawn, the item object itself as the entry's data: a
// drawing or measuring request finds its item from the data it carries.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxImageData.hpp"
#include "objects/HuxListControl.hpp"
#include "platform/HuxWindows.hpp"

class HuxWindow;
class HuxWindowObject;

class HuxNativeList {
 public:
  // The control of the list window that holds the items (for a combo box,
  // its embedded list, whose items share the combo box's control); owner
  // drawn when the list's system does not draw it.
  HuxNativeList(HuxNativeHandle control, HuxWindow& items, bool comboBox, bool ownerDrawn);

  explicit operator bool() const { return control != nullptr; }

  // The item's entry at the index (-1 at the end).
  void Insert(HuxWindowObject& item, int32_t index);
  void Delete(int32_t index);
  void Reset();
  // Every item of the list window in order, with the selection: several
  // selected entries with multiple or extended selection, else the current
  // one (whose item becomes the list's current child). The control does
  // not redraw while it is filled. With reset the old entries go first.
  void Fill(bool reset);

  int32_t Current() const;
  // Unless it is current already.
  void SetCurrent(int32_t index);
  // The list box's own: the selection of several entries and the caret.
  bool IsSelected(int32_t index) const;
  void Select(uint8_t flag, int32_t index);
  int32_t Caret() const;
  // Unless it is there already.
  void SetCaret(int32_t index);
  // The selected entries, ascending.
  std::vector<int32_t> SelectedIndexes() const;
  // Whether the combo box's drop-down is open.
  bool IsDropped() const;
  void CloseDropDown();

  // The item an owner-drawn entry's data names: one of the list's items,
  // else null.
  HuxWindowObject* ItemOfData(ULONG_PTR data) const;

  LRESULT Send(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0) const;

 private:
  bool SeveralSelected() const;

  HWND control;
  HuxWindow& items;
  const HuxListMessages& messages;
  bool comboBox;
  bool ownerDrawn;
};

// Adds the item to the list window as an entry: no native window of its
// own, its border, focus and palette the list's. While the window adds it
// (which may select it again) its entry is not there yet:
// HuxListItemHasEntry answers false for it meanwhile. False when the item
// was not added (it has a parent).
bool HuxAddListItem(HuxWindow& list, HuxWindowObject& item, HuxWindowObject* position);
bool HuxListItemHasEntry(const HuxWindowObject& item);

// The list's control takes the font of the list's text palette (as an
// enabled entry of the active window shows it), without redrawing.
void HuxSetListFont(HuxWindowObject& list);
// The same with redrawing off meanwhile, then the list is shown again.
// Answers 0.
int32_t HuxUpdateListFont(HuxWindowObject& list);
// The message to the registered procedure of its window's class: the
// control's own handling.
int32_t HuxCallListClass(const HuxNativeMessage& message);
// Whether the event is a mouse event, which goes to the designer in edit
// mode.
bool HuxIsMouseEvent(const HuxEventStruct& event);

// The combo box whose drop-down list is open, null when none is (set and
// cleared by the combo box's notifications).
extern HuxNativeHandle openComboBox;
// A press outside the open combo box closes its list (the main loop's
// dispatch step calls it for every message before dispatching it).
void HuxCloseOpenComboList(const HuxNativeMessage& message);
