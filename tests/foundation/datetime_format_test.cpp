// Writing date-time values: every conversion, names, eras, totals, nested
// locale formats and the size of the buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datetime_test_support.hpp"
#include "foundation/HuxDateTimeStrings.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

using datetimetest::DateTimeTest;
using datetimetest::Format;

// Tests run on the en_US locale that the base fixture sets up, so a changed locale text replaces
// one of that locale's own output formats.
class DateTimeFormat : public DateTimeTest {
 protected:
  // Replaces one of the current locale's texts.
  void SetLocaleFormat(size_t text, const char* format) {
    // A fatal assertion here returns only from this helper, not from the test that called it. The
    // test goes on with the old format, and its later checks fail as well.
    ASSERT_NE(currentLocale, nullptr);
    ASSERT_TRUE(ReplaceLocaleText(currentLocale->record, text, format));
  }
};

struct FormatCase {
  // With year and month both 0 the third number is a plain day count, not a day of the month: {0,
  // 0, 1, 1, 0, 0, 0} is one day and one hour, so %LH gives 25.
  int32_t moment[7];  // year, month, day, hour, minute, second, millisecond
  const char* format;
  const char* expect;
};

// The %L totals count from day 0. 2000-01-01 is day 2451545, so one second into it %LS is 2451545
// * 86400 + 1 = 211813488001, and %Lm is 2000 * 12 + 1 = 24001. Fractions of a second are cut, not
// rounded: 7 ms gives 0, 00 and 007 for %J, %k and %K. Unknown letters and a lone % at the end
// write nothing.
const FormatCase formatCases[] = {
    {{2000, 1, 1, 0, 0, 0, 0}, "%A, %B %e, %Y", "Saturday, January 1, 2000"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%a %b %d", "Sat. Jan. 01"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%G %g", "Sat Jan"},
    {{2024, 9, 3, 0, 0, 0, 0}, "%a %b|%G %g|%A %B", "Tues. Sept.|Tue Sep|Tuesday September"},
    {{2000, 1, 1, 13, 5, 9, 250}, "%I:%M:%S %p", "01:05:09 p.m."},
    {{2000, 1, 1, 13, 5, 9, 250}, "%H%M", "1305"},
    {{2000, 1, 1, 13, 5, 9, 250}, "%J %k %K", "2 25 250"},
    {{2000, 1, 1, 13, 5, 9, 7}, "%J %k %K|%s %S|%h %i", "0 00 007|9 09|13 1"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%I %p", "12 a.m."},
    {{2000, 1, 1, 12, 0, 0, 0}, "%i %p", "12 p.m."},
    {{2000, 1, 1, 9, 5, 0, 0}, "%h|%H|%i|%I", "9|09|9|09"},
    {{2024, 3, 1, 0, 0, 0, 0}, "%j", "061"},
    {{2023, 3, 1, 0, 0, 0, 0}, "%j", "060"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%U %W %V", "00 00 53"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%Ld", "2451545"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%Lm", "24001"},
    {{0, 0, 1, 1, 0, 0, 0}, "%LH", "25"},
    {{0, 0, 1, 1, 0, 0, 0}, "%lH %LM %LS", "25 1500 90000"},
    // Totals past 32 bits.
    {{2000, 1, 1, 0, 0, 1, 0}, "%LS", "211813488001"},
    {{2000, 1, 1, 0, 1, 0, 0}, "%LM", "3530224801"},
    {{2000, 7, 4, 15, 30, 0, 0}, "%D|%R|%T", "07/04/2000|15:30|15:30:00"},
    {{2000, 7, 4, 15, 30, 0, 0}, "%c", "07/04/2000 03:30:00 p.m."},
    {{2000, 7, 4, 15, 30, 0, 0}, "%x|%X|%r", "07/04/2000|15:30:00|03:30:00 p.m."},
    {{2000, 7, 4, 15, 30, 0, 0}, "%C|%y|%Y|%m|%v|%e|%d", "20|00|2000|07|7|4|04"},
    {{2023, 7, 2, 0, 0, 0, 0}, "%u %w", "7 0"},
    {{2023, 7, 8, 0, 0, 0, 0}, "%u %w", "6 6"},
    {{2000, 1, 1, 0, 0, 0, 0}, "100%% %Z|%q|%Lx|%Ex|", "100% ||||"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%Y%", "2000"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%Y%E", "2000"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%Y%L", "2000"},
    // Eras: 44 BC, and AD, which has no last day.
    {{-44, 3, 15, 0, 0, 0, 0}, "%EY", "44 BC"},
    {{-44, 3, 15, 0, 0, 0, 0}, "%EC|%Ey|%Y", "BC|44|-44"},
    {{-4713, 1, 1, 0, 0, 0, 0}, "%EY", "4713 BC"},
    {{-1, 12, 31, 0, 0, 0, 0}, "%EY", "1 BC"},
    {{1, 1, 1, 0, 0, 0, 0}, "%EY", "AD 1"},
    {{2000, 1, 1, 0, 0, 0, 0}, "%EY|%EC|%Ey", "AD 2000|AD|2000"},
};

TEST_F(DateTimeFormat, ConversionsWriteTheirComponents) {
  for (const FormatCase& c : formatCases) {
    const int32_t* m = c.moment;
    HuxUTimeData value(m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
    char buffer[256];
    int32_t length = value.FormatDateTime(buffer, sizeof buffer, c.format);
    EXPECT_STREQ(buffer, c.expect) << c.format;
    // The returned length leaves out the terminating null.
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(c.expect))) << c.format;
  }
}

TEST_F(DateTimeFormat, WeekNumbersCountWeeksStartingSundayAndMonday) {
  // Against the usual definitions: weeks begin on the first Sunday (%U) or
  // Monday (%W) of the year, days before it are in week 0.
  for (int32_t year = 1995; year <= 2030; ++year) {
    HuxUTimeData value(year, 1, 1, 0, 0, 0, 0);
    // Adding to a value counts in seconds, so 86400 moves it one day on. dayOfYear starts at 0,
    // while %j starts at 001.
    for (int32_t dayOfYear = 0; value.GetYear() == year; ++dayOfYear, value = value + 86400) {
      int32_t weekday = value.GetDayOfWeek();
      // Weekday 0 is Sunday. Saturday 2000-01-01 gives (0 + 7 - 6) / 7 = week 0, and the Sunday
      // after it (1 + 7 - 0) / 7 = week 1. For %W, (weekday + 6) % 7 makes Monday 0, so that
      // Sunday is still in week 0: (1 + 7 - 6) / 7. Adding 100 and dropping the first digit pads
      // the number to two places.
      std::string expect = std::to_string((dayOfYear + 7 - weekday) / 7 + 100).substr(1) + " " +
                           std::to_string((dayOfYear + 7 - (weekday + 6) % 7) / 7 + 100).substr(1) +
                           " " + std::to_string(dayOfYear + 1001).substr(1);
      ASSERT_EQ(Format(value, "%U %W %j"), expect) << datetimetest::Describe(value);
    }
  }
}

TEST_F(DateTimeFormat, TheBlankValueWritesTheEmptyText) {
  HuxUTimeData blank(0);
  // Starting with text in the buffer shows that a blank value still writes a terminator, rather
  // than leaving the old contents.
  char buffer[16] = "untouched";
  EXPECT_EQ(blank.FormatDateTime(buffer, sizeof buffer, "%Y"), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(blank.GetFormattedText(buffer, sizeof buffer, nullptr), 0);
}

TEST_F(DateTimeFormat, TextThatDoesNotFitAnswersZeroAndStaysInTheBuffer) {
  HuxUTimeData value(2000, 1, 1, 0, 0, 0, 0);
  char buffer[8];
  // Four digits need five bytes with the terminator, so 4 is one short and 5 is just enough.
  EXPECT_EQ(value.FormatDateTime(buffer, 4, "%Y"), 0);
  EXPECT_EQ(value.FormatDateTime(buffer, 5, "%Y"), 4);
  EXPECT_STREQ(buffer, "2000");
  EXPECT_EQ(value.FormatDateTime(buffer, 5, "ab%Y"), 0);
  // A conversion goes in whole or not at all: the year is dropped rather than cut to "ab20", and
  // the literals before it stay.
  EXPECT_STREQ(buffer, "ab");
  // An expansion that does not fit stops the whole output.
  EXPECT_EQ(value.FormatDateTime(buffer, 8, "%D"), 0);
  // The parts of an expansion are placed one at a time. Six characters fit in the 8 bytes, but the
  // four-digit year and the terminator would need 11.
  EXPECT_STREQ(buffer, "01/01/");
  EXPECT_EQ(value.FormatDateTime(buffer, 1, "%Y"), 0);
  EXPECT_STREQ(buffer, "");
  // With no buffer or no room there is not even space for a terminator, so the answer is 0 and
  // nothing is written.
  EXPECT_EQ(value.FormatDateTime(nullptr, 8, "%Y"), 0);
  EXPECT_EQ(value.FormatDateTime(buffer, 0, "%Y"), 0);
}

TEST_F(DateTimeFormat, NoSizeLetsTheOutputPassItsBuffer) {
  HuxUTimeData value(2024, 9, 3, 13, 5, 9, 250);
  const char* formats[] = {"%c", "%A, %B %e, %Y %EY", "%LS %LM %x %X %r", "abc%%def%Tghi"};
  for (const char* format : formats) {
    char full[256];
    int32_t whole = value.FormatDateTime(full, sizeof full, format);
    for (int32_t size = 0; size <= whole + 2; ++size) {
      // The 16 bytes after the stated size are a guard area. Any write past the size changes a
      // 0x7f there.
      std::vector<char> buffer(static_cast<size_t>(size) + 16, '\x7f');
      int32_t answer = value.FormatDateTime(buffer.data(), size, format);
      for (size_t i = static_cast<size_t>(size); i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], '\x7f') << format << " size " << size;
      // The size must exceed the length, not just equal it, because the terminator takes a byte.
      EXPECT_EQ(answer, size > whole ? whole : 0) << format << " size " << size;
      // At size 0 no terminator is written, so the buffer can't be read as a string. At larger
      // sizes, what was written must be a prefix of the full text.
      if (size > 0) {
        std::string written(buffer.data());
        EXPECT_EQ(std::string(full).compare(0, written.size(), written), 0) << format;
      }
    }
  }
}

TEST_F(DateTimeFormat, GetFormattedTextUsesTheFirstLineOrTheLocaleFormat) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  char buffer[64];
  EXPECT_EQ(value.GetFormattedText(buffer, sizeof buffer, nullptr), 24);
  EXPECT_STREQ(buffer, "07/04/2000 03:30:00 p.m.");
  // Only the text before the line break is used, so the hour on the second line does not appear.
  EXPECT_EQ(value.GetFormattedText(buffer, sizeof buffer, "%Y-%m-%d\n%H"), 10);
  EXPECT_STREQ(buffer, "2000-07-04");
  // Unlike GetFormattedText, FormatFirstLine does not turn to the locale when the format is null.
  EXPECT_EQ(value.FormatFirstLine(buffer, sizeof buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "");
  SetLocaleFormat(HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "%d.%m.%Y %H.%M");
  EXPECT_EQ(value.GetFormattedText(buffer, sizeof buffer, nullptr), 16);
  EXPECT_STREQ(buffer, "04.07.2000 15.30");
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, nullptr), 16);
}

