// The date-time value: calendar conversion with the cut-over, components,
// arithmetic, comparison, the blank value and the stored record.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "datetime_test_support.hpp"
#include "file_test_support.hpp"
#include "foundation/HuxCalendar.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

// The last Julian day, 4 October 1582; day number 2299161 is the first Gregorian one, 15 October.
constexpr int32_t kCutover = 2299160;
// The difference of the two days of the month at the cut-over, 15 - 4 = 11, which is one more than
// the ten dates skipped.
constexpr uint16_t kGap = 11;

// Weekdays run from 0 for Sunday to 6 for Saturday. Day number 0 is a Monday, so the weekday is
// the day number plus one, modulo 7: 2451545 gives 6, a Saturday.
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
    // Starts with a value that no row expects, so that an output left unwritten is noticed.
    int32_t number = 12345;
    ASSERT_TRUE(DayNumberFromDate(c.year, c.month, c.day, kCutover, kGap, number));
    EXPECT_EQ(number, c.dayNumber);
    int32_t year = 0, month = 0, day = 0;
    // Fed from the table and not from the number just computed, so each direction is checked on
    // its own.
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
  // Each run of 1500 days is longer than a four-year cycle of 1461 days. The run from 1721000
  // crosses from 1 BC to AD 1 at 1721424, and the run from 2298000 crosses the cut-over.
  for (int32_t start : starts)
    for (int32_t number = start; number < start + 1500; ++number) {
      int32_t year, month, day, back = 0;
      DateFromDayNumber(number, kCutover, year, month, day);
      ASSERT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << number;
      // There is no year 0: the year before 1 is -1.
      ASSERT_NE(year, 0) << number;
      ASSERT_TRUE(DayNumberFromDate(year, month, day, kCutover, kGap, back));
      ASSERT_EQ(back, number) << year << "-" << month << "-" << day;
    }
}

TEST(Calendar, LaterCutoverCountsTheDaysBetweenAsJulian) {
  // A calendar that changed in September 1752, skipping eleven days.
  const int32_t cutover = 2361221;
  // Again the difference of the days of the month, 14 - 2 = 12, for eleven skipped dates.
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
  // Packs the date into one number to compare it at once: 1700 * 10000 + 1 * 100 + 1 = 17000101.
  EXPECT_EQ(year * 10000 + month * 100 + day, 17000101);
  // As a Gregorian date, 1 January 1700 would be 2341973; the Julian calendar was ten days behind
  // then, hence the higher number.
  EXPECT_EQ(number, 2341983);
}

TEST(Calendar, MonthsAndDaysOutsideTheirRangeCarry) {
  // Month 0 is December of the year before and day 0 the last day of the month before. So month
  // -10 of 2000 is February 1999, and day 0 of March 2000 is 29 February. Carrying over the year
  // skips 0: month 13 of year -1 is January of year 1.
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
    // The carried date is seen by converting the day number back, since DayNumberFromDate gives
    // out nothing but the number.
    DateFromDayNumber(number, kCutover, year, month, day);
    EXPECT_EQ(year, c.expectYear) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(month, c.expectMonth) << c.year << " " << c.month << " " << c.day;
    EXPECT_EQ(day, c.expectDay) << c.year << " " << c.month << " " << c.day;
  }
}

TEST(Calendar, YearZeroIsTakenAsOneBC) {
  // The two start out different, so that they can't agree merely because neither was written.
  int32_t zero = 0, minusOne = 1;
  ASSERT_TRUE(DayNumberFromDate(0, 6, 1, kCutover, kGap, zero));
  ASSERT_TRUE(DayNumberFromDate(-1, 6, 1, kCutover, kGap, minusOne));
  EXPECT_EQ(zero, minusOne);
}

