/*
 * Turns doubles into text and text into doubles for the format engines. Output expands the
 * magnitude to its exact decimal digits, picks the fixed or exponent form, rounds on the text
 * itself, and then adds the locale's separator, the sign affixes and the padding. Input goes the
 * other way: locale signs and points are rewritten into a plain normal form that std::from_chars
 * reads, and the result is stored through the argument list. Both directions take their symbols
 * from NumberLocale() at the time of the call, and the engines reach them through the handlers
 * that RegisterRealConversions installs.
 */
#include "foundation/HuxRealConversions.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxNumberOutput.hpp"
#include "foundation/HuxRealData.hpp"

namespace {
// The most characters one number may take from the text.
constexpr int32_t inputWidthMaximum = 349;

// The exact decimal expansion of a non-negative double: integer digits
// without leading zeros (none below 1), fraction digits without trailing
// zeros. A double has at most 1074 fraction digits.
struct ExactDigits {
  // Holds the longest case: 309 integer digits, the point and 1074 fraction digits make 1384
  // characters. The pointers below refer into this array, so pass the struct by reference; a copy
  // would still point into its source.
  char text[1500];
  const char* integer = text;
  size_t integerLength = 0;
  const char* fraction = text;
  size_t fractionLength = 0;

  explicit ExactDigits(double magnitude) {
    // With 1074 fraction digits std::to_chars has nothing to round, so the rounding is left to the
    // code below. The magnitude must be finite, since an infinity or NaN would come out as
    // letters.
    std::to_chars_result result =
        std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::fixed, 1074);
    if (result.ec != std::errc()) return;
    const char* end = result.ptr;
    const char* point = static_cast<const char*>(std::memchr(text, '.', static_cast<size_t>(end - text)));
    if (point == nullptr) point = end;
    // For example 100.5 gives the integer "100" and the fraction "5", while 0.25 gives an empty
    // integer part and "25".
    integer = text;
    while (integer < point && *integer == '0') ++integer;
    integerLength = static_cast<size_t>(point - integer);
    fraction = point < end ? point + 1 : end;
    const char* last = end;
    while (last > fraction && last[-1] == '0') --last;
    fractionLength = static_cast<size_t>(last - fraction);
  }
  // Places past the stored digits read as zero, so a caller may ask for more digits than the value
  // has.
  char Fraction(size_t i) const { return i < fractionLength ? fraction[i] : '0'; }
  bool IsZero() const { return integerLength == 0 && fractionLength == 0; }
};

// The digit text being built; the first byte is the free carry place.
struct DigitText {
  // The preset '1' at index 0 shows only after a carry: 9.99 with one fraction digit is built as
  // "9.9", rounds to "0.0" and is then read from index 0 as "10.0".
  char buffer[HUX_REAL_DIGITS_SIZE];
  size_t length = 1;
  size_t separatorBegin = 0;
  size_t separatorEnd = 0;
  bool carried = false;

  DigitText() { buffer[0] = '1'; }
  void Put(char c) {
    // Characters beyond the room are dropped, so an overlong separator cannot write past the
    // buffer.
    if (length < sizeof buffer - 1) buffer[length++] = c;
  }
  void PutSeparator(const char* separator) {
    separatorBegin = length;
    for (const char* s = separator; *s != 0; ++s) Put(*s);
    separatorEnd = length;
  }
  bool HasSeparator() const { return separatorEnd > separatorBegin; }
  // Rounds up the digits written; false when a carry left the first digit.
  bool RoundUp() {
    // Starts behind the carry place, which therefore stays '1' whatever the digits do.
    return RoundRealDigits(buffer + 1, buffer + length, buffer + separatorBegin, buffer + separatorEnd);
  }
  // Without "#": trailing fraction zeros and a separator left bare go.
  void TrimFraction() {
    // Without a separator the zeros at the end belong to the integer, and 100 would shrink to 1.
    if (!HasSeparator()) return;
    while (length > separatorEnd && buffer[length - 1] == '0') --length;
    if (length == separatorEnd) {
      length = separatorBegin;
      // An empty range makes HasSeparator false, so later scans do not skip an exponent written at
      // this place.
      separatorEnd = separatorBegin;
    }
  }
};

