// The date and time fields: HuxDate over a date, HuxTime over a time of day
// and HuxUTime over a date and time, each a value field (HuxValueField.hpp)
// with the row of its class (HuxValueRows.hpp). Built without a value, a
// date field shows today and the others the time they were made.
#pragma once

#include <cstdint>

#include "objects/HuxValueField.hpp"
#include "objects/HuxValueRows.hpp"

class HuxDate : public HuxValueField<HuxDateRow> {
 public:
  using Field = HuxValueField<HuxDateRow>;
  HUX_DECLARE_VALUE_FIELD(HuxDate);

  // The value is shared; null gives today.
  HuxDate(int32_t left, int32_t top, int32_t width, HuxDateData* value = nullptr);
  HuxDate(int32_t left, int32_t top, int32_t width, int32_t year, int32_t month, int32_t day);
  int32_t SetDateData(HuxDateData* value) { return SetValueData(value); }
};

class HuxTime : public HuxValueField<HuxTimeRow> {
 public:
  using Field = HuxValueField<HuxTimeRow>;
  HUX_DECLARE_VALUE_FIELD(HuxTime);

  // The value is shared; null gives now.
  HuxTime(int32_t left, int32_t top, int32_t width, HuxTimeData* value = nullptr);
  HuxTime(int32_t left, int32_t top, int32_t width, int32_t hour, int32_t minute, int32_t second,
          int32_t millisecond);
  int32_t SetTimeData(HuxTimeData* value) { return SetValueData(value); }
};

class HuxUTime : public HuxValueField<HuxUTimeRow> {
 public:
  using Field = HuxValueField<HuxUTimeRow>;
  HUX_DECLARE_VALUE_FIELD(HuxUTime);

  // The value is shared; null gives now.
  HuxUTime(int32_t left, int32_t top, int32_t width, HuxUTimeData* value = nullptr);
  HuxUTime(int32_t left, int32_t top, int32_t width, int32_t year, int32_t month, int32_t day, int32_t hour,
           int32_t minute, int32_t second, int32_t millisecond);
  int32_t SetUTimeData(HuxUTimeData* value) { return SetValueData(value); }
};
