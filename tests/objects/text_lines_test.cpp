// The caret's line-and-column arithmetic over the lines of a text: a column
// past its line's end stops there, a line past the last one is the text's
// end, and indexes go past 16 bits.
#include <gtest/gtest.h>

#include <string>

#include "objects/HuxTextLines.hpp"

namespace {

struct IndexCase {
  const char* text;
  int32_t column;
  int32_t line;
  uint32_t index;
};

TEST(TextLines, TheIndexOfALineAndColumn) {
  const IndexCase cases[] = {
      // A column past the third line's five characters is that line's end.
      {"one\r\ntwo\r\nthree", 100, 2, 15},
      // A line past a three-line text is the text's end.
      {"one\r\ntwo\r\nthree", 0, 7, 15},
      {"one\r\ntwo\r\nthree", 0, 3, 15},
      {"one\r\ntwo\r\nthree", 2, 1, 7},
      {"one\r\ntwo\r\nthree", 3, 0, 3},
      {"one\r\ntwo\r\nthree", 4, 0, 3},
      {"one\r\ntwo\r\nthree", 0, 0, 0},
      {"one\r\ntwo\r\nthree", -4, 1, 5},
      {"one\r\ntwo\r\nthree", 1, -1, 1},
      {"", 5, 0, 0},
      {"", 0, 1, 0},
      {"a\nbc\n", 9, 1, 4},
      {"a\nbc\n", 0, 2, 5},
      {"a\r\n\r\nb", 3, 1, 3},
  };
  for (const IndexCase& c : cases) {
    HuxPlainTextLines lines(c.text);
    EXPECT_EQ(HuxTextIndexAt(lines, c.column, c.line), c.index)
        << '"' << c.text << "\" column " << c.column << " line " << c.line;
  }
}

struct PositionCase {
  const char* text;
  uint32_t index;
  int32_t column;
  int32_t line;
};

TEST(TextLines, TheLineAndColumnOfAnIndex) {
  const PositionCase cases[] = {
      {"one\r\ntwo\r\nthree", 0, 0, 0},  {"one\r\ntwo\r\nthree", 3, 3, 0},  {"one\r\ntwo\r\nthree", 5, 0, 1},
      {"one\r\ntwo\r\nthree", 12, 2, 2}, {"one\r\ntwo\r\nthree", 15, 5, 2}, {"", 0, 0, 0},
      {"a\nbc\n", 5, 0, 2},
  };
  for (const PositionCase& c : cases) {
    HuxPlainTextLines lines(c.text);
    HuxPositionStruct position = HuxTextLineColumnAt(lines, c.index);
    EXPECT_EQ(position.coordinateType, 0);
    EXPECT_EQ(position.column, c.column) << '"' << c.text << "\" at " << c.index;
    EXPECT_EQ(position.line, c.line) << '"' << c.text << "\" at " << c.index;
  }
}

// 70,000 characters: a 16-bit count would wrap both ways.
TEST(TextLines, LongTextsCountInFull32Bits) {
  std::string text(70000, 'x');
  text += "\r\n" + std::string(66000, 'y');
  HuxPlainTextLines lines(text);
  EXPECT_EQ(lines.Length(), 136002u);
  EXPECT_EQ(HuxTextIndexAt(lines, 69999, 0), 69999u);
  EXPECT_EQ(HuxTextIndexAt(lines, 100000, 0), 70000u);
  EXPECT_EQ(HuxTextIndexAt(lines, 65600, 1), 70002u + 65600u);
  EXPECT_EQ(HuxTextIndexAt(lines, 0, 2), 136002u);
  HuxPositionStruct position = HuxTextLineColumnAt(lines, 70002u + 65600u);
  EXPECT_EQ(position.line, 1);
  EXPECT_EQ(position.column, 65600);
}

}  // namespace