TEST_F(DateTimeFormat, LocaleFormatsThatNameThemselvesFailInsteadOfRecursing) {
  HuxUTimeData value(2000, 7, 4, 15, 30, 0, 0);
  char buffer[256];
  SetLocaleFormat(HUX_LOCALE_DATE_OUTPUT_FORMAT, "%x");
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, "%x"), 0);
  // Two formats that name each other.
  SetLocaleFormat(HUX_LOCALE_DATE_OUTPUT_FORMAT, "%c");
  SetLocaleFormat(HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "<%x>");
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, "%c"), 0);
  // A null format starts from the locale's date-time text, so it enters the same loop as %c.
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, nullptr), 0);
  // Nesting that ends well within the limit is written.
  SetLocaleFormat(HUX_LOCALE_DATE_OUTPUT_FORMAT, "%D");
  SetLocaleFormat(HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "<%x %r>");
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, "%c"), 26);
  EXPECT_STREQ(buffer, "<07/04/2000 03:30:00 p.m.>");
  // Many expansions that each expand the same format: the work stays bounded.
  SetLocaleFormat(HUX_LOCALE_DATE_OUTPUT_FORMAT, "%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x%x");
  // Sixteen references per level would mean 256 expansions at the second level and 4096 at the
  // third, so a limit on depth alone would not keep the work small.
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, "%x"), 0);
  // An era whose format names the era format.
  HuxEraStruct& era = currentLocale->record.eras[0];
  // The expected failure relies on eras[0] being the era that covers the year 2000.
  std::strcpy(era.format, "%EY");
  EXPECT_EQ(value.FormatDateTime(buffer, sizeof buffer, "%EY"), 0);
}

