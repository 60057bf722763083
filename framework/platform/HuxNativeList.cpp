/*
 * Keeps a Windows list box or combo box in step with the child items of a framework list window.
 * The constructor picks one of two message tables, so that the same insert, delete and selection
 * code serves both controls through Send. Fill builds the entries by walking the item chain, and
 * selection then travels by index, which makes an entry's number stand for its item's position.
 * The free functions set the list's font and add items, with one file-wide pointer marking the
 * item whose entry does not exist yet.
 */
#include "platform/HuxNativeList.hpp"

#include <string>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowBinding.hpp"

namespace {
constexpr bool SameNumbers(const HuxListMessages& table, UINT insert, UINT remove, UINT reset, UINT setCurrent,
                           UINT getCurrent) {
  return table.insertString == insert && table.deleteString == remove && table.resetContent == reset &&
         table.setCurrent == setCurrent && table.getCurrent == getCurrent;
}
}  // namespace

static_assert(SameNumbers(HuxListMessages::listBox, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETCURSEL,
                          LB_GETCURSEL),
              "the list box's numbers are the system's");
static_assert(SameNumbers(HuxListMessages::comboBox, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_SETCURSEL,
                          CB_GETCURSEL),
              "the combo box's numbers are the system's");
static_assert(LBN_SELCHANGE == 1 && LBN_DBLCLK == 2 && LBN_SELCANCEL == 3 && CBN_SELCHANGE == 1 &&
                  CBN_DBLCLK == 2 && CBN_DROPDOWN == 7 && CBN_CLOSEUP == 8,
              "the notifications are read by these numbers");

HuxNativeList::HuxNativeList(HuxNativeHandle handle, HuxWindow& list, bool combo, bool drawnByItems)
    : control(static_cast<HWND>(handle)), items(list),
      messages(combo ? HuxListMessages::comboBox : HuxListMessages::listBox), comboBox(combo),
      ownerDrawn(drawnByItems) {}

// A null control yields -1, the same value as LB_ERR and CB_ERR, so Current reports no selection
// and SelectedIndexes an empty list without tests of their own.
LRESULT HuxNativeList::Send(uint32_t message, WPARAM wParam, LPARAM lParam) const {
  return control != nullptr ? SendMessageA(control, message, wParam, lParam) : LRESULT(-1);
}

