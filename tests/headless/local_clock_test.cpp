/*
 * Checks the local clock of the headless platform: with no fixed time set, a reading falls within
 * the calendar's ranges, and a fixed time put into the shared headless state is read back in its
 * place. The later test builds date, time and timestamp objects on such a fixed time, which makes
 * their values exact enough to compare.
 */
#include <gtest/gtest.h>

#include "../foundation/datetime_test_support.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxLocalClock.hpp"
#include "foundation/HuxTimeData.hpp"
#include "foundation/HuxUTimeData.hpp"
#include "platform/headless/HuxHeadless.hpp"

TEST(HeadlessClock, AnswersTheSystemTimeOrTheFixedOne) {
  HuxHeadlessScope headless;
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
  // The state keeps only a pointer, so the struct must outlive the readings.
  HuxHeadless::state.fixedLocalTime = &fixed;
  ASSERT_TRUE(ReadLocalTime(now));
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.hundredths, 25);
}

namespace {
class HeadlessNow : public datetimetest::DateTimeTest {
 protected:
  HuxHeadlessScope headless;
};
}  // namespace

TEST_F(HeadlessNow, ClearTakesTheClockWithHundredths) {
  const HuxLocalTimeStruct fixed{2024, 2, 29, 13, 5, 9, 25};
  HuxHeadless::state.fixedLocalTime = &fixed;
  HuxUTimeData now;
  EXPECT_EQ(datetimetest::Describe(now), "2024-02-29 13:05:09.250");
  HuxDateData today;
  HuxTimeData time;
  EXPECT_EQ(today.Compare(now), 0);
  EXPECT_EQ(time.Compare(now), 0);
  // Another value and an error code go in first, so that Clear has both to replace.
  now.SetValue(1999, 1, 1, 0, 0, 0, 0);
  now.error = 5;
  now.Clear();
  EXPECT_EQ(datetimetest::Describe(now), "2024-02-29 13:05:09.250");
  EXPECT_EQ(now.error, 0);
}
