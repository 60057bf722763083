/*
 * Fills a locale record with the user's regional settings, and names the OEM code page in digits.
 * ReadSystemLocale chooses the source by platform: the locale database on Windows NT, the "Intl"
 * section of the Windows profile elsewhere. Separators, signs and symbols pass through a local
 * buffer and are cut to their field, while patterns, groupings and position codes go to shared
 * parsing helpers. A separator or symbol the source lacks keeps its earlier value, so what the
 * record holds on entry matters.
 */
#include "platform/HuxSystemLocale.hpp"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxRegionalSettings.hpp"
#include "platform/HuxWindows.hpp"

namespace {
const char intlSection[] = "Intl";
// Room for any single value the system gives; fields take a cut copy.
constexpr DWORD valueSize = 80;

// A locale value of the neutral locale 0, which the system answers from the
// user's default locale; false when the system gives none.
bool LocaleText(LCTYPE type, char* buffer, DWORD size) {
  // The count includes the final zero, so an empty value answers 1 and counts as given; 0 means
  // failure.
  return GetLocaleInfoA(0, type, buffer, static_cast<int>(size)) > 0;
}

void LocaleField(LCTYPE type, char* field, size_t fieldSize) {
  // GetLocaleInfoA fails instead of cutting when its buffer is too small, so the value is read
  // into a roomy one first and shortened afterwards.
  char value[valueSize];
  if (LocaleText(type, value, sizeof value)) CopyLimitedText(value, field, fieldSize);
}

// A whole decimal integer; false for anything else.
bool ParseInteger(const char* text, int32_t& value) {
  if (text == nullptr || text[0] == 0) return false;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  // Trailing text is refused: "2" gives 2, but "3;0" stops at the semicolon and fails. On failure
  // the caller's value stays as it was.
  if (end == text || *end != 0 || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

bool LocaleInteger(LCTYPE type, int32_t& value) {
  char text[valueSize];
  return LocaleText(type, text, sizeof text) && ParseInteger(text, value);
}

bool IsSignPosition(int32_t value) { return value >= 0 && value <= 4; }

// A text key whose default is the field's current value, cut to the field.
void ProfileField(const char* key, char* field, size_t fieldSize) {
  // The field is copied because it is both the default and the target. The loop stops at the
  // field's size too, so a field filled without a final zero is not read past its end.
  char current[valueSize];
  size_t length = 0;
  while (length < fieldSize && length < sizeof current - 1 && field[length] != 0) ++length;
  std::memcpy(current, field, length);
  current[length] = 0;
  char value[valueSize];
  GetProfileStringA(intlSection, key, current, value, sizeof value);
  CopyLimitedText(value, field, fieldSize);
}

int32_t ProfileInteger(const char* key, int32_t fallback) {
  // The system answers with an unsigned number; the cast turns a fallback of -1 back into -1.
  return static_cast<int32_t>(GetProfileIntA(intlSection, key, fallback));
}
}  // namespace

// The structure's size must be set before the call, or the call fails. A failure counts as not NT
// and leads to the profile.
bool IsWindowsNT() {
  OSVERSIONINFOA version;
  std::memset(&version, 0, sizeof version);
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// The name lives in a static buffer that the next call overwrites, so the caller must not free it.
const char* GetOEMCodePageName(uint8_t* flag) {
  // Ten digits hold any 32-bit code page.
  static char name[11];
  char digits[11];
  size_t count = 0;
  UINT page = GetOEMCP();
  // Digits come out lowest first and are reversed below: 437 is gathered as 7, 3, 4. Testing after
  // the first pass lets page 0 give "0".
  do {
    digits[count++] = static_cast<char>('0' + page % 10);
    page /= 10;
  } while (page != 0 && count < sizeof digits - 1);
  for (size_t i = 0; i < count; ++i) name[i] = digits[count - 1 - i];
  name[count] = 0;
  if (flag != nullptr) *flag = 1;
  return name;
}

void ReadUserLocale(HuxLocaleStruct& record) {
  LocaleField(LOCALE_SDECIMAL, record.decimalSeparator, sizeof record.decimalSeparator);
  LocaleField(LOCALE_SMONDECIMALSEP, record.monDecimalSeparator, sizeof record.monDecimalSeparator);
  LocaleField(LOCALE_STHOUSAND, record.thousandsSeparator, sizeof record.thousandsSeparator);
  LocaleField(LOCALE_SMONTHOUSANDSEP, record.monThousandsSeparator, sizeof record.monThousandsSeparator);
  LocaleField(LOCALE_SCURRENCY, record.currencySymbol, sizeof record.currencySymbol);

  char text[valueSize];
  if (LocaleText(LOCALE_SGROUPING, text, sizeof text))
    ParseGrouping(text, record.grouping, sizeof record.grouping);
  if (LocaleText(LOCALE_SMONGROUPING, text, sizeof text))
    ParseGrouping(text, record.monGrouping, sizeof record.monGrouping);
  LocaleField(LOCALE_SINTLSYMBOL, record.intCurrencySymbol, sizeof record.intCurrencySymbol);

  int32_t value;
  if (LocaleInteger(LOCALE_IPOSSYMPRECEDES, value)) record.posCurrencyPrecedes = value;
  if (LocaleInteger(LOCALE_INEGSYMPRECEDES, value)) record.negCurrencyPrecedes = value;
  // A negative digit count is refused, and the record keeps its earlier one.
  if (LocaleInteger(LOCALE_ICURRDIGITS, value) && value >= 0) record.fracDigits = value;
  if (LocaleInteger(LOCALE_IINTLCURRDIGITS, value) && value >= 0) record.intFracDigits = value;

  LocaleField(LOCALE_SPOSITIVESIGN, record.positiveSign, sizeof record.positiveSign);
  if (LocaleInteger(LOCALE_IPOSSIGNPOSN, value) && IsSignPosition(value)) record.posSignPosition = value;
  if (LocaleInteger(LOCALE_IPOSSEPBYSPACE, value)) record.posSeparateBySpace = value;
  LocaleField(LOCALE_SNEGATIVESIGN, record.negativeSign, sizeof record.negativeSign);
  if (LocaleInteger(LOCALE_INEGSIGNPOSN, value) && IsSignPosition(value)) record.negSignPosition = value;
  if (LocaleInteger(LOCALE_INEGSEPBYSPACE, value)) record.negSeparateBySpace = value;

  LocaleField(LOCALE_SDATE, record.dateSeparator, sizeof record.dateSeparator);
  char pattern[HUX_SHORT_DATE_PATTERN_LENGTH + 1];
  // A pattern longer than the buffer makes the call fail, and the record's date order is then left
  // alone.
  if (LocaleText(LOCALE_SSHORTDATE, pattern, sizeof pattern)) ApplyShortDatePattern(record, pattern);
  // A failed read leaves the clock at 0, so the time convention is applied in either case.
  int32_t clock = 0;
  LocaleInteger(LOCALE_ITIME, clock);
  ApplyTimeConvention(record, clock);
  LocaleField(LOCALE_STIME, record.timeSeparator, sizeof record.timeSeparator);
}

void ReadProfileLocale(HuxLocaleStruct& record) {
  ProfileField("sDecimal", record.decimalSeparator, sizeof record.decimalSeparator);
  // One key serves both numbers and money; if it is missing, each field falls back to its own
  // earlier value.
  ProfileField("sDecimal", record.monDecimalSeparator, sizeof record.monDecimalSeparator);
  ProfileField("sThousand", record.thousandsSeparator, sizeof record.thousandsSeparator);
  ProfileField("sThousand", record.monThousandsSeparator, sizeof record.monThousandsSeparator);
  ProfileField("sCurrency", record.currencySymbol, sizeof record.currencySymbol);
  // This must follow the reading of the currency symbol, which it copies.
  CopyLimitedText(record.currencySymbol, record.intCurrencySymbol, sizeof record.intCurrencySymbol);
  ProfileField("sDate", record.dateSeparator, sizeof record.dateSeparator);
  ProfileField("sTime", record.timeSeparator, sizeof record.timeSeparator);

  ApplyCurrencyPosition(record, ProfileInteger("iCurrency", -1));
  ApplyNegativeCurrencyPosition(record, ProfileInteger("iNegCurr", -1));
  int32_t digits = ProfileInteger("iCurrDigits", record.fracDigits);
  // One key sets both counts. Without it, fracDigits is its own fallback and is copied to
  // intFracDigits as well; a negative number changes neither.
  if (digits >= 0) record.fracDigits = record.intFracDigits = digits;

  char pattern[HUX_SHORT_DATE_PATTERN_LENGTH + 1];
  // Unlike the locale call, this one cuts a long pattern to fit, and a missing key hands on an
  // empty pattern.
  GetProfileStringA(intlSection, "sShortDate", "", pattern, sizeof pattern);
  ApplyShortDatePattern(record, pattern);
  ApplyTimeConvention(record, ProfileInteger("iTime", 0));
}

bool HuxLocaleStruct::ReadSystemLocale(HuxLocaleStruct& record) {
  if (IsWindowsNT())
    ReadUserLocale(record);
  else
    ReadProfileLocale(record);
  return true;
}
