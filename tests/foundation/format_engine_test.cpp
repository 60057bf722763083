// The formatted output and input engines: specifications, flags, the
// registration tables, bounded output and bounded text input.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxConversionTables.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxStringData.hpp"
#include "i18n_test_support.hpp"

namespace {

// What the last stub handler was handed.
struct Seen {
  // Counts calls since the last reset, so a test can tell one call from none or several.
  int calls = 0;
  char letter = 0;
  int32_t flags = 0;
  int32_t width = 0;
  int32_t precision = 0;
};
// Shared by the stub handlers and the tests. SetUp clears it, and the table loops clear it again
// before each case.
Seen seen;

// Takes nothing from the argument list, so a format that uses it can be called without arguments.
void StubOutput(va_list*, HuxFormatOutput& output, char letter, int32_t flags, int32_t width, int32_t precision) {
  // The braced value is built before the assignment, so seen.calls + 1 still reads the old count.
  seen = {seen.calls + 1, letter, flags, width, precision};
  // Writes only if a byte remains after the character for the null stored next; a full buffer just
  // gets its terminator again.
  if (output.position + 1 < output.limit) *output.position++ = 'A';
  *output.position = 0;
}

// Writes a different character and leaves seen alone, so the output shows which of two handlers
// ran.
void OtherOutput(va_list*, HuxFormatOutput& output, char, int32_t, int32_t, int32_t) {
  if (output.position + 1 < output.limit) *output.position++ = 'B';
  *output.position = 0;
}

// What StubInput answers. The engine adds a positive answer to its count and ends the parse on a
// negative one.
int32_t stubAnswer = 1;
int32_t StubInput(va_list*, const char** text, char letter, int32_t flags, int32_t width, const char**) {
  // An input handler receives no precision, so zero is recorded.
  seen = {seen.calls + 1, letter, flags, width, 0};
  // Consumes one character, but never steps past the terminating null.
  if (**text != 0) ++*text;
  return stubAnswer;
}

// Reads no text and answers a number StubInput does not give by default, so a result of 7
// identifies this handler.
int32_t OtherInput(va_list*, const char**, char, int32_t, int32_t, const char**) { return 7; }

// Every test starts from the tables as the framework fills them and leaves
// them so: stubs registered here do not reach the other tests.
class Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterIntegerConversions();
    RegisterStringConversions();
    RegisterRealConversions();
    // The copies are taken after the framework has registered its conversions; taken earlier,
    // TearDown would put back tables that might lack them.
    savedOutput = outputConversionTable;
    savedInput = inputConversionTable;
    seen = {};
    stubAnswer = 1;
  }
  void TearDown() override {
    outputConversionTable = savedOutput;
    inputConversionTable = savedInput;
    i18ntest::ResetI18n();  // the locale the conversions started
  }
  // Held by value, so rows that a test adds to the live tables do not reach these copies.
  HuxOutputConversionTable savedOutput;
  HuxInputConversionTable savedInput;
};

