// The tree list's events once it has a native window: its keys and the
// pointer on its rows, the action and double click on the current item,
// focus passed to and from the current item, one selected item, the scroll
// requests and its bars, and items dragged inside the tree.
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
constexpr int32_t kAction = 1002;
constexpr int32_t kPress = 1003;
constexpr int32_t kDragged = 1004;
constexpr int32_t kRelease = 1005;
constexpr int32_t kDoubleClick = 1012;
constexpr int32_t kUp = 1050;
constexpr int32_t kDown = 1051;
constexpr int32_t kBackTab = 1054;
constexpr int32_t kTab = 1055;
constexpr int32_t kHome = 1056;
constexpr int32_t kEnd = 1057;
constexpr int32_t kPageUp = 1058;
constexpr int32_t kPageDown = 1059;
constexpr int32_t kOtherUp = 1060;
constexpr int32_t kOtherDown = 1061;
// Answers that are not event codes. Navigate and Scroll refuse when they have nothing to work on,
// and the drop path when the item cannot be placed.
constexpr int32_t kRefused = -1;
constexpr int32_t kNotTaken = -2;
constexpr int16_t kTreeItemID = 27;
constexpr uint16_t kTextType = 8;

// The range test rests on the numeric order of the codes. It also lets in 1054 and 1055, the two
// tab codes, which Navigate answers with kNotTaken, and 1052 and 1053, which have no name here and
// reach Navigate's default branch.
bool IsNavigation(int32_t code) { return (code >= kUp && code <= kPageDown) || code == kOtherUp || code == kOtherDown; }

// The item's user function through its dispatcher, with the code.
int32_t CallUserFunction(HuxWindowObject& object, HuxEventStruct& event, int32_t code) {
  // The dispatcher is a pointer to a member function held by the object, so it is called on that
  // same object.
  return (object.*(object.userFunctionDispatcher))(event, code);
}

// The texts of a layout are measured on one device context of the list's
// window (or the paint's, when a paint lays out), not one a row.
class MeasuringScope {
 public:
  // The display is kept from construction, so that EndDraw goes to the display that got BeginDraw
  // even if globalDisplay changes in between. With no display, both ends do nothing.
  explicit MeasuringScope(HuxWindowObject& list) : display(globalDisplay) {
    if (display != nullptr) display->BeginDraw(nullptr, list.osHandle, nullptr, nullptr);
  }
  ~MeasuringScope() {
    if (display != nullptr) display->EndDraw();
  }
  // A copy would run EndDraw a second time for a single BeginDraw.
  MeasuringScope(const MeasuringScope&) = delete;
  MeasuringScope& operator=(const MeasuringScope&) = delete;

 private:
  HuxDisplay* display;
};

}  // namespace

