// Reading date-time values: numbers and their ranges, names, the pivot year,
// a.m. and p.m., nested locale formats, format lists and outside input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datetime_test_support.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

using datetimetest::DateTimeTest;
using datetimetest::Describe;

class DateTimeParse : public DateTimeTest {
 protected:
  void SetLocaleFormat(size_t text, const char* format) {
    ASSERT_NE(currentLocale, nullptr);
    ASSERT_TRUE(ReplaceLocaleText(currentLocale->record, text, format));
  }
};

// Each case starts from 2000-07-04 10:20:30.500.
struct ParseCase {
  const char* text;
  const char* format;
  const char* expect;  // the value afterwards, or null when the parse fails
  const char* rest;    // the text left after the answer
};

const ParseCase parseCases[] = {
    // Two-digit years fall in 1950 to 2049.
    {"7/4/76", "%m/%d/%y", "1976-07-04 10:20:30.000", ""},
    {"7/4/49", "%m/%d/%y", "2049-07-04 10:20:30.000", ""},
    {"7/4/50", "%m/%d/%y", "1950-07-04 10:20:30.000", ""},
    {"7/4/100", "%m/%d/%y", nullptr, nullptr},
    // White space before each element is skipped; numbers take all digits.
    {"12 31 99", "%m%d%y", "1999-12-31 10:20:30.000", ""},
    {"123199", "%m%d%y", nullptr, nullptr},
    {"10 :  30", "%H:%M", "2000-07-04 10:30:30.000", ""},
    {"10:30", "%H : %M", "2000-07-04 10:30:30.000", ""},
    {"7/4/76 and more", "%m/%d/%y", "1976-07-04 10:20:30.000", " and more"},
    // a.m. and p.m., in any case.
    {"10:30 p.m.", "%I:%M %p", "2000-07-04 22:30:30.000", ""},
    {"12:15 a.m.", "%I:%M %p", "2000-07-04 00:15:30.000", ""},
    {"12:15 p.m.", "%I:%M %p", "2000-07-04 12:15:30.000", ""},
    {"10:30 P.M.", "%I:%M %p", "2000-07-04 22:30:30.000", ""},
    {"10:30 pm", "%I:%M %p", nullptr, nullptr},
    // Names: the abbreviation or the full day name; months by any name.
    {"Tuesday", "%A", "2000-07-04 10:20:30.000", ""},
    {"Tues. 5", "%a %H", "2000-07-04 05:20:30.000", ""},
    {"Tue", "%A", nullptr, nullptr},
    {"Sept.", "%b", "2000-09-04 10:20:30.000", ""},
    {"sep 9", "%b %d", "2000-09-09 10:20:30.000", ""},
    {"SEPTEMBER", "%B", "2000-09-04 10:20:30.000", ""},
    {"June 1", "%g %d", "2000-06-01 10:20:30.000", ""},
    {"Ma", "%b", nullptr, nullptr},
    // Ranges.
    {"25:00", "%H:%M", nullptr, nullptr},
    {"23:61", "%H:%M", nullptr, nullptr},
    // Seconds past 59 carry into the next day, read directly or through %T.
    {"23:59:61", "%H:%M:%S", "2000-07-05 00:00:01.000", ""},
    {"23:59:61", "%T", "2000-07-05 00:00:01.000", ""},
    {"11:59:61 p.m.", "%T", "2000-07-05 00:00:01.000", ""},
    {"7/4/00 23:59:61", "%D%T", "2000-07-05 00:00:01.000", ""},
    {"0:30", "%I:%M", nullptr, nullptr},
    {"13:30", "%I:%M", nullptr, nullptr},
    {"0/4/76", "%m/%d/%y", nullptr, nullptr},
    {"7/32/76", "%m/%d/%y", nullptr, nullptr},
    {"366 2001", "%j %Y", "2001-07-04 10:20:30.000", ""},
    {"367", "%j", nullptr, nullptr},
    {"55 0", "%U %w", "2000-07-04 10:20:30.000", ""},
    {"7", "%w", nullptr, nullptr},
    {"7", "%W", "2000-07-04 10:20:30.000", ""},
    {"0", "%W", nullptr, nullptr},
    // The fields that a format does not mention are kept; milliseconds are 0.
    {"11:45", "%H:%M", "2000-07-04 11:45:30.000", ""},
    {"11:45:07.25", "%H:%M:%S.%k", "2000-07-04 11:45:07.250", ""},
    {"11:45:07.2", "%H:%M:%S.%J", "2000-07-04 11:45:07.200", ""},
    {"11:45:07.025", "%h:%M:%s.%K", "2000-07-04 11:45:07.025", ""},
    {"20", "%C", "2000-07-04 10:20:30.000", ""},
    {"19", "%C", "1900-07-04 10:20:30.000", ""},
    {"1999", "%Y", "1999-07-04 10:20:30.000", ""},
    // Literals, "%%", "%Z", and letters that read nothing.
    {"10%", "%H%%", "2000-07-04 10:20:30.000", ""},
    {"10x", "%H%%", nullptr, nullptr},
    {"7-4-76", "%m/%d/%y", nullptr, nullptr},
    {"t10", "T%H", nullptr, nullptr},
    {"10", "%Z%H", "2000-07-04 10:20:30.000", ""},
    {"10", "%q%H", "2000-07-04 10:20:30.000", ""},
    {"10\t 30", "%H%n%t%M", "2000-07-04 10:30:30.000", ""},
    {"10", "%H%", nullptr, nullptr},
    {"", "%H", "blank", nullptr},
    // Nested formats of the locale.
    {"12/25/99 10:30", "%D %R", "1999-12-25 10:30:00.000", ""},
    {"12/25/99 10:30:15", "%D%T", "1999-12-25 10:30:15.000", ""},
    {"12/25/99 10:30:15 p.m.", "%D%T", "1999-12-25 22:30:15.000", ""},
    {"25.12.99", "%D", "1999-12-25 10:20:30.000", ""},
    {"10:30", "%T", "2000-07-04 10:30:00.000", ""},
    {"12/25/99 10:30:15", "%c", "1999-12-25 10:30:15.000", ""},
    {"25.12.99 x", "%x x", "1999-12-25 10:20:30.000", ""},
    {"10:30 p.m.", "%X", "2000-07-04 22:30:00.000", ""},
    {"10:30", "%r", "2000-07-04 10:30:00.000", ""},
    {"10:30", "%R", "2000-07-04 10:30:00.000", ""},
    {"10", "%R", nullptr, nullptr},
    {"12/25/99", "%D%T", nullptr, nullptr},
    // A nested line that names only some of the date keeps the rest of the
    // value's own date, never that of day 0.
    {"12", "%x", "2000-07-12 10:20:30.000", ""},
    {"12 25", "%x", "2000-12-25 10:20:30.000", ""},
    {"Dec 24", "%D", "2000-12-24 10:20:30.000", ""},
    {"12 at 10:30", "%x at %T", "2000-07-12 10:30:00.000", ""},
    // Digit runs past 32 bits neither overflow nor fit.
    {"99999999999999999999", "%Y", nullptr, nullptr},
    {"99999999999999999999/1/2000", "%m/%d/%Y", nullptr, nullptr},
    {"99999999", "%C", nullptr, nullptr},
    {"99999999999", "%J", nullptr, nullptr},
    {"99999999999", "%k", nullptr, nullptr},
    {"6000000", "%Y", nullptr, nullptr},
};

