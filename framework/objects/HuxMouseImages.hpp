// The rows of the mouse image table: code, system cursor and built-in
// picture with its hot spot.
#pragma once

#include <cstdint>
#include <vector>

struct HuxMouseImageRow {
  int32_t code;
  int32_t systemCursor;  // IDC_ identifier, 0 for none
  int32_t width;
  int32_t height;
  int32_t hotSpotX;
  int32_t hotSpotY;
  // Lines of width characters, height of them; null for a clear picture
  // (the row shows its system cursor).
  const char* const* picture;
};

const HuxMouseImageRow* HuxMouseImageRows();
extern const int HuxMouseImageRowCount;

// The row's picture as palette-index pixels, width * height of them.
std::vector<uint8_t> HuxMouseImagePixels(const HuxMouseImageRow& row);
