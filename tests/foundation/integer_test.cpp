// Integer conversions and HuxIntegerData.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxIntegerConversions.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxStorage.hpp"
#include "number_test_support.hpp"

namespace {

using namespace numbertest;

// GoogleTest builds a fresh fixture for each test, so the locale is in place before the body runs
// and goes after it. Tests that need other settings use plain TEST and make their own
// CurrentLocale.
class UsLocale : public ::testing::Test {
 protected:
  CurrentLocale locale{usLocaleRecord};
};

struct OutputCase {
  const char* format;
  int32_t value;
  const char* expected;
};

// Formats under whichever locale is current, so the caller must have one in place. EXPECT lets the
// remaining rows run after a wrong one, and the streamed format and value tell which row it was.
void ExpectOutputs(const std::vector<OutputCase>& cases) {
  for (const OutputCase& c : cases)
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// ---------------------------------------------------------------- output

TEST_F(UsLocale, OutputLettersFlagsAndPadding) {
  // Some rows differ from C printf. With "%.5d", -42 gives -0042, sign included, where printf
  // gives -00042. With "%08.3d", 5 gives ten characters: seven blanks, because the width of 8 is
  // counted against the one digit, then 005.
  ExpectOutputs({
      {"%d", -42, "-42"},
      {"%i", 42, "42"},
      {"%$d", 5, "$5"},
      {"%@d", -42, "(42)"},
      {"%@d", 42, "42"},
      {"%+d", 7, "+7"},
      {"%+d", -7, "-7"},
      {"%#x", 255, "0xff"},
      {"%#X", 255, "0XFF"},
      {"%#x", 0, "0"},
      {"%x", 255, "ff"},
      {"%#o", 8, "010"},
      {"%#o", 0, "0"},
      {"%o", 8, "10"},
      {"%.0d", 0, ""},
      {"%.0x", 0, ""},
      {"%#.0o", 0, "0"},
      {"%.0d", 3, "3"},
      // The currency symbol is not counted in the width.
      {"%6$d", 5, "     $5"},
      // The precision counts the sign.
      {"%.5d", -42, "-0042"},
      {"%.5d", 42, "00042"},
      {"%05d", -42, "-0042"},
      {"%5d", 42, "   42"},
      {"%-5d|", 42, "42   |"},
      {"%-05d|", 42, "42   |"},
      // A precision drops "0"; width and precision both count from the
      // number's own length.
      {"%08.3d", 5, "       005"},
      {"%#8x", 255, "    0xff"},
      {"%#08x", 255, "0x0000ff"},
      {"%u", -1, "4294967295"},
      {"%x", -1, "ffffffff"},
      {"%ld", -5, "-5"},
      // " " and "," do nothing to integers.
      {"% d", 5, "5"},
      {"%,d", 1234567, "1234567"},
      {"%%d", 1, "%d"},
  });
}

// The magnitude of INT32_MIN, 2147483648, does not fit an int32_t, so negating the value in place
// would not give the digits. The unsigned letters take the same 32 bits: 0x80000000 in
// hexadecimal. For -1 in octal, ten groups of three bits leave two bits over, hence the leading 3.
TEST_F(UsLocale, MostNegativeValueInEveryRadix) {
  ExpectOutputs({
      {"%d", INT32_MIN, "-2147483648"},
      {"%i", INT32_MIN, "-2147483648"},
      {"%@d", INT32_MIN, "(2147483648)"},
      {"%u", INT32_MIN, "2147483648"},
      {"%o", INT32_MIN, "20000000000"},
      {"%x", INT32_MIN, "80000000"},
      {"%X", INT32_MIN, "80000000"},
      {"%d", INT32_MAX, "2147483647"},
      {"%o", -1, "37777777777"},
  });
}

// The "h" keeps the low 16 bits, and the letter then decides about the sign. 70000 - 65536 is
// 4464, 65535 read as signed is -1, and -1 read as unsigned is 65535, or 177777 in octal.
TEST_F(UsLocale, ShortArgumentsAreWidenedByTheirLetter) {
  ExpectOutputs({
      {"%hd", 70000, "4464"},
      {"%hd", 65535, "-1"},
      {"%hu", -1, "65535"},
      {"%hx", 0x12345, "2345"},
      {"%ho", -1, "177777"},
  });
}

TEST_F(UsLocale, PointerIsHexadecimalAfter0x) {
  int object = 0;
  char expected[32];
  // The address differs from run to run, so the expected text is put together here. It also fixes
  // that the digits are lower case and not padded with zeros.
  std::snprintf(expected, sizeof expected, "0x%lx",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&object)));
  EXPECT_EQ(Format("%p", static_cast<void*>(&object)), expected);
}

