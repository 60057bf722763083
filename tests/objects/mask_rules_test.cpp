// What each mask character accepts and stores, and the shown and compressed
// texts built from each other.
#include <gtest/gtest.h>

#include <string>

#include "objects/HuxMaskRules.hpp"

namespace {

struct CheckCase {
  const char* mask;
  char character;
  char stored;  // 0: refused
};

TEST(MaskRules, EachMaskCharacterAcceptsAndStores) {
  const CheckCase cases[] = {
      {"a", 'q', 'q'},    {"a", 'Q', 'Q'},        {"a", ' ', ' '},    {"a", '\t', '\t'},  {"a", '\xA0', '\xA0'},
      {"a", '\xE9', '\xE9'}, {"a", '5', 0},       {"a", '-', 0},      {"A", 'q', 'Q'},    {"A", '\xE9', '\xC9'},
      {"A", ' ', ' '},    {"A", '7', 0},          {"N", '0', '0'},    {"N", '9', '9'},    {"N", 'a', 0},
      {"N", ' ', 0},      {"c", 'b', 'b'},        {"c", '4', '4'},    {"c", ' ', ' '},    {"c", '.', 0},
      {"C", 'b', 'B'},    {"C", '4', '4'},        {"C", '#', 0},      {"x", ' ', ' '},    {"x", '~', '~'},
      {"x", 'e', 'e'},    {"x", '\x7F', 0},       {"x", '\xE9', 0},   {"x", '\x1F', 0},   {"X", 'e', 'E'},
      {"X", '\xE9', 0},   {"X", '~', '~'},        {"L", '#', '#'},    {"L", '$', 0},      {"?", 'a', 0},
      {"n", '1', 0},      {"a", '\0', 0},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string("mask ") + c.mask + ", character " + std::to_string(static_cast<unsigned char>(c.character)));
    EXPECT_EQ(HuxCheckMaskCharacter(c.mask, "#", c.character, 0), c.stored);
  }
}

TEST(MaskRules, PositionsOutsideTheMaskAcceptNothing) {
  EXPECT_EQ(HuxCheckMaskCharacter("xx", "__", 'a', 2), 0);
  EXPECT_EQ(HuxCheckMaskCharacter("xx", "__", 'a', -1), 0);
  EXPECT_EQ(HuxCheckMaskCharacter(nullptr, "__", 'a', 0), 0);
  // A literal beyond the delete text's end has no character to match.
  EXPECT_EQ(HuxCheckMaskCharacter("xL", "_", '_', 1), 0);
}

struct ExpandCase {
  const char* mask;
  const char* blank;
  const char* compressed;
  const char* shown;
};

TEST(MaskRules, ExpandPlacesTheCompressedCharacters) {
  const ExpandCase cases[] = {
      {"NNLNNLNN", "__/__/__", "123456", "12/34/56"},
      {"NNLNNLNN", "__/__/__", "12a456", "12/__/__"},  // refused at every input position after
      {"AAAA", "____", "ab1c", "AB__"},
      {"LNN", "#__", "12", "#12"},
      {"LNN", "#__", "#12", "#__"},
      {"NN", "____", "1234", "12__"},                 // a delete text longer than the mask
      {"NNNLNNNN", "___-____", "1234567", "123-4567"},
      {"xxxx", "____", "", "____"},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.compressed);
    EXPECT_EQ(HuxExpandMask(c.mask, c.blank, c.compressed), c.shown);
  }
  EXPECT_EQ(HuxExpandMask("NN", "__", nullptr), "__");
}

TEST(MaskRules, CompressTakesTheEnteredCharacters) {
  const ExpandCase cases[] = {
      {"NNLNNLNN", "__/__/__", "123456", "12/34/56"},
      {"AAAA", "____", "AB", "AB__"},
      {"AAAA", "____", "AB", "ab__"},  // stored upper case
      {"LNN", "#__", "12", "#12"},
      {"NNNLNNNN", "___-____", "1234567", "123-4567"},
      {"NNNN", "____", "12", "12"},      // positions past the shown text add nothing
      {"NN", "____", "12", "1234"},      // nor those past the mask
      {"xxxx", "____", "ab", "ab__"},    // a position showing its blank is empty
      {"xxxx", "    ", "ac", "a c "},    // even where the mask accepts the blank
      {"xxxx", "____", "", "____"},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.shown);
    EXPECT_EQ(HuxCompressMask(c.mask, c.blank, c.shown), c.compressed);
  }
}

// A mask that accepts its own blank character keeps the value over any
// number of reads.
TEST(MaskRules, PlaceholderAcceptingMasksAreStableOverReads) {
  const ExpandCase cases[] = {
      {"xxxx", "____", "ab", ""},
      {"XXLXX", "__-__", "A", ""},
      {"aaaa", "    ", "ab", ""},
      {"cccc", "0000", "12", ""},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.compressed);
    std::string value = c.compressed;
    for (int read = 0; read < 3; ++read)
      value = HuxCompressMask(c.mask, c.blank, HuxExpandMask(c.mask, c.blank, value.c_str()).c_str());
    EXPECT_EQ(value, c.compressed);
  }
}

}  // namespace