TEST_F(DateTimeParse, FormatsReadTheirComponents) {
  for (const ParseCase& c : parseCases) {
    HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
    const char* answer = value.ParseDateTime(c.text, c.format);
    if (c.rest == nullptr) {
      EXPECT_EQ(answer, nullptr) << c.text << " / " << c.format;
    } else {
      ASSERT_NE(answer, nullptr) << c.text << " / " << c.format;
      EXPECT_STREQ(answer, c.rest) << c.text << " / " << c.format;
    }
    if (c.expect != nullptr) {
      EXPECT_EQ(Describe(value), c.expect) << c.text << " / " << c.format;
    }
    EXPECT_EQ(value.nestedParse, 0) << c.text << " / " << c.format;
  }
}

TEST_F(DateTimeParse, ThePivotYearPlacesTwoDigitYears) {
  struct Case {
    int32_t pivot;
    const char* text;
    int32_t year;
  } cases[] = {{1980, "79", 2079}, {1980, "80", 1980}, {1980, "0", 2000}, {2000, "99", 2099},
               {2000, "00", 2000}, {1901, "00", 2000}, {1901, "01", 1901}};
  for (const Case& c : cases) {
    HuxUTimeData value(2000, 7, 4, 0, 0, 0, 0);
    value.SetPivotYear(c.pivot);
    ASSERT_NE(value.ParseDateTime(c.text, "%y"), nullptr) << c.pivot << " " << c.text;
    EXPECT_EQ(value.GetYear(), c.year) << c.pivot << " " << c.text;
  }
}