// The result in a roomy buffer; the answer goes to count.
std::string Format(int32_t& count, const char* format, ...) {
  char buffer[256];
  // With no zero bytes beforehand, the length check below can only pass if the engine wrote the
  // terminating null itself.
  std::memset(buffer, '#', sizeof buffer);
  va_list arguments;
  // va_start needs the last named parameter, which must not be a reference, so count has to come
  // before format.
  va_start(arguments, format);
  count = FormatTextArgs(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  EXPECT_EQ(std::strlen(buffer), static_cast<size_t>(count)) << format;
  return buffer;
}

struct PlainCase {
  const char* format;
  const char* expected;
};

TEST_F(Engine, FormatsWithoutArguments) {
  // No handler is registered for "k" here, so the letter prints itself, padded like any other
  // text: "%05k" gives "0000k", while "-" overrides the zero and pads with blanks on the right.
  // "%5%" pads the percent sign in the same way. A specification cut off by the end of the format
  // prints nothing, so "ab%-5" gives "ab".
  const PlainCase cases[] = {
      {"%5%", "    %"},   {"%-3k", "k  "},  {"%05k", "0000k"}, {"%-05k", "k    "}, {"%%", "%"},
      {"100%%", "100%"}, {"ab%", "ab"},    {"ab%-", "ab"},    {"ab%-5", "ab"},   {"%", ""},
      {"%Zk", "k"},      {"plain", "plain"}, {"", ""},        {"a%3%b", "a  %b"},
  };
  for (const PlainCase& c : cases) {
    int32_t count = -1;
    EXPECT_EQ(Format(count, c.format), c.expected) << c.format;
    EXPECT_EQ(count, static_cast<int32_t>(std::strlen(c.expected))) << c.format;
  }
}

TEST_F(Engine, PointerIsLowerCaseHexadecimalAfter0x) {
  int local = 0;
  void* pointer = &local;
  char expected[32];
  std::snprintf(expected, sizeof expected, "0x%lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(pointer)));
  int32_t count = 0;
  EXPECT_EQ(Format(count, "%p", pointer), expected);
}

TEST_F(Engine, CountStoresTheCharactersWrittenSoFar) {
  int32_t stored = -1;
  int32_t count = 0;
  EXPECT_EQ(Format(count, "ab%ncd", &stored), "abcd");
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(count, 4);

  // The second field sits directly behind the first, so a 32-bit store through the pointer would
  // overwrite the 77.
  struct {
    int16_t value;
    int16_t after;
  } halves = {-1, 77};
  Format(count, "abc%hn", &halves.value);
  EXPECT_EQ(halves.value, 3);
  EXPECT_EQ(halves.after, 77);  // a 16-bit store
  int32_t wide = -1;
  Format(count, "abcd%hln", &wide);  // "l" makes it 32 bits again
  EXPECT_EQ(wide, 4);
  Format(count, "%n", static_cast<int32_t*>(nullptr));  // nothing to store into
}

struct TextCase {
  const char* format;
  const char* argument;
  const char* expected;
};

TEST_F(Engine, TextConversions) {
  // Precision limits how much text is taken, and width then pads it but never cuts: "%1s" still
  // prints all of "abc". Zero padding applies to text too, unless "-" is given. A null pointer
  // prints "(null)".
  const TextCase cases[] = {
      {"%.2s", "abc", "ab"}, {"%.2s", "a", "a"},      {"%.0s", "abc", ""},    {"%s", nullptr, "(null)"},
      {"[%5s]", "ab", "[   ab]"}, {"[%-5s]", "ab", "[ab   ]"}, {"%05s", "ab", "000ab"}, {"%-05s", "ab", "ab   "},
      {"%1s", "abc", "abc"},  {"%.9s", "abc", "abc"},
  };
  for (const TextCase& c : cases) {
    int32_t count = 0;
    EXPECT_EQ(Format(count, c.format, c.argument), c.expected) << c.format;
  }
  int32_t count = 0;
  EXPECT_EQ(Format(count, "%5c", 'x'), "    x");
  EXPECT_EQ(Format(count, "%-3c|", 'x'), "x  |");
  EXPECT_EQ(Format(count, "%*s|", -4, "ab"), "ab  |");     // a negative "*" width left-justifies
  EXPECT_EQ(Format(count, "%*s|", 4, "ab"), "  ab|");
  EXPECT_EQ(Format(count, "%.*s|", -1, "abc"), "abc|");    // a negative "*" precision is none
  EXPECT_EQ(Format(count, "%.*s|", 1, "abc"), "a|");
}

TEST_F(Engine, DataObjectsGiveTheirText) {
  HuxStringData data("hello");
  // No conversion to a base class takes place through "...", so the pointer is given its base type
  // before it is passed.
  HuxFormatData* argument = &data;
  int32_t count = 0;
  EXPECT_EQ(Format(count, "<%Zs>", argument), "<hello>");
  // The precision cuts "hello" to "hel", and the width of 7 then adds four blanks in front.
  EXPECT_EQ(Format(count, "<%7.3Zs>", argument), "<    hel>");
  EXPECT_EQ(Format(count, "<%Zc>", argument), "<h>");
  HuxStringData none(static_cast<uint8_t>(1));  // borrowed, no buffer
  argument = &none;
  EXPECT_EQ(Format(count, "<%5Zs>", argument), "<>");  // nothing at all, not even the padding
  EXPECT_EQ(Format(count, "<%5Zc>", argument), "<>");
}

TEST_F(Engine, OutputNeverPassesTheBufferSize) {
  // The pieces are "ab", "XYZ", "de", four blanks with "%", "xyz" cut from "xyzw", and "-42", 18
  // characters in all. The sizes tried therefore put the cut inside plain text, inside padding and
  // inside each conversion.
  const char* format = "ab%sde%5%%.3s%d";
  const std::string whole = "abXYZde    %xyz-42";
  for (size_t size = 0; size <= whole.size() + 2; ++size) {
    // Eight extra bytes behind the stated size show up any write past it.
    std::vector<char> buffer(size + 8, '#');
    int32_t count = FormatText(size > 0 ? buffer.data() : nullptr, size, format, "XYZ", "xyzw", -42);
    // One byte is kept for the null, so size 6 gives the five characters "abXYZ". Size 0 is
    // handled apart because size - 1 would wrap round to a huge unsigned number.
    size_t expected = size == 0 ? 0 : std::min(whole.size(), size - 1);
    EXPECT_EQ(count, static_cast<int32_t>(expected)) << size;
    if (size > 0) {
      EXPECT_EQ(std::string(buffer.data()), whole.substr(0, expected)) << size;
    }
    for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '#') << "size " << size << " byte " << i;
  }
  // A count after the cut is of what was actually written.
  char small[4];
  int32_t stored = -1;
  EXPECT_EQ(FormatText(small, sizeof small, "abcdef%n", &stored), 3);
  EXPECT_EQ(stored, 3);
  EXPECT_STREQ(small, "abc");
  // A huge width is cut as well.
  EXPECT_EQ(FormatText(small, sizeof small, "%999999999s", "x"), 3);
  // Three blanks of padding fill the buffer, so the "x" itself is never reached.
  EXPECT_STREQ(small, "   ");
}

// Used for both directions. On output a precision of -1 means none was given; the input test does
// not look at the field.
struct FlagCase {
  const char* format;
  int32_t flags;
  int32_t width;
  int32_t precision;
};

TEST_F(Engine, OutputSpecificationReachesTheHandler) {
  ASSERT_TRUE(RegisterOutputConversion('k', StubOutput));
  // "+" wins over a blank in either order. A leading "0" is a flag, and the digits after it are
  // the width, so "%010k" has width 10. A dot without digits is precision 0, not "none", and a
  // width too large for 32 bits stops at INT32_MAX.
  const FlagCase cases[] = {
      {"%k", 0, 0, -1},
      {"% k", HUX_OUT_BLANK, 0, -1},
      {"% +k", HUX_OUT_PLUS, 0, -1},
      {"%+ k", HUX_OUT_PLUS, 0, -1},
      {"%-k", HUX_OUT_LEFT, 0, -1},
      {"%#$,0@LZahlqk", HUX_OUT_ALTERNATE | HUX_OUT_CURRENCY | HUX_OUT_GROUP | HUX_OUT_ZERO | HUX_OUT_PARENS |
                            HUX_OUT_LONG_DOUBLE | HUX_OUT_DATA | HUX_OUT_ALT_DIGITS | HUX_OUT_SHORT |
                            HUX_OUT_LONG | HUX_OUT_QUAD,
       0, -1},
      {"%12.34k", 0, 12, 34},
      {"%010k", HUX_OUT_ZERO, 10, -1},
      {"%.k", 0, 0, 0},
      {"%99999999999k", 0, INT32_MAX, -1},
  };
  for (const FlagCase& c : cases) {
    int32_t count = 0;
    seen = {};
    // Even with a width of 12 the result is a single "A": the engine passes the width on, and
    // padding is left to the handler.
    EXPECT_EQ(Format(count, c.format), "A") << c.format;
    EXPECT_EQ(seen.calls, 1) << c.format;
    EXPECT_EQ(seen.letter, 'k');
    EXPECT_EQ(seen.flags, c.flags) << c.format;
    EXPECT_EQ(seen.width, c.width) << c.format;
    EXPECT_EQ(seen.precision, c.precision) << c.format;
  }
  int32_t count = 0;
  // A negative width sets the left flag and becomes 7, while a negative precision counts as not
  // given and arrives as -1.
  Format(count, "%*.*k", -7, -3);
  EXPECT_EQ(seen.flags, HUX_OUT_LEFT);
  EXPECT_EQ(seen.width, 7);
  EXPECT_EQ(seen.precision, -1);
}

TEST_F(Engine, ALetterRegisteredTwiceUsesTheFirstHandler) {
  ASSERT_TRUE(RegisterOutputConversion('k', StubOutput));
  // A second registration of the same letter is accepted and takes up a row, but lookup stops at
  // the first.
  ASSERT_TRUE(RegisterOutputConversion('k', OtherOutput));
  int32_t count = 0;
  EXPECT_EQ(Format(count, "%k"), "A");
  ASSERT_TRUE(RegisterInputConversion('k', OtherInput));
  ASSERT_TRUE(RegisterInputConversion('k', StubInput));
  EXPECT_EQ(ParseFormattedText("x", "%k"), 7);
}

TEST_F(Engine, TheFortyFirstRegistrationIsRefused) {
  // A null handler or a zero letter is refused whatever room is left.
  EXPECT_FALSE(RegisterOutputConversion('k', nullptr));
  EXPECT_FALSE(RegisterOutputConversion(0, StubOutput));
  const int32_t framework = outputConversionTable.count;
  for (int32_t i = framework; i < HUX_CONVERSION_TABLE_ROOM; ++i) EXPECT_TRUE(RegisterOutputConversion('K', StubOutput));
  EXPECT_FALSE(RegisterOutputConversion('k', StubOutput));
  EXPECT_EQ(outputConversionTable.count, HUX_CONVERSION_TABLE_ROOM);
  int32_t count = 0;
  // "k" found no room and so prints itself, while "K" reaches StubOutput. Upper and lower case are
  // different letters.
  EXPECT_EQ(Format(count, "%k%K"), "kA");  // the refused row is not there; the others work

  for (int32_t i = inputConversionTable.count; i < HUX_CONVERSION_TABLE_ROOM; ++i)
    EXPECT_TRUE(RegisterInputConversion('K', StubInput));
  EXPECT_FALSE(RegisterInputConversion('k', StubInput));
  EXPECT_EQ(inputConversionTable.count, HUX_CONVERSION_TABLE_ROOM);
}

TEST_F(Engine, ParsesNumbersAndStopsWhereTheTextEnds) {
  int32_t a = -1;
  int32_t b = -1;
  EXPECT_EQ(ParseFormattedText("12 34", "%d%d", &a, &b), 2);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);
  a = b = -1;
  // The text runs out before the second conversion, so the answer is 1 and b keeps its old value.
  EXPECT_EQ(ParseFormattedText("12", "%d %d", &a, &b), 1);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(ParseFormattedText("5", "%q", &a), 1);  // an unregistered letter reads an integer
  EXPECT_EQ(a, 5);
  // "%p" accepts the "0x" prefix and reads hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(ParseFormattedText("0x1f", "%p", &a), 1);
  EXPECT_EQ(a, 31);
  // After the 1, the "-" in the format meets "+" in the text and the parse ends with the count
  // reached so far.
  EXPECT_EQ(ParseFormattedText("1+2", "%d-%d", &a, &b), 1);  // plain text must match
  EXPECT_EQ(ParseFormattedText(nullptr, "%d", &a), 0);
  EXPECT_EQ(ParseFormattedText("1", nullptr), 0);
}

