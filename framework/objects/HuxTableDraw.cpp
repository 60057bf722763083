// How a table shows itself through the display: the records it holds (they
// have no native windows: they and their fields draw into the table's),
// the background around them, the grid and the focus lines of the current
// record; a record's fields in the record's selection colours; the
// headers' edges, empty row slots and titles.
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxShadow.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"

namespace {
constexpr int32_t kPixel = 2;
constexpr int32_t kFocusDraw = -204;
constexpr uint16_t kOutlineType = 1;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kGridType = 64;
constexpr uint16_t kFocusState = 2;
constexpr uint16_t kGridState = 128;
constexpr uint16_t kSelectedState = 8;
constexpr uint16_t kUnselectedState = 64;

HuxRegionStruct Pixels(const HuxRegionStruct& region) { return HuxRegionStruct(region, kPixel); }

bool Overlaps(const HuxRegionStruct& a, const HuxRegionStruct& b) {
  HuxRegionStruct part;
  return a.Intersect(b, part);
}

// The region to bring up to date: the event's for S_REDISPLAY_REGION, else
// the whole of the given one.
HuxRegionStruct UpdateArea(const HuxEventStruct& event, int32_t code, const HuxRegionStruct& whole) {
  return code == S_REDISPLAY_REGION ? Pixels(HuxWindowObject::PayloadRegion(event)) : whole;
}

// A window's size as a region from (0, 0), in pixels.
HuxRegionStruct OwnArea(const HuxWindowObject& object) {
  HuxRegionStruct own = Pixels(object.region);
  return HuxPixelRegion(0, 0, own.right - own.left, own.bottom - own.top);
}

void FillArea(HuxDisplay& display, const HuxPaletteStruct& palette, int32_t left, int32_t top, int32_t right,
              int32_t bottom) {
  if (left > right || top > bottom) return;
  display.SetPalette(palette);
  display.DrawRectangle(left, top, right, bottom, 0, 1);
}

// Each child that meets the area draws itself, told the part of it that
// needs it (relative to its own top left corner).
void DrawChildrenOver(HuxWindow& window, const HuxEventStruct& event, const HuxRegionStruct& area, int32_t code) {
  for (HuxWindowObject* child : window.Children()) {
    const HuxRegionStruct place = Pixels(child->region);
    HuxRegionStruct part;
    if (!place.Intersect(area, part)) continue;
    HuxEventStruct own(event.type, 0u, kPixel, part.left - place.left, part.top - place.top, part.right - place.left,
                       part.bottom - place.top);
    child->Draw(own, code);
  }
}

// Draws with the palette data swapped for the while; no observer hears of it,
// so the object is not redisplayed again.
void DrawWithPalettes(HuxWindowObject& object, HuxPaletteData& palettes, HuxEventStruct& event, int32_t code) {
  HuxPaletteData* own = object.paletteData;
  object.paletteData = &palettes;
  object.Draw(event, code);
  object.paletteData = own;
}
}  // namespace

// ---------------------------------------------------------------- table

int32_t HuxTable::Draw(HuxEventStruct& event, int32_t code) {
  const HuxRegionStruct drawing = BeginDraw();
  const HuxRegionStruct update = UpdateArea(event, code, drawing);
  HuxDisplay* display = globalDisplay;
  for (HuxTableRecord* record : Children<HuxTableRecord>()) {
    if (Overlaps(Pixels(record->region), update)) record->Draw(event, code);
  }
  if (display != nullptr) {
    const HuxPaletteStruct background = ResolvePalette(kBackgroundType, 0);
    const int32_t lastBottom = last != nullptr ? Pixels(AsObject(last)->region).bottom : drawing.top - 1;
    const int32_t templateRight = virtualRecord != nullptr ? Pixels(virtualRecord->region).right : drawing.right;
    const HuxRegionStruct below = HuxPixelRegion(drawing.left, lastBottom + 1, drawing.right, drawing.bottom);
    const HuxRegionStruct beside = HuxPixelRegion(templateRight + 1, drawing.top, drawing.right, lastBottom);
    for (const HuxRegionStruct& part : {below, beside})
      if (Overlaps(part, update)) FillArea(*display, background, part.left, part.top, part.right, part.bottom);
    DrawGrid(drawing, update);
  }
  if (focus && CurrentRecord() != nullptr) DrawRecordFocus(CurrentRecord(), kFocusDraw);
  FinishDraw();
  return code;
}

void HuxTable::DrawGrid(const HuxRegionStruct& drawing, const HuxRegionStruct& update) {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr || (!drawGrid && gridWidth == 0)) return;
  display->SetPalette(drawGrid ? ResolvePalette(kGridType, kGridState) : ResolvePalette(kBackgroundType, kGridState));
  if (virtualRecord != nullptr) {
    const int32_t origin = drawing.left + Pixels(virtualRecord->region).left;
    for (HuxElement* e = virtualRecord->first; e != nullptr && e->next != nullptr; e = e->next) {
      const int32_t x = origin + Pixels(AsObject(e)->region).right + 1;
      display->DrawLine(x, drawing.top, x, drawing.bottom, 1);
    }
  }
  // A step of no height would never reach the bottom.
  const int32_t step = recordHeight + gridWidth;
  if (step < 1) return;
  for (int32_t y = drawing.top; y <= drawing.bottom; y += step)
    if (y >= update.top && y <= update.bottom) display->DrawLine(drawing.left, y, drawing.right, y, 1);
}

