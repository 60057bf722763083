// BMP files: the stored form of what is written, reading 1-bit and 4-bit
// files as other programs lay them out, and the files that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BmpFile.hpp"
#include "core/StandardColors.hpp"
#include "core/ImageFile.hpp"
#include "image_file_test_support.hpp"

using imagetest::BmpBytes;
using imagetest::BmpLayout;
using imagetest::Picture;
using imagetest::ReadWith;
using imagetest::Rgb;
using imagetest::TempDirectory;
using Pixels = std::vector<uint8_t>;

namespace {
// The standard colours in their own order, as a file's colour table.
std::vector<Rgb> StandardPalette() {
  std::vector<Rgb> palette;
  // Entry i is standard colour i, so a nibble in a 4-bit file with this table is itself the colour
  // expected.
  for (const StandardColor& c : standardColors) palette.push_back({c.red, c.green, c.blue});
  return palette;
}

// The bytes with a 32-bit field replaced.
std::string Patched(std::string bytes, size_t offset, uint32_t value) {
  // Taken by value, so one sound file can serve several cases unchanged. Four bytes replace four,
  // so later offsets stay put; an offset past the end makes replace throw.
  std::string field;
  imagetest::PutLittleEndian(field, value, 4);
  return bytes.replace(offset, 4, field);
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  // Appending char by char keeps the zero bytes, where a C literal would end at the first.
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}
}  // namespace

// --- the written form -------------------------------------------------------

TEST(BmpWrite, TwoPixelsGiveTheFileOf122Bytes) {
  TempDirectory directory;
  Picture picture{2, 1, {1, 4}};
  HuxImageStruct image = picture.View();
  ASSERT_EQ(WriteBmp(directory.Path("a.bmp").c_str(), image), 0);
  std::string file = filetest::ReadFile(directory.Path("a.bmp"));
  // File header: size 122, reserved zeros, pixels at 118. Information header: 40 bytes, 2 x 1
  // pixels, 1 plane, 4 bits, no compression, 4 bytes of rows, 0 colours used and 16 important. The
  // sum is 14 + 40 + 16 * 4 + 4 = 122.
  std::string expected = Bytes({'B', 'M', 122, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0,
                                40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0,
                                4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0});
  for (const StandardColor& c : standardColors) expected += Bytes({c.blue, c.green, c.red, 0});
  expected += Bytes({0x14, 0, 0, 0});
  EXPECT_EQ(file, expected);
  // The expected table was built from standardColors, so a wrong value there would pass the
  // comparison above; this pins entry 1 to blue 128 by number.
  EXPECT_EQ(file.substr(54 + 4, 4), Bytes({128, 0, 0, 0}));
}

