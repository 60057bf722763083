// The tool bar's drawing through the display: the etched edge on the side
// that faces the window's interior, then the background; and its colours.
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxToolBar.hpp"

namespace {
constexpr uint16_t kLightEdgeType = 32;
constexpr uint16_t kDarkEdgeType = 64;
constexpr int32_t kEdge = 2;
constexpr uint16_t kBackgroundType = 2;

bool DrawsEdge(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_REGION; }

// The area's side that faces the window's interior moves inwards.
void StepIn(HuxRegionStruct& area, int32_t dock, int32_t by) {
  switch (dock) {
    case HuxToolBar::kTop:
      area.bottom -= by;
      break;
    case HuxToolBar::kLeft:
      area.right -= by;
      break;
    case HuxToolBar::kBottom:
      area.top += by;
      break;
    default:
      area.left += by;
      break;
  }
}

// The one-pixel line along that side.
void DrawEdgeLine(HuxDisplay& display, const HuxRegionStruct& area, int32_t dock) {
  switch (dock) {
    case HuxToolBar::kTop:
      display.DrawLine(area.left, area.bottom, area.right, area.bottom, 1);
      break;
    case HuxToolBar::kLeft:
      display.DrawLine(area.right, area.top, area.right, area.bottom, 1);
      break;
    case HuxToolBar::kBottom:
      display.DrawLine(area.left, area.top, area.right, area.top, 1);
      break;
    default:
      display.DrawLine(area.left, area.top, area.left, area.bottom, 1);
      break;
  }
}
}  // namespace

int32_t HuxToolBar::Draw(HuxEventStruct&, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  if (bordered) DrawBorder(area, code);
  DrawBackground(area, code);
  FinishDraw();
  return code;
}

// The outer line is the light one at the bottom or right of the bar, the
// dark one at its top or left. A bar docked at no edge has none.
int32_t HuxToolBar::DrawBorder(HuxRegionStruct& area, int32_t code) {
  if (dockLocation < kTop || dockLocation > kRight) return code;
  HuxDisplay* display = DrawsEdge(code) ? globalDisplay : nullptr;
  if (display == nullptr) {
    StepIn(area, dockLocation, kEdge);
    return code;
  }
  const HuxPaletteStruct light = ResolvePalette(kLightEdgeType, 0);
  const HuxPaletteStruct dark = ResolvePalette(kDarkEdgeType, 0);
  const bool lightOutside = dockLocation == kTop || dockLocation == kLeft;
  for (const HuxPaletteStruct* palette : {lightOutside ? &light : &dark, lightOutside ? &dark : &light}) {
    display->SetPalette(*palette);
    DrawEdgeLine(*display, area, dockLocation);
    StepIn(area, dockLocation, 1);
  }
  return code;
}

int32_t HuxToolBar::DrawFocus(HuxRegionStruct&, int32_t code) { return code; }

void HuxToolBar::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type == kBackgroundType)
    HuxFillSystemColors(palette, {HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE});
  else
    HuxWindow::MapSystemColors(palette, type, state);
}
