// The arithmetic of a tool bar's layout, in pixels: where its children go
// when it wraps them, and where the bar lies along its edge of the area
// its window leaves it.
//
// A bar docked at the top or bottom lays its children out in rows from the
// left, one a child's width after the other (they touch), all as high as
// the tallest (at least 1); a child that would pass the bar's width - 2
// opens a new row 2 pixels below. Margins are 2 pixels; a bordered bar
// docked at the bottom starts 2 pixels further down, below its edge. Its
// thickness is the rows' extent + 2, plus 2 for the edge of a bordered
// bar. A bar docked at the left or right does the same with the axes
// swapped (columns; a bordered bar docked at the right starts further in).
//
// The test for a new row is made for the first child of a row too: a child
// wider than the bar's width - 4 stands alone below an empty row.
//
// When a bordered bar's thickness changes, its etched edge moves: the
// 2-pixel bands where the edge lay and where it lies now are drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxRegion.hpp"

struct HuxToolSize {
  int32_t width;
  int32_t height;
};

struct HuxToolBarWrap {
  // The children's regions (pixels, in the bar), in list order.
  std::vector<HuxRegionStruct> places;
  int32_t thickness = 0;
};

// The children of the sizes given wrapped in a bar docked there (0 top, 1
// left, 2 bottom, 3 right) whose length along its edge (the width of a
// top or bottom bar, the height of a left or right bar) is given. Without
// children, or docked elsewhere, nothing is placed and the thickness is 0.
HuxToolBarWrap HuxWrapToolBar(int32_t dock, bool bordered, int32_t length, const std::vector<HuxToolSize>& sizes);

// The bar's region (pixels) in the area: it keeps the area's edge it is
// docked at and takes the thickness across it. An area docked elsewhere is
// answered as it is.
HuxRegionStruct HuxDockToolBar(const HuxRegionStruct& area, int32_t dock, int32_t thickness);

// The bands of a bordered bar's edge to draw again after a resize from the
// size before to the size now (width and height in pixels), in the bar's
// own pixels and in drawing order: where the edge lay, then where it lies.
// None when the thickness stayed, or for a bar docked elsewhere.
std::vector<HuxRegionStruct> HuxToolBarEdgeBands(int32_t dock, const HuxToolSize& before, const HuxToolSize& now);
