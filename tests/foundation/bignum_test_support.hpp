// Helpers for the bignum tests: values built from and shown as plain digit
// texts without the formatting engine, and a fixture with the built-in "US"
// locale current.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/HuxBignumData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "i18n_test_support.hpp"

namespace bignumtest {

// "[-]digits[.digits]" straight into the groups.
inline HuxBignumData Big(const std::string& text) {
  HuxBignumData value;
  size_t at = 0;
  if (!text.empty() && text[0] == '-') at = 1;
  size_t point = text.find('.');
  std::string integer = text.substr(at, point == std::string::npos ? std::string::npos : point - at);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  std::string digits = std::string(32 - integer.size(), '0') + integer + fraction + std::string(8 - fraction.size(), '0');
  for (int i = 0; i < 40; ++i)
    value.groups[i / 4] = static_cast<uint16_t>(value.groups[i / 4] * 10 + (digits[i] - '0'));
  value.sign = at;
  return value;
}

// "[-]integer.dddddddd", a "-" for any set sign (so a negative zero shows).
inline std::string Show(const HuxBignumData& value) {
  std::string digits;
  for (int i = 0; i < 40; ++i) digits += static_cast<char>('0' + BignumDigit(value.groups, i));
  size_t first = digits.find_first_not_of('0');
  std::string integer = first == std::string::npos || first >= 32 ? "0" : digits.substr(first, 32 - first);
  return (value.sign != 0 ? "-" : "") + integer + "." + digits.substr(32);
}

inline std::string Nines(size_t count) { return std::string(count, '9'); }

class BignumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    i18ntest::ResetI18n();
    EnsureDefaultLocale("US");
  }
  void TearDown() override { i18ntest::ResetI18n(); }
};

}  // namespace bignumtest
