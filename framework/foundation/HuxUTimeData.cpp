/*
 * Keeps a moment as a day number plus milliseconds and converts between that pair and calendar
 * components. Component setters meet in the seven-argument SetValue, which gets the day number
 * from the calendar and leaves the carrying of whole days to StoreMoment; GetDate and GetTime go
 * the other way. The cut-over comes from the current locale at each conversion, so one day number
 * can read as different dates under different locales. Changes to the pair are bracketed by
 * BeginUpdate and EndUpdate, except when a record is read.
 */
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxUTimeData.hpp"

#include "foundation/HuxCalendar.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxDateTimeStrings.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxLocalClock.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxUTimeData, HuxFormatData, 3109, "HuxUTimeData", 3)

const int32_t HuxUTimeData::monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

constexpr int64_t millisecondsPerDay = 86400000;

// Comes before Clear in the constructors: the registration initialises the locale when none is
// current, and Clear ends in SetValue, which may consult it.
void Prepare() {
  RegisterUTimeConversions();
  LoadDateTimeStrings();
}

}  // namespace

HuxUTimeData::HuxUTimeData() {
  Prepare();
  Clear();
}

HuxUTimeData::HuxUTimeData(int32_t seconds) {
  Prepare();
  Clear();
  SetValueInSeconds(seconds);
}

HuxUTimeData::HuxUTimeData(int32_t year, int32_t month, int32_t dayOfMonth, int32_t hour,
                           int32_t minute, int32_t second, int32_t millisecond) {
  Prepare();
  // The current moment stays in place when SetValue refuses a date whose day number does not fit.
  Clear();
  SetValue(year, month, dayOfMonth, hour, minute, second, millisecond);
}

HuxUTimeData::HuxUTimeData(const char* text, const char* formatList) {
  Prepare();
  Clear();
  SetFormattedText(text, formatList);
}

// Takes over pivot year and zone as well, which assignment leaves alone; nestedParse starts at 0
// and is not copied.
HuxUTimeData::HuxUTimeData(const HuxUTimeData& other)
    : HuxFormatData(other),
      pivotYear(other.pivotYear),
      zone(other.zone),
      day(other.day),
      milliseconds(other.milliseconds) {
  Prepare();
}

HuxUTimeData::~HuxUTimeData() = default;

void HuxUTimeData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  int32_t storedDay = 0;
  int32_t storedMilliseconds = 0;
  int16_t storedPivot = 0;
  int16_t storedZone = 0;
  // Order and widths must match WriteRecord. The members change only after all four reads
  // succeeded, so a short record leaves the value whole.
  if (HuxRecordReader(stream).Read(storedDay).Read(storedMilliseconds).Read(storedPivot).Read(storedZone).Complete()) {
    day = storedDay;
    milliseconds = storedMilliseconds;
    pivotYear = storedPivot;
    zone = storedZone;
  }
}

// After the level is left: the name tables may be read through a
// persistence too.
void HuxUTimeData::FinishReading(HuxDataPersistence*) { Prepare(); }

HuxData* HuxUTimeData::Duplicate() const { return new HuxUTimeData(*this); }

void HuxUTimeData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  stream.Write(day);
  stream.Write(milliseconds);
  // Pivot year and zone must lie within -32768 to 32767 to come back unchanged.
  stream.Write(static_cast<int16_t>(pivotYear));
  stream.Write(static_cast<int16_t>(zone));
}

void HuxUTimeData::Clear() {
  BeginUpdate();
  HuxLocalTimeStruct now{};
  ReadLocalTime(now);
  // The clock counts hundredths, so 37 of them are stored as 370 milliseconds.
  SetValue(now.year, now.month, now.day, now.hour, now.minute, now.second, now.hundredths * 10);
  error = 0;
  EndUpdate(1);
}

bool HuxUTimeData::StoreMoment(int64_t newDay, int64_t newMilliseconds) {
  // Floor division, so that negative times borrow from the day before.
  int64_t carry = newMilliseconds / millisecondsPerDay;
  int64_t rest = newMilliseconds % millisecondsPerDay;
  // The remainder takes the sign of the dividend: -1 millisecond on day 10 gives carry 0 and rest
  // -1, which become day 9 and 86399999.
  if (rest < 0) {
    rest += millisecondsPerDay;
    --carry;
  }
  int64_t total = newDay + carry;
  // Tested in 64 bits before anything is narrowed or an update begun, so a refused moment leaves
  // no trace.
  if (total < INT32_MIN || total > INT32_MAX) return false;
  BeginUpdate();
  day = static_cast<int32_t>(total);
  milliseconds = static_cast<int32_t>(rest);
  EndUpdate(1);
  return true;
}

void HuxUTimeData::SetBlank() {
  BeginUpdate();
  day = 0;
  // Set directly, because StoreMoment would turn -1 into the last millisecond of day -1.
  milliseconds = -1;
  EndUpdate(1);
}

void HuxUTimeData::Normalize() {
  // The blank value's -1 is outside this range too, so normalising it gives day -1 at 86399999.
  if (milliseconds >= 0 && milliseconds < millisecondsPerDay) return;
  // A day at the end of the 32-bit range keeps its time of day rather than
  // wrap around.
  if (!StoreMoment(day, milliseconds)) {
    BeginUpdate();
    // The second remainder brings negative times into range: 90000000 becomes 3600000, and -1
    // becomes 86399999.
    milliseconds = static_cast<int32_t>(
        ((int64_t{milliseconds} % millisecondsPerDay) + millisecondsPerDay) % millisecondsPerDay);
    EndUpdate(1);
  }
}

