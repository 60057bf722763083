// The tree item: construction, its data objects, its flags, adding and
// removing sub-items, and sorting at every depth.
#include "objects/HuxTreeItem.hpp"

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxTextBinding.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxTreeSorting.hpp"

// An item takes its colours and font from its parent item or tree list.
const HuxPaletteMapStruct HuxTreeItem::paletteMap[] = {
    {0x8, 0, HuxPaletteRow(0, 0, -4, -4, -4, -4, -3)},
    {0x2, 0, HuxPaletteRow(0, 0, -4, -4, -4, -4, -3)},
    {0, 0, HuxPaletteStruct()},
};

// Any of the three data objects may be null and is then simply not bound.
HuxTreeItem::HuxTreeItem(HuxBitmapData* normal, HuxBitmapData* selected, HuxStringData* text)
    : HuxWindow(0, 0, 0, 1) {
  EnsureGlyphs();
  if (normal != nullptr) SetNormalBitmap(normal);
  if (selected != nullptr) SetSelectedBitmap(selected);
  if (text != nullptr) SetStringData(text);
  FinishConstruction();
}

// A null text leaves the item without string data, so GetText answers null rather than an empty
// string.
HuxTreeItem::HuxTreeItem(HuxBitmapData* normal, HuxBitmapData* selected, const char* text)
    : HuxTreeItem(normal, selected, text != nullptr ? new HuxStringData(text) : nullptr) {}

// Boxes and flags are copied as they are, but the data objects go through the setters, so that the
// copy is bound to them with its own DataChanged. The sub-items that came with the window's copy
// are put in order last.
HuxTreeItem::HuxTreeItem(const HuxTreeItem& source)
    : HuxWindow(source),
      glyphRegion(source.glyphRegion),
      bitmapRegion(source.bitmapRegion),
      textRegion(source.textRegion),
      autoSort(source.autoSort),
      expandable(source.expandable),
      expanded(source.expanded) {
  EnsureGlyphs();
  SetNormalBitmap(HuxCopyOrShareData(source.normalBitmap));
  SetSelectedBitmap(HuxCopyOrShareData(source.selectedBitmap));
  SetStringData(HuxCopyOrShareData(source.stringData));
  AdoptSubItems();
}

// Binding null releases each data object, so that one which outlives the item cannot call
// DataChanged on it. The bitmap setters would not do here, because they ignore calls while
// osHandle is set.
HuxTreeItem::~HuxTreeItem() {
  HuxBindData(stringData, static_cast<HuxStringData*>(nullptr), this, DataChanged);
  HuxBindData(normalBitmap, static_cast<HuxBitmapData*>(nullptr), this, DataChanged);
  HuxBindData(selectedBitmap, static_cast<HuxBitmapData*>(nullptr), this, DataChanged);
}

HuxWindowObject* HuxTreeItem::Duplicate() const { return new HuxTreeItem(*this); }

void HuxTreeItem::FinishConstruction() {
  SetBordered(0);
  SetAcceptDrop(0);
  SetRegionType(0);
  SetDestroyable(0);
  SetMoveable(0);
  SetSizeable(0);
  // An item has no native window of its own; its tree list draws it.
  SetOwnOSWindow(0);
  ResetBoxes();
}

// All three boxes start as the item's whole region.
void HuxTreeItem::ResetBoxes() { glyphRegion = bitmapRegion = textRegion = region; }

// Only tree items are sub-items: any other object a file holds among them
// goes.
void HuxTreeItem::AdoptSubItems() {
  for (HuxWindowObject* object : Children()) {
    if (!object->IsA(classID)) {
      delete HuxWindow::Subtract(object);
      continue;
    }
    // Sub-items that stay get the same setting as newly built ones and take their palette from
    // this item.
    object->SetOwnOSWindow(0);
    object->SetParentPalette(1);
  }
}

// ---------------------------------------------------------------- data

int32_t HuxTreeItem::DataChanged(void* object, int32_t kind) {
  // The object is the item that was given to HuxBindData, so the cast back holds. Kinds other than
  // 2 cause no drawing.
  if (kind == 2) static_cast<HuxTreeItem*>(object)->SendSelf(S_REDISPLAY_DATA);
  return 0;
}

int32_t HuxTreeItem::SetNormalBitmap(HuxBitmapData* data) {
  // Once osHandle is set the call is ignored, and the answer is 0 either way. SetStringData has no
  // such limit.
  if (osHandle == nullptr) HuxBindData(normalBitmap, data, this, DataChanged);
  return 0;
}

