// Julian day numbers and calendar dates. Day 0 is 1 January 4713 BC of the
// Julian calendar. Days up to the locale's cut-over day are counted by the
// Julian calendar, later days by the Gregorian one.
//
// Years are numbered as people write them: 1 is AD 1 and -1 is 1 BC; there is
// no year 0, and a year 0 given to DayNumberFromDate is taken as 1 BC too.
#pragma once

#include <cstdint>

// Days in each month of a common year, January first.
extern const int32_t calendarMonthLengths[12];

// The day number of a calendar date. A month outside 1 to 12 carries into the
// year and a day outside the month runs on into the months around it, so
// sums and differences of components give dates. The date counts as
// Gregorian when its Julian count reaches cutover + gap (the first day after
// the skipped days). False, with dayNumber untouched, when the day number
// does not fit 32 bits.
bool DayNumberFromDate(int64_t year, int64_t month, int64_t day, int32_t cutover, uint16_t gap,
                       int32_t& dayNumber);

// The calendar date of a day number; every 32-bit day number has one. Days
// after the cut-over are read as Gregorian.
void DateFromDayNumber(int32_t dayNumber, int32_t cutover, int32_t& year, int32_t& month,
                       int32_t& day);

// 0 Sunday to 6 Saturday; day 0 is a Monday.
int32_t WeekdayOfDayNumber(int32_t dayNumber);

// Divisible by 400, or by 4 and not by 100, whatever the calendar.
bool IsLeapYearNumber(int32_t year);

// The year numbering of DayNumberFromDate as a count without a gap (1 BC is 0).
int64_t AstronomicalYear(int64_t year);
// And back: 0 and below are lowered by one (0 is 1 BC).
int64_t CalendarYear(int64_t astronomicalYear);