TEST_F(Engine, AFormatEndingInsideASpecificationAnswersMinusOne) {
  // The -1 replaces any count already reached: "%d%" has matched 12 by the time the format breaks
  // off, yet the answer is not 1.
  const char* const cases[][2] = {{"12", "%"},  {"12", "%d%"}, {"ab", "ab%-"}, {"ab", "%5"},
                                  {"ab", "%."}, {"ab", "%*"},  {"ab", "%l"},   {"", "%"}};
  for (const auto& c : cases) {
    int32_t a = 0;
    EXPECT_EQ(ParseFormattedText(c[0], c[1], &a), -1) << c[1];
  }
}

// consumed is what "%n" stored, or -1 when the parse stopped before reaching it.
struct ConsumedCase {
  const char* text;
  const char* format;
  int32_t answer;
  int32_t consumed;
};

TEST_F(Engine, WhiteSpaceAndLiteralsInTheFormat) {
  // A blank in the format matches any run of white space, including none, so "a b" accepts "ab".
  // The byte A0 counts as white space: "a", five such characters and "b" make 7. Neither "%n" nor
  // a suppressed "%*d" adds to the answer, and text left over at the end is no error.
  const ConsumedCase cases[] = {
      {"ab", "a b%n", 0, 2},          {"a b", "a b%n", 0, 3},    {"a \t\n\xA0 b", "a b%n", 0, 7},
      {"5%", "%*d%%%n", 0, 2},        {"5x", "%*d%%%n", 0, -1},  {"  x", " x%n", 0, 3},
      {"x", "y%n", 0, -1},            {"abc", "ab%n", 0, 2},
  };
  for (const ConsumedCase& c : cases) {
    int32_t consumed = -1;
    EXPECT_EQ(ParseFormattedText(c.text, c.format, &consumed), c.answer) << c.format;
    EXPECT_EQ(consumed, c.consumed) << c.text << " / " << c.format;
  }
  struct {
    int16_t value;
    int16_t after;
  } halves = {-1, 77};
  EXPECT_EQ(ParseFormattedText("abc", "abc%hn", &halves.value), 0);
  EXPECT_EQ(halves.value, 3);
  EXPECT_EQ(halves.after, 77);
  int32_t untouched = -1;
  EXPECT_EQ(ParseFormattedText("abc", "ab%*n%n", &untouched), 0);  // "*" stores nothing and takes no pointer
  EXPECT_EQ(untouched, 2);
}

