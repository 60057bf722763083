/*
 * Turns the bignum into a data object: it is built from and converted to int32_t, double and text,
 * stored as a record, and offered to the format engine under the letter "B". Each constructor
 * calls RegisterBignumConversions, because formatted text reaches the value through
 * FormatBignumConversion and ParseBignumConversion. Records bypass the format list and are scanned
 * or written directly in the canonical locale. The setters change sign and groups between
 * BeginUpdate and EndUpdate, and these pairs nest, since SetValue calls Clear inside its own.
 */
#include "foundation/HuxBignumData.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxBignumText.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxNumberOutput.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxBignumData, HuxFormatData, 3111, "HuxBignumData", 3)

namespace {

const char defaultFormat[] = "%B";
// A format may come from a file: only the bignum's own letter is taken.
const char ownConversion[] = "B";

const char* FormatOrDefault(const char* format) {
  return format != nullptr && format[0] != 0 ? format : defaultFormat;
}

// Places the digits of a text right-aligned so that the last eight are the
// decimals; false when there are more than forty.
bool PlaceDigits(const char* text, uint16_t* groups) {
  char digits[HUX_BIGNUM_DIGITS];
  int32_t count = 0;
  for (const char* p = text; *p != 0; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (count == 0 && *p == '0') continue;  // leading zeros carry nothing
    // The 41st significant digit fails the call before the groups are touched.
    if (count == HUX_BIGNUM_DIGITS) return false;
    digits[count++] = *p;
  }
  std::memset(groups, 0, sizeof(HuxBignumGroups));
  static const uint16_t placeValue[4] = {1000, 100, 10, 1};
  for (int32_t i = 0; i < count; ++i) {
    // Right alignment gives each digit its place out of forty. "12.50000000" has ten digits, so
    // they start at index 30: 1 and 2 make groups[7] = 12, and the 5 at index 32 makes groups[8] =
    // 5000.
    int32_t index = HUX_BIGNUM_DIGITS - count + i;
    groups[index / 4] = static_cast<uint16_t>(groups[index / 4] + (digits[i] - '0') * placeValue[index % 4]);
  }
  return true;
}

}  // namespace

HuxBignumData::HuxBignumData() { RegisterBignumConversions(); }

HuxBignumData::HuxBignumData(int32_t value) {
  RegisterBignumConversions();
  SetValue(value);
}

HuxBignumData::HuxBignumData(double value) {
  RegisterBignumConversions();
  SetValue(value);
}

HuxBignumData::HuxBignumData(const char* text, const char* format) {
  RegisterBignumConversions();
  SetFormattedText(text, format);
}

HuxBignumData::HuxBignumData(const HuxBignumData& other) : HuxFormatData(other) {
  RegisterBignumConversions();
  sign = other.sign;
  std::memcpy(groups, other.groups, sizeof groups);
}

void HuxBignumData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  char text[HUX_BIGNUM_RECORD_LENGTH + 1];
  // A text too long for the record fails the read (error 16).
  if (stream.Read(text, sizeof text) > 0) {
    const char* position = text;
    // The scan zeroes sign and groups before it looks at the text, so a record that cannot be
    // scanned leaves the value 0 beside the error.
    if (ScanBignumText(&position, 0, BignumCanonicalLocale(), sign, groups) != HUX_BIGNUM_SCANNED)
      SetError(HUX_FILE_ERROR_READ);
  }
}

void HuxBignumData::FinishReading(HuxDataPersistence*) { RegisterBignumConversions(); }

HuxBignumData::~HuxBignumData() = default;

HuxData* HuxBignumData::Duplicate() const { return new HuxBignumData(*this); }

void HuxBignumData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  // The canonical locale, so that any current locale reads it back.
  char text[HUX_BIGNUM_RECORD_LENGTH * 4];
  HuxFormatOutput output{text, text + sizeof text};
  // Flags 0 leave out the thousands separators and precision -1 writes all eight decimals, so the
  // stored text loses no digit.
  WriteBignumText(sign, groups, BignumCanonicalLocale(), 0, 0, -1, output);
  if (output.position - text <= HUX_BIGNUM_RECORD_LENGTH)
    stream.Write(static_cast<const char*>(text));
  else if (stream.error == 0)
    stream.error = HUX_FILE_ERROR_WRITE;  // a canonical locale with very long sign texts
}

