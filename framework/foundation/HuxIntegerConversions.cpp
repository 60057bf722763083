/*
 * Converts 32-bit integers to text and back for the letters of the format engines. Output takes
 * one argument, splits it into sign and magnitude, builds the digits from the right and hands them
 * to WriteNumberField with the locale's affixes. Input scans the text into a 64-bit accumulator,
 * checks the range, then stores through the caller's pointer or into a data object.
 * RegisterIntegerConversions makes both functions known to the engines and has to run before these
 * letters are used.
 */
#include "foundation/HuxIntegerConversions.hpp"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxLocaleCheck.hpp"
#include "foundation/HuxNumberOutput.hpp"
#include "foundation/HuxRealData.hpp"

namespace {
const char plainDigits[] = "0123456789";

// The most characters one number may take from the text.
constexpr int32_t inputWidthMaximum = 39;

// The value of a data object handed with "Z": an integer's own, a real's
// brought into range. False for any other object.
bool IntegerOfData(HuxFormatData* data, int32_t& value) {
  if (data == nullptr) return false;
  if (data->IsA(HuxIntegerData::classID)) {
    value = static_cast<HuxIntegerData*>(data)->value;
    return true;
  }
  if (data->IsA(HuxRealData::classID)) {
    double real = static_cast<HuxRealData*>(data)->value;
    // Casting a double outside the int32_t range is undefined, so NaN and both bounds are dealt
    // with before the cast. What remains is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(real))
      value = 0;
    else if (real >= 2147483647.0)
      value = INT32_MAX;
    else if (real <= -2147483648.0)
      value = INT32_MIN;
    else
      value = static_cast<int32_t>(real);
    return true;
  }
  return false;
}

// The counterpart of IntegerOfData for input. It writes the member directly, without BeginUpdate
// or EndUpdate, so any notification is up to the caller.
bool StoreIntoData(HuxFormatData* data, int32_t value) {
  if (data == nullptr) return false;
  if (data->IsA(HuxIntegerData::classID)) {
    static_cast<HuxIntegerData*>(data)->value = value;
    return true;
  }
  if (data->IsA(HuxRealData::classID)) {
    static_cast<HuxRealData*>(data)->value = value;
    return true;
  }
  return false;
}

// Digits are built from the right, in front of `end`.
struct DigitBuilder {
  // There is no terminating zero; start and Length() delimit the text. The longest decimal result
  // is ten digits with nine unit characters between them, 19 in all.
  char buffer[48];
  char* start = buffer + sizeof buffer;
  void Prepend(char c) {
    // A full buffer drops further characters instead of writing in front of it.
    if (start > buffer) *--start = c;
  }
  size_t Length() const { return static_cast<size_t>(buffer + sizeof buffer - start); }
};

// The decimal digits of "d", "i" and "u": positionally, or with the unit
// characters that follow the first ten in the digit text.
void BuildDecimalDigits(uint32_t value, const char* digits, DigitBuilder& out) {
  if (!IsValidDigits(digits)) digits = plainDigits;
  if (value == 0) {
    out.Prepend(digits[0]);
    return;
  }
  // The characters after the first ten name the places from the tens upward. The subtraction needs
  // a text of at least ten characters, or it would wrap around.
  size_t units = std::strlen(digits) - 10;
  if (units > 9) units = 9;
  // With n unit characters the highest place is 10^n, so values below 10^(n+1) can be written with
  // units. Three units give a bound of 10000: 9999 uses them, 10000 falls back to plain positions.
  // Nine units cover all ten digits of a uint32_t.
  uint64_t unitsBound = 1;
  for (size_t i = 0; i <= units; ++i) unitsBound *= 10;
  if (units < 9 && value >= unitsBound) {
    for (uint32_t v = value; v != 0; v /= 10) out.Prepend(digits[v % 10]);
    return;
  }
  int place[10] = {};
  int top = 0;
  for (uint32_t v = value; v != 0; v /= 10) place[top++] = static_cast<int>(v % 10);
  --top;
  // Each round writes the digit of place p, then the unit of the place above it, which stands just
  // to the left. Zero digits and their units are left out, as is a leading one in the hundreds.
  // With units a, b, c, 203 becomes "2b3", 123 becomes "b2a3" and 1123 becomes "1c1b2a3".
  for (int p = 0; p <= top; ++p) {
    bool silentOne = p == 2 && place[p] == 1 && p == top;
    if (place[p] != 0 && !silentOne) out.Prepend(digits[place[p]]);
    if (p < top && place[p + 1] != 0) out.Prepend(digits[10 + p]);
  }
}
}  // namespace

void FormatIntegerConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                             int32_t width, int32_t precision) {
  // "X" keeps its case, since that picks the digit table below.
  if (letter == 'D' || letter == 'O' || letter == 'U') {
    letter = static_cast<char>(letter - 'A' + 'a');
    flags |= HUX_OUT_LONG;
  }
  bool isSigned = letter == 'd' || letter == 'i';
  uint32_t bits = 0;
  // Each branch takes exactly one argument from the list, of the type the flags announce; a
  // mismatch would also shift the arguments that follow.
  if ((flags & HUX_OUT_DATA) != 0) {
    int32_t value = 0;
    if (!IntegerOfData(va_arg(*arguments, HuxFormatData*), value)) {
      EndOutput(output);
      return;
    }
    bits = static_cast<uint32_t>(value);
  } else if ((flags & HUX_OUT_PREFIX) != 0) {
    // Only "p" arrives with the prefix flag already set: a pointer.
    bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(va_arg(*arguments, void*)));
  } else {
    // A short arrives promoted to int and is narrowed again here: 40000 prints as -25536 when
    // signed, and 70000 as 4464 when unsigned.
    int argument = va_arg(*arguments, int);
    if ((flags & HUX_OUT_SHORT) != 0)
      bits = isSigned ? static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(argument)))
                      : static_cast<uint16_t>(argument);
    else
      bits = static_cast<uint32_t>(argument);
  }
  bool negative = isSigned && (bits & 0x80000000u) != 0;
  // The magnitude of the most negative value fits unsigned.
  uint32_t magnitude = negative ? 0u - bits : bits;

  const HuxLocaleStruct& locale = NumberLocale();
  HuxNumberAffixes affixes;
  BuildNumberAffixes(locale, negative, flags, affixes);
  // As in printf, a given precision sets the least number of digits and switches off zero padding
  // to the width.
  if (precision >= 0) flags &= ~HUX_OUT_ZERO;

  DigitBuilder digits;
  HuxNumberField field;
  // Zero with precision zero has no digits at all, also as in printf. Otherwise the loops below
  // run at least once, so that zero gives "0".
  bool noDigits = magnitude == 0 && precision == 0;
  if (letter == 'o') {
    if (!noDigits)
      for (uint32_t v = magnitude;;) {
        digits.Prepend(static_cast<char>('0' + (v & 7u)));
        v >>= 3;
        if (v == 0) break;
      }
    // The alternate form needs one leading zero, not two: 8 becomes "010", while 0 stays "0" and
    // an empty result becomes "0".
    if ((flags & HUX_OUT_ALTERNATE) != 0 && (digits.Length() == 0 || *digits.start != '0'))
      digits.Prepend('0');
  } else if (letter == 'x' || letter == 'X') {
    const char* table = letter == 'x' ? "0123456789abcdefx" : "0123456789ABCDEFX";
    if (!noDigits)
      for (uint32_t v = magnitude;;) {
        digits.Prepend(table[v & 15u]);
        v >>= 4;
        if (v == 0) break;
      }
    // The alternate flag gives zero no "0x", but a prefix flag that was already set holds for a
    // null pointer too.
    if ((flags & HUX_OUT_ALTERNATE) != 0 && magnitude != 0) flags |= HUX_OUT_PREFIX;
    if ((flags & HUX_OUT_PREFIX) != 0) {
      static const char lower[] = "0x";
      static const char upper[] = "0X";
      field.radixPrefix = HuxTextPiece{table[16] == 'x' ? lower : upper, 2};
    }
  } else if (!noDigits) {
    size_t text = (flags & HUX_OUT_ALT_DIGITS) != 0 ? HUX_LOCALE_ALTERNATE_DIGITS : HUX_LOCALE_DIGITS;
    BuildDecimalDigits(magnitude, GetLocaleText(locale, text), digits);
  }
  field.zeroPrecision = precision;
  // The piece only points into the builder's buffer, so digits has to outlive the WriteNumberField
  // call.
  field.head = HuxTextPiece{digits.start, digits.Length()};
  WriteNumberField(output, affixes, flags, width, field);
}