TEST_F(DateTimeParse, ANullFormatIsTheLocaleDateTimeInput) {
  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
  ASSERT_NE(value.ParseDateTime("1/2/2003 4:05", nullptr), nullptr);
  EXPECT_EQ(Describe(value), "2003-01-02 04:05:00.000");
  EXPECT_EQ(value.ParseDateTime(nullptr, "%H"), nullptr);
  EXPECT_TRUE(value.IsBlank());
}

TEST_F(DateTimeParse, ATimeOnABlankValueHasNoDate) {
  HuxUTimeData value(0);
  ASSERT_NE(value.ParseDateTime("10:30", "%H:%M"), nullptr);
  EXPECT_EQ(value.day, 0);
  EXPECT_EQ(value.milliseconds, 37800000);
}

TEST_F(DateTimeParse, LocaleFormatsThatNameThemselvesAreRefused) {
  // A locale set up in code is not checked as one read from a file is.
  SetLocaleFormat(HUX_LOCALE_DATE_INPUT_FORMATS, "%x");
  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 0);
  EXPECT_EQ(value.ParseDateTime("12/25/99", "%x"), nullptr);
  EXPECT_EQ(value.ParseDateTime("12/25/99", "%D"), nullptr);
  // A line after the one that names itself still serves.
  SetLocaleFormat(HUX_LOCALE_DATE_INPUT_FORMATS, "%x\n%D\n%m/%d/%y");
  ASSERT_NE(value.ParseDateTime("12/25/99", "%x"), nullptr);
  EXPECT_EQ(Describe(value), "1999-12-25 10:20:30.000");
  // Many lines that each name the list: the work stays bounded.
  SetLocaleFormat(HUX_LOCALE_DATE_INPUT_FORMATS, "%x\n%x\n%x\n%x\n%x\n%x\n%x\n%x\n%x\n%x\n%x\n%x");
  EXPECT_EQ(value.ParseDateTime("12/25/99", "%x"), nullptr);
  SetLocaleFormat(HUX_LOCALE_TIME_INPUT_FORMATS, "%T");
  EXPECT_EQ(value.ParseDateTime("10:30", "%T"), nullptr);
  SetLocaleFormat(HUX_LOCALE_DATE_TIME_INPUT_FORMATS, "%c");
  EXPECT_EQ(value.ParseDateTime("12/25/99 10:30", nullptr), nullptr);
  EXPECT_EQ(value.nestedParse, 0);
  // The parses that failed left the value as it was, and the next parse
  // starts from it as usual.
  EXPECT_EQ(Describe(value), "1999-12-25 10:20:30.000");
  ASSERT_NE(value.ParseDateTime("11:45", "%H:%M"), nullptr);
  EXPECT_EQ(Describe(value), "1999-12-25 11:45:30.000");
}

