/*
 * Turns a signed depth into an ordered list of one-pixel lines, then draws that list into the
 * display. The list is computed without touching the display, so the geometry stands apart from
 * the drawing. The region is passed by reference and shrinks as the rings are made, so the caller
 * goes on with what lies inside the edge.
 */
#include "objects/HuxShadow.hpp"

#include <cstdlib>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
using P = HuxShadowPalette;

struct RingPalettes {
  P topLeft;
  P bottomRight;
};

// The palette's background colour, index and literal, as its foreground.
HuxPaletteStruct BackgroundAsForeground(HuxPaletteStruct palette) {
  palette.colorForeground = palette.colorBackground;
  palette.rgbForeground = palette.rgbBackground;
  return palette;
}

// Depth -2 gives Dark and Light outside, DarkBackground and LightBackground inside; depth 2 gives
// LightBackground and DarkBackground outside, Light and Dark inside. Depth 1 falls through to the
// last pair.
RingPalettes PalettesOf(int32_t depth, int32_t ring) {
  if (depth == 0) return ring == 0 ? RingPalettes{P::Dark, P::Light} : RingPalettes{P::Light, P::Dark};
  if (depth < 0)
    return ring == 0 ? RingPalettes{P::Dark, P::Light} : RingPalettes{P::DarkBackground, P::LightBackground};
  if (depth > 1 && ring == 0) return {P::LightBackground, P::DarkBackground};
  return {P::Light, P::Dark};
}
}  // namespace

void HuxShrinkRegion(HuxRegionStruct& region, int32_t n) {
  region.left += n;
  region.top += n;
  region.right -= n;
  region.bottom -= n;
}

std::vector<HuxShadowLine> HuxShadowRings(HuxRegionStruct& r, int32_t depth) {
  int32_t rings = depth == 0 ? 2 : std::abs(depth);
  std::vector<HuxShadowLine> lines;
  for (int32_t ring = 0; ring < rings; ++ring) {
    RingPalettes p = PalettesOf(depth, ring);
    // Each edge moves in as soon as its line is stored, so the next line stops short of it and no
    // corner is listed twice. From 0, 0, 9, 9 the right line is column 9 down to row 8, and the
    // ring leaves 1, 1, 8, 8.
    lines.push_back({p.bottomRight, r.left, r.bottom, r.right, r.bottom});
    --r.bottom;
    lines.push_back({p.bottomRight, r.right, r.top, r.right, r.bottom});
    --r.right;
    lines.push_back({p.topLeft, r.left, r.top, r.right, r.top});
    ++r.top;
    lines.push_back({p.topLeft, r.left, r.top, r.left, r.bottom});
    ++r.left;
  }
  return lines;
}

int32_t HuxDrawShadow(HuxWindowObject& object, HuxDisplay& display, HuxRegionStruct& region, int32_t depth,
                      int32_t code) {
  if (code != S_REDISPLAY && code != S_REDISPLAY_REGION) {
    HuxShrinkRegion(region, std::abs(depth));
    return code;
  }
  HuxDrawShadowLines(object, display, HuxShadowRings(region, depth));
  return code;
}

void HuxDrawShadowLines(HuxWindowObject& object, HuxDisplay& display, const std::vector<HuxShadowLine>& lines) {
  uint16_t state = object.GetPaletteState();
  const HuxPaletteStruct light = object.ResolvePalette(32, state);
  const HuxPaletteStruct dark = object.ResolvePalette(64, state);
  // The order must match the values of HuxShadowPalette, which index this array below.
  const HuxPaletteStruct palettes[] = {light, dark, BackgroundAsForeground(light), BackgroundAsForeground(dark)};
  for (const HuxShadowLine& line : lines) {
    display.SetPalette(palettes[static_cast<int>(line.palette)]);
    display.DrawLine(line.x1, line.y1, line.x2, line.y2, 1);
  }
}
