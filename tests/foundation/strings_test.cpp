/*
 * Checks the free string functions and the Latin-1 character classes, mostly with tables whose
 * rows hold an input and its expected answer. The string tests cover null pointers, bytes above
 * 127 and buffers that are too small, since the functions work on plain char pointers with no
 * object to hold a length. The Latin-1 tests compute the expected class of each of the 256 byte
 * values from ranges and compare the functions with it. The tests share no state, so their order
 * is free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
// Reduces a comparison result to -1, 0 or 1, for functions of which only the sign is checked. For
// -4 it gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

TEST(Strings, DuplicateStringCopiesOrAnswersNull) {
  EXPECT_EQ(DuplicateString(nullptr), nullptr);
  // The escape \xe9 ends before "l" because that is no hex digit; a letter from a to f there would
  // become part of it.
  const char text[] = "h\xe9llo";
  char* copy = DuplicateString(text);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(copy, text);
  std::free(copy);
}

// The answer is the difference of the first two bytes that differ, with null read as an empty
// text: null against "a" gives 0 - 97. For \xe9 against "e" it is 233 - 101 = 132, where signed
// bytes would give a negative number.
TEST(Strings, CompareStringsNullsAndBytes) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {nullptr, nullptr, 0},
      {nullptr, "", 0},
      {"", nullptr, 0},
      {nullptr, "a", -97},
      {"a", nullptr, 97},
      {"abc", "abc", 0},
      {"abc", "abd", -1},
      {"ab", "abc", -'c'},          // the terminator counts as a character
      {"\xe9", "e", 0xe9 - 'e'},    // unsigned bytes: Latin-1 sorts after ASCII
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareStrings(c.a, c.b), c.expected) << (c.a ? c.a : "(null)") << " / "
                                                    << (c.b ? c.b : "(null)");
}

// 0xD7 and 0xF7 lie 32 apart like a letter and its other case, so folding by a plain shift of 32
// would wrongly make them equal.
TEST(Strings, CaseFoldingComparisonsUseLatin1) {
  struct Case {
    const char* a;
    const char* b;
    size_t n;
    int plain;    // sign of CompareStringsNoCase
    int limited;  // sign of CompareStringsLimitedNoCase(a, b, n)
  } cases[] = {
      {"ABC", "abc", 3, 0, 0},
      {"\xc9t\xc9", "\xe9t\xe9", 3, 0, 0},  // É = é
      {"abcX", "ABCy", 3, -1, 0},
      {"abc", "abd", 2, -1, 0},
      {"ab", "abc", 3, -1, -1},
      {"x", "y", 0, -1, 0},  // n = 0 answers 0
      {"\xd7", "\xf7", 1, -1, -1},  // × and ÷ are not letters: no folding
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sign(CompareStringsNoCase(c.a, c.b)), c.plain) << c.a;
    EXPECT_EQ(Sign(CompareStringsLimitedNoCase(c.a, c.b, c.n)), c.limited) << c.a;
  }
  EXPECT_EQ(CompareStringsLimited("abcX", "abcY", 3), 0);
  EXPECT_LT(CompareStringsLimited("abcX", "abcY", 4), 0);
  // A limit beyond both texts is harmless, as the comparison ends at the terminator.
  EXPECT_LT(CompareStringsLimited("ab", "abc", 5), 0);
  EXPECT_EQ(CompareStringsLimited("ab", "ab", 5), 0);
  EXPECT_NE(CompareStringsLimited("Ab", "ab", 2), 0);
}

TEST(Strings, CaseMappingInPlace) {
  char text[] = "Gr\xfc\xdf Gott \xc0\xff";
  EXPECT_EQ(MakeUpperCase(text), text);
  EXPECT_STREQ(text, "GR\xdc\xdf GOTT \xc0\xff");  // ß and ÿ have no upper form
  MakeLowerCase(text);
  EXPECT_STREQ(text, "gr\xfc\xdf gott \xe0\xff");
  EXPECT_EQ(MakeLowerCase(nullptr), nullptr);
}

// Radix 10 is signed; the other radices show the 32 bits as an unsigned number, so -1 in radix 16
// is "ffffffff". The width is a least number of digits, filled with zeros, and the sign is not
// counted: -7 with width 3 gives "-007".
TEST(Strings, FormatIntegerTable) {
  struct Case {
    int32_t value;
    int radix;
    int width;
    const char* expected;
  } cases[] = {
      {-42, 10, 0, "-42"},
      {-1, 16, 0, "ffffffff"},
      {7, 10, 3, "007"},
      {0, 10, 0, "0"},
      {0, 2, 4, "0000"},
      {255, 16, 0, "ff"},
      {5, 2, 0, "101"},
      {INT32_MIN, 10, 0, "-2147483648"},
      {-8, 8, 0, "37777777770"},
      {-7, 10, 3, "-007"},
  };
  for (const auto& c : cases) {
    char buffer[40];
    EXPECT_STREQ(FormatInteger(c.value, buffer, sizeof buffer, c.radix, c.width), c.expected)
        << c.value << " radix " << c.radix;
  }
}

TEST(Strings, FormatIntegerNeverWritesPastTheBuffer) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // A size of 4 leaves room for three characters and the terminator. The leading digits are kept,
  // so 123456789 becomes "123", and with width 200 only padding zeros remain.
  FormatInteger(123456789, buffer, 4, 10, 0);
  EXPECT_STREQ(buffer, "123");
  EXPECT_EQ(buffer[4], 'x');
  FormatInteger(1, buffer, 4, 10, 200);
  EXPECT_STREQ(buffer, "000");
}

TEST(Strings, ReplaceAndStrip) {
  char text[] = "a_b_c";
  EXPECT_EQ(ReplaceCharacter(text, '_', ' '), ' ');
  EXPECT_STREQ(text, "a b c");
  StripCharacter(text, ' ');
  EXPECT_STREQ(text, "abc");
  StripCharacter(nullptr, 'a');
  EXPECT_EQ(ReplaceCharacter(nullptr, 'a', 'b'), 'b');
}

// MatchWildcard answers 0 for a match. In "abcbc" against "*bc" the first "bc" is not at the end,
// so the star has to take more characters and try again at the second.
TEST(Strings, MatchWildcardTable) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"abc", "a?c", true},   {"abc", "a*", true},    {"abc", "*c", true},
      {"abc", "*", true},     {"abc", "a*d", false},  {"abc", "ab", false},
      {"abc", "abc", true},   {"abc", "ABC", false},  {"", "*", true},
      {"", "", true},         {"", "?", false},       {"abc", "***c", true},
      {"abc", "abc*", true},  {"abcbc", "*bc", true}, {"abcbd", "a*bc", false},
      {"vdesign.vrn", "*.vrn", true},  {"VTMP12.$$$", "VTMP*.$$$", true},
      {"a.b.c", "*.c", true}, {"ab", "a?c", false},
      {"abc", "*?c", true},   {"abc", "*??", true},   {"ab", "*???", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchWildcard(c.text, c.pattern) == 0, c.matches) << c.text << " ~ " << c.pattern;
}

TEST(Strings, CopyStringCheckedRefusesWhatDoesNotFit) {
  char buffer[4] = "zzz";
  EXPECT_TRUE(CopyStringChecked(buffer, sizeof buffer, "abc"));
  EXPECT_STREQ(buffer, "abc");
  // A text that does not fit leaves the buffer empty instead of cut, so the caller cannot mistake
  // a part for the whole.
  EXPECT_FALSE(CopyStringChecked(buffer, sizeof buffer, "abcd"));
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(CopyStringChecked(buffer, sizeof buffer, nullptr));
  EXPECT_STREQ(buffer, "");
}

// Each class as the set of byte values it is true for, checked over all 256.
TEST(Latin1, CharacterClassesOverEveryByte) {
  auto range = [](int c, int lo, int hi) { return c >= lo && c <= hi; };
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int c = 0; c < 256; ++c) {
    unsigned char u = static_cast<unsigned char>(c);
    bool upper = range(c, 65, 90) || range(c, 0xC0, 0xD6) || range(c, 0xD8, 0xDE);
    bool lower = range(c, 97, 122) || range(c, 0xDF, 0xF6) || range(c, 0xF8, 0xFF);
    bool digit = range(c, 48, 57);
    // Comparing with a bool asks for exactly 0 or 1; another nonzero answer would fail.
    EXPECT_EQ(IsLatin1Ascii(u), c <= 127) << c;
    EXPECT_EQ(IsLatin1Control(u), c <= 31 || range(c, 127, 159)) << c;
    EXPECT_EQ(IsLatin1Digit(u), digit) << c;
    EXPECT_EQ(IsLatin1HexDigit(u), digit || range(c, 65, 70) || range(c, 97, 102)) << c;
    EXPECT_EQ(IsLatin1Space(u), range(c, 9, 13) || c == 32 || c == 160) << c;
    EXPECT_EQ(IsLatin1Print(u), range(c, 32, 126) || c >= 160) << c;
    EXPECT_EQ(IsLatin1Graph(u), range(c, 33, 126) || c >= 161) << c;  // printable, no space
    EXPECT_EQ(IsLatin1Upper(u), upper) << c;
    EXPECT_EQ(IsLatin1Lower(u), lower) << c;
    EXPECT_EQ(IsLatin1Alpha(u), upper || lower) << c;
    EXPECT_EQ(IsLatin1Alnum(u), upper || lower || digit) << c;
    EXPECT_EQ(IsLatin1Punct(u), range(c, 33, 47) || range(c, 58, 64) || range(c, 91, 96) ||
                                    range(c, 123, 126) || range(c, 0xA1, 0xBF) || c == 0xD7 ||
                                    c == 0xF7)
        << c;
    // Case mapping: every upper-case letter and its lower form are 32 apart.
    if (upper) EXPECT_EQ(ToLatin1Lower(u), c + 32) << c;
    else EXPECT_EQ(ToLatin1Lower(u), c) << c;
    // 0xDF and 0xFF have no capital in Latin-1 and map to themselves. Taking 32 from 0xFF would
    // give 0xDF, which is a different small letter.
    if (lower && c != 0xDF && c != 0xFF) EXPECT_EQ(ToLatin1Upper(u), c - 32) << c;
    else EXPECT_EQ(ToLatin1Upper(u), c) << c;
  }
}

TEST(Latin1, NamedEdgeCases) {
  EXPECT_EQ(IsLatin1Control(127), 1);
  EXPECT_EQ(IsLatin1Control(159), 1);
  EXPECT_EQ(IsLatin1Control(160), 0);
  EXPECT_EQ(ToLatin1Upper(0xFF), 0xFF);
  EXPECT_EQ(ToLatin1Lower(0xD7), 0xD7);
  EXPECT_EQ(IsLatin1Space(0xA0), 1);
  EXPECT_EQ(IsLatin1Print(0xA0), 1);
  EXPECT_EQ(IsLatin1Graph(0xA0), 0);
}
