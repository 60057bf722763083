#include "foundation/HuxFormatCheck.hpp"

#include <cstring>

namespace {

// Characters that may stand between "%" and the conversion letter: flags,
// argument positions, widths, precisions and length modifiers.
bool IsSpecifierPart(char c) {
  return c != 0 && std::strchr("-+ #0'$.*123456789hlLqjztI", c) != nullptr;
}

// Finds the next conversion from text on; answers false at the end. The
// conversion is [start, start + length); a "%" at the very end counts as a
// conversion of its own (its letter missing).
bool NextConversion(const char*& text, const char*& start, size_t& length, bool& writesCount) {
  while (text != nullptr && *text != 0) {
    if (*text != '%') {
      ++text;
      continue;
    }
    const char* p = text + 1;
    if (*p == '%') {
      text = p + 1;
      continue;
    }
    while (IsSpecifierPart(*p)) ++p;
    writesCount = *p == 'n';
    if (*p != 0) ++p;
    start = text;
    length = static_cast<size_t>(p - text);
    text = p;
    return true;
  }
  return false;
}

}  // namespace

bool SameFormatConversions(const char* candidate, const char* reference) {
  const char* a = candidate;
  const char* b = reference;
  for (;;) {
    const char* startA = nullptr;
    const char* startB = nullptr;
    size_t lengthA = 0;
    size_t lengthB = 0;
    bool countA = false;
    bool countB = false;
    bool moreA = NextConversion(a, startA, lengthA, countA);
    bool moreB = NextConversion(b, startB, lengthB, countB);
    if (!moreA && !moreB) return true;
    if (moreA != moreB || countA || countB) return false;
    if (lengthA != lengthB || std::memcmp(startA, startB, lengthA) != 0) return false;
  }
}
