// The string functions of the field: range items (bounds of any length),
// the text order of the lists and the sort key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/HuxString.hpp"

namespace {

// One text with the bounds expected from its first item. The member rest tells two endings apart:
// null when no item follows, and an empty string when a newline ended the text and one empty item
// is still to come.
struct RangeCase {
  const char* text;
  const char* low;
  const char* high;
  const char* rest;  // null: the item ends the text
};

TEST(ParseRangeItem, SplitsTheFirstItemIntoItsBounds) {
  // Bounds part at two dots, so "1.5..2.5" keeps its decimal points, and the third dot of "1...5"
  // is dropped. A lone value such as "7" is both bounds. A missing side, as in "10..", leaves that
  // bound empty.
  const RangeCase cases[] = {
      {"1..5", "1", "5", nullptr},     {"7", "7", "7", nullptr},        {"..0", "", "0", nullptr},
      {"1...5", "1", "5", nullptr},    {"10..", "10", "", nullptr},     {"..99", "", "99", nullptr},
      {"1..5\n", "1", "5", ""},        {"a..b\nc..d", "a", "b", "c..d"}, {"", "", "", nullptr},
      {"\n3", "", "", "3"},            {"1.5..2.5", "1.5", "2.5", nullptr}, {"-3..-1\n", "-3", "-1", ""},
  };
  for (const RangeCase& c : cases) {
    // The strings start with other content, so an empty bound passes only if the call really
    // cleared it.
    std::string low = "stale";
    std::string high = "stale";
    const char* rest = HuxString::ParseRangeItem(c.text, low, high);
    EXPECT_EQ(low, c.low) << c.text;
    EXPECT_EQ(high, c.high) << c.text;
    if (c.rest == nullptr) {
      EXPECT_EQ(rest, nullptr) << c.text;
    } else {
      EXPECT_STREQ(rest, c.rest) << c.text;
    }
  }
}

TEST(ParseRangeItem, AFinalNewlineLeavesAnEmptyItemWithoutBounds) {
  std::vector<std::pair<std::string, std::string>> items;
  const char* list = "1..5\n";
  std::string low;
  std::string high;
  // The text is parsed before the pointer is tested, since even an empty rest counts as an item.
  // "1..5\n" takes two passes: the first gives 1 and 5 with an empty rest, the second gives two
  // empty bounds and null, which ends the loop.
  do {
    list = HuxString::ParseRangeItem(list, low, high);
    items.emplace_back(low, high);
  } while (list != nullptr);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], std::make_pair(std::string(), std::string()));
}

TEST(ParseRangeItem, ReadsBoundsLongerThanAnyBuffer) {
  const std::string low(300, '1');
  const std::string high(300, '9');
  std::string text = low + ".." + high + "\n" + low;
  std::string readLow;
  std::string readHigh;
  const char* rest = HuxString::ParseRangeItem(text.c_str(), readLow, readHigh);
  EXPECT_EQ(readLow, low);
  EXPECT_EQ(readHigh, high);
  ASSERT_NE(rest, nullptr);
  // Reads on from the rest of the first call. The same strings are used again, so the high bound
  // of 300 nines has to be replaced by the single value.
  HuxString::ParseRangeItem(rest, readLow, readHigh);
  EXPECT_EQ(readLow, low);
  EXPECT_EQ(readHigh, low) << "a single value is both bounds";
}

TEST(CollateCompareForFields, OrdersBytesUnsignedAndTheEmptyTextFirst) {
  EXPECT_LT(CollateCompare("", "a"), 0);
  EXPECT_EQ(CollateCompare("a", "a"), 0);
  EXPECT_GT(CollateCompare("b", "a"), 0);
  // Where char is signed, 0xE9 is negative and would sort before "z"; comparing the bytes unsigned
  // puts it after.
  EXPECT_GT(CollateCompare("\xE9", "z"), 0);
  EXPECT_LT(CollateCompare("ab", "abc"), 0);
}

// Builds the string from the answered length and not up to a terminator. The 256 bytes must hold
// the key and its terminator, because a key that does not fit leaves the buffer unwritten while
// its length is still answered.
std::string Key(const char* text) {
  char out[256];
  int32_t length = HuxString::BuildSortKey(out, text, sizeof out);
  return std::string(out, static_cast<size_t>(length));
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(BuildSortKey, PutsPrimarySecondaryReversedTertiaryThenPunctuation) {
  struct KeyCase {
    const char* text;
    std::string key;
  };
  // In "Ab" the letters come first as a and b, then one 15 for each, then 10 for the capital and 7
  // for the small letter. In "a-b" the hyphen is at position 1, so it adds 2 and its weight 36 at
  // the end.
  const KeyCase cases[] = {
      {"", ""},
      {"a", Bytes({'a', 15, 7})},
      {"A", Bytes({'a', 15, 10})},
      {"Ab", Bytes({'a', 'b', 15, 15, 10, 7})},
      {"7", Bytes({'7', 15, 7})},
      // The secondary part lists the accents from the end of the text.
      {"\xE9" "a\xC0", Bytes({'e', 'a', 'a', 19, 15, 18, 7, 7, 10})},
      // Punctuation: its position plus one and its weight, nothing else.
      {"a-b", Bytes({'a', 'b', 15, 15, 7, 7, 2, 36})},
      {" !", Bytes({1, 32, 2, 40})},
      // Ligatures add a second triple.
      {"\xC6", Bytes({97, 101, 17, 17, 10, 10})},
      {"\xDF", Bytes({115, 115, 17, 17, 7, 7})},
      {"\xFE", Bytes({116, 104, 16, 20, 7, 7})},
      {"\xD8\xF1\xFF", Bytes({'o', 'n', 'y', 22, 23, 24, 10, 7, 7})},
      {"\xBD\xAA", Bytes({48, 97, 16, 22, 7, 9})},
      {"\xD7\xF7", Bytes({1, 89, 2, 88})},
      // Characters in no table add nothing.
      {"\x01\x7F\x80", ""},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(Key(c.text), c.key) << c.text;
}

TEST(BuildSortKey, WritesOnlyWhenTheKeyFitsWithItsTerminator) {
  // Filled with seven x's, so any write by the call that must refuse would show.
  char out[8] = "xxxxxxx";
  EXPECT_EQ(HuxString::BuildSortKey(out, "ab", 6), 6) << "size equal to the length";
  EXPECT_STREQ(out, "xxxxxxx");
  // The key has six bytes and the terminator needs a seventh, so 7 is the smallest size that
  // works. The answer is 6 whether or not the key was written, so a caller has to compare it with
  // the size.
  EXPECT_EQ(HuxString::BuildSortKey(out, "ab", 7), 6);
  EXPECT_EQ(std::string(out), Bytes({'a', 'b', 15, 15, 7, 7}));
}

TEST(BuildSortKey, OrdersLikeTextsByTheirPrimaryWeightsFirst) {
  // By plain byte values the capital B would come before the small a. The key starts with the
  // letters without their case, so "apple" comes first.
  EXPECT_LT(Key("apple"), Key("Banana"));
  EXPECT_LT(Key("\xE9t\xE9"), Key("f"));
  EXPECT_LT(Key("cote"), Key("Cote")) << "the small letter before the capital";
}

}  // namespace
