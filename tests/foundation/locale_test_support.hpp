// Helpers for the locale tests: a record that owns a copy of a built-in one,
// and a field-by-field comparison that names the fields that differ.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/HuxLocaleStruct.hpp"

namespace localetest {

// Owns the texts and eras of its record from construction to destruction. Copying is deleted
// because a memberwise copy would share those pointers and both destructors would free them.
class OwnedRecord {
 public:
  explicit OwnedRecord(const HuxLocaleStruct& source = usLocaleRecord) {
    // CopyLocaleRecord frees what its target holds, and the member starts out uninitialized, so it
    // has to be cleared before the first copy.
    ClearLocaleRecord(record);
    CopyLocaleRecord(record, source);
  }
  ~OwnedRecord() { FreeLocaleRecord(record); }
  OwnedRecord(const OwnedRecord&) = delete;
  OwnedRecord& operator=(const OwnedRecord&) = delete;

  HuxLocaleStruct record;
};

// Gives a null text a visible form, so that two nulls compare equal and a null differs from an
// empty text.
inline std::string Text(const char* text) { return text != nullptr ? text : "<null>"; }

// A fixed-size text up to its terminator or the end of its field.
inline std::string Field(const char* field, size_t size) {
  // The size is tested before the character, so a field filled to its last byte without a
  // terminator is not read past its end.
  size_t length = 0;
  while (length < size && field[length] != 0) ++length;
  return std::string(field, length);
}

// Name and format are compared as texts, so leftover bytes behind a terminator do not make two
// eras differ.
inline bool SameEra(const HuxEraStruct& a, const HuxEraStruct& b) {
  return a.direction == b.direction && a.startYear == b.startYear && a.firstDay == b.firstDay &&
         a.lastDay == b.lastDay && Field(a.name, sizeof a.name) == Field(b.name, sizeof b.name) &&
         Field(a.format, sizeof a.format) == Field(b.format, sizeof b.format);
}

// The names of the fields in which the records differ, in record order.
inline std::vector<std::string> Differences(const HuxLocaleStruct& a, const HuxLocaleStruct& b) {
  std::vector<std::string> names;
  auto text = [&](const char* name, const char* x, const char* y, size_t size) {
    if (Field(x, size) != Field(y, size)) names.push_back(name);
  };
  // Groupings are compared over their full size, including the bytes after the terminating 0.
  auto bytes = [&](const char* name, const int8_t* x, const int8_t* y, size_t size) {
    if (std::memcmp(x, y, size) != 0) names.push_back(name);
  };
  // Taking the numbers by value avoids binding references to the unaligned fields of the packed
  // record.
  auto number = [&](const char* name, int64_t x, int64_t y) {
    if (x != y) names.push_back(name);
  };
// Both macros use the field name as the reported name and sizeof as the length, so they suit only
// arrays stored in the record, not its pointer texts.
#define LOCALE_TEXT(field) text(#field, a.field, b.field, sizeof a.field)
#define LOCALE_BYTES(field) bytes(#field, a.field, b.field, sizeof a.field)
  LOCALE_TEXT(decimalSeparator);
  LOCALE_TEXT(monDecimalSeparator);
  LOCALE_TEXT(thousandsSeparator);
  LOCALE_TEXT(monThousandsSeparator);
  LOCALE_TEXT(currencySymbol);
  LOCALE_BYTES(grouping);
  LOCALE_BYTES(monGrouping);
  LOCALE_TEXT(intCurrencySymbol);
  number("posCurrencyPrecedes", a.posCurrencyPrecedes, b.posCurrencyPrecedes);
  number("negCurrencyPrecedes", a.negCurrencyPrecedes, b.negCurrencyPrecedes);
  number("fracDigits", a.fracDigits, b.fracDigits);
  number("intFracDigits", a.intFracDigits, b.intFracDigits);
  LOCALE_TEXT(positiveSign);
  number("posSignPosition", a.posSignPosition, b.posSignPosition);
  number("posSeparateBySpace", a.posSeparateBySpace, b.posSeparateBySpace);
  LOCALE_TEXT(negativeSign);
  number("negSignPosition", a.negSignPosition, b.negSignPosition);
  number("negSeparateBySpace", a.negSeparateBySpace, b.negSeparateBySpace);
  // The order must follow the HUX_LOCALE text indices, since entry t names the text that
  // GetLocaleText returns for t. A missing entry would be a null pointer, which cannot be turned
  // into a string.
  static const char* const textNames[HUX_LOCALE_TEXT_COUNT] = {
      "leftParenthesis", "rightParenthesis", "integerInputFormat", "integerOutputFormat",
      "realInputFormat", "realOutputFormat", "timeInputFormats", "timeFormat",
      "timeOutputFormat", "dateInputFormats", "dateOutputFormat", "dateTimeInputFormats",
      "dateTimeOutputFormat", "digits", "alternateDigits"};
  for (size_t t = 0; t < HUX_LOCALE_TEXT_COUNT; ++t)
    if (Text(GetLocaleText(a, t)) != Text(GetLocaleText(b, t))) names.push_back(textNames[t]);
  LOCALE_TEXT(timeSeparator);
  LOCALE_TEXT(dateSeparator);
#undef LOCALE_TEXT
#undef LOCALE_BYTES
  number("calendarCutover", a.calendarCutover, b.calendarCutover);
  number("calendarGap", a.calendarGap, b.calendarGap);
  number("eraCount", a.eraCount, b.eraCount);
  // Unequal counts skip the loop, so neither array is read past its end, and both "eraCount" and
  // "eras" are reported. With equal counts above 0, a null array on either side counts as a
  // difference.
  bool sameEras = a.eraCount == b.eraCount;
  for (int32_t i = 0; sameEras && i < a.eraCount; ++i)
    sameEras = a.eras != nullptr && b.eras != nullptr && SameEra(a.eras[i], b.eras[i]);
  if (!sameEras) names.push_back("eras");
  return names;
}

}  // namespace localetest
