// Date arithmetic of the date-time value: component-wise with spans, and on
// day numbers and milliseconds with the operators.
#include "foundation/HuxCalendar.hpp"
#include "foundation/HuxUTimeData.hpp"

namespace {

// The year, month and day by GetDate, the year as a count without a gap, so
// that sums and differences step across 1 BC and AD 1 as across any year.
struct DateParts {
  int64_t year;
  int64_t month;
  int64_t day;
};

DateParts PartsOf(const HuxUTimeData& value) {
  int32_t year, month, day;
  value.GetDate(&year, &month, &day, nullptr);
  return {AstronomicalYear(year), month, day};
}

// A year count made a year as written; never 0, so that SetValue reads the
// result as a date and not as a day number.
int32_t WrittenYear(int64_t count) {
  int64_t year = CalendarYear(count);
  if (year < INT32_MIN) return INT32_MIN;
  if (year > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(year);
}

// Months may leave 1 to 12 and days the month: SetValue carries them.
int32_t Component(int64_t value) {
  return value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

}  // namespace

int32_t HuxUTimeData::Add(const HuxUTimeData& other) {
  if (other.IsBlank() || IsBlank()) return 0;
  BeginUpdate();
  DateParts mine = PartsOf(*this), span = PartsOf(other);
  int64_t time = int64_t{milliseconds} + other.milliseconds;
  int32_t saved = day, savedTime = milliseconds;
  int32_t answer = SetValue(WrittenYear(mine.year + span.year - 1), Component(mine.month + span.month - 1),
                            Component(mine.day + span.day - 1), 0, 0, 0, 0);
  if (answer == 0 && !StoreMoment(day, time)) answer = -1;
  if (answer != 0) {
    day = saved;
    milliseconds = savedTime;
  }
  EndUpdate(1);
  return answer;
}

int32_t HuxUTimeData::Subtract(const HuxUTimeData& other) {
  if (other.IsBlank() || IsBlank()) return 0;
  BeginUpdate();
  DateParts mine = PartsOf(*this), span = PartsOf(other);
  int64_t time = int64_t{milliseconds} - other.milliseconds;
  int32_t saved = day, savedTime = milliseconds;
  int32_t answer = SetValue(WrittenYear(mine.year - span.year + 1), Component(mine.month - span.month + 1),
                            Component(mine.day - span.day + 1), 0, 0, 0, 0);
  if (answer == 0 && !StoreMoment(day, time)) answer = -1;
  if (answer != 0) {
    day = saved;
    milliseconds = savedTime;
  }
  EndUpdate(1);
  return answer;
}

HuxUTimeData& HuxUTimeData::operator+=(const HuxUTimeData& other) {
  if (other.IsBlank()) return *this;
  int64_t baseDay = IsBlank() ? 0 : day;
  int64_t baseTime = IsBlank() ? 0 : milliseconds;
  // A sum beyond 32-bit day numbers leaves the value as it was.
  StoreMoment(baseDay + other.day, baseTime + other.milliseconds);
  return *this;
}

HuxUTimeData& HuxUTimeData::operator-=(const HuxUTimeData& other) {
  if (other.IsBlank()) return *this;
  int64_t baseDay = IsBlank() ? 0 : day;
  int64_t baseTime = IsBlank() ? 0 : milliseconds;
  StoreMoment(baseDay - other.day, baseTime - other.milliseconds);
  return *this;
}

namespace {
HuxUTimeData OneSecond() {
  HuxUTimeData second(0, 0, 0, 0, 0, 1, 0);
  return second;
}
}  // namespace

HuxUTimeData HuxUTimeData::operator++() {
  BeginUpdate();
  *this += OneSecond();
  EndUpdate(1);
  return *this;
}

HuxUTimeData HuxUTimeData::operator--() {
  BeginUpdate();
  *this -= OneSecond();
  EndUpdate(1);
  return *this;
}

HuxUTimeData HuxUTimeData::operator++(int) {
  HuxUTimeData before(*this);
  ++*this;
  return before;
}

HuxUTimeData HuxUTimeData::operator--(int) {
  HuxUTimeData before(*this);
  --*this;
  return before;
}

int32_t HuxUTimeData::Compare(const HuxUTimeData& other) const {
  int64_t difference = day != other.day ? int64_t{day} - other.day
                                        : int64_t{milliseconds} - other.milliseconds;
  if (difference < INT32_MIN) return INT32_MIN;
  if (difference > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(difference);
}

HuxUTimeData operator+(const HuxUTimeData& left, const HuxUTimeData& right) {
  HuxUTimeData result(left);
  result += right;
  return result;
}

HuxUTimeData operator+(const HuxUTimeData& left, int32_t seconds) {
  return left + HuxUTimeData(seconds);
}

HuxUTimeData operator-(const HuxUTimeData& left, const HuxUTimeData& right) {
  HuxUTimeData result(left);
  result -= right;
  return result;
}

HuxUTimeData operator-(const HuxUTimeData& left, int32_t seconds) {
  return left - HuxUTimeData(seconds);
}