// Sorts an event by its mapped code, and the order of the tests matters: mouse events in edit mode
// leave before any mapping, then drag codes, then keys, then the switch. What the list does not
// handle itself goes to the base classes.
int32_t HuxTreeList::HandleEvent(HuxEventStruct& event) {
  if (editMode && ClassifyEvent(event, 0) == HUX_MOUSE_DEVICE) return HuxWindowObject::HandleEvent(event);
  const int32_t code = MapClassEvent(this, event);
  if (code >= S_DROP_DEFAULT && code <= S_DRAG_MOVE) return HandleDragDrop(event);
  if (IsNavigation(code)) {
    // Navigate reads the key from the event's type, so it gets a copy that carries the mapped
    // code. The caller's event keeps its own type.
    HuxEventStruct mapped = event;
    mapped.type = code;
    return Navigate(mapped);
  }
  switch (code) {
    case kPress:
    case kDragged:
    case kRelease:
      return Pointer(event, code);
    case kAction:
    case kDoubleClick:
      return Act(event, code);
    case S_FOCUS_GAINED:
    case S_OBJECT_ENTERED: {
      // On the way in the list is served before its current item, and the item is looked up only
      // afterwards, so it is the one that is current once the base has finished. On the way out
      // the order is reversed.
      const int32_t answer = HuxWindowObject::HandleEvent(event);
      if (HuxTreeItem* item = GetCurrentItem()) item->HandleEvent(event);
      return answer;
    }
    case S_FOCUS_LOST:
    case S_OBJECT_LEAVING:
      if (HuxTreeItem* item = GetCurrentItem()) item->HandleEvent(event);
      return HuxWindowObject::HandleEvent(event);
    case S_PREPARE_OBJECT: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      // The top item and its index are set as a pair: the first item has index 0. Changing one
      // without the other would give the vertical bar a wrong position.
      topItem = GetFirstItem();
      topIndex = 0;
      return answer;
    }
    case S_SIZED: {
      const int32_t answer = HuxWindow::HandleEvent(event);
      // The layout has to come before both bar computations, which read the bottom item and the
      // text boxes that it sets.
      LayOutShown(topItem);
      SendSelf(kComputeHorizontalScroll);
      SendSelf(kComputeVerticalScroll);
      return answer;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// ---------------------------------------------------------------- pointer

void HuxTreeList::PointerInRows(const HuxEventStruct& event, int32_t& x, int32_t& y) {
  // A native message of the list's own window carries client pixels.
  if (event.message.window != nullptr && event.message.window == osHandle &&
      event.message.message >= HUX_MESSAGE_FIRST_MOUSE && event.message.message <= HUX_MESSAGE_LAST_MOUSE) {
    // Each half of lParam is read as a signed 16-bit value, since a captured pointer can be left
    // of or above the window. 0xFFFB must come out as -5, not 65531.
    x = static_cast<int16_t>(event.message.lParam & 0xFFFF);
    y = static_cast<int16_t>((static_cast<uint32_t>(event.message.lParam) >> 16) & 0xFFFF);
  } else {
    HuxPositionStruct at;
    at.coordinateType = event.payload.values[0];
    at.column = event.payload.values[1];
    at.line = event.payload.values[2];
    at.ConvertCoordinates(2);
    x = at.column;
    y = at.line;
  }
  // Boxes are laid out from x = 0 whatever the horizontal scroll, so the offset is added to the
  // pointer instead. With the bar at 40, client x 30 is x 70 in the row.
  x += HorizontalOffset();
}

int32_t HuxTreeList::Pointer(HuxEventStruct& event, int32_t code) {
  // The native message first: the press takes the focus and may start a
  // drag, the release ends one (a release that dropped an item is no click).
  const bool dragging = huxPointerObjects.dragObject != nullptr;
  if (event.type == 1) HuxWindow::HandleEvent(event);
  if (code == kPress && osHandle != nullptr && !HasOSFocus()) SetOSFocus();
  // Both states are needed. The one saved before the native handling catches a release that has
  // just ended a drag; the present one catches a press that has just begun one.
  if (dragging || huxPointerObjects.dragObject != nullptr) return code;
  int32_t x = 0, y = 0;
  PointerInRows(event, x, y);
  // A press can change the current item at any time, but a drag or release does so only while the
  // list has the focus.
  if (code == kPress || focus) {
    HuxTreeItem* hit = HitTest(x, y);
    if (hit != nullptr && hit != GetCurrentItem()) {
      if (selectionType == 0) hit->SetSelected(1);
      hit->SetFocus(1);
    }
  }
  // Read again, because the lines above may have made another item current. From here on only a
  // release goes further.
  HuxTreeItem* item = GetCurrentItem();
  if (code != kRelease || !focus || item == nullptr || IsDisabled(item, 1)) return code;
  // The toggle comes before the user function, so the function sees the item already expanded or
  // collapsed. Act does it the other way round for the action.
  if (HitsGlyph(*item, x, y)) item->ToggleExpanded();
  CallUserFunction(*item, event, kAction);
  return code;
}

int32_t HuxTreeList::Act(HuxEventStruct& event, int32_t code) {
  HuxTreeItem* item = GetCurrentItem();
  if (item == nullptr || IsDisabled(item, 1)) return code;
  if (code == kDoubleClick) {
    int32_t x = 0, y = 0;
    PointerInRows(event, x, y);
    // A double click on empty space or on another row does not count for the current item. The
    // laid-out test comes first, as the region of an item that has scrolled away is left over from
    // an earlier layout.
    if (!IsItemLaidOut(item) || !item->region.Holds(x, y)) return code;
  }
  CallUserFunction(*item, event, code);
  if (code == kAction && item->expandable) item->ToggleExpanded();
  return code;
}

// ---------------------------------------------------------------- keys

void HuxTreeList::MoveTo(HuxTreeItem* target) {
  // The target must not be null. The scroll check comes last because it brings the current item
  // into view, and only after SetFocus is that meant to be the target.
  if (selectionType == 0) target->SetSelected(1);
  target->SetFocus(1);
  SendSelf(kScrollCheck);
}

int32_t HuxTreeList::Navigate(HuxEventStruct& event) {
  const int32_t code = event.type;
  // Tab keys are turned down before the current item is looked at, so they get the same answer in
  // an empty list.
  if (code == kTab || code == kBackTab) return kNotTaken;
  HuxTreeItem* item = GetCurrentItem();
  HuxTreeItem* target = nullptr;
  switch (code) {
    case kUp:
    case kOtherUp:
      target = item != nullptr ? item->GetPreviousVisibleItem() : nullptr;
      break;
    case kDown:
    case kOtherDown:
      target = item != nullptr ? item->GetNextVisibleItem() : nullptr;
      break;
    case kHome:
      target = GetFirstItem();
      break;
    case kEnd:
      target = GetLastVisibleItem();
      break;
    case kPageUp:
      target = PageTarget(0);
      break;
    case kPageDown:
      target = PageTarget(1);
      break;
    default:
      return HuxWindow::HandleEvent(event);
  }
  // This covers Home and End too: they may have found a target, but without a current item the key
  // is refused.
  if (item == nullptr) return kRefused;
  // At either end the key counts as handled, although nothing moves.
  if (target == nullptr || target == item) return code;
  MoveTo(target);
  return code;
}

// ---------------------------------------------------------------- focus and selection

uint8_t HuxTreeList::SetFocus(uint8_t flag) { return HuxWindowObject::SetFocus(flag); }

HuxWindowObject* HuxTreeList::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  return HuxWindowObject::NotifyFocus(object, gaining);
}

// One selected item among the visible ones: a newly selected item deselects
// the others, and the last one cannot be deselected.
HuxWindowObject* HuxTreeList::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  if (object == nullptr || !object->IsA(kTreeItemID)) return HuxWindow::NotifySelection(object, flag);
  auto* changed = static_cast<HuxTreeItem*>(object);
  if (selectionType == 0 && !object->supportObject) {
    HuxTreeItem* other = nullptr;
    // One walk serves both cases. On a selection it clears each other selected item; on a
    // deselection it only looks for one that is still selected and stops there.
    for (HuxTreeItem* item = GetFirstItem(); item != nullptr; item = item->GetNextVisibleItem()) {
      if (item == changed || !item->selected) continue;
      if (!flag) {
        other = item;
        break;
      }
      // The field is written directly, without SetSelected, so the row has to be redisplayed here.
      item->selected = 0;
      RedisplayRow(*item);
    }
    // The deselection is undone by setting the field back, and the redisplay below then draws the
    // row as selected.
    if (!flag && other == nullptr) changed->selected = 1;
  }
  RedisplayRow(*changed);
  return nullptr;
}