// Answers 1 when a value was stored, 0 when the format suppresses storing and -1 on failure. The
// text pointer moves past the characters taken even when the number turns out to be out of range.
int32_t ParseIntegerConversion(va_list* arguments, const char** text, char letter, int32_t flags,
                               int32_t width, const char** format) {
  (void)format;
  if (text == nullptr || *text == nullptr) return -1;
  if (IsLatin1Upper(static_cast<unsigned char>(letter))) {
    flags |= HUX_IN_LONG;
    letter = static_cast<char>(ToLatin1Lower(static_cast<unsigned char>(letter)));
  }
  int base;  // 0 while the text has still to decide ("i")
  switch (letter) {
    case 'o':
      base = 8;
      break;
    case 'x':
      base = 16;
      break;
    case 'i':
      base = 0;
      break;
    default:
      base = 10;
      break;
  }
  bool isSigned = letter == 'd' || letter == 'i';
  bool prefixAllowed = letter == 'i' || letter == 'x';

  const char* position = *text;
  if ((flags & HUX_IN_NO_SKIP) == 0)
    while (IsLatin1Space(static_cast<unsigned char>(*position))) ++position;
  bool parenthesis = false;
  // An opening parenthesis marks a negative number. Like the skipped spaces it does not count
  // toward the width, and a closing one is not consumed here.
  if (*position == '(') {
    parenthesis = true;
    ++position;
  }
  // A sign and an "0x" do count toward this limit.
  int32_t limit = width <= 0 || width > inputWidthMaximum ? inputWidthMaximum : width;

  int32_t taken = 0;
  int32_t digitCount = 0;
  bool minus = false;
  bool danglingX = false;
  uint64_t magnitude = 0;
  bool tooLarge = false;
  const uint64_t ceiling = 0xFFFFFFFFull;
  while (taken < limit) {
    char c = position[taken];
    int digit = -1;
    if (taken == 0 && (c == '+' || c == '-')) {
      minus = c == '-';
      ++taken;
      continue;
    }
    // An "x" is accepted only straight after a single leading zero. For "i" that zero has just set
    // the base to 8, and the "x" raises it to 16, so "0x1F" reads as 31.
    if ((c == 'x' || c == 'X') && prefixAllowed && digitCount == 1 && position[taken - 1] == '0' &&
        magnitude == 0 && !danglingX && (base == 8 || base == 16)) {
      base = 16;
      danglingX = true;
      ++taken;
      continue;
    }
    if (c == '0') {
      if (digitCount == 0 && base == 0) base = 8;
      digit = 0;
    } else if (c >= '1' && c <= '7') {
      if (base == 0) base = 10;
      digit = c - '0';
    } else if (c == '8' || c == '9') {
      if (base == 0) base = 10;
      // In base 8 these digits end the number: "i" reads "089" as 0 and leaves "89" in the text.
      if (base > 8) digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0) break;
    // Past 32 bits the rest of the run is taken but no longer added.
    if (!tooLarge) {
      // The accumulator is at most 32 bits wide before this step, so times 16 plus 15 cannot
      // overflow 64 bits.
      magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
      if (magnitude > ceiling) tooLarge = true;
    }
    ++digitCount;
    danglingX = false;
    ++taken;
  }
  if (digitCount == 0) {
    *text = position;
    return -1;
  }
  // An "x" without a hexadecimal digit after it is given back: "0xg" reads as 0 and the text goes
  // on at "xg".
  if (danglingX) --taken;
  *text = position + taken;
  // This comes before the range check and takes no argument, so a suppressed number may be of any
  // size.
  if ((flags & HUX_IN_SUPPRESS) != 0) return 0;

  // A minus inside a parenthesis cancels it: "(5" is -5 and "(-5" is 5.
  bool negative = minus != parenthesis;
  uint32_t bits;
  if (isSigned) {
    // The negative side reaches one further: -2147483648 is stored, 2147483648 is refused.
    if (tooLarge || magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return -1;
    bits = negative ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
  } else {
    if (tooLarge) return -1;
    bits = static_cast<uint32_t>(magnitude);
    // An unsigned letter accepts a minus and wraps, as strtoul does: "-1" stores 0xFFFFFFFF.
    if (negative) bits = 0u - bits;
  }
  int32_t value = static_cast<int32_t>(bits);
  if ((flags & HUX_IN_DATA) != 0) return StoreIntoData(va_arg(*arguments, HuxFormatData*), value) ? 1 : -1;
  if ((flags & HUX_IN_SHORT) != 0 && (flags & HUX_IN_POINTER) == 0) {
    int16_t* target = va_arg(*arguments, int16_t*);
    if (target != nullptr) *target = static_cast<int16_t>(static_cast<uint16_t>(bits & 0xFFFFu));
  } else {
    int32_t* target = va_arg(*arguments, int32_t*);
    if (target != nullptr) *target = value;
  }
  return 1;
}

void RegisterIntegerConversions() {
  static bool registered = false;
  if (registered) return;
  // Set before the work below, so a nested call returns at once.
  registered = true;
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  for (const char* letter = "diouxX"; *letter != 0; ++letter)
    RegisterOutputConversion(*letter, FormatIntegerConversion);
  for (const char* letter = "dDioOuxX"; *letter != 0; ++letter)
    RegisterInputConversion(*letter, ParseIntegerConversion);
}
