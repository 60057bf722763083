#include "foundation/HuxBignumText.hpp"

#include <cstring>
#include <initializer_list>

#include "foundation/HuxBignumMath.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxLocaleData.hpp"

namespace {

struct Piece {
  const char* text = "";
  size_t length = 0;
};

// A fixed-size locale field ends at its terminator or at the end of the field.
Piece FieldPiece(const char* field, size_t size) {
  size_t length = 0;
  while (length < size && field[length] != 0) ++length;
  return Piece{field, length};
}

Piece TextPiece(const char* text) { return text != nullptr ? Piece{text, std::strlen(text)} : Piece{}; }

const Piece blank{" ", 1};

// Writing stops before the limit's last byte, which the terminator keeps.
void Put(HuxFormatOutput& output, const char* text, size_t length) {
  for (size_t i = 0; i < length && output.position < output.limit - 1; ++i) *output.position++ = text[i];
}

void Put(HuxFormatOutput& output, const Piece& piece) { Put(output, piece.text, piece.length); }

void PutRepeated(HuxFormatOutput& output, char character, int64_t count) {
  for (int64_t i = 0; i < count && output.position < output.limit - 1; ++i) *output.position++ = character;
}

// The integer digits from the first non-zero one ("0" for none), with the
// thousands separator between groups whose sizes come from the bytes.
size_t IntegerText(const uint16_t* groups, const Piece& separator, const int8_t* grouping, bool group,
                   char* out) {
  int32_t first = 0;
  while (first < HUX_BIGNUM_INTEGER_DIGITS - 1 && BignumDigit(groups, first) == 0) ++first;
  int32_t count = HUX_BIGNUM_INTEGER_DIGITS - first;
  // The group size before each digit, counted from the separator.
  int32_t sizes[10];
  int32_t sizeCount = 0;
  if (group)
    while (sizeCount < 10 && grouping[sizeCount] > 0) {
      sizes[sizeCount] = grouping[sizeCount];
      ++sizeCount;
    }
  // Built from the right, then turned round.
  char reversed[HUX_BIGNUM_INTEGER_DIGITS * 5];
  size_t length = 0;
  int32_t sizeIndex = 0;
  int32_t inGroup = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (sizeCount > 0 && inGroup == sizes[sizeIndex]) {
      for (size_t k = separator.length; k > 0; --k) reversed[length++] = separator.text[k - 1];
      inGroup = 0;
      if (sizeIndex + 1 < sizeCount) ++sizeIndex;
    }
    reversed[length++] = static_cast<char>('0' + BignumDigit(groups, HUX_BIGNUM_INTEGER_DIGITS - 1 - i));
    ++inGroup;
  }
  for (size_t i = 0; i < length; ++i) out[i] = reversed[length - 1 - i];
  return length;
}

