// The date-time value: calendar conversion with the cut-over, components,
// arithmetic, comparison, the blank value and the stored record.
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/HuxCalendar.hpp"

namespace {

constexpr int32_t kCutover = 2299160;
constexpr uint16_t kGap = 11;

struct DatePair {
  int32_t year, month, day;
  int32_t dayNumber;
  int32_t weekday;
};

// Dates people can check elsewhere; years below 1 are BC (-1 is 1 BC).
const DatePair datePairs[] = {
    {2000, 2, 29, 2451604, 2},   {2000, 1, 1, 2451545, 6},    {1970, 1, 1, 2440588, 4},
    {2024, 2, 29, 2460370, 4},   {9999, 12, 31, 5373484, 5},  {1600, 3, 1, 2305508, 3},
    {1582, 10, 4, 2299160, 4},   {1582, 10, 15, 2299161, 5},  {1582, 10, 16, 2299162, 6},
    {1, 1, 1, 1721424, 6},       {-1, 12, 31, 1721423, 5},    {-44, 3, 15, 1705426, 3},
    {-4713, 1, 1, 0, 1},         {-4714, 12, 31, -1, 0},      {-4717, 3, 1, -1401, 0},
};

TEST(Calendar, DatesAndDayNumbersConvertBothWays) {
  for (const DatePair& c : datePairs) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    int32_t number = 12345;
    ASSERT_TRUE(DayNumberFromDate(c.year, c.month, c.day, kCutover, kGap, number));
    EXPECT_EQ(number, c.dayNumber);
    int32_t year = 0, month = 0, day = 0;
    DateFromDayNumber(c.dayNumber, kCutover, year, month, day);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(WeekdayOfDayNumber(c.dayNumber), c.weekday);
  }
}

TEST(Calendar, EveryDayReadsBackToItself) {
  // Both sides of the cut-over, before day 0 and far out.
  const int32_t starts[] = {-3000000, -2000, 0, 1721000, 2298000, 2451000, 5373000, 2000000000};
  for (int32_t start : starts)
    for (int32_t number = start; number < start + 1500; ++number) {
      int32_t year, month, day, back = 0;
      DateFromDayNumber(number, kCutover, year, month, day);
      ASSERT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << number;
      ASSERT_NE(year, 0) << number;
      ASSERT_TRUE(DayNumberFromDate(year, month, day, kCutover, kGap, back));
      ASSERT_EQ(back, number) << year << "-" << month << "-" << day;
    }
}

TEST(Calendar, LaterCutoverCountsTheDaysBetweenAsJulian) {
  // A calendar that changed in September 1752, skipping eleven days.
  const int32_t cutover = 2361221;
  const uint16_t gap = 12;
  int32_t number = 0;
  ASSERT_TRUE(DayNumberFromDate(1752, 9, 2, cutover, gap, number));
  EXPECT_EQ(number, 2361221);
  ASSERT_TRUE(DayNumberFromDate(1752, 9, 14, cutover, gap, number));
  EXPECT_EQ(number, 2361222);
  // 1 January 1700 is a Julian date there, and reads back as one.
  ASSERT_TRUE(DayNumberFromDate(1700, 1, 1, cutover, gap, number));
  int32_t year, month, day;
  DateFromDayNumber(number, cutover, year, month, day);
  EXPECT_EQ(year * 10000 + month * 100 + day, 17000101);
  EXPECT_EQ(number, 2341983);
}

TEST(Calendar, MonthsAndDaysOutsideTheirRangeCarry) {
  struct Case {
    int64_t year, month, day;
    int32_t expectYear, expectMonth, expectDay;
  } cases[] = {
      {1999, 13, 15, 2000, 1, 15}, {2000, 0, 15, 1999, 12, 15},  {2000, 23, 1, 2001, 11, 1},
      {2000, -10, 1, 1999, 2, 1},  {2000, -12, 1, 1998, 12, 1},  {2000, 1, 32, 2000, 2, 1},
      {2000, 3, 0, 2000, 2, 29},   {2000, 1, -30, 1999, 12, 1},  {-1, 13, 1, 1, 1, 1},
      {1, 0, 1, -1, 12, 1},        {2000, 2, 366, 2001, 1, 31},
  };
  for (const Case& c : cases) {
    int32_t number = 0, year, month, day;
    ASSERT_TRUE(DayNumberFromDate(c.year, c.month, c.day, kCutover, kGap, number));
    DateFromDayNumber(number, kCutover, year, month, day);
    EXPECT_EQ(year, c.expectYear) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(month, c.expectMonth) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(day, c.expectDay) << c.year << " " << c.month << " " << c.day;
  }
}

TEST(Calendar, YearZeroIsTakenAsOneBC) {
  int32_t zero = 0, minusOne = 1;
  ASSERT_TRUE(DayNumberFromDate(0, 6, 1, kCutover, kGap, zero));
  ASSERT_TRUE(DayNumberFromDate(-1, 6, 1, kCutover, kGap, minusOne));
  EXPECT_EQ(zero, minusOne);
}

TEST(Calendar, DatesBeyondThirtyTwoBitDayNumbersAreRefused) {
  int32_t number = 77;
  EXPECT_FALSE(DayNumberFromDate(6000000, 1, 1, kCutover, kGap, number));
  EXPECT_FALSE(DayNumberFromDate(-6000000, 1, 1, kCutover, kGap, number));
  EXPECT_FALSE(DayNumberFromDate(2000, 1, int64_t{1} << 50, kCutover, kGap, number));
  EXPECT_FALSE(DayNumberFromDate(INT64_MIN, INT64_MIN, INT64_MIN, kCutover, kGap, number));
  EXPECT_EQ(number, 77);
  EXPECT_TRUE(DayNumberFromDate(5000000, 1, 1, kCutover, kGap, number));
}

TEST(Calendar, LeapYearsFollowTheGregorianRule) {
  EXPECT_TRUE(IsLeapYearNumber(2000));
  EXPECT_TRUE(IsLeapYearNumber(2024));
  EXPECT_FALSE(IsLeapYearNumber(1900));
  EXPECT_FALSE(IsLeapYearNumber(2023));
  EXPECT_FALSE(IsLeapYearNumber(1500));  // the rule holds before the cut-over too
}

}  // namespace
