/*
 * Derives two constant tables from standardColors, one in palette byte order and one keyed by
 * pixel characters, and maps an arbitrary palette entry back to an index. Both tables keep the
 * order of standardColors, so an index means the same colour in each. The search runs over
 * bmpPalette and measures plain RGB distance.
 */
#include "core/ImageColors.hpp"

namespace {
constexpr BmpPaletteEntry PaletteEntry(int32_t index) {
  const StandardColor& c = standardColors[index];
  return BmpPaletteEntry{c.blue, c.green, c.red, 0};
}

constexpr XpmColor XpmEntry(int32_t index, const char* characters) {
  const StandardColor& c = standardColors[index];
  return XpmColor{characters, c.red, c.green, c.blue};
}

// Byte differences arrive as signed integers and may be negative; three squares sum to at most 3 *
// 255 * 255 = 195075, well inside 32 bits.
int32_t Square(int32_t value) { return value * value; }
}  // namespace

const BmpPaletteEntry bmpPalette[standardColorCount] = {
    PaletteEntry(0),  PaletteEntry(1),  PaletteEntry(2),  PaletteEntry(3),
    PaletteEntry(4),  PaletteEntry(5),  PaletteEntry(6),  PaletteEntry(7),
    PaletteEntry(8),  PaletteEntry(9),  PaletteEntry(10), PaletteEntry(11),
    PaletteEntry(12), PaletteEntry(13), PaletteEntry(14), PaletteEntry(15),
};

const XpmColor xpmColorTable[standardColorCount] = {
    XpmEntry(0, "0"),  XpmEntry(1, "1"),  XpmEntry(2, "2"),  XpmEntry(3, "3"),
    XpmEntry(4, "4"),  XpmEntry(5, "5"),  XpmEntry(6, "6"),  XpmEntry(7, "7"),
    XpmEntry(8, "8"),  XpmEntry(9, "9"),  XpmEntry(10, "A"), XpmEntry(11, "B"),
    XpmEntry(12, "C"), XpmEntry(13, "D"), XpmEntry(14, "E"), XpmEntry(15, "F"),
};

int32_t FindNearestColor(const BmpPaletteEntry& entry) {
  int32_t best = 0;
  int32_t bestDistance = 0;
  for (int32_t k = 0; k < standardColorCount; ++k) {
    const BmpPaletteEntry& standard = bmpPalette[k];
    int32_t distance = Square(entry.red - standard.red) + Square(entry.green - standard.green) +
                       Square(entry.blue - standard.blue);
    // Index 0 is taken unconditionally, because no distance could be below the initial
    // bestDistance of 0.
    if (k == 0 || distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
    if (distance == 0) break;
  }
  return best;
}
