#include "foundation/HuxDateData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxFile.hpp"

HUX_DEFINE_CLASS(HuxDateData, HuxUTimeData, 3102, "HuxDateData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr
             ? persistence->PushLevel(HuxDateData::className, HuxDateData::classID, 3)
             : nullptr;
}
}  // namespace

HuxDateData::HuxDateData() = default;

HuxDateData::HuxDateData(int32_t year, int32_t month, int32_t dayOfMonth)
    : HuxUTimeData(year, month, dayOfMonth, 0, 0, 0, 0) {}

HuxDateData::HuxDateData(const char* text, const char* formatList) {
  SetFormattedDate(text, formatList);
}

HuxDateData::HuxDateData(const HuxDateData& other) : HuxUTimeData(other) {}

HuxDateData::HuxDateData(const HuxUTimeData& other) : HuxUTimeData(other) {}

HuxDateData::HuxDateData(const char* name, HuxDataPersistence* persistence)
    : HuxUTimeData(name, EnterLevel(persistence)) {
  RegisterUTimeConversions();
  if (persistence == nullptr) return;
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

HuxDateData::~HuxDateData() = default;

HuxData* HuxDateData::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxDateData(name, persistence);
}

HuxDataReadFunction HuxDateData::GetReadFunction() const { return Read; }

HuxData* HuxDateData::Duplicate() const { return new HuxDateData(*this); }

int32_t HuxDateData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 3);
  HuxUTimeData::Write(persistence);
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}

void HuxDateData::Clear() { HuxUTimeData::Clear(); }

int32_t HuxDateData::GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) {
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
    error = ParseFormatList(text, formatList) ? 0 : 5;
  }
  EndUpdate(1);
  return error;
}

int32_t HuxDateData::SetValue(const HuxDateData& other) {
  return HuxUTimeData::SetValue(static_cast<const HuxUTimeData&>(other));
}

int32_t HuxDateData::SetZeroBasedDate(int32_t year, int32_t month, int32_t dayOfMonth) {
  return SetDate(year + 1, month + 1, dayOfMonth + 1);
}

HuxDateData& HuxDateData::operator=(const HuxDateData& other) {
  SetValue(other);
  return *this;
}