TEST(BmpWrite, RowsAreBottomUpHighNibbleFirstAndPadded) {
  struct Case {
    Picture picture;
    std::string rows;
  };
  // A row takes half its width in bytes, rounded up, then zeros up to a multiple of four: 3 pixels
  // give 2 + 2 bytes, 9 pixels give 5 + 3.
  const Case cases[] = {
      // The third pixel is the high nibble of the second byte.
      {{3, 1, {1, 2, 3}}, Bytes({0x12, 0x30, 0, 0})},
      {{3, 2, {1, 2, 3, 4, 5, 6}}, Bytes({0x45, 0x60, 0, 0, 0x12, 0x30, 0, 0})},
      {{9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Bytes({0x12, 0x34, 0x56, 0x78, 0x90, 0, 0, 0})},
      // Transparent is written as colour 15, other values by their low nibble.
      {{2, 1, {0xFF, 0x1A}}, Bytes({0xFA, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    Picture picture = c.picture;
    HuxImageStruct image = picture.View();
    ASSERT_EQ(WriteBmp(directory.Path("a.bmp").c_str(), image), 0);
    std::string file = filetest::ReadFile(directory.Path("a.bmp"));
    EXPECT_EQ(file.substr(118), c.rows) << picture.width << " x " << picture.height;
  }
}

// --- round trips --------------------------------------------------------------

TEST(BmpRoundTrip, PicturesUpToTheSizeBoundReadBackWithTransparentAs15) {
  // 200 x 200 is the editor's own kind of picture; 4096 x 4096 the bound.
  imagetest::ExpectRoundTrips(WriteBmp, ReadBmp,
                              {{1, 1}, {2, 1}, {3, 1}, {7, 5}, {8, 8}, {33, 17}, {200, 200}, {1, 4096}, {4096, 4096}},
                              15);
}

// --- files of other programs ------------------------------------------------

TEST(BmpRead, OneBitRowsGiveEightPixelsAByteFromBit7) {
  BmpLayout layout;
  layout.width = 10;
  layout.height = 2;
  layout.bitsPerPixel = 1;
  // Bit 0 picks pure red, standard colour 12, and bit 1 dark blue, colour 1.
  layout.palette = {{255, 0, 0}, {0, 0, 128}};
  // Bottom row first: 2 data bytes and 2 padding bytes each; the second
  // byte gives 2 pixels.
  layout.rows = Bytes({0x80, 0x40, 0, 0, 0x55, 0xFF, 0, 0});
  TempDirectory directory;
  directory.WriteFile("a.bmp", BmpBytes(layout));
  auto read = ReadWith(ReadBmp, directory.Path("a.bmp"));
  ASSERT_EQ(read.answer, 0);
  // The later file row, 0x55 0xFF, is the top one: 01010101 gives 12, 1 four times and the first
  // two bits of 0xFF give 1, 1. Its other six bits are set but lie past the width, so they must
  // not become pixels.
  EXPECT_EQ(read.picture.pixels, (Pixels{12, 1, 12, 1, 12, 1, 12, 1, 1, 1,  //
                                         1, 12, 12, 12, 12, 12, 12, 12, 12, 1}));
}

TEST(BmpRead, FileColoursMapToTheNearestStandardColour) {
  BmpLayout layout;
  layout.width = 4;
  layout.height = 1;
  // The standard colours backwards, then colours near and between them.
  std::vector<Rgb> palette = StandardPalette();
  // Reversed, entry i holds standard colour 15 - i, so a reader that took the nibbles for colours
  // without looking at the table would fail here.
  layout.palette.assign(palette.rbegin(), palette.rend());
  layout.palette[4] = {250, 5, 5};    // near 12
  layout.palette[5] = {0, 0, 64};     // exactly between 0 and 1: the lower
  layout.palette[6] = {160, 160, 160};  // exactly between 8 and 7: the lower
  // Four pixels fill two bytes and pick entries 0, 15, 4 and 5; the 0x63 after them is padding
  // that is not zero and must be ignored.
  layout.rows = Bytes({0x0F, 0x45, 0x63, 0});
  TempDirectory directory;
  directory.WriteFile("a.bmp", BmpBytes(layout));
  auto read = ReadWith(ReadBmp, directory.Path("a.bmp"));
  ASSERT_EQ(read.answer, 0);
  EXPECT_EQ(read.picture.pixels, (Pixels{15, 0, 12, 0}));
  // The second picture reaches entry 6, halfway between the greys 128 and 192, and the unchanged
  // entry 12, which holds colour 15 - 12 = 3.
  layout.rows = Bytes({0x6C, 0x00, 0, 0});
  directory.WriteFile("a.bmp", BmpBytes(layout));
  read = ReadWith(ReadBmp, directory.Path("a.bmp"));
  ASSERT_EQ(read.answer, 0);
  EXPECT_EQ(read.picture.pixels, (Pixels{7, 3, 15, 15}));
}

// Other programs write longer information headers and only the colours they
// use, and say where the pixels start.
TEST(BmpRead, ColourTableAfterTheWholeHeaderAndPixelsAtTheDataOffset) {
  struct Case {
    const char* name;
    uint32_t headerSize;
    uint16_t bitsPerPixel;
    uint32_t colorsUsed;
    std::vector<Rgb> palette;
    std::string rows;
    Pixels expected;
  };
  // Bits are taken from the top: 0x40 starts 010 and picks entries 0, 1, 0; 0xA0 starts 101. The
  // nibbles of 0x21 0x00 pick 2, 1, 0, so three table entries are enough for them. The last case
  // claims 7 colours where one bit can address 2 and the table holds 2, and it must still be read.
  const Case cases[] = {
      {"version 5 header, 2 colours", 124, 1, 2, {{255, 255, 0}, {0, 0, 255}}, Bytes({0x40, 0, 0, 0}), {14, 9, 14}},
      {"version 4 header, 2 colours", 108, 1, 2, {{255, 255, 0}, {0, 0, 255}}, Bytes({0xA0, 0, 0, 0}), {9, 14, 9}},
      {"3 of 16 colours", 40, 4, 3, {{0, 255, 0}, {255, 0, 0}, {128, 0, 0}}, Bytes({0x21, 0x00, 0, 0}), {4, 12, 10}},
      {"colours used past the table's size", 40, 1, 7, {{0, 255, 0}, {255, 0, 0}}, Bytes({0x40, 0, 0, 0}), {10, 12, 10}},
  };
  for (const Case& c : cases) {
    BmpLayout layout;
    layout.width = 3;
    layout.headerSize = c.headerSize;
    layout.bitsPerPixel = c.bitsPerPixel;
    layout.colorsUsed = c.colorsUsed;
    layout.palette = c.palette;
    layout.rows = c.rows;
    TempDirectory directory;
    directory.WriteFile("a.bmp", BmpBytes(layout));
    auto read = ReadWith(ReadBmp, directory.Path("a.bmp"));
    ASSERT_EQ(read.answer, 0) << c.name;
    EXPECT_EQ(read.picture.pixels, c.expected) << c.name;
  }
}

TEST(BmpRead, PixelsStartAtTheDataOffsetPastAGap) {
  BmpLayout layout;
  layout.width = 2;
  layout.palette = StandardPalette();
  // The 16-colour table ends at 14 + 40 + 64 = 118, and 4 more bytes put the start at 122. A
  // reader that went straight on from the table would find 0x77 and give 7, 7 instead of 1, 2.
  layout.dataOffset = 14 + 40 + 64 + 4;
  layout.rows = Bytes({0x77, 0, 0, 0, 0x12, 0, 0, 0});  // a gap of 4 bytes, then the row
  TempDirectory directory;
  directory.WriteFile("a.bmp", BmpBytes(layout));
  auto read = ReadWith(ReadBmp, directory.Path("a.bmp"));
  ASSERT_EQ(read.answer, 0);
  EXPECT_EQ(read.picture.pixels, (Pixels{1, 2}));
}

// --- refusals -------------------------------------------------------------------

TEST(BmpRead, RefusedFilesLeaveThePictureEmpty) {
  auto layout = [](auto change) {
    BmpLayout l;
    l.width = 2;
    l.height = 2;
    l.palette = StandardPalette();
    l.rows = Bytes({0x12, 0, 0, 0, 0x34, 0, 0, 0});
    change(l);
    return BmpBytes(l);
  };
  // A 2 x 2 file of 126 bytes: 54 of headers, 64 of table and two rows of 4. It is read with
  // answer 0 at the end of the test, so a case made from it is refused for its change alone.
  const std::string sound = layout([](BmpLayout&) {});
  struct Case {
    const char* name;
    std::string bytes;
    int32_t answer;
  };
  // The answers follow what is refused: 12 the file header, 13 the information header, 14 the
  // dimensions, 16 positions and lengths that do not fit the file's table and rows. Patching
  // 0x10000 at offset 6 leaves the first 16-bit reserved field 0 and sets the second, at offset 8,
  // to 1. 65536 x 65536 is 0 in 32 bits, so a size test on the wrapped product would let it pass.
  // Height 3 needs 12 bytes of rows where 8 are stored.
  const Case cases[] = {
      {"empty file", "", 12},
      {"missing BM", layout([](BmpLayout& l) { l.signature = "MB"; }), 12},
      {"file size 78", layout([](BmpLayout& l) { l.fileSize = 78; }), 12},
      {"reserved field set", Patched(sound, 6, 1), 12},
      {"second reserved field set", Patched(sound, 6, 0x10000), 12},
      {"short file header", sound.substr(0, 10), 12},
      {"short information header", sound.substr(0, 40), 13},
      {"8 bits", layout([](BmpLayout& l) { l.bitsPerPixel = 8; }), 13},
      {"24 bits", layout([](BmpLayout& l) { l.bitsPerPixel = 24; }), 13},
      {"0 bits", layout([](BmpLayout& l) { l.bitsPerPixel = 0; }), 13},
      {"run-length compressed", layout([](BmpLayout& l) { l.compression = 2; }), 13},
      {"information header of 12 bytes", layout([](BmpLayout& l) { l.headerSize = 12; }), 13},
      {"product wraps to 0", layout([](BmpLayout& l) { l.width = l.height = 65536; }), 14},
      {"product wraps to 1", layout([](BmpLayout& l) { l.width = 0x40000001; l.height = 4; }), 14},
      {"one pixel over the bound", layout([](BmpLayout& l) { l.width = 4097; l.height = 4096; }), 14},
      {"negative height (top-down)", layout([](BmpLayout& l) { l.height = -2; }), 14},
      {"negative width", layout([](BmpLayout& l) { l.width = -2; }), 14},
      {"zero width", layout([](BmpLayout& l) { l.width = 0; }), 14},
      {"zero height", layout([](BmpLayout& l) { l.height = 0; }), 14},
      {"truncated rows", sound.substr(0, sound.size() - 1), 16},
      {"rows missing", sound.substr(0, 118), 16},
      {"truncated colour table", sound.substr(0, 80), 16},
      {"height past the rows", layout([](BmpLayout& l) { l.height = 3; }), 16},
      {"header size past the file", Patched(sound, 14, 100000), 16},
      {"data offset past the file", layout([](BmpLayout& l) { l.dataOffset = 0x7FFFFFF0; }), 16},
      {"data offset inside the colour table", layout([](BmpLayout& l) { l.dataOffset = 60; }), 16},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    directory.WriteFile("a.bmp", c.bytes);
    auto read = ReadWith(ReadBmp, directory.Path("a.bmp"));
    EXPECT_EQ(read.answer, c.answer) << c.name;
    EXPECT_TRUE(read.empty) << c.name;
  }
  TempDirectory directory;
  directory.WriteFile("a.bmp", sound);
  EXPECT_EQ(ReadWith(ReadBmp, directory.Path("a.bmp")).answer, 0);
  // A file that does not exist gives the same answer, 12, as an empty one.
  auto missing = ReadWith(ReadBmp, directory.Path("missing.bmp"));
  EXPECT_EQ(missing.answer, 12);
  EXPECT_TRUE(missing.empty);
}
