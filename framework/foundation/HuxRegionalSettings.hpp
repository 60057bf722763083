// How the platform's regional settings become locale fields. Both platform
// halves share these rules; the values themselves are outside input, so
// every copy is bounded by its field and every table index is checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxLocaleStruct.hpp"

// Room for one format line of 63 characters and its terminator.
constexpr size_t HUX_LOCALE_FORMAT_SIZE = 64;
// The longest short-date pattern that is read from the system.
constexpr size_t HUX_SHORT_DATE_PATTERN_LENGTH = 64;

// Copies at most size - 1 characters of the source into the destination of
// size bytes and terminates it. False when the source had to be cut; a null
// source or a zero size leaves the destination alone and answers false.
bool CopyLimitedText(const char* source, char* destination, size_t size);

// Converts a system short-date pattern: MMM "%b", MM "%m", M "%v", dd "%d",
// d "%e", yyyy "%Y", a shorter run of y "%y"; every other character becomes
// the date separator, with '%' written as "%%" so that it stays a plain
// character. False (and the buffer emptied) when the result does not fit in
// size bytes.
bool ConvertShortDatePattern(const char* pattern, const char* dateSeparator, char* buffer,
                             size_t size);

// Reads group sizes written like "3;0" (each run of digits one size, the
// character after it skipped) into size bytes: at most size - 1 sizes and
// always a 0 after the last. False, with the grouping untouched, for a null
// text or a size above 127.
bool ParseGrouping(const char* text, int8_t* grouping, size_t size);

// "iCurrency" 0 to 3: where the currency symbol and its space go for
// non-negative amounts. False, changing nothing, for any other value.
bool ApplyCurrencyPosition(HuxLocaleStruct& record, int32_t iCurrency);
// "iNegCurr" 0 to 10: the space, currency position and sign position for
// negative amounts. False, changing nothing, for any other value.
bool ApplyNegativeCurrencyPosition(HuxLocaleStruct& record, int32_t iNegCurr);
// Converts the pattern with the record's date separator into its
// dateOutputFormat, and orders the lines of its dateInputFormats so that a
// date it writes reads back as the same date: for a day-first pattern
// ("dd.MM.yyyy") each line that reads the month first follows its day-first
// twin. An empty pattern, or one whose format would not fit a format line,
// leaves both formats and answers false.
bool ApplyShortDatePattern(HuxLocaleStruct& record, const char* pattern);
// With iTime 1 (a 24-hour clock) timeOutputFormat becomes a copy of
// timeFormat; then dateTimeOutputFormat becomes the date format, a blank and
// the time format.
void ApplyTimeConvention(HuxLocaleStruct& record, int32_t iTime);
