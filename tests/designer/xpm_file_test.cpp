// XPM files: the written text, the colour order, reading files of other
// layouts, and the files that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/XpmFile.hpp"
#include "image_file_test_support.hpp"

using imagetest::Picture;
using imagetest::ReadWith;
using imagetest::TempDirectory;
using Pixels = std::vector<uint8_t>;

namespace {
// An XPM file of the header values, colour strings and rows given, with a
// comment before its first string.
std::string XpmText(const std::string& header, const std::vector<std::string>& colors,
                    const std::vector<std::string>& rows, const std::string& comment = "/* XPM */\n") {
  // Every string ends in a comma, the last row included, a layout WriteXpm does not produce. The
  // header and rows are taken as given and need not agree, which the refusal cases use.
  std::string text = comment + "static char *x[] = {\n\"" + header + "\",\n";
  for (const std::string& c : colors) text += "\"" + c + "\",\n";
  for (const std::string& r : rows) text += "\"" + r + "\",\n";
  return text + "};\n";
}

// The directory is local and goes when this returns, so the result must hold the whole picture by
// then.
imagetest::ReadResult ReadText(const std::string& text) {
  TempDirectory directory;
  directory.WriteFile("a.xpm", text);
  return ReadWith(ReadXpm, directory.Path("a.xpm"));
}
}  // namespace

using XpmWrite = imagetest::ImageFileTest;
using XpmRoundTrip = imagetest::ImageFileTest;
using XpmRead = imagetest::ImageFileTest;

// --- the written form -------------------------------------------------------

TEST_F(XpmWrite, TwoPixelsGiveTheStandardTextBlueFirst) {
  TempDirectory directory;
  // Width, height, then the pixels row by row. Each pixel is a colour number written as one
  // hexadecimal digit, so 1 and 4 become the row "14".
  Picture picture{2, 1, {1, 4}};
  HuxImageStruct image = picture.View();
  ASSERT_EQ(WriteXpm(directory.Path("a.xpm").c_str(), image), 0);
  EXPECT_EQ(filetest::ReadFile(directory.Path("a.xpm")),
            "/* XPM */\n"
            "static char *vorn[] = {\n"
            "/* width height num_colors chars_per_pixel */\n"
            "\" 2 1 16 1 \",\n"
            "/* colors */\n"
            "\"0 c #000000\",\n\"1 c #800000\",\n\"2 c #008000\",\n\"3 c #808000\",\n"
            "\"4 c #000080\",\n\"5 c #800080\",\n\"6 c #008080\",\n\"7 c #C0C0C0\",\n"
            "\"8 c #808080\",\n\"9 c #FF0000\",\n\"A c #00FF00\",\n\"B c #FFFF00\",\n"
            "\"C c #0000FF\",\n\"D c #FF00FF\",\n\"E c #00FFFF\",\n\"F c #FFFFFF\",\n"
            "/* pixels */\n"
            "\"14\"\n"
            "};\n");
}

TEST_F(XpmWrite, TransparentIsWrittenAsColour0AndOtherValuesByTheirLowNibble) {
  TempDirectory directory;
  // The first row becomes 0FA9: 0xFF is transparent and gives 0, 15 gives F, 0x1A keeps its low
  // nibble A, and 9 stays. Transparent has to be tested before the nibble is taken, as 0xFF would
  // otherwise come out as F.
  Picture picture{4, 2, {0xFF, 15, 0x1A, 9, 0, 1, 2, 0xFF}};
  HuxImageStruct image = picture.View();
  ASSERT_EQ(WriteXpm(directory.Path("a.xpm").c_str(), image), 0);
  std::string text = filetest::ReadFile(directory.Path("a.xpm"));
  // The text sought runs to the end of the array, so it also checks that the last row has no comma
  // after it.
  EXPECT_NE(text.find("/* pixels */\n\"0FA9\",\n\"0120\"\n};\n"), std::string::npos) << text;
}

// --- round trips --------------------------------------------------------------

