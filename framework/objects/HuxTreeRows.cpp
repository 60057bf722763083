// The rows of a tree list, in the list's pixels: an item's boxes inside its
// row, the layout of the shown rows, paging, scrolling by rows, the values
// of the scroll bars, hit tests and drops. Every step costs what the rows
// it touches cost: nothing here walks the whole tree.
#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
// The glyph box is 13 pixels square; the bitmap follows 17 pixels further
// on, the text 5 pixels after the bitmap.
constexpr int32_t kGlyphBox = 13;
constexpr int32_t kGlyphMargin = 5;
constexpr int32_t kBitmapOffset = 17;
constexpr int32_t kTextGap = 5;
}  // namespace

// ---------------------------------------------------------------- an item's boxes

void HuxTreeItem::PlaceInRow(const HuxRegionStruct& row, int32_t textWidth) {
  // Boxes are built from left to right, and their bounds are inclusive, hence the + 1 and - 1
  // throughout.
  region = HuxPixelRegion(row.left, row.top, row.right, row.bottom);
  const int32_t height = row.bottom - row.top + 1;
  const int32_t x0 = row.left + HuxTreeList::indent * GetDepth() + kGlyphMargin;
  if (expandable) {
    // Centred in the row: for a row from 0 to 19 the height is 20, (20 - 13) / 2 is 3, and the box
    // covers 3 to 15.
    const int32_t top = row.top + (height - kGlyphBox) / 2;
    glyphRegion = HuxPixelRegion(x0, top, x0 + kGlyphBox - 1, top + kGlyphBox - 1);
  } else {
    const int32_t middle = (row.top + row.bottom) / 2;
    // Without a glyph the box shrinks to one point at the middle of the row. HitsGlyph tests
    // expandable first, so that point never counts as a hit.
    glyphRegion = HuxPixelRegion(x0, middle, x0, middle);
  }
  // At depth 0 in a row starting at 0, x0 is 5. The content then starts at 22 for an expandable
  // item and at 5 for any other.
  const int32_t x1 = expandable ? x0 + kBitmapOffset : x0;
  int32_t x2 = x1;
  if (normalBitmap != nullptr) {
    const int32_t w = normalBitmap->image.width;
    const int32_t h = normalBitmap->image.height;
    const int32_t top = row.top + (height - h) / 2;
    bitmapRegion = HuxPixelRegion(x1, top, x1 + w - 1, top + h - 1);
    // A bitmap 16 pixels wide at 22 ends at 37, so the text starts at 42.
    x2 = bitmapRegion.right + kTextGap;
  } else {
    bitmapRegion = HuxPixelRegion(-1, -1, -1, -1);
  }
  textRegion = HuxPixelRegion(x2, row.top, x2 + textWidth - 1, row.bottom);
}

// ---------------------------------------------------------------- layout

int32_t HuxTreeList::RowsShown() const { return ClientHeight() / rowHeight; }

int32_t HuxTreeList::ClientHeight() const { return clientRegion.bottom - clientRegion.top + 1; }

int32_t HuxTreeList::ClientWidth() const { return clientRegion.right - clientRegion.left + 1; }

// Walks from the top to the bottom item, both included. Only these items have a region that
// matches the screen.
bool HuxTreeList::IsItemLaidOut(HuxTreeItem* item) {
  if (item == nullptr || topItem == nullptr || bottomItem == nullptr) return false;
  for (HuxTreeItem* shown = topItem; shown != nullptr; shown = shown->GetNextVisibleItem()) {
    if (shown == item) return true;
    if (shown == bottomItem) break;
  }
  return false;
}

