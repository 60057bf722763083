/*
 * Runs a Windows "LISTBOX" control as the native side of a list window and keeps its entries in
 * step with the list's items. CreateOSWindow makes an empty control, and the attach event later
 * fills it and places the caret. Native messages arrive as event type 1 and pass through
 * HandleEvent to HandleOSEvent, which draws and measures entries, follows the user's selection or
 * falls back to the base class. Changes by the program go the other way, through Add, Subtract,
 * NotifyFocus and NotifySelection, where an item's list index serves as its entry index. A
 * vertical list without its own window leaves the control to its parent.
 */
#include "platform/HuxListBoxNative.hpp"

#include "objects/HuxDisplay.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxListDrop.hpp"
#include "objects/HuxListSelection.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxVtList.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr int32_t kHotKey = -120;
constexpr int32_t kNotTaken = -2;

// Built anew from the current osHandle at each use, so that no wrapper outlives a recreated
// window. Callers whose list may have no control test the result first.
HuxNativeList ControlOf(HuxListBox& list) { return HuxNativeList(list.osHandle, list, false, !list.osDraw); }

// Type 0 is the single selection; CreateOSWindow gives types 1 and 2 the multiple-selection
// styles.
bool SeveralSelected(const HuxListBox& list) { return list.selectionType != 0; }

// The list box moves its own caret and selection with these.
bool ControlKey(WPARAM key) {
  // The range VK_LEFT to VK_DOWN is 0x25 to 0x28, the four arrows. End (0x23) and Home (0x24) lie
  // just below it, so WM_KEYDOWN passes them to HuxWindowObject instead of the control.
  return key == VK_SPACE || key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
}

int32_t Attach(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  // The base class attaches first, and its answer is returned whatever happens to the entries
  // afterwards.
  const int32_t answer = list.HuxWindow::HandleEvent(event);
  HuxNativeList control = ControlOf(list);
  if (!control || HuxListBoxNative::SharesItsParentsControl(list, kind)) return answer;
  control.Fill(false);
  if (SeveralSelected(list)) {
    // A vertical list with several selectable items starts at its first one, so the caret has a
    // place; in an empty list current stays null and no caret is set. A horizontal list keeps
    // having no current item.
    if (kind.vertical && list.current == nullptr) list.current = list.first;
    if (list.current != nullptr) control.SetCaret(list.current->GetListIndex());
  }
  return answer;
}

// A user's change of the selection; the answer of the notification.
int32_t Notified(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  // Only the horizontal list passes the notification on to the list class; the vertical one
  // answers with the event's type.
  const int32_t answer = kind.vertical ? event.type : HuxCallListClass(message);
  HuxNativeList control = ControlOf(list);
  switch (HuxClassifyListNotice(false, HIWORD(message.wParam))) {
    case HuxListNotice::kSelectionChange:
    case HuxListNotice::kSelectionCancel: {
      // Change and cancel are treated alike: the control already holds the new state, so the walk
      // reads it back instead of deriving it from the message. A single selection needs the caret
      // alone, a multiple one also the selected indexes.
      HuxListSelectionWalk walk(list, event);
      if (SeveralSelected(list))
        walk.FollowSelection(control.Caret(), control.SelectedIndexes(), kind.vertical);
      else
        walk.FollowCurrent(control.Caret());
      break;
    }
    case HuxListNotice::kDoubleClick:
      HuxListSelectionWalk::DoubleClicked(list, event);
      break;
    default:
      break;
  }
  return answer;
}

