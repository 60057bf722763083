// The string functions of the field: reading one item of a range list and
// building a sort key. The bounds of a range item are read whole, whatever
// their length.
#include <cstring>

#include "objects/HuxString.hpp"

namespace {
// The three levels one character adds to a sort key. Their ranges do not overlap: primaries start
// at 32, secondaries lie from 15 to 25 and tertiaries from 7 to 10. BuildSortKey joins the levels
// without a separator and relies on this: "ab" sorts before "abc" because the 15 that follows its
// last primary is below the 99 of 'c'.
struct Weights {
  uint8_t primary = 0;
  uint8_t secondary = 0;
  uint8_t tertiary = 0;
};

// A small letter weighs less than its capital, so "a" comes before "A" when primaries and
// secondaries tie.
constexpr uint8_t kSmall = 7;
constexpr uint8_t kCapital = 10;
constexpr uint8_t kPlain = 15;

// Characters that sort as punctuation, with their weights.
constexpr struct {
  unsigned char character;
  uint8_t weight;
} kPunctuation[] = {
    {' ', 32},  {'!', 40},  {'"', 56},  {'#', 82},  {'$', 76},  {'%', 83},  {'&', 87},  {'\'', 53}, {'(', 61},
    {')', 63},  {'*', 79},  {'+', 85},  {',', 37},  {'-', 36},  {'.', 45},  {'/', 44},  {':', 39},  {';', 38},
    {'<', 91},  {'=', 93},  {'>', 95},  {'?', 42},  {'@', 73},  {'[', 65},  {'\\', 80}, {']', 66},  {'^', 48},
    {'_', 33},  {'`', 47},  {'{', 67},  {'|', 97},  {'}', 68},  {'~', 50},  {0xA1, 41}, {0xA2, 75}, {0xA3, 77},
    {0xA4, 74}, {0xA5, 78}, {0xA6, 98}, {0xA7, 69}, {0xA8, 49}, {0xA9, 71}, {0xAB, 59}, {0xAC, 96}, {0xAD, 35},
    {0xAE, 72}, {0xAF, 34}, {0xB0, 99}, {0xB1, 87}, {0xB4, 46}, {0xB5, 100}, {0xB6, 70}, {0xB7, 51}, {0xB8, 52},
    {0xBB, 60}, {0xBF, 43}, {0xD7, 89}, {0xF7, 88},
};
static_assert(sizeof(kPunctuation) / sizeof(kPunctuation[0]) == 58, "58 punctuation rows");

// The accented letters from 0xC0 (capitals) and 0xE0 (small letters): the
// base letter and the accent; '-' marks a character with a row of its own.
constexpr char kAccentBase[] = "aaaaaa-ceeeeiiii-nooooo-ouuuuy--";
// Runs parallel to kAccentBase, with 0 under each '-'. 0xC9 and 0xE9 both come to index 9: base
// 'e', accent 18.
constexpr uint8_t kAccent[] = {19, 18, 20, 23, 22, 21, 0, 25, 19, 18, 20, 22, 19, 18, 20, 22,
                               0,  23, 19, 18, 20, 23, 22, 0, 24, 19, 18, 20, 22, 18, 0,  0};
// 0xFF, the small y with diaeresis, has no capital in the set.
constexpr uint8_t kDiaeresis = 22;

struct SpecialRow {
  unsigned char character;
  Weights weights;
};
constexpr SpecialRow kSpecialLetters[] = {
    {0xA0, {32, 15, 7}},  {0xAA, {97, 16, 9}},  {0xB2, {50, 15, 9}},  {0xB3, {51, 15, 9}},  {0xB9, {49, 15, 9}},
    {0xBA, {111, 16, 9}}, {0xBC, {48, 20, 7}},  {0xBD, {48, 22, 7}},  {0xBE, {48, 24, 7}},  {0xC6, {97, 17, 10}},
    {0xE6, {97, 17, 7}},  {0xD0, {100, 16, 10}}, {0xF0, {100, 16, 7}}, {0xDE, {116, 16, 10}}, {0xFE, {116, 20, 7}},
    {0xDF, {115, 17, 7}}, {0xFF, {'y', kDiaeresis, 7}},
};
// The second letter of a character that sorts as two: 0xE6 adds 97 and then 101, the primaries of
// "ae".
constexpr SpecialRow kExpansions[] = {
    {0xC6, {101, 17, 10}}, {0xDE, {104, 16, 10}}, {0xDF, {115, 17, 7}}, {0xE6, {101, 17, 7}}, {0xFE, {104, 16, 7}},
};

bool PunctuationWeight(unsigned char c, uint8_t& weight) {
  for (const auto& row : kPunctuation)
    if (row.character == c) {
      weight = row.weight;
      return true;
    }
  return false;
}

// False leaves the character without weights, as for a tab, and BuildSortKey then adds nothing for
// it.
bool LetterWeights(unsigned char c, Weights& w) {
  if (c >= '0' && c <= '9') w = {c, kPlain, kSmall};
  else if (c >= 'a' && c <= 'z') w = {c, kPlain, kSmall};
  else if (c >= 'A' && c <= 'Z') w = {static_cast<uint8_t>(c - 'A' + 'a'), kPlain, kCapital};
  else {
    for (const SpecialRow& row : kSpecialLetters)
      if (row.character == c) {
        w = row.weights;
        return true;
      }
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    const int index = (c - 0xC0) & 0x1F;
    if (kAccentBase[index] == '-') return false;
    w = {static_cast<uint8_t>(kAccentBase[index]), kAccent[index], c < 0xE0 ? kCapital : kSmall};
  }
  return true;
}

bool ExpansionWeights(unsigned char c, Weights& w) {
  for (const SpecialRow& row : kExpansions)
    if (row.character == c) {
      w = row.weights;
      return true;
    }
  return false;
}
}  // namespace

