/*
 * Classifies and converts single bytes by fixed ISO 8859-1 ranges, so the answers do not depend on
 * the C locale. The tests answer 1 or 0, and their ranges include both ends.
 */
#include "foundation/HuxLatin1.hpp"

namespace {
bool In(unsigned char c, int low, int high) { return c >= low && c <= high; }
}  // namespace

int IsLatin1Ascii(unsigned char c) { return c <= 127; }
int IsLatin1Control(unsigned char c) { return c <= 31 || In(c, 127, 159); }
int IsLatin1Digit(unsigned char c) { return In(c, '0', '9'); }
int IsLatin1HexDigit(unsigned char c) {
  return In(c, '0', '9') || In(c, 'A', 'F') || In(c, 'a', 'f');
}
int IsLatin1Space(unsigned char c) { return In(c, 9, 13) || c == 32 || c == 160; }
int IsLatin1Print(unsigned char c) { return In(c, 32, 126) || c >= 160; }
// The no-break space (160) is a space and printable, but not graphic.
int IsLatin1Graph(unsigned char c) { return In(c, 33, 126) || c >= 161; }
// The gap at 0xD7 is the multiplication sign, which counts as punctuation.
int IsLatin1Upper(unsigned char c) {
  return In(c, 'A', 'Z') || In(c, 0xC0, 0xD6) || In(c, 0xD8, 0xDE);
}
// Includes 0xDF and 0xFF, lower-case letters without a capital in this code; 0xF7, the division
// sign, is left out.
int IsLatin1Lower(unsigned char c) {
  return In(c, 'a', 'z') || In(c, 0xDF, 0xF6) || c >= 0xF8;
}
int IsLatin1Alpha(unsigned char c) {
  return In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xC0, 0xD6) || In(c, 0xD8, 0xF6) ||
         c >= 0xF8;
}
int IsLatin1Alnum(unsigned char c) { return IsLatin1Digit(c) || IsLatin1Alpha(c); }
int IsLatin1Punct(unsigned char c) {
  return In(c, 33, 47) || In(c, 58, 64) || In(c, 91, 96) || In(c, 123, 126) ||
         In(c, 0xA1, 0xBF) || c == 0xD7 || c == 0xF7;
}

// Capitals lie 32 below their small letters: 0xC9 becomes 0xE9.
unsigned char ToLatin1Lower(unsigned char c) {
  return (In(c, 'A', 'Z') || In(c, 0xC0, 0xD6) || In(c, 0xD8, 0xDE)) ? c + 32 : c;
}

// 0xDF and 0xFF come back unchanged.
unsigned char ToLatin1Upper(unsigned char c) {
  return (In(c, 'a', 'z') || In(c, 0xE0, 0xF6) || In(c, 0xF8, 0xFE)) ? c - 32 : c;
}
