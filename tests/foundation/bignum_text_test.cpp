// Bignum text: "%B" output and input in the locale, the bounds of both, and
// the record written in the canonical locale to a real storage file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "bignum_test_support.hpp"
#include "file_test_support.hpp"
#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxNumberOutput.hpp"
#include "foundation/HuxStorage.hpp"
#include "locale_test_support.hpp"

namespace {

using namespace bignumtest;
using localetest::OwnedRecord;

// Also checks that the returned length matches the text written. A text that does not fit answers
// 0, so it would be reported here as a wrong length.
std::string Formatted(HuxBignumData& value, const char* format) {
  char buffer[256];
  int32_t length = value.GetFormattedText(buffer, sizeof buffer, format);
  EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buffer))) << format;
  return buffer;
}

// A changed copy of the "US" record stands in as the current locale.
class CurrentLocale {
 public:
  // Applies the change to its own record first, builds the locale from the result, and only then
  // makes it current, so the code under test never sees a half-changed locale.
  explicit CurrentLocale(const std::function<void(HuxLocaleStruct&)>& change) {
    change(record.record);
    locale.reset(new HuxLocaleData(record.record));
    saved = currentLocale;
    currentLocale = locale.get();
  }
  ~CurrentLocale() { currentLocale = saved; }
  // A second object with the same saved pointer would restore the old locale while the first is
  // still in use.
  CurrentLocale(const CurrentLocale&) = delete;
  CurrentLocale& operator=(const CurrentLocale&) = delete;

 private:
  // Declared before the locale, so it is destroyed after it.
  OwnedRecord record;
  std::unique_ptr<HuxLocaleData> locale;
  // Borrowed from the global pointer and handed back, never deleted here.
  HuxLocaleData* saved = nullptr;
};

// Clears the whole field so no tail of a longer old text remains, then copies at most size - 1
// bytes, which leaves room for the terminator. The size must be at least 1, or the subtraction
// wraps around.
void SetField(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::memcpy(field, text, std::min(std::strlen(text), size - 1));
}
// Takes the size from the field itself, so it works for char arrays alone; with a pointer member
// sizeof would give the size of the pointer.
#define SET_FIELD(record, field, text) SetField((record).field, sizeof (record).field, text)

// Changes the plain and the monetary pair together, so formats with and without "$" agree, and
// swaps both roles so that "." no longer means a decimal point.
void CommaDecimals(HuxLocaleStruct& r) {
  SET_FIELD(r, decimalSeparator, ",");
  SET_FIELD(r, monDecimalSeparator, ",");
  SET_FIELD(r, thousandsSeparator, ".");
  SET_FIELD(r, monThousandsSeparator, ".");
}

// ---------------------------------------------------------------- output

struct FormatCase {
  std::string value;
  const char* format;
  const char* expected;
};

// Runs each row under the "US" locale that BignumTest makes current.
class BignumFormat : public BignumTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(BignumFormat, UsLocale) {
  const FormatCase& c = GetParam();
  // A named object is needed, because Formatted takes its value by non-const reference.
  HuxBignumData value = Big(c.value);
  EXPECT_EQ(Formatted(value, c.format), c.expected) << c.value << " with " << c.format;
}

