// The portable half of turning pictures into native images and back: the
// device-independent bitmap and transparency mask of a picture, its colour
// table, the picture read back from such a bitmap, and the two masks of a
// 32 by 32 mouse pointer. The display's native image operations hand these
// buffers to the system as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/HuxImageData.hpp"

class HuxColorTable;
struct HuxMouseStruct;

// Whether the picture has pixels to convert.
bool HuxHasPixels(const HuxImageStruct& image);

// Bytes of a row of 8-bit pixels, and of a row of the transparency mask.
int32_t HuxDibRowBytes(int32_t width);
int32_t HuxMaskRowBytes(int32_t width);
// Bytes of a row of a 1-bit bitmap read back from the system.
int32_t HuxReadMaskRowBytes(int32_t width);

// A picture as an 8-bit device-independent bitmap, rows bottom-up, and its
// mask, rows top-down, most significant bit first, a set bit transparent.
struct HuxDibImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t rowBytes = 0;
  int32_t maskRowBytes = 0;
  std::vector<uint8_t> rows;
  std::vector<uint8_t> mask;
  bool transparent = false;  // some pixel is transparent: the mask is needed
  // Entries of the colour table the bitmap needs, 2 to HUX_COLOR_COUNT.
  int32_t colorCount = 2;
};

// False, with the bitmap left empty, when the picture has no pixels. A
// transparent pixel is stored as colour 0 and sets its mask bit; a pixel
// outside the colour table (127 to 254) is stored as colour 0, so the
// table never needs more than the display's entries.
bool HuxBuildDib(const HuxImageStruct& image, HuxDibImage& dib);

// The colour table the bitmap's header carries: on a palette device
// count 16-bit positions of the logical palette (the low 16 bits of each
// entry), otherwise count blue, green, red, 0 quads of the entries.
std::vector<uint8_t> HuxDibColors(const HuxColorTable& table, int32_t count, bool paletteDevice);

// What each 8-bit value of a bitmap read back stands for: the low byte of
// the 16-bit palette positions the system answered (count of them).
std::vector<uint8_t> HuxPixelsFromPositions(const uint16_t* positions, int32_t count);

// A picture from a bitmap read back: rows of 8-bit values bottom-up
// (HuxDibRowBytes), an optional mask of 1-bit rows bottom-up
// (HuxReadMaskRowBytes) whose set bits give HUX_TRANSPARENT_PIXEL, and
// the colour index of each 8-bit value (256 of them). pixels holds
// width * height bytes, top row first.
void HuxReadDib(int32_t width, int32_t height, const uint8_t* rows, const uint8_t* mask,
                const std::vector<uint8_t>& pixelOfValue, uint8_t* pixels);

// The masks of a 32 by 32 cursor with the picture centred, 4 bytes a row,
// most significant bit first: AND bits for transparent pixels and the
// margin, XOR bits for pixels that are neither transparent nor colour 0.
constexpr int32_t HUX_CURSOR_SIZE = 32;
struct HuxCursorMasks {
  uint8_t andMask[HUX_CURSOR_SIZE * HUX_CURSOR_SIZE / 8] = {};
  uint8_t xorMask[HUX_CURSOR_SIZE * HUX_CURSOR_SIZE / 8] = {};
  int32_t hotSpotX = 0;
  int32_t hotSpotY = 0;
};

// False when the picture has no pixels. A picture larger than the cursor
// in either direction keeps its centre: the pixels past the cursor's edges
// are left out, and the hot spot is kept within the cursor.
bool HuxBuildCursorMasks(const HuxMouseStruct& image, HuxCursorMasks& masks);