TEST_F(DateTimeParse, FormatListsAreTriedLineByLine) {
  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
  EXPECT_TRUE(value.ParseFormatList("25.12.99", "%m/%d/%y\n%d.%m.%y"));
  EXPECT_EQ(Describe(value), "1999-12-25 10:20:30.000");
  // An empty line ends the list.
  EXPECT_FALSE(value.ParseFormatList("10:30", "%m/%d\n\n%H:%M"));
  EXPECT_FALSE(value.ParseFormatList("10:30", nullptr));
  EXPECT_FALSE(value.ParseFormatList("10:30", ""));
  EXPECT_TRUE(value.ParseFormatList("10:30", "%m/%d\n%H:%M"));
  // A line longer than 63 characters is not used; the next one is.
  std::string tooLong = "%H:%M" + std::string(59, ' ');
  EXPECT_FALSE(value.ParseFormatList("11:45", tooLong.c_str()));
  EXPECT_TRUE(value.ParseFormatList("11:45", (tooLong + "\n%H.%M\n%H:%M").c_str()));
  EXPECT_EQ(Describe(value), "1999-12-25 11:45:30.000");
  std::string longest = "%H:%M" + std::string(58, ' ');
  EXPECT_TRUE(value.ParseFormatList("12:15", longest.c_str()));
}

TEST_F(DateTimeParse, SetFormattedTextSetsTheErrorOfTheList) {
  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
  EXPECT_EQ(value.SetFormattedText("12/25/99 10:30", nullptr), 0);
  EXPECT_EQ(Describe(value), "1999-12-25 10:30:00.000");
  EXPECT_EQ(value.SetFormattedText("12/25/99 10:30:15 p.m.", ""), 0);
  EXPECT_EQ(Describe(value), "1999-12-25 22:30:15.000");
  EXPECT_EQ(value.SetFormattedText("junk", "%H:%M\n%m/%d"), 5);
  EXPECT_EQ(value.error, 5);
  EXPECT_EQ(Describe(value), "1999-12-25 22:30:15.000");
  EXPECT_EQ(value.SetFormattedText("", "%H:%M"), 0);
  EXPECT_EQ(value.error, 0);
  EXPECT_GT(value.GetYear(), 2000);  // now
  HuxUTimeData built("4:05 p.m. 1/2/2003", "%I:%M %p %m/%d/%Y");
  EXPECT_EQ(built.error, 0);
  EXPECT_EQ(Describe(built).substr(0, 16), "2003-01-02 16:05");
}

// A text that fits no line is an error and changes nothing, however far a
// line read before it failed.
TEST_F(DateTimeParse, TextThatFitsNoLineLeavesTheValue) {
  struct Case {
    const char* text;
    const char* list;  // null: the locale's date-time lines
  } cases[] = {
      {"garbage", nullptr},
      {"12/31/2024 xx", nullptr},  // the date fits, the time does not
      {"12/25/99", nullptr},       // no time at all
      {"99/99/99 10:30", nullptr},
      {"12/31/2024 25:00", "%D %T\n%D %R"},
      {"10:30 z", "%T x\n%H:%M y"},
  };
  for (const Case& c : cases) {
    HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
    EXPECT_EQ(value.SetFormattedText(c.text, c.list), 5) << c.text;
    EXPECT_EQ(Describe(value), "2000-07-04 10:20:30.500") << c.text;
    EXPECT_EQ(value.ParseDateTime(c.text, "%D%T"), nullptr) << c.text;
    EXPECT_EQ(Describe(value), "2000-07-04 10:20:30.500") << c.text;
  }
  HuxUTimeData value(2000, 7, 4, 10, 20, 30, 500);
  EXPECT_EQ(ParseFormattedText("12/31/2024 xx", "%ZU", &value), 0);
  EXPECT_EQ(Describe(value), "2000-07-04 10:20:30.500");
}