// Places rows from the given item down to the one that reaches the last client pixel, and makes
// that the bottom item. Rows above the given item keep their boxes. Without a measuring function
// the text widths are 0.
void HuxTreeList::LayOutItems(HuxTreeItem* from, TextWidthFunction measure) {
  if (topItem == nullptr) {
    topItem = GetFirstItem();
    topIndex = 0;
  }
  if (topItem == nullptr) {
    bottomItem = nullptr;
    return;
  }
  // A layout starts from a row that is shown; any other starts at the top.
  if (from == nullptr || (from != topItem && !IsItemLaidOut(from))) from = topItem;
  int32_t y = 0;
  // Continues below the row before it, which is there and laid out because the item was found
  // after the top item.
  if (from != topItem) y = from->GetPreviousVisibleItem()->region.bottom + 1;
  const int32_t lastPixel = ClientHeight() - 1;
  // Holds when the rows run out before the window is full; otherwise the loop replaces it.
  bottomItem = GetLastVisibleItem();
  for (HuxTreeItem* item = from; item != nullptr; item = item->GetNextVisibleItem()) {
    item->PlaceInRow(HuxPixelRegion(0, y, ClientWidth() - 1, y + rowHeight - 1), measure != nullptr ? measure(*item) : 0);
    ++rowsLaidOut;
    // With a height of 100 and rows of 18, the fifth row ends at 89 and the sixth at 107, so the
    // sixth is the bottom item although it is cut off. With rows of 20 the fifth ends exactly at
    // 99 and is shown whole.
    if (y + rowHeight - 1 >= lastPixel) {
      bottomItem = item;
      break;
    }
    y += rowHeight;
  }
}

// ---------------------------------------------------------------- moving

HuxTreeItem* HuxTreeList::StepVisible(HuxTreeItem* item, int32_t delta) {
  // Stops at the first or last visible item when the delta goes beyond it. Null stays null.
  for (; item != nullptr && delta > 0; --delta) {
    HuxTreeItem* next = item->GetNextVisibleItem();
    if (next == nullptr) break;
    item = next;
  }
  for (; item != nullptr && delta < 0; ++delta) {
    HuxTreeItem* previous = item->GetPreviousVisibleItem();
    if (previous == nullptr) break;
    item = previous;
  }
  return item;
}

int32_t HuxTreeList::VisibleIndexOf(HuxTreeItem* item) {
  int32_t index = 0;
  for (HuxTreeItem* shown = GetFirstItem(); shown != nullptr; shown = shown->GetNextVisibleItem(), ++index)
    if (shown == item) return index;
  return -1;
}

HuxTreeItem* HuxTreeList::PageTarget(uint8_t forward) {
  HuxTreeItem* item = GetCurrentItem();
  if (item == nullptr || topItem == nullptr) return nullptr;
  // One row less than fits, so that a page keeps a row of the last one: with 5 rows shown it moves
  // 4.
  const int32_t page = RowsShown() - 1;
  // The first key press goes to the edge of the shown rows; only from that edge does the next one
  // move a page.
  if (forward) return item == bottomItem ? StepVisible(item, page) : bottomItem;
  return item == topItem ? StepVisible(item, -page) : topItem;
}

// ---------------------------------------------------------------- scrolling

int32_t HuxTreeList::ScrollCheckDelta() {
  HuxTreeItem* item = GetCurrentItem();
  if (item == nullptr || topItem == nullptr || bottomItem == nullptr) return 0;
  // The last row that is shown whole. A sole row stays the last even if it is cut off.
  HuxTreeItem* lastFull = bottomItem;
  if (bottomItem != topItem && bottomItem->region.bottom > ClientHeight() - 1)
    lastFull = bottomItem->GetPreviousVisibleItem();
  if (IsItemLaidOut(item) && (item != bottomItem || lastFull == bottomItem)) return 0;
  int32_t delta = 0;
  // Counting starts at the last whole row, so the result is just the scroll that brings the item
  // in at the bottom. If the cut-off bottom row is current, the delta is 1.
  for (HuxTreeItem* below = lastFull; below != nullptr; below = below->GetNextVisibleItem(), ++delta)
    if (below == item) return delta;
  delta = 0;
  // Upwards the count starts at the top item: an item two rows above it gives -2 and becomes the
  // new top.
  for (HuxTreeItem* above = topItem; above != nullptr; above = above->GetPreviousVisibleItem(), --delta)
    if (above == item) return delta;
  // A current item inside a collapsed one is not brought into view.
  return 0;
}