// The focus lines lie in the grid gaps above and below the record, across
// the client width; erasing paints them over and puts the grid back.
int32_t HuxTable::DrawFocus(HuxRegionStruct& place, int32_t code) {
  HuxDisplay* display = globalDisplay;
  if (display == nullptr || osHandle == nullptr || !IsAutomaticUpdate(this, 1)) return code;
  const HuxRegionStruct drawing = BeginDraw();
  const HuxRegionStruct record = Pixels(place);
  const int32_t rows[] = {drawing.top + record.top - 1, drawing.top + record.bottom + 1};
  auto lines = [&](const HuxPaletteStruct& palette) {
    display->SetPalette(palette);
    for (int32_t y : rows) display->DrawLine(drawing.left, y, drawing.right, y, 1);
  };
  if (code != kFocusDraw || drawGrid) lines(ResolvePalette(kBackgroundType, 0));
  if (code == kFocusDraw)
    lines(ResolvePalette(kOutlineType, kFocusState));
  else if (drawGrid)
    lines(ResolvePalette(kGridType, kGridState));
  FinishDraw();
  return code;
}

// ---------------------------------------------------------------- record

// A field whose focus differs from the record's selection (the focused
// field of an unselected record, any other field of a selected one) shows
// in the record's selected colours.
int32_t HuxTableRecord::Draw(HuxEventStruct& event, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxRegionStruct update = OwnArea(*this);
  if (code == S_REDISPLAY_REGION) {
    const HuxRegionStruct own = Pixels(region);
    HuxRegionStruct asked = Pixels(PayloadRegion(event));
    update = HuxPixelRegion(asked.left - own.left, asked.top - own.top, asked.right - own.left, asked.bottom - own.top);
  }
  const uint16_t state = static_cast<uint16_t>((GetPaletteState() & ~(kSelectedState | kUnselectedState)) |
                                               kSelectedState);
  HuxPaletteMapStruct rows[3];
  rows[0].type = kTextType;
  rows[0].palette = ResolvePalette(kTextType, state);
  rows[1].type = kBackgroundType;
  rows[1].palette = ResolvePalette(kBackgroundType, state);
  HuxPaletteData selectedColors(rows, 1);
  int32_t fieldsRight = -1;
  for (HuxWindowObject* field : Children()) {
    const HuxRegionStruct place = Pixels(field->region);
    fieldsRight = place.right;
    if (field->ownOSWindow || !Overlaps(place, update)) continue;
    if ((field->focus != 0) != (selected != 0))
      DrawWithPalettes(*field, selectedColors, event, code);
    else
      field->Draw(event, code);
  }
  if (area.left + fieldsRight < area.right) {
    HuxRegionStruct rest = area;
    rest.left = area.left + fieldsRight + 1;
    DrawBackground(rest, code);
  }
  FinishDraw();
  return code;
}

void HuxTableRecord::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (parent != nullptr)
    parent->MapSystemColors(palette, type, state);
  else
    HuxWindow::MapSystemColors(palette, type, state);
}

// ---------------------------------------------------------------- header

int32_t HuxTableHeader::Draw(HuxEventStruct& event, int32_t code) {
  HuxRegionStruct drawing = BeginDraw();
  if (headerType == kCorner) {
    HuxRegionStruct edge = drawing;
    DrawBorder(edge, code);
  } else if (headerType == kRow && virtualField != nullptr) {
    DrawEmptySlots(drawing, code);
  } else if (headerType == kRow && first == nullptr) {
    HuxRegionStruct edge = drawing;
    DrawBorder(edge, code);
  }
  DrawChildrenOver(*this, event, UpdateArea(event, code, OwnArea(*this)), code);
  if (headerType == kColumn && last != nullptr) {
    const int32_t titlesRight = drawing.left + Pixels(AsObject(last)->region).right;
    if (titlesRight < drawing.right) {
      HuxRegionStruct rest = drawing;
      rest.left = titlesRight + 1;
      DrawBackground(rest, code);
    }
  }
  FinishDraw();
  return code;
}

// Below the last label, one raised slot per record step down to the bottom.
void HuxTableHeader::DrawEmptySlots(const HuxRegionStruct& drawing, int32_t code) {
  HuxDisplay* display = globalDisplay;
  auto* table = parent != nullptr && parent->IsA(HuxTable::classID) ? static_cast<HuxTable*>(parent) : nullptr;
  if (display == nullptr || table == nullptr) return;
  const int32_t step = table->recordHeight + table->gridWidth;
  if (step < 1) return;
  const HuxPaletteStruct background = ResolvePalette(kBackgroundType, GetPaletteState());
  int32_t y = last != nullptr ? drawing.top + Pixels(AsObject(last)->region).bottom + 1 : drawing.top;
  for (; y <= drawing.bottom; y += step) {
    HuxRegionStruct slot = HuxPixelRegion(drawing.left, y, drawing.right, y + step - 1);
    DrawShadow(slot, 1, code);
    FillArea(*display, background, slot.left, slot.top, slot.right, slot.bottom);
  }
}

int32_t HuxTableHeader::DrawBorder(HuxRegionStruct& area, int32_t code) { return DrawShadow(area, 1, code); }
