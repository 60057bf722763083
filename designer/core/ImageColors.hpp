// The standard colours as the image files store them: BMP palette entries
// (blue, green, red, 0) and the XPM pixel characters with their colours.
#pragma once

#include <cstdint>

#include "core/StandardColors.hpp"

struct BmpPaletteEntry {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};

struct XpmColor {
  const char* characters;  // "0" to "9", then "A" to "F"
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

extern const BmpPaletteEntry bmpPalette[standardColorCount];
extern const XpmColor xpmColorTable[standardColorCount];

// The index of the standard colour nearest the entry (squared distance of
// the components); of equal distances the lower index wins.
int32_t FindNearestColor(const BmpPaletteEntry& entry);