// Without a precision "%B" writes eight places, but "$" takes the count from the currency
// settings, hence "$1234.50". Missing places are filled with zeros, as in "%.10B". For "%8$.1B"
// the text "$5.0" has four characters and gets four blanks in front. A width smaller than the
// text, as in "%2.1B", cuts nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, BignumFormat,
    ::testing::Values(
        FormatCase{"1234.5", "%B", "1234.50000000"},
        FormatCase{"1234.5", "%.2B", "1234.50"},
        FormatCase{"1234.5", "%,.2B", "1,234.50"},
        FormatCase{"1234.5", "%$B", "$1234.50"},
        FormatCase{"-3", "%@.2B", "(3.00)"},
        FormatCase{"7", "%+.0B", "+7"},
        FormatCase{"0.999", "%.2B", "0.99"},  // dropped digits are not rounded
        FormatCase{"0", "%B", "0.00000000"},
        FormatCase{"0.5", "%.0B", "0"},
        FormatCase{"-0.25", "%.1B", "-0.2"},
        FormatCase{"1.5", "%.10B", "1.5000000000"},
        FormatCase{"-1234567.891", "%,.3B", "-1,234,567.891"},
        FormatCase{"123", "%,.0B", "123"},
        FormatCase{"1234", "%,.0B", "1,234"},
        FormatCase{"12345678901234567890123456789012.12345678", "%,B",
                   "12,345,678,901,234,567,890,123,456,789,012.12345678"},
        FormatCase{"-99999999999999999999999999999999.99999999", "%B",
                   "-99999999999999999999999999999999.99999999"},
        FormatCase{"-2", "%$.2B", "-$2.00"},
        FormatCase{"2", "% $.2B", "$ 2.00"},  // the blank flag separates the symbol
        FormatCase{"2", "%+ .0B", "+2"},
        // The whole text counts for the width; "0" pads nothing.
        FormatCase{"5", "%8.1B", "     5.0"},
        FormatCase{"5", "%-8.1B|", "5.0     |"},
        FormatCase{"5", "%08.1B", "     5.0"},
        FormatCase{"5", "%8$.1B", "    $5.0"},
        FormatCase{"-5", "%8@.1B", "   (5.0)"},
        FormatCase{"5", "%2.1B", "5.0"},
        FormatCase{"5", "abc", "abc"}));

struct LocaleFormatCase {
  // Printed when a row fails, since value and format repeat across rows and the locale change
  // itself cannot be shown.
  const char* name;
  // Edits a copy of the "US" record, so a row names just the settings in which it differs.
  std::function<void(HuxLocaleStruct&)> change;
  std::string value;
  const char* format;
  const char* expected;
};

TEST_F(BignumTest, FormatFollowsTheLocaleSignsCurrencyAndGrouping) {
  const LocaleFormatCase cases[] = {
      {"sign after everything", [](HuxLocaleStruct& r) { r.negSignPosition = 2; }, "-5", "%$.0B", "$5-"},
      {"sign before the number", [](HuxLocaleStruct& r) { r.negSignPosition = 3; }, "-5", "%$.0B", "$-5"},
      {"sign after the number",
       [](HuxLocaleStruct& r) {
         // Needs both settings: the sign follows the number at once, and the currency symbol comes
         // after that sign, giving "5-$".
         r.negSignPosition = 4;
         r.negCurrencyPrecedes = 0;
       },
       "-5", "%$.0B", "5-$"},
      {"unknown sign position", [](HuxLocaleStruct& r) { r.negSignPosition = 7; }, "-5", "%.0B", "5"},
      {"own parentheses",
       [](HuxLocaleStruct& r) {
         // The two texts differ in length, so a writer that assumes one character for each
         // parenthesis fails.
         ReplaceLocaleText(r, HUX_LOCALE_LEFT_PARENTHESIS, "[[");
         ReplaceLocaleText(r, HUX_LOCALE_RIGHT_PARENTHESIS, "]");
       },
       "-5", "%@$.0B", "[[$5]"},
      {"blanks around a non-negative value", [](HuxLocaleStruct& r) { r.posSignPosition = 0; }, "5", "%$.0B",
       " $ 5"},
      {"plus after everything", [](HuxLocaleStruct& r) { r.posSignPosition = 2; }, "5", "%+.0B", "5+"},
      {"currency after with a blank",
       [](HuxLocaleStruct& r) {
         r.posCurrencyPrecedes = 0;
         // The blank comes from the locale here; the next row gets the same text from the " " flag
         // with this setting left alone.
         r.posSeparateBySpace = 1;
         SET_FIELD(r, currencySymbol, "EUR");
       },
       "5", "%$.2B", "5.00 EUR"},
      {"currency after, blank by the flag",
       [](HuxLocaleStruct& r) {
         r.posCurrencyPrecedes = 0;
         SET_FIELD(r, currencySymbol, "EUR");
       },
       "5", "% $.2B", "5.00 EUR"},
      {"negative currency after",
       [](HuxLocaleStruct& r) {
         // Negative values have a currency position of their own; the "US" setting for positive
         // ones stays unchanged in this row.
         r.negCurrencyPrecedes = 0;
         SET_FIELD(r, currencySymbol, "EUR");
       },
       "-5", "%$.2B", "-5.00EUR"},
      {"groups of three then two",
       [](HuxLocaleStruct& r) {
         // Group sizes count from the right and the last one before the 0 repeats: 123456789
         // splits into 789, then 56, 34 and 12.
         r.grouping[0] = 3;
         r.grouping[1] = 2;
         r.grouping[2] = 0;
       },
       "123456789", "%,.0B", "12,34,56,789"},
      {"no grouping", [](HuxLocaleStruct& r) { r.grouping[0] = 0; }, "1234567", "%,.0B", "1234567"},
      {"monetary grouping and separators",
       [](HuxLocaleStruct& r) {
         // The "$" flag switches to the monetary group sizes and separators. With groups of four,
         // 123456789 becomes 1, 2345 and 6789, and the plain separators do not appear.
         r.monGrouping[0] = 4;
         SET_FIELD(r, monThousandsSeparator, "'");
         SET_FIELD(r, monDecimalSeparator, ":");
       },
       "123456789.5", "%$,.1B", "$1'2345'6789:5"},
      {"decimal comma", CommaDecimals, "1234.5", "%,.2B", "1.234,50"},
      {"no currency decimals", [](HuxLocaleStruct& r) { r.fracDigits = 0; }, "1234.56", "%$B", "$1234"},
      {"negative currency decimals", [](HuxLocaleStruct& r) { r.fracDigits = -1; }, "1234.56", "%$B", "$1234"},
  };
  for (const LocaleFormatCase& c : cases) {
    // Lives for one pass of the loop, so each row starts again from an unchanged "US" record.
    CurrentLocale locale(c.change);
    HuxBignumData value = Big(c.value);
    EXPECT_EQ(Formatted(value, c.format), c.expected) << c.name;
  }
}