TEST_F(Engine, InputSpecificationReachesTheHandler) {
  ASSERT_TRUE(RegisterInputConversion('k', StubInput));
  // "+", "-" and a precision are accepted on input but leave no trace in the flags. "*" suppresses
  // only when it stands before the width, not after a dot.
  const FlagCase cases[] = {
      {"%k", 0, 0, 0},
      {"%*5k", HUX_IN_SUPPRESS, 5, 0},
      {"%$,@LZhlk", HUX_IN_CURRENCY | HUX_IN_GROUP | HUX_IN_PARENS | HUX_IN_LONG_DOUBLE | HUX_IN_DATA |
                        HUX_IN_SHORT | HUX_IN_LONG,
       0, 0},
      {"%+-k", 0, 0, 0},
      {"%3.25k", 0, 3, 0},
      {"%.*k", 0, 0, 0},
      {"%12k", 0, 12, 0},
  };
  for (const FlagCase& c : cases) {
    seen = {};
    EXPECT_EQ(ParseFormattedText("x", c.format), 1) << c.format;
    EXPECT_EQ(seen.calls, 1) << c.format;
    EXPECT_EQ(seen.flags, c.flags) << c.format;
    EXPECT_EQ(seen.width, c.width) << c.format;
  }
  // A negative answer ends the parse with the count so far.
  stubAnswer = -1;
  // The handler's -1 is not passed on; it only ends the parse, here with nothing counted.
  EXPECT_EQ(ParseFormattedText("xyz", "%k%k"), 0);
  stubAnswer = 3;
  // Answers are added up rather than counted as one per conversion: 3 + 3 = 6.
  EXPECT_EQ(ParseFormattedText("xyz", "%k%k"), 6);
}