TEST_F(DateTimeFormat, NamesMissingFromTheTablesWriteNothing) {
  HuxUTimeData sunday(2023, 7, 2, 0, 0, 0, 0);
  HuxUTimeData monday(2023, 7, 3, 0, 0, 0, 0);
  // dayStrings is a global and will point at a local object below, so the old pointer must be put
  // back before the test ends.
  HuxLanguageData* days = dayStrings;
  const HuxLanguageStruct onlySunday[] = {
      {"", -1, nullptr, 0, -1}, {"Sonntag", 1, nullptr, 0, -1}, {nullptr, 0, nullptr, 0, -1}};
  HuxLanguageData replacement(onlySunday, 1);
  dayStrings = &replacement;
  // The table has the full name under number 1 but no abbreviation, so %a is empty even for
  // Sunday.
  EXPECT_EQ(Format(sunday, "[%A|%a]"), "[Sonntag|]");
  EXPECT_EQ(Format(monday, "[%A]"), "[]");
  dayStrings = nullptr;
  EXPECT_EQ(Format(monday, "[%A]"), "[]");
  // The checks above are EXPECTs, which don't leave the function. A fatal assertion there could
  // skip this line and leave the global changed.
  dayStrings = days;
}

// Names of the current language from an i18n.vrn, and the built-in ones
// again once the language has no names of its own.
TEST_F(DateTimeFormat, NamesComeFromTheCurrentLanguage) {
  i18ntest::I18nFile file;
  HuxLanguageData german(static_cast<uint8_t>(0));
  german.SetStringID("de");
  file.Write(german);
  HuxLocaleData us(usLocaleRecord);
  us.SetStringID("US");
  file.Write(us);
  struct Table {
    const char* name;
    std::vector<HuxLanguageStruct> entries;
  } tables[] = {
      {"HuxDayStrings", {{"", -1, nullptr, 0, -1}, {"Montag", 2, nullptr, 0, -1}, {"Mo.", 16, nullptr, 0, -1}}},
      {"HuxMonthStrings", {{"", -1, nullptr, 0, -1}, {"Januar", 1, nullptr, 0, -1}, {"M\xE4rz", 3, nullptr, 0, -1}}},
      {"HuxTimeStrings", {{"", -1, nullptr, 0, -1}, {"vorm.", 1, nullptr, 0, -1}, {"nachm.", 2, nullptr, 0, -1}}},
  };
  for (Table& t : tables) {
    // The rows above leave out the closing entry with a null text, so it is added before the table
    // is built. The loop takes each table by reference for this.
    t.entries.push_back({nullptr, 0, nullptr, 0, -1});
    HuxLanguageData table(t.entries.data(), 1);
    table.SetStringID(t.name);
    ASSERT_EQ(file.Write(table, "de"), 0);
  }
  file.Open();
  // The names and the locale are written to the file before it is opened and loaded here.
  ASSERT_EQ(LoadI18nName("de_US"), 0);
  HuxUTimeData monday(2024, 1, 1, 15, 0, 0, 0);
  // %b is empty because the month table has full names only, while the day table also holds "Mo.".
  EXPECT_EQ(Format(monday, "%A, %e. %B, %p|%a|%b"), "Montag, 1. Januar, nachm.|Mo.|");
  HuxUTimeData parsed(2000, 7, 4, 10, 0, 0, 0);
  // Case is ignored beyond ASCII too: \xC4 in the text matches \xE4 in the table. The day name is
  // read but not checked against the date, since 2001-03-03 was a Saturday.
  ASSERT_NE(parsed.ParseDateTime("Montag, 3. m\xC4rz 2001, 9 vorm.", "%A, %e. %B %Y, %I %p"), nullptr);
  EXPECT_EQ(datetimetest::Describe(parsed), "2001-03-03 09:00:00.000");
  // The loaded names replace the built-in ones, so an English day name no longer matches.
  EXPECT_EQ(parsed.ParseDateTime("Tuesday", "%A"), nullptr);

  // A language without names of its own has the built-in ones.
  EXPECT_STREQ(ChangeI18nName("fr_US"), "fr_US.ISO8859-1");
  EXPECT_EQ(Format(monday, "%A, %e. %B, %p"), "Monday, 1. January, p.m.");
}

}  // namespace