// The bignum writes its signs and currency with the integer's pieces, but
// by its own two rules: the " " flag separates the currency symbol, and the
// whole text (currency too) counts for the width and is padded as one piece.
TEST_F(BignumTest, BlankFlagAndWidthAreTheBignumsOwn) {
  // Formats the same number both ways, so a change to the shared pieces that breaks one of the two
  // rules shows up side by side. For "%6$" the integer pads its digits to six and adds "$" on top,
  // seven characters in all, while the bignum makes the whole text six.
  struct Case {
    int32_t value;
    const char* integerFormat;
    const char* integerText;
    const char* bignumFormat;
    const char* bignumText;
  } cases[] = {
      {2, "% $d", "$2", "% $.0B", "$ 2"},
      {5, "%6$d", "     $5", "%6$.0B", "    $5"},
      {-5, "%-6@d", "(5   )", "%-6@.0B", "(5)   "},
      {-5, "%-6$d", "-$5    ", "%-6$.0B", "-$5   "},
      {5, "%06d", "000005", "%06.0B", "     5"},
      {5, "%+6d", "    +5", "%+6.0B", "    +5"},
  };
  for (const Case& c : cases) {
    HuxIntegerData integer(c.value);
    HuxBignumData bignum(c.value);
    char text[32];
    // The integer's length is only checked for success; its exact text is compared in the next
    // line.
    EXPECT_GT(integer.GetFormattedText(text, sizeof text, c.integerFormat), 0);
    EXPECT_STREQ(text, c.integerText) << c.integerFormat;
    EXPECT_EQ(Formatted(bignum, c.bignumFormat), c.bignumText) << c.bignumFormat;
  }
}

