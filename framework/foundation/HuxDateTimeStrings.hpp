// The names that dates and times are written and read with: day names, month
// names and the marks before and after noon, from three message tables of the
// current language or built in. Shared by every date-time value.
#pragma once

#include <cstdint>

class HuxLanguageData;

// Days: weekday + 1 (1 Sunday) full names, weekday + 8 short names,
// weekday + 15 abbreviations with a period.
extern HuxLanguageData* dayStrings;
// Months: month (1 January) full names, month + 12 short names, month + 24
// abbreviations.
extern HuxLanguageData* monthStrings;
// 1 the mark of a time before noon, 2 of a time from noon on.
extern HuxLanguageData* timeStrings;

constexpr int16_t HUX_DAY_FULL_NAME = 1;
constexpr int16_t HUX_DAY_SHORT_NAME = 8;
constexpr int16_t HUX_DAY_ABBREVIATION = 15;
constexpr int16_t HUX_MONTH_FULL_NAME = 0;
constexpr int16_t HUX_MONTH_SHORT_NAME = 12;
constexpr int16_t HUX_MONTH_ABBREVIATION = 24;
constexpr int16_t HUX_TIME_BEFORE_NOON = 1;
constexpr int16_t HUX_TIME_FROM_NOON = 2;

// Does nothing when the day names are loaded. Registers the pair with the
// internationalisation handlers, takes the tables "HuxDayStrings",
// "HuxMonthStrings" and "HuxTimeStrings" of the current language from the
// data manager, and borrows the built-in table for each one it lacks.
void LoadDateTimeStrings();
// A zero flag does nothing. Otherwise the tables leave the data manager and
// each one that is destroyable and unobserved is deleted.
void ReleaseDateTimeStrings(uint8_t flag);

// The text of a name (null when the table or the entry is missing).
const char* FindDateTimeName(const HuxLanguageData* table, int32_t number);