// The sign position of the locale and the currency symbol's place, for -5
// written with "%$d".
TEST(IntegerOutput, SignPositionsAroundTheCurrency) {
  // Read from the rows: 0 encloses in parentheses, 1 puts the sign before everything and 2 after
  // everything. 3 and 4 put it directly before and after the digits, not the symbol, as "$ -5" and
  // "5- $" show. 7 writes no sign. The blank comes from negSeparateBySpace.
  struct Case {
    int32_t precedes;
    int32_t position;
    const char* expected;
  };
  const Case cases[] = {
      {1, 0, "($ 5)"}, {1, 1, "-$ 5"}, {1, 2, "$ 5-"}, {1, 3, "$ -5"}, {1, 4, "$ 5-"}, {1, 7, "$ 5"},
      {0, 0, "(5 $)"}, {0, 1, "-5 $"}, {0, 2, "5 $-"}, {0, 3, "-5 $"}, {0, 4, "5- $"}, {0, 7, "5 $"},
  };
  // Record and CurrentLocale are made anew in each pass, so no setting of one row reaches the
  // next.
  for (const Case& c : cases) {
    Record r;
    r.record.negCurrencyPrecedes = c.precedes;
    r.record.negSeparateBySpace = 1;
    r.record.negSignPosition = c.position;
    CurrentLocale locale(r.record);
    EXPECT_EQ(Format("%$d", -5), c.expected) << c.precedes << " " << c.position;
  }
}

TEST(IntegerOutput, NonNegativeSignPositions) {
  Record r;
  r.record.posSignPosition = 0;
  r.record.posCurrencyPrecedes = 1;
  r.record.posSeparateBySpace = 1;
  CurrentLocale locale(r.record);
  // Enclosed between blanks, which count for the width.
  EXPECT_EQ(Format("%d", 5), "  5");
  EXPECT_EQ(Format("%$d", 5), " $  5");
  // Without a width the result already has three characters, so a width of 4 adds just one blank.
  EXPECT_EQ(Format("%4d", 5), "   5");
  // The change is made in the installed locale, and the very next call must follow it, so the
  // formatter may not keep the sign position from an earlier call. With 4 the plus stands behind
  // the digit, and without "+" nothing is added.
  locale.locale.record.posSignPosition = 4;
  EXPECT_EQ(Format("%+d", 5), "5+");
  EXPECT_EQ(Format("%d", 5), "5");
}

TEST(IntegerOutput, CommaLocaleCurrencyAndAlternateDigits) {
  Record r;
  // The record is filled before CurrentLocale receives it, so the locale is complete when it is
  // installed.
  MakeCommaLocale(r);
  CurrentLocale locale(r.record);
  // 115 is "h" for the hundred, whose leading one is left out, then "Bt" for one ten and "F" for
  // five. 105 has no tens and writes none: "hF". 20 writes no zero: "Ct". 1234 would need a unit
  // for thousands, so it becomes B, C, D, E. In "%-3$d" the 5 is padded to three places before the
  // blank and EUR follow.
  ExpectOutputs({
      {"%$d", 5, "5 EUR"},
      {"%$d", -5, "-5 EUR"},
      {"%6$d", 5, "     5 EUR"},
      {"%-3$d|", 5, "5   EUR|"},
      // Grouping is not applied to integers, whatever the locale.
      {"%,d", 1234567, "1234567"},
      {"%d", 115, "115"},
      // Alternate digits "ABCDEFGHIJ" with units "t" (ten) and "h" (hundred).
      {"%ad", 0, "A"},
      {"%ad", 7, "H"},
      {"%ad", 20, "Ct"},
      {"%ad", 115, "hBtF"},
      {"%ad", 105, "hF"},
      {"%ad", 999, "JhJtJ"},
      {"%ad", 210, "ChBt"},
      {"%ad", -115, "-hBtF"},
      {"%au", 115, "hBtF"},
      // Beyond what the units reach the digits are positional.
      {"%ad", 1234, "BCDE"},
      {"%ax", 26, "1a"},
      {"%5ad", 20, "   Ct"},
  });
}