// The earliest place where either separator starts, or the end of the text.
const char* FindSeparator(const char* text, const Piece& first, const Piece& second) {
  size_t end = std::strlen(text);
  size_t found = end;
  for (const Piece* separator : {&first, &second}) {
    if (separator->length == 0 || separator->length > end) continue;
    for (size_t at = 0; at + separator->length <= found; ++at)
      if (std::memcmp(text + at, separator->text, separator->length) == 0) {
        found = at;
        break;
      }
  }
  return text + found;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void EndBignumText(HuxFormatOutput& output) {
  if (output.position < output.limit) *output.position = 0;
}

const HuxLocaleStruct& BignumCurrentLocale() {
  return currentLocale != nullptr ? currentLocale->record : usLocaleRecord;
}

const HuxLocaleStruct& BignumCanonicalLocale() {
  return canonicalLocale != nullptr ? canonicalLocale->record : canonicalLocaleRecord;
}

void WriteBignumText(int32_t sign, const uint16_t* groups, const HuxLocaleStruct& locale, int32_t flags,
                     int32_t width, int32_t precision, HuxFormatOutput& output) {
  bool currency = (flags & HUX_OUT_CURRENCY) != 0;
  bool negative = sign != 0;
  Piece decimalSeparator = currency ? FieldPiece(locale.monDecimalSeparator, sizeof locale.monDecimalSeparator)
                                    : FieldPiece(locale.decimalSeparator, sizeof locale.decimalSeparator);
  Piece thousandsSeparator = currency
                                 ? FieldPiece(locale.monThousandsSeparator, sizeof locale.monThousandsSeparator)
                                 : FieldPiece(locale.thousandsSeparator, sizeof locale.thousandsSeparator);
  const int8_t* grouping = currency ? locale.monGrouping : locale.grouping;
  if (precision < 0) precision = currency ? (locale.fracDigits > 0 ? locale.fracDigits : 0) : HUX_BIGNUM_DECIMALS;

  // P1 to P4 go before the number, S1 to S4 after it.
  Piece prefix[4];
  Piece suffix[4];
  if (currency) {
    bool precedes = (negative ? locale.negCurrencyPrecedes : locale.posCurrencyPrecedes) != 0;
    bool space = (negative ? locale.negSeparateBySpace : locale.posSeparateBySpace) != 0 ||
                 (flags & HUX_OUT_BLANK) != 0;
    Piece symbol = FieldPiece(locale.currencySymbol, sizeof locale.currencySymbol);
    if (precedes) {
      prefix[1] = symbol;
      if (space) prefix[2] = blank;
    } else {
      suffix[2] = symbol;
      if (space) suffix[1] = blank;
    }
  }
  Piece signText;
  int32_t position;
  if (negative) {
    signText = FieldPiece(locale.negativeSign, sizeof locale.negativeSign);
    position = (flags & HUX_OUT_PARENS) != 0 ? 0 : locale.negSignPosition;
  } else {
    if ((flags & HUX_OUT_PLUS) != 0) signText = FieldPiece(locale.positiveSign, sizeof locale.positiveSign);
    position = locale.posSignPosition;
  }
  switch (position) {
    case 0:
      if (negative) {
        prefix[0] = TextPiece(locale.leftParenthesis);
        suffix[3] = TextPiece(locale.rightParenthesis);
      } else {
        prefix[0] = blank;
        prefix[3] = blank;
      }
      break;
    case 1: prefix[0] = signText; break;
    case 2: suffix[3] = signText; break;
    case 3: prefix[3] = signText; break;
    case 4: suffix[0] = signText; break;
    default: break;
  }

  char integer[HUX_BIGNUM_INTEGER_DIGITS * 5];
  size_t integerLength = IntegerText(groups, thousandsSeparator, grouping, (flags & HUX_OUT_GROUP) != 0, integer);
  // The first `precision` decimals as they are (not rounded), then zeros.
  char fraction[HUX_BIGNUM_DECIMALS];
  int32_t fractionDigits = precision < HUX_BIGNUM_DECIMALS ? precision : HUX_BIGNUM_DECIMALS;
  for (int32_t i = 0; i < fractionDigits; ++i)
    fraction[i] = static_cast<char>('0' + BignumDigit(groups, HUX_BIGNUM_INTEGER_DIGITS + i));
  int64_t extraZeros = static_cast<int64_t>(precision) - fractionDigits;

  int64_t length = static_cast<int64_t>(integerLength);
  if (precision > 0) length += static_cast<int64_t>(decimalSeparator.length) + precision;
  for (const Piece& piece : prefix) length += static_cast<int64_t>(piece.length);
  for (const Piece& piece : suffix) length += static_cast<int64_t>(piece.length);
  int64_t padding = width > length ? width - length : 0;

  if ((flags & HUX_OUT_LEFT) == 0) PutRepeated(output, ' ', padding);
  for (const Piece& piece : prefix) Put(output, piece);
  Put(output, integer, integerLength);
  if (precision > 0) {
    Put(output, decimalSeparator);
    Put(output, fraction, static_cast<size_t>(fractionDigits));
    PutRepeated(output, '0', extraZeros);
  }
  for (const Piece& piece : suffix) Put(output, piece);
  if ((flags & HUX_OUT_LEFT) != 0) PutRepeated(output, ' ', padding);
  EndBignumText(output);
}

int32_t ScanBignumText(const char** text, int32_t flags, const HuxLocaleStruct& locale, int32_t& sign,
                       uint16_t* groups) {
  sign = 0;
  std::memset(groups, 0, sizeof(HuxBignumGroups));
  const char* p = *text;
  if ((flags & HUX_IN_NO_SKIP) == 0)
    while (*p != 0 && IsLatin1Space(static_cast<unsigned char>(*p))) ++p;

  Piece negativeSign = FieldPiece(locale.negativeSign, sizeof locale.negativeSign);
  char negativeText[sizeof locale.negativeSign + 1] = {};
  std::memcpy(negativeText, negativeSign.text, negativeSign.length);
  bool negative = *p == '(' || (negativeSign.length > 0 && std::strstr(p, negativeText) != nullptr);

  // The integer part is the digits before the first separator of either kind.
  Piece monetary = FieldPiece(locale.monDecimalSeparator, sizeof locale.monDecimalSeparator);
  Piece decimal = FieldPiece(locale.decimalSeparator, sizeof locale.decimalSeparator);
  const char* separator = FindSeparator(p, monetary, decimal);
  int32_t integerDigits = 0;
  for (const char* q = p; q < separator; ++q)
    if (IsDigit(*q)) ++integerDigits;
  if (integerDigits > HUX_BIGNUM_INTEGER_DIGITS) return HUX_BIGNUM_TOO_MANY_DIGITS;

  // Every digit of the rest follows on; the scan ends after the eighth decimal.
  int32_t index = HUX_BIGNUM_INTEGER_DIGITS - integerDigits;
  bool anyDigit = false;
  static const uint16_t placeValue[4] = {1000, 100, 10, 1};
  while (*p != 0 && index < HUX_BIGNUM_DIGITS) {
    if (IsDigit(*p)) {
      groups[index / 4] = static_cast<uint16_t>(groups[index / 4] + (*p - '0') * placeValue[index % 4]);
      ++index;
      anyDigit = true;
    }
    ++p;
  }
  if (!anyDigit) {
    std::memset(groups, 0, sizeof(HuxBignumGroups));
    return HUX_BIGNUM_NO_DIGITS;
  }
  sign = negative && !IsBignumZero(groups) ? 1 : 0;
  *text = p;
  return HUX_BIGNUM_SCANNED;
}