// An owner-drawn entry carries the item's address, so the item must outlive its entry. Otherwise
// the control copies the text during the synchronous send, and the local string may go afterwards.
void HuxNativeList::Insert(HuxWindowObject& item, int32_t index) {
  if (ownerDrawn) {
    Send(messages.insertString, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return;
  }
  const std::string text = HuxListEntryText(item);
  Send(messages.insertString, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
}

void HuxNativeList::Delete(int32_t index) {
  if (index >= 0) Send(messages.deleteString, static_cast<WPARAM>(index));
}

void HuxNativeList::Reset() { Send(messages.resetContent); }

bool HuxNativeList::SeveralSelected() const { return !comboBox && items.selectionType != 0; }

void HuxNativeList::Fill(bool reset) {
  if (control == nullptr) return;
  // A hidden control stays hidden: turning its redrawing on would show it.
  const bool redraw = IsWindowVisible(control) != FALSE;
  if (redraw) SendMessageA(control, WM_SETREDRAW, FALSE, 0);
  if (reset) Reset();
  int32_t index = 0;
  for (HuxElement* e = items.first; e != nullptr; e = e->next, ++index) {
    auto* item = static_cast<HuxWindowObject*>(e);
    // Index -1 appends, so the counter equals the new entry's number only if the control was empty
    // at the start: the third item then gets entry 2.
    Insert(*item, -1);
    if (!item->selected) continue;
    if (SeveralSelected()) {
      Select(1, index);
    } else {
      // With single selection a later selected item replaces an earlier one, both here and in the
      // control.
      items.current = item;
      Send(messages.setCurrent, static_cast<WPARAM>(index));
    }
  }
  if (!redraw) return;
  SendMessageA(control, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(control, nullptr, TRUE);
}

int32_t HuxNativeList::Current() const { return static_cast<int32_t>(Send(messages.getCurrent)); }

// An index of -1 clears the selection, and does nothing when there is none.
void HuxNativeList::SetCurrent(int32_t index) {
  if (Current() != index) Send(messages.setCurrent, static_cast<WPARAM>(index));
}

// LB_GETSEL answers -1 for an invalid index, so only a positive result counts as selected.
bool HuxNativeList::IsSelected(int32_t index) const { return Send(LB_GETSEL, static_cast<WPARAM>(index)) > 0; }

// LB_SETSEL takes the flag first and the index second; index -1 applies the flag to all entries.
void HuxNativeList::Select(uint8_t flag, int32_t index) {
  Send(LB_SETSEL, flag ? TRUE : FALSE, static_cast<LPARAM>(index));
}

int32_t HuxNativeList::Caret() const { return static_cast<int32_t>(Send(LB_GETCARETINDEX)); }

void HuxNativeList::SetCaret(int32_t index) {
  if (index >= 0 && Caret() != index) Send(LB_SETCARETINDEX, static_cast<WPARAM>(index));
}

std::vector<int32_t> HuxNativeList::SelectedIndexes() const {
  std::vector<int32_t> indexes;
  // A single-selection list box answers LB_ERR here, which ends in an empty result.
  const LRESULT count = Send(LB_GETSELCOUNT);
  if (count <= 0) return indexes;
  indexes.resize(static_cast<size_t>(count));
  const LRESULT read = Send(LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(indexes.data()));
  indexes.resize(read > 0 && read <= count ? static_cast<size_t>(read) : 0);
  return indexes;
}

bool HuxNativeList::IsDropped() const { return comboBox && Send(CB_GETDROPPEDSTATE) != 0; }

void HuxNativeList::CloseDropDown() { Send(CB_SHOWDROPDOWN, FALSE); }

// The data is dereferenced to compare parents, so it must be null or the address of a living item.
HuxWindowObject* HuxNativeList::ItemOfData(ULONG_PTR data) const {
  auto* item = reinterpret_cast<HuxWindowObject*>(data);
  // The entries follow the items: the data of a live entry is one of them.
  return item != nullptr && item->parent == &items ? item : nullptr;
}

void HuxSetListFont(HuxWindowObject& list) {
  constexpr uint16_t kTextType = 8;
  constexpr uint16_t kEnabledActive = 33;
  const HuxPaletteStruct text = list.ResolvePalette(kTextType, kEnabledActive);
  SendMessageA(static_cast<HWND>(list.osHandle), WM_SETFONT,
               reinterpret_cast<WPARAM>(HuxDisplay::fontTable.Handle(text.font)), FALSE);
}

int32_t HuxUpdateListFont(HuxWindowObject& list) {
  HWND control = static_cast<HWND>(list.osHandle);
  if (control == nullptr) return 0;
  SendMessageA(control, WM_SETREDRAW, FALSE, 0);
  HuxSetListFont(list);
  // Turning redrawing on would make a hidden control visible, so it stays off for a list that is
  // not visible.
  if (HuxWindowObject::IsAutomaticUpdate(&list, 1) && list.visible) SendMessageA(control, WM_SETREDRAW, TRUE, 0);
  list.SendSelf(S_REDISPLAY);
  return 0;
}

int32_t HuxCallListClass(const HuxNativeMessage& message) {
  return static_cast<int32_t>(HuxCallClassProcedure(static_cast<HWND>(message.window), message.message,
                                                    message.wParam, message.lParam));
}

bool HuxIsMouseEvent(const HuxEventStruct& event) {
  constexpr int32_t kMouseCategory = 30;
  return ClassifyEvent(event, 0) == kMouseCategory;
}

namespace {
const HuxWindowObject* itemWithoutEntry = nullptr;
}  // namespace

// An item that already has a parent is refused before its settings are touched. The marker must be
// set before Add and cleared after it, since HuxListItemHasEntry reads it in between; the parent
// then tells whether Add took the item.
bool HuxAddListItem(HuxWindow& list, HuxWindowObject& item, HuxWindowObject* position) {
  if (item.parent != nullptr) return false;
  item.SetOwnOSWindow(0);
  item.SetParentDrawBorder(1);
  item.SetParentDrawFocus(1);
  item.SetParentPalette(1);
  itemWithoutEntry = &item;
  list.HuxWindow::Add(&item, position);
  itemWithoutEntry = nullptr;
  return item.parent == &list;
}

bool HuxListItemHasEntry(const HuxWindowObject& item) { return &item != itemWithoutEntry; }
