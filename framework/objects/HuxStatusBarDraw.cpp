// The status bar's drawing through the display: its etched top line, its
// background, the objects it holds (they have no windows of their own) and,
// in a sizeable window, the sizing grip; and its colours.
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxSizingGrip.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr uint16_t kLightEdgeType = 32;
constexpr uint16_t kDarkEdgeType = 64;
constexpr uint16_t kBackgroundType = 2;
constexpr int32_t kEdge = 2;
constexpr int32_t kGripReach = 13;  // the grip's last pixel from its first
constexpr int32_t kPixel = 2;

bool DrawsEdge(int32_t code) { return code == S_REDISPLAY || code == S_REDISPLAY_REGION; }
}  // namespace

int32_t HuxStatusBar::Draw(HuxEventStruct& event, int32_t code) {
  HuxRegionStruct area = BeginDraw();
  HuxDisplay* display = globalDisplay;
  if (bordered) {
    if (display != nullptr && DrawsEdge(code)) {
      display->SetPalette(ResolvePalette(kDarkEdgeType, 0));
      display->DrawLine(area.left, area.top, area.right, area.top, 1);
      display->SetPalette(ResolvePalette(kLightEdgeType, 0));
      display->DrawLine(area.left, area.top + 1, area.right, area.top + 1, 1);
    }
    area.top += kEdge;
  }
  DrawBackground(area, code);
  DrawChildren(event, code);
  auto* window = dynamic_cast<HuxWindow*>(parent);
  if (display != nullptr && DrawsEdge(code) && window != nullptr && window->sizeable && sizingGripBitmap != nullptr)
    display->DrawBitmap(area.right - kGripReach, area.bottom - kGripReach, sizingGripBitmap->image);
  FinishDraw();
  return code;
}

// Each child that meets the region to redraw draws itself, told the part
// of it that needs it (relative to its own top left corner).
void HuxStatusBar::DrawChildren(HuxEventStruct& event, int32_t code) {
  HuxRegionStruct redraw = code == S_REDISPLAY_REGION ? PayloadRegion(event) : HuxRegionStruct(region, kPixel);
  if (code != S_REDISPLAY_REGION) {
    redraw.right -= redraw.left;
    redraw.bottom -= redraw.top;
    redraw.left = redraw.top = 0;
  }
  for (HuxWindowObject* child : Children()) {
    const HuxRegionStruct place(child->region, kPixel);
    HuxRegionStruct part;
    if (!place.Intersect(redraw, part)) continue;
    HuxEventStruct own(event.type, 0u, kPixel, part.left - place.left, part.top - place.top, part.right - place.left,
                       part.bottom - place.top);
    child->Draw(own, code);
  }
}

// The border of an object the bar draws.
int32_t HuxStatusBar::DrawBorder(HuxRegionStruct& area, int32_t code) { return DrawShadow(area, -1, code); }

// Its background is the button face even where a literal colour was given.
void HuxStatusBar::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  if (type != kBackgroundType) {
    HuxWindow::MapSystemColors(palette, type, state);
    return;
  }
  const auto face = static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
  palette.rgbForeground = face;
  palette.rgbBackground = face;
}
