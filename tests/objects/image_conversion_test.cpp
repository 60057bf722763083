// The buffers the display hands to the system for pictures: bottom-up
// device-independent rows with their padding, the transparency mask, the
// colour count and table, the picture read back, and the cursor masks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxImageConversion.hpp"

namespace {

// The tests build small pictures in memory and compare the bytes handed over with values worked
// out by hand. Picture wraps a caller's pixel vector; HuxBuildDib turns it into rows, mask and
// colour count, and HuxReadDib walks such rows back into pixels through a position map. The two
// directions use different mask layouts, so the round trip near the middle converts between them
// by hand. The cursor tests print mask rows as strings of 32 characters, which makes a shifted
// picture visible in a failure message.
constexpr uint8_t T = HUX_TRANSPARENT_PIXEL;

// The image points into the caller's vector without copying, so the vector must outlive it and
// must not grow while the image is in use.
HuxImageStruct Picture(int32_t width, int32_t height, std::vector<uint8_t>& pixels) {
  HuxImageStruct image;
  image.width = width;
  image.height = height;
  image.array = pixels.data();
  image.staticArray = 1;
  return image;
}

// A cursor mask row as 32 characters: '1' for a set bit.
std::string MaskRow(const uint8_t* mask, int32_t row) {
  std::string bits;
  // Four bytes make a row and the leftmost pixel is the top bit of its byte: x = 10 in row 2 reads
  // byte 9 with the bit 0x20.
  for (int32_t x = 0; x < HUX_CURSOR_SIZE; ++x) bits += (mask[row * 4 + x / 8] & (0x80 >> (x % 8))) ? '1' : '0';
  return bits;
}

// Widths sit on both sides of each rounding step. DIB rows round up to 4 bytes (5 gives 8), built
// mask rows to 2 bytes (17 pixels need 3, so 4), and mask rows read back to 4 bytes (33 pixels
// need 5, so 8 against 6 when built).
TEST(ImageConversion, RowLengths) {
  struct Case {
    int32_t width, dibRow, maskRow, readMaskRow;
  } cases[] = {{1, 4, 2, 4}, {3, 4, 2, 4}, {4, 4, 2, 4}, {5, 8, 2, 4}, {8, 8, 2, 4},
               {9, 12, 2, 4}, {16, 16, 2, 4}, {17, 20, 4, 4}, {33, 36, 6, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(HuxDibRowBytes(c.width), c.dibRow);
    EXPECT_EQ(HuxMaskRowBytes(c.width), c.maskRow);
    EXPECT_EQ(HuxReadMaskRowBytes(c.width), c.readMaskRow);
  }
}

TEST(ImageConversion, DibRowsAreBottomUpAndPadded) {
  std::vector<uint8_t> pixels = {1, 2, 3,  //
                                 4, 5, 6};
  HuxDibImage dib;
  ASSERT_TRUE(HuxBuildDib(Picture(3, 2, pixels), dib));
  EXPECT_EQ(dib.rowBytes, 4);
  // The bottom row 4, 5, 6 comes first, and each row of three gets one zero byte of padding.
  EXPECT_EQ(dib.rows, (std::vector<uint8_t>{4, 5, 6, 0, 1, 2, 3, 0}));
  EXPECT_FALSE(dib.transparent);
  // An opaque picture still gets its mask: two rows of two bytes, all clear.
  EXPECT_EQ(dib.mask, std::vector<uint8_t>(4, 0));
  // The highest pixel is 6, so positions 0 to 6 are needed.
  EXPECT_EQ(dib.colorCount, 7);
}

TEST(ImageConversion, TransparentPixelsAreColourZeroWithTheirMaskBitTopDown) {
  // 10 wide: a mask row spans two bytes.
  std::vector<uint8_t> pixels = {T, 1, 1, 1, 1, 1, 1, 1, 1, T,  //
                                 1, 1, T, 1, 1, 1, 1, 1, 1, 1};
  HuxDibImage dib;
  ASSERT_TRUE(HuxBuildDib(Picture(10, 2, pixels), dib));
  EXPECT_TRUE(dib.transparent);
  EXPECT_EQ(dib.maskRowBytes, 2);
  // Unlike the pixel rows, the mask starts with the top row: 0x80 is its pixel 0, 0x40 in the
  // second byte its pixel 9, and 0x20 pixel 2 of the row below.
  EXPECT_EQ(dib.mask, (std::vector<uint8_t>{0x80, 0x40, 0x20, 0x00}));
  EXPECT_EQ(dib.rows[12 + 0], 0);  // top row, stored last
  EXPECT_EQ(dib.rows[12 + 9], 0);
  // The bottom row opens the buffer, so its transparent pixel 2 is at offset 2 itself.
  EXPECT_EQ(dib.rows[2], 0);
  EXPECT_EQ(dib.rows[3], 1);
  EXPECT_EQ(dib.colorCount, 2);
}

// The count is the highest stored pixel plus one but at least 2, so pixel 0 still gives 2. Pixels
// from 127 up are stored as 0 and do not raise the count: 126 gives 127, while 127 falls back to
// 2.
TEST(ImageConversion, ColourCountStaysWithinTheTable) {
  struct Case {
    uint8_t pixel;
    int32_t count;
    uint8_t stored;
  } cases[] = {{0, 2, 0},     {1, 2, 1},     {2, 3, 2},   {16, 17, 16}, {126, 127, 126},
               {127, 2, 0},   {128, 2, 0},   {200, 2, 0}, {254, 2, 0},  {T, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pixel));
    std::vector<uint8_t> pixels = {c.pixel};
    HuxDibImage dib;
    ASSERT_TRUE(HuxBuildDib(Picture(1, 1, pixels), dib));
    EXPECT_EQ(dib.colorCount, c.count);
    EXPECT_EQ(dib.rows[0], c.stored);
  }
}

TEST(ImageConversion, NoPixelsNoBitmap) {
  std::vector<uint8_t> pixels = {1};
  HuxImageStruct cases[] = {Picture(0, 1, pixels), Picture(1, 0, pixels), Picture(-1, -1, pixels),
                            Picture(1, 1, pixels)};
  // This case has a valid size, so the missing array alone must cause the refusal.
  cases[3].array = nullptr;
  for (const HuxImageStruct& image : cases) {
    HuxDibImage dib;
    EXPECT_FALSE(HuxBuildDib(image, dib));
    EXPECT_TRUE(dib.rows.empty());
    HuxMouseStruct mouse(image.width, image.height, image.array, 0, 0, 1);
    HuxCursorMasks masks;
    EXPECT_FALSE(HuxBuildCursorMasks(mouse, masks));
  }
}

TEST(ImageConversion, ColourTableAsPositionsOrQuads) {
  HuxColorTable table;
  table.entries[0] = HuxRGB(0x11, 0x22, 0x33);
  table.entries[1] = HUX_PALETTE_INDEX | 0x0105;
  // A quad is blue, green, red and a zero. The palette index 0x0105 is split the same way, its low
  // byte landing in the red place.
  EXPECT_EQ(HuxDibColors(table, 2, false), (std::vector<uint8_t>{0x33, 0x22, 0x11, 0, 0x00, 0x01, 0x05, 0}));
  // As positions an entry keeps its low 16 bits, low byte first: 0x0105 becomes 0x05, 0x01, and
  // the blue of the first entry drops out.
  EXPECT_EQ(HuxDibColors(table, 2, true), (std::vector<uint8_t>{0x11, 0x22, 0x05, 0x01}));
}

TEST(ImageConversion, ReadBackWalksRowsFromTheTopWithTheMask) {
  // 3 by 2, rows bottom-up: the bottom row first.
  std::vector<uint8_t> rows = {7, 8, 9, 0xEE, 1, 2, 3, 0xEE};
  std::vector<uint8_t> mask = {0x00, 0, 0, 0, 0x40, 0, 0, 0};  // the top row's middle pixel
  uint16_t positions[10] = {0, 0x0110, 0x0111, 0x0112, 0, 0, 0, 0x0200, 0x0201, 0x02FF};
  std::vector<uint8_t> map = HuxPixelsFromPositions(positions, 10);
  // The map covers any byte value, though ten positions were given.
  ASSERT_EQ(map.size(), 256u);
  std::vector<uint8_t> pixels(6);
  HuxReadDib(3, 2, rows.data(), mask.data(), map, pixels.data());
  // The top row 1, 2, 3 looks up 0x0110 to 0x0112 and keeps the low bytes, with the mask replacing
  // the middle one. The bottom row 7, 8, 9 gives 0x00, 0x01 and 0xFF.
  EXPECT_EQ(pixels, (std::vector<uint8_t>{0x10, T, 0x12, 0x00, 0x01, 0xFF}));
  HuxReadDib(3, 2, rows.data(), nullptr, map, pixels.data());
  EXPECT_EQ(pixels[1], 0x11);
}

TEST(ImageConversion, BuiltAndReadBackGivesThePicture) {
  std::vector<uint8_t> pixels;
  for (uint8_t i = 0; i <= 16; ++i) pixels.push_back(i);
  pixels.push_back(T);
  pixels.push_back(T);
  pixels.push_back(5);  // 20 pixels, 5 by 4
  HuxDibImage dib;
  ASSERT_TRUE(HuxBuildDib(Picture(5, 4, pixels), dib));
  // The mask as the system reads it back: rows bottom-up, 4 bytes each.
  std::vector<uint8_t> readMask(16, 0);
  // Row 0 of the built mask goes to the last 4-byte row. One byte per row is enough, as five
  // pixels fit in it.
  for (int32_t i = 0; i < 4; ++i) readMask[(3 - i) * 4] = dib.mask[i * dib.maskRowBytes];
  std::vector<uint16_t> identity(256);
  for (int i = 0; i < 256; ++i) identity[i] = static_cast<uint16_t>(i);
  std::vector<uint8_t> back(20);
  HuxReadDib(5, 4, dib.rows.data(), readMask.data(), HuxPixelsFromPositions(identity.data(), 256), back.data());
  // Transparent pixels are stored as colour 0, so it is the mask that brings them back.
  EXPECT_EQ(back, pixels);
}

TEST(ImageConversion, CursorCentresThePicture) {
  struct Case {
    int32_t size, hotX, hotY, cursorX, cursorY;
  } cases[] = {{16, 0, 0, 8, 8}, {15, 0, 0, 8, 8}, {15, 8, 8, 16, 16}, {32, 5, 6, 5, 6}, {1, 0, 0, 15, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::vector<uint8_t> pixels(static_cast<size_t>(c.size) * c.size, 0);
    HuxMouseStruct mouse(c.size, c.size, pixels.data(), c.hotX, c.hotY, 1);
    HuxCursorMasks masks;
    ASSERT_TRUE(HuxBuildCursorMasks(mouse, masks));
    EXPECT_EQ(masks.hotSpotX, c.cursorX);
    EXPECT_EQ(masks.hotSpotY, c.cursorY);
    // Halving rounds down: size 15 starts at 8, leaving 8 columns before it and 9 after, and hot
    // spot 8 moves to 16.
    const int32_t start = (32 - c.size) / 2;
    std::string inside = std::string(start, '1') + std::string(c.size, '0') + std::string(32 - start - c.size, '1');
    for (int32_t y = 0; y < 32; ++y) {
      bool inRow = y >= start && y < start + c.size;
      EXPECT_EQ(MaskRow(masks.andMask, y), inRow ? inside : std::string(32, '1')) << "row " << y;
      EXPECT_EQ(MaskRow(masks.xorMask, y), std::string(32, '0')) << "row " << y;
    }
  }
}

TEST(ImageConversion, CursorPixelsBlackWhiteAndTransparent) {
  // 2 by 2 at (15, 15): black, white (any colour but 0), transparent, colour 12.
  std::vector<uint8_t> pixels = {0, 15, T, 12};
  HuxMouseStruct mouse(2, 2, pixels.data(), 1, 1, 1);
  HuxCursorMasks masks;
  ASSERT_TRUE(HuxBuildCursorMasks(mouse, masks));
  std::string margin(15, '1');
  EXPECT_EQ(MaskRow(masks.andMask, 15), margin + "00" + margin);
  // Black clears both bits, while white clears the AND bit and sets the XOR bit. A transparent
  // pixel does the reverse, as the margins do.
  EXPECT_EQ(MaskRow(masks.xorMask, 15), std::string(15, '0') + "01" + std::string(15, '0'));
  EXPECT_EQ(MaskRow(masks.andMask, 16), margin + "10" + margin);
  EXPECT_EQ(MaskRow(masks.xorMask, 16), std::string(15, '0') + "01" + std::string(15, '0'));
  EXPECT_EQ(masks.hotSpotX, 16);
  EXPECT_EQ(masks.hotSpotY, 16);
}

TEST(ImageConversion, CursorLargerThan32KeepsItsCentre) {
  // 40 wide, 2 high: column c holds c; columns 4 to 35 show, none sheared
  // into the next row.
  std::vector<uint8_t> pixels(80);
  for (int32_t i = 0; i < 80; ++i) pixels[i] = static_cast<uint8_t>(i % 40 == 4 || i % 40 == 35 ? 0 : 1);
  // Column 4 of the second row lands on cursor row 16, column 0.
  pixels[40 + 4] = T;
  HuxMouseStruct mouse(40, 2, pixels.data(), 0, 0, 1);
  HuxCursorMasks masks;
  ASSERT_TRUE(HuxBuildCursorMasks(mouse, masks));
  std::string ones(30, '1');
  EXPECT_EQ(MaskRow(masks.xorMask, 15), "0" + ones + "0");
  EXPECT_EQ(MaskRow(masks.xorMask, 16), "0" + ones + "0");
  EXPECT_EQ(MaskRow(masks.andMask, 15), std::string(32, '0'));
  EXPECT_EQ(MaskRow(masks.andMask, 16), "1" + std::string(31, '0'));
  EXPECT_EQ(MaskRow(masks.andMask, 14), std::string(32, '1'));
  // The hot spot at the picture's corner lies left of the cursor: kept at its edge.
  EXPECT_EQ(masks.hotSpotX, 0);
  EXPECT_EQ(masks.hotSpotY, 15);

  std::vector<uint8_t> tall(static_cast<size_t>(2) * 40, 1);
  tall[2 * 4] = 0;  // row 4, column 0: the cursor's top row
  HuxMouseStruct tallMouse(2, 40, tall.data(), 1, 2000000000, 1);
  // Rows 4 to 35 show, and the far hot spot is held at the last row, 31.
  ASSERT_TRUE(HuxBuildCursorMasks(tallMouse, masks));
  EXPECT_EQ(MaskRow(masks.xorMask, 0), std::string(15, '0') + "01" + std::string(15, '0'));
  EXPECT_EQ(MaskRow(masks.xorMask, 31), std::string(15, '0') + "11" + std::string(15, '0'));
  EXPECT_EQ(masks.hotSpotY, 31);
}

}  // namespace
