// The tree list: construction, its maps, the pinned settings, adding and
// removing items (the count of visible items and the rows follow), sorting
// at every depth and its colours.
#include "objects/HuxTreeList.hpp"

#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeSorting.hpp"

const HuxPaletteMapStruct HuxTreeList::paletteMap[] = {
    {0x8, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 0, 2, 1)},
    {0x80, 0, HuxPaletteRow(0, 0, 15, 0, 2, 0, 3)},
    {0, 0, HuxPaletteStruct()},
};

// The closing 9999 row matches no key; its code is what MapClassEvent takes as "not found", so the
// two must change together.
const HuxEventMapStruct HuxTreeList::eventMap[] = {
    {1056, HUX_KEYBOARD_DEVICE, 0x24, HUX_KEY_PRESSED},
    {1057, HUX_KEYBOARD_DEVICE, 0x23, HUX_KEY_PRESSED},
    {1002, HUX_KEYBOARD_DEVICE, 0x20, HUX_KEY_PRESSED},
    {9999, 0, 0, 0},
};

int32_t HuxTreeList::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  // The list's own keys win. Only an event that finds none of them goes on to the window's map.
  int32_t logical = object->SearchEventMap(eventMap, event);
  return logical != 9999 ? logical : HuxWindow::MapClassEvent(object, event);
}