// Two characters cannot supply ten digits, and a null text supplies none. Both cases fall back to
// 0 to 9. 905 is a useful probe because 9 and 5 lie outside "01".
TEST(IntegerOutput, DigitTextsTheFormatterCannotUseArePlainDigits) {
  Record r;
  r.Text(HUX_LOCALE_ALTERNATE_DIGITS, "01");
  r.Text(HUX_LOCALE_DIGITS, nullptr);
  CurrentLocale locale(r.record);
  EXPECT_EQ(Format("%ad", 905), "905");
  EXPECT_EQ(Format("%d", -905), "-905");
}

// The size counts the terminating zero, so 1 leaves room for an empty text and 5 gives "-000". The
// precision of 17 covers the minus and sixteen digits, six of them leading zeros.
TEST_F(UsLocale, HandlerNeverWritesPastItsLimit) {
  const uint32_t sizes[] = {1, 2, 3, 5, 8};
  for (uint32_t size : sizes) {
    std::string full = "-0000002147483648";
    std::string text = CallOutput(FormatIntegerConversion, size, 'd', 0, 0, 17, INT32_MIN);
    EXPECT_EQ(text, full.substr(0, size - 1)) << size;
  }
  // The prefix counts against the limit like any character: five places hold "0x" and the first
  // three digits.
  EXPECT_EQ(CallOutput(FormatIntegerConversion, 6, 'x', HUX_OUT_ALTERNATE, 0, -1, 0xABCDEF), "0xabc");
  // A huge width or precision is cut at the buffer, never allocated.
  std::string wide = CallOutput(FormatIntegerConversion, 64, 'd', 0, INT32_MAX, -1, 7);
  EXPECT_EQ(wide, std::string(63, ' '));
  std::string precise = CallOutput(FormatIntegerConversion, 64, 'd', 0, 0, INT32_MAX, 7);
  EXPECT_EQ(precise, std::string(63, '0'));
  // Aligned left, the digit is written first, and 62 blanks fill the rest of the 63 places. In the
  // right-aligned case above the blanks use up all the room and the digit is lost.
  std::string left = CallOutput(FormatIntegerConversion, 64, 'd', HUX_OUT_LEFT, INT32_MAX, -1, 7);
  EXPECT_EQ(left, "7" + std::string(62, ' '));
}