TEST(Calendar, DatesBeyondThirtyTwoBitDayNumbersAreRefused) {
  // A refused date must leave the output as it was, so 77 has to survive the four calls below.
  int32_t number = 77;
  // Six million years are about 2191 million days, past the 32-bit limit of 2147483647; the five
  // million accepted below are about 1826 million and fit.
  EXPECT_FALSE(DayNumberFromDate(6000000, 1, 1, kCutover, kGap, number));
  EXPECT_FALSE(DayNumberFromDate(-6000000, 1, 1, kCutover, kGap, number));
  EXPECT_FALSE(DayNumberFromDate(2000, 1, int64_t{1} << 50, kCutover, kGap, number));
  // The extremes of all three arguments at once must be refused too, so the range has to be
  // checked without the arithmetic itself overflowing.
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

using datetimetest::DateTimeTest;
using datetimetest::Describe;
using datetimetest::NoticeCounter;

// Adds nothing to the shared fixture but a suite name of its own.
class UTime : public DateTimeTest {};

TEST_F(UTime, SetValueCountsDaysWithTheLocaleCutover) {
  for (const DatePair& c : datePairs) {
    // No cut-over is passed here, unlike in the calendar functions, yet the same table must hold.
    HuxUTimeData value(c.year, c.month, c.day, 0, 0, 0, 0);
    EXPECT_EQ(value.day, c.dayNumber) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(value.milliseconds, 0);
    int32_t year = 0, month = 0, day = 0, weekday = -1;
    value.GetDate(&year, &month, &day, &weekday);
    // Month and day take the sign of the year, so that dates BC pack cleanly too: -44, 3, 15
    // becomes -440000 - 315 = -440315.
    EXPECT_EQ(year * 10000 + (year < 0 ? -1 : 1) * (month * 100 + day),
              c.year * 10000 + (c.year < 0 ? -1 : 1) * (c.month * 100 + c.day));
    EXPECT_EQ(weekday, c.weekday);
  }
}

TEST_F(UTime, TheFirstGregorianDayFollowsTheLastJulianOne) {
  HuxUTimeData last(1582, 10, 4, 0, 0, 0, 0);
  HuxUTimeData first(1582, 10, 15, 0, 0, 0, 0);
  EXPECT_EQ(first.day - last.day, 1);
  EXPECT_EQ(Describe(first), "1582-10-15 00:00:00.000");
  ++last;  // one second on
  // The days differ, so the result is the difference in days, although the two moments are one
  // second less than a day apart.
  EXPECT_EQ(first.Compare(last), 1);
}

TEST_F(UTime, DatesReadBySetValueAreSetAgainUnchanged) {
  // GetDate numbers the years before AD 1 as -1, -2, ...: SetValue takes
  // them the same way, so that a value read and set again stays where it is.
  const int32_t days[] = {0, 1, 365, 1000000, 1705426, 1721057, 1721423, 1721424, 2299160, 2299161, 2451545};
  for (int32_t number : days) {
    // With year and month 0 the third argument is taken as a day number. The hour of 10 is needed
    // for number 0, since all zeros would make the blank value.
    HuxUTimeData value(0, 0, number, 10, 0, 0, 0);
    int32_t year, month, day;
    value.GetDate(&year, &month, &day, nullptr);
    HuxUTimeData again(year, month, day, 10, 0, 0, 0);
    EXPECT_EQ(again.day, number) << year << "-" << month << "-" << day;
  }
}

TEST_F(UTime, BlankValueAndDayNumbersWithoutADate) {
  // All zeros stand for the blank value, which is kept as day 0 with -1 milliseconds.
  HuxUTimeData blank(0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(blank.IsBlank());
  EXPECT_EQ(blank.day, 0);
  EXPECT_EQ(blank.milliseconds, -1);
  // Set to 9 so that the zeros expected below must have been written by the calls.
  int32_t year = 9, month = 9, day = 9, weekday = 9, hour = 9, minute = 9, second = 9, ms = 9;
  blank.GetDate(&year, &month, &day, &weekday);
  blank.GetTime(&hour, &minute, &second, &ms);
  EXPECT_EQ(year + month + day + hour + minute + second + ms, 0);
  // The weekday is not zeroed with the rest: it is still that of day 0, a Monday.
  EXPECT_EQ(weekday, 1);
  // The conversion to long gives the milliseconds when the day is 0, and the day number otherwise.
  EXPECT_EQ(long(blank), -1);

  HuxUTimeData seconds(0);
  EXPECT_TRUE(seconds.IsBlank());

  // The time is brought into 0 to 86399999 milliseconds and whole days move into the day, rounding
  // downwards. So 90061 seconds are one day and 3661 seconds, and -1 second is day -1 with
  // 86400000 - 1000 = 86399000 milliseconds.
  struct Case {
    int32_t hour, second;
    int32_t day, milliseconds;
  } cases[] = {
      {25, 0, 1, 3600000},        // the hours run on into day 1
      {24, 0, 1, 0},              // 24:00 of day 0 is midnight of day 1, not blank
      {0, 90061, 1, 3661000},
      {0, -1, -1, 86399000},      // a time before midnight of day 0
      {0, INT32_MAX, 24855, 11647000},
      {0, INT32_MIN, -24856, 74752000},
  };
  for (const Case& c : cases) {
    HuxUTimeData value(0, 0, 0, c.hour, 0, c.second, 0);
    EXPECT_EQ(value.day, c.day) << c.hour << " " << c.second;
    EXPECT_EQ(value.milliseconds, c.milliseconds) << c.hour << " " << c.second;
  }
  // A single number counts seconds from midnight of day 0 and is split up in the same way.
  HuxUTimeData secondsOnly(90061);
  EXPECT_EQ(secondsOnly.day, 1);
  EXPECT_EQ(secondsOnly.milliseconds, 3661000);

  // Midnight of day 0 can't be set through the arguments, as all zeros mean blank. So the value is
  // made with one millisecond, which is then taken away in the field.
  HuxUTimeData dayZero(0, 0, 0, 0, 0, 0, 1);
  dayZero.milliseconds = 0;
  dayZero.GetDate(&year, &month, &day, &weekday);
  EXPECT_EQ(year, -4713);
  EXPECT_EQ(month * 100 + day, 101);
  EXPECT_EQ(weekday, 1);
}

TEST_F(UTime, MomentsBeyondThirtyTwoBitDaysLeaveTheValueAlone) {
  HuxUTimeData value(2000, 1, 1, 12, 0, 0, 0);
  EXPECT_EQ(value.SetValue(6000000, 1, 1, 0, 0, 0, 0), -1);
  // The day alone still fits, but 48 hours carry two days past the largest day number. The 23
  // hours further down stay within that last day and are accepted.
  EXPECT_EQ(value.SetValue(0, 0, INT32_MAX, 48, 0, 0, 0), -1);
  // A refused SetValue must leave both day and time as they were.
  EXPECT_EQ(Describe(value), "2000-01-01 12:00:00.000");
  EXPECT_EQ(value.SetValue(0, 0, INT32_MAX, 23, 0, 0, 0), 0);
}

TEST_F(UTime, ZeroBasedValuesCountFromZero) {
  HuxUTimeData value(0);
  // Year, month and day each count from 0 here and are raised by one: 1999, 11, 24 becomes 25
  // December 2000. The time is taken as it is.
  value.SetZeroBasedValue(1999, 11, 24, 13, 5, 0, 0);
  EXPECT_EQ(Describe(value), "2000-12-25 13:05:00.000");
}

TEST_F(UTime, MonthLengthsAndLeapYears) {
  // An asked month of 0 means the value's own month; 1 to 12 choose a month of the value's year,
  // so February asked of May 1900 has 28 days. Other numbers give 0.
  struct Case {
    int32_t year, month, asked, days;
  } cases[] = {
      {1900, 5, 2, 28}, {2000, 5, 2, 29}, {2024, 4, 0, 30}, {2023, 2, 0, 28},
      {2024, 2, 0, 29}, {2024, 12, 0, 31}, {2024, 1, 13, 0}, {2024, 1, -1, 0},
  };
  for (const Case& c : cases) {
    HuxUTimeData value(c.year, c.month, 1, 0, 0, 0, 0);
    EXPECT_EQ(value.DaysInMonth(c.asked), c.days) << c.year << " " << c.month << " " << c.asked;
  }
  // A blank value has no month, so the answer is 0.
  EXPECT_EQ(HuxUTimeData(0).DaysInMonth(0), 0);
  EXPECT_FALSE(HuxUTimeData(1900, 1, 1, 0, 0, 0, 0).IsLeapYear());
  EXPECT_TRUE(HuxUTimeData(2000, 1, 1, 0, 0, 0, 0).IsLeapYear());
}

TEST_F(UTime, CompareOrdersByDayThenTime) {
  HuxUTimeData morning(2000, 1, 1, 9, 0, 0, 0);
  HuxUTimeData evening(2000, 1, 1, 21, 0, 0, 0);
  HuxUTimeData nextDay(2000, 1, 3, 1, 0, 0, 0);
  // On the same day the result is the difference in milliseconds.
  EXPECT_EQ(morning.Compare(evening), -12 * 3600000);
  EXPECT_EQ(evening.Compare(morning), 12 * 3600000);
  // On different days it is the difference in days: 2 here, though only 28 hours lie between.
  // Results are therefore good for their sign, but their sizes can't be compared with each other.
  EXPECT_EQ(nextDay.Compare(evening), 2);
  EXPECT_EQ(morning.Compare(morning), 0);
  // The blank value is one millisecond before midnight of day 0.
  HuxUTimeData midnight(0, 0, 0, 0, 0, 0, 1);
  midnight.milliseconds = 0;
  EXPECT_EQ(HuxUTimeData(0).Compare(midnight), -1);
  // Far apart: the sign stays right.
  HuxUTimeData early(0, 0, INT32_MIN, 0, 0, 0, 0);
  HuxUTimeData late(0, 0, INT32_MAX, 0, 0, 0, 0);
  EXPECT_LT(early.Compare(late), 0);
  EXPECT_GT(late.Compare(early), 0);
}

struct ArithmeticCase {
  const char* name;
  int32_t date[4];  // year, month, day, hour
  // Year, month and day of a span count from 1, so 1, 1, 1 adds nothing and 1, 2, 1 is one month;
  // hours count from 0. Thus a day of 30 moves 31 January 2000 on by 29 days, to 29 February.
  int32_t span[4];  // year, month, day, hour of the span
  bool add;
  const char* expect;
};

const ArithmeticCase arithmeticCases[] = {
    {"one month on", {2000, 1, 15, 0}, {1, 2, 1, 0}, true, "2000-02-15 00:00:00.000"},
    {"months carry into the year", {2000, 12, 15, 0}, {1, 3, 1, 0}, true, "2001-02-15 00:00:00.000"},
    {"eleven and twelve months", {2000, 12, 15, 0}, {1, 12, 1, 0}, true, "2001-11-15 00:00:00.000"},
    {"days run on", {2000, 1, 31, 0}, {1, 1, 30, 0}, true, "2000-02-29 00:00:00.000"},
    {"hours carry into days", {2000, 1, 15, 22}, {1, 1, 2, 3}, true, "2000-01-17 01:00:00.000"},
    {"into AD 1", {-1, 6, 15, 0}, {2, 1, 1, 0}, true, "1-06-15 00:00:00.000"},
    {"a time of day 0", {0, 0, 0, 10}, {1, 1, 1, 1}, true, "-4713-01-01 11:00:00.000"},
    {"one month back", {2000, 3, 15, 0}, {1, 2, 1, 0}, false, "2000-02-15 00:00:00.000"},
    {"back into the year before", {2000, 1, 15, 0}, {1, 2, 1, 0}, false, "1999-12-15 00:00:00.000"},
    {"eleven months back", {2000, 1, 15, 0}, {1, 12, 1, 0}, false, "1999-02-15 00:00:00.000"},
    {"hours borrow from days", {2000, 1, 15, 1}, {1, 1, 1, 3}, false, "2000-01-14 22:00:00.000"},
    {"into 1 BC", {1, 6, 15, 0}, {2, 1, 1, 0}, false, "-1-06-15 00:00:00.000"},
};

TEST_F(UTime, AddAndSubtractWorkComponentWise) {
  for (const ArithmeticCase& c : arithmeticCases) {
    HuxUTimeData value(c.date[0], c.date[1], c.date[2], c.date[3], 0, 0, 0);
    if (c.date[0] == 0) value = HuxUTimeData(0, 0, 0, c.date[3], 0, 0, 0);
    HuxUTimeData span(c.span[0], c.span[1], c.span[2], c.span[3], 0, 0, 0);
    EXPECT_EQ(c.add ? value.Add(span) : value.Subtract(span), 0) << c.name;
    EXPECT_EQ(Describe(value), c.expect) << c.name;
  }
}

TEST_F(UTime, BlankOperandsTakeNoPartInArithmetic) {
  HuxUTimeData blank(0);
  HuxUTimeData value(2000, 1, 15, 10, 0, 0, 0);
  // The text is compared after each operation, so a blank operand that shifted the value by even
  // its -1 millisecond would show.
  const std::string before = Describe(value);
  value.Add(blank);
  EXPECT_EQ(Describe(value), before);
  value.Subtract(blank);
  EXPECT_EQ(Describe(value), before);
  value += blank;
  EXPECT_EQ(Describe(value), before);
  value -= blank;
  EXPECT_EQ(Describe(value), before);

  HuxUTimeData span(1, 2, 1, 0, 0, 0, 0);
  // Component arithmetic leaves a blank value blank, while the counting operators below turn it
  // into a real time.
  blank.Add(span);
  EXPECT_TRUE(blank.IsBlank());
  blank.Subtract(span);
  EXPECT_TRUE(blank.IsBlank());
  // As a count of days and milliseconds a blank value is nothing at all.
  blank += HuxUTimeData(0, 0, 0, 0, 0, 1, 0);
  EXPECT_EQ(blank.day, 0);
  // Counted from 0 and not from the stored -1, which would give 999.
  EXPECT_EQ(blank.milliseconds, 1000);
  HuxUTimeData other(0);
  ++other;
  EXPECT_EQ(other.milliseconds, 1000);
}

TEST_F(UTime, OperatorsCountDaysAndMilliseconds) {
  HuxUTimeData late(2000, 12, 31, 23, 59, 59, 0);
  // The prefix form hands back the value after the change; the postfix forms below hand back the
  // value before it.
  HuxUTimeData result = ++late;
  EXPECT_EQ(Describe(late), "2001-01-01 00:00:00.000");
  EXPECT_EQ(Describe(result), "2001-01-01 00:00:00.000");
  HuxUTimeData before = late--;
  EXPECT_EQ(Describe(before), "2001-01-01 00:00:00.000");
  EXPECT_EQ(Describe(late), "2000-12-31 23:59:59.000");
  before = late++;
  EXPECT_EQ(Describe(before), "2000-12-31 23:59:59.000");
  EXPECT_EQ(Describe(--late), "2000-12-31 23:59:59.000");

  HuxUTimeData noon(2000, 1, 1, 12, 0, 0, 0);
  // Plain numbers are seconds: 90000 are 25 hours, from noon to 13:00 of the next day.
  EXPECT_EQ(Describe(noon + 90000), "2000-01-02 13:00:00.000");
  EXPECT_EQ(Describe(noon - 43201), "1999-12-31 23:59:59.000");
  HuxUTimeData span(0, 0, 2, 1, 0, 0, 0);  // 2 days and 1 hour as counts
  // The operators add the span's day number and milliseconds as they stand, so day 2 is two whole
  // days here, unlike in Add, where day 2 of a span means one.
  EXPECT_EQ(Describe(noon + span), "2000-01-03 13:00:00.000");
  EXPECT_EQ(Describe(noon - span), "1999-12-30 11:00:00.000");
  EXPECT_EQ(Describe(noon), "2000-01-01 12:00:00.000");
  EXPECT_EQ(long(noon), 2451545);
  EXPECT_EQ(long(HuxUTimeData(0, 0, 0, 1, 0, 0, 0)), 3600000);

  // Assigning a number sets the value as the constructor from seconds does: 86400 is midnight of
  // day 1.
  noon = 86400;
  EXPECT_EQ(noon.day, 1);
  EXPECT_EQ(noon.milliseconds, 0);
}

TEST_F(UTime, EachChangeSendsOneNotice) {
  HuxUTimeData value(2000, 1, 15, 0, 0, 0, 0);
  NoticeCounter counter;
  counter.Watch(value);
  value.SetValue(2000, 2, 1, 0, 0, 0, 0);
  EXPECT_EQ(counter.changes, 1);
  // Add changes several components but must send a single notice, and the same goes for each call
  // here.
  value.Add(HuxUTimeData(1, 2, 1, 0, 0, 0, 0));
  EXPECT_EQ(counter.changes, 2);
  ++value;
  EXPECT_EQ(counter.changes, 3);
  value.SetFormattedText("12/25/99", "%m/%d/%y");
  EXPECT_EQ(counter.changes, 4);
  value.Clear();
  EXPECT_EQ(counter.changes, 5);
  // The counter is destroyed before the value, being declared later, so it stops watching first.
  counter.Leave(value);
}

TEST_F(UTime, NowComesFromTheLocalClock) {
  // Against the C library's local time; the two reads lie a moment apart.
  std::time_t seconds = std::time(nullptr);
  // Copied at once, because localtime returns a pointer to shared storage that a later call may
  // overwrite.
  std::tm local = *std::localtime(&seconds);
  HuxUTimeData now;
  // The C library counts years from 1900 and months from 0, hence the two additions.
  HuxUTimeData expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, 0);
  // Widened to 64 bits before multiplying, and taken over days as well as milliseconds, so that
  // midnight passing between the two reads does no harm.
  int64_t apart = (int64_t{now.day} - expected.day) * 86400000 + now.milliseconds - expected.milliseconds;
  EXPECT_GE(apart, -1000);
  // The expected value has whole seconds only and was read first, so the later value normally lies
  // a little ahead; five seconds leave room for a slow run.
  EXPECT_LE(apart, 5000);
  EXPECT_EQ(now.error, 0);
  EXPECT_EQ(now.pivotYear, 1950);
  EXPECT_EQ(now.zone, 0);
}

TEST_F(UTime, IdentityAndCopies) {
  HuxUTimeData value(2000, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(value.GetClassID(), 3109);
  EXPECT_STREQ(value.GetClassName(), "HuxUTimeData");
  // The class answers to its own number and to those of its base classes; the loop below asks the
  // same by name.
  for (int16_t id : {3109, 3101, 3100, 0}) EXPECT_TRUE(value.IsA(id)) << id;
  EXPECT_FALSE(value.IsA(3102));
  for (const char* name : {HuxUTimeData::className, HuxFormatData::className, HuxData::className,
                           HuxElement::className})
    EXPECT_TRUE(value.IsAByName(name)) << name;
  value.SetPivotYear(1980);
  value.SetZone(-300);
  // Set to show that a copy does not take it over: pivot year and zone are copied, while this
  // starts again at 0.
  value.nestedParse = 1;
  HuxData* copy = value.Duplicate();
  auto* same = static_cast<HuxUTimeData*>(copy);
  EXPECT_EQ(same->day, value.day);
  EXPECT_EQ(same->pivotYear, 1980);
  EXPECT_EQ(same->zone, -300);
  EXPECT_EQ(same->nestedParse, 0);
  EXPECT_EQ(same->GetReadFunction(), &HuxUTimeData::Read);
  // The duplicate belongs to the caller.
  delete copy;
}

// Records through a real storage data file.
class UTimeRecord : public DateTimeTest {
 protected:
  filetest::TempDirectory temp;
  // Initialised from temp, so temp must stay declared before it.
  std::string path = temp.Path("values.vrn");

  void WriteAll(std::initializer_list<HuxData*> values) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    ASSERT_EQ(storage.error, 0);
    HuxDataPersistence persistence(&storage);
    for (HuxData* value : values) ASSERT_EQ(value->Write(&persistence), 0);
    // The data is saved before the storage goes out of scope, so ReadBack works from the file and
    // not from anything held in memory.
    ASSERT_EQ(storage.Save(0), 0);
  }

  // Reads the object of that name back with its class's read function.
  template <typename T>
  T* ReadBack(const char* name) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(storage.error, 0);
    HuxDataPersistence persistence(&storage);
    HuxData* read = T::Read(name, &persistence);
    // The read function must have left every level it entered, also when reading failed.
    EXPECT_EQ(persistence.level, 0);
    // The object outlives the storage and the persistence, both local here, and the caller has to
    // delete it.
    return static_cast<T*>(read);
  }
};