HuxTreeList::HuxTreeList(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxTreeListBase(left, top, width, height) {
  SetBordered(1);
  PinSettings();
}

// Only the two flags are copied. topItem, bottomItem and topIndex keep their defaults, since the
// source's pointers lead to the source's items and not to the duplicates; the count is walked
// afresh.
HuxTreeList::HuxTreeList(const HuxTreeList& source)
    : HuxTreeListBase(source), autoSort(source.autoSort), drawLines(source.drawLines) {
  RecountVisibleItems();
}

HuxWindowObject* HuxTreeList::Duplicate() const { return new HuxTreeList(*this); }

void HuxTreeList::PinSettings() {
  SetDestroyable(0);
  SetLocked(0);
  SetMaximized(0);
  SetMinimized(0);
  SetModal(0);
  SetMoveable(0);
  SetPlainHotKeys(0);
  SetSizeable(0);
  SetTemporary(0);
}

uint8_t HuxTreeList::SetDrawLines(uint8_t flag) {
  if (osHandle == nullptr) drawLines = flag;
  return drawLines;
}

const HuxPaletteStruct* HuxTreeList::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(paletteMap, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

int32_t HuxTreeList::SetSelectionType(int32_t type) {
  int32_t answer = HuxWindow::SetSelectionType(type);
  // The items receive the window's answer rather than the requested type, so list and items hold
  // the same value.
  for (HuxWindowObject* object : Children())
    if (object->IsA(HuxTreeItem::classID)) static_cast<HuxTreeItem*>(object)->SetSelectionType(answer);
  return answer;
}

// ---------------------------------------------------------------- colours

namespace {
constexpr int16_t kBackgroundType = 2;
constexpr int16_t kTextType = 8;
constexpr int16_t kSelected = 8;
constexpr int16_t kEnabled = 32;
// The sum of kSelected and kEnabled (8 + 32). The 8 of kTextType is a palette type, while the 8 of
// kSelected is a state bit.
constexpr int16_t kSelectedEnabled = 40;
}  // namespace

// The text of a selected item is drawn in the background colour.
int8_t HuxTreeList::SetBackgroundColor(int8_t color, int8_t monochrome) {
  HuxChangePaletteRow(*this, kBackgroundType, 0, [&](HuxPaletteStruct& p) {
    p.colorBackground = color;
    p.monoBackground = monochrome;
  });
  HuxChangePaletteRow(*this, kTextType, kSelectedEnabled, [&](HuxPaletteStruct& p) {
    p.colorForeground = color;
    p.monoForeground = monochrome;
  });
  return color;
}

// A selected item is highlighted in the text colour.
int8_t HuxTreeList::SetTextColor(int8_t color, int8_t monochrome) {
  HuxChangePaletteRow(*this, kTextType, kEnabled, [&](HuxPaletteStruct& p) {
    p.colorForeground = color;
    p.monoForeground = monochrome;
  });
  HuxChangePaletteRow(*this, kBackgroundType, kSelected, [&](HuxPaletteStruct& p) {
    p.colorBackground = color;
    p.monoBackground = monochrome;
  });
  return color;
}

// ---------------------------------------------------------------- items

HuxWindowObject* HuxTreeList::Add(HuxWindowObject* object, HuxWindowObject* position) {
  // The current item may lie at any depth: the plain list must not move it.
  HuxElement* kept = current;
  HuxWindowObject* added = HuxWindow::Add(object, position);
  current = kept;
  // The object counts as a row only once the window has made it a child of this list. Children of
  // other kinds stay uncounted.
  if (object == nullptr || object->parent != this || !object->IsA(HuxTreeItem::classID)) return added;
  auto* item = static_cast<HuxTreeItem*>(object);
  item->FollowSorting(compareFunction);
  // A top item is always shown, so its whole shown part counts: an expanded item with two
  // collapsed sub-items adds 3.
  visibleCount += item->CountShownRows();
  // The new item may stand before topItem and shift its index.
  topIndex = -1;
  if (current == nullptr) {
    current = item;
    if (selectionType == 0) item->SetSelected(1);
  }
  if (osHandle == nullptr) return added;
  // Filling comes first because it may move topItem, from which the layout then starts.
  FillRowsFromBottom();
  LayOutShown(topItem);
  SendSelf(kComputeVerticalScroll);
  SendSelf(S_REDISPLAY);
  return added;
}

// The first shown item moves up while the rows from it down to the last
// visible item would not fill the client area.
void HuxTreeList::FillRowsFromBottom() {
  // Walks back from the last visible item, at most RowsShown() - 1 steps. With items A to F, five
  // rows and topItem D, the walk passes F and E, then moves topItem to C and to B, so that B to F
  // fill the five rows.
  HuxTreeItem* item = GetLastVisibleItem();
  for (int32_t step = 1; item != nullptr && step < RowsShown(); ++step) {
    HuxTreeItem* previous = item->GetPreviousVisibleItem();
    if (previous == nullptr) break;
    if (item == topItem) {
      topItem = previous;
      topIndex = -1;
    }
    item = previous;
  }
}

// With selection type 0 a current item that the removal left without a
// selection takes it.
void HuxTreeList::KeepOneSelected() {
  HuxTreeItem* item = GetCurrentItem();
  if (selectionType == 0 && item != nullptr && !item->selected) item->SetSelected(1);
}

HuxWindowObject* HuxTreeList::Subtract(HuxWindowObject* object) {
  if (object == nullptr || object->parent != this || !object->IsA(HuxTreeItem::classID))
    return HuxWindow::Subtract(object);
  auto* item = static_cast<HuxTreeItem*>(object);
  // This must run while the item is still linked, because it follows the item's parent and sibling
  // pointers.
  ForgetItem(*item);
  visibleCount -= item->CountShownRows();
  // Taken after ForgetItem, so it already holds the replacement and not an item that is leaving.
  HuxElement* kept = current;
  HuxWindowObject* removed = HuxWindow::Subtract(object);
  current = kept;
  KeepOneSelected();
  if (osHandle == nullptr) return removed;
  LayOutShown(topItem);
  SendSelf(kComputeVerticalScroll);
  SendSelf(S_REDISPLAY);
  return removed;
}

void HuxTreeList::ReleaseChildOSWindows() {
  HuxWindow::ReleaseChildOSWindows();
  // The call is qualified because DeleteAll of this class comes back here; a plain call would
  // recurse without end.
  HuxList::DeleteAll();
  // These pointed at items that are now gone.
  topItem = bottomItem = nullptr;
  topIndex = -1;
  visibleCount = 0;
  if (osHandle == nullptr) return;
  SendSelf(kComputeVerticalScroll);
  SendSelf(S_REDISPLAY);
}

// Before the item leaves the tree: the current, first shown and last laid
// out items move out of it, to its next sibling, else the item after its
// subtree, else the item before it.
void HuxTreeList::ForgetItem(HuxTreeItem& item) {
  HuxTreeItem* replacement = nullptr;
  // Climbs from the item through its ancestor items until one has a next sibling. For the last
  // sub-item of A, with B after A, that is B. The climb ends at the list, which is no tree item.
  for (HuxTreeItem* up = &item; up != nullptr && replacement == nullptr;
       up = up->parent != nullptr && up->parent->IsA(HuxTreeItem::classID) ? static_cast<HuxTreeItem*>(up->parent)
                                                                            : nullptr)
    if (up->next != nullptr) replacement = static_cast<HuxTreeItem*>(up->next);
  // Nothing follows the subtree, so the row above takes over. For the only item this is null as
  // well, and current and topItem become null with it.
  if (replacement == nullptr) replacement = item.GetPreviousVisibleItem();
  if (item.Contains(GetCurrentItem())) current = replacement;
  if (item.Contains(topItem)) topItem = replacement;
  // No replacement is needed here: the next layout sets bottomItem again.
  if (item.Contains(bottomItem)) bottomItem = nullptr;
  topIndex = -1;
}

void HuxTreeList::DeleteAll() { ReleaseChildOSWindows(); }

HuxWindowObject* HuxTreeList::AddItem(const char* parentName, HuxTreeItem* item) {
  if (parentName == nullptr || parentName[0] == 0) return Add(item);
  HuxWindowObject* found = FindByStringID(parentName);
  // A name may also find the list itself, which means the top level.
  if (found == this) return Add(item);
  // The item has not been attached or deleted here, so it remains with the caller.
  if (found == nullptr || !found->IsA(HuxTreeItem::classID)) return nullptr;
  // The parent item's own Add adjusts the visible count, and only by the rows that show.
  return static_cast<HuxTreeItem*>(found)->Add(item);
}

// ---------------------------------------------------------------- sorting

uint8_t HuxTreeList::SetAutoSort(uint8_t flag) { return HuxSetTreeAutoSort(*this, flag); }

// The items are set first; the answer is the list's own.
HuxCompareFunction HuxTreeList::SetCompareFunction(HuxCompareFunction function) {
  for (HuxWindowObject* object : Children())
    if (object->IsA(HuxTreeItem::classID)) static_cast<HuxTreeItem*>(object)->SetCompareFunction(function);
  return HuxList::SetCompareFunction(function);
}

void HuxTreeList::Sort() {
  // The current item may be a sub-item, which sorting the top level must not replace.
  HuxElement* kept = current;
  HuxList::Sort();
  current = kept;
  for (HuxWindowObject* object : Children())
    if (object->IsA(HuxTreeItem::classID)) static_cast<HuxTreeItem*>(object)->Sort();
  if (osHandle == nullptr) return;
  // The old first and last rows mean nothing in the new order. visibleCount stands, as sorting
  // neither adds nor hides a row.
  topItem = bottomItem = nullptr;
  topIndex = -1;
  LayOutShown(nullptr);
  // Needs the rows just laid out from the first item, as it scrolls from there to the current
  // item.
  SendSelf(kScrollCheck);
  SendSelf(S_REDISPLAY);
}
