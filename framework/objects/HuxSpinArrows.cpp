/*
 * Splits a spin control between field and arrows with whole-number pixel arithmetic on inclusive
 * edges, both for placing windows and for drawing without them.
 */
#include "objects/HuxSpinArrows.hpp"

int32_t HuxSpinArrows::Width(int32_t height) { return height * 3 / 4; }

HuxRegionStruct HuxSpinArrows::FieldRegion(int32_t width, int32_t height) {
  return HuxPixelRegion(0, 0, width - 1 - Width(height), height - 1);
}

HuxSpinArrows::Place HuxSpinArrows::ControlPlace(int32_t width, int32_t height) {
  int32_t w = Width(height);
  return {width - 1 - w, 0, w, height - 1};
}

// A drawing region 0, 0, 99, 19 gives arrows 15 wide from column 85, boxes of rows 0 to 9 and 10
// to 19, the up triangle (90, 6), (94, 6), (92, 4), and a rest ending at column 84.
HuxSpinArrows::Drawn HuxSpinArrows::Layout(const HuxRegionStruct& drawing) {
  const int32_t h = drawing.bottom - drawing.top + 1;
  const int32_t w = Width(h);
  const int32_t areaLeft = drawing.right - w + 1;
  const int32_t half = h / 2;
  const int32_t mid = drawing.top + half;
  const int32_t s = w / 2;
  const int32_t q = half / 2;
  const int32_t cx = areaLeft + s;
  const int32_t upBase = drawing.top + q + s / 6;
  const int32_t downBase = mid + q - s / 6;

  Drawn drawn;
  drawn.upBox = HuxPixelRegion(areaLeft, drawing.top, drawing.right, mid - 1);
  drawn.downBox = HuxPixelRegion(areaLeft, mid, drawing.right, mid + half - 1);
  drawn.up[0] = {cx - s / 3, upBase};
  drawn.up[1] = {cx + s / 3, upBase};
  drawn.up[2] = {cx, upBase - s / 3};
  drawn.down[0] = {cx - s / 3, downBase};
  drawn.down[1] = {cx + s / 3, downBase};
  drawn.down[2] = {cx, downBase + s / 3};
  drawn.rest = drawing;
  drawn.rest.right -= w;
  return drawn;
}
