// The framework's BMP reader: the files it shows load whole, and every file
// whose headers do not hold (a bad signature, a header of another size, an
// unknown bit count, a colour table too large, rows the file does not hold,
// sizes out of bounds) is refused before anything is allocated.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "bmp_test_support.hpp"
#include "foundation/HuxBmpFormat.hpp"
#include "foundation/HuxMemoryFile.hpp"

using bmptest::BmpFields;

namespace {

// Hands the bytes to the reader through a memory file, so these tests leave the disk alone. The
// length is narrowed to int32_t, so a test file must stay below 2 GB.
bool ReadBytes(const std::string& bytes, HuxBmpImage& image) {
  HuxMemoryFile file;
  file.WriteData(bytes.data(), static_cast<int32_t>(bytes.size()));
  return HuxReadBmpImage(file, image);
}

// Starts from the default fields, a readable 2 x 2 image of 24 bits, and applies one change to
// them. A refused case therefore differs from a good file only in what its lambda sets.
BmpFields Fields(std::function<void(BmpFields&)> change) {
  BmpFields fields;
  change(fields);
  return fields;
}

TEST(BmpFormat, ReadsTheBitCountsItShows) {
  struct Case {
    uint16_t bits;
    int32_t width, height;
    uint32_t colorsUsed;
    int32_t entries;
    size_t bits_size;
  };
  // The last column is the padded row times the number of rows, with the sign of the height
  // dropped. For instance 33 pixels of 1 bit take 5 bytes, padded to 8, and height -2 still gives
  // two rows.
  const Case cases[] = {
      {24, 3, 2, 0, 0, 12 * 2},     // 9 bytes a row, padded to 12
      {8, 5, 3, 0, 256, 8 * 3},     // a full table
      {8, 5, 3, 20, 20, 8 * 3},     // the table colorsUsed gives
      {4, 30, 30, 0, 16, 16 * 30},  // 15 bytes a row
      {1, 33, 2, 0, 2, 8 * 2},      // 5 bytes a row
      {16, 2, 2, 0, 0, 4 * 2},
      {32, 2, -2, 0, 0, 8 * 2},     // top-down rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bits) + " bits");
    BmpFields fields;
    fields.bitsPerPixel = c.bits;
    fields.width = c.width;
    fields.height = c.height;
    fields.colorsUsed = c.colorsUsed;
    // With -1 the support code writes as many entries as the bit count numbers, 256 for 8 bits and
    // none for 24. With colorsUsed 20 exactly 20 are written, so the rows then begin at 14 + 40 +
    // 80 = 134.
    fields.tableEntries = c.colorsUsed != 0 ? int64_t{c.colorsUsed} : -1;
    HuxBmpImage image;
    ASSERT_TRUE(ReadBytes(bmptest::Bytes(fields), image));
    EXPECT_EQ(image.info.width, c.width);
    EXPECT_EQ(image.info.height, c.height);
    EXPECT_EQ(image.colorEntries, c.entries);
    // The stored header runs on into the colour table at 4 bytes an entry, so 20 entries give 120
    // bytes.
    EXPECT_EQ(image.header.size(), 40u + 4u * static_cast<size_t>(c.entries));
    EXPECT_EQ(image.header[0], 40) << "the information header as stored";
    ASSERT_EQ(image.bits.size(), c.bits_size);
    // The byte just before the rows is 0, whether it ends the header or a table entry, so rows
    // taken from one byte too early show up here.
    EXPECT_EQ(image.bits.front(), 0x5A);
    EXPECT_EQ(image.bits.back(), 0x5A);
  }
}

TEST(BmpFormat, ReadsRowsLargerThanOneReadPiece) {
  BmpFields fields;
  fields.width = 100;
  fields.height = 100;  // 30000 bytes of rows
  HuxBmpImage image;
  ASSERT_TRUE(ReadBytes(bmptest::Bytes(fields), image));
  EXPECT_EQ(image.bits.size(), 30000u);
  // 300 bytes a row need no padding. A byte well inside the rows is looked at as well as the size,
  // since a buffer of the right size could still be filled only in part.
  EXPECT_EQ(image.bits[20000], 0x5A);
}

TEST(BmpFormat, ReadsRowsAtTheDataOffsetPastAGap) {
  BmpFields fields;
  fields.bitsPerPixel = 4;
  // File header, information header, 16 table entries of 4 bytes, then 10 zero bytes of gap: the
  // rows begin at 128. Two pixels of 4 bits fill one byte, padded to 4, so two rows make 8 bytes.
  fields.dataOffset = 14 + 40 + 64 + 10;
  HuxBmpImage image;
  ASSERT_TRUE(ReadBytes(bmptest::Bytes(fields), image));
  EXPECT_EQ(image.bits.size(), 8u);
  EXPECT_EQ(image.bits[0], 0x5A) << "the rows, not the gap";
}

TEST(BmpFormat, RefusesFilesWhoseHeadersDoNotHold) {
  struct Case {
    const char* what;
    BmpFields fields;
  };
  // Some cases come in pairs so that one check cannot hide behind another: 1000 colours are
  // refused both when the file lacks them and when it holds them. Data offset 60 falls in a table
  // that runs from 54 to 118. In the last case the rows come to 131068 * 32767 = 4294705156 bytes,
  // which a signed 32-bit number would hold as -262140.
  const Case cases[] = {
      {"bad signature", Fields([](BmpFields& f) { f.signature = 0x4142; })},
      {"a core header of 12 bytes", Fields([](BmpFields& f) { f.headerSize = 12; })},
      {"a header of 108 bytes", Fields([](BmpFields& f) { f.headerSize = 108; })},
      {"two planes", Fields([](BmpFields& f) { f.planes = 2; })},
      {"2 bits per pixel", Fields([](BmpFields& f) { f.bitsPerPixel = 2; })},
      {"no bits per pixel", Fields([](BmpFields& f) { f.bitsPerPixel = 0; })},
      {"run-length compression", Fields([](BmpFields& f) { f.bitsPerPixel = 8; f.compression = 1; })},
      {"bit fields", Fields([](BmpFields& f) { f.compression = 3; })},
      {"biClrUsed 1000", Fields([](BmpFields& f) { f.bitsPerPixel = 8; f.colorsUsed = 1000; })},
      {"biClrUsed 1000 in a file that holds them",
       Fields([](BmpFields& f) { f.bitsPerPixel = 8; f.colorsUsed = 1000; f.tableEntries = 1000; })},
      {"17 colours of 4 bits", Fields([](BmpFields& f) { f.bitsPerPixel = 4; f.colorsUsed = 17; f.tableEntries = 17; })},
      {"257 colours of 24 bits", Fields([](BmpFields& f) { f.colorsUsed = 257; f.tableEntries = 257; })},
      {"the colour table cut", Fields([](BmpFields& f) { f.bitsPerPixel = 8; f.tableEntries = 10; f.dataOffset = 0; })},
      {"cut bits", Fields([](BmpFields& f) { f.cut = 1; })},
      {"bfSize below bfOffBits", Fields([](BmpFields& f) { f.fileSize = 53; })},
      {"the data offset inside the colour table", Fields([](BmpFields& f) { f.bitsPerPixel = 4; f.dataOffset = 60; })},
      {"the data offset past the file", Fields([](BmpFields& f) { f.dataOffset = 0x7FFFFFF0; f.fileSize = 0xFFFFFFFF; })},
      {"width 0", Fields([](BmpFields& f) { f.width = 0; })},
      {"height 0", Fields([](BmpFields& f) { f.height = 0; })},
      {"a negative width", Fields([](BmpFields& f) { f.width = -2; })},
      {"huge width", Fields([](BmpFields& f) { f.width = INT_MAX; })},
      {"huge height", Fields([](BmpFields& f) { f.height = INT_MAX; })},
      {"huge top-down height", Fields([](BmpFields& f) { f.height = INT_MIN; })},
      {"a side just past the bound", Fields([](BmpFields& f) { f.width = HUX_BMP_MAXIMUM_SIDE + 1; f.height = 1; })},
      {"huge sizes whose rows wrap in 32 bits", Fields([](BmpFields& f) { f.width = 0x7FFF; f.height = 0x7FFF; f.bitsPerPixel = 32; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxBmpImage image;
    // The image starts with old bits in it, so the check below proves that a refusal also clears
    // what an earlier read left behind.
    image.bits.assign(3, 1);
    EXPECT_FALSE(ReadBytes(bmptest::Bytes(c.fields), image));
    EXPECT_TRUE(image.bits.empty() && image.header.empty()) << "the image is left empty";
  }
}

TEST(BmpFormat, RefusesFilesCutInTheirHeaders) {
  std::string whole = bmptest::Bytes(BmpFields());
  // The lengths sit around the ends of the two headers: 13 is one byte short of the file header,
  // 14 ends right after it, and 53 is one byte short of both together.
  for (size_t length : {size_t{0}, size_t{2}, size_t{13}, size_t{14}, size_t{30}, size_t{53}}) {
    SCOPED_TRACE(length);
    HuxBmpImage image;
    EXPECT_FALSE(ReadBytes(whole.substr(0, length), image));
  }
}

TEST(BmpFormat, AcceptsTheLargestSideTheFileHolds) {
  BmpFields fields;
  fields.bitsPerPixel = 1;
  fields.width = HUX_BMP_MAXIMUM_SIDE;
  fields.height = 1;
  HuxBmpImage image;
  // One bit a pixel keeps the file small at the greatest width: 4096 bytes hold up to 32768
  // pixels. The refusal table tries the width one past this bound.
  ASSERT_TRUE(ReadBytes(bmptest::Bytes(fields), image));
  EXPECT_EQ(image.bits.size(), 4096u);
}

TEST(BmpFormat, RowBytesArePaddedToFour) {
  struct Case {
    int64_t width;
    int32_t bits;
    int64_t bytes;
  };
  // Cases lie on both sides of a 4-byte step: 32 pixels of 1 bit fill 4 bytes exactly, while 33
  // need 5 and take 8. Four pixels of 24 bits are 12 bytes and get no padding.
  const Case cases[] = {{1, 1, 4}, {32, 1, 4}, {33, 1, 8}, {7, 4, 4}, {9, 4, 8}, {3, 24, 12}, {4, 24, 12}, {1, 32, 4}};
  for (const Case& c : cases) EXPECT_EQ(HuxBmpRowBytes(c.width, c.bits), c.bytes) << c.width << " x " << c.bits;
}

}  // namespace
