/*
 * Reads, writes and sets a date-time value with the locale's date formats as the defaults.
 * Parsing, formatting and storage belong to the base class; the methods here choose the format
 * list and hand on. SetDate puts the time at midnight, while reading a text keeps the hour, minute
 * and second that the format does not mention.
 */
#include "foundation/HuxDateData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxDateData, HuxUTimeData, 3102, "HuxDateData", 3)

HuxDateData::HuxDateData() = default;

HuxDateData::HuxDateData(int32_t year, int32_t month, int32_t dayOfMonth)
    : HuxUTimeData(year, month, dayOfMonth, 0, 0, 0, 0) {}

HuxDateData::HuxDateData(const char* text, const char* formatList) {
  SetFormattedDate(text, formatList);
}

HuxDateData::HuxDateData(const HuxDateData& other) : HuxUTimeData(other) {}

HuxDateData::HuxDateData(const HuxUTimeData& other) : HuxUTimeData(other) {}

HuxDateData::~HuxDateData() = default;

HuxData* HuxDateData::Duplicate() const { return new HuxDateData(*this); }

void HuxDateData::Clear() { HuxUTimeData::Clear(); }

int32_t HuxDateData::GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) {
  // Only null picks the default here; SetFormattedDate replaces an empty list as well.
  if (formatList == nullptr)
    formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_DATE_OUTPUT_FORMAT);
  return FormatFirstLine(buffer, BufferSize(bufferSize), formatList);
}

int32_t HuxDateData::SetDate(int32_t year, int32_t month, int32_t dayOfMonth) {
  return SetValue(year, month, dayOfMonth, 0, 0, 0, 0);
}

int32_t HuxDateData::SetFormattedDate(const char* text, const char* formatList) {
  BeginUpdate();
  if (text == nullptr || *text == 0) {
    Clear();
  } else {
    if (formatList == nullptr || *formatList == 0)
      formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_DATE_INPUT_FORMATS);
    // 5 reports that no line of the list fitted the text.
    error = ParseFormatList(text, formatList) ? 0 : 5;
  }
  EndUpdate(1);
  return error;
}

int32_t HuxDateData::SetValue(const HuxDateData& other) {
  return HuxUTimeData::SetValue(static_cast<const HuxUTimeData&>(other));
}

int32_t HuxDateData::SetZeroBasedDate(int32_t year, int32_t month, int32_t dayOfMonth) {
  // The year is shifted like the other two: 1999, 0, 0 gives 1 January 2000.
  return SetDate(year + 1, month + 1, dayOfMonth + 1);
}

HuxDateData& HuxDateData::operator=(const HuxDateData& other) {
  SetValue(other);
  return *this;
}
