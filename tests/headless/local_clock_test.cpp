#include <gtest/gtest.h>

#include "platform/HuxLocalClock.hpp"
#include "platform/headless/HuxHeadless.hpp"

TEST(HeadlessClock, AnswersTheSystemTimeOrTheFixedOne) {
  HuxLocalTimeStruct now{};
  ASSERT_TRUE(ReadLocalTime(now));
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
  EXPECT_TRUE(now.minute >= 0 && now.minute <= 59);
  EXPECT_TRUE(now.second >= 0 && now.second <= 59);
  EXPECT_TRUE(now.hundredths >= 0 && now.hundredths <= 99);

  const HuxLocalTimeStruct fixed{2024, 2, 29, 13, 5, 9, 25};
  HuxHeadless::fixedLocalTime = &fixed;
  ASSERT_TRUE(ReadLocalTime(now));
  HuxHeadless::fixedLocalTime = nullptr;
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.hundredths, 25);
}