TEST_F(BignumTest, FormatTextTakesTheObjectAsArgumentAndStaysInItsBuffer) {
  HuxBignumData value = Big("-1234.5");
  char buffer[64];
  // "[-1,234.5]" has 10 characters, the blank 1 and "[-1234.50000000]" 16, together 27. The object
  // is passed by address and may be used for more than one conversion.
  EXPECT_EQ(FormatText(buffer, sizeof buffer, "[%,.1B] [%B]", &value, &value), 27);
  EXPECT_STREQ(buffer, "[-1,234.5] [-1234.50000000]");

  // Widths and precisions far beyond the buffer are cut at its end.
  for (const char* format : {"%1000000B", "%-1000000B", "%.1000000B", "%,.2000000000B"}) {
    // Four bytes larger than the size passed below, so a write past the limit lands in memory the
    // test owns and can inspect.
    char small[16];
    std::memset(small, 'x', sizeof small);
    FormatText(small, 12, format, &value);
    // Of the 12 bytes allowed, 11 hold text and the last holds the terminator.
    EXPECT_EQ(std::strlen(small), 11u) << format;
    EXPECT_EQ(small[12], 'x') << format;  // nothing past the size given
  }
  // Another value type given to "B" is neither written nor read.
  HuxIntegerData integer(5);
  // The two brackets are still written, so the conversion with the wrong type adds nothing but
  // does not stop the rest of the format.
  EXPECT_EQ(FormatText(buffer, sizeof buffer, "[%B]", &integer), 2);
  EXPECT_STREQ(buffer, "[]");
  // No conversion is counted, and the check after it shows that the integer keeps its 5.
  EXPECT_EQ(ParseFormattedText("12", "%B", &integer), 0);
  EXPECT_EQ(integer.value, 5);

  // The object's own text answers 0 when it does not fit whole.
  char tiny[8];
  // "-1234.50000000" needs 15 bytes with its terminator and the buffer has 8. The next check makes
  // sure that whatever was left there is still terminated inside the buffer.
  EXPECT_EQ(value.GetFormattedText(tiny, sizeof tiny, nullptr), 0);
  EXPECT_LT(std::strlen(tiny), sizeof tiny);
}

// ---------------------------------------------------------------- input

struct ParseCase {
  std::string text;
  std::string expected;
  // Used for both the returned code and value.error, which have to agree.
  int32_t error;
};

class BignumParse : public BignumTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(BignumParse, SetFormattedTextInTheUsLocale) {
  const ParseCase& c = GetParam();
  // Starts at 77 so that a refused text, which keeps the old value, can be told from an empty one,
  // which clears it.
  HuxBignumData value = Big("77");
  EXPECT_EQ(value.SetFormattedText(c.text.c_str(), nullptr), c.error) << c.text;
  EXPECT_EQ(Show(value), c.expected) << c.text;
  EXPECT_EQ(value.error, c.error) << c.text;
}

// Reading collects digits and skips what lies between them, even after the point: "12.5 apples 3"
// gives 5 and then 3 as decimals, so 12.53. Group separators are skipped wherever they stand, and
// "(" needs no closing partner. A zero never keeps its sign, as "-0" shows. The limit is on
// digits, not characters: 32 integer digits with separators among them still read.
INSTANTIATE_TEST_SUITE_P(
    Table, BignumParse,
    ::testing::Values(
        ParseCase{"12.5", "12.50000000", 0},
        ParseCase{"1,234.56", "1234.56000000", 0},
        ParseCase{"-7", "-7.00000000", 0},
        ParseCase{"(7", "-7.00000000", 0},
        ParseCase{"7-", "-7.00000000", 0},  // the sign counts anywhere
        ParseCase{"12.5 apples 3", "12.53000000", 0},
        ParseCase{"  42", "42.00000000", 0},
        ParseCase{"$1,234.50", "1234.50000000", 0},
        ParseCase{"-0", "0.00000000", 0},
        ParseCase{"(0.000", "0.00000000", 0},
        ParseCase{".5", "0.50000000", 0},
        ParseCase{"0.123456789", "0.12345678", 0},  // the scan ends after the eighth place
        ParseCase{"1" + std::string(30, '0'), "1" + std::string(30, '0') + ".00000000", 0},
        // Every value that can be held reads back: 32 integer digits.
        ParseCase{Nines(32) + "." + Nines(8), Nines(32) + "." + Nines(8), 0},
        ParseCase{"-" + Nines(31), "-" + Nines(31) + ".00000000", 0},
        ParseCase{"1,234,567,890,123,456,789,012,345,678,901,2.5", "12345678901234567890123456789012.50000000", 0},
        // More digits than that, or none at all, read nothing and keep the value.
        ParseCase{"1" + std::string(32, '0'), "77.00000000", 5},
        ParseCase{"abc", "77.00000000", 5},
        ParseCase{"-", "77.00000000", 5},
        // An empty text clears.
        ParseCase{"", "0.00000000", 0}));