void FixedDigits(const ExactDigits& x, int32_t precision, bool alternate, const char* separator,
                 DigitText& out) {
  if (x.integerLength == 0) out.Put('0');
  for (size_t i = 0; i < x.integerLength; ++i) out.Put(x.integer[i]);
  if (precision != 0 || alternate) out.PutSeparator(separator);
  size_t wanted = static_cast<size_t>(precision);
  size_t i = 0;
  for (; i < wanted && i < x.fractionLength; ++i) out.Put(x.fraction[i]);
  // i is the first digit left out. 0.125 with two digits becomes 0.13, but 2.675 becomes 2.67,
  // because the nearest double lies just below it and its third digit is 4. When the fraction runs
  // out first, nothing is rounded and zeros are added instead.
  if (i < x.fractionLength && x.fraction[i] > '4' && !out.RoundUp()) out.carried = true;
  for (; i < wanted; ++i) out.Put('0');
}

// Answers the decimal exponent.
int32_t ScientificDigits(const ExactDigits& x, int32_t precision, bool alternate, const char* separator,
                         DigitText& out) {
  size_t first = 0;  // where the significant digits start in the fraction
  int32_t exponent = 0;
  // 1234.5 has four integer digits and so the exponent 3; 0.00123 has two zeros in front and gets
  // -3. The search for the first nonzero digit ends because a fraction is stored without trailing
  // zeros. Zero keeps exponent 0.
  if (x.integerLength > 0) {
    exponent = static_cast<int32_t>(x.integerLength) - 1;
  } else if (!x.IsZero()) {
    while (x.fraction[first] == '0') ++first;
    exponent = -static_cast<int32_t>(first + 1);
  }
  // Reads the digits as one row across the point: in 1234.5, index 3 is '4' and index 4 is '5'.
  auto significant = [&](size_t k) -> char {
    if (x.integerLength > 0) return k < x.integerLength ? x.integer[k] : x.Fraction(k - x.integerLength);
    return x.Fraction(first + k);
  };
  out.Put(significant(0));
  if (precision != 0 || alternate) out.PutSeparator(separator);
  size_t wanted = static_cast<size_t>(precision);
  for (size_t k = 1; k <= wanted; ++k) out.Put(significant(k));
  if (significant(wanted + 1) > '4' && !out.RoundUp()) {
    // 9.99 became 0.00: one digit stays in front of the separator.
    out.buffer[1] = '1';
    // 9.996 with two digits turns from 9.99 into 1.00 with the exponent 1. The carry is settled
    // here, so carried stays false and the carry place is not shown.
    ++exponent;
  }
  return exponent;
}

// "g" in the fixed form; false when the value needs the exponent form.
bool GeneralFixedDigits(double magnitude, const ExactDigits& x, int32_t precision, bool alternate,
                        const char* separator, DigitText& out) {
  size_t wanted = static_cast<size_t>(precision);
  bool zero = x.IsZero();
  // Refuses before anything is put into out, because the caller then builds the exponent form in
  // the same object. With precision 6, 1234567 has too many integer digits and is refused.
  if (x.integerLength > wanted || !(zero || x.integerLength > 0 || magnitude >= 0.0001)) return false;
  if (x.integerLength == 0) out.Put('0');
  for (size_t i = 0; i < x.integerLength; ++i) out.Put(x.integer[i]);
  // The "0" of a zero value counts as its one digit.
  size_t used = zero ? 1 : x.integerLength;
  if (used < wanted || alternate) out.PutSeparator(separator);
  // Zeros right behind the point are written but not counted while no significant digit has come:
  // 0.00123 with precision 2 gives 0.0012.
  bool counting = x.integerLength > 0;
  size_t i = 0;
  while (used < wanted && i < x.fractionLength) {
    char c = x.fraction[i++];
    out.Put(c);
    if (counting || c != '0') {
      counting = true;
      ++used;
    }
  }
  // Must come before the trimming, since rounding can create new zeros: 2.9996 with precision 4
  // goes from 2.999 to 3.000 and is then trimmed to 3.
  if (i < x.fractionLength && x.fraction[i] > '4' && !out.RoundUp()) out.carried = true;
  if (!alternate)
    out.TrimFraction();
  else
    for (; used < wanted; ++used) out.Put('0');
  return true;
}
}  // namespace

bool IsRealInfinite(double value) { return std::isinf(value); }

bool IsRealNaN(double value) { return std::isnan(value); }

// Works from the last digit to the left. 1.99 turns both nines into zeros, steps over the
// separator by its position, raises the 1 and stops at 2.00.
bool RoundRealDigits(char* first, char* last, const char* separator, const char* separatorEnd) {
  for (char* p = last; p > first;) {
    --p;
    if (p >= separator && p < separatorEnd) continue;
    if (*p == '9') {
      *p = '0';
      continue;
    }
    if (*p >= '0' && *p <= '8') {
      ++*p;
      return true;
    }
  }
  return false;
}

