// The rows of the mouse image table: code, system cursor and built-in
// picture with its hot spot.
#pragma once

#include <cstdint>
#include <vector>

// Lines of pixel characters laid at a place in a picture.
struct HuxMouseLayer {
  const char* const* lines;  // null: no layer
  int32_t lineCount;
  int32_t x;
  int32_t y;
};

struct HuxMouseImageRow {
  int32_t code;
  int32_t systemCursor;  // IDC_ identifier, 0 for none
  int32_t width;
  int32_t height;
  int32_t hotSpotX;
  int32_t hotSpotY;
  // Drawn one over the other; none for a clear picture.
  HuxMouseLayer layers[4];

  bool Drawn() const;
};

const HuxMouseImageRow* HuxMouseImageRows();
extern const int HuxMouseImageRowCount;

// The row's picture as palette-index pixels, width * height of them.
std::vector<uint8_t> HuxMouseImagePixels(const HuxMouseImageRow& row);
