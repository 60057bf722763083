// The tool bar's layout arithmetic: rows of a horizontal bar, columns of a
// vertical one, worked out once along the bar and across it.
#include "objects/HuxToolBarWrap.hpp"

#include <algorithm>

namespace {
constexpr int32_t kTop = 0;
constexpr int32_t kLeft = 1;
constexpr int32_t kBottom = 2;
constexpr int32_t kRight = 3;
constexpr int32_t kMargin = 2;
constexpr int32_t kEdge = 2;
}  // namespace

HuxToolBarWrap HuxWrapToolBar(int32_t dock, bool bordered, int32_t length, const std::vector<HuxToolSize>& sizes) {
  HuxToolBarWrap wrap;
  if (sizes.empty() || dock < kTop || dock > kRight) return wrap;
  const bool horizontal = dock == kTop || dock == kBottom;
  // Along the bar and across it, whichever its edge.
  auto along = [&](const HuxToolSize& size) { return horizontal ? size.width : size.height; };
  auto across = [&](const HuxToolSize& size) { return horizontal ? size.height : size.width; };
  int32_t band = 1;
  for (const HuxToolSize& size : sizes) band = std::max(band, across(size));
  // The edge of a bar docked at the bottom or right lies on the side the
  // rows start from.
  int32_t row = bordered && (dock == kBottom || dock == kRight) ? kMargin + kEdge : kMargin;
  int32_t at = kMargin;
  for (const HuxToolSize& size : sizes) {
    const int32_t extent = along(size);
    if (at + extent > length - kMargin) {
      row += band + kMargin;
      at = kMargin;
    }
    if (horizontal)
      wrap.places.push_back(HuxPixelRegion(at, row, at + extent - 1, row + band - 1));
    else
      wrap.places.push_back(HuxPixelRegion(row, at, row + band - 1, at + extent - 1));
    at += extent;
  }
  wrap.thickness = row + band + kMargin + (bordered ? kEdge : 0);
  return wrap;
}

HuxRegionStruct HuxDockToolBar(const HuxRegionStruct& area, int32_t dock, int32_t thickness) {
  HuxRegionStruct placed = area;
  switch (dock) {
    case kTop:
      placed.bottom = area.top + thickness - 1;
      break;
    case kBottom:
      placed.top = area.bottom - thickness + 1;
      break;
    case kLeft:
      placed.right = area.left + thickness - 1;
      break;
    case kRight:
      placed.left = area.right - thickness + 1;
      break;
    default:
      break;
  }
  return placed;
}

// A top or left bar's edge lies at its far side, so it moves with the
// thickness; a bottom or right bar's at its near side, where the old edge
// now lies as far in as the bar grew.
std::vector<HuxRegionStruct> HuxToolBarEdgeBands(int32_t dock, const HuxToolSize& before, const HuxToolSize& now) {
  const bool horizontal = dock == kTop || dock == kBottom;
  const int32_t was = horizontal ? before.height : before.width;
  const int32_t is = horizontal ? now.height : now.width;
  if (was == is || dock < kTop || dock > kRight) return {};
  const bool farSide = dock == kTop || dock == kLeft;
  const int32_t lay = farSide ? was - kEdge : is - was;
  const int32_t lies = farSide ? is - kEdge : 0;
  std::vector<HuxRegionStruct> bands;
  for (int32_t at : {lay, lies}) {
    if (horizontal)
      bands.push_back(HuxPixelRegion(0, at, now.width - 1, at + kEdge - 1));
    else
      bands.push_back(HuxPixelRegion(at, 0, at + kEdge - 1, now.height - 1));
  }
  return bands;
}
