// How a tree list shows its rows through the display: only the laid-out
// rows that meet the region to redraw are drawn, each with its glyph, its
// bitmap, the lines that join it to its parent and siblings, its text and
// the focus; the list fills what lies below them. The rows scroll left by
// the horizontal bar's value.
#include "foundation/HuxBitmapData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr uint16_t kLineType = 1;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kSelectedState = 0x8;
constexpr uint16_t kDisabledState = 0x10;
constexpr int32_t kSystemWindow = 5;
constexpr int32_t kSystemHighlight = 13;
constexpr int32_t kSystemHighlightText = 14;
constexpr int32_t kSystemGrayText = 17;
// The glyph box is 13 pixels square, 5 pixels in from the row's indent.
constexpr int32_t kGlyphMargin = 5;
constexpr int32_t kGlyphHalf = 6;

// Bounds are inclusive, so two regions that share a single pixel row meet: 0 to 15 meets 15 to 40,
// but not 16 to 40.
bool Overlap(const HuxRegionStruct& a, const HuxRegionStruct& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Null for an item directly under the tree list, which is what ends the walks up the tree in
// ConnectingLines.
HuxTreeItem* ParentItem(const HuxTreeItem& item) {
  HuxWindowObject* up = item.parent;
  return up != nullptr && up->IsA(HuxTreeItem::classID) ? static_cast<HuxTreeItem*>(up) : nullptr;
}

// The centre of an item's glyph box from its depth alone: an ancestor that
// is not laid out keeps no box of its own.
int32_t GlyphCentre(const HuxTreeItem& item, int32_t depth) {
  // At depth 0 an expandable item gives 5 + 6 = 11, the middle of a box from 5 to 17; one without
  // a glyph gives 5.
  return HuxTreeList::indent * depth + kGlyphMargin + (item.expandable ? kGlyphHalf : 0);
}

void Fill(HuxDisplay& display, const HuxPaletteStruct& palette, int32_t left, int32_t top, int32_t right,
          int32_t bottom) {
  display.SetPalette(palette);
  display.DrawRectangle(left, top, right, bottom, 0, 1);
}
}  // namespace

// ---------------------------------------------------------------- the list

HuxRegionStruct HuxTreeList::GetDrawRegion(const HuxRegionStruct* given) {
  if (given != nullptr) return *given;
  return HuxPixelRegion(0, 0, ClientWidth() - 1, ClientHeight() - 1);
}

int32_t HuxTreeList::Draw(HuxEventStruct& event, int32_t code) {
  const HuxRegionStruct area = BeginDraw();
  // A paint names the part to draw again; any other drawing is whole.
  HuxRegionStruct redraw = area;
  const HuxRegionStruct given = PayloadRegion(event);
  // A payload region in other units, or with its sides crossed, is ignored and the whole area is
  // drawn.
  if (given.coordinateType == kPixel && given.left <= given.right && given.top <= given.bottom) redraw = given;
  HuxDisplay* display = globalDisplay;
  if (topItem != nullptr && bottomItem != nullptr) {
    // The walk must stop at bottomItem: the visible items after it are not laid out, so their
    // regions do not say where they would be.
    for (HuxTreeItem* item = topItem; item != nullptr; item = item->GetNextVisibleItem()) {
      if (Overlap(item->region, redraw)) item->Draw(event, code);
      if (item == bottomItem) break;
    }
  }
  if (display != nullptr) {
    const HuxPaletteStruct background = ResolvePalette(kBackgroundType, GetPaletteState());
    // Without laid-out rows the whole area is cleared. Otherwise only the part below the last row
    // is: with that row ending at 79 and the area at 99, pixels 80 to 99.
    if (topItem == nullptr || bottomItem == nullptr)
      Fill(*display, background, area.left, area.top, area.right, area.bottom);
    else if (bottomItem->region.bottom < area.bottom)
      Fill(*display, background, area.left, bottomItem->region.bottom + 1, area.right, area.bottom);
  }
  FinishDraw();
  return code;
}

void HuxTreeList::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  const bool selected = (state & kSelectedState) != 0;
  if (type == kTextType) {
    // Selection is tested before the disabled state, so a disabled item that is selected still
    // gets the highlight colours.
    if (selected) {
      HuxFillSystemColors(palette, {kSystemHighlightText, kSystemHighlight});
      return;
    }
    const int32_t text = (state & kDisabledState) != 0 ? kSystemGrayText : HUX_SYSTEM_WINDOW_TEXT;
    HuxFillSystemColors(palette, {text, kSystemWindow});
    return;
  }
  if (type == kBackgroundType) {
    // The state plays no part here: a selected row keeps the window colour outside its text box.
    HuxFillSystemColors(palette, {kSystemWindow, kSystemWindow});
    return;
  }
  HuxWindow::MapSystemColors(palette, type, state);
}

// ---------------------------------------------------------------- an item

HuxRegionStruct HuxTreeItem::GetDrawRegion(const HuxRegionStruct*) {
  HuxRegionStruct row = region;
  // Only the left edge moves, so the row's fill still reaches its old right edge. Draw adds this
  // left edge to the item's boxes, which scrolls them along with it.
  if (HuxTreeList* list = GetTreeList()) row.left -= list->HorizontalOffset();
  return row;
}