// The engine is told 16 bytes of a buffer of 32, and the upper half holds '#' as a guard. The
// first field fills the 15 usable places with blanks, so neither its digit nor the second number
// appears, and index 16 onwards must be unchanged.
TEST_F(UsLocale, HugeWidthThroughTheEngineIsCut) {
  char buffer[32];
  std::memset(buffer, '#', sizeof buffer);
  FormatText(buffer, 16, "%999999999d|%.999999999d", 5, 6);
  EXPECT_EQ(std::string(buffer), std::string(15, ' '));
  for (size_t i = 16; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#');
}

// ---------------------------------------------------------------- input

struct InputCase {
  const char* text;
  const char* format;
  // The number of values stored, so a suppressed conversion does not count.
  int32_t answer;
  // -1 is also what the test presets, so it stands for "not written" in most rows. For "-1" read
  // with "%u" it is a real result, which the answer of 1 shows.
  int32_t first;
  int32_t second;
};

// An opening parenthesis counts as a minus, so "(-12" has two and gives 12. With "%i" a leading 0
// selects octal: "089" yields 0 and leaves "89" to the next conversion, and "00x5" stops before
// the x, on which "%x" then fails. The comma in "%,d,%d" is matched as plain text between two
// numbers.
TEST_F(UsLocale, InputLettersAndTheirBases) {
  const InputCase cases[] = {
      {"-42", "%d", 1, -42, -1},
      {"(12", "%d", 1, -12, -1},
      {"(-12", "%d", 1, 12, -1},
      {"  +7", "%d", 1, 7, -1},
      {"0x1A", "%i", 1, 26, -1},
      {"0X1a", "%i", 1, 26, -1},
      {"0755", "%i", 1, 493, -1},
      {"-0x10", "%i", 1, -16, -1},
      {"89", "%i", 1, 89, -1},
      {"089", "%i%d", 2, 0, 89},
      {"00x5", "%i%x", 1, 0, -1},
      {"12345", "%3d%d", 2, 123, 45},
      {"12 34", "%d%d", 2, 12, 34},
      {"12 34", "%*d%d", 1, 34, -1},
      {"10", "%o", 1, 8, -1},
      {"17", "%O", 1, 15, -1},
      {"78", "%o%d", 2, 7, 8},
      {"8", "%o", 0, -1, -1},
      {"ff", "%x", 1, 255, -1},
      {"0xff", "%x", 1, 255, -1},
      {"FFg", "%X", 1, 255, -1},
      {"99", "%D", 1, 99, -1},
      {"12", "%u", 1, 12, -1},
      {"-1", "%u", 1, -1, -1},
      {"5", "%q", 1, 5, -1},
      {"017", "%Q", 1, 15, -1},
      {"-", "%d", 0, -1, -1},
      {"abc", "%d", 0, -1, -1},
      {"", "%d", 0, -1, -1},
      {"x1", "%x", 0, -1, -1},
      // The locale's currency and grouping are not read by integers.
      {"$5", "%$d", 0, -1, -1},
      {"1,234", "%,d,%d", 2, 1, 234},
  };
  for (const InputCase& c : cases) {
    int32_t first = -1;
    int32_t second = -1;
    // Both pointers are passed in every row; a format with one conversion leaves the second
    // variable alone.
    EXPECT_EQ(ParseFormattedText(c.text, c.format, &first, &second), c.answer) << c.text << " " << c.format;
    EXPECT_EQ(first, c.first) << c.text << " " << c.format;
    EXPECT_EQ(second, c.second) << c.text << " " << c.format;
  }
}

// These rows call the handler directly, since its answer and the number of characters used are not
// visible through ParseFormattedText. A failed read answers -1 here, where ParseFormattedText
// gives 0. For "-a" the sign is given back, but for "  x" the two skipped blanks stay used.
TEST_F(UsLocale, InputStopsWhereTheNumberEnds) {
  struct Case {
    const char* text;
    char letter;
    int32_t width;
    // 1 for a stored value, 0 for a suppressed one, -1 when no number was read.
    int32_t answer;
    int32_t used;
  };
  const Case cases[] = {
      {"0x", 'x', 0, 1, 1},  // a dangling x is given back
      {"0xg", 'i', 0, 1, 1},   {"0x1f", 'i', 0, 1, 4}, {"089", 'i', 0, 1, 1},
      {"  -7 ", 'd', 0, 1, 4}, {"-a", 'd', 0, -1, 0},  {"  x", 'd', 0, -1, 2},
      {"12345", 'd', 3, 1, 3}, {"(5)", 'd', 0, 1, 2},  // no closing parenthesis is looked for
      {" 7", 'd', 0, -1, 0},                           // white space kept under 0x20
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    // Picks out the row " 7" alone: the other texts with leading blanks have a second blank where
    // this one has its digit.
    int32_t flags = c.text[0] == ' ' && c.text[1] == '7' ? HUX_IN_NO_SKIP : 0;
    Read r = CallInput(ParseIntegerConversion, c.text, c.letter, flags, c.width, &value);
    EXPECT_EQ(r.answer, c.answer) << c.text;
    EXPECT_EQ(r.used, c.used) << c.text;
  }
  // A suppressed read moves on and counts nothing.
  Read r = CallInput(ParseIntegerConversion, "123 ", 'd', HUX_IN_SUPPRESS, 0);
  // 0 is not a failure: the digits were read, and there was nothing to store.
  EXPECT_EQ(r.answer, 0);
  EXPECT_EQ(r.used, 3);
}

// The range belongs to the letter. "%d" and "%i" take the signed range, so 0x80000000 is refused
// by "%i", while "%u", "%x" and "%o" take up to 4294967295, which is stored as -1. A refused
// number leaves the variable as it was. The long row of nines exceeds 64 bits as well, so a
// wrapped intermediate value must not slip through.
TEST_F(UsLocale, NumbersBeyondThirtyTwoBitsAreRefused) {
  struct Case {
    const char* text;
    const char* format;
    bool read;
    int32_t value;
  };
  const Case cases[] = {
      {"2147483647", "%d", true, INT32_MAX},
      {"-2147483648", "%d", true, INT32_MIN},
      {"2147483648", "%d", false, 0},
      {"-2147483649", "%d", false, 0},
      {"4294967295", "%u", true, -1},
      {"4294967296", "%u", false, 0},
      {"ffffffff", "%x", true, -1},
      {"1ffffffff", "%x", false, 0},
      {"37777777777", "%o", true, -1},
      {"0x80000000", "%i", false, 0},
      {"999999999999999999999999999999999999999999999999", "%d", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ParseFormattedText(c.text, c.format, &value), c.read ? 1 : 0) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // The whole run is passed over all the same, 39 characters at most.
  int32_t value = 0;
  Read r =
      CallInput(ParseIntegerConversion, "99999999999999999999999999999999999999999999", 'd', 0, 0, &value);
  EXPECT_EQ(r.answer, -1);
  EXPECT_EQ(value, 0);
  // With suppression the same digits answer 0 instead of -1, so the range matters only when a
  // value is to be stored.
  r = CallInput(ParseIntegerConversion, "99999999999999999999999999999999999999999999", 'd', HUX_IN_SUPPRESS,
                0);
  EXPECT_EQ(r.answer, 0);
  EXPECT_EQ(r.used, 39);
}

TEST_F(UsLocale, SizesOfTheStoredResult) {
  // The guard lies directly behind the 16-bit value. If "%hd" stored 32 bits, the pattern 0x5A5A
  // would be overwritten.
  struct Shorts {
    int16_t value;
    int16_t guard;
  } shorts{0, 0x5A5A};
  EXPECT_EQ(ParseFormattedText("-1", "%hd", &shorts.value), 1);
  EXPECT_EQ(shorts.value, -1);
  EXPECT_EQ(shorts.guard, 0x5A5A);
  // 70000 passes the 32-bit range check and is then cut to 16 bits, giving 4464. A short target
  // does not make the read fail.
  EXPECT_EQ(ParseFormattedText("70000", "%hd", &shorts.value), 1);
  EXPECT_EQ(shorts.value, 4464);
  EXPECT_EQ(ParseFormattedText("ffff", "%hx", &shorts.value), 1);
  EXPECT_EQ(shorts.value, -1);
  EXPECT_EQ(shorts.guard, 0x5A5A);
  int32_t wide = 0;
  // Both letters get an int32_t here, so "l" must store 32 bits whatever the width of the
  // platform's long.
  EXPECT_EQ(ParseFormattedText("-70000", "%ld", &wide), 1);
  EXPECT_EQ(wide, -70000);
  EXPECT_EQ(ParseFormattedText("70000", "%D", &wide), 1);
  EXPECT_EQ(wide, 70000);
}

// ---------------------------------------------------------------- the data object

struct Notices {
  int count = 0;
  // The observer is the Notices object itself, handed back as a plain pointer, so each test has
  // its own count. Kinds other than 2 are passed over.
  static int32_t Update(void* object, int32_t kind) {
    if (kind == 2) ++static_cast<Notices*>(object)->count;
    return 0;
  }
};

TEST_F(UsLocale, IdentityAndDefaults) {
  HuxIntegerData data;
  EXPECT_EQ(data.GetClassID(), 3103);
  EXPECT_STREQ(data.GetClassName(), "HuxIntegerData");
  // IsA must hold for the class itself and for its bases, by number and by name. 3104 checks that
  // a neighbouring number is not taken.
  for (int16_t id : {3103, 3101, 3100, 0}) EXPECT_TRUE(data.IsA(id)) << id;
  EXPECT_FALSE(data.IsA(3104));
  for (const char* name :
       {HuxIntegerData::className, HuxFormatData::className, HuxData::className, HuxElement::className})
    EXPECT_TRUE(data.IsAByName(name)) << name;
  EXPECT_EQ(data.value, 0);
  EXPECT_EQ(HuxIntegerData(17).value, 17);
  EXPECT_EQ(data.GetReadFunction(), &HuxIntegerData::Read);
}

TEST_F(UsLocale, TextInAndOut) {
  HuxIntegerData data(-1234);
  char buffer[32];
  // The answer is the length without the terminating zero.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, nullptr), 5);
  EXPECT_STREQ(buffer, "-1234");
  // Output uses the first line of a format with several lines. The second line matters for input,
  // further below.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%@d\n%x"), 6);
  EXPECT_STREQ(buffer, "(1234)");
  // The negative value is shown as its 32 bits: 0x100000000 - 0x4d2 is 0xfffffb2e.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%#x"), 10);
  EXPECT_STREQ(buffer, "0xfffffb2e");
  // A number's format may come from a file: only number conversions, one
  // of them, and no %n are taken.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%s"), 0);
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%d%n"), 0);
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%d %d"), 0);
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "n=%d"), 7);
  EXPECT_STREQ(buffer, "n=-1234");
  // The whole text must fit.
  EXPECT_EQ(data.GetFormattedText(buffer, 5, nullptr), 0);

  EXPECT_EQ(HuxIntegerData("  42", static_cast<const char*>(nullptr)).value, 42);
  EXPECT_EQ(HuxIntegerData("ff", "%x").value, 255);
  // A constructor has no answer to return, so an unreadable text shows in the error field, beside
  // a value of 0.
  HuxIntegerData unread("abc", "");
  EXPECT_EQ(unread.value, 0);
  EXPECT_EQ(unread.error, 5);

  Notices notices;
  data.AddObserver(&notices, Notices::Update, 3);
  EXPECT_EQ(data.SetFormattedText("77", nullptr), 0);
  EXPECT_EQ(data.value, 77);
  // A text without a number keeps the value and sets error 5.
  EXPECT_EQ(data.SetFormattedText("seven", nullptr), 5);
  EXPECT_EQ(data.value, 77);
  EXPECT_EQ(data.SetFormattedText("99999999999", nullptr), 5);
  EXPECT_EQ(data.value, 77);
  // The second line is tried when the first reads nothing.
  EXPECT_EQ(data.SetFormattedText("ff", "%d\n%x"), 0);
  EXPECT_EQ(data.value, 255);
  EXPECT_EQ(data.SetFormattedText("x10", "%d\n%x"), 5);
  // Either line would match the text as plain scanning, but neither is a number conversion, so
  // both are refused and 255 stays.
  EXPECT_EQ(data.SetFormattedText("12", "%s\n%[0-9]"), 5);
  EXPECT_EQ(data.value, 255);
  EXPECT_EQ(data.SetFormattedText("", nullptr), 0);
  EXPECT_EQ(data.value, 0);
  // SetFormattedText was called seven times since AddObserver, four of them failing with 5. Failed
  // calls notify too, although they keep the value.
  EXPECT_EQ(notices.count, 7);
  // notices was declared after data and so is destroyed first. Taking the observer off here keeps
  // data from holding a pointer to an object that is gone.
  data.RemoveObserver(&notices, nullptr);
}