int32_t HuxUTimeData::SetValue(int32_t year, int32_t month, int32_t dayOfMonth, int32_t hour,
                               int32_t minute, int32_t second, int32_t millisecond) {
  int32_t number = dayOfMonth;
  // With year and month both 0 the day argument already is the day number, and no calendar is
  // asked.
  if (year != 0 || month != 0) {
    const HuxLocaleStruct& locale = DateTimeLocale();
    if (!DayNumberFromDate(year, month, dayOfMonth, locale.calendarCutover, locale.calendarGap,
                           number))
      return -1;
  }
  // Widening the hour first makes the whole sum 64-bit, so no int32_t arguments can overflow it.
  // 1:02:03.004 gives 3723004.
  int64_t time =
      ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 + int64_t{millisecond};
  BeginUpdate();
  bool stored = StoreMoment(number, time);
  // Every component 0; a time of 24:00 on day 0 is day 1, not blank.
  if (stored && year == 0 && month == 0 && dayOfMonth == 0 && day == 0 && milliseconds == 0)
    milliseconds = -1;
  EndUpdate(1);
  return stored ? 0 : -1;
}

int32_t HuxUTimeData::SetValue(const HuxUTimeData& other) {
  BeginUpdate();
  day = other.day;
  milliseconds = other.milliseconds;
  EndUpdate(1);
  return 0;
}

int32_t HuxUTimeData::SetZeroBasedValue(int32_t year, int32_t month, int32_t dayOfMonth,
                                        int32_t hour, int32_t minute, int32_t second,
                                        int32_t millisecond) {
  // Counts from 0 become dates as written: 1999, 0, 0 is 1 January 2000, and all zeros mean day 1
  // of month 1 of year 1, not the blank value.
  return SetValue(year + 1, month + 1, dayOfMonth + 1, hour, minute, second, millisecond);
}

int32_t HuxUTimeData::SetValueInSeconds(int32_t seconds) {
  return SetValue(0, 0, 0, 0, 0, seconds, 0);
}

int32_t HuxUTimeData::SetPivotYear(int32_t year) {
  pivotYear = year;
  return 0;
}

int32_t HuxUTimeData::SetZone(int32_t newZone) {
  zone = newZone;
  return 0;
}

HuxUTimeData& HuxUTimeData::operator=(const HuxUTimeData& other) {
  SetValue(other);
  return *this;
}

HuxUTimeData& HuxUTimeData::operator=(int32_t seconds) {
  SetValueInSeconds(seconds);
  return *this;
}

// Day 5 at any time and 5 milliseconds on day 0 both answer 5, so the result does not identify a
// moment; the blank value answers -1.
HuxUTimeData::operator long() const { return day != 0 ? day : milliseconds; }

void HuxUTimeData::GetDate(int32_t* year, int32_t* month, int32_t* dayOfMonth,
                           int32_t* weekday) const {
  int32_t y = 0, m = 0, d = 0;
  if (!IsBlank()) DateFromDayNumber(day, DateTimeLocale().calendarCutover, y, m, d);
  if (year != nullptr) *year = y;
  if (month != nullptr) *month = m;
  if (dayOfMonth != nullptr) *dayOfMonth = d;
  // Needs no calendar, only the day number, so the blank value gets the weekday of day 0.
  if (weekday != nullptr) *weekday = WeekdayOfDayNumber(day);
}

void HuxUTimeData::GetTime(int32_t* hour, int32_t* minute, int32_t* second,
                           int32_t* millisecond) const {
  // The blank value's -1 reads as midnight; without this the divisions would yield negative parts.
  int32_t m = milliseconds < 0 ? 0 : milliseconds;
  if (hour != nullptr) *hour = m / 3600000;
  if (minute != nullptr) *minute = (m % 3600000) / 60000;
  if (second != nullptr) *second = (m % 60000) / 1000;
  if (millisecond != nullptr) *millisecond = m % 1000;
}

int32_t HuxUTimeData::GetYear() const {
  // Needs no initial value, since GetDate writes through every pointer that is not null, even for
  // the blank value.
  int32_t value;
  GetDate(&value, nullptr, nullptr, nullptr);
  return value;
}

int32_t HuxUTimeData::GetMonth() const {
  int32_t value;
  GetDate(nullptr, &value, nullptr, nullptr);
  return value;
}

int32_t HuxUTimeData::GetDay() const {
  int32_t value;
  GetDate(nullptr, nullptr, &value, nullptr);
  return value;
}

int32_t HuxUTimeData::GetDayOfWeek() const { return WeekdayOfDayNumber(day); }

int32_t HuxUTimeData::GetHour() const {
  int32_t value;
  GetTime(&value, nullptr, nullptr, nullptr);
  return value;
}

int32_t HuxUTimeData::GetMinute() const {
  int32_t value;
  GetTime(nullptr, &value, nullptr, nullptr);
  return value;
}

int32_t HuxUTimeData::GetSecond() const {
  int32_t value;
  GetTime(nullptr, nullptr, &value, nullptr);
  return value;
}

int32_t HuxUTimeData::GetMillisecond() const {
  int32_t value;
  GetTime(nullptr, nullptr, nullptr, &value);
  return value;
}

bool HuxUTimeData::IsLeapYear() const { return IsLeapYearNumber(GetYear()); }

int32_t HuxUTimeData::DaysInMonth(int32_t month) const {
  if (month == 0) month = GetMonth();
  // Guards the table index, and also catches the month 0 that GetMonth answers for the blank
  // value.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear()) return 29;
  return monthLengths[month - 1];
}