// ---------------------------------------------------------------- scrolling

int32_t HuxTreeList::HorizontalOffset() {
  HuxScrollBar* bar = FindHorizontalScrollBar();
  return bar != nullptr && bar->scrollData != nullptr ? bar->scrollData->scroll.current : 0;
}

int32_t HuxTreeList::SendScroll(int32_t code, int32_t delta) {
  // The delta is the last argument and arrives as payload.values[4], which is where Scroll reads
  // it.
  HuxEventStruct scroll(code, 0u, 0, 0, 0, 0, delta);
  return HandleEvent(scroll);
}

int32_t HuxTreeList::Scroll(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case kScrollCheck: {
      if (GetCurrentItem() == nullptr) return code;
      const int32_t delta = ScrollCheckDelta();
      // The delta goes out as a kScrollRows event rather than straight to ScrollRows, so the
      // redisplay and the bar's update below happen for it as well.
      if (delta != 0) SendScroll(kScrollRows, delta);
      return code;
    }
    case kScrollRows:
    case HuxScrollBar::kUserScrolledVertically: {
      if (event.payload.values[4] == 0) return kRefused;
      MeasuringScope measuring(*this);
      // The answer can be smaller than the request: asked for 10 rows with 3 left, it is 3.
      const int32_t moved = ScrollRows(event.payload.values[4], &MeasureText);
      SendSelf(S_REDISPLAY);
      // The bar is told the rows really moved, not those asked for, so that it stays in step with
      // the list. A scroll the user made on the bar is not sent back to it.
      if (code == kScrollRows && moved != 0)
        if (HuxScrollBar* bar = FindVerticalScrollBar()) {
          HuxEventStruct follow(kScrollRows, 0u, 0, 0, 0, 0, moved);
          bar->HandleEvent(follow);
        }
      return code;
    }
    case kScrollHorizontally:
    case HuxScrollBar::kUserScrolledHorizontally:
      // No new layout is needed, since the boxes do not depend on the offset; a redisplay is
      // enough.
      if (code == kScrollHorizontally)
        if (HuxScrollBar* bar = FindHorizontalScrollBar()) bar->HandleEvent(event);
      SendSelf(S_REDISPLAY);
      return code;
    case kComputeHorizontalScroll: {
      HuxScrollBar* bar = FindHorizontalScrollBar();
      if (bar == nullptr) return kRefused;
      const int32_t maximum = HorizontalScrollMaximum();
      const int32_t current = bar->scrollData->scroll.current;
      // The position is held within the new maximum. With the bar at 120 and a maximum of 80 it
      // becomes 80, and as the offset has then changed, the rows are redisplayed below.
      HuxEventStruct values(HuxScrollBar::kSetHorizontalValues, 0u, current > maximum ? maximum : current, 0, maximum, ClientWidth(),
                            HuxDisplay::cellWidth);
      bar->HandleEvent(values);
      if (current > maximum) SendSelf(S_REDISPLAY);
      return code;
    }
    case kComputeVerticalScroll: {
      HuxScrollBar* bar = FindVerticalScrollBar();
      if (bar == nullptr) return kRefused;
      const VerticalScroll scroll = ComputeVerticalScroll();
      HuxEventStruct values(HuxScrollBar::kSetVerticalValues, 0u, scroll.current, 0, scroll.maximum, scroll.showing, 1);
      bar->HandleEvent(values);
      return code;
    }
    default:
      return kRefused;
  }
}