TEST_F(UsLocale, OperatorsNotifyOnceEach) {
  HuxIntegerData data(10);
  Notices notices;
  data.AddObserver(&notices, Notices::Update, 3);
  data += 5;
  EXPECT_EQ(data.value, 15);
  data -= 20;
  EXPECT_EQ(data.value, -5);
  data *= -3;
  EXPECT_EQ(data.value, 15);
  data /= 4;
  EXPECT_EQ(data.value, 3);
  data %= 2;
  EXPECT_EQ(data.value, 1);
  data = 9;
  // Five compound operators and one assignment, with one notice each.
  EXPECT_EQ(notices.count, 6);
  EXPECT_EQ((++data).value, 10);
  // The postfix form returns an object with the old value while data itself moves on. That
  // returned copy must not cause a notice of its own, or the count of 10 below would be exceeded.
  EXPECT_EQ((data++).value, 10);
  EXPECT_EQ(data.value, 11);
  EXPECT_EQ((--data).value, 10);
  EXPECT_EQ((data--).value, 10);
  EXPECT_EQ(data.value, 9);
  EXPECT_EQ(notices.count, 10);
  HuxIntegerData other(4);
  data.SetValue(other);
  EXPECT_EQ(data.value, 4);
  data.Clear();
  EXPECT_EQ(data.value, 0);
  EXPECT_EQ(notices.count, 12);
  data.RemoveObserver(&notices, nullptr);
}

