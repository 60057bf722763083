// What the status bar and the tool bar share: the settings every new bar
// starts with, and a palette search that tries the bar's own map before
// the window object's.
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
