// Where the spin control's field and arrows lie, and how a spin control
// without a native window of its own draws its arrows; its colours.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSpinArrows.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr int32_t kSystemWindow = 5;  // the system's window colour
constexpr int8_t kSilver = 7;
constexpr int8_t kBlack = 0;
constexpr int32_t kArrowDepth = 2;
}  // namespace

void HuxSpinControl::LayOut() {
  const HuxRegionStruct pixels(region, 2);
  // Both edges belong to the region, so 0 to 99 is a width of 100.
  const int32_t width = pixels.right - pixels.left + 1;
  const int32_t height = pixels.bottom - pixels.top + 1;
  if (HuxWindowObject* field = Field()) {
    field->region = HuxSpinArrows::FieldRegion(width, height);
    field->ApplyRegion();
  }
  // Without a native window of its own there is no control to place; Draw then paints the arrows
  // itself.
  if (osHandle != nullptr && ownOSWindow) {
    const HuxSpinArrows::Place place = HuxSpinArrows::ControlPlace(width, height);
    PlaceOSArrows(place.left, place.top, place.width, place.height);
  }
}

int32_t HuxSpinControl::Draw(HuxEventStruct& event, int32_t code) {
  if (code == S_FOCUS_GAINED || code == S_FOCUS_LOST) return code;
  if (osHandle != nullptr && ownOSWindow) return code;
  const HuxRegionStruct area = BeginDraw();
  const HuxSpinArrows::Drawn arrows = HuxSpinArrows::Layout(area);
  if (globalDisplay != nullptr) {
    DrawArrow(arrows.upBox, arrows.up);
    DrawArrow(arrows.downBox, arrows.down);
  }
  FinishDraw();
  // The field's part is drawn as the window object's, without the arrows.
  const HuxRegionStruct whole = region;
  // The base drawing works from region, so it is narrowed for that one call and put back after it.
  // The conversion comes first because the arrows' width is in pixels: with an area of 0 to 99 and
  // a height of 20, 99 - 84 takes 15 columns off.
  ConvertRegion(region, 2);
  region.right -= area.right - arrows.rest.right;
  HuxWindowObject::Draw(event, code);
  region = whole;
  return code;
}

// The box is a copy, so the caller's layout stays as it was. The colours are set on the display's
// current palette, leaving its other settings alone, and black follows silver because the triangle
// lies on the filled box.
void HuxSpinControl::DrawArrow(HuxRegionStruct box, const HuxSpinArrows::Point (&triangle)[3]) {
  HuxDisplay& display = *globalDisplay;
  DrawShadow(box, kArrowDepth, S_REDISPLAY);
  HuxPaletteStruct face = display.GetPalette();
  face.colorForeground = face.colorBackground = kSilver;
  display.SetPalette(face);
  display.DrawRectangle(box.left, box.top, box.right, box.bottom, 0, 1);
  face.colorForeground = face.colorBackground = kBlack;
  display.SetPalette(face);
  const int32_t points[] = {triangle[0].x, triangle[0].y, triangle[1].x, triangle[1].y, triangle[2].x, triangle[2].y};
  display.DrawPolygon(3, points, 1, 1, 1);
}

void HuxSpinControl::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type == kBackgroundType)
    HuxFillSystemColors(palette, {kSystemWindow, kSystemWindow});
  else
    HuxWindow::MapSystemColors(palette, type, state);
}