TEST_F(DateTimeParse, WrittenValuesReadBack) {
  const char* formats[] = {"%c", "%A, %B %e, %Y %H:%M:%S.%K", "%a %d %b %Y %I:%M:%S %p",
                           "%g %d %Y %T", "%x %X"};
  const int32_t days[] = {2299161, 2440588, 2451604, 2460370, 5373484};
  for (const char* format : formats)
    for (int32_t number : days) {
      HuxUTimeData value(0, 0, number, 13, 5, 9, 0);
      char text[128];
      ASSERT_GT(value.FormatDateTime(text, sizeof text, format), 0);
      HuxUTimeData back(0, 0, 1, 0, 0, 0, 0);
      ASSERT_NE(back.ParseDateTime(text, format), nullptr) << text << " / " << format;
      EXPECT_EQ(back.Compare(value), 0) << text << " / " << format;
    }
}

}  // namespace

namespace {

using datetimetest::DateTimeTest;
using datetimetest::Describe;

class UConversion : public DateTimeTest {};

TEST_F(UConversion, TheEnginesWriteValuesWithTheLocaleFormat) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  char buffer[64];
  EXPECT_EQ(FormatText(buffer, sizeof buffer, "at %U.", &value), 28);
  EXPECT_STREQ(buffer, "at 07/04/2000 03:30:00 p.m..");
  EXPECT_EQ(FormatText(buffer, sizeof buffer, "[%-30ZU]", &value), 26);
  EXPECT_STREQ(buffer, "[07/04/2000 03:30:00 p.m.]");
  HuxUTimeData blank(0);
  EXPECT_EQ(FormatText(buffer, sizeof buffer, "[%U]", &blank), 2);
  EXPECT_STREQ(buffer, "[]");
}

TEST_F(UConversion, AValueThatDoesNotFitTheBufferIsLeftOut) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  const std::string whole = "ab07/04/2000 03:30:00 p.m.cd";
  for (size_t size = 1; size <= 32; ++size) {
    std::string buffer(size + 8, '\x7f');
    int32_t length = FormatText(&buffer[0], size, "ab%Ucd", &value);
    EXPECT_EQ(buffer.substr(size), std::string(8, '\x7f')) << size;
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buffer.c_str()))) << size;
    // The value goes in whole or not at all; the rest is cut to the buffer.
    std::string expect = size > 26 ? whole : "abcd";
    EXPECT_EQ(buffer.c_str(), expect.substr(0, size - 1)) << size;
  }
}

TEST_F(UConversion, TheEnginesReadValuesWithTheLocaleFormat) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  int32_t number = 0;
  EXPECT_EQ(ParseFormattedText("12/25/99 10:30 and 7", "%U and %d", &value, &number), 2);
  EXPECT_EQ(Describe(value), "1999-12-25 10:30:00.000");
  EXPECT_EQ(number, 7);
  EXPECT_EQ(ParseFormattedText("1/2/2003 4:05", "%ZU", &value), 1);
  EXPECT_EQ(Describe(value), "2003-01-02 04:05:00.000");
  // Suppressed: read, passed over and not stored.
  number = 0;
  EXPECT_EQ(ParseFormattedText("12/25/99 10:30 8", "%*U %d", &number), 2);
  EXPECT_EQ(number, 8);
  EXPECT_EQ(Describe(value), "2003-01-02 04:05:00.000");
}

TEST_F(UConversion, TextThatFitsNoFormatEndsTheParse) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  int32_t number = 5;
  EXPECT_EQ(ParseFormattedText("junk 7", "%U %d", &value, &number), 0);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(ParseFormattedText("12/25/99", "%U", &value), 0);
  EXPECT_EQ(ParseFormattedText("", "%U", &value), 0);
}

}  // namespace