// ---------------------------------------------------------------- dragging

int32_t HuxTreeList::HandleDragDrop(HuxEventStruct& event) {
  int32_t code = event.type;
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  switch (code) {
    case S_BEGIN_DRAG:
      if (GetCurrentItem() == nullptr) return kRefused;
      huxPointerObjects.dragObject = GetCurrentItem();
      return code;
    case S_DROP_DEFAULT:
      if (dragged == nullptr) return kRefused;
      // An item that can be both moved and copied is moved.
      if (dragged->IsMoveDraggable()) code = S_DROP_MOVE;
      else if (dragged->IsCopyDraggable()) code = S_DROP_COPY;
      else return kRefused;
      return Drop(event, code);
    case S_DROP_MOVE:
    case S_DROP_COPY:
      return Drop(event, code);
    default:
      return HuxWindowObject::HandleDragDrop(event);
  }
}

// The item goes under the laid-out item under the pointer, or to the top
// level below the rows; never under itself or its own descendants.
int32_t HuxTreeList::Drop(HuxEventStruct& event, int32_t code) {
  if (IsDisabled(this, 1)) return kRefused;
  HuxWindowObject* dragged = huxPointerObjects.dragObject;
  // Something other than a tree item is not placed, yet the code is returned rather than a
  // refusal.
  if (dragged == nullptr || !dragged->IsA(kTreeItemID)) return code;
  auto* item = static_cast<HuxTreeItem*>(dragged);
  int32_t x = 0, y = 0;
  PointerInRows(event, x, y);
  HuxTreeItem* under = HitTest(x, y);
  HuxWindowObject* target = under != nullptr ? static_cast<HuxWindowObject*>(under) : this;
  if (!CanDropOn(*item, target)) return kRefused;
  return DropItem(item, target, code == S_DROP_COPY ? 1 : 0) != nullptr ? code : kRefused;
}

// ---------------------------------------------------------------- rows on the screen

int32_t HuxTreeList::MeasureText(HuxTreeItem& item) {
  HuxDisplay* display = globalDisplay;
  const char* text = item.GetText();
  if (display == nullptr || text == nullptr) return 0;
  // The width depends on the palette set on the display, so the item's own is set for the
  // measurement and the previous one put back for whoever draws next.
  const HuxPaletteStruct saved = display->SetPalette(item.ResolvePalette(kTextType, item.GetPaletteState()));
  const int32_t width = display->GetTextSize(text, -1).right;
  display->SetPalette(saved);
  return width;
}

void HuxTreeList::LayOutShown(HuxTreeItem* from) {
  if (osHandle == nullptr) return;
  MeasuringScope measuring(*this);
  LayOutItems(from, &MeasureText);
}

void HuxTreeList::RedisplayRow(HuxTreeItem& item) {
  // An item outside the shown rows has no valid box on the screen, so invalidating its old one
  // would redraw some other row.
  if (osHandle == nullptr || !IsAutomaticUpdate(this, 1) || !IsItemLaidOut(&item)) return;
  HuxRegionStruct row = item.GetDrawRegion(nullptr);
  // The row is redrawn from the left edge of the window, not just from where the item's draw
  // region begins.
  row.left = 0;
  InvalidateOSRegion(&row);
}
