/*
 * Converts pictures, one byte a pixel from the top row down, into bottom-up bitmaps and bit masks,
 * and converts such bitmaps back. HuxBuildDib fills the rows and the mask and finds the colour
 * count, which suits HuxDibColors as its count. On the way back HuxPixelsFromPositions makes the
 * lookup table that HuxReadDib takes, so it has to run first. HuxBuildCursorMasks works on its own
 * and centres a picture in two masks of fixed size. No state is kept between calls.
 */
#include "objects/HuxImageConversion.hpp"

#include <algorithm>

#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplayTables.hpp"

namespace {

// Integer division drops the remainder, so 5 with multiple 4 gives 8 / 4 * 4 = 8, while 8 stays 8.
int32_t RoundUp(int32_t value, int32_t multiple) { return (value + multiple - 1) / multiple * multiple; }

// The leftmost pixel is the highest bit: column 10 is bit 0x20 of byte 1.
void SetBit(uint8_t* row, int32_t column) { row[column / 8] |= static_cast<uint8_t>(0x80 >> (column % 8)); }

bool BitSet(const uint8_t* row, int32_t column) { return (row[column / 8] & (0x80 >> (column % 8))) != 0; }

// A picture position moved into the cursor, kept within it; stored hot
// spots come from files and may be anything.
int32_t CursorPosition(int32_t position, int32_t offset) {
  // Added in 64 bits so that a huge stored position cannot overflow before it is clamped to 0 to
  // 31.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{position} + offset, 0, HUX_CURSOR_SIZE - 1));
}

}  // namespace

bool HuxHasPixels(const HuxImageStruct& image) {
  return image.array != nullptr && HuxImageData::PixelCount(image.width, image.height) > 0;
}

int32_t HuxDibRowBytes(int32_t width) { return RoundUp(width, 4); }
// Mask rows built here end on 2 bytes, those read back on 4: a width of 10 needs 2 bytes here but
// 4 in HuxReadMaskRowBytes. The two must not be exchanged.
int32_t HuxMaskRowBytes(int32_t width) { return RoundUp((width + 7) / 8, 2); }
int32_t HuxReadMaskRowBytes(int32_t width) { return RoundUp((width + 7) / 8, 4); }

bool HuxBuildDib(const HuxImageStruct& image, HuxDibImage& dib) {
  dib = HuxDibImage();
  if (!HuxHasPixels(image)) return false;
  dib.width = image.width;
  dib.height = image.height;
  dib.rowBytes = HuxDibRowBytes(image.width);
  dib.maskRowBytes = HuxMaskRowBytes(image.width);
  // The zero fill matters: transparent and out-of-range pixels are never written to the rows and
  // so stay colour 0.
  dib.rows.assign(static_cast<size_t>(dib.rowBytes) * image.height, 0);
  dib.mask.assign(static_cast<size_t>(dib.maskRowBytes) * image.height, 0);
  const uint8_t* pixel = image.array;
  for (int32_t i = 0; i < image.height; ++i) {
    // The rows are flipped but the mask is not: with height 3, picture row 0 goes to bitmap row 2
    // and mask row 0.
    uint8_t* row = &dib.rows[static_cast<size_t>(image.height - 1 - i) * dib.rowBytes];
    uint8_t* maskRow = &dib.mask[static_cast<size_t>(i) * dib.maskRowBytes];
    for (int32_t j = 0; j < image.width; ++j, ++pixel) {
      if (*pixel == HUX_TRANSPARENT_PIXEL) {
        dib.transparent = true;
        SetBit(maskRow, j);
      } else if (*pixel < HUX_COLOR_COUNT) {
        row[j] = *pixel;
        // The count is the highest index plus one, so a picture using only colour 5 needs 6
        // entries.
        dib.colorCount = std::max(dib.colorCount, *pixel + 1);
      }
    }
  }
  return true;
}

std::vector<uint8_t> HuxDibColors(const HuxColorTable& table, int32_t count, bool paletteDevice) {
  std::vector<uint8_t> colors;
  for (int32_t i = 0; i < count; ++i) {
    uint32_t entry = table.Entry(i);
    if (paletteDevice) {
      // Low byte first, as 16-bit values lie in memory on Windows.
      colors.push_back(static_cast<uint8_t>(entry));
      colors.push_back(static_cast<uint8_t>(entry >> 8));
    } else {
      colors.push_back(static_cast<uint8_t>(entry >> 16));  // blue
      colors.push_back(static_cast<uint8_t>(entry >> 8));   // green
      colors.push_back(static_cast<uint8_t>(entry));        // red
      colors.push_back(0);
    }
  }
  return colors;
}

std::vector<uint8_t> HuxPixelsFromPositions(const uint16_t* positions, int32_t count) {
  // Always 256 entries, so any byte in a row can index it; values without a position give colour
  // 0.
  std::vector<uint8_t> pixelOfValue(256, 0);
  for (int32_t i = 0; i < count && i < 256; ++i) pixelOfValue[i] = static_cast<uint8_t>(positions[i]);
  return pixelOfValue;
}

void HuxReadDib(int32_t width, int32_t height, const uint8_t* rows, const uint8_t* mask,
                const std::vector<uint8_t>& pixelOfValue, uint8_t* pixels) {
  int32_t rowBytes = HuxDibRowBytes(width);
  int32_t maskRowBytes = HuxReadMaskRowBytes(width);
  for (int32_t i = height - 1; i >= 0; --i) {
    const uint8_t* row = rows + static_cast<size_t>(i) * rowBytes;
    const uint8_t* maskRow = mask != nullptr ? mask + static_cast<size_t>(i) * maskRowBytes : nullptr;
    for (int32_t j = 0; j < width; ++j)
      *pixels++ = maskRow != nullptr && BitSet(maskRow, j) ? HUX_TRANSPARENT_PIXEL : pixelOfValue[row[j]];
  }
}

bool HuxBuildCursorMasks(const HuxMouseStruct& image, HuxCursorMasks& masks) {
  masks = HuxCursorMasks();
  if (!HuxHasPixels(image)) return false;
  // Negative for a picture larger than the cursor: height 48 gives -8, so cursor rows 0 to 31 show
  // picture rows 8 to 39.
  const int32_t top = (HUX_CURSOR_SIZE - image.height) / 2;
  const int32_t left = (HUX_CURSOR_SIZE - image.width) / 2;
  constexpr int32_t rowBytes = HUX_CURSOR_SIZE / 8;
  for (int32_t y = 0; y < HUX_CURSOR_SIZE; ++y) {
    uint8_t* andRow = masks.andMask + y * rowBytes;
    uint8_t* xorRow = masks.xorMask + y * rowBytes;
    const int32_t imageY = y - top;
    for (int32_t x = 0; x < HUX_CURSOR_SIZE; ++x) {
      const int32_t imageX = x - left;
      if (imageY < 0 || imageY >= image.height || imageX < 0 || imageX >= image.width) {
        // A set AND bit with a clear XOR bit leaves the screen as it is, which makes the margin
        // see-through.
        SetBit(andRow, x);
        continue;
      }
      uint8_t pixel = image.array[static_cast<size_t>(imageY) * image.width + imageX];
      if (pixel == HUX_TRANSPARENT_PIXEL)
        SetBit(andRow, x);
      else if (pixel != 0)
        SetBit(xorRow, x);
    }
  }
  // The hot spot moves with the picture: 3 in a picture 16 wide becomes 3 + 8 = 11.
  masks.hotSpotX = CursorPosition(image.hotSpotX, left);
  masks.hotSpotY = CursorPosition(image.hotSpotY, top);
  return true;
}