TEST_F(BignumTest, ParseWithTheEngineAndAFormatList) {
  HuxBignumData value;
  // Starts at -1, a position "%n" cannot give, so a skipped "%n" would be noticed.
  int32_t consumed = -1;
  // The text position ends after the eighth decimal place.
  EXPECT_EQ(ParseFormattedText("0.123456789x", "%B%n", &value, &consumed), 1);
  EXPECT_EQ(Show(value), "0.12345678");
  // "0.", with eight decimals after it, makes 10 characters; the 9 and the x stay unread.
  EXPECT_EQ(consumed, 10);

  // Too many integer digits: the handler answers -1 and marks the target.
  std::string tooLong = "1" + std::string(32, '0');
  HuxBignumData target = Big("3");
  // The failed conversion is not counted, so the caller sees 0 here and finds the reason in the
  // target's own error.
  EXPECT_EQ(ParseFormattedText(tooLong.c_str(), "%B", &target), 0);
  EXPECT_EQ(target.error, 5);

  // A list is tried line by line; the first line that reads wins.
  HuxBignumData listed;
  // The first line fails on its literal text, since "USD" does not match "EUR"; that failure must
  // leave no error behind once the second line has read the number.
  EXPECT_EQ(listed.SetFormattedText("EUR 12.5", "USD %B\nEUR %B"), 0);
  EXPECT_EQ(Show(listed), "12.50000000");
  // Built from an empty format, and the leading blanks are skipped before the sign is found.
  HuxBignumData fromText("  -3.25", "");
  EXPECT_EQ(Show(fromText), "-3.25000000");
  EXPECT_EQ(fromText.error, 0);
  HuxBignumData refused("none", "%B");
  // A constructor cannot return a code, so a failed read has to be looked up in the object.
  EXPECT_EQ(refused.error, 5);
}

TEST_F(BignumTest, ParseFollowsTheLocale) {
  {
    // With the roles swapped, "." is skipped as a group separator and "," begins the decimals, so
    // "1.234,56" is 1234.56.
    CurrentLocale locale(CommaDecimals);
    HuxBignumData value;
    EXPECT_EQ(value.SetFormattedText("1.234,56", nullptr), 0);
    EXPECT_EQ(Show(value), "1234.56000000");
  }
  {
    // Either separator ends the integer part.
    CurrentLocale locale([](HuxLocaleStruct& r) { SET_FIELD(r, monDecimalSeparator, ":"); });
    // Only the monetary separator was changed, so ":" and the plain "." are both valid decimal
    // points in the same locale.
    HuxBignumData value;
    EXPECT_EQ(value.SetFormattedText("12:5", nullptr), 0);
    EXPECT_EQ(Show(value), "12.50000000");
    EXPECT_EQ(value.SetFormattedText("12.5", nullptr), 0);
    EXPECT_EQ(Show(value), "12.50000000");
  }
  {
    CurrentLocale locale([](HuxLocaleStruct& r) { SET_FIELD(r, negativeSign, "neg"); });
    HuxBignumData value;
    EXPECT_EQ(value.SetFormattedText("5 neg", nullptr), 0);
    EXPECT_EQ(Show(value), "-5.00000000");
    // The sign text is now "neg", so "-" is just another skipped character and the value reads as
    // positive 5.
    EXPECT_EQ(value.SetFormattedText("-5", nullptr), 0);
    EXPECT_EQ(Show(value), "5.00000000");
  }
  {
    // Without a negative sign text only "(" makes a value negative.
    CurrentLocale locale([](HuxLocaleStruct& r) { SET_FIELD(r, negativeSign, ""); });
    HuxBignumData value;
    EXPECT_EQ(value.SetFormattedText("5", nullptr), 0);
    EXPECT_EQ(Show(value), "5.00000000");
  }
}