// A char array inside guard bytes.
struct Guarded {
  // Eight guard bytes, then 16 bytes that start at at() and hold the array under test with more
  // guards behind it.
  char bytes[24];
  Guarded() { std::memset(bytes, '#', sizeof bytes); }
  char* at() { return bytes + 8; }
  // True if the bytes before at() and those from size bytes after it are still untouched. The size
  // must count the terminating null.
  bool GuardsFrom(size_t size) const {
    for (size_t i = 0; i < 8; ++i)
      if (bytes[i] != '#') return false;
    for (size_t i = 8 + size; i < sizeof bytes; ++i)
      if (bytes[i] != '#') return false;
    return true;
  }
};

struct ReadCase {
  const char* text;
  const char* format;
  int32_t answer;
  const char* stored;  // null: nothing stored
  // For a bounded read this is the width plus one byte for the null, which "%c" stores as well.
  size_t room;         // bytes the caller's array has
};

TEST_F(Engine, TextInputIsBoundedByTheWidth) {
  // In a scan set, "]" in first place is a member, "-" in last place is a plain character, and a
  // descending range such as "c-a" stands for its three characters. "%" has no special meaning
  // there. A set must take at least one character to succeed, whereas "%5s" on empty text stores
  // "" and counts.
  const ReadCase cases[] = {
      {"  hello world", "%8s", 1, "hello", 9},
      {"abcdef", "%3s", 1, "abc", 4},
      {"abcdef", "%s", 0, nullptr, 8},  // no width: refused
      {"", "%5s", 1, "", 6},            // matched nothing, still counted
      {" xy", "%c", 1, " ", 2},         // no white space skipped, one character by default
      {"ab", "%3c", 1, "ab", 4},
      {"abcd", "%4[a-c]", 1, "abc", 5},
      {"abcd", "%2[a-c]", 1, "ab", 3},
      {"x,y", "%9[^,]", 1, "x", 10},
      {"]a]b", "%9[]a]", 1, "]a]", 10},
      {"xyz", "%9[a-c]", 0, nullptr, 10},  // no character taken
      {"a", "%9[aa]", 0, nullptr, 10},     // named twice: not a member
      {"-a-b", "%9[a-]", 1, "-a-", 10},
      {"c-ab", "%9[c-a]", 1, "c-a", 10},
      {"ab%c", "%9[%a-b]", 1, "ab%", 10},
      {"abcd", "%[a-c]", 0, nullptr, 8},   // no width: refused
      {"\xE9\xFF", "%3[\xE0-\xFF]", 1, "\xE9\xFF", 4},
  };
  for (const ReadCase& c : cases) {
    // A fresh array for each case, so the "#" check below also proves that not even a null was
    // stored when a read failed.
    Guarded out;
    EXPECT_EQ(ParseFormattedText(c.text, c.format, out.at()), c.answer) << c.format;
    if (c.stored != nullptr)
      EXPECT_STREQ(out.at(), c.stored) << c.format;
    else
      EXPECT_EQ(out.at()[0], '#') << c.format;
    EXPECT_TRUE(out.GuardsFrom(c.room)) << c.format;
  }
}