// An owner-drawn entry: the item draws itself in the entry's rectangle.
int32_t DrawEntry(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  const auto* entry = reinterpret_cast<const DRAWITEMSTRUCT*>(event.message.lParam);
  if (entry == nullptr) return 0;
  const RECT& box = entry->rcItem;
  // Windows rectangles exclude their right and bottom edge, pixel regions include them: a box from
  // 0 to 100 becomes 0 to 99. MeasureEntry adds the 1 back.
  HuxRegionStruct pixels = HuxPixelRegion(box.left, box.top, box.right - 1, box.bottom - 1);
  HuxDisplay* display = windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay;
  // Drawing is directed to the entry's own context until EndDraw below, so a return between the
  // two would leave the display drawing there.
  if (display != nullptr) display->BeginDraw(entry->hDC, nullptr, &list.region, nullptr);
  // The system sends item number -1 for an empty list box that has the focus; there is no item
  // then, and just the focus is drawn or removed.
  HuxWindowObject* item = entry->itemID == static_cast<UINT>(-1) ? nullptr : ControlOf(list).ItemOfData(entry->itemData);
  if (item == nullptr) {
    list.DrawFocus(pixels, (entry->itemState & ODS_FOCUS) ? S_FOCUS_GAINED : S_FOCUS_LOST);
  } else {
    item->region = pixels;
    // A horizontal list's cells show the entry's selection in the list's.
    const uint8_t listSelected = list.selected;
    // The flag is borrowed for this one draw and put back right after it; otherwise the state of
    // the last drawn entry would stay behind as the list's own.
    if (!kind.vertical) list.selected = (entry->itemState & ODS_SELECTED) != 0;
    item->HandleEvent(event);
    list.selected = listSelected;
  }
  if (display != nullptr) display->EndDraw();
  return 1;
}

// An owner-drawn entry's size: the vertical list's item measures itself,
// the horizontal list's cells all have the cell size.
int32_t MeasureEntry(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  // A fixed-height owner-drawn list box asks once, while it is being created and before it has
  // entries. The horizontal branch therefore works from the cell size and looks up no item.
  auto* entry = reinterpret_cast<MEASUREITEMSTRUCT*>(event.message.lParam);
  if (entry == nullptr) return 1;
  HuxRegionStruct size;
  if (kind.vertical) {
    HuxWindowObject* item = ControlOf(list).ItemOfData(entry->itemData);
    // The structure keeps the size it came with when no item belongs to the entry.
    if (item == nullptr) return 1;
    item->SendSelf(S_COMPUTE_SIZE);
    // The conversion to pixels works on a copy, so the item's region keeps its own coordinates.
    size = item->region;
    item->ConvertRegion(size, 2);
  } else {
    const auto& cells = static_cast<const HuxHzList&>(list);
    HuxPositionStruct cell;
    cell.coordinateType = list.coordinateType;
    cell.column = cells.cellWidth;
    cell.line = cells.cellHeight;
    cell.ConvertCoordinates(2);
    // A cell of 80 by 20 pixels becomes the region 0 to 79 by 0 to 19; the inclusive count below,
    // 79 - 0 + 1, gives 80 again.
    size = HuxPixelRegion(0, 0, cell.column - 1, cell.line - 1);
  }
  entry->itemWidth = static_cast<UINT>(size.right - size.left + 1);
  entry->itemHeight = static_cast<UINT>(size.bottom - size.top + 1);
  return 1;
}
}  // namespace

bool HuxListBoxNative::SharesItsParentsControl(const HuxListBox& list, const HuxListBoxKind& kind) {
  // A horizontal list is never treated as sharing, whatever its ownOSWindow says.
  return kind.vertical && !list.ownOSWindow;
}

int32_t HuxListBoxNative::HandleEvent(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  // In edit mode the mouse works on the list as an object, so HuxWindow's handling is passed over.
  // The vertical list makes the same detour in HandleOSEvent.
  if (!kind.vertical && list.editMode && HuxIsMouseEvent(event))
    return list.HuxWindowObject::HandleEvent(event);
  switch (event.type) {
    case 1:
      return list.HandleOSEvent(event);
    case S_ATTACH_NATIVE_WINDOW:
      return Attach(list, kind, event);
    case kHotKey:
      // The items are entries: no hot key of theirs is offered.
      return kNotTaken;
    case S_REDISPLAY_DATA: {
      // The type is changed in a copy, so the caller's event still says S_REDISPLAY_DATA, which is
      // also the answer whatever the redisplay returned.
      HuxEventStruct redisplay = event;
      redisplay.type = S_REDISPLAY;
      list.HuxWindowObject::HandleEvent(redisplay);
      return S_REDISPLAY_DATA;
    }
    // Answered at once, so HuxWindow does nothing of its own on a size change.
    case S_SIZED:
      return event.type;
    default:
      return list.HuxWindow::HandleEvent(event);
  }
}