int32_t HuxTreeItem::SetSelectedBitmap(HuxBitmapData* data) {
  if (osHandle == nullptr) HuxBindData(selectedBitmap, data, this, DataChanged);
  return 0;
}

int32_t HuxTreeItem::SetStringData(HuxStringData* data) {
  HuxBindData(stringData, data, this, DataChanged);
  return 0;
}

const char* HuxTreeItem::GetText() { return stringData != nullptr ? stringData->text : nullptr; }

int32_t HuxTreeItem::SetText(const char* text) {
  // Existing string data is changed in place, so whatever else uses the same object gets the new
  // text too.
  if (stringData != nullptr) stringData->SetText(text);
  else SetStringData(new HuxStringData(text));
  return 0;
}

// ---------------------------------------------------------------- flags

uint8_t HuxTreeItem::SetExpandable(uint8_t flag) {
  if (osHandle == nullptr) expandable = flag;
  return expandable;
}

uint8_t HuxTreeItem::SetExpanded(uint8_t flag) {
  // Flags are compared as true or false, so 1 and 2 count as the same state. An item that is not
  // expandable keeps the state it has.
  if (!expandable || (flag != 0) == (expanded != 0)) return expanded;
  HuxTreeList* list = GetTreeList();
  bool shown = list != nullptr && IsShown();
  // Asked before the flag changes, while the list's rows still match the old state.
  const bool laidOut = shown && list->osHandle != nullptr && list->IsItemLaidOut(this);
  // Only the rows below the item come or go.
  if (shown && !flag) list->visibleCount -= CountShownRows() - 1;
  expanded = flag != 0;
  if (shown && flag) list->visibleCount += CountShownRows() - 1;
  // The stored index of the top row may no longer fit the new row count; -1 marks it as unknown.
  if (shown) list->topIndex = -1;
  // Rows hidden by a collapse are no longer shown: the item itself becomes
  // the top row, and the layout finds the bottom row again.
  if (shown && !flag) {
    if (list->topItem != this && Contains(list->topItem)) list->topItem = this;
    // The list's Draw takes a null bottomItem for an empty list, so the layout below has to run
    // before the redisplay.
    if (list->bottomItem != this && Contains(list->bottomItem)) list->bottomItem = nullptr;
  }
  if (shown && list->osHandle != nullptr) {
    // The rows from the item down change: the layout restarts from it. An
    // item below the rows shown changes only the bars.
    const bool rowsChange = laidOut || list->topItem == this;
    if (rowsChange) list->LayOutShown(this);
    list->SendSelf(HuxTreeList::kComputeVerticalScroll);
    list->SendSelf(HuxTreeList::kComputeHorizontalScroll);
    if (rowsChange) list->SendSelf(S_REDISPLAY);
  }
  return expanded;
}

uint8_t HuxTreeItem::ToggleExpanded() { return SetExpanded(!expanded); }

HuxWindowObject* HuxTreeItem::GetFocusObject() {
  auto* item = static_cast<HuxWindowObject*>(current);
  // A collapsed item does not look into its sub-items, so a hidden one is not answered even if it
  // has the focus.
  if (expanded && item != nullptr && item->focus) return item->GetFocusObject();
  return focus ? this : nullptr;
}

// A tree item is dragged as its tree list allows.
namespace {
// The member pointer is called on the list, so the list's own override decides; an item outside
// any list answers 0.
uint8_t AskTreeList(HuxTreeItem& item, uint8_t (HuxWindowObject::*ask)()) {
  HuxTreeList* list = item.GetTreeList();
  return list != nullptr ? (list->*ask)() : 0;
}
}  // namespace

uint8_t HuxTreeItem::IsCopyDraggable() { return AskTreeList(*this, &HuxWindowObject::IsCopyDraggable); }
uint8_t HuxTreeItem::IsDraggable() { return AskTreeList(*this, &HuxWindowObject::IsDraggable); }
uint8_t HuxTreeItem::IsLinkDraggable() { return AskTreeList(*this, &HuxWindowObject::IsLinkDraggable); }
uint8_t HuxTreeItem::IsMoveDraggable() { return AskTreeList(*this, &HuxWindowObject::IsMoveDraggable); }

