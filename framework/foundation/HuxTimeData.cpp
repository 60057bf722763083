/*
 * Narrows the date-time value to a time of day by passing 0 for year, month and day to the base
 * and by defaulting to the locale's time formats. Storage, carrying and parsing stay in the base,
 * so a time past 24:00 still moves the day number.
 */
#include "foundation/HuxTimeData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxTimeData, HuxUTimeData, 3106, "HuxTimeData", 3)

HuxTimeData::HuxTimeData() = default;

HuxTimeData::HuxTimeData(int32_t hour, int32_t minute, int32_t second, int32_t millisecond)
    : HuxUTimeData(0, 0, 0, hour, minute, second, millisecond) {}

HuxTimeData::HuxTimeData(const char* text, const char* formatList) {
  // The base constructor has already set the current moment, which therefore remains when no
  // format fits.
  SetFormattedTime(text, formatList);
}

HuxTimeData::HuxTimeData(const HuxTimeData& other) : HuxUTimeData(other) {}

HuxTimeData::HuxTimeData(const HuxUTimeData& other) : HuxUTimeData(other) {}

HuxTimeData::~HuxTimeData() = default;

HuxData* HuxTimeData::Duplicate() const { return new HuxTimeData(*this); }

void HuxTimeData::Clear() { HuxUTimeData::Clear(); }

int32_t HuxTimeData::GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) {
  // An empty list is passed on as it is, while SetFormattedTime replaces that one too.
  if (formatList == nullptr)
    formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_TIME_OUTPUT_FORMAT);
  return FormatFirstLine(buffer, BufferSize(bufferSize), formatList);
}

int32_t HuxTimeData::SetTime(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
  // 25 hours give day 1 at 3600000 milliseconds; four zeros give the blank value rather than
  // midnight.
  return SetValue(0, 0, 0, hour, minute, second, millisecond);
}

int32_t HuxTimeData::SetFormattedTime(const char* text, const char* formatList) {
  BeginUpdate();
  if (text == nullptr || *text == 0) {
    Clear();
  } else {
    if (formatList == nullptr || *formatList == 0)
      formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_TIME_INPUT_FORMATS);
    error = ParseFormatList(text, formatList) ? 0 : 5;
  }
  EndUpdate(1);
  return error;
}

int32_t HuxTimeData::SetValue(const HuxTimeData& other) {
  return HuxUTimeData::SetValue(static_cast<const HuxUTimeData&>(other));
}

HuxTimeData& HuxTimeData::operator=(const HuxTimeData& other) {
  SetValue(other);
  return *this;
}