int32_t HuxListBoxNative::HandleOSEvent(HuxListBox& list, const HuxListBoxKind& kind, HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (kind.vertical && list.editMode && HuxIsMouseEvent(event))
    return list.HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    // The control paints itself; owner-drawn entries come back from it as WM_DRAWITEM.
    case WM_PAINT:
    case WM_ERASEBKGND:
      return HuxCallListClass(message);
    case WM_KEYDOWN:
      return ControlKey(message.wParam) ? HuxCallListClass(message) : list.HuxWindowObject::HandleOSEvent(event);
    case WM_WINDOWPOSCHANGED: {
      RECT client;
      GetClientRect(AsWindow(list.osHandle), &client);
      // Updated before the base class handles the message, so it finds the new client size. A
      // client area 200 wide gives 0 to 199.
      list.clientRegion = HuxPixelRegion(0, 0, client.right - 1, client.bottom - 1);
      return list.HuxWindowObject::HandleOSEvent(event);
    }
    case WM_COMMAND:
      return Notified(list, kind, event);
    case WM_DRAWITEM:
      return DrawEntry(list, kind, event);
    case WM_MEASUREITEM:
      return list.osDraw ? list.HuxWindowObject::HandleOSEvent(event) : MeasureEntry(list, kind, event);
    default:
      return list.HuxWindowObject::HandleOSEvent(event);
  }
}

HuxNativeHandle HuxListBoxNative::CreateOSWindow(HuxListBox& list, const HuxListBoxKind& kind) {
  // Without LBS_NOTIFY the control would report neither selection changes nor double clicks, and
  // Notified would have nothing to follow.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | LBS_NOTIFY;
  DWORD extendedStyle = 0;
  // LBS_NOINTEGRALHEIGHT keeps the given height; the control would otherwise shrink to whole rows.
  if (!kind.vertical) style |= LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT;
  if (list.selectionType == 1) style |= LBS_MULTIPLESEL;
  if (list.selectionType == 2) style |= LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
  if (list.visible) style |= WS_VISIBLE;
  if (list.bordered) {
    if (HuxGetPlatformState().systemDraws3D) extendedStyle |= WS_EX_CLIENTEDGE;
    else style |= WS_BORDER;
  }
  // A disabled window gets no mouse input, so a disabled list stays enabled natively while it is
  // being edited.
  if (HuxWindowObject::IsDisabled(&list, 1) && !list.editMode) style |= WS_DISABLED;
  // Variable height has each vertical item measured by itself; fixed height suits the horizontal
  // list's equal cells.
  if (!list.osDraw) style |= kind.vertical ? LBS_OWNERDRAWVARIABLE : LBS_OWNERDRAWFIXED;
  if (kind.vertical && list.FindVerticalScrollBar() != nullptr) style |= WS_VSCROLL;
  if (!kind.vertical && list.FindHorizontalScrollBar() != nullptr) style |= WS_HSCROLL;
  list.osHandle = list.CreateOSHandle("LISTBOX", style, nullptr, nullptr, extendedStyle, nullptr, nullptr);
  if (list.osHandle == nullptr) return nullptr;
  HWND control = AsWindow(list.osHandle);
  HuxSetListFont(list);
  if (!kind.vertical) {
    // The columns are the cells: their width in pixels, not what the list
    // box would measure.
    HuxPositionStruct cell;
    cell.coordinateType = list.coordinateType;
    cell.column = static_cast<HuxHzList&>(list).cellWidth;
    cell.ConvertCoordinates(2);
    // A negative width would turn into a huge unsigned value in the cast, so it is sent as 0.
    SendMessageA(control, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(cell.column > 0 ? cell.column : 0), 0);
  }
  return list.osHandle;
}

