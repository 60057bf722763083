// Checks of a locale record that comes from a data file. The file is outside
// input: the formatters index the digit texts and walk the group sizes, the
// number formats are used as a value's own formats are and pass the same
// check (one number conversion a line, no %n, no "*"), and a date-time format
// that expands another locale format could expand itself without end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxLocaleStruct.hpp"

// Ten digit characters, then up to nine unit characters.
constexpr size_t HUX_LOCALE_DIGITS_MINIMUM = 10;
constexpr size_t HUX_LOCALE_DIGITS_MAXIMUM = 19;

// Group sizes from 1 to 127 ended by a 0 inside the field.
bool IsValidGrouping(const int8_t* grouping, size_t size);
// A digit text of HUX_LOCALE_DIGITS_MINIMUM to _MAXIMUM characters.
bool IsValidDigits(const char* digits);
// True when the candidate holds no %n and no conversion that expands another
// format (%c, %D, %r, %T, %x, %X, %EY) unless the reference holds it too.
bool IsSafeDateTimeFormat(const char* candidate, const char* reference);

// False when the record cannot be used (digits, groupings, era formats).
// Otherwise each format text that does not pass its check is replaced by a
// copy of the built-in "US" text, and the answer is true.
bool CheckLocaleRecord(HuxLocaleStruct& record);