size_t WriteRealExponent(char* buffer, size_t bufferSize, char letter, int32_t exponent) {
  if (buffer == nullptr || bufferSize == 0) return 0;
  char text[16];
  size_t length = 0;
  text[length++] = letter;
  text[length++] = exponent < 0 ? '-' : '+';
  // Negating in unsigned arithmetic keeps the smallest int32_t from overflowing.
  uint32_t magnitude = exponent < 0 ? 0u - static_cast<uint32_t>(exponent) : static_cast<uint32_t>(exponent);
  char reversed[12];
  size_t count = 0;
  // The digits come out lowest first and are copied back in reverse. The loop runs at least once,
  // so 0 gives a digit too, and the padding makes 5 into "05".
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (count < 2) reversed[count++] = '0';
  while (count > 0) text[length++] = reversed[--count];
  // The text has at most 12 characters before this cut: the letter, the sign and ten digits.
  if (length > bufferSize - 1) length = bufferSize - 1;
  std::memcpy(buffer, text, length);
  buffer[length] = 0;
  return length;
}

size_t FormatRealDigits(double value, int32_t precision, int32_t flags, bool& negative, char letter,
                        char* buffer, size_t bufferSize, const char* decimalSeparator,
                        size_t* mantissaLength) {
  // negative and mantissaLength are left unset on this path.
  if (buffer == nullptr || bufferSize == 0) return 0;
  if (decimalSeparator == nullptr) decimalSeparator = ".";
  if (precision < 0) precision = 6;
  // The cut keeps the digits within the buffer; a caller that wants more places has to add the
  // zeros itself, as FormatRealConversion does.
  if (precision > HUX_REAL_PRECISION_MAXIMUM) precision = HUX_REAL_PRECISION_MAXIMUM;
  // False for negative zero, which is therefore written without a sign.
  negative = value < 0;
  double magnitude = std::fabs(value);
  bool alternate = (flags & HUX_OUT_ALTERNATE) != 0;
  ExactDigits exact(magnitude);
  DigitText out;
  size_t mantissaEnd;
  if (letter == 'f' || letter == 'F') {
    FixedDigits(exact, precision, alternate, decimalSeparator, out);
    mantissaEnd = out.length;
  } else {
    bool general = letter == 'g' || letter == 'G';
    // At least one significant digit is needed, or precision - 1 below would be negative and turn
    // into a huge count when made unsigned.
    if (general && precision == 0) precision = 1;
    if (general && GeneralFixedDigits(magnitude, exact, precision, alternate, decimalSeparator, out)) {
      mantissaEnd = out.length;
    } else {
      // "g" counts significant digits and the exponent form counts those after the point, hence
      // the one less: 1234567 with precision 6 becomes 1.23457e+06.
      int32_t exponent =
          ScientificDigits(exact, general ? precision - 1 : precision, alternate, decimalSeparator, out);
      // Trimming works from the end of the text, so it has to happen before the exponent is put
      // there.
      if (general && !alternate) out.TrimFraction();
      mantissaEnd = out.length;
      char exponentLetter = letter == 'E' || letter == 'G' ? 'E' : 'e';
      char exponentText[16];
      size_t exponentLength = WriteRealExponent(exponentText, sizeof exponentText, exponentLetter, exponent);
      for (size_t i = 0; i < exponentLength; ++i) out.Put(exponentText[i]);
    }
  }
  size_t start = out.carried ? 0 : 1;
  // Looks at the rounded text and not at the value: -0.004 with two digits shows 0.00 and loses
  // its sign. A carry counts as nonzero, because the scan then starts at the preset '1'.
  bool allZero = true;
  for (size_t i = start; i < mantissaEnd && allZero; ++i)
    if ((i < out.separatorBegin || i >= out.separatorEnd) && out.buffer[i] != '0') allZero = false;
  if (allZero) negative = false;
  size_t length = out.length - start;
  if (length > bufferSize - 1) length = bufferSize - 1;
  std::memcpy(buffer, out.buffer + start, length);
  buffer[length] = 0;
  if (mantissaLength != nullptr) {
    size_t mantissa = mantissaEnd - start;
    *mantissaLength = mantissa < length ? mantissa : length;
  }
  return length;
}

