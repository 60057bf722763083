#include "foundation/HuxBignumText.hpp"

#include <cstring>
#include <initializer_list>

#include "foundation/HuxBignumMath.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxNumberOutput.hpp"

namespace {

// The integer digits from the first non-zero one ("0" for none), with the
// thousands separator between groups whose sizes come from the bytes.
size_t IntegerText(const uint16_t* groups, const HuxTextPiece& separator, const int8_t* grouping, bool group,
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
const char* FindSeparator(const char* text, const HuxTextPiece& first, const HuxTextPiece& second) {
  size_t end = std::strlen(text);
  size_t found = end;
  for (const HuxTextPiece* separator : {&first, &second}) {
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

const HuxLocaleStruct& BignumCurrentLocale() { return NumberLocale(); }

const HuxLocaleStruct& BignumCanonicalLocale() {
  return canonicalLocale != nullptr ? canonicalLocale->record : canonicalLocaleRecord;
}

void WriteBignumText(int32_t sign, const uint16_t* groups, const HuxLocaleStruct& locale, int32_t flags,
                     int32_t width, int32_t precision, HuxFormatOutput& output) {
  bool currency = (flags & HUX_OUT_CURRENCY) != 0;
  HuxTextPiece decimalSeparator =
      currency ? FieldPiece(locale.monDecimalSeparator, sizeof locale.monDecimalSeparator)
               : FieldPiece(locale.decimalSeparator, sizeof locale.decimalSeparator);
  HuxTextPiece thousandsSeparator =
      currency ? FieldPiece(locale.monThousandsSeparator, sizeof locale.monThousandsSeparator)
               : FieldPiece(locale.thousandsSeparator, sizeof locale.thousandsSeparator);
  const int8_t* grouping = currency ? locale.monGrouping : locale.grouping;
  if (precision < 0) precision = currency ? (locale.fracDigits > 0 ? locale.fracDigits : 0) : HUX_BIGNUM_DECIMALS;

  // The " " flag separates the currency symbol, and the whole text counts
  // for the width: the bignum's own rules beside the integer and real ones.
  HuxNumberAffixes affixes;
  BuildNumberAffixes(locale, sign != 0, flags, affixes, true);

  // The integer digits, then the separator and the first `precision`
  // decimals as they are (not rounded); zeros beyond the eighth.
  char number[HUX_BIGNUM_INTEGER_DIGITS * 5 + sizeof locale.decimalSeparator + HUX_BIGNUM_DECIMALS];
  size_t length = IntegerText(groups, thousandsSeparator, grouping, (flags & HUX_OUT_GROUP) != 0, number);
  HuxNumberField field;
  if (precision > 0) {
    std::memcpy(number + length, decimalSeparator.text, decimalSeparator.length);
    length += decimalSeparator.length;
    int32_t digits = precision < HUX_BIGNUM_DECIMALS ? precision : HUX_BIGNUM_DECIMALS;
    for (int32_t i = 0; i < digits; ++i)
      number[length++] = static_cast<char>('0' + BignumDigit(groups, HUX_BIGNUM_INTEGER_DIGITS + i));
    field.excessZeros = static_cast<int64_t>(precision) - digits;
  }
  field.head = HuxTextPiece{number, length};
  field.wholeText = true;
  WriteNumberField(output, affixes, flags, width, field);
}

int32_t ScanBignumText(const char** text, int32_t flags, const HuxLocaleStruct& locale, int32_t& sign,
                       uint16_t* groups) {
  sign = 0;
  std::memset(groups, 0, sizeof(HuxBignumGroups));
  const char* p = *text;
  if ((flags & HUX_IN_NO_SKIP) == 0)
    while (*p != 0 && IsLatin1Space(static_cast<unsigned char>(*p))) ++p;

  HuxTextPiece negativeSign = FieldPiece(locale.negativeSign, sizeof locale.negativeSign);
  char negativeText[sizeof locale.negativeSign + 1] = {};
  std::memcpy(negativeText, negativeSign.text, negativeSign.length);
  bool negative = *p == '(' || (negativeSign.length > 0 && std::strstr(p, negativeText) != nullptr);

  // The integer part is the digits before the first separator of either kind.
  HuxTextPiece monetary = FieldPiece(locale.monDecimalSeparator, sizeof locale.monDecimalSeparator);
  HuxTextPiece decimal = FieldPiece(locale.decimalSeparator, sizeof locale.decimalSeparator);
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
