// Locales: the built-in records, the ISO lookup tables and the rules that
// turn regional settings into locale fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxIsoLookup.hpp"
#include "foundation/HuxLocaleCheck.hpp"
#include "foundation/HuxLocaleStruct.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "locale_test_support.hpp"

using localetest::Differences;
using localetest::OwnedRecord;

namespace {
// Splits a newline-separated format list so that tests can compare it line by line. The last piece
// is pushed after the loop whatever it holds, so a text ending in a newline yields a trailing
// empty line and an empty text yields one empty line. The text must not be null, because the loop
// reads it at once.
std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += *c;
    }
  }
  lines.push_back(line);
  return lines;
}
}  // namespace

// Keys are compared by case as well as by letters: "enu" and "0x0a" are found, "ENU" and "0x0A"
// are not. A result is not itself a key, so "en" misses although "enu" gives "en". A miss is a
// null pointer.
TEST(IsoLookup, LanguageCodesMatchExactly) {
  struct Case {
    const char* code;
    const char* expected;  // null: not in the table
  } cases[] = {
      {"enu", "en"}, {"ENU", nullptr}, {"deu", "de"},  {"0x07", "de"}, {"0x0a", "es"},
      {"0x0A", nullptr}, {"0x20", "ur"}, {"0x21", nullptr}, {"chs", "zh"}, {"trk", "tr"},
      {"", nullptr}, {"en", nullptr}, {nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const char* code = LookupIsoLanguage(c.code);
    if (c.expected == nullptr)
      EXPECT_EQ(code, nullptr) << (c.code != nullptr ? c.code : "<null>");
    else
      EXPECT_STREQ(code, c.expected) << c.code;
  }
  EXPECT_EQ(isoLanguageTableSize, 72u);
}

// Unlike the language lookup, both lookups here answer "" for a miss, so the result can go
// straight into a string comparison. That holds for a null country too. The answers of the first
// table serve as keys of the second: 49 gives "DE", and "DE" gives "de".
TEST(IsoLookup, CountriesAnswerTheEmptyTextWhenMissing) {
  struct Case {
    int32_t telephone;
    const char* country;
  } countries[] = {{49, "DE"}, {1, "US"}, {2, "CA"}, {44, "GB"}, {886, "TW"}, {88, "TW"},
                   {972, "IL"}, {999, ""}, {0, ""}, {-49, ""}};
  for (const auto& c : countries) EXPECT_STREQ(LookupIsoCountry(c.telephone), c.country) << c.telephone;
  EXPECT_EQ(telephoneCountryTableSize, 31u);

  // The lowercase "de" misses where "DE" is found, so country keys are case-sensitive as well.
  struct Language {
    const char* country;
    const char* language;
  } languages[] = {{"DE", "de"}, {"US", "en"}, {"CH", "de"}, {"PK", "ar"}, {"YU", "sh"},
                   {"de", ""},   {"XX", ""},   {"", ""},     {nullptr, ""}};
  for (const auto& c : languages)
    EXPECT_STREQ(LookupCountryLanguage(c.country), c.language) << (c.country != nullptr ? c.country : "<null>");
  EXPECT_EQ(countryLanguageTableSize, 43u);
}

// The record is packed: its numbers are compared as values ("+"), since
// the checks would otherwise bind references to unaligned fields.
TEST(BuiltinLocales, UsRecordHoldsTheStatedValues) {
  const HuxLocaleStruct& us = usLocaleRecord;
  EXPECT_STREQ(us.decimalSeparator, ".");
  EXPECT_STREQ(us.monDecimalSeparator, ".");
  EXPECT_STREQ(us.thousandsSeparator, ",");
  EXPECT_STREQ(us.monThousandsSeparator, ",");
  EXPECT_STREQ(us.currencySymbol, "$");
  // The initializer fills the other eight bytes with 0 and memcmp compares all ten, so stray bytes
  // after the terminating 0 would fail the check.
  const int8_t groups[10] = {3, 0};
  EXPECT_EQ(std::memcmp(us.grouping, groups, sizeof groups), 0);
  EXPECT_EQ(std::memcmp(us.monGrouping, groups, sizeof groups), 0);
  // The trailing space belongs to the stored text, which makes it four characters long.
  EXPECT_STREQ(us.intCurrencySymbol, "USD ");
  EXPECT_EQ(+us.posCurrencyPrecedes, 1);
  EXPECT_EQ(+us.negCurrencyPrecedes, 1);
  EXPECT_EQ(+us.fracDigits, 2);
  EXPECT_EQ(+us.intFracDigits, 2);
  EXPECT_STREQ(us.positiveSign, "+");
  EXPECT_EQ(+us.posSignPosition, 1);
  EXPECT_EQ(+us.posSeparateBySpace, 0);
  EXPECT_STREQ(us.negativeSign, "-");
  EXPECT_EQ(+us.negSignPosition, 1);
  EXPECT_EQ(+us.negSeparateBySpace, 0);

  // The text member is an index for GetLocaleText, which reaches the pointer texts of a record by
  // number. A failure prints that index.
  struct TextCase {
    size_t text;
    const char* value;
  } texts[] = {
      {HUX_LOCALE_LEFT_PARENTHESIS, "("},
      {HUX_LOCALE_RIGHT_PARENTHESIS, ")"},
      {HUX_LOCALE_INTEGER_INPUT_FORMAT, "%d"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%d"},
      {HUX_LOCALE_REAL_INPUT_FORMAT, "%g"},
      {HUX_LOCALE_REAL_OUTPUT_FORMAT, "%g"},
      {HUX_LOCALE_TIME_FORMAT, "%H:%M:%S"},
      {HUX_LOCALE_TIME_OUTPUT_FORMAT, "%I:%M:%S %p"},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%m/%d/%Y"},
      {HUX_LOCALE_DATE_TIME_INPUT_FORMATS, "%D%T"},
      {HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "%m/%d/%Y %I:%M:%S %p"},
      {HUX_LOCALE_DIGITS, "0123456789"},
      {HUX_LOCALE_ALTERNATE_DIGITS, "0123456789"},
  };
  for (const auto& t : texts) EXPECT_STREQ(GetLocaleText(us, t.text), t.value) << t.text;

  std::vector<std::string> times = Lines(us.timeInputFormats);
  // The size is asserted, not just expected, because the lines below index into the vector.
  // Together with the first, a middle and the last line, the count shows an entry that was dropped
  // or moved.
  ASSERT_EQ(times.size(), 15u);
  EXPECT_EQ(times.front(), "%I:%M:%S%p");
  EXPECT_EQ(times[6], "%I:%M%p");
  EXPECT_EQ(times.back(), "%H%");
  std::vector<std::string> dates = Lines(us.dateInputFormats);
  ASSERT_EQ(dates.size(), 29u);
  EXPECT_EQ(dates.front(), "%m/%d/%y");
  EXPECT_EQ(dates[8], "%b%d,%y");
  EXPECT_EQ(dates[12], "%m/%d/%Y");
  EXPECT_EQ(dates.back(), "%d");

  EXPECT_STREQ(us.timeSeparator, ":");
  EXPECT_STREQ(us.dateSeparator, "-");
  EXPECT_EQ(+us.calendarCutover, 2299160);
  EXPECT_EQ(+us.calendarGap, 11);
  // Both eras are read below, so a smaller count has to stop the test here.
  ASSERT_EQ(+us.eraCount, 2);
  EXPECT_EQ(+us.eras[0].direction, 1);
  EXPECT_EQ(+us.eras[0].startYear, 1);
  EXPECT_EQ(+us.eras[0].firstDay, 1721424);
  EXPECT_EQ(+us.eras[0].lastDay, -1);
  EXPECT_STREQ(us.eras[0].name, "AD");
  EXPECT_STREQ(us.eras[0].format, "%EC %Ey");
  EXPECT_EQ(+us.eras[1].direction, 0);
  EXPECT_EQ(+us.eras[1].startYear, 4713);
  EXPECT_EQ(+us.eras[1].firstDay, 0);
  // The eras meet without a gap: this last day, 1721423, is one less than 1721424, the first day
  // of eras[0].
  EXPECT_EQ(+us.eras[1].lastDay, 1721423);
  EXPECT_STREQ(us.eras[1].name, "BC");
  EXPECT_STREQ(us.eras[1].format, "%Ey %EC");

  // The canonical record must match the US one field by field, so each value stated above holds
  // for it too.
  EXPECT_TRUE(Differences(usLocaleRecord, canonicalLocaleRecord).empty());
}

// Equal contents alone would also pass for a shallow copy, so the test compares the addresses of
// every text and of the era array as well.
TEST(LocaleRecord, CopyIsDeepAndFreesWhatItReplaces) {
  OwnedRecord copy;
  EXPECT_TRUE(Differences(copy.record, usLocaleRecord).empty());
  for (size_t t = 0; t < HUX_LOCALE_TEXT_COUNT; ++t)
    EXPECT_NE(GetLocaleText(copy.record, t), GetLocaleText(usLocaleRecord, t)) << t;
  EXPECT_NE(+copy.record.eras, +usLocaleRecord.eras);

  // A second copy over owned texts frees them (the sanitizer sees a leak
  // otherwise) and a record copied onto itself is left whole.
  ASSERT_TRUE(ReplaceLocaleText(copy.record, HUX_LOCALE_DATE_OUTPUT_FORMAT, "%d.%m.%Y"));
  // Copying from the changed copy, not from the built-in record, shows that the replaced text
  // travels along and that replacing it touched no other field.
  OwnedRecord other(copy.record);
  EXPECT_EQ(Differences(other.record, usLocaleRecord), std::vector<std::string>{"dateOutputFormat"});
  ASSERT_TRUE(CopyLocaleRecord(other.record, usLocaleRecord));
  EXPECT_TRUE(CopyLocaleRecord(other.record, other.record));
  EXPECT_TRUE(Differences(other.record, usLocaleRecord).empty());

  // The destructor of OwnedRecord frees this record once more at the end of the test. The pointers
  // therefore have to be null after the first call, or the second would meet memory already
  // released.
  FreeLocaleRecord(copy.record);
  for (size_t t = 0; t < HUX_LOCALE_TEXT_COUNT; ++t) EXPECT_EQ(GetLocaleText(copy.record, t), nullptr);
  EXPECT_EQ(+copy.record.eras, nullptr);
  EXPECT_EQ(+copy.record.eraCount, 0);
}

// Letters are taken in runs of at most four y, three M or two d, and what is left over starts a
// new run. So "ddd" is read as "dd" and "d" and gives "%d%e", and "yyyyy" gives "%Y%y". In "d MMM,
// yyyy" the space, the comma and the second space each become one separator, hence "%e/%b//%Y".
TEST(RegionalSettings, ShortDatePatternsBecomeDateFormats) {
  struct Case {
    const char* pattern;
    const char* separator;
    const char* format;
  } cases[] = {
      {"M/d/yy", "/", "%v/%e/%y"},
      {"dd.MM.yyyy", ".", "%d.%m.%Y"},
      {"yyyy-MM-dd", "-", "%Y-%m-%d"},
      {"M/d/yy", "-", "%v-%e-%y"},        // every other character is the separator
      {"d MMM, yyyy", "/", "%e/%b//%Y"},
      {"MMMM", "/", "%b%v"},              // a fourth M starts a new run
      {"ddd", "/", "%d%e"},
      {"yyyyy", "/", "%Y%y"},
      {"yyy", "/", "%y"},                 // a shorter run is skipped whole
      {"y", "/", "%y"},
      {"dd%MM", "%", "%d%%%m"},           // a separator never becomes a conversion
      {"d/M", "%n", "%e%%n%v"},
      {"d/M", "", "%e%v"},
      {"dd.MM", ". ", "%d. %m"},
      {"", "/", ""},
  };
  for (const auto& c : cases) {
    char buffer[HUX_LOCALE_FORMAT_SIZE];
    // An empty pattern counts as converted here and gives an empty format. ApplyShortDatePattern
    // is stricter and refuses it.
    EXPECT_TRUE(ConvertShortDatePattern(c.pattern, c.separator, buffer, sizeof buffer)) << c.pattern;
    EXPECT_STREQ(buffer, c.format) << c.pattern << " with " << c.separator;
  }
}

TEST(RegionalSettings, ShortDateConversionNeverOverrunsItsBuffer) {
  // 64 separators of three characters each need 192 bytes.
  std::string pattern(HUX_SHORT_DATE_PATTERN_LENGTH, '/');
  // The eight extra bytes are a guard zone: the function is told only of HUX_LOCALE_FORMAT_SIZE
  // bytes, so each 'x' behind them must survive.
  char buffer[HUX_LOCALE_FORMAT_SIZE + 8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_FALSE(ConvertShortDatePattern(pattern.c_str(), "%%%", buffer, HUX_LOCALE_FORMAT_SIZE));
  // A failed conversion leaves an empty text, not the part that had already been written.
  EXPECT_STREQ(buffer, "");
  for (size_t i = HUX_LOCALE_FORMAT_SIZE; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'x') << i;

  // Exactly full fits; one byte less does not, and "%" is never cut in half.
  EXPECT_TRUE(ConvertShortDatePattern("dd.MM", ".", buffer, 9));
  EXPECT_STREQ(buffer, "%d.%m");
  // "%d.%m" has five characters and needs a sixth byte for its terminator.
  EXPECT_FALSE(ConvertShortDatePattern("dd.MM", ".", buffer, 5));
  EXPECT_STREQ(buffer, "");
  // The separator doubles to "%%", so the result "%e%%" would need five bytes. Stopping after
  // "%e%" would leave a lone "%" behind.
  EXPECT_FALSE(ConvertShortDatePattern("d%", "%", buffer, 4));
  EXPECT_STREQ(buffer, "");
}

TEST(RegionalSettings, ShortDatePatternReplacesTheDateFormatOnlyWhenItFits) {
  OwnedRecord locale;
  // ApplyShortDatePattern takes the separator from the record, so it has to be stored first. With
  // the "-" of the US record the same pattern would give "%d-%m-%Y".
  CopyLimitedText(".", locale.record.dateSeparator, sizeof locale.record.dateSeparator);
  EXPECT_TRUE(ApplyShortDatePattern(locale.record, "dd.MM.yyyy"));
  EXPECT_STREQ(locale.record.dateOutputFormat, "%d.%m.%Y");

  std::string tooLong(40, 'M');  // 40 M: 13 "%b" and a "%v", 28 characters ...
  tooLong += std::string(24, '/');  // ... and 24 separators of 2: 76 in all
  // A "%" separator is written as "%%", which is why each slash in the long pattern counts for two
  // characters.
  CopyLimitedText("%", locale.record.dateSeparator, sizeof locale.record.dateSeparator);
  EXPECT_FALSE(ApplyShortDatePattern(locale.record, tooLong.c_str()));
  EXPECT_FALSE(ApplyShortDatePattern(locale.record, ""));
  EXPECT_FALSE(ApplyShortDatePattern(locale.record, nullptr));
  // None of the three refusals, for an overlong, an empty and a null pattern, may disturb the
  // format set by the first call.
  EXPECT_STREQ(locale.record.dateOutputFormat, "%d.%m.%Y");
}

// A day-first short date puts each day-first input line before its
// month-first twin; the lines themselves stay the same.
TEST(RegionalSettings, ShortDatePatternOrdersTheDateInputLines) {
  const std::vector<std::string> us = Lines(usLocaleRecord.dateInputFormats);
  std::vector<std::string> dayFirst = us;
  for (size_t i : {0, 2, 4, 6, 12, 14, 16, 18, 24}) std::swap(dayFirst[i], dayFirst[i + 1]);
  // Only the order of day and month decides, wherever the year stands: "yyyy.dd.MM" is day-first
  // and "yyyy-MM-dd" is not. A pattern with neither, such as "yy", leaves the list as it was.
  struct Case {
    const char* pattern;
    bool dayFirst;
  } cases[] = {
      {"dd.MM.yyyy", true}, {"d/M/yy", true}, {"dd-MMM-yyyy", true}, {"yyyy.dd.MM", true},
      {"M/d/yyyy", false},  {"MM-dd-yy", false}, {"yyyy-MM-dd", false}, {"yy", false},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh record, since a day-first pattern reorders the list inside the
    // record.
    OwnedRecord locale;
    CopyLimitedText(".", locale.record.dateSeparator, sizeof locale.record.dateSeparator);
    ASSERT_TRUE(ApplyShortDatePattern(locale.record, c.pattern)) << c.pattern;
    EXPECT_EQ(Lines(locale.record.dateInputFormats), c.dayFirst ? dayFirst : us) << c.pattern;
  }
  EXPECT_EQ(dayFirst.front(), "%d/%m/%y");
  EXPECT_EQ(dayFirst[24], "%d%m");
  EXPECT_EQ(dayFirst.back(), "%d");
  // The other lines of a list that is not the built-in one stay where they are.
  OwnedRecord locale;
  // The list begins and ends with an empty line, and both must survive the reordering. "%Y" and
  // "%m" have no twin and stay put, while "%m%%%d" and "%d%%%m" are still recognized as a pair
  // with an escaped percent sign between their fields.
  ASSERT_TRUE(ReplaceLocaleText(locale.record, HUX_LOCALE_DATE_INPUT_FORMATS,
                                 "\n%Y\n%v.%e\n%e.%v\n%m%%%d\n%d%%%m\n%m\n"));
  ASSERT_TRUE(ApplyShortDatePattern(locale.record, "dd.MM"));
  EXPECT_STREQ(locale.record.dateInputFormats, "\n%Y\n%e.%v\n%v.%e\n%d%%%m\n%m%%%d\n%m\n");
}

// Only the value 1 selects the 24-hour clock; 0 and the out-of-range 2 both give the 12-hour
// format.
TEST(RegionalSettings, TwentyFourHourClockSetsTheTimeAndDateTimeFormats) {
  struct Case {
    int32_t iTime;
    const char* time;
    const char* dateTime;
  } cases[] = {
      {1, "%H:%M:%S", "%v/%e/%y %H:%M:%S"},
      {0, "%I:%M:%S %p", "%v/%e/%y %I:%M:%S %p"},
      {2, "%I:%M:%S %p", "%v/%e/%y %I:%M:%S %p"},
  };
  for (const auto& c : cases) {
    OwnedRecord locale;
    CopyLimitedText("/", locale.record.dateSeparator, sizeof locale.record.dateSeparator);
    // The date pattern goes first because ApplyTimeConvention builds the combined format from the
    // current date format, a space and the time format: "%v/%e/%y" and "%H:%M:%S" become "%v/%e/%y
    // %H:%M:%S".
    ASSERT_TRUE(ApplyShortDatePattern(locale.record, "M/d/yy"));
    ApplyTimeConvention(locale.record, c.iTime);
    EXPECT_STREQ(locale.record.timeOutputFormat, c.time) << c.iTime;
    EXPECT_STREQ(locale.record.dateTimeOutputFormat, c.dateTime) << c.iTime;
    // For iTime 1 both fields hold the same characters, yet they must be separate blocks, since
    // the record owns and frees each text on its own.
    EXPECT_NE(+locale.record.timeOutputFormat, +locale.record.timeFormat);
    EXPECT_STREQ(locale.record.timeFormat, "%H:%M:%S");
  }
}

TEST(RegionalSettings, CurrencyTablesChangeOnlyForKnownRows) {
  struct Positive {
    int32_t iCurrency;
    int32_t space;
    int32_t precedes;
  } positives[] = {{0, 0, 1}, {1, 0, 0}, {2, 1, 1}, {3, 1, 0}};
  for (const auto& c : positives) {
    OwnedRecord locale;
    // The value 7 occurs in no row, so a field that the call fails to write shows up even where
    // the row expects 0.
    locale.record.posSeparateBySpace = locale.record.posCurrencyPrecedes = 7;
    EXPECT_TRUE(ApplyCurrencyPosition(locale.record, c.iCurrency));
    EXPECT_EQ(+locale.record.posSeparateBySpace, c.space) << c.iCurrency;
    EXPECT_EQ(+locale.record.posCurrencyPrecedes, c.precedes) << c.iCurrency;
  }
  // Rows 0 to 7 cover both symbol positions without a space, four sign positions each; rows 8 to
  // 10 are the ones with a space. Rows 0 and 4 share sign position 0 and differ only in whether
  // the symbol precedes.
  struct Negative {
    int32_t iNegCurr;
    int32_t space;
    int32_t precedes;
    int32_t sign;
  } negatives[] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {2, 0, 1, 3}, {3, 0, 1, 2},
                   {4, 0, 0, 0}, {5, 0, 0, 1}, {6, 0, 0, 4}, {7, 0, 0, 2},
                   {8, 1, 0, 1}, {9, 1, 1, 1}, {10, 1, 0, 2}};
  for (const auto& c : negatives) {
    OwnedRecord locale;
    locale.record.negSeparateBySpace = locale.record.negCurrencyPrecedes = locale.record.negSignPosition = 7;
    EXPECT_TRUE(ApplyNegativeCurrencyPosition(locale.record, c.iNegCurr));
    EXPECT_EQ(+locale.record.negSeparateBySpace, c.space) << c.iNegCurr;
    EXPECT_EQ(+locale.record.negCurrencyPrecedes, c.precedes) << c.iNegCurr;
    EXPECT_EQ(+locale.record.negSignPosition, c.sign) << c.iNegCurr;
  }
  // iCurrency 5 and iNegCurr 11 (and the others here) leave the placement.
  for (int32_t bad : {-1, 4, 5, 1000, INT32_MIN}) {
    OwnedRecord locale;
    EXPECT_FALSE(ApplyCurrencyPosition(locale.record, bad)) << bad;
    EXPECT_TRUE(Differences(locale.record, usLocaleRecord).empty()) << bad;
  }
  for (int32_t bad : {-1, 11, 1000, INT32_MIN}) {
    OwnedRecord locale;
    EXPECT_FALSE(ApplyNegativeCurrencyPosition(locale.record, bad)) << bad;
    EXPECT_TRUE(Differences(locale.record, usLocaleRecord).empty()) << bad;
  }
}

TEST(RegionalSettings, GroupingTextsBecomeTerminatedSizes) {
  // A size list is separated by semicolons and ends at its first 0 or at the end of the text.
  // Twelve sizes of 1 are cut to nine, because the tenth byte is kept for the 0.
  struct Case {
    const char* text;
    std::vector<int8_t> sizes;  // the ten bytes, zeros after the list left out
  } cases[] = {
      {"3;0", {3}},
      {"3;2;0", {3, 2}},
      {"3", {3}},                       // the end of the text stores the 0
      {"", {}},
      {"4;0;5", {4}},                   // the list ends after the first 0
      {"12;127;0", {12, 127}},
      {"1;1;1;1;1;1;1;1;1;1;1;1", {1, 1, 1, 1, 1, 1, 1, 1, 1}},  // always room for the 0
  };
  for (const auto& c : cases) {
    int8_t grouping[10];
    // Filling the array with 9 proves that the parser itself zeroes the bytes behind the list.
    std::memset(grouping, 9, sizeof grouping);
    ASSERT_TRUE(ParseGrouping(c.text, grouping, sizeof grouping)) << c.text;
    std::vector<int8_t> expected = c.sizes;
    expected.resize(10, 0);
    EXPECT_EQ(std::vector<int8_t>(grouping, grouping + 10), expected) << c.text;
  }
  // 128 is one more than an int8_t can hold, and the eleven-digit number exceeds 32 bits as well.
  // A null text is refused too, whereas an empty one is accepted as a list without sizes. The old
  // 3 and 0 must still be there afterwards.
  int8_t grouping[10] = {3, 0};
  EXPECT_FALSE(ParseGrouping("128;0", grouping, sizeof grouping));
  EXPECT_FALSE(ParseGrouping("3;99999999999;0", grouping, sizeof grouping));
  EXPECT_FALSE(ParseGrouping(nullptr, grouping, sizeof grouping));
  EXPECT_EQ(grouping[0], 3);
  EXPECT_EQ(grouping[1], 0);
}

TEST(RegionalSettings, LimitedCopiesAreCutAndTerminated) {
  char field[4];
  EXPECT_TRUE(CopyLimitedText(",", field, sizeof field));
  EXPECT_STREQ(field, ",");
  EXPECT_TRUE(CopyLimitedText("abc", field, sizeof field));
  EXPECT_STREQ(field, "abc");
  // Four bytes hold three characters and the terminator, so "abcdef" ends up as "abc" and the
  // false result reports the cut.
  EXPECT_FALSE(CopyLimitedText("abcdef", field, sizeof field));
  EXPECT_STREQ(field, "abc");
  EXPECT_FALSE(CopyLimitedText(nullptr, field, sizeof field));
  EXPECT_STREQ(field, "abc");
  // With a size of 0 there is no room even for a terminator, so nothing may be written.
  EXPECT_FALSE(CopyLimitedText("x", field, 0));
  EXPECT_STREQ(field, "abc");
}

// A conversion that expands to further text is accepted only if the reference contains it too.
// Order does not matter, so "%T%D" passes against "%D%T", but a single extra "%x" refuses the
// whole candidate. "%n" is refused even when the reference is the same text.
TEST(LocaleCheck, DateTimeFormatsMayNotExpandWhatTheBuiltInTextDoesNot) {
  struct Case {
    const char* candidate;
    const char* reference;
    bool safe;
  } cases[] = {
      {"%d.%m.%Y", "%m/%d/%Y", true},
      {"%x", "%m/%d/%Y", false},
      {"%c", "", false},
      {"%r", "", false},
      {"%X", "", false},
      {"%D", "%D%T", true},
      {"%T%D", "%D%T", true},
      {"%D%T%x", "%D%T", false},
      {"%EY", "%EC %Ey", false},
      {"%EC %Ey %EX", "%EC %Ey", true},  // "%E" and another letter writes nothing
      {"%%x %%c", "", true},             // "%%" is a plain "%"
      {"%n", "%n", false},
      {"%d%", "", true},                 // a lone "%" at the end ends the walk
      {"%E", "", true},
      {nullptr, "%d", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSafeDateTimeFormat(c.candidate, c.reference), c.safe) << (c.candidate != nullptr ? c.candidate : "<null>");
}

// A grouping needs a 0 within its ten bytes and no negative size before it. The 0 may be the very
// last byte, as in endsLast, or the first, as in empty. Ten sizes of 3 have no end, so a walk over
// them would run out of the array.
TEST(LocaleCheck, GroupingsAndDigitsTheFormattersCanWalk) {
  const int8_t ended[10] = {3, 0};
  const int8_t endsLast[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  const int8_t empty[10] = {};
  int8_t unended[10];
  std::memset(unended, 3, sizeof unended);
  const int8_t negative[10] = {3, -1, 0};
  EXPECT_TRUE(IsValidGrouping(ended, 10));
  EXPECT_TRUE(IsValidGrouping(endsLast, 10));
  EXPECT_TRUE(IsValidGrouping(empty, 10));
  EXPECT_FALSE(IsValidGrouping(unended, 10));
  EXPECT_FALSE(IsValidGrouping(negative, 10));
  EXPECT_FALSE(IsValidGrouping(nullptr, 10));

  // The text holds the ten digits first and then up to nine units, so lengths from 10 to 19 pass.
  // Nine characters are too few and twenty are too many.
  EXPECT_TRUE(IsValidDigits("0123456789"));
  EXPECT_TRUE(IsValidDigits("0123456789ABCDEFGHI"));   // nine units
  EXPECT_FALSE(IsValidDigits("0123456789ABCDEFGHIJ"));
  EXPECT_FALSE(IsValidDigits("012345678"));
  EXPECT_FALSE(IsValidDigits(""));
  EXPECT_FALSE(IsValidDigits(nullptr));
}
