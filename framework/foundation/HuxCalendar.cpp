#include "foundation/HuxCalendar.hpp"

const int32_t calendarMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

int64_t FloorDivide(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whole cycles after which both calendars repeat their dates and weekdays:
// 4 Julian years and 400 Gregorian years.
constexpr int64_t julianCycleDays = 1461;
constexpr int64_t julianCycleYears = 4;
constexpr int64_t gregorianCycleDays = 146097;
constexpr int64_t gregorianCycleYears = 400;

}  // namespace

int64_t AstronomicalYear(int64_t year) { return year < 0 ? year + 1 : year; }

int64_t CalendarYear(int64_t astronomicalYear) {
  return astronomicalYear <= 0 ? astronomicalYear - 1 : astronomicalYear;
}

bool DayNumberFromDate(int64_t year, int64_t month, int64_t day, int32_t cutover, uint16_t gap,
                       int32_t& dayNumber) {
  // Components this far out give no 32-bit day number; refusing them early
  // keeps the sums below far from overflow.
  const int64_t limit = int64_t{1} << 40;
  if (year > limit || year < -limit || month > limit || month < -limit || day > limit ||
      day < -limit)
    return false;
  int64_t y = AstronomicalYear(year);
  int64_t m = month - 1;
  y += FloorDivide(m, 12);
  m = m - FloorDivide(m, 12) * 12 + 1;
  // The year counts from March, so that the leap day comes last.
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  int64_t count = (m + 1) * 153 / 5 + y * 365 + day + 1720995 + FloorDivide(y, 4);
  if (count >= int64_t{cutover} + gap) {
    // Floors, so that a Gregorian count before AD 1 stays the inverse of
    // DateFromDayNumber; for later years they are the truncated quotients.
    int64_t c = FloorDivide(y, 100);
    count += 2 - c + FloorDivide(c, 4);
  }
  if (count < INT32_MIN || count > INT32_MAX) return false;
  dayNumber = static_cast<int32_t>(count);
  return true;
}

void DateFromDayNumber(int32_t dayNumber, int32_t cutover, int32_t& year, int32_t& month,
                       int32_t& day) {
  int64_t d = dayNumber;
  bool gregorian = d > cutover;
  // The steps below hold for positive counts (for Gregorian days, from about
  // AD 400 on): earlier days are moved forward by whole cycles, which are
  // taken off the year again.
  int64_t shiftYears = 0;
  const int64_t lowest = gregorian ? 2000000 : 1;
  if (d < lowest) {
    int64_t cycleDays = gregorian ? gregorianCycleDays : julianCycleDays;
    int64_t cycles = (lowest - d + cycleDays - 1) / cycleDays;
    d += cycles * cycleDays;
    shiftYears = cycles * (gregorian ? gregorianCycleYears : julianCycleYears);
  }
  int64_t a = d;
  if (gregorian) {
    int64_t alpha = (100 * d - 186721625) / 3652425;
    a = d + 1 + alpha - alpha / 4;
  }
  int64_t b = a + 1524;
  int64_t c = (100 * b - 12210) / 36525;
  int64_t e = 1461 * c / 4;
  int64_t f = (b - e) * 10000 / 306001;
  day = static_cast<int32_t>(b - e - f * 306001 / 10000);
  month = static_cast<int32_t>(f <= 13 ? f - 1 : f - 13);
  int64_t y = (month > 2 ? c - 4716 : c - 4715) - shiftYears;
  year = static_cast<int32_t>(CalendarYear(y));
}

int32_t WeekdayOfDayNumber(int32_t dayNumber) { return ((dayNumber % 7) + 8) % 7; }

bool IsLeapYearNumber(int32_t year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}