// "B" follows the locale the other number conversions follow, the
// canonical one while a canonical scope lives.
TEST_F(BignumTest, TheCanonicalScopeCoversBignums) {
  CurrentLocale comma(CommaDecimals);
  HuxBignumData value = Big("1234.5");
  EXPECT_EQ(Formatted(value, "%,.2B"), "1.234,50");
  // Declared after the comma locale, so it ends first. From here to the end of the test it wins
  // over currentLocale, which still points to the comma locale.
  HuxCanonicalNumberScope canonical;
  EXPECT_EQ(Formatted(value, "%,.2B"), "1,234.50");
  // Under the comma locale "," would begin the decimals; reading 1234.25 shows that input follows
  // the scope as well as output.
  EXPECT_EQ(value.SetFormattedText("1,234.25", nullptr), 0);
  EXPECT_EQ(Show(value), "1234.25000000");
}

// The formats all write eight decimals, because output cuts and does not round. "$" needs the
// explicit ".8", or the currency settings would drop digits and the value could not come back
// whole.
TEST_F(BignumTest, ValuesRoundTripThroughTheirText) {
  for (const std::string& text : {std::string("0"), std::string("-0.00000001"), Nines(32) + "." + Nines(8),
                                  "-" + Nines(32) + "." + Nines(8), std::string("1234567.5")}) {
    for (const char* format : {"%B", "%,B", "%$,.8B", "%@,.8B", "%+B"}) {
      HuxBignumData value = Big(text);
      std::string written = Formatted(value, format);
      HuxBignumData read;
      // Reads with the same format that wrote the text, so the flags have to be accepted on input
      // too, including parentheses and currency symbols.
      EXPECT_EQ(read.SetFormattedText(written.c_str(), format), 0) << written;
      EXPECT_EQ(Show(read), Show(value)) << written;
    }
  }
}

// ---------------------------------------------------------------- record

class BignumRecord : public BignumTest {
 protected:
  // Must stay above path, whose initializer calls it; members are initialized in the order they
  // are declared.
  filetest::TempDirectory temp;
  std::string path = temp.Path("numbers.vrn");

  // The storage is closed when this returns, so a test that opens the path again reads what really
  // reached the file.
  void WriteAll(const std::vector<std::string>& values) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(storage.error, 0);
    // Declared after the storage it points to, so it is destroyed first.
    HuxDataPersistence persistence(&storage);
    for (size_t i = 0; i < values.size(); ++i) {
      HuxBignumData value = Big(values[i]);
      // The string ID is the name the record is stored under; ReadOne later finds the third value
      // as "n2".
      value.SetStringID(("n" + std::to_string(i)).c_str());
      EXPECT_EQ(value.Write(&persistence), 0) << values[i];
      EXPECT_EQ(value.error, 0);
    }
    // ASSERT leaves just this helper, not the calling test, which then goes on to its own checks
    // of the storage.
    ASSERT_EQ(storage.Save(0), 0);
  }

  // Hands ownership to the caller. A record that cannot be read still has to give a bignum object
  // with its error set, not a null pointer, since the result is used at once.
  std::unique_ptr<HuxBignumData> ReadOne(HuxDataPersistence& persistence, const std::string& name) {
    HuxData* read = HuxBignumData::Read(name.c_str(), &persistence);
    EXPECT_TRUE(read->IsA(HuxBignumData::classID));
    return std::unique_ptr<HuxBignumData>(static_cast<HuxBignumData*>(read));
  }

  // The record's text as stored.
  std::string RawText(HuxDataPersistence& persistence, const char* name) {
    // Enters the level for the class by hand, so the stored text can be seen without the bignum's
    // own reader. The matching PopLevel runs whether or not the stream opened.
    persistence.PushLevel(HuxBignumData::className, HuxBignumData::classID, 3);
    // Stays in place when there is no stream or no text, so a missing record cannot be mistaken
    // for an empty one.
    std::string text = "<none>";
    if (persistence.OpenObjectStream(name, HUX_FILE_READ) == 0) {
      // Read allocates the text and the caller releases it with free; starting from null makes
      // that release harmless when nothing was read.
      char* stored = nullptr;
      persistence.GetCurrentStream()->Read(&stored);
      if (stored != nullptr) text = stored;
      std::free(stored);
    }
    persistence.PopLevel();
    return text;
  }

  // Stores the text directly, bypassing the bignum's Write, which is how records can be made that
  // it would not produce itself.
  void WriteRawText(const char* name, const std::string& text) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence persistence(&storage);
    persistence.PushLevel(HuxBignumData::className, HuxBignumData::classID, 3);
    ASSERT_EQ(persistence.OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    persistence.GetCurrentStream()->Write(text.c_str());
    persistence.PopLevel();
    ASSERT_EQ(storage.Save(0), 0);
  }
};

