// Helpers for the date-time tests: the built-in "US" locale and the built-in
// name tables for each test, values described as text, and a counter of the
// notices a value sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxUTimeData.hpp"
#include "i18n_test_support.hpp"

namespace datetimetest {

class DateTimeTest : public i18ntest::I18nTest {
 protected:
  void SetUp() override {
    I18nTest::SetUp();
    // "US" by name: the built-in record, whatever the system's settings.
    InitializeI18n("en_US");
  }
};

// "2000-02-29 13:05:09.250", or "blank".
inline std::string Describe(const HuxUTimeData& value) {
  if (value.IsBlank()) return "blank";
  int32_t year, month, day, hour, minute, second, millisecond;
  value.GetDate(&year, &month, &day, nullptr);
  value.GetTime(&hour, &minute, &second, &millisecond);
  char text[64];
  std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d.%03d", static_cast<int>(year),
                static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
                static_cast<int>(minute), static_cast<int>(second), static_cast<int>(millisecond));
  return text;
}

inline std::string Format(const HuxUTimeData& value, const char* format, int32_t size = 256) {
  std::string buffer(static_cast<size_t>(size > 0 ? size : 1), '\x7f');
  value.FormatDateTime(&buffer[0], size, format);
  return buffer.c_str();
}

// Counts the change notices a data object sends.
struct NoticeCounter {
  int changes = 0;
  static int32_t Count(void* object, int32_t kind) {
    if (kind == 2) ++static_cast<NoticeCounter*>(object)->changes;
    return 0;
  }
  void Watch(HuxData& data) { data.AddObserver(this, Count, 2); }
  void Leave(HuxData& data) { data.RemoveObserver(this, Count); }
};

}  // namespace datetimetest