// C++ leaves division by zero, INT32_MIN / -1 and signed overflow undefined, so the operators have
// to settle each case themselves. A zero divisor keeps the value and sets the error; overflow
// wraps within 32 bits.
TEST_F(UsLocale, ArithmeticFaultsAreDefined) {
  HuxIntegerData data(7);
  data /= 0;
  EXPECT_EQ(data.value, 7);
  EXPECT_EQ(data.error, HUX_NUMBER_ERROR_DIVISION);
  data.Clear();
  data = 7;
  data %= 0;
  EXPECT_EQ(data.value, 7);
  EXPECT_EQ(data.error, HUX_NUMBER_ERROR_DIVISION);

  data = INT32_MIN;
  // The true quotient, 2147483648, does not fit and wraps back to INT32_MIN. The remainder is
  // exactly 0.
  data /= -1;
  EXPECT_EQ(data.value, INT32_MIN);
  data %= -1;
  EXPECT_EQ(data.value, 0);
  data = INT32_MAX;
  ++data;
  EXPECT_EQ(data.value, INT32_MIN);
  data--;
  EXPECT_EQ(data.value, INT32_MAX);
  // 2 * 2147483647 is 4294967294, which is -2 in 32 bits.
  data *= 2;
  EXPECT_EQ(data.value, -2);
  data = INT32_MIN;
  data -= 1;
  EXPECT_EQ(data.value, INT32_MAX);
  data = -7;
  // Division rounds toward zero, so -7 / 2 is -3 and not -4. The remainder takes the sign of the
  // dividend: -7 is -2 * 3 - 1.
  data /= 2;
  EXPECT_EQ(data.value, -3);
  data = -7;
  data %= 3;
  EXPECT_EQ(data.value, -1);
}

