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

namespace {

bool IsEngineFlag(char c, bool input) {
  if (c == 0) return false;
  return std::strchr(input ? "$*,@LZhl+-" : " #$,-0@LZahlq+", c) != nullptr;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Past the conversion after a "%": flags, width and precision as the
// engine reads them. Sets takesArgument for an output "*". Answers the
// conversion letter's position (its terminator when the format ends).
const char* SkipSpecification(const char* p, bool input, bool& takesArgument) {
  for (;;) {
    char c = *p;
    if (c == '*' && !input) {
      takesArgument = true;
      ++p;
    } else if (IsEngineFlag(c, input)) {
      ++p;
    } else if (c >= '1' && c <= '9') {
      while (IsDecimalDigit(*p)) ++p;
    } else if (c == '.') {
      ++p;
      if (*p == '*') {
        if (!input) takesArgument = true;
        ++p;
      } else {
        while (IsDecimalDigit(*p)) ++p;
      }
    } else {
      return p;
    }
  }
}

// Past the scan set that follows "[": an optional "^", a first member that
// may be "]", then up to and past the closing "]" or to the end.
const char* SkipScanSet(const char* p) {
  if (*p == '^') ++p;
  if (*p != 0) ++p;
  while (*p != 0 && *p != ']') ++p;
  return *p == ']' ? p + 1 : p;
}

}  // namespace

bool FormatMatchesConversions(const char* format, const char* allowedLetters, int count, bool input) {
  int found = 0;
  const char* p = format != nullptr ? format : "";
  while (*p != 0) {
    if (*p != '%') {
      ++p;
      continue;
    }
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    bool takesArgument = false;
    p = SkipSpecification(p + 1, input, takesArgument);
    char letter = *p;
    if (letter == 0 || letter == 'n' || takesArgument) return false;
    if (allowedLetters != nullptr && std::strchr(allowedLetters, letter) == nullptr) return false;
    ++found;
    ++p;
    if (input && letter == '[') p = SkipScanSet(p);
  }
  return found == count;
}
