// The locale record: separators, currency, signs, digits, the default formats
// of the value types, the calendar cut-over and the eras. Byte-packed; the
// fixed-size texts are terminated inside their fields.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct HuxEraStruct {
  uint16_t direction;  // non-zero: years count forward from the first day
  uint16_t startYear;  // era year of the first day
  int32_t firstDay;    // Julian day numbers
  int32_t lastDay;
  char name[6];
  char format[8];  // the date-time format that writes a year of this era
};

struct HuxLocaleStruct {
  char decimalSeparator[4];
  char monDecimalSeparator[4];
  char thousandsSeparator[4];
  char monThousandsSeparator[4];
  char currencySymbol[8];
  int8_t grouping[10];  // group sizes from the right, a 0 ends the list
  int8_t monGrouping[10];
  char intCurrencySymbol[5];
  int32_t posCurrencyPrecedes;
  int32_t negCurrencyPrecedes;
  int32_t fracDigits;
  int32_t intFracDigits;
  char positiveSign[4];
  // Sign positions: 0 enclosed, 1 before everything, 2 after everything,
  // 3 just before the digits, 4 just after them.
  int32_t posSignPosition;
  int32_t posSeparateBySpace;
  char negativeSign[4];
  int32_t negSignPosition;
  int32_t negSeparateBySpace;
  // The owned texts; input formats are newline-separated lists.
  char* leftParenthesis;
  char* rightParenthesis;
  char* integerInputFormat;
  char* integerOutputFormat;
  char* realInputFormat;
  char* realOutputFormat;
  char* timeInputFormats;
  char* timeFormat;
  char* timeOutputFormat;
  char* dateInputFormats;
  char* dateOutputFormat;
  char* dateTimeInputFormats;
  char* dateTimeOutputFormat;
  char* digits;  // ten digit characters, then up to nine unit characters
  char* alternateDigits;
  char timeSeparator[4];
  char dateSeparator[4];
  int32_t calendarCutover;  // last Julian day counted by Julian rules
  uint16_t calendarGap;
  int32_t eraCount;
  HuxEraStruct* eras;

  // Fills a record that holds the built-in "US" values from the platform's
  // regional settings; answers true.
  static bool ReadSystemLocale(HuxLocaleStruct& record);
};

#pragma pack(pop)

static_assert(sizeof(HuxEraStruct) == 26, "the era row is 26 bytes");
static_assert(sizeof(HuxLocaleStruct) == 171, "the locale record is 171 bytes");

// The owned texts, numbered in record order.
enum HuxLocaleText : size_t {
  HUX_LOCALE_LEFT_PARENTHESIS,
  HUX_LOCALE_RIGHT_PARENTHESIS,
  HUX_LOCALE_INTEGER_INPUT_FORMAT,
  HUX_LOCALE_INTEGER_OUTPUT_FORMAT,
  HUX_LOCALE_REAL_INPUT_FORMAT,
  HUX_LOCALE_REAL_OUTPUT_FORMAT,
  HUX_LOCALE_TIME_INPUT_FORMATS,
  HUX_LOCALE_TIME_FORMAT,
  HUX_LOCALE_TIME_OUTPUT_FORMAT,
  HUX_LOCALE_DATE_INPUT_FORMATS,
  HUX_LOCALE_DATE_OUTPUT_FORMAT,
  HUX_LOCALE_DATE_TIME_INPUT_FORMATS,
  HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT,
  HUX_LOCALE_DIGITS,
  HUX_LOCALE_ALTERNATE_DIGITS,
  HUX_LOCALE_TEXT_COUNT
};

// The built-in records; their texts and eras are static and never freed.
extern const HuxLocaleStruct usLocaleRecord;
extern const HuxLocaleStruct canonicalLocaleRecord;

// The owned texts by number (the fields are unaligned, so they are reached
// through these rather than by address).
char* GetLocaleText(const HuxLocaleStruct& record, size_t text);
void SetLocaleText(HuxLocaleStruct& record, size_t text, char* value);
// Replaces an owned text by a copy of the value (null stays null) and frees
// the old one; false, with the old text kept, when no copy can be made.
bool ReplaceLocaleText(HuxLocaleStruct& record, size_t text, const char* value);

// A record with no texts and no eras, every other field zero.
void ClearLocaleRecord(HuxLocaleStruct& record);
// Frees the owned texts and the era array and sets them null (no eras).
void FreeLocaleRecord(HuxLocaleStruct& record);
// Frees the target's own texts and eras, then makes it a deep copy of the
// source. False when memory runs out; the target then holds no texts.
bool CopyLocaleRecord(HuxLocaleStruct& target, const HuxLocaleStruct& source);
