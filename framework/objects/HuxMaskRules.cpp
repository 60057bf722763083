/*
 * Decides what a mask position stores for one character, and builds both text conversions on that
 * decision. HuxExpandMask and HuxCompressMask pass over literals and send other characters through
 * HuxCheckMaskCharacter, so typed, expanded and compressed text follow the same rules. A null text
 * counts as an empty one.
 */
#include "objects/HuxMaskRules.hpp"

#include <cstring>

#include "foundation/HuxLatin1.hpp"

namespace {
bool IsPrintableAscii(unsigned char c) { return c >= 32 && c <= 126; }
bool IsLetterOrSpace(unsigned char c) { return IsLatin1Alpha(c) || IsLatin1Space(c); }
bool IsLetterDigitOrSpace(unsigned char c) { return IsLatin1Alnum(c) || IsLatin1Space(c); }

size_t LengthOf(const char* text) { return text != nullptr ? std::strlen(text) : 0; }
}  // namespace

bool HuxIsMaskLiteral(const char* mask, int32_t position) {
  return position >= 0 && static_cast<size_t>(position) < LengthOf(mask) && mask[position] == HUX_MASK_LITERAL;
}

char HuxCheckMaskCharacter(const char* mask, const char* deleteText, char character, int32_t position) {
  // Zero is the refusal answer, so a zero character can't be stored and is refused here.
  if (position < 0 || static_cast<size_t>(position) >= LengthOf(mask) || character == 0) return 0;
  auto c = static_cast<unsigned char>(character);
  auto upper = static_cast<char>(ToLatin1Upper(c));
  switch (mask[position]) {
    case 'a':
      return IsLetterOrSpace(c) ? character : 0;
    case 'A':
      return IsLetterOrSpace(c) ? upper : 0;
    case 'N':
      return IsLatin1Digit(c) ? character : 0;
    case 'c':
      return IsLetterDigitOrSpace(c) ? character : 0;
    case 'C':
      return IsLetterDigitOrSpace(c) ? upper : 0;
    case 'x':
      return IsPrintableAscii(c) ? character : 0;
    case 'X':
      // The test is made on the upper-case form, since that is the one stored.
      return IsPrintableAscii(static_cast<unsigned char>(upper)) ? upper : 0;
    case HUX_MASK_LITERAL:
      return static_cast<size_t>(position) < LengthOf(deleteText) && deleteText[position] == character ? character
                                                                                                       : 0;
    default:
      return 0;
  }
}

std::string HuxExpandMask(const char* mask, const char* deleteText, const char* compressed) {
  std::string shown = deleteText != nullptr ? deleteText : "";
  if (compressed == nullptr) return shown;
  const char* next = compressed;
  for (size_t j = 0; j < shown.size() && *next != 0; ++j) {
    auto position = static_cast<int32_t>(j);
    if (HuxIsMaskLiteral(mask, position)) continue;
    // A refused character stays at next for the following position: with mask "NNLNN" and delete
    // text "__-__", "1234" gives "12-34" but "1x34" gives "1_-__".
    if (char c = HuxCheckMaskCharacter(mask, deleteText, *next, position)) {
      shown[j] = c;
      ++next;
    }
  }
  return shown;
}

std::string HuxCompressMask(const char* mask, const char* deleteText, const char* shown) {
  std::string compressed;
  size_t blanks = LengthOf(deleteText);
  size_t length = LengthOf(shown);
  for (size_t j = 0; j < blanks && j < length; ++j) {
    auto position = static_cast<int32_t>(j);
    // Gaps are not kept: with the same mask, "1_-3_" compresses to "13", which expands again to
    // "13-__".
    if (HuxIsMaskLiteral(mask, position) || shown[j] == deleteText[j]) continue;
    if (char c = HuxCheckMaskCharacter(mask, deleteText, shown[j], position)) compressed += c;
  }
  return compressed;
}
