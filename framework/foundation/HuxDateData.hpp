// The date value: a date-time value whose default formats are the current
// locale's date formats, with setters for a date alone. It keeps the time of
// day it was given or had.
#pragma once

#include <cstdint>

#include "foundation/HuxUTimeData.hpp"

class HuxDateData : public HuxUTimeData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxDateData);

 public:
  // Today, now.
  HuxDateData();
  HuxDateData(int32_t year, int32_t month, int32_t dayOfMonth);
  // Now, then SetFormattedDate.
  HuxDateData(const char* text, const char* formatList);
  HuxDateData(const HuxDateData& other);
  explicit HuxDateData(const HuxUTimeData& other);
  ~HuxDateData() override;

  HuxData* Duplicate() const override;
  void Clear() override;
  // The locale's dateOutputFormat for a null list.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) override;

  // The date at midnight.
  virtual int32_t SetDate(int32_t year, int32_t month, int32_t dayOfMonth);
  // As SetFormattedText, with the locale's dateInputFormats as the default.
  virtual int32_t SetFormattedDate(const char* text, const char* formatList);
  virtual int32_t SetValue(const HuxDateData& other);
  virtual int32_t SetZeroBasedDate(int32_t year, int32_t month, int32_t dayOfMonth);
  using HuxUTimeData::SetValue;

  HuxDateData& operator=(const HuxDateData& other);

};
