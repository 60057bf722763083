// How an image draws itself: on its own window, or as a wallpaper on its
// parent's whole drawing region; its border or edit-mode frame; the
// background where no bitmap covers; then the bitmap through the native half.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxImage.hpp"

namespace {
constexpr int32_t kDottedLine = 1;
constexpr int32_t kBlack = 0;

// Edges are inclusive, so equal edges still hold one pixel.
bool IsEmpty(const HuxRegionStruct& region) { return region.left > region.right || region.top > region.bottom; }
}  // namespace

HuxImage::Centring HuxImage::Centre(const HuxRegionStruct& area, int32_t width, int32_t height) {
  Centring centring;
  HuxRegionStruct& box = centring.box;
  box = area;
  // With an area from 0 to 99, width 40 gives 61 / 2 = 30 and a box from 30 to 69. A bitmap wider
  // than the area gets a box beyond its edges, and the side strips turn out empty.
  box.left = area.left + (area.right - area.left + 1 - width + 1) / 2;
  box.top = area.top + (area.bottom - area.top + 1 - height + 1) / 2;
  box.right = box.left + width - 1;
  box.bottom = box.top + height - 1;
  HuxRegionStruct above = area, below = area, left = area, right = area;
  above.bottom = box.top - 1;
  below.top = box.bottom + 1;
  left.top = right.top = box.top;
  left.bottom = right.bottom = box.bottom;
  left.right = box.left - 1;
  right.left = box.right + 1;
  centring.strips[0] = above;
  centring.strips[1] = below;
  centring.strips[2] = left;
  centring.strips[3] = right;
  return centring;
}

int32_t HuxImage::Draw(HuxEventStruct&, int32_t code) {
  // BeginDraw and FinishDraw must both go to this same object, on each way out.
  HuxWindowObject* canvas = wallpaper && parent != nullptr ? parent : this;
  HuxRegionStruct area = canvas->BeginDraw();
  if (bordered) {
    DrawBorder(area, code);
  } else if (editMode) {
    if (HuxDisplay* display = globalDisplay) {
      HuxPaletteStruct frame = display->GetPalette();
      frame.lineStyle = kDottedLine;
      frame.colorForeground = kBlack;
      display->SetPalette(frame);
      display->DrawRectangle(area.left, area.top, area.right, area.bottom, 1, 0);
    }
  }
  if (osBitmap == nullptr) {
    DrawBackground(area, code);
    // The drawing begun above has to be finished here too, before the early return.
    canvas->FinishDraw();
    return -1;
  }
  if (wallpaper && !scaled && !tiled) {
    Centring centring = Centre(area, imageWidth, imageHeight);
    // Only the strips get background, so the pixels under the bitmap are not painted twice.
    for (HuxRegionStruct& strip : centring.strips)
      if (!IsEmpty(strip)) DrawBackground(strip, code);
    // The blit below then places its single copy at the centred box instead of the area's corner.
    area = centring.box;
  }
  BlitOSImage(area);
  canvas->FinishDraw();
  return code;
}
