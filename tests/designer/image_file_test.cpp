// What both image files share: the standard colours they store, the writes
// that fail, and the scanner the XPM reader moves through its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BmpFile.hpp"
#include "core/ImageColors.hpp"
#include "core/XpmFile.hpp"
#include "core/XpmScanner.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "image_file_test_support.hpp"

using imagetest::Picture;
using imagetest::ReadWith;
using imagetest::TempDirectory;

namespace {
// One image format with its two functions, so that the write tests run the same steps on both.
struct Codec {
  const char* name;
  int32_t (*write)(const char*, const HuxImageStruct&);
  int32_t (*read)(const char*, HuxImageStruct&);
  // The colour index that a transparent pixel has when the file is read back.
  uint8_t transparentAs;
};
const Codec codecs[] = {{"bmp", WriteBmp, ReadBmp, 15}, {"xpm", WriteXpm, ReadXpm, 0}};
}  // namespace

using ImageWrite = imagetest::ImageFileTest;

// The fixed values catch a mistake in the standard colours themselves, which the loop can't see
// because it compares the tables with them.
TEST(ImageColors, TablesHoldTheStandardColoursInIndexOrder) {
  EXPECT_EQ(bmpPalette[1].blue, 128);
  EXPECT_EQ(bmpPalette[4].red, 128);
  EXPECT_EQ(bmpPalette[7].green, 192);
  for (int32_t k = 0; k < standardColorCount; ++k) {
    const StandardColor& c = standardColors[k];
    EXPECT_EQ(bmpPalette[k].red, c.red);
    EXPECT_EQ(bmpPalette[k].green, c.green);
    EXPECT_EQ(bmpPalette[k].blue, c.blue);
    EXPECT_EQ(bmpPalette[k].reserved, 0);
    EXPECT_EQ(xpmColorTable[k].red, c.red);
    EXPECT_EQ(xpmColorTable[k].blue, c.blue);
    // The character is the index as a hexadecimal digit, so index 10 is stored as "A".
    EXPECT_EQ(xpmColorTable[k].characters, std::string(1, "0123456789ABCDEF"[k]));
    // Each palette colour must find its own index, or a picture would come back with other
    // colours.
    EXPECT_EQ(FindNearestColor(bmpPalette[k]), k);
  }
}

