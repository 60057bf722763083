/*
 * Checks that reading the system locale on the headless platform succeeds and gives a record equal
 * to usLocaleRecord.
 */
#include <gtest/gtest.h>

#include "../foundation/locale_test_support.hpp"
#include "foundation/HuxLocaleStruct.hpp"

TEST(HeadlessSystemLocale, HasNoSettingsAndKeepsTheUsRecord) {
  localetest::OwnedRecord locale;
  EXPECT_TRUE(HuxLocaleStruct::ReadSystemLocale(locale.record));
  EXPECT_TRUE(localetest::Differences(locale.record, usLocaleRecord).empty());
}