TEST_F(BignumRecord, EveryValueReadsBackInAnyLocale) {
  const std::vector<std::string> values = {
      "0", "-0.00000001", "1234.5", "-7", Nines(32) + "." + Nines(8), "-" + Nines(32) + "." + Nines(8),
      "12345678901234567890123456789012.87654321",
  };
  {
    // Written while the decimal separator is "," and negatives are in parentheses.
    CurrentLocale comma([](HuxLocaleStruct& r) {
      // Under this locale -0.00000001 would be written as "(0,00000001)", which makes it easy to
      // see whether the record follows the current locale.
      CommaDecimals(r);
      r.negSignPosition = 0;
    });
    WriteAll(values);
  }
  // Opened after the comma locale has ended, so the values are written and read under different
  // locales.
  HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  HuxDataPersistence persistence(&storage);
  // The stored text has "-" and "." and no group separators, although the locale current while
  // writing had neither in that role.
  EXPECT_EQ(RawText(persistence, "n1"), "-0.00000001");
  EXPECT_EQ(RawText(persistence, "n2"), "1234.50000000");
  for (size_t i = 0; i < values.size(); ++i) {
    std::unique_ptr<HuxBignumData> read = ReadOne(persistence, "n" + std::to_string(i));
    EXPECT_EQ(read->error, 0) << values[i];
    EXPECT_EQ(Show(*read), Show(Big(values[i]))) << values[i];
    // Reading also restores the name, so the object can be written again under the same one.
    EXPECT_STREQ(read->stringID, ("n" + std::to_string(i)).c_str());
  }
  {
    // The reverse direction: if reading followed this locale, the "." in "1234.50000000" would be
    // skipped as a group separator and the value would be 123450000000.
    CurrentLocale comma(CommaDecimals);
    std::unique_ptr<HuxBignumData> read = ReadOne(persistence, "n2");
    EXPECT_EQ(Show(*read), "1234.50000000");
  }
}

TEST_F(BignumRecord, UnreadableRecordsFail) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each row fails for a different reason: 71 characters exceed the text limit, 41 digits stay
  // within it but are more than 32, and the last has no digits.
  const Case cases[] = {
      {"long", "1" + std::string(70, '0')},  // longer than 63 characters
      {"digits", "1" + std::string(40, '0')},
      {"words", "nothing"},
  };
  for (const Case& c : cases) {
    WriteRawText(c.name, c.text);
    HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
    HuxDataPersistence persistence(&storage);
    std::unique_ptr<HuxBignumData> read = ReadOne(persistence, c.name);
    // Any non-zero code will do, since the rows may fail at different stages; the value has to be
    // zero in each case.
    EXPECT_NE(read->error, 0) << c.name;
    EXPECT_EQ(Show(*read), "0.00000000") << c.name;
  }
  HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
  HuxDataPersistence persistence(&storage);
  EXPECT_NE(ReadOne(persistence, "missing")->error, 0);
  // The cast picks the constructor that takes a persistence object; a bare nullptr would fit the
  // one that takes a format text as well.
  EXPECT_NE(HuxBignumData("x", static_cast<HuxDataPersistence*>(nullptr)).error, 0);
  HuxBignumData value = Big("1");
  // Writing without a persistence object must report an error by its return code instead of using
  // the null pointer.
  EXPECT_NE(value.Write(nullptr), 0);
}

}  // namespace