// The delta is clamped: the first shown item stops at the first or the last
// visible item, never past it.
int32_t HuxTreeList::ScrollRows(int32_t delta, TextWidthFunction measure) {
  if (topItem == nullptr) {
    topItem = GetFirstItem();
    topIndex = 0;
  }
  if (delta == 0 || topItem == nullptr) return 0;
  int32_t moved = 0;
  HuxTreeItem* item = topItem;
  while (moved < delta) {
    HuxTreeItem* next = item->GetNextVisibleItem();
    if (next == nullptr) break;
    item = next;
    ++moved;
  }
  while (moved > delta) {
    HuxTreeItem* previous = item->GetPreviousVisibleItem();
    if (previous == nullptr) break;
    item = previous;
    --moved;
  }
  if (moved == 0) return 0;
  topItem = item;
  // A negative index means that it is not known, and it stays so until ComputeVerticalScroll
  // counts it again. A known one is moved along without a walk.
  if (topIndex >= 0) topIndex += moved;
  LayOutItems(topItem, measure);
  return moved;
}

HuxTreeList::VerticalScroll HuxTreeList::ComputeVerticalScroll() {
  VerticalScroll values{0, 0, 0};
  if (topItem == nullptr) return values;
  if (topIndex < 0) topIndex = VisibleIndexOf(topItem);
  values.current = topIndex;
  for (HuxTreeItem* shown = topItem; shown != nullptr; shown = shown->GetNextVisibleItem()) {
    ++values.showing;
    if (shown == bottomItem) break;
  }
  // A cut-off bottom row does not count as showing, unless it is the only one.
  if (bottomItem != nullptr && bottomItem->region.bottom > ClientHeight() - 1 && values.showing > 1)
    --values.showing;
  // With 50 visible items and 6 rows laid out, the last one cut off, showing is 5 and the maximum
  // 45.
  values.maximum = visibleCount - values.showing > 0 ? visibleCount - values.showing : 0;
  return values;
}

int32_t HuxTreeList::HorizontalScrollMaximum() {
  int32_t widest = 0;
  if (topItem != nullptr)
    for (HuxTreeItem* shown = topItem; shown != nullptr; shown = shown->GetNextVisibleItem()) {
      // Only the shown rows are measured, so the maximum can change as the list scrolls
      // vertically.
      if (shown->textRegion.right > widest) widest = shown->textRegion.right;
      if (shown == bottomItem) break;
    }
  // The right edge is inclusive: 249 in a window 200 wide gives 249 + 1 - 200 = 50.
  const int32_t maximum = widest + 1 - ClientWidth();
  return maximum > 0 ? maximum : 0;
}

// ---------------------------------------------------------------- pointer

HuxTreeItem* HuxTreeList::HitTest(int32_t x, int32_t y) {
  // Null means no row is there, which Drop takes as the list itself.
  if (topItem == nullptr || bottomItem == nullptr) return nullptr;
  for (HuxTreeItem* shown = topItem; shown != nullptr; shown = shown->GetNextVisibleItem()) {
    if (shown->region.Holds(x, y)) return shown;
    if (shown == bottomItem) break;
  }
  return nullptr;
}

bool HuxTreeList::HitsGlyph(const HuxTreeItem& item, int32_t x, int32_t y) {
  return item.expandable && item.glyphRegion.Holds(x, y);
}

// ---------------------------------------------------------------- drops

bool HuxTreeList::CanDropOn(const HuxTreeItem& dragged, const HuxWindowObject* target) {
  return !dragged.Contains(target);
}

HuxTreeItem* HuxTreeList::DropItem(HuxTreeItem* dragged, HuxWindowObject* target, uint8_t copy) {
  if (target == nullptr) target = this;
  const bool onItem = target != this && target->IsA(HuxTreeItem::classID);
  // A copy is held to the same rule as a move, and a target that is neither the list nor a tree
  // item is turned down.
  if (dragged == nullptr || (target != this && !onItem) || !CanDropOn(*dragged, target)) return nullptr;
  HuxTreeItem* item = dragged;
  // A move takes the item from its old parent before it is added to the new one; a copy leaves the
  // original where it is. The caller gets back the item that was added, which for a copy is the
  // duplicate.
  if (copy) item = static_cast<HuxTreeItem*>(dragged->Duplicate());
  else if (dragged->parent != nullptr) static_cast<HuxWindow*>(dragged->parent)->Subtract(dragged);
  if (onItem) static_cast<HuxTreeItem*>(target)->Add(item);
  else Add(item);
  return item;
}
