// Format data: format lines, the value formatted and parsed through the
// engines, and the check that every format line from outside passes first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/HuxFormatCheck.hpp"
#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxStringData.hpp"
#include "i18n_test_support.hpp"

namespace {

// Tests how a format data object uses a list of format lines separated by newlines.
// ExtractFormatLine splits off one line at a time; FormatValue uses just the first, while
// ParseValue moves on to the next when a line gives zero. A line from outside may use only the
// object's single argument, and FormatMatchesConversions is tested directly for that rule. The
// fixture resets the i18n state after every test.
class FormatData : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

// size is what the function is told, which may be less than the real array. An empty rest means
// that a newline ended the list; a null one means there was no newline.
struct LineCase {
  const char* list;
  size_t size;
  const char* line;
  const char* rest;  // null: none
};

TEST_F(FormatData, ExtractFormatLine) {
  const std::string sixtyFour(64, 'x');
  // A line that does not fit is dropped whole instead of being cut, and the rest is still found:
  // "abcd" needs five bytes, so with size 4 the line is empty and the rest is "z".
  const LineCase cases[] = {
      {"%d\n%x", 64, "%d", "%x"}, {"abc", 64, "abc", nullptr},   {"", 64, "", nullptr},
      {nullptr, 64, "", nullptr}, {"\n%x", 64, "", "%x"},        {"%d\n", 64, "%d", ""},
      {"abcd\nz", 4, "", "z"},    {"abc\nz", 4, "abc", "z"},      {sixtyFour.c_str(), 64, "", nullptr},
  };
  for (const LineCase& c : cases) {
    char destination[64];
    // The fill shows that a terminated line is written in every case, even for a null list.
    std::memset(destination, '#', sizeof destination);
    const char* rest = HuxFormatData::ExtractFormatLine(destination, c.size, c.list);
    EXPECT_STREQ(destination, c.line) << (c.list != nullptr ? c.list : "(null)");
    if (c.rest == nullptr)
      EXPECT_EQ(rest, nullptr);
    else
      EXPECT_STREQ(rest, c.rest);
  }
}

TEST_F(FormatData, ParseTriesTheSecondLineOnlyWhenTheFirstGivesZero) {
  HuxIntegerData value;
  EXPECT_EQ(value.ParseValue("12", "%d\n%x"), 1);
  // 12 and not 18, so the decimal first line was used although the hexadecimal one would also have
  // matched.
  EXPECT_EQ(value.value, 12);
  EXPECT_EQ(value.ParseValue("ff", "%d\n%x"), 1);
  EXPECT_EQ(value.value, 255);
  EXPECT_EQ(value.ParseValue("zz", "%d\n%x"), 0);
  // A parse that fails on both lines leaves the last good value in place.
  EXPECT_EQ(value.value, 255);
  EXPECT_EQ(value.ParseValue(nullptr, "%d"), 0);
  EXPECT_EQ(value.ParseValue("12", nullptr), 0);
  EXPECT_EQ(value.ParseValue("7", "no number\n%d"), 1);  // a line without "%" is passed over
  EXPECT_EQ(value.value, 7);
}

TEST_F(FormatData, FormatUsesTheFirstLineAndAnswersZeroWhenItDoesNotFit) {
  HuxIntegerData value(1234);
  char buffer[16];
  EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, "[%d]\n%x"), 6);
  EXPECT_STREQ(buffer, "[1234]");
  // Four digits and the null fill the five bytes exactly.
  EXPECT_EQ(value.FormatValue(buffer, 5, "%d"), 4);
  EXPECT_STREQ(buffer, "1234");
  // The engine would cut the number to "123"; FormatValue instead answers 0 and empties the
  // buffer, so a shortened number is never taken for the real one.
  EXPECT_EQ(value.FormatValue(buffer, 4, "%d"), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, "none"), 4);
  EXPECT_STREQ(buffer, "none");
  EXPECT_EQ(value.FormatValue(buffer, 4, "none"), 0);
  EXPECT_EQ(value.FormatValue(nullptr, 8, "%d"), 0);
  EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(FormatData, LinesLongerThanSixtyThreeCharactersAreNotUsed) {
  HuxStringData text("v");
  // 61 dashes and "%s" make 63 characters, the longest line used. The output is 62 long because
  // "%s" becomes the single "v".
  std::string line63 = std::string(61, '-') + "%s";
  std::string line64 = std::string(62, '-') + "%s";
  char buffer[128];
  EXPECT_EQ(text.FormatValue(buffer, sizeof buffer, line63.c_str()), 62);
  EXPECT_EQ(text.FormatValue(buffer, sizeof buffer, line64.c_str()), 0);
  EXPECT_STREQ(buffer, "");
  HuxStringData target;
  std::string list = std::string(70, ' ') + "%s\n%s";  // the long line is passed over
  EXPECT_EQ(target.ParseValue("word", list.c_str()), 1);
  EXPECT_STREQ(target.text, "word");
}

