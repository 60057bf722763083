/*
 * Wraps a 32-bit integer as a data object that announces its changes, reads and writes text and
 * stores itself in a stream. The setters change the value between BeginUpdate and EndUpdate.
 * Addition, subtraction and multiplication reach that pair through operator= and SetValue, while
 * division and remainder open their own, because a zero divisor changes the error and not the
 * value. The constructors and FinishReading register the integer conversions, on which the text
 * methods depend.
 */
#include "foundation/HuxIntegerData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxNumberOutput.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxIntegerData, HuxFormatData, 3103, "HuxIntegerData", 3)

namespace {
const char* LocaleFormat(const char* format, size_t text) {
  return format != nullptr && *format != 0 ? format : GetLocaleText(NumberLocale(), text);
}

// Two's-complement arithmetic without the undefined overflow of int.
int32_t Wrap(uint32_t bits) { return static_cast<int32_t>(bits); }
}  // namespace

HuxIntegerData::HuxIntegerData() { RegisterIntegerConversions(); }

HuxIntegerData::HuxIntegerData(int32_t initial) : value(initial) { RegisterIntegerConversions(); }

HuxIntegerData::HuxIntegerData(const char* text, const char* format) {
  RegisterIntegerConversions();
  // On failure the value keeps the 0 of its member initializer.
  if (ParseValue(text, LocaleFormat(format, HUX_LOCALE_INTEGER_INPUT_FORMAT), HUX_NUMBER_INPUT_LETTERS) <= 0)
    SetError(5);
}

HuxIntegerData::HuxIntegerData(const HuxIntegerData& other) : HuxFormatData(other), value(other.value) {
  RegisterIntegerConversions();
}

void HuxIntegerData::ReadRecord(HuxFile& stream, HuxDataPersistence&) { stream.Read(value); }

void HuxIntegerData::FinishReading(HuxDataPersistence*) { RegisterIntegerConversions(); }

HuxIntegerData::~HuxIntegerData() = default;

HuxData* HuxIntegerData::Duplicate() const { return new HuxIntegerData(*this); }

void HuxIntegerData::WriteRecord(HuxFile& stream, HuxDataPersistence&) { stream.Write(value); }

void HuxIntegerData::Clear() {
  BeginUpdate();
  value = 0;
  SetError(0);
  EndUpdate(1);
}

int32_t HuxIntegerData::GetFormattedText(char* buffer, size_t bufferSize, const char* format) {
  // Only null selects the locale's format here; an empty format is passed on as it is, unlike in
  // LocaleFormat.
  if (format == nullptr) format = GetLocaleText(NumberLocale(), HUX_LOCALE_INTEGER_OUTPUT_FORMAT);
  return FormatValue(buffer, bufferSize, format, HUX_NUMBER_OUTPUT_LETTERS);
}

int32_t HuxIntegerData::SetValue(int32_t newValue) {
  BeginUpdate();
  value = newValue;
  EndUpdate(1);
  return 0;
}

int32_t HuxIntegerData::SetFormattedText(const char* text, const char* formatList) {
  BeginUpdate();
  if (text == nullptr || *text == 0) {
    // Clear opens its own update inside this one and also resets the error, so the method then
    // answers 0.
    Clear();
  } else {
    int32_t matched =
        ParseValue(text, LocaleFormat(formatList, HUX_LOCALE_INTEGER_INPUT_FORMAT), HUX_NUMBER_INPUT_LETTERS);
    SetError(matched > 0 ? 0 : 5);
  }
  EndUpdate(1);
  return error;
}

int32_t HuxIntegerData::SetValue(const HuxIntegerData& other) { return SetValue(other.value); }

HuxIntegerData& HuxIntegerData::operator=(int32_t newValue) {
  SetValue(newValue);
  return *this;
}

HuxIntegerData& HuxIntegerData::operator+=(int32_t operand) {
  // The sum is formed unsigned, where overflow is defined: 2147483647 plus 1 becomes -2147483648.
  return *this = Wrap(static_cast<uint32_t>(value) + static_cast<uint32_t>(operand));
}

HuxIntegerData& HuxIntegerData::operator-=(int32_t operand) {
  return *this = Wrap(static_cast<uint32_t>(value) - static_cast<uint32_t>(operand));
}

HuxIntegerData& HuxIntegerData::operator*=(int32_t operand) {
  return *this = Wrap(static_cast<uint32_t>(value) * static_cast<uint32_t>(operand));
}

HuxIntegerData& HuxIntegerData::operator/=(int32_t operand) {
  BeginUpdate();
  // Dividing the most negative value by -1 overflows an int, which is undefined, so -1 is handled
  // as an unsigned negation. A successful division leaves an earlier error in place.
  if (operand == 0)
    SetError(HUX_NUMBER_ERROR_DIVISION);
  else if (operand == -1)
    value = Wrap(0u - static_cast<uint32_t>(value));
  else
    value /= operand;
  EndUpdate(1);
  return *this;
}

HuxIntegerData& HuxIntegerData::operator%=(int32_t operand) {
  BeginUpdate();
  // The remainder by -1 is 0 for every value, but computing it for the most negative one would be
  // undefined.
  if (operand == 0)
    SetError(HUX_NUMBER_ERROR_DIVISION);
  else if (operand == -1)
    value = 0;
  else
    value %= operand;
  EndUpdate(1);
  return *this;
}

// The prefix forms answer a copy, not a reference, so changing the result does not touch this
// object.
HuxIntegerData HuxIntegerData::operator++() {
  *this += 1;
  return *this;
}

HuxIntegerData HuxIntegerData::operator--() {
  *this -= 1;
  return *this;
}

HuxIntegerData HuxIntegerData::operator++(int) {
  HuxIntegerData before(*this);
  *this += 1;
  return before;
}

HuxIntegerData HuxIntegerData::operator--(int) {
  HuxIntegerData before(*this);
  *this -= 1;
  return before;
}