TEST_F(Engine, SuppressedAndFollowingReads) {
  char first[8];
  char second[8];
  // The second read goes on exactly where the width stopped the first, at "d".
  EXPECT_EQ(ParseFormattedText("abcdef", "%3s%2s", first, second), 2);
  EXPECT_STREQ(first, "abc");
  EXPECT_STREQ(second, "de");
  // The suppressed "%*s" still adds one to the answer, unlike a suppressed "%*d".
  EXPECT_EQ(ParseFormattedText("skip this", "%*s%7s", first), 2);  // no width needed when nothing is stored
  EXPECT_STREQ(first, "this");
  int32_t number = 0;
  EXPECT_EQ(ParseFormattedText("abx5", "%9[a-c]x%d", first, &number), 2);  // the scan set moves the format on
  EXPECT_STREQ(first, "ab");
  EXPECT_EQ(number, 5);
}

TEST_F(Engine, TextInputIntoStringDataKeepsItsBufferAndMaximum) {
  // The object carries its own maximum of 3, so "%Zs" is accepted without a width and cuts
  // "abcdef" to "abc".
  HuxStringData limited("", 3);
  HuxFormatData* argument = &limited;
  EXPECT_EQ(ParseFormattedText("abcdef", "%Zs", argument), 1);
  EXPECT_STREQ(limited.text, "abc");

  Guarded borrowed;
  std::strcpy(borrowed.at(), "xyz");
  // The maximum of 3 leaves the fourth byte for the null, and the guards behind it show whether a
  // store respects that.
  HuxStringData view(borrowed.at(), 3, 1);  // a 4-byte borrowed buffer
  argument = &view;
  EXPECT_EQ(ParseFormattedText("  longer text", "%Zs", argument), 1);
  EXPECT_STREQ(view.text, "lon");
  EXPECT_TRUE(borrowed.GuardsFrom(4));
  EXPECT_EQ(ParseFormattedText("abcd", "%Z[a-c]", argument), 1);
  EXPECT_STREQ(view.text, "abc");

  HuxStringData own("hello world");
  argument = &own;
  // The source lies inside the buffer being replaced, so the store must not clear or release the
  // old text before copying it.
  EXPECT_EQ(ParseFormattedText(own.text + 6, "%Zs", argument), 1);  // the text read is the object's own
  EXPECT_STREQ(own.text, "world");

  HuxStringData none(static_cast<uint8_t>(1));
  argument = &none;
  EXPECT_EQ(ParseFormattedText("abc", "%Zs", argument), 0);  // no buffer to store into
}

}  // namespace
