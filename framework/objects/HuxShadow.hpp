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

class HuxDisplay;
class HuxWindowObject;

// The light (type 32) and dark (type 64) palettes, and the same palettes
// with their background colour used as the foreground.
enum class HuxShadowPalette { Light = 0, Dark = 1, LightBackground = 2, DarkBackground = 3 };

struct HuxShadowLine {
  HuxShadowPalette palette;
  int32_t x1, y1, x2, y2;
};

// The lines of the edge over a pixel region, in drawing order; the region
// is shrunk by one pixel on each side per ring.
std::vector<HuxShadowLine> HuxShadowRings(HuxRegionStruct& region, int32_t depth);
// A region shrunk by n pixels on each side.
void HuxShrinkRegion(HuxRegionStruct& region, int32_t n);

// Draws an object's edge into the display, which the caller has begun
// drawing: for S_REDISPLAY and S_REDISPLAY_REGION the rings with the
// object's light and dark palettes for its palette state; any other code
// only shrinks the region by |depth|. Answers the code.
int32_t HuxDrawShadow(HuxWindowObject& object, HuxDisplay& display, HuxRegionStruct& region, int32_t depth,
                      int32_t code);
// Draws the lines, each with its palette of the object's light and dark
// palettes for its palette state.
void HuxDrawShadowLines(HuxWindowObject& object, HuxDisplay& display, const std::vector<HuxShadowLine>& lines);