// Rows longer than the reader's window are read whole, window by window.
TEST_F(XpmRoundTrip, RowsOf1To1000PixelsAndTheSizeBoundReadBackWithTransparentAs0) {
  // The widths from 251 to 256 and at 509 and 510 go step by step over the places where a row
  // meets the end of the reader's window. 4096 by 4096 is the largest size accepted. The final 0
  // is what a transparent pixel reads back as, since the file has no sign of its own for it.
  imagetest::ExpectRoundTrips(WriteXpm, ReadXpm,
                              {{1, 1}, {2, 1}, {3, 7}, {251, 2}, {252, 2}, {253, 2}, {254, 2}, {255, 2}, {256, 2},
                               {300, 3}, {509, 2}, {510, 2}, {1000, 5}, {200, 200}, {4096, 4096}},
                              0);
}

// --- colours --------------------------------------------------------------------

TEST_F(XpmRead, ColourStringsFillTheSlotsOfTheStandardColours) {
  // One picture of a single row with one character per pixel; expected holds a slot number for
  // each pixel, or 0xFF for transparent.
  struct Case {
    const char* name;
    std::vector<std::string> colors;
    std::string row;
    Pixels expected;
  };
  // A slot is the colour's place in the list WriteXpm writes, not its place in the file: #FF0000
  // is 9, #800000 is 1 and #000080 is 4, whatever order the file names them in. In the unknown
  // colour case black holds slot 0, so #123456 goes to slot 1.
  const Case cases[] = {
      {"blue first", {"a c #FF0000", "b c #800000", "c c #000080"}, "abc", {9, 1, 4}},
      {"lower-case digits", {"a c #ff00ff", "b c #c0c0c0"}, "ab", {13, 7}},
      {"other keys before c", {"a s red c #0000FF"}, "a", {12}},
      // A colour that is no standard one takes the first empty slot.
      {"unknown colour", {"a c #000000", "b c #123456"}, "ab", {0, 1}},
      // A value without "#" keeps the colour before it, and takes its slot.
      {"name after a colour", {"a c #FFFFFF", "b c None"}, "ab", {0xFF, 15}},
      // The first has none before it: not recognised, so transparent.
      {"name first", {"a c None", "b c #FFFFFF"}, "ab", {0xFF, 15}},
      {"not hexadecimal", {"a c #GG0000", "b c #00FF00"}, "ab", {0xFF, 10}},
      {"no value", {"a c", "b c #00FF00"}, "ab", {0xFF, 10}},
      // The word is read into a buffer of its own size, the rest left.
      {"long value", {"a c #0000FF" + std::string(300, 'x')}, "a", {12}},
      {"no c", {"a #FF0000", "b c #00FF00"}, "ab", {0xFF, 10}},
      {"characters of no colour", {"a c #FF0000"}, "axa", {9, 0xFF, 9}},
  };
  for (const Case& c : cases) {
    // The header follows from the case: width, one row, number of colours, one character per
    // pixel. The first case gives "3 1 3 1".
    std::string header = std::to_string(c.row.size()) + " 1 " + std::to_string(c.colors.size()) + " 1";
    auto read = ReadText(XpmText(header, c.colors, {c.row}));
    ASSERT_EQ(read.answer, 0) << c.name;
    EXPECT_EQ(read.picture.pixels, c.expected) << c.name;
  }
}

TEST_F(XpmRead, MoreThan16ColoursKeep16AndTwoCharactersPerPixelRead) {
  std::vector<std::string> colors;
  std::string row;
  // Makes 18 different colours with the characters "a.", "b." and so on; the two counters go into
  // separate digits, so i = 13 gives "n. c #030100". Only the first, black, is a standard colour.
  // The others take the empty slots from 1 up, which makes the expected slot equal to i.
  for (int i = 0; i < 18; ++i) {
    std::string characters{static_cast<char>('a' + i), '.'};
    colors.push_back(characters + " c #0" + std::to_string(i % 10) + "0" + std::to_string(i / 10) + "00");
    row += characters;
  }
  auto read = ReadText(XpmText("18 1 18 2", colors, {row}));
  ASSERT_EQ(read.answer, 0);
  Pixels expected;
  for (int i = 0; i < 16; ++i) expected.push_back(static_cast<uint8_t>(i));
  // The 16 slots are full after the first 16 colours, so pixels of the last two find none and read
  // as transparent.
  expected.push_back(0xFF);
  expected.push_back(0xFF);
  EXPECT_EQ(read.picture.pixels, expected);
}