TEST_F(UTimeRecord, ValuesRoundTripThroughAStorage) {
  HuxUTimeData moment(2024, 2, 29, 13, 5, 9, 250);
  // Each component is non-zero, so one that was lost or swapped would change the day or the
  // milliseconds.
  moment.SetStringID("moment");
  moment.SetPivotYear(1980);
  moment.SetZone(-300);
  HuxUTimeData blank(0);
  blank.SetStringID("blank");
  HuxUTimeData ancient(-44, 3, 15, 0, 0, 0, 0);
  ancient.SetStringID("ancient");
  WriteAll({&moment, &blank, &ancient});

  std::unique_ptr<HuxUTimeData> read(ReadBack<HuxUTimeData>("moment"));
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->day, moment.day);
  EXPECT_EQ(read->milliseconds, moment.milliseconds);
  EXPECT_EQ(read->pivotYear, 1980);
  EXPECT_EQ(read->zone, -300);  // sign-extended from 16 bits
  EXPECT_STREQ(read->stringID, "moment");
  read.reset(ReadBack<HuxUTimeData>("blank"));
  // The blank value must come back as blank and not as midnight of day 0, from which it differs by
  // one millisecond.
  EXPECT_TRUE(read->IsBlank());
  read.reset(ReadBack<HuxUTimeData>("ancient"));
  EXPECT_EQ(Describe(*read), "-44-03-15 00:00:00.000");
}

