// The date and time fields' identities and constructors; everything else is
// the value field's.
#include "objects/HuxDateTimeFields.hpp"

HUX_DEFINE_VALUE_FIELD(HuxDate, 3, "HuxDate")
HUX_DEFINE_VALUE_FIELD(HuxTime, 16, "HuxTime")
HUX_DEFINE_VALUE_FIELD(HuxUTime, 9, "HuxUTime")

HuxDate::HuxDate(int32_t left, int32_t top, int32_t width, HuxDateData* value) : Field(left, top, width, value) {}
// Makes a new date from the parts and hands it to the field, so nothing is shared with the caller,
// unlike the constructor above.
HuxDate::HuxDate(int32_t left, int32_t top, int32_t width, int32_t year, int32_t month, int32_t day)
    : Field(left, top, width, new HuxDateData(year, month, day)) {}

// A null value goes on unchanged; the field base, not this constructor, supplies the current time.
HuxTime::HuxTime(int32_t left, int32_t top, int32_t width, HuxTimeData* value) : Field(left, top, width, value) {}
// All four parts must be given, since none has a default; with only a position and width the
// pointer constructor is chosen.
HuxTime::HuxTime(int32_t left, int32_t top, int32_t width, int32_t hour, int32_t minute, int32_t second,
                 int32_t millisecond)
    : Field(left, top, width, new HuxTimeData(hour, minute, second, millisecond)) {}

HuxUTime::HuxUTime(int32_t left, int32_t top, int32_t width, HuxUTimeData* value)
    : Field(left, top, width, value) {}
// The date parts come before the time parts, in the order HuxUTimeData receives them.
HuxUTime::HuxUTime(int32_t left, int32_t top, int32_t width, int32_t year, int32_t month, int32_t day,
                   int32_t hour, int32_t minute, int32_t second, int32_t millisecond)
    : Field(left, top, width, new HuxUTimeData(year, month, day, hour, minute, second, millisecond)) {}