const HuxPaletteStruct* HuxTreeItem::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(paletteMap, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

int32_t HuxTreeItem::SetSelectionType(int32_t type) {
  int32_t answer = HuxWindow::SetSelectionType(type);
  // Sub-items get the type that was accepted, which may differ from the one asked for, and pass it
  // on to their own.
  for (HuxTreeItem* item : Children<HuxTreeItem>()) item->SetSelectionType(answer);
  return answer;
}

// ---------------------------------------------------------------- sub-items

void HuxTreeItem::CountSubItemRows(HuxTreeItem& item, int32_t sign) {
  // Rows under a collapsed or hidden item are not in visibleCount, so there is nothing to correct.
  // Otherwise the sub-item counts with its shown rows: 1 when collapsed, 3 when expanded over two
  // collapsed ones.
  if (!expanded) return;
  HuxTreeList* list = GetTreeList();
  if (list == nullptr || !IsShown()) return;
  list->visibleCount += sign * item.CountShownRows();
  list->topIndex = -1;
}

HuxWindowObject* HuxTreeItem::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object == nullptr || !object->IsA(classID)) return object;
  HuxWindowObject* added = HuxWindow::Add(object, position);
  // The window may have refused the object; the bookkeeping below is only for an item that really
  // became a sub-item.
  if (object->parent != this) return added;
  auto* item = static_cast<HuxTreeItem*>(object);
  // Sorting comes before the layout, so that the rows are laid out in their final order.
  item->FollowSorting(compareFunction);
  CountSubItemRows(*item, 1);
  HuxTreeList* list = GetTreeList();
  // A sub-item inside a collapsed item changes no row.
  if (list != nullptr && list->osHandle != nullptr && expanded && IsShown()) {
    list->LayOutShown(nullptr);
    list->SendSelf(HuxTreeList::kComputeVerticalScroll);
    if (list->IsItemLaidOut(item) || item == list->GetLastVisibleItem()) list->SendSelf(S_REDISPLAY);
  }
  return added;
}

// A sorted item's sub-items added later are sorted too, at every depth.
void HuxTreeItem::FollowSorting(HuxCompareFunction function) {
  // An item with a comparison of its own keeps it and is not sorted again.
  if (function == nullptr || compareFunction != nullptr) return;
  SetCompareFunction(function);
  Sort();
}

// What is no sub-item (a support object a file gave the item) leaves as
// from any window.
HuxWindowObject* HuxTreeItem::Subtract(HuxWindowObject* object) {
  if (object == nullptr || object->parent != this) return object;
  if (!object->IsA(classID)) return HuxWindow::Subtract(object);
  auto* item = static_cast<HuxTreeItem*>(object);
  HuxTreeList* list = GetTreeList();
  // Asked while the item is still linked in; after the removal the list could no longer tell
  // whether its row was on show.
  const bool laidOut = list != nullptr && list->osHandle != nullptr && list->IsItemLaidOut(item);
  if (list != nullptr) {
    // Deselecting, forgetting and counting all need the item still in the tree, since its list and
    // its shown state are found through its parents. KeepOneSelected waits until it is gone, so
    // that it cannot settle on the item being removed.
    item->SetSelected(0);
    list->ForgetItem(*item);
  }
  CountSubItemRows(*item, -1);
  HuxWindowObject* removed = HuxWindow::Subtract(object);
  if (list == nullptr) return removed;
  list->KeepOneSelected();
  // An item that was not laid out leaves the drawn rows as they are, so neither layout nor
  // redisplay follows.
  if (laidOut) {
    list->LayOutShown(nullptr);
    list->SendSelf(HuxTreeList::kComputeVerticalScroll);
    list->SendSelf(S_REDISPLAY);
  }
  return removed;
}

// ---------------------------------------------------------------- sorting

uint8_t HuxTreeItem::SetAutoSort(uint8_t flag) { return HuxSetTreeAutoSort(*this, flag); }

HuxCompareFunction HuxTreeItem::SetCompareFunction(HuxCompareFunction function) {
  // Every depth gets the same function, replacing any comparison a sub-item had; FollowSorting
  // relies on this for a whole branch.
  for (HuxTreeItem* item : Children<HuxTreeItem>()) item->SetCompareFunction(function);
  return HuxList::SetCompareFunction(function);
}

void HuxTreeItem::Sort() {
  // Each level is sorted by itself, so items change places among their siblings but stay under
  // their parent.
  HuxList::Sort();
  for (HuxTreeItem* item : Children<HuxTreeItem>()) item->Sort();
}