TEST_F(FormatData, AFormatFromOutsideCannotReachOtherArguments) {
  // Each of these would read an argument that is not there, or write
  // through the object's pointer.
  const char* refused[] = {"%d%d", "%n", "%%%d", "%d%", "%d %s", "%5n"};
  HuxIntegerData value(5);
  char buffer[32];
  for (const char* format : refused) {
    // Old text in the buffer shows that a refusal clears it and does not merely leave it alone.
    std::strcpy(buffer, "unchanged");
    EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, format), 0) << format;
    EXPECT_STREQ(buffer, "") << format;
    // Set again for every format, so a value changed by one case cannot hide or cause a failure in
    // the next.
    value.value = 5;
    EXPECT_EQ(value.ParseValue("12 34", format), 0) << format;
    EXPECT_EQ(value.value, 5) << format;
  }
  // An output "*" takes an int argument of its own; on input it takes none.
  for (const char* format : {"%*d", "%.*d", "%5.*d"}) {
    EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, format), 0) << format;
    EXPECT_STREQ(buffer, "") << format;
  }
  EXPECT_EQ(value.ParseValue("12", "%.*d"), 1);
  EXPECT_EQ(value.value, 12);
  value.value = 5;
  EXPECT_EQ(value.FormatValue(buffer, sizeof buffer, "%d%%"), 2);
  EXPECT_STREQ(buffer, "5%");
  EXPECT_EQ(value.ParseValue("7%", "%*d%%"), 0);  // suppressed: nothing stored, nothing counted
  EXPECT_EQ(value.ParseValue("7", "%d%%"), 1);
  EXPECT_EQ(value.value, 7);
}

// letters lists the conversion letters allowed, with null setting no limit. count is the exact
// number of conversions required, neither more nor fewer.
struct CheckCase {
  const char* format;
  const char* letters;
  int count;
  bool input;
  bool accepted;
};

TEST_F(FormatData, FormatMatchesConversions) {
  // "%%" is plain text and not counted, but "%Z%" counts as one conversion. A "%" inside a scan
  // set belongs to the set, so "%Z9[%s]" holds one conversion. In "[^]%]" the first "]" is a
  // member and the second closes the set, which leaves the later "%s" as one conversion too many.
  const CheckCase cases[] = {
      {"%Zs", "sc", 1, false, true},
      {"ab%Z-5.2s%%cd", "sc", 1, false, true},
      {"%Zd", "sc", 1, false, false},
      {"%Zs%s", "sc", 1, false, false},
      {"%Zs%s", "sc", 2, false, true},
      {"%Zs%n", "sc", 1, false, false},
      {"%Z*s", "sc", 1, false, false},
      {"%Z.*s", "sc", 1, false, false},
      {"%Z*s", "sc", 1, true, true},   // input "*" suppresses, it takes no argument
      {"%Z#s", "sc", 1, false, true},  // "#" is an output flag
      {"%Z#s", "sc", 1, true, false},  // and an input letter
      {"%Z0s", "sc", 1, true, false},
      {"%Z%", nullptr, 1, false, true},
      {"%%", nullptr, 0, false, true},
      {"%Zs%", "s", 1, false, false},
      {"%Z9[%s]", "sc[", 1, true, true},
      {"%Z9[]%]%%", "sc[", 1, true, true},
      {"%Z9[^]%]x%s", "sc[", 1, true, false},
      {"%Zq", nullptr, 1, true, true},
      {nullptr, "s", 0, false, true},
      {"", "s", 1, false, false},
  };
  for (const CheckCase& c : cases)
    EXPECT_EQ(FormatMatchesConversions(c.format, c.letters, c.count, c.input), c.accepted)
        << (c.format != nullptr ? c.format : "(null)") << (c.input ? " input" : " output");
}

TEST_F(FormatData, IdentityOfTheClass) {
  HuxStringData s;
  // Asked through a base reference, so the answers must come from the object's whole chain of
  // classes, up to HuxElement.
  HuxFormatData& base = s;
  EXPECT_TRUE(base.IsA(HuxFormatData::classID));
  EXPECT_EQ(HuxFormatData::classID, 3101);
  EXPECT_STREQ(HuxFormatData::className, "HuxFormatData");
  EXPECT_TRUE(base.IsAByName(HuxElement::className));
}

}  // namespace
