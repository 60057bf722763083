// What the status bar and the tool bar share: the settings every new bar
// starts with, a palette search that tries the bar's own map before the
// window object's, and the conversion of a bar's region.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

// Bordered, not destroyable, moveable or sizeable, noncurrent, a support
// object of region type 2 (through the bar's own setters).
inline void HuxGiveBarSettings(HuxWindow& bar) {
  bar.SetBordered(1);
  bar.SetDestroyable(0);
  bar.SetMoveable(0);
  bar.SetNoncurrent(1);
  bar.SetRegionType(2);
  bar.SetSizeable(0);
  bar.SetSupportObject(1);
}

inline const HuxPaletteStruct* HuxMapBarPalette(HuxWindow& bar, const HuxPaletteMapStruct* map, uint16_t type,
                                                uint16_t state) {
  if (const HuxPaletteStruct* own = bar.SearchPaletteMap(map, type, state)) return own;
  return bar.HuxWindow::MapPalette(type, state);
}

// The window object's conversion, with pixels added to the bottom of a bar
// whose own region is in cells (its edge, less what its cells keep free):
// they come off before the region becomes cells, so a region converted
// there and back is the same.
inline void HuxConvertBarRegion(HuxWindow& bar, HuxRegionStruct& target, int32_t type, int32_t extraPixels) {
  if (target.coordinateType == type) return;
  constexpr int32_t kPixel = 2;
  if (type == 0) target.bottom -= HuxCoordinateStruct::ConvertYValue(extraPixels, kPixel, target.coordinateType);
  bar.HuxWindowObject::ConvertRegion(target, type);
  if (bar.coordinateType == 0) target.bottom += HuxCoordinateStruct::ConvertYValue(extraPixels, kPixel, type);
}
