/*
 * Holds a double as a data object that can be edited as text, calculated with and stored in a
 * stream. Text for the user passes through ParseValue and FormatValue with the caller's format or
 * the locale's. Records call the real conversions directly under a canonical number locale, so
 * they do not depend on the user's settings. Changes through the setters and operators run between
 * BeginUpdate and EndUpdate, which may be nested. The constructors register the real conversions,
 * so the letters are known before any text is handled.
 */
#include "foundation/HuxRealData.hpp"

#include <cstdarg>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxNumberOutput.hpp"
#include "foundation/HuxRealConversions.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxRealData, HuxFormatData, 3104, "HuxRealData", 3)

namespace {
// Significant digits that bring every double back exactly.
constexpr int32_t recordPrecision = 17;

const char* LocaleFormat(const char* format, size_t text) {
  return format != nullptr && *format != 0 ? format : GetLocaleText(NumberLocale(), text);
}

// Variadic only to obtain the va_list that the conversion expects; the one extra argument must be
// a double.
void WriteRecordText(char* buffer, size_t bufferSize, ...) {
  va_list arguments;
  va_start(arguments, bufferSize);
  HuxFormatOutput output{buffer, buffer + bufferSize};
  FormatRealConversion(&arguments, output, 'g', 0, 0, recordPrecision);
  va_end(arguments);
}

// Reads a double at *text with the current number locale; false when there
// is no number there.
bool ReadRecordText(const char** text, ...) {
  // The extra argument must be a pointer to double, matching the long flag below.
  va_list arguments;
  va_start(arguments, text);
  int32_t answer = ParseRealConversion(&arguments, text, 'f', HUX_IN_LONG, 0, nullptr);
  va_end(arguments);
  return answer > 0;
}

bool AtEnd(const char* text) {
  while (IsLatin1Space(static_cast<unsigned char>(*text))) ++text;
  return *text == 0;
}

// The record of the canonical locale; a text it does not read whole (a
// record written in the user's locale by an older program) is tried in the
// current locale as well, and the reading that goes further wins.
bool ParseRecord(const char* text, double& value) {
  // If the canonical locale uses a point and the current one a comma, "3,5" reads canonically as 3
  // and stops at the comma; the local reading goes further and gives 3.5.
  const char* canonicalEnd = text;
  double canonical = 0;
  bool read;
  {
    // The inner block ends the canonical locale before the second reading, which needs the current
    // one.
    HuxCanonicalNumberScope scope;
    read = ReadRecordText(&canonicalEnd, &canonical);
  }
  if (read && AtEnd(canonicalEnd)) {
    value = canonical;
    return true;
  }
  const char* localEnd = text;
  double local = 0;
  if (ReadRecordText(&localEnd, &local) && (!read || localEnd > canonicalEnd)) {
    value = local;
    return true;
  }
  // A partial canonical reading is kept when the local one gets no further. With no number at all,
  // value stays as it was.
  if (read) value = canonical;
  return read;
}
}  // namespace

HuxRealData::HuxRealData() { RegisterRealConversions(); }

HuxRealData::HuxRealData(double initial) : value(initial) { RegisterRealConversions(); }

HuxRealData::HuxRealData(const char* text, const char* format) {
  RegisterRealConversions();
  if (ParseValue(text, LocaleFormat(format, HUX_LOCALE_REAL_INPUT_FORMAT), HUX_NUMBER_INPUT_LETTERS) <= 0)
    SetError(5);
}

HuxRealData::HuxRealData(const HuxRealData& other) : HuxFormatData(other), value(other.value) {
  RegisterRealConversions();
}

void HuxRealData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  char text[HUX_REAL_RECORD_LENGTH + 1] = {};
  // When nothing is read from the stream, value and error both stay unchanged.
  if (stream.Read(text, sizeof text) > 0 && !ParseRecord(text, value)) SetError(5);
}

void HuxRealData::FinishReading(HuxDataPersistence*) { RegisterRealConversions(); }

HuxRealData::~HuxRealData() = default;

HuxData* HuxRealData::Duplicate() const { return new HuxRealData(*this); }

void HuxRealData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  char text[HUX_REAL_RECORD_LENGTH + 1];
  {
    HuxCanonicalNumberScope scope;
    // 0.1 is stored as 0.10000000000000001, which reads back as the same double.
    WriteRecordText(text, sizeof text, value);
  }
  stream.Write(static_cast<const char*>(text));
}

void HuxRealData::Clear() {
  BeginUpdate();
  value = 0;
  SetError(0);
  EndUpdate(1);
}

int32_t HuxRealData::GetFormattedText(char* buffer, size_t bufferSize, const char* format) {
  if (format == nullptr) format = GetLocaleText(NumberLocale(), HUX_LOCALE_REAL_OUTPUT_FORMAT);
  return FormatValue(buffer, bufferSize, format, HUX_NUMBER_OUTPUT_LETTERS);
}

int32_t HuxRealData::SetValue(double newValue) {
  BeginUpdate();
  value = newValue;
  EndUpdate(1);
  return 0;
}

int32_t HuxRealData::SetFormattedText(const char* text, const char* formatList) {
  BeginUpdate();
  // Empty text is no error: it sets the value to 0. Clear opens its own update inside this one.
  if (text == nullptr || *text == 0) {
    Clear();
  } else {
    int32_t matched =
        ParseValue(text, LocaleFormat(formatList, HUX_LOCALE_REAL_INPUT_FORMAT), HUX_NUMBER_INPUT_LETTERS);
    SetError(matched > 0 ? 0 : 5);
  }
  EndUpdate(1);
  return error;
}

// Takes over the value but not the error of the other object.
int32_t HuxRealData::SetValue(const HuxRealData& other) { return SetValue(other.value); }

HuxRealData& HuxRealData::operator=(double newValue) {
  SetValue(newValue);
  return *this;
}

// The sum goes through operator= and SetValue, which do the update calls; an earlier error is not
// cleared.
HuxRealData& HuxRealData::operator+=(double operand) { return *this = value + operand; }

HuxRealData& HuxRealData::operator-=(double operand) { return *this = value - operand; }

HuxRealData& HuxRealData::operator*=(double operand) { return *this = value * operand; }

HuxRealData& HuxRealData::operator/=(double operand) {
  BeginUpdate();
  // Division by zero keeps the old value and sets just the error.
  if (operand == 0)
    SetError(HUX_NUMBER_ERROR_DIVISION);
  else
    value /= operand;
  EndUpdate(1);
  return *this;
}

// Answers a copy, so changing the result does not change this object.
HuxRealData HuxRealData::operator++() {
  *this += 1;
  return *this;
}

HuxRealData HuxRealData::operator--() {
  *this -= 1;
  return *this;
}

HuxRealData HuxRealData::operator++(int) {
  // The copy must be taken before the step, as it carries the old value to the caller.
  HuxRealData before(*this);
  *this += 1;
  return before;
}

HuxRealData HuxRealData::operator--(int) {
  HuxRealData before(*this);
  *this -= 1;
  return before;
}