int32_t HuxTreeItem::DrawFocus(HuxRegionStruct& area, int32_t code) {
  return parent != nullptr ? parent->DrawFocus(area, code) : code;
}

int32_t HuxTreeItem::EndDraw() { return 0; }

// The lines for this one row, with x as the row's scrolled left edge. Each row draws its own piece
// of the long vertical lines, so any row can be redrawn alone.
std::vector<HuxTreeItem::Line> HuxTreeItem::ConnectingLines(int32_t x) {
  std::vector<Line> lines;
  const int32_t depth = GetDepth();
  const int32_t top = region.top;
  const int32_t bottom = region.bottom;
  const int32_t middle = (top + bottom) / 2;
  if (expanded && first != nullptr) {
    const int32_t centre = x + (glyphRegion.left + glyphRegion.right) / 2;
    lines.push_back({centre, glyphRegion.bottom, centre, bottom});
  }
  HuxTreeItem* above = ParentItem(*this);
  if (above == nullptr) return lines;
  const int32_t px = x + GlyphCentre(*above, depth - 1);
  lines.push_back({px, middle, x + glyphRegion.left - 1, middle});
  // The line from the parent runs through the row when a sibling follows. For the last sibling it
  // ends just above the branch: in a row from 20 to 35 the middle is 27 and the line stops at 26.
  lines.push_back({px, top, px, next != nullptr ? bottom : middle - 1});
  int32_t level = depth - 1;
  // An ancestor with a later sibling needs its line carried through this row, under the glyph of
  // that ancestor's own parent. For an item at depth 3 the first ancestor has level 2, and its
  // line stands at the glyph centre for depth 1.
  for (HuxTreeItem* ancestor = above; ancestor != nullptr; ancestor = ParentItem(*ancestor), --level) {
    HuxTreeItem* holder = ParentItem(*ancestor);
    if (ancestor->next == nullptr || holder == nullptr) continue;
    const int32_t line = x + GlyphCentre(*holder, level - 1);
    lines.push_back({line, top, line, bottom});
  }
  return lines;
}

int32_t HuxTreeItem::Draw(HuxEventStruct&, int32_t code) {
  HuxTreeList* list = GetTreeList();
  HuxDisplay* display = globalDisplay;
  // This return must stay ahead of BeginDraw, as it skips FinishDraw.
  if (list == nullptr || display == nullptr) return code;
  const HuxRegionStruct row = BeginDraw();
  const int32_t x = row.left;
  const uint16_t state = GetPaletteState();
  const HuxPaletteStruct background = ResolvePalette(kBackgroundType, state);
  // For S_REDISPLAY_DATA the glyph, bitmap and lines stay on the screen and only the text part is
  // painted again.
  if (code != S_REDISPLAY_DATA) {
    Fill(*display, background, row.left, row.top, row.right, row.bottom);
    if (expandable) {
      HuxBitmapData* glyph = expanded ? compress : expand;
      // Centres the glyph in its box: a 9-pixel glyph in a 13-pixel box is set in by 2.
      const int32_t inset = (glyphRegion.right - glyphRegion.left + 1 - glyphSize) / 2;
      if (glyph != nullptr) display->DrawBitmap(x + glyphRegion.left + inset, glyphRegion.top + inset, glyph->image);
    }
    // The second bitmap shows the expanded state, not the selection; without one the normal bitmap
    // serves both.
    HuxBitmapData* picture = expanded && selectedBitmap != nullptr ? selectedBitmap : normalBitmap;
    if (picture != nullptr) display->DrawBitmap(x + bitmapRegion.left, bitmapRegion.top, picture->image);
    if (list->drawLines) {
      display->SetPalette(ResolvePalette(kLineType, state));
      for (const Line& line : ConnectingLines(x)) display->DrawLine(line.x1, line.y1, line.x2, line.y2, 1);
    }
  }
  const HuxPaletteStruct text = ResolvePalette(kTextType, state);
  display->SetPalette(text);
  const char* shown = GetText();
  const HuxRegionStruct size = display->GetTextSize(shown, -1);
  HuxRegionStruct box;
  box.coordinateType = kPixel;
  box.left = x + textRegion.left;
  // Centres the text by its height: in a text region from 20 to 35, text 13 pixels high starts at
  // 20 + 8 - 6 = 22 and ends at 34. The box later gains one pixel on the left.
  box.top = textRegion.top + (textRegion.bottom - textRegion.top + 1) / 2 - size.bottom / 2;
  box.bottom = box.top + size.bottom - 1;
  box.right = box.left + size.right - 1;
  --box.left;
  // Clears up to the row's end, since the text shown before may have been longer than the new one.
  if (code == S_REDISPLAY_DATA) Fill(*display, background, box.left, row.top, row.right, row.bottom);
  // Besides colouring the box, this sets the text palette again, which DrawText needs after the
  // background fill.
  Fill(*display, text, box.left, box.top, box.right, box.bottom);
  if (shown != nullptr) display->DrawText(box.left, box.top, box.right, box.bottom, shown, -1, 0, 2, -1, 0);
  if (focus) {
    HuxRegionStruct frame = box;
    DrawFocus(frame, code);
  }
  FinishDraw();
  ++list->rowsDrawn;
  return code;
}