TEST_F(UTimeRecord, AShortRecordLeavesMidnightOfDayZeroAndTheError) {
  {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence persistence(&storage);
    // The record is placed by hand, under the class name and number that the read function looks
    // for.
    persistence.PushLevel("HuxUTimeData", 3109, 3);
    ASSERT_EQ(persistence.OpenObjectStream("short", HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    persistence.GetCurrentStream()->Write(int32_t{2451545});
    // Six bytes in all, so the record ends too early, although its day number is complete.
    persistence.GetCurrentStream()->Write(int16_t{7});
    persistence.PopLevel();
    ASSERT_EQ(storage.Save(0), 0);
  }
  std::unique_ptr<HuxUTimeData> read(ReadBack<HuxUTimeData>("short"));
  EXPECT_EQ(read->error, HUX_FILE_ERROR_READ);
  // The day in the record could be read, but it is dropped: a failed read leaves no half-filled
  // value.
  EXPECT_EQ(read->day, 0);
  EXPECT_EQ(read->milliseconds, 0);
  // An object is returned even for a name that was not stored, and its error tells of the failure.
  read.reset(ReadBack<HuxUTimeData>("missing"));
  EXPECT_NE(read->error, 0);
  EXPECT_EQ(read->day, 0);
  EXPECT_EQ(read->milliseconds, 0);
}

}  // namespace
