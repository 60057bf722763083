// The quick tip's box: the text split into lines at "\n" and measured in the
// display's current font, placed below the pointer and kept inside the
// screen, and drawn as a frame filled with the background colour holding the
// text (one line centred both ways; several left-justified, one below the
// other, a cell width in from the left and the display's pre-space below
// the top).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxRegion.hpp"

class HuxDisplay;

struct HuxTipLine {
  const char* text;  // into the measured text, which must outlive the box
  int32_t length;
  int32_t height;
};

struct HuxTipBox {
  std::vector<HuxTipLine> lines;
  int32_t width = 0;  // the widest line and the margins
  int32_t height = 0;
};

HuxTipBox HuxMeasureTip(HuxDisplay& display, const char* text);

// The box's pixel region with its top left at (x, y + below) and exactly
// width by height pixels, moved in so that it ends at the screen's last
// column and line, and starts at none before the first.
HuxRegionStruct HuxPlaceTip(int32_t x, int32_t y, int32_t below, int32_t width, int32_t height,
                            int32_t columns, int32_t lines);

void HuxDrawTip(HuxDisplay& display, const HuxTipBox& box, const HuxRegionStruct& region);