HuxWindowObject* HuxListBoxNative::Add(HuxListBox& list, HuxWindowObject* object, HuxWindowObject* position) {
  // The item joins the list before the control, because its index, read below, is its place among
  // the items.
  if (object == nullptr || !HuxAddListItem(list, *object, position)) return object;
  HuxNativeList control = ControlOf(list);
  if (control && !object->supportObject) control.Insert(*object, object->GetListIndex());
  // Comes after the insertion: the entry must exist before NotifySelection can mark it in the
  // control.
  if (object->selected) list.NotifySelection(object, 1);
  return object;
}

HuxWindowObject* HuxListBoxNative::Subtract(HuxListBox& list, const HuxListBoxKind& kind, HuxWindowObject* object) {
  // An object of another window has no entry here.
  if (object == nullptr || object->parent != &list) return object;
  HuxNativeList control = ControlOf(list);
  // The entry goes while the item is still in the list, since its index cannot be looked up once
  // it is taken out.
  if (control && !object->supportObject && !SharesItsParentsControl(list, kind))
    control.Delete(object->GetListIndex());
  list.HuxWindow::Subtract(object);
  HuxListSelectionWalk::ItemRemoved(list, object);
  return object;
}

void HuxListBoxNative::ReleaseChildOSWindows(HuxListBox& list) {
  HuxNativeList control = ControlOf(list);
  // An embedded list leaves the entries alone, as the control holding them is not its own.
  if (control && list.ownOSWindow) control.Reset();
  HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
  for (HuxWindowObject* item : list.Children()) item->HandleEvent(gone);
  HuxListSelectionWalk::ItemsGone(list);
}

int32_t HuxListBoxNative::RebuildNativeList(HuxListBox& list, const HuxListBoxKind& kind) {
  if (list.osHandle == nullptr || SharesItsParentsControl(list, kind)) return 0;
  ControlOf(list).Fill(true);
  return 0;
}

HuxWindowObject* HuxListBoxNative::NotifyFocus(HuxListBox& list, const HuxListBoxKind& kind, HuxWindowObject* object,
                                               uint8_t gaining) {
  // The parent of an embedded list decides; without a parent the answer is null.
  if (SharesItsParentsControl(list, kind))
    return list.parent != nullptr ? list.parent->NotifyFocus(object, gaining) : nullptr;
  HuxWindowObject* answer = list.HuxWindow::NotifyFocus(object, gaining);
  HuxNativeList control = ControlOf(list);
  // The caret follows only if the base class answered null and the object is a direct child, since
  // otherwise its index would not name an entry here.
  if (gaining && answer == nullptr && control && object != nullptr && object->parent == &list)
    control.SetCaret(object->GetListIndex());
  return answer;
}

HuxWindowObject* HuxListBoxNative::NotifySelection(HuxListBox& list, const HuxListBoxKind& kind,
                                                   HuxWindowObject* object, uint8_t flag) {
  if (SharesItsParentsControl(list, kind))
    return list.parent != nullptr ? list.parent->NotifySelection(object, flag) : object;
  HuxWindowObject* answer = list.HuxWindow::NotifySelection(object, flag);
  HuxNativeList control = ControlOf(list);
  // The item's flag is compared after the base class has run: if the change was not taken over,
  // the control must not show it.
  if (!control || object == nullptr || !HuxListItemHasEntry(*object) || object->parent != &list ||
      object->supportObject || object->selected != flag)
    return answer;
  const int32_t index = object->GetListIndex();
  // Stops an echo: a change that came from the user is already in the control and is not sent
  // back.
  if (control.IsSelected(index) == (flag != 0)) return answer;
  // With a single selection only selecting reaches the control; clearing an item's flag leaves the
  // control's current entry as it is.
  if (SeveralSelected(list)) control.Select(flag, index);
  else if (flag) control.SetCurrent(index);
  return answer;
}

int32_t HuxListBoxNative::HandleDragDrop(HuxListBox& list, HuxEventStruct& event) {
  return HuxDropOnList(list, event, false);
}

void HuxListBoxNative::MapSystemColors(HuxListBox& list, HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  // The list's own colours come first; HuxWindow is asked just for what they do not cover.
  if (!HuxFillListColors(palette, type, state)) list.HuxWindow::MapSystemColors(palette, type, state);
}