TEST(ImageColors, NearestColourPrefersTheLowerIndexOfEqualDistances) {
  struct Case {
    BmpPaletteEntry entry;  // blue, green, red
    int32_t index;
  };
  // A blue of 64 is as far from 0 as from 128, so index 0 wins; at 65 the nearer 128 gives index
  // 1. The greys 160 and 159 part in the same way between 7 and 8. The reserved byte, 99 in one
  // case, plays no part.
  const Case cases[] = {
      {{64, 0, 0, 0}, 0},       {{65, 0, 0, 0}, 1},       {{200, 0, 0, 0}, 9},
      {{160, 160, 160, 0}, 7},  {{159, 159, 159, 0}, 8},  {{0, 0, 250, 0}, 12},
      {{255, 255, 255, 99}, 15}, {{100, 100, 0, 0}, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindNearestColor(c.entry), c.index) << int(c.entry.blue) << " " << int(c.entry.green) << " "
                                                  << int(c.entry.red);
}

// Every write that fails on the way answers its error and leaves no file;
// the first run that fails nothing writes the whole file.
TEST_F(ImageWrite, AFailedWriteRemovesTheHalfWrittenFile) {
  for (const Codec& codec : codecs) {
    TempDirectory directory;
    std::string path = directory.Path("a.img");
    Picture picture = imagetest::RandomPicture(300, 40, true, 7);
    HuxImageStruct image = picture.View();
    int32_t failures = 0;
    // Run n lets the nth system call fail. The loop ends at the first n that lies beyond the last
    // call a write makes, so every call has failed once by then.
    for (int n = 1;; ++n) {
      HuxFailCall(n);
      int32_t answer = codec.write(path.c_str(), image);
      bool failed = HuxCallFailed();
      // Switched off before the file is looked at, so that a planned failure can't hit the checks
      // or the read after the loop.
      HuxFailCall(0);
      if (!failed) {
        ASSERT_EQ(answer, 0) << codec.name;
        break;
      }
      ++failures;
      EXPECT_NE(answer, 0) << codec.name << " call " << n;
      EXPECT_FALSE(filetest::Exists(path)) << codec.name << " call " << n;
    }
    EXPECT_GE(failures, 3) << codec.name;  // the open, a write and the close at least
    // The last run was the one without a failure, so its file is still there to be read.
    auto read = ReadWith(codec.read, path);
    ASSERT_EQ(read.answer, 0) << codec.name;
    EXPECT_EQ(read.picture.pixels, imagetest::WithTransparentAs(picture.pixels, codec.transparentAs));
  }
}

TEST_F(ImageWrite, PicturesTheReadersRefuseAreNotWritten) {
  uint8_t pixels[4] = {1, 2, 3, 4};
  struct Case {
    const char* name;
    HuxImageStruct image;
  };
  // The array has only four pixels while the last case claims 4097 x 4096, or 16,781,312. A writer
  // must therefore refuse by the size alone, before it touches a pixel or creates the file.
  const Case cases[] = {
      {"no pixels", {2, 2, nullptr, 0}},
      {"zero width", {0, 2, pixels, 0}},
      {"negative height", {2, -2, pixels, 0}},
      {"over the size bound", {4097, 4096, pixels, 0}},
  };
  for (const Codec& codec : codecs)
    for (const Case& c : cases) {
      TempDirectory directory;
      std::string path = directory.Path("a.img");
      EXPECT_EQ(codec.write(path.c_str(), c.image), 17) << codec.name << ": " << c.name;
      EXPECT_FALSE(filetest::Exists(path)) << codec.name << ": " << c.name;
    }
}

TEST_F(ImageWrite, AFileThatCannotBeCreatedAnswers14) {
  TempDirectory directory;
  // The picture itself is valid, so the answer 14 can only come from the directory "missing",
  // which does not exist.
  Picture picture{1, 1, {3}};
  HuxImageStruct image = picture.View();
  for (const Codec& codec : codecs)
    EXPECT_EQ(codec.write(directory.Path("missing/a.img").c_str(), image), 14) << codec.name;
}

// --- the scanner --------------------------------------------------------------

namespace {
// The scanner keeps to the file beside it, so file must be declared first: members are constructed
// in the order of their declaration.
struct ScannedFile {
  filetest::MemoryFile file;
  XpmScanner scanner{file};
  explicit ScannedFile(const std::string& text) : file(std::vector<uint8_t>(text.begin(), text.end())) {}
};
}  // namespace

TEST(XpmScanner, SkipPastFindsMarkersFarOnAndAnswers0AtTheEnd) {
  // The first marker comes after 1000 other bytes, more than one window holds, so the scanner has
  // to refill while it searches.
  ScannedFile scanned(std::string(1000, '-') + "\"abc\"" + std::string(300, 'x'));
  EXPECT_EQ(scanned.scanner.SkipPast('"'), 1);
  EXPECT_EQ(std::string(scanned.scanner.window, 4), "abc\"");
  EXPECT_EQ(scanned.scanner.position, 0);
  EXPECT_EQ(scanned.scanner.valid, XpmScanner::capacity);  // filled behind the marker
  // A zero follows the valid bytes even when the window is full, so the array needs one byte more
  // than capacity.
  EXPECT_EQ(scanned.scanner.window[scanned.scanner.valid], 0);
  EXPECT_EQ(scanned.scanner.SkipPast('"'), 1);
  EXPECT_EQ(scanned.scanner.window[0], 'x');
  EXPECT_EQ(scanned.scanner.SkipPast('"'), 0);
  EXPECT_EQ(scanned.scanner.valid, 0);
  // Asking again at the end of the file is allowed and gives 0 again.
  EXPECT_EQ(scanned.scanner.SkipPast('"'), 0);
}

TEST(XpmScanner, MatchPixelMovesTheWindowOnAndStopsAtTheEnd) {
  // The answer is the index of the slot that matches. Slot 0 is empty and matches nothing here, so
  // "ef" gives 0xFF and not 0.
  const std::string slots[3] = {"", "ab", "cd"};
  std::string row;
  // 400 pixels of two characters make 800 bytes, which forces the window to move on in the middle
  // of the row.
  for (int i = 0; i < 400; ++i) row += i % 3 == 0 ? "ab" : i % 3 == 1 ? "cd" : "ef";
  ScannedFile scanned("\"" + row + "\"");
  ASSERT_EQ(scanned.scanner.SkipPast('"'), 1);
  for (int i = 0; i < 400; ++i)
    ASSERT_EQ(scanned.scanner.MatchPixel(slots, 3, 2), i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 0xFF) << i;
  EXPECT_EQ(scanned.scanner.window[scanned.scanner.position], '"');
  // The closing quote is too short for a two-character pixel. It is used up all the same, and
  // further calls stay at the end.
  EXPECT_EQ(scanned.scanner.MatchPixel(slots, 3, 2), 0xFF);  // one byte left
  EXPECT_EQ(scanned.scanner.position, scanned.scanner.valid);
  EXPECT_EQ(scanned.scanner.MatchPixel(slots, 3, 2), 0xFF);
  EXPECT_EQ(scanned.scanner.position, scanned.scanner.valid);
}