// Reads one item, "low..high" or a single value, and returns where the next begins, or null after
// the last. For "1..10", a newline and "20", the first call gives "1" and "10", the second "20"
// for both bounds. A lone dot does not separate, so "1.5..2" has the low bound "1.5".
const char* HuxString::ParseRangeItem(const char* text, std::string& low, std::string& high) {
  low.clear();
  high.clear();
  if (text == nullptr) return nullptr;
  const char* p = text;
  while (*p != '\0' && *p != '\n' && !(p[0] == '.' && p[1] == '.')) ++p;
  low.assign(text, p);
  if (*p == '.') {
    while (*p == '.') ++p;
    const char* start = p;
    while (*p != '\0' && *p != '\n') ++p;
    high.assign(start, p);
  } else {
    high = low;
  }
  return *p == '\n' ? p + 1 : nullptr;
}

// Returns the key's length without its terminator, and writes to out only when both fit, so a call
// with a null out just measures. "a-B" gives primaries 97 98, secondaries 15 15, tertiaries 7 10
// and punctuation 2 36: the answer is 8 and size has to be at least 9.
int32_t HuxString::BuildSortKey(char* out, const char* text, int32_t size) {
  std::string primary;
  std::string secondary;
  std::string tertiary;
  std::string punctuation;
  auto add = [&](const Weights& w) {
    primary += static_cast<char>(w.primary);
    // Put in front, so this level runs backwards and the accent nearest the end of the text
    // decides first.
    secondary.insert(secondary.begin(), static_cast<char>(w.secondary));
    tertiary += static_cast<char>(w.tertiary);
  };
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  for (size_t p = 0; p < length; ++p) {
    const auto c = static_cast<unsigned char>(text[p]);
    uint8_t weight = 0;
    // Punctuation stays out of the letter levels: "co-op" and "coop" share their first 12 bytes,
    // and only the position and weight at the end, 3 36, tell them apart.
    if (PunctuationWeight(c, weight)) {
      // A position past 255 wraps: the part is not defined for such texts.
      punctuation += static_cast<char>(static_cast<uint8_t>(p + 1));
      punctuation += static_cast<char>(weight);
      continue;
    }
    Weights w;
    if (LetterWeights(c, w)) add(w);
    if (ExpansionWeights(c, w)) add(w);
  }
  const std::string key = primary + secondary + tertiary + punctuation;
  const auto answer = static_cast<int32_t>(key.size());
  if (out != nullptr && answer < size) {
    std::memcpy(out, key.data(), key.size());
    out[key.size()] = '\0';
  }
  return answer;
}
