// Real conversions and HuxRealData.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxRealConversions.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxStorage.hpp"
#include "number_test_support.hpp"

namespace {

using namespace numbertest;

// A quiet NaN compares unequal even to itself, so tables holding this value need std::isnan where
// they would otherwise use EXPECT_EQ.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Holds a CurrentLocale for the length of each test. Googletest builds a fresh fixture per test,
// so a locale changed in one test does not carry over through this member. The expected texts with
// a point and a dollar sign depend on it.
class UsReal : public ::testing::Test {
 protected:
  CurrentLocale locale{usLocaleRecord};
};

struct OutputCase {
  const char* format;
  double value;
  const char* expected;
};

// Uses EXPECT and not ASSERT, so one wrong row does not hide the rows after it; the format and
// value streamed at the end tell which row failed.
void ExpectOutputs(const std::vector<OutputCase>& cases) {
  for (const OutputCase& c : cases)
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// ---------------------------------------------------------------- output

TEST_F(UsReal, FixedForm) {
  // Rounding happens on decimal digits and may lengthen the number: 99.96 at one decimal carries
  // through both nines to 100.0. Halves go up where round-half-to-even would give 0 for 0.5 and 2
  // for 2.5. The sign is decided after rounding, so -0.4 at no decimals is 0 while -0.06 at one
  // decimal keeps its sign as -0.1.
  ExpectOutputs({
      {"%f", 1.5, "1.500000"},
      {"%F", -1.5, "-1.500000"},
      {"%.2f", 3.14159, "3.14"},
      {"%.0f", 3.7, "4"},
      {"%#.0f", 3.0, "3."},
      {"%.1f", 99.96, "100.0"},
      {"%.2f", 0.999, "1.00"},
      {"%f", 0.0, "0.000000"},
      // Rounding looks at the next exact digit: halves go up, and a binary
      // value just below a half stays down.
      {"%.0f", 0.5, "1"},
      {"%.0f", 2.5, "3"},
      {"%.2f", 2.675, "2.67"},
      {"%.1f", 0.25, "0.3"},
      // A negative value that shows only zeros has no sign.
      {"%f", -0.0000001, "0.000000"},
      {"%.0f", -0.4, "0"},
      {"%.1f", -0.06, "-0.1"},
      // Exact digits of large values.
      {"%.0f", 1e22, "10000000000000000000000"},
      {"%.0f", 1e23, "99999999999999991611392"},
      {"%.3f", 123456.789, "123456.789"},
  });
}

TEST_F(UsReal, ExponentForm) {
  // A carry out of the leading digit must also raise the exponent: 9.996 at two decimals becomes
  // 10.00 and is written as 1.00e+01. The double for 9.995 lies just below the half, so it stays
  // at 9.99e+00. The exponent has at least two digits and takes a third when it needs one, as in
  // e+300.
  ExpectOutputs({
      {"%e", 0.0, "0.000000e+00"},
      {"%e", 1.5, "1.500000e+00"},
      {"%E", 12345.678, "1.234568E+04"},
      {"%.2e", 9.995, "9.99e+00"},
      {"%.2e", 9.996, "1.00e+01"},
      {"%.0e", 5e-7, "5e-07"},
      {"%#.0e", 5e-7, "5.e-07"},
      {"%e", 1e300, "1.000000e+300"},
      {"%e", -2.5e-308, "-2.500000e-308"},
      {"%.3e", 4.9406564584124654e-324, "4.941e-324"},
      {"%e", 0.000123, "1.230000e-04"},
  });
}

TEST_F(UsReal, GeneralForm) {
  // The precision counts significant digits here, six by default. With that default 100000 is
  // still fixed and 1000000 turns to the exponent form; at the small end 0.0001 is fixed and
  // 0.00001 is not. Trailing zeros are dropped unless # is given, and a precision of 0 acts as 1,
  // so 7.0 gives 7.
  ExpectOutputs({
      {"%g", 0.00001, "1e-05"},
      {"%g", 100000.0, "100000"},
      {"%g", 1000000.0, "1e+06"},
      {"%#.3g", 1.0, "1.00"},
      {"%g", 0.0, "0"},
      {"%#g", 0.0, "0.00000"},
      {"%g", 0.0001, "0.0001"},
      {"%g", 0.5, "0.5"},
      {"%g", 123456789.0, "1.23457e+08"},
      {"%g", 1.5, "1.5"},
      {"%g", 1234.5678, "1234.57"},
      {"%g", 0.000123456789, "0.000123457"},
      {"%G", 1e-10, "1E-10"},
      {"%.0g", 7.0, "7"},
      {"%.1g", 0.95, "0.9"},
      {"%g", -3.0, "-3"},
      {"%#g", 1.5, "1.50000"},
      {"%.17g", 0.1, "0.10000000000000001"},
      {"%.17g", 1e300, "1.0000000000000001e+300"},
  });
}

TEST_F(UsReal, FlagsAndPadding) {
  // Padding zeros go between the sign and the digits, so -3.14 in width 10 is -000003.14. In
  // %8$.2f the 8 is a width and $ the currency flag, not the argument number that POSIX printf
  // would see there. With @ a negative value gets brackets in place of its minus.
  ExpectOutputs({
      {"%10.2f", 3.14159, "      3.14"},
      {"%-10.2f|", 3.14159, "3.14      |"},
      {"%010.2f", -3.14159, "-000003.14"},
      {"%+.1f", 2.0, "+2.0"},
      {"%@.2f", -3.0, "(3.00)"},
      {"%$.2f", 1234.5, "$1234.50"},
      {"%8$.2f", 1.5, "    $1.50"},
      {"%$.2f", -1.5, "-$1.50"},
      // Grouping and the blank flag are not applied to reals.
      {"%,.2f", 1234567.891, "1234567.89"},
      {"% .1f", 2.0, "2.0"},
  });
  // The L size must go with a long double argument, because its size and layout may differ from
  // those of a double.
  EXPECT_EQ(Format("%Lf", static_cast<long double>(1.25)), "1.250000");
  // The integer after the real shows that the real conversion takes exactly its own argument; 2.25
  // is exact in binary, so its half goes up to 2.3.
  EXPECT_EQ(Format("%.1f|%d", 2.25, 7), "2.3|7");
}

TEST_F(UsReal, PrecisionBeyondTwentyFourIsWrittenAsZeros) {
  // Only 24 decimals are worked out and the rest are filled in. For 0.1 the exact digits run on as
  // 5551115123, but with 26 decimals asked for the text ends in 555111500: rounded at the 24th,
  // then two zeros.
  EXPECT_EQ(Format("%.30f", 1.0), "1." + std::string(30, '0'));
  EXPECT_EQ(Format("%.26f", 0.1), "0.10000000000000000555111500");
  // In the exponent form the zeros belong before the exponent.
  EXPECT_EQ(Format("%.30e", 1.5), "1.5" + std::string(29, '0') + "e+00");
  // With # the filled zeros count as significant digits, so 2 is followed by 29 of them; without
  // it they are dropped like other trailing zeros.
  EXPECT_EQ(Format("%#.30g", 2.0), "2." + std::string(29, '0'));
  EXPECT_EQ(Format("%.30g", 2.0), "2");
  // The filled zeros count towards the width: one digit, the point and 26 decimals make 28
  // characters, which leaves four blanks in a width of 32 and two in a width of 30.
  EXPECT_EQ(Format("%32.26f|", 1.0), "    1." + std::string(26, '0') + "|");
  EXPECT_EQ(Format("%-30.26f|", 1.0), "1." + std::string(26, '0') + "  |");
}

TEST_F(UsReal, NotANumberAndInfinities) {
  // These words ignore the width, the left flag, the brackets and the currency sign. Infinity
  // carries its sign even when no + flag asks for one.
  ExpectOutputs({
      {"%f", nan, "NaN"},
      {"%20f", nan, "NaN"},
      {"%-20e", nan, "NaN"},
      {"%g", inf, "+Inf"},
      {"%10f", -inf, "-Inf"},
      {"%@$f", -inf, "-Inf"},
  });
}

TEST_F(UsReal, HandlerNeverWritesPastItsLimit) {
  // The limit counts the terminating zero, so 5 leaves room for the four characters 1.50 and a
  // limit of 1 leaves an empty text. The words for special values are cut in the same way.
  EXPECT_EQ(CallOutput(FormatRealConversion, 5, 'f', 0, 0, -1, 1.5), "1.50");
  EXPECT_EQ(CallOutput(FormatRealConversion, 1, 'e', 0, 0, -1, 1.5), "");
  EXPECT_EQ(CallOutput(FormatRealConversion, 3, 'f', 0, 0, -1, nan), "Na");
  // A precision of INT32_MAX must neither overflow a sum of lengths nor run past the buffer: the
  // point and the digits before and after it fill 99 characters and the writing stops.
  std::string huge = CallOutput(FormatRealConversion, 100, 'f', 0, 0, INT32_MAX, 1.0);
  EXPECT_EQ(huge, "1." + std::string(97, '0'));
  // Here the width is huge as well, and the exponent no longer fits: the zeros before it use up
  // the room.
  std::string wide = CallOutput(FormatRealConversion, 100, 'e', HUX_OUT_LEFT, INT32_MAX, INT32_MAX, -1.0);
  EXPECT_EQ(wide, "-1." + std::string(96, '0'));
  // DBL_MAX has 309 digits before the point, so the cut falls inside the whole part, at the sign
  // and 38 digits.
  std::string big = CallOutput(FormatRealConversion, 40, 'f', 0, 0, 2, -DBL_MAX);
  EXPECT_EQ(big, "-17976931348623157081452742373170435679");

  char digits[8];
  bool negative = false;
  // The returned length is what was stored, not what the full text would need: 123456.500 would
  // take ten characters, but eight bytes hold seven and the terminator.
  EXPECT_EQ(FormatRealDigits(123456.5, 3, 0, negative, 'f', digits, sizeof digits, "."), 7u);
  EXPECT_STREQ(digits, "123456.");
  char exponent[4];
  // The exponent is cut from its end as well, so three of the five characters of e-308 remain.
  EXPECT_EQ(WriteRealExponent(exponent, sizeof exponent, 'e', -308), 3u);
  EXPECT_STREQ(exponent, "e-3");
}

// RoundRealDigits adds one to the last digit and carries leftwards, stepping over the separator
// whose start and end are the last two arguments. The result tells whether the carry found a digit
// to land on. In x9.99 all three nines become zeros and the x is left alone, giving false; in
// 19,99 the carry turns the 1 into a 2, giving true.
TEST(RealDigits, RoundingCarriesOverTheSeparator) {
  char text[] = "x9.99";
  EXPECT_TRUE(RoundRealDigits(text, text + 5, text + 2, text + 3) == false);
  EXPECT_STREQ(text, "x0.00");
  char other[] = "19,99";
  EXPECT_TRUE(RoundRealDigits(other, other + 5, other + 2, other + 3));
  EXPECT_STREQ(other, "20,00");
  // NaN and infinity share the same exponent bits in the IEEE format, so each check must reject
  // the other's value; DBL_MAX is the largest value that is still finite.
  EXPECT_TRUE(IsRealNaN(nan));
  EXPECT_FALSE(IsRealNaN(inf));
  EXPECT_TRUE(IsRealInfinite(-inf));
  EXPECT_FALSE(IsRealInfinite(DBL_MAX));
}

TEST(RealOutput, CommaLocale) {
  Record r;
  MakeCommaLocale(r);
  CurrentLocale locale(r.record);
  // Currency output takes its own separator, the byte B7, and puts its symbol after the number,
  // while the other forms use the comma. The literal is split in two because a hex escape runs on
  // through all hex digits that follow, and would swallow the 50.
  ExpectOutputs({
      {"%f", 1.5, "1,500000"},
      {"%g", 0.25, "0,25"},
      {"%e", -1234.5, "-1,234500e+03"},
      {"%.2f", 0.999, "1,00"},
      {"%$.2f", 1.5,
       "1\xB7"
       "50 EUR"},
      {"%,.2f", 1234567.0, "1234567,00"},
  });
}

// ---------------------------------------------------------------- input

struct InputCase {
  const char* text;
  const char* format;
  // The number of values stored. A suppressed conversion reads its text but is not counted, so
  // %*lf%lf on two numbers answers 1.
  int32_t answer;
  double first;
  // Stays at -99 in rows where the format stores one value or none.
  double second;
};

void ExpectInputs(const std::vector<InputCase>& cases) {
  for (const InputCase& c : cases) {
    // The marker -99 shows that a conversion which fails, or is not there, leaves its target
    // untouched; a start value of 0 could not be told from a number that was read.
    double first = -99;
    double second = -99;
    EXPECT_EQ(ParseFormattedText(c.text, c.format, &first, &second), c.answer) << c.text << " " << c.format;
    // Equality with NaN is false, so an expected NaN needs its own check.
    if (std::isnan(c.first))
      EXPECT_TRUE(std::isnan(first)) << c.text;
    else
      EXPECT_EQ(first, c.first) << c.text << " " << c.format;
    EXPECT_EQ(second, c.second) << c.text << " " << c.format;
  }
}

TEST_F(UsReal, InputOfEveryLetter) {
  // F and E without an l store a double, whereas the lower-case letters without it store a float.
  // A second point ends the number, so 1.2.3 splits into 1.2 and .3. Overflow is a successful read
  // of an infinity and underflow one of 0, but a text without digits, such as a lone point or e5,
  // stores nothing.
  ExpectInputs({
      {"1.5", "%lf", 1, 1.5, -99},
      {"1.5", "%F", 1, 1.5, -99},
      {"-2.5e3", "%E", 1, -2500, -99},
      {"2.5E-3", "%lg", 1, 0.0025, -99},
      {"+3", "%le", 1, 3, -99},
      {"  -.5", "%lG", 1, -0.5, -99},
      {"7.", "%lf", 1, 7, -99},
      {"1e5", "%lf", 1, 100000, -99},
      {"1.2.3", "%lf%lf", 2, 1.2, 0.3},
      {"12345", "%3lf%lf", 2, 123, 45},
      {"1 2", "%*lf%lf", 1, 2, -99},
      {"0.1", "%lf", 1, 0.1, -99},
      {"123456.789", "%lf", 1, 123456.789, -99},
      {"4.9406564584124654e-324", "%lf", 1, 4.9406564584124654e-324, -99},
      {"1e999", "%lf", 1, inf, -99},
      {"-1e999", "%lf", 1, -inf, -99},
      {"1e-999", "%lf", 1, 0, -99},
      {"NaN", "%lf", 1, nan, -99},
      {"+Inf", "%lf", 1, inf, -99},
      {"-Inf", "%lf", 1, -inf, -99},
      {"-infinity", "%lf", 1, -inf, -99},
      {".", "%lf", 0, -99, -99},
      {"e5", "%lf", 0, -99, -99},
      {"-", "%lf", 0, -99, -99},
      {"abc", "%lf", 0, -99, -99},
      {"", "%lf", 0, -99, -99},
  });
}

TEST_F(UsReal, InputGivesBackWhatIsNotANumber) {
  struct Case {
    const char* text;
    // 0 sets no limit of the caller's; a positive width counts characters, so 3 cuts 1.25 to 1.2.
    int32_t width;
    // 1 when a value was stored, 0 when it was suppressed, -1 when no number was found.
    int32_t answer;
    // Characters left consumed after the give-back. An exponent without digits is returned, so 1e+
    // uses 1 character, and a sign or point without digits is returned too. Leading blanks are
    // not: the blank before .e stays consumed.
    int32_t used;
    double value;
  };
  const Case cases[] = {
      {"1e", 0, 1, 1, 1},    {"1e+", 0, 1, 1, 1},    {"1e+2x", 0, 1, 4, 100}, {"  2", 0, 1, 3, 2},
      {"-x", 0, -1, 0, -99}, {" .e", 0, -1, 1, -99}, {"1.25", 3, 1, 3, 1.2},  {"infx", 0, 1, 3, inf},
  };
  for (const Case& c : cases) {
    double value = -99;
    // HUX_IN_LONG makes the target a double, matching the pointer passed.
    Read r = CallInput(ParseRealConversion, c.text, 'f', HUX_IN_LONG, c.width, &value);
    EXPECT_EQ(r.answer, c.answer) << c.text;
    EXPECT_EQ(r.used, c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // A run longer than the widest number is read 349 characters at a time.
  std::string ones(400, '1');
  // A number of 349 ones is about 1.1e348, above DBL_MAX, so the first piece reads as infinity and
  // the other 51 characters stay unread.
  double value = 0;
  Read r = CallInput(ParseRealConversion, ones.c_str(), 'f', HUX_IN_LONG, 0, &value);
  EXPECT_EQ(r.answer, 1);
  EXPECT_EQ(r.used, 349);
  EXPECT_EQ(value, inf);
  // A suppressed conversion needs no target, yet it must still consume its two characters.
  r = CallInput(ParseRealConversion, "12", 'f', HUX_IN_SUPPRESS, 0);
  EXPECT_EQ(r.answer, 0);
  EXPECT_EQ(r.used, 2);
}

TEST_F(UsReal, SizesOfTheStoredResult) {
  // The guard sits right behind the value, so storing eight bytes of a double where four of a
  // float belong would change it.
  struct Floats {
    float value;
    float guard;
  } floats{0, 9};
  EXPECT_EQ(ParseFormattedText("1.5", "%f", &floats.value), 1);
  EXPECT_EQ(floats.value, 1.5f);
  // 1e39 is a valid double but exceeds FLT_MAX, about 3.4e38, so narrowing gives infinity; the
  // next text lies close enough to the limit to round to -FLT_MAX.
  EXPECT_EQ(ParseFormattedText("1e39", "%g", &floats.value), 1);
  EXPECT_EQ(floats.value, std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseFormattedText("-3.4028235e38", "%e", &floats.value), 1);
  EXPECT_EQ(floats.value, -FLT_MAX);
  EXPECT_EQ(floats.guard, 9);
  long double wide = 0;
  EXPECT_EQ(ParseFormattedText("2.5", "%Lf", &wide), 1);
  EXPECT_EQ(wide, 2.5L);
}

TEST(RealInput, CommaLocaleAndItsSignTexts) {
  Record r;
  MakeCommaLocale(r);
  CurrentLocale locale(r.record);
  ExpectInputs({
      {"1,5", "%lf", 1, 1.5, -99},
      {"-0,25e1", "%lf", 1, -2.5, -99},
      // "." is not this locale's separator: the number ends there.
      {"1.5", "%lf.%lf", 2, 1, 5},
  });
  // The signs are taken from the locale at the time of the call, as this change to an already
  // current locale shows. The new sign replaces the minus both before the number and in its
  // exponent, so ~2,5e~1 is -0.25 and -2 is no longer a number.
  SetField(locale.locale.record.negativeSign, "~");
  SetField(locale.locale.record.positiveSign, "");
  ExpectInputs({
      {"~2,5e~1", "%lf", 1, -0.25, -99},
      {"+2", "%lf", 1, 2, -99},
      {"-2", "%lf", 0, -99, -99},
  });
  // Output uses the same sign text as input, so a written negative value can be read back.
  EXPECT_EQ(Format("%.1f", -2.5), "~2,5");
}

// ---------------------------------------------------------------- the data object

struct Notices {
  int count = 0;
  static int32_t Update(void* object, int32_t kind) {
    // Other kinds of notice are let through uncounted; the object is the pointer that was given to
    // AddObserver.
    if (kind == 2) ++static_cast<Notices*>(object)->count;
    return 0;
  }
};

TEST_F(UsReal, IdentityTextAndOperators) {
  HuxRealData data(2.5);
  EXPECT_EQ(data.GetClassID(), 3104);
  EXPECT_STREQ(data.GetClassName(), "HuxRealData");
  // The ids of the class and of its bases up to the root. 3103 lies outside that chain, although
  // its number is close.
  for (int16_t id : {3104, 3101, 3100, 0}) EXPECT_TRUE(data.IsA(id)) << id;
  EXPECT_FALSE(data.IsA(3103));
  for (const char* name :
       {HuxRealData::className, HuxFormatData::className, HuxData::className, HuxElement::className})
    EXPECT_TRUE(data.IsAByName(name)) << name;
  EXPECT_EQ(data.GetReadFunction(), &HuxRealData::Read);

  char buffer[32];
  // Without a format the shortest usual text is written, and the result is its length without the
  // terminator.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, nullptr), 3);
  EXPECT_STREQ(buffer, "2.5");
  // The output ends at the newline in the format, so the %g behind it takes no argument and adds
  // nothing.
  EXPECT_EQ(data.GetFormattedText(buffer, sizeof buffer, "%.3f\n%g"), 5);
  EXPECT_STREQ(buffer, "2.500");
  EXPECT_EQ(HuxRealData("1e3", static_cast<const char*>(nullptr)).value, 1000);
  HuxRealData unread("x", "%lf");
  // A constructor has no result to return, so a text that cannot be read leaves its code in error;
  // SetFormattedText returns the same 5.
  EXPECT_EQ(unread.error, 5);

  Notices notices;
  data.AddObserver(&notices, Notices::Update, 3);
  EXPECT_EQ(data.SetFormattedText("0.25", nullptr), 0);
  EXPECT_EQ(data.value, 0.25);
  // A failed read must leave the value as it was, while a null text is accepted and sets it to 0.
  EXPECT_EQ(data.SetFormattedText("none", nullptr), 5);
  EXPECT_EQ(data.value, 0.25);
  EXPECT_EQ(data.SetFormattedText(nullptr, nullptr), 0);
  EXPECT_EQ(data.value, 0);
  // The value goes 1.5, 2.5, 2, 8, 4.
  data = 1.5;
  data += 1;
  data -= 0.5;
  data *= 4;
  data /= 2;
  EXPECT_EQ(data.value, 4);
  EXPECT_EQ((++data).value, 5);
  // The postfix forms return the value from before the step: this one answers 5 and leaves 6, and
  // the last one answers 5 and leaves 4.
  EXPECT_EQ((data++).value, 5);
  EXPECT_EQ((--data).value, 5);
  EXPECT_EQ((data--).value, 5);
  EXPECT_EQ(data.value, 4);
  // One for each call since AddObserver: three of SetFormattedText, the failed one included, one
  // assignment, four compound operators and four steps.
  EXPECT_EQ(notices.count, 12);
  // Division by zero keeps the value.
  data /= 0;
  EXPECT_EQ(data.value, 4);
  EXPECT_EQ(data.error, HUX_NUMBER_ERROR_DIVISION);
  data.Clear();
  EXPECT_EQ(data.error, 0);
  // notices is declared after data and so is destroyed before it; the observer must be gone by
  // then.
  data.RemoveObserver(&notices, nullptr);

  HuxRealData other(7.25);
  data.SetValue(other);
  EXPECT_EQ(data.value, 7.25);
  // The copy belongs to the caller, who deletes it through the base pointer.
  HuxData* copy = data.Duplicate();
  EXPECT_EQ(static_cast<HuxRealData*>(copy)->value, 7.25);
  delete copy;
}

TEST_F(UsReal, DataObjectsOfTheOtherKind) {
  // A format of the other kind reads and writes the value it has.
  HuxIntegerData integer(42);
  char buffer[32];
  integer.GetFormattedText(buffer, sizeof buffer, "%.1f");
  EXPECT_STREQ(buffer, "42.0");
  HuxRealData real(-3.75);
  // The fraction is cut off, not rounded: -3.75 gives -3, and 7.9 read into the integer gives 7.
  real.GetFormattedText(buffer, sizeof buffer, "%d");
  EXPECT_STREQ(buffer, "-3");
  EXPECT_EQ(integer.SetFormattedText("7.9", "%f"), 0);
  EXPECT_EQ(integer.value, 7);
  EXPECT_EQ(real.SetFormattedText("12", "%d"), 0);
  EXPECT_EQ(real.value, 12);
  // Converting a double this large straight to an int is undefined in C++, so the value has to be
  // limited to INT32_MAX first.
  HuxRealData huge(1e300);
  huge.GetFormattedText(buffer, sizeof buffer, "%d");
  EXPECT_STREQ(buffer, "2147483647");
}

// ---------------------------------------------------------------- records

class RealRecords : public ::testing::Test {
 protected:
  filetest::TempDirectory temp;
  // Must stay below temp: members are initialized in the order of their declaration, and this one
  // calls temp.
  std::string path = temp.Path("reals.vrn");

  // Each value becomes a record named after its index, which is how StoredText and ReadBack find
  // it again. The storage is local, so it is closed before a reader opens the same path.
  void WriteAll(const std::vector<double>& values) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(storage.error, 0);
    HuxDataPersistence persistence(&storage);
    for (size_t i = 0; i < values.size(); ++i) {
      HuxRealData data(values[i]);
      data.SetStringID(Name(i).c_str());
      EXPECT_EQ(data.Write(&persistence), 0);
    }
    ASSERT_EQ(storage.Save(0), 0);
  }
  // The record's text as stored.
  std::string StoredText(size_t i) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
    HuxDataPersistence persistence(&storage);
    // The level must carry the same class name and id as the records, or the name is looked up in
    // the wrong place.
    persistence.PushLevel(HuxRealData::className, HuxRealData::classID, 3);
    std::string text = "<none>";
    if (persistence.OpenObjectStream(Name(i).c_str(), HUX_FILE_READ) == 0) {
      // Filled with zeros, so that the text ends even where the read stores less than the buffer
      // holds.
      char buffer[64] = {};
      persistence.GetCurrentStream()->Read(buffer, sizeof buffer);
      text = buffer;
    }
    persistence.PopLevel();
    return text;
  }
  // Records written by hand, as an older program wrote them: name, text.
  void WriteRawRecords(const std::vector<std::pair<const char*, const char*>>& records) {
    // Writes the text straight to the stream, without HuxRealData::Write, so a test can store
    // forms which that method would not produce.
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence persistence(&storage);
    for (const auto& record : records) {
      persistence.PushLevel(HuxRealData::className, HuxRealData::classID, 3);
      ASSERT_EQ(persistence.OpenObjectStream(record.first, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
      persistence.GetCurrentStream()->Write(record.second);
      persistence.PopLevel();
    }
    ASSERT_EQ(storage.Save(0), 0);
  }
  // The caller deletes the object. Storage and persistence are gone on return, and an object comes
  // back even for a record that cannot be read, with the reason in its error.
  HuxRealData* ReadBack(const char* name) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
    HuxDataPersistence persistence(&storage);
    return static_cast<HuxRealData*>(HuxRealData::Read(name, &persistence));
  }
  static std::string Name(size_t i) { return "Amount" + std::to_string(i); }
};

TEST_F(RealRecords, ValuesComeBackExactlyUnderACommaLocale) {
  Record r;
  MakeCommaLocale(r);
  CurrentLocale locale(r.record);
  // Chosen for what is easily lost: fractions without an exact binary form, both ends of the
  // range, values below DBL_MIN that have fewer bits, and the three special values.
  const std::vector<double> values = {0.1,      1e300,     -2.5e-308, 123456.789, 0.0,
                                      -1.0,     1.0 / 3.0, DBL_MAX,   DBL_MIN,    4.9406564584124654e-324,
                                      -DBL_MAX, 1e-5,      inf,       -inf,       nan};
  WriteAll(values);
  for (size_t i = 0; i < values.size(); ++i) {
    HuxRealData* read = ReadBack(Name(i).c_str());
    EXPECT_EQ(read->error, 0) << Name(i);
    if (std::isnan(values[i]))
      EXPECT_TRUE(std::isnan(read->value));
    else
      EXPECT_EQ(read->value, values[i]) << Name(i) << " " << StoredText(i);
    delete read;
  }
  // The stored text is the canonical one, whatever the current locale.
  EXPECT_EQ(StoredText(0), "0.10000000000000001");
  // Seventeen significant digits are enough to bring back any double exactly, though they may look
  // unlike the source: -2.5e-308 is stored with a run of nines. Trailing zeros are dropped, as in
  // 123456.789.
  EXPECT_EQ(StoredText(2), "-2.4999999999999998e-308");
  EXPECT_EQ(StoredText(3), "123456.789");
  EXPECT_EQ(StoredText(12), "+Inf");
  EXPECT_EQ(StoredText(14), "NaN");
  for (size_t i = 0; i < values.size(); ++i) EXPECT_LE(StoredText(i).size(), HUX_REAL_RECORD_LENGTH) << i;
}

TEST_F(RealRecords, OlderRecordsInEitherLocaleStillRead) {
  Record r;
  MakeCommaLocale(r);
  CurrentLocale locale(r.record);
  // A reader that stopped at a foreign separator would get 2 and 1 here, so the exact values show
  // that both separators are understood while the comma locale is current.
  WriteRawRecords({{"Plain", "2.250000"}, {"Comma", "1,500000"}, {"Garbage", "abc"}});
  HuxRealData* plain = ReadBack("Plain");
  EXPECT_EQ(plain->value, 2.25);
  EXPECT_EQ(plain->error, 0);
  HuxRealData* comma = ReadBack("Comma");
  EXPECT_EQ(comma->value, 1.5);
  EXPECT_EQ(comma->error, 0);
  HuxRealData* garbage = ReadBack("Garbage");
  EXPECT_EQ(garbage->value, 0);
  EXPECT_EQ(garbage->error, 5);
  delete plain;
  delete comma;
  delete garbage;
}

TEST_F(RealRecords, RecordTooLongForItsBufferIsAReadError) {
  Record r;
  CurrentLocale locale(r.record);
  WriteRawRecords({{"Long", "1.00000000000000000000000000000000000000"}});
  // The start of the text would read as 1, so a value of 0 shows that a cut record is not used in
  // part.
  HuxRealData* read = ReadBack("Long");
  EXPECT_NE(read->error, 0);
  EXPECT_EQ(read->value, 0);
  delete read;
  HuxRealData data(1.0);
  EXPECT_NE(data.Write(nullptr), 0);
}

}  // namespace
