/*
 * Checks a locale record and repairs what it can. CheckLocaleRecord refuses a record whose
 * fixed-size texts, groupings, digits or eras are malformed, then goes through the number and
 * date-time formats and replaces an unacceptable one with the text of usLocaleRecord. Date-time
 * and era formats are judged by IsSafeDateTimeFormat, which compares the candidate's conversions
 * with those of a built-in reference. Repairs go straight into the record, so it may be partly
 * changed even when the answer is false.
 */
#include "foundation/HuxLocaleCheck.hpp"

#include <cstring>

#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxNumberOutput.hpp"

namespace {
// The conversion at text (just after a "%"), one letter or "E"/"L"/"l" and
// the letter after it; its length, 0 at the end of the text.
size_t ConversionLength(const char* text) {
  // A "%" at the very end has no conversion; the 0 lets the scans stop before they step past the
  // terminator.
  if (*text == 0) return 0;
  if ((*text == 'E' || *text == 'L' || *text == 'l') && text[1] != 0) return 2;
  return 1;
}

// Picks out conversions that stand for a further format, such as "%D" or "%EY". The length must be
// 1 or 2, since strchr would also match a terminator.
bool Expands(const char* conversion, size_t length) {
  if (length == 2) return conversion[0] == 'E' && conversion[1] == 'Y';
  return std::strchr("cDrTxX", conversion[0]) != nullptr;
}

bool Holds(const char* text, const char* conversion, size_t length) {
  for (const char* c = text != nullptr ? text : ""; *c != 0; ++c) {
    if (*c != '%') continue;
    ++c;
    size_t found = ConversionLength(c);
    if (found == length && std::memcmp(c, conversion, length) == 0) return true;
    if (found == 0) break;
    // Stops on the conversion's last character and the loop steps past it: in "%%D" the second "%"
    // starts nothing and "D" is plain text.
    c += found - 1;
  }
  return false;
}

// The number formats: the values take them as their own formats are taken,
// with the conversions a number accepts.
struct NumberFormat {
  size_t text;
  bool input;
};
const NumberFormat numberFormats[] = {{HUX_LOCALE_INTEGER_INPUT_FORMAT, true},
                                      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, false},
                                      {HUX_LOCALE_REAL_INPUT_FORMAT, true},
                                      {HUX_LOCALE_REAL_OUTPUT_FORMAT, false}};
// The texts of the date-time engine.
const size_t dateTimeFormats[] = {HUX_LOCALE_TIME_INPUT_FORMATS,      HUX_LOCALE_TIME_FORMAT,
                                  HUX_LOCALE_TIME_OUTPUT_FORMAT,      HUX_LOCALE_DATE_INPUT_FORMATS,
                                  HUX_LOCALE_DATE_OUTPUT_FORMAT,      HUX_LOCALE_DATE_TIME_INPUT_FORMATS,
                                  HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT};
bool UseBuiltinText(HuxLocaleStruct& record, size_t text) {
  return ReplaceLocaleText(record, text, GetLocaleText(usLocaleRecord, text));
}
}  // namespace

// Entries count up to the first 0, which must lie within size: {3, 0} passes, while {3, 3} with
// size 2 and {3, -1, 0} fail.
bool IsValidGrouping(const int8_t* grouping, size_t size) {
  if (grouping == nullptr) return false;
  for (size_t i = 0; i < size; ++i) {
    if (grouping[i] == 0) return true;
    if (grouping[i] < 0) return false;
  }
  return false;
}

bool IsValidDigits(const char* digits) {
  if (digits == nullptr) return false;
  size_t length = std::strlen(digits);
  return length >= HUX_LOCALE_DIGITS_MINIMUM && length <= HUX_LOCALE_DIGITS_MAXIMUM;
}

// An expanding conversion passes only if the reference has the same one: "%D" passes against "%D
// %T" but not against "%m/%d". A null candidate counts as empty and passes.
bool IsSafeDateTimeFormat(const char* candidate, const char* reference) {
  for (const char* c = candidate != nullptr ? candidate : ""; *c != 0; ++c) {
    if (*c != '%') continue;
    ++c;
    if (*c == '%') continue;
    size_t length = ConversionLength(c);
    if (length == 0) break;
    // "%n" is refused whatever the reference holds; "%%n" is a literal percent sign and an "n",
    // skipped above.
    if (length == 1 && *c == 'n') return false;
    if (Expands(c, length) && !Holds(reference, c, length)) return false;
    c += length - 1;
  }
  return true;
}

bool CheckLocaleRecord(HuxLocaleStruct& record) {
  const char* const fixedTexts[] = {record.decimalSeparator, record.monDecimalSeparator,
                                    record.thousandsSeparator, record.monThousandsSeparator,
                                    record.currencySymbol, record.intCurrencySymbol,
                                    record.positiveSign, record.negativeSign,
                                    record.timeSeparator, record.dateSeparator};
  const size_t fixedSizes[] = {sizeof record.decimalSeparator, sizeof record.monDecimalSeparator,
                               sizeof record.thousandsSeparator, sizeof record.monThousandsSeparator,
                               sizeof record.currencySymbol, sizeof record.intCurrencySymbol,
                               sizeof record.positiveSign, sizeof record.negativeSign,
                               sizeof record.timeSeparator, sizeof record.dateSeparator};
  // Each text must end within its own field, or reading it as a string would run on into what
  // follows.
  for (size_t i = 0; i < sizeof fixedSizes / sizeof fixedSizes[0]; ++i)
    if (std::memchr(fixedTexts[i], 0, fixedSizes[i]) == nullptr) return false;
  if (!IsValidGrouping(record.grouping, sizeof record.grouping) ||
      !IsValidGrouping(record.monGrouping, sizeof record.monGrouping) || !IsValidDigits(record.digits) ||
      !IsValidDigits(record.alternateDigits))
    return false;
  // Null eras are accepted only with a count of 0, as the loop below reads the array.
  if (record.eraCount < 0 || (record.eraCount > 0 && record.eras == nullptr)) return false;
  for (int32_t i = 0; i < record.eraCount; ++i) {
    const HuxEraStruct& era = record.eras[i];
    if (std::memchr(era.name, 0, sizeof era.name) == nullptr ||
        std::memchr(era.format, 0, sizeof era.format) == nullptr ||
        !IsSafeDateTimeFormat(era.format, usLocaleRecord.eras[0].format))
      return false;
  }
  for (const NumberFormat& format : numberFormats)
    if (!HuxFormatData::AcceptsFormatList(GetLocaleText(record, format.text),
                                          format.input ? HUX_NUMBER_INPUT_LETTERS : HUX_NUMBER_OUTPUT_LETTERS,
                                          format.input) &&
        !UseBuiltinText(record, format.text))
      return false;
  // A null text passes this test as empty and gets its built-in text in the last loop.
  for (size_t text : dateTimeFormats)
    if (!IsSafeDateTimeFormat(GetLocaleText(record, text), GetLocaleText(usLocaleRecord, text)) &&
        !UseBuiltinText(record, text))
      return false;
  // The formatters take every text as given.
  for (size_t text = 0; text < HUX_LOCALE_TEXT_COUNT; ++text)
    if (GetLocaleText(record, text) == nullptr && !UseBuiltinText(record, text)) return false;
  return true;
}
