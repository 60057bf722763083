#include "objects/HuxShadow.hpp"

#include <cstdlib>

namespace {
using P = HuxShadowPalette;

struct RingPalettes {
  P topLeft;
  P bottomRight;
};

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
