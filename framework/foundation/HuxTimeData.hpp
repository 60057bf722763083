// The time-of-day value: a date-time value whose default formats are the
// current locale's time formats, with setters for a time alone. It keeps a
// day number: 0 when set with SetTime or built from a time, today's when
// built without arguments.
#pragma once

#include <cstdint>

#include "foundation/HuxUTimeData.hpp"

class HuxTimeData : public HuxUTimeData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxTimeData);

 public:
  // Today, now.
  HuxTimeData();
  // Day 0 at that time; all 0 is the blank value.
  HuxTimeData(int32_t hour, int32_t minute, int32_t second, int32_t millisecond);
  // Now, then SetFormattedTime.
  HuxTimeData(const char* text, const char* formatList);
  HuxTimeData(const HuxTimeData& other);
  explicit HuxTimeData(const HuxUTimeData& other);
  ~HuxTimeData() override;

  HuxData* Duplicate() const override;
  void Clear() override;
  // The locale's timeOutputFormat for a null list.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) override;

  // Day 0 at that time.
  virtual int32_t SetTime(int32_t hour, int32_t minute, int32_t second, int32_t millisecond);
  // As SetFormattedText, with the locale's timeInputFormats as the default.
  virtual int32_t SetFormattedTime(const char* text, const char* formatList);
  virtual int32_t SetValue(const HuxTimeData& other);
  using HuxUTimeData::SetValue;

  HuxTimeData& operator=(const HuxTimeData& other);

};
