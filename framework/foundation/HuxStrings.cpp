/*
 * Compares, copies, converts and matches zero-terminated 8-bit texts without keeping any state
 * between calls. The comparisons and the wildcard match read through an unsigned view of the
 * bytes, and the case-blind ones pass each byte through the Latin-1 tables first. The in-place
 * edits rely on the text never growing.
 */
#include "foundation/HuxStrings.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxLatin1.hpp"

namespace {
using Byte = unsigned char;
// As signed char, the byte 0xE9 would be -23 and sort before "a"; unsigned it is 233 and sorts
// after "z".
const Byte* Bytes(const char* text) { return reinterpret_cast<const Byte*>(text); }
}  // namespace

char* DuplicateString(const char* text) {
  if (text == nullptr) return nullptr;
  size_t length = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(length));
  if (copy != nullptr) std::memcpy(copy, text, length);
  return copy;
}

int CompareStrings(const char* a, const char* b) {
  if (a == b) return 0;
  // A null text orders like an empty one: the other text's first byte decides, and null against ""
  // gives 0.
  if (a == nullptr) return -Bytes(b)[0];
  if (b == nullptr) return Bytes(a)[0];
  const Byte* x = Bytes(a);
  const Byte* y = Bytes(b);
  while (*x != 0 && *x == *y) ++x, ++y;
  return *x - *y;
}

int CompareStringsNoCase(const char* a, const char* b) {
  const Byte* x = Bytes(a);
  const Byte* y = Bytes(b);
  while (*x != 0 && ToLatin1Lower(*x) == ToLatin1Lower(*y)) ++x, ++y;
  return ToLatin1Lower(*x) - ToLatin1Lower(*y);
}

int CompareStringsLimited(const char* a, const char* b, size_t n) {
  const Byte* x = Bytes(a);
  const Byte* y = Bytes(b);
  for (; n > 0; --n, ++x, ++y) {
    if (*x != *y) return *x - *y;
    if (*x == 0) return 0;
  }
  return 0;
}

int CompareStringsLimitedNoCase(const char* a, const char* b, size_t n) {
  const Byte* x = Bytes(a);
  const Byte* y = Bytes(b);
  for (; n > 0; --n, ++x, ++y) {
    int d = ToLatin1Lower(*x) - ToLatin1Lower(*y);
    if (d != 0) return d;
    if (*x == 0) return 0;
  }
  return 0;
}

char* MakeLowerCase(char* text) {
  for (char* c = text; c != nullptr && *c != 0; ++c) *c = static_cast<char>(ToLatin1Lower(*c));
  return text;
}

char* MakeUpperCase(char* text) {
  for (char* c = text; c != nullptr && *c != 0; ++c) *c = static_cast<char>(ToLatin1Upper(*c));
  return text;
}

char* FormatInteger(int32_t value, char* buffer, size_t bufferSize, int radix,
                    int minimumWidth) {
  static const char digits[] = "0123456789abcdef";
  if (buffer == nullptr || bufferSize == 0) return buffer;
  if (radix < 2 || radix > 16) radix = 10;
  bool negative = radix == 10 && value < 0;
  // Negating in unsigned arithmetic also works for INT32_MIN, whose magnitude 2147483648 does not
  // fit in int32_t. Outside radix 10 the bit pattern is written, so -1 in radix 16 gives
  // "ffffffff".
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  // Radix 2 needs the most digits, 32 for a 32-bit value.
  char reversed[33];
  int n = 0;
  do {
    reversed[n++] = digits[magnitude % radix];
    magnitude /= radix;
  } while (magnitude != 0);
  size_t out = 0;
  auto put = [&](char c) {
    // The last byte is kept for the terminator, so 12345 in 4 bytes becomes "123".
    if (out + 1 < bufferSize) buffer[out++] = c;
  };
  if (negative) put('-');
  // The width counts digits without the sign: -5 with width 3 gives "-005".
  for (int pad = n; pad < minimumWidth; ++pad) put('0');
  while (n > 0) put(reversed[--n]);
  buffer[out] = 0;
  return buffer;
}

char ReplaceCharacter(char* text, char oldCharacter, char newCharacter) {
  for (char* c = text; c != nullptr && *c != 0; ++c)
    if (*c == oldCharacter) *c = newCharacter;
  return newCharacter;
}

void StripCharacter(char* text, char character) {
  if (text == nullptr) return;
  char* out = text;
  for (char* c = text; *c != 0; ++c)
    if (*c != character) *out++ = *c;
  *out = 0;
}

int MatchWildcard(const char* text, const char* pattern) {
  const Byte* t = Bytes(text);
  const Byte* p = Bytes(pattern);
  while (*t != 0) {
    // After a star, the rest of the pattern is tried at each remaining place by recursion: for
    // "abc" and "*c" the try at "c" succeeds. A star that ends the pattern matches whatever is
    // left.
    if (*p == '*') {
      while (*p == '*') ++p;
      if (*p == 0) return 0;
      // A "?" after the star stands for any character, so it is tried everywhere.
      for (const Byte* s = t; *s != 0; ++s)
        if ((*s == *p || *p == '?') && MatchWildcard(reinterpret_cast<const char*>(s),
                                      reinterpret_cast<const char*>(p)) == 0)
          return 0;
      ++t;  // the star stands for this one character
      continue;
    }
    if (*p != '?' && *p != *t) break;
    ++t, ++p;
  }
  while (*p == '*') ++p;
  return *t - *p;
}

bool CopyStringChecked(char* buffer, size_t bufferSize, const char* text) {
  if (buffer == nullptr || bufferSize == 0) return false;
  size_t length = text != nullptr ? std::strlen(text) : 0;
  // "abc" needs 4 bytes; with 3 the buffer is left empty instead of cut.
  if (length + 1 > bufferSize) {
    buffer[0] = 0;
    return false;
  }
  if (length > 0) std::memcpy(buffer, text, length);
  buffer[length] = 0;
  return true;
}
