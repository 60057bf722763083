/*
 * Takes a tip from text to screen in three steps: measuring splits and sizes the lines, placing
 * fits the resulting width and height into the screen by arithmetic alone, and drawing paints into
 * the placed region. Drawing steps down by the line heights stored while measuring, so both need
 * the display in the same font.
 */
#include "objects/HuxTipBox.hpp"

#include <algorithm>
#include <cstring>

#include "objects/HuxDisplay.hpp"

namespace {
constexpr int32_t kLeftJustified = 0;
constexpr int32_t kCentred = 2;
constexpr int32_t kNoHotKey = -1;
}  // namespace

HuxTipBox HuxMeasureTip(HuxDisplay& display, const char* text) {
  HuxTipBox box;
  // The exit comes after a line is stored, so an empty text still yields one line of length 0.
  for (const char* start = text;;) {
    const char* end = std::strchr(start, '\n');
    const int32_t length = static_cast<int32_t>(end != nullptr ? end - start : std::strlen(start));
    HuxRegionStruct size = display.GetTextSize(start, length);
    box.lines.push_back({start, length, size.bottom});
    box.width = std::max(box.width, size.right);
    box.height += size.bottom;
    if (end == nullptr) break;
    start = end + 1;
  }
  box.width += 2 * HuxDisplay::cellWidth;
  box.height += 2 * display.preSpace;
  return box;
}

HuxRegionStruct HuxPlaceTip(int32_t x, int32_t y, int32_t below, int32_t width, int32_t height,
                            int32_t columns, int32_t lines) {
  int32_t left = x;
  int32_t top = y + below;
  // The maximum is applied last, so a box wider than the screen starts at 0. With 100 columns, x
  // 90 and width 30 give left 70 and right 99.
  left = std::max(0, std::min(left, columns - width));
  top = std::max(0, std::min(top, lines - height));
  return HuxPixelRegion(left, top, left + width - 1, top + height - 1);
}

void HuxDrawTip(HuxDisplay& display, const HuxTipBox& box, const HuxRegionStruct& region) {
  display.DrawRectangle(region.left, region.top, region.right, region.bottom, 1, 1);
  if (box.lines.size() == 1) {
    const HuxTipLine& line = box.lines.front();
    display.DrawText(region.left, region.top, region.right, region.bottom, line.text, line.length, kCentred,
                     kCentred, kNoHotKey, 0);
    return;
  }
  int32_t top = region.top + display.preSpace;
  const int32_t left = region.left + HuxDisplay::cellWidth;
  for (const HuxTipLine& line : box.lines) {
    // Bottom edges are inclusive, hence the - 1: the next line starts one pixel lower.
    display.DrawText(left, top, region.right - HuxDisplay::cellWidth, top + line.height - 1, line.text, line.length,
                     kLeftJustified, 0, kNoHotKey, 0);
    top += line.height;
  }
}