void HuxBignumData::Clear() {
  BeginUpdate();
  sign = 0;
  std::memset(groups, 0, sizeof groups);
  SetError(0);
  EndUpdate(1);
}

// Only a null format becomes "%B" here. An empty one is passed on as it is, whereas
// SetFormattedText replaces both through FormatOrDefault.
int32_t HuxBignumData::GetFormattedText(char* buffer, size_t bufferSize, const char* format) {
  return FormatValue(buffer, bufferSize, format != nullptr ? format : defaultFormat, ownConversion);
}

int32_t HuxBignumData::SetValue(int32_t value) {
  BeginUpdate();
  // Clear resets sign, groups and error, so only the parts that differ from 0 are set below.
  Clear();
  // Through 64 bits: the magnitude of INT32_MIN does not fit in 32.
  int64_t magnitude = value;
  if (magnitude < 0) {
    sign = 1;
    magnitude = -magnitude;
  }
  // Ten digits at most, so three groups are enough: INT32_MIN has the magnitude 2147483648, stored
  // as 21, 4748 and 3648 in groups 5, 6 and 7.
  groups[7] = static_cast<uint16_t>(magnitude % 10000);
  groups[6] = static_cast<uint16_t>(magnitude / 10000 % 10000);
  groups[5] = static_cast<uint16_t>(magnitude / 100000000);
  EndUpdate(1);
  return 0;
}

int32_t HuxBignumData::SetValue(double value) {
  BeginUpdate();
  Clear();
  // Below 1e32 the text has at most 32 integer digits, which with the eight decimals just fills
  // the forty places.
  if (!std::isfinite(value) || std::fabs(value) >= 1e32) {
    SetError(HUX_BIGNUM_ERROR);
  } else {
    // The C library's conversion rounds the exact binary value to eight
    // places; only its digits are read, so its decimal point does not matter.
    char text[64];
    std::snprintf(text, sizeof text, "%.8f", value);
    // The sign is decided after rounding: -0.000000001 prints as "-0.00000000", all groups are 0,
    // and the value must then be non-negative.
    if (!PlaceDigits(text, groups)) SetError(HUX_BIGNUM_ERROR);
    else sign = value < 0 && !IsBignumZero(groups) ? 1 : 0;
    if (error != 0) std::memset(groups, 0, sizeof groups);
  }
  EndUpdate(1);
  return error;
}

int32_t HuxBignumData::SetFormattedText(const char* text, const char* format) {
  BeginUpdate();
  if (text == nullptr || text[0] == 0) {
    Clear();
  } else {
    // ParseBignumConversion clears its target before scanning, so a failed attempt would lose the
    // old value without this copy.
    int32_t keptSign = sign;
    HuxBignumGroups kept;
    std::memcpy(kept, groups, sizeof kept);
    if (ParseValue(text, FormatOrDefault(format), ownConversion) > 0) {
      SetError(0);
    } else {
      sign = keptSign;
      std::memcpy(groups, kept, sizeof groups);
      SetError(HUX_BIGNUM_ERROR);
    }
  }
  EndUpdate(1);
  return error;
}

int32_t HuxBignumData::SetValue(const HuxBignumData& other) {
  BeginUpdate();
  sign = other.sign;
  // The source may be this very object, as in x = x, where memcpy on overlapping memory would be
  // undefined.
  std::memmove(groups, other.groups, sizeof groups);
  EndUpdate(1);
  return 0;
}

// Assignment carries over the sign and the groups only, while the copy constructor also copies the
// HuxFormatData part.
HuxBignumData& HuxBignumData::operator=(const HuxBignumData& other) {
  SetValue(other);
  return *this;
}

HuxBignumData& HuxBignumData::operator=(int32_t value) {
  SetValue(value);
  return *this;
}

HuxBignumData& HuxBignumData::operator=(double value) {
  SetValue(value);
  return *this;
}