// The window is filled behind every opening quote, so a string right after
// a long comment lies whole in it.
TEST_F(XpmRead, StringsAfterLongCommentsAreReadWhole) {
  // Every place of the string in the window, twice over.
  for (size_t comment = 0; comment < 520; ++comment) {
    std::string filler = "/*" + std::string(comment, '-') + "*/\n";
    auto read = ReadText(XpmText("3 2 2 1", {"a c #FF0000", "b c #0000FF"}, {"aba", "bab"}, filler));
    ASSERT_EQ(read.answer, 0) << comment;
    // "aba" gives 9, 12, 9 and "bab" gives 12, 9, 12. The rows differ, so reading one of them
    // twice would show.
    EXPECT_EQ(read.picture.pixels, (Pixels{9, 12, 9, 12, 9, 12})) << comment;
  }
}

// --- refusals -------------------------------------------------------------------

TEST_F(XpmRead, RefusedFilesLeaveThePictureEmpty) {
  const std::vector<std::string> colors = {"a c #FF0000"};
  struct Case {
    const char* name;
    std::string text;
  };
  // Most cases change one thing in a file that is otherwise accepted. 65536 by 65536 is 2 to the
  // power 32, which is 0 in 32 bits, so a bound tested on the wrapped product would let it
  // through. 4097 by 4096 is 16781312 pixels, 4096 more than the 16777216 of the largest size
  // read. The two unterminated files are written out by hand, as XpmText closes each string.
  const Case cases[] = {
      {"empty file", ""},
      {"no string", "/* XPM */\n"},
      {"three header values", XpmText("2 1 1", colors, {"aa"})},
      {"header not numbers", XpmText("two 1 1 1", colors, {"aa"})},
      {"zero width", XpmText("0 1 1 1", colors, {""})},
      {"negative height", XpmText("2 -1 1 1", colors, {"aa"})},
      {"product wraps", XpmText("65536 65536 1 1", colors, {"aa"})},
      {"over the size bound", XpmText("4097 4096 1 1", colors, {"aa"})},
      {"no characters per pixel", XpmText("2 1 1 0", colors, {"aa"})},
      {"more characters per pixel than the window holds", XpmText("2 1 1 256", colors, {"aa"})},
      {"negative colour count", XpmText("2 1 -1 1", colors, {"aa"})},
      {"colour count past the bound", XpmText("2 1 65537 1", colors, {"aa"})},
      {"header string unterminated", "\"2 1 1 1"},
      {"colour strings missing", XpmText("2 1 5 1", colors, {})},
      {"rows missing", XpmText("2 3 1 1", colors, {"aa", "aa"})},
      {"last row unterminated", "\"2 1 1 1\",\"a c #FF0000\",\"aa"},
  };
  for (const Case& c : cases) {
    auto read = ReadText(c.text);
    EXPECT_EQ(read.answer, 16) << c.name;
    EXPECT_TRUE(read.empty) << c.name;
  }
  // The unchanged file is accepted, so the refusals above come from what each case altered and not
  // from the common part.
  auto sound = ReadText(XpmText("2 1 1 1", colors, {"aa"}));
  EXPECT_EQ(sound.answer, 0);
  TempDirectory directory;
  // A file that cannot be opened answers 14, apart from the 16 of one whose content is refused.
  auto missing = ReadWith(ReadXpm, directory.Path("missing.xpm"));
  EXPECT_EQ(missing.answer, 14);
  EXPECT_TRUE(missing.empty);
}