namespace {
// Integer objects are accepted as well as real ones; null or another class clears known.
double RealOfData(HuxFormatData* data, bool& known) {
  known = true;
  if (data != nullptr && data->IsA(HuxRealData::classID)) return static_cast<HuxRealData*>(data)->value;
  if (data != nullptr && data->IsA(HuxIntegerData::classID)) return static_cast<HuxIntegerData*>(data)->value;
  known = false;
  return 0;
}

// Writes the field directly, without update calls, so telling observers is up to the caller. Null
// or another class answers false.
bool StoreIntoData(HuxFormatData* data, double value) {
  if (data != nullptr && data->IsA(HuxRealData::classID)) {
    static_cast<HuxRealData*>(data)->value = value;
    return true;
  }
  if (data != nullptr && data->IsA(HuxIntegerData::classID)) {
    int32_t integer;
    // A cast beyond the range of int32_t is undefined, so NaN becomes 0 and large values stop at
    // the limits. Others are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(value))
      integer = 0;
    else if (value >= 2147483647.0)
      integer = INT32_MAX;
    else if (value <= -2147483648.0)
      integer = INT32_MIN;
    else
      integer = static_cast<int32_t>(value);
    static_cast<HuxIntegerData*>(data)->value = integer;
    return true;
  }
  return false;
}

// A 32-bit float without the undefined conversion of a value beyond its range.
float ToFloat(double value) {
  // Infinities and NaN skip this branch, as the plain cast keeps them. 2^103 is half the distance
  // between neighbouring floats at FLT_MAX; from that midpoint on the result is an infinity.
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
    // Below the midpoint to the next power the nearest float is FLT_MAX.
    double midpoint = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    float bound = std::fabs(value) < midpoint ? FLT_MAX : std::numeric_limits<float>::infinity();
    return value < 0 ? -bound : bound;
  }
  return static_cast<float>(value);
}

// A role text of the locale: its field, or the plain character when empty.
struct RoleText {
  char text[8];
  size_t length;
  RoleText(const char* field, size_t size, char plain) {
    HuxTextPiece piece = FieldPiece(field, size);
    // A field that does not fit with its zero also falls back to the plain character. The length
    // is thus at least 1, and a 0 from At can only mean no match.
    if (piece.length == 0 || piece.length >= sizeof text) {
      text[0] = plain;
      length = 1;
    } else {
      std::memcpy(text, piece.text, piece.length);
      length = piece.length;
    }
    text[length] = 0;
  }
  // The length taken at the text when it starts there within the room.
  size_t At(const char* at, size_t room) const {
    return length <= room && std::memcmp(at, text, length) == 0 ? length : 0;
  }
};

// word must be in lower case, since only the text is folded. Answers the length matched, or 0.
size_t MatchWordNoCase(const char* at, size_t room, const char* word) {
  size_t length = std::strlen(word);
  if (length > room) return 0;
  for (size_t i = 0; i < length; ++i)
    if (ToLatin1Lower(static_cast<unsigned char>(at[i])) != static_cast<unsigned char>(word[i])) return 0;
  return length;
}
}  // namespace

// Takes one argument from the list, of the type the flags select; the data flag goes before the
// long double flag.
void FormatRealConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                          int32_t width, int32_t precision) {
  double value;
  if ((flags & HUX_OUT_DATA) != 0) {
    bool known;
    value = RealOfData(va_arg(*arguments, HuxFormatData*), known);
    if (!known) {
      // An object that is neither real nor integer writes no text, but the output is still ended.
      EndOutput(output);
      return;
    }
  } else if ((flags & HUX_OUT_LONG_DOUBLE) != 0) {
    // Digits that a long double holds beyond the precision of a double are lost here.
    value = static_cast<double>(va_arg(*arguments, long double));
  } else {
    value = va_arg(*arguments, double);
  }
  // These texts skip the locale, the affixes and the field width.
  if (IsRealNaN(value) || IsRealInfinite(value)) {
    const char* text = IsRealNaN(value) ? "NaN" : value < 0 ? "-Inf" : "+Inf";
    PutText(output, text, std::strlen(text));
    EndOutput(output);
    return;
  }
  const HuxLocaleStruct& locale = NumberLocale();
  HuxTextPiece separatorField =
      (flags & HUX_OUT_CURRENCY) != 0
          ? FieldPiece(locale.monDecimalSeparator, sizeof locale.monDecimalSeparator)
          : FieldPiece(locale.decimalSeparator, sizeof locale.decimalSeparator);
  char separator[8] = {};
  // At most 7 bytes are copied into the zeroed array, so the text stays terminated.
  std::memcpy(separator, separatorField.text, separatorField.length < 7 ? separatorField.length : 7);

  if (precision < 0) precision = 6;
  int64_t excess = 0;
  if (precision > HUX_REAL_PRECISION_MAXIMUM) {
    bool general = letter == 'g' || letter == 'G';
    // "f" with precision 30 writes 24 digits and leaves 6 zeros to the field. Plain "g" drops
    // trailing zeros anyway and needs none.
    if (!general || (flags & HUX_OUT_ALTERNATE) != 0) excess = precision - HUX_REAL_PRECISION_MAXIMUM;
    precision = HUX_REAL_PRECISION_MAXIMUM;
  }
  char digits[HUX_REAL_DIGITS_SIZE];
  bool negative = false;
  size_t mantissa = 0;
  size_t length = FormatRealDigits(value, precision, flags, negative, letter, digits, sizeof digits,
                                   separator, &mantissa);
  HuxNumberAffixes affixes;
  BuildNumberAffixes(locale, negative, flags, affixes);
  HuxNumberField field;
  // Excess zeros belong to the digits, in front of an exponent.
  field.head = HuxTextPiece{digits, mantissa};
  field.excessZeros = excess;
  field.tail = HuxTextPiece{digits + mantissa, length - mantissa};
  WriteNumberField(output, affixes, flags, width, field);
}

