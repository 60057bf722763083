// Helpers for the integer and real tests: a current locale made for a test
// and put back afterwards, texts written and read through the engines, and
// the conversion handlers called directly where the text position matters.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxLocaleStruct.hpp"
#include "i18n_test_support.hpp"

namespace numbertest {

// A fixed-size field set from a text that fits it.
template <size_t N>
void SetField(char (&field)[N], const char* text) {
  ASSERT_LT(std::strlen(text), N);
  std::memset(field, 0, N);
  std::memcpy(field, text, std::strlen(text));
}

// A locale record that owns its texts, starting from the built-in "US" one.
class Record {
 public:
  HuxLocaleStruct record;
  Record() {
    ClearLocaleRecord(record);
    CopyLocaleRecord(record, usLocaleRecord);
  }
  ~Record() { FreeLocaleRecord(record); }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;
  void Text(size_t which, const char* value) { ReplaceLocaleText(record, which, value); }
};

// "," for the decimal separator, "." between thousands, the currency
// "EUR" after the amount with a blank, "·" for the currency decimal
// separator, and alternate digits with units for ten and hundred.
inline void MakeCommaLocale(Record& r) {
  SetField(r.record.decimalSeparator, ",");
  SetField(r.record.monDecimalSeparator, "\xB7");
  SetField(r.record.thousandsSeparator, ".");
  SetField(r.record.monThousandsSeparator, ".");
  SetField(r.record.currencySymbol, "EUR");
  r.record.grouping[0] = 3;
  r.record.grouping[1] = 0;
  r.record.posCurrencyPrecedes = 0;
  r.record.negCurrencyPrecedes = 0;
  r.record.posSeparateBySpace = 1;
  r.record.negSeparateBySpace = 1;
  r.Text(HUX_LOCALE_ALTERNATE_DIGITS, "ABCDEFGHIJth");
}

// Makes a locale of the record current for its lifetime, in a service
// started afresh (the canonical locale among its own) and emptied again
// afterwards.
class CurrentLocale {
 public:
  explicit CurrentLocale(const HuxLocaleStruct& record) : locale(record) {
    i18ntest::ResetI18n();
    InitializeI18n(nullptr);
    saved = currentLocale;
    currentLocale = &locale;
  }
  ~CurrentLocale() {
    currentLocale = saved;
    i18ntest::ResetI18n();
  }
  CurrentLocale(const CurrentLocale&) = delete;
  CurrentLocale& operator=(const CurrentLocale&) = delete;

  HuxLocaleData locale;
  HuxLocaleData* saved = nullptr;
};

// The engine's text for a format and one argument, in a roomy buffer.
inline std::string Format(const char* format, ...) {
  char buffer[1024];
  va_list arguments;
  va_start(arguments, format);
  FormatTextArgs(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return buffer;
}

// A handler called directly: what it wrote into a buffer of the size.
inline std::string CallOutput(HuxOutputHandler handler, size_t size, char letter, int32_t flags,
                              int32_t width, int32_t precision, ...) {
  std::string buffer(size + 8, '#');
  HuxFormatOutput output{&buffer[0], &buffer[0] + size};
  va_list arguments;
  va_start(arguments, precision);
  handler(&arguments, output, letter, flags, width, precision);
  va_end(arguments);
  // Nothing past the limit is touched.
  EXPECT_EQ(buffer.substr(size), std::string(8, '#'));
  EXPECT_LE(output.position, &buffer[0] + size - 1);
  return std::string(buffer.c_str());
}

// A handler called directly on a text: its answer and the characters it
// moved over.
struct Read {
  int32_t answer;
  int32_t used;
};

inline Read CallInput(HuxInputHandler handler, const char* text, char letter, int32_t flags, int32_t width,
                      ...) {
  const char* position = text;
  const char* format = "";
  va_list arguments;
  va_start(arguments, width);
  int32_t answer = handler(&arguments, &position, letter, flags, width, &format);
  va_end(arguments);
  return Read{answer, static_cast<int32_t>(position - text)};
}

}  // namespace numbertest