int32_t HuxBignumData::ToLong() {
  // Group 4 counts units of 10^12, so anything in groups 0 to 4 is already far outside 32 bits.
  // Groups 8 and 9 are not looked at, which cuts towards zero: -2.75 gives -2.
  for (int32_t k = 0; k < 5; ++k)
    if (groups[k] != 0) {
      SetError(HUX_BIGNUM_ERROR);
      return sign != 0 ? INT32_MIN : INT32_MAX;
    }
  int64_t value = static_cast<int64_t>(groups[5]) * 100000000 + static_cast<int64_t>(groups[6]) * 10000 + groups[7];
  // The sign goes in before the range test because the range is lopsided: -2147483648 passes,
  // +2147483648 is clamped to INT32_MAX.
  if (sign != 0) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) {
    SetError(HUX_BIGNUM_ERROR);
    return value > 0 ? INT32_MAX : INT32_MIN;
  }
  return static_cast<int32_t>(value);
}

double HuxBignumData::ToDouble() const {
  // All forty digits as an integer count of 10^-8: no decimal point, so the
  // C library's locale has no say, and the conversion rounds once.
  char text[HUX_BIGNUM_DIGITS + 8];
  size_t length = 0;
  if (sign != 0) text[length++] = '-';
  for (int32_t i = 0; i < HUX_BIGNUM_DIGITS; ++i) text[length++] = static_cast<char>('0' + BignumDigit(groups, i));
  // Four bytes, so the terminating null is copied along with the exponent. 2.5 becomes leading
  // zeros, then 250000000e-8.
  std::memcpy(text + length, "e-8", 4);
  return std::strtod(text, nullptr);
}

void RegisterBignumConversions() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a call that comes back here during the set-up returns at once.
  registered = true;
  if (currentLocale == nullptr) InitializeI18n(nullptr);
  RegisterOutputConversion('B', FormatBignumConversion);
  RegisterInputConversion('B', ParseBignumConversion);
  RegisterRealConversions();
}

void FormatBignumConversion(va_list* arguments, HuxFormatOutput& output, char, int32_t flags, int32_t width,
                            int32_t precision) {
  // The pointer is read as HuxFormatData*, so callers must pass that type through the variable
  // arguments. IsA then has to confirm the class before the downcast.
  auto* object = va_arg(*arguments, HuxFormatData*);
  if (object == nullptr || !object->IsA(HuxBignumData::classID)) {
    EndOutput(output);
    return;
  }
  auto* value = static_cast<HuxBignumData*>(object);
  WriteBignumText(value->sign, value->groups, BignumCurrentLocale(), flags, width, precision, output);
}

// Answers 1 for a stored value, 0 for a suppressed one that scanned and -1 for a failure. With
// HUX_IN_SUPPRESS no argument is taken from the list, so the arguments of later conversions stay
// in step.
int32_t ParseBignumConversion(va_list* arguments, const char** text, char, int32_t flags, int32_t,
                              const char**) {
  int32_t sign = 0;
  HuxBignumGroups groups;
  if ((flags & HUX_IN_SUPPRESS) != 0)
    return ScanBignumText(text, flags, BignumCurrentLocale(), sign, groups) == HUX_BIGNUM_SCANNED ? 0 : -1;
  auto* object = va_arg(*arguments, HuxFormatData*);
  if (object == nullptr || !object->IsA(HuxBignumData::classID)) return -1;
  auto* target = static_cast<HuxBignumData*>(object);
  target->BeginUpdate();
  // Clear must precede the scan's outcome, since it also resets error and would wipe the one set
  // below. A text without digits leaves the target at 0 and sets no error.
  target->Clear();
  int32_t answer = ScanBignumText(text, flags, BignumCurrentLocale(), sign, groups);
  if (answer == HUX_BIGNUM_SCANNED) {
    target->sign = sign;
    std::memcpy(target->groups, groups, sizeof groups);
  } else if (answer == HUX_BIGNUM_TOO_MANY_DIGITS) {
    target->SetError(HUX_BIGNUM_ERROR);
  }
  target->EndUpdate(1);
  return answer == HUX_BIGNUM_SCANNED ? 1 : -1;
}