TEST_F(UsLocale, RecordRoundTripThroughAStorage) {
  filetest::TempDirectory temp;
  std::string path = temp.Path("numbers.vrn");
  const int32_t values[] = {0, 1, -1, INT32_MIN, INT32_MAX, 123456789};
  {
    // The inner block ends the writing storage and its persistence before the file is opened
    // again, so the values read below come from the file and not from objects still in memory.
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(storage.error, 0);
    HuxDataPersistence persistence(&storage);
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i) {
      HuxIntegerData data(values[i]);
      // The string ID is the name the record is found by, so each value needs a different one.
      data.SetStringID(("Count" + std::to_string(i)).c_str());
      EXPECT_EQ(data.Write(&persistence), 0);
      EXPECT_EQ(data.error, 0);
    }
    EXPECT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  HuxDataPersistence persistence(&storage);
  for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i) {
    std::string name = "Count" + std::to_string(i);
    // Read returns a new object that belongs to the caller. Its type is checked before the cast,
    // and it is deleted in every pass.
    HuxData* read = HuxIntegerData::Read(name.c_str(), &persistence);
    ASSERT_TRUE(read->IsA(HuxIntegerData::classID));
    EXPECT_EQ(read->error, 0) << name;
    EXPECT_EQ(static_cast<HuxIntegerData*>(read)->value, values[i]) << name;
    EXPECT_STREQ(read->stringID, name.c_str());
    delete read;
  }
  // A missing record does not give null but an object with its error set, which must be deleted as
  // well.
  HuxData* missing = HuxIntegerData::Read("Nothing", &persistence);
  EXPECT_NE(missing->error, 0);
  delete missing;
  HuxIntegerData data(3);
  EXPECT_NE(data.Write(nullptr), 0);
}

TEST_F(UsLocale, DuplicateAndCopyKeepTheValue) {
  HuxIntegerData data(-8);
  HuxData* copy = data.Duplicate();
  ASSERT_TRUE(copy->IsA(HuxIntegerData::classID));
  EXPECT_EQ(static_cast<HuxIntegerData*>(copy)->value, -8);
  // The duplicate takes the value but not the string ID, so the two objects do not share a name.
  EXPECT_STRNE(copy->stringID, data.stringID);
  delete copy;
}

}  // namespace
