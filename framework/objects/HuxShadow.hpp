// The lines of a 3-D edge, computed the same on every platform; the
// drawing operation sets each line's palette into the display and draws it.
//
// An edge of depth d is |d| rings (two for depth 0), from the outside in;
// each ring draws its bottom and right lines with the bottom-right palette,
// then its top and left lines with the top-left one, and shrinks the region
// by one pixel on each side. Positive depths are raised, negative ones
// sunken, depth 0 an etched line.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxRegion.hpp"

// The light (type 32) and dark (type 64) palettes, and the same palettes
// with their background colour used as the foreground.
enum class HuxShadowPalette { Light, Dark, LightBackground, DarkBackground };

struct HuxShadowLine {
  HuxShadowPalette palette;
  int32_t x1, y1, x2, y2;
};

// The lines of the edge over a pixel region, in drawing order; the region
// is shrunk by one pixel on each side per ring.
std::vector<HuxShadowLine> HuxShadowRings(HuxRegionStruct& region, int32_t depth);
// A region shrunk by n pixels on each side.
void HuxShrinkRegion(HuxRegionStruct& region, int32_t n);