// Answers 1 when a value was read, 0 when it was read but suppressed and -1 on failure. Without a
// number, *text is left behind any skipped spaces.
int32_t ParseRealConversion(va_list* arguments, const char** text, char letter, int32_t flags, int32_t width,
                            const char** format) {
  (void)format;
  if (text == nullptr || *text == nullptr) return -1;
  // The capital letters store a double even without the long flag.
  if (letter == 'E' || letter == 'F') flags |= HUX_IN_LONG;
  const char* position = *text;
  if ((flags & HUX_IN_NO_SKIP) == 0)
    while (IsLatin1Space(static_cast<unsigned char>(*position))) ++position;
  // The width is counted after the skipped spaces; zero, negative or larger widths become the
  // maximum.
  size_t limit = static_cast<size_t>(width <= 0 || width > inputWidthMaximum ? inputWidthMaximum : width);
  // The room to the end of the text within the width.
  size_t available = 0;
  while (available < limit && position[available] != 0) ++available;

  const HuxLocaleStruct& locale = NumberLocale();
  RoleText point(locale.decimalSeparator, sizeof locale.decimalSeparator, '.');
  RoleText plus(locale.positiveSign, sizeof locale.positiveSign, '+');
  RoleText minus(locale.negativeSign, sizeof locale.negativeSign, '-');

  // The normalised characters: "-", digits, ".", "e", exponent sign, digits.
  char normal[inputWidthMaximum + 2];
  // Each step below takes at least one character of the text and adds at most one here, so the
  // array has room for the closing zero too.
  size_t normalLength = 0;
  size_t taken = 0;
  bool negativeMantissa = false;
  bool signTaken = false;
  bool pointTaken = false;
  size_t mantissaDigits = 0;
  bool exponentTaken = false;
  size_t exponentStart = 0;  // where the exponent letter was taken
  size_t exponentNormalStart = 0;
  bool exponentSignTaken = false;
  size_t exponentDigits = 0;
  double special = 0;
  bool isSpecial = false;
  while (taken < available) {
    const char* at = position + taken;
    size_t room = available - taken;
    size_t length;
    char c = *at;
    if (!exponentTaken) {
      if (!signTaken && !pointTaken && mantissaDigits == 0 &&
          ((length = minus.At(at, room)) != 0 || (length = plus.At(at, room)) != 0)) {
        // length may come from either sign, so minus is tested again. A plus is taken but not
        // copied, because std::from_chars rejects one in front of the number.
        negativeMantissa = minus.At(at, room) != 0;
        if (negativeMantissa) normal[normalLength++] = '-';
        signTaken = true;
        taken += length;
        continue;
      }
      if (!pointTaken && mantissaDigits == 0) {
        // Not-a-number and the infinities, as the output writes them.
        if ((length = MatchWordNoCase(at, room, "nan")) != 0) {
          isSpecial = true;
          special = std::numeric_limits<double>::quiet_NaN();
          taken += length;
          break;
        }
        if ((length = MatchWordNoCase(at, room, "inf")) != 0) {
          // "infinity" is taken whole, while of "infin" just the first three characters are.
          length += MatchWordNoCase(at + length, room - length, "inity");
          isSpecial = true;
          special = negativeMantissa ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
          taken += length;
          break;
        }
      }
      if (c >= '0' && c <= '9') {
        normal[normalLength++] = c;
        ++mantissaDigits;
        ++taken;
        continue;
      }
      if (!pointTaken && (length = point.At(at, room)) != 0) {
        normal[normalLength++] = '.';
        pointTaken = true;
        taken += length;
        continue;
      }
      if ((c == 'e' || c == 'E') && mantissaDigits > 0) {
        // Remembers both positions, so the exponent can be given back when no digits follow it.
        exponentStart = taken;
        exponentNormalStart = normalLength;
        normal[normalLength++] = 'e';
        exponentTaken = true;
        ++taken;
        continue;
      }
      break;
    }
    if (!exponentSignTaken && exponentDigits == 0 &&
        ((length = minus.At(at, room)) != 0 || (length = plus.At(at, room)) != 0)) {
      normal[normalLength++] = minus.At(at, room) != 0 ? '-' : '+';
      exponentSignTaken = true;
      taken += length;
      continue;
    }
    if (c >= '0' && c <= '9') {
      normal[normalLength++] = c;
      ++exponentDigits;
      ++taken;
      continue;
    }
    break;
  }
  if (!isSpecial && mantissaDigits == 0) {
    *text = position;
    return -1;
  }
  // In "12e+" the number is 12 and "e+" stays unread for the next conversion.
  if (exponentTaken && exponentDigits == 0) {
    taken = exponentStart;
    normalLength = exponentNormalStart;
  }
  *text = position + taken;
  // Returns before any va_arg, since a suppressed conversion has no argument in the list.
  if ((flags & HUX_IN_SUPPRESS) != 0) return 0;

  double value = special;
  if (!isSpecial) {
    normal[normalLength] = 0;
    std::from_chars_result result = std::from_chars(normal, normal + normalLength, value);
    // std::from_chars leaves value unchanged here and does not tell too large from too small, so
    // the normal text is scanned for its size.
    if (result.ec == std::errc::result_out_of_range) {
      // Beyond the range: an infinity when the number is large, else zero.
      long magnitude = 0;  // the decimal exponent of the first significant digit, roughly
      const char* p = normal + (normal[0] == '-' ? 1 : 0);
      long before = 0;
      long zerosAfter = 0;
      bool significant = false;
      bool afterPoint = false;
      for (; *p != 0 && *p != 'e'; ++p) {
        if (*p == '.')
          afterPoint = true;
        else if (!significant && *p == '0')
          zerosAfter += afterPoint ? 1 : 0;
        else {
          significant = true;
          if (!afterPoint) ++before;
        }
      }
      long exponent = 0;
      if (*p == 'e') {
        ++p;
        bool down = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        // Growth stops once the exponent reaches 100000, so a long row of digits cannot overflow.
        // The mantissa, at most 349 characters, is too short to outweigh such an exponent.
        for (; *p != 0; ++p)
          if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        if (down) exponent = -exponent;
      }
      // "1e400" gives 1 + 400 and becomes an infinity; "0.001e-400" gives -2 - 400 and becomes
      // zero.
      magnitude = (before > 0 ? before : -zerosAfter) + exponent;
      double bound = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
      value = negativeMantissa ? -bound : bound;
    } else if (result.ec != std::errc()) {
      *text = position;
      return -1;
    }
  }
  if ((flags & HUX_IN_DATA) != 0) return StoreIntoData(va_arg(*arguments, HuxFormatData*), value) ? 1 : -1;
  if ((flags & HUX_IN_LONG_DOUBLE) != 0) {
    long double* target = va_arg(*arguments, long double*);
    // A null target still counts as a number read.
    if (target != nullptr) *target = value;
  } else if ((flags & HUX_IN_LONG) != 0) {
    double* target = va_arg(*arguments, double*);
    if (target != nullptr) *target = value;
  } else {
    // Without a size flag the argument is a float pointer, as in scanf.
    float* target = va_arg(*arguments, float*);
    if (target != nullptr) *target = ToFloat(value);
  }
  return 1;
}

void RegisterRealConversions() {
  // Later calls return at once, so each HuxRealData constructor can call this freely.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // Formatting and parsing both read the locale, so one is set up first when none is current.
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  for (const char* letter = "eEfFgG"; *letter != 0; ++letter) {
    RegisterOutputConversion(*letter, FormatRealConversion);
    RegisterInputConversion(*letter, ParseRealConversion);
  }
}
