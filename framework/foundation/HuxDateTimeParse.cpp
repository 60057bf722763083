// Reading a date-time value by a format of "%" conversions, keeping the
// components the format does not mention.
#include <cstring>

#include "foundation/HuxCalendar.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxDateTimeStrings.hpp"
#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxStrings.hpp"
#include "foundation/HuxUTimeData.hpp"

// The components being read; 64 bits, so that no sum of what the text holds
// can overflow before SetValue sees it.
struct HuxUTimeData::Components {
  int64_t year, month, dayOfMonth;
  int64_t hour, minute, second, millisecond;
  int64_t adjustment;  // hours added by %p

  // The arguments of SetValue; false when one does not fit 32 bits or the
  // date has no 32-bit day number.
  bool Narrow(const HuxLocaleStruct& locale, int32_t (&values)[7]) const {
    const int64_t wide[7] = {year, month, dayOfMonth, hour + adjustment, minute, second, millisecond};
    for (size_t i = 0; i < 7; ++i) {
      if (wide[i] < INT32_MIN || wide[i] > INT32_MAX) return false;
      values[i] = static_cast<int32_t>(wide[i]);
    }
    int32_t number;
    return (year == 0 && month == 0) ||
           DayNumberFromDate(year, month, dayOfMonth, locale.calendarCutover, locale.calendarGap, number);
  }
};

namespace {

// What a nested conversion takes over from the value it read.
constexpr int32_t takesDate = 1;
constexpr int32_t takesTime = 2;

const char* SkipSpace(const char* p) {
  while (*p != 0 && IsLatin1Space(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// All the digits at p, without a width limit; a run too long for 32 bits
// reads as the largest 32-bit number, which no range admits.
bool ReadNumber(const char*& p, int64_t& value) {
  if (!IsLatin1Digit(static_cast<unsigned char>(*p))) return false;
  int64_t v = 0;
  for (; IsLatin1Digit(static_cast<unsigned char>(*p)); ++p)
    v = v >= INT32_MAX ? INT32_MAX : v * 10 + (*p - '0');
  value = v > INT32_MAX ? INT32_MAX : v;
  return true;
}

bool ReadNumber(const char*& p, int64_t low, int64_t high, int64_t& value) {
  return ReadNumber(p, value) && value >= low && value <= high;
}

// The length of the name when the text begins with it, ignoring case; 0
// when it does not or there is no such name (an empty name matches nothing).
size_t MatchName(const char* p, const HuxLanguageData* table, int32_t number) {
  const char* name = FindDateTimeName(table, number);
  if (name == nullptr || *name == 0) return 0;
  size_t length = std::strlen(name);
  return CompareStringsLimitedNoCase(p, name, length) == 0 ? length : 0;
}

// The one index below count whose name matches: for each index the names
// index + first[0], index + first[1], ... are tried in order until one
// matches. False when no index or more than one matches.
template <size_t N>
bool MatchOne(const char*& p, const HuxLanguageData* table, int32_t count, const int32_t (&first)[N],
              int32_t& index) {
  int32_t found = 0;
  size_t length = 0;
  for (int32_t i = 0; i < count; ++i) {
    for (int32_t offset : first) {
      size_t matched = MatchName(p, table, i + offset);
      if (matched == 0) continue;
      ++found;
      index = i;
      length = matched;
      break;
    }
  }
  if (found != 1) return false;
  p += length;
  return true;
}

// The next line of a format list. A line too long to use is passed over, as
// the engines pass it over; an empty line ends the list as its end does.
bool NextLine(const char*& rest, char (&line)[HUX_FORMAT_LINE_MAXIMUM + 1]) {
  while (rest != nullptr) {
    const char* start = rest;
    rest = HuxFormatData::ExtractFormatLine(line, sizeof line, start);
    if (line[0] != 0) return true;
    if (*start == 0 || *start == '\n') return false;
  }
  return false;
}

}  // namespace

const char* HuxUTimeData::ParseDateTime(const char* text, const char* format) {
  const HuxLocaleStruct& locale = DateTimeLocaleForText();
  if (format == nullptr) format = DateTimeLocaleText(locale, HUX_LOCALE_DATE_TIME_INPUT_FORMATS);
  if (text == nullptr || *text == 0) {
    SetBlank();
    return nullptr;
  }
  Components parts{};
  {
    int32_t year, month, dayOfMonth, hour, minute, second;
    GetTime(&hour, &minute, &second, nullptr);
    GetDate(&year, &month, &dayOfMonth, nullptr);
    parts = Components{year, month, dayOfMonth, hour, minute, second, 0, 0};
  }
  Nesting nesting{0, 0};
  BeginUpdate();
  // Only a text that fits changes the value: a field keeps what it showed
  // when the user's text reads as nothing.
  const char* answer = ParseInto(text, format, parts, nesting);
  int32_t values[7];
  if (answer != nullptr && (!parts.Narrow(locale, values) ||
                            SetValue(values[0], values[1], values[2], values[3], values[4], values[5],
                                     values[6]) != 0))
    answer = nullptr;
  EndUpdate(1);
  return answer;
}

const char* HuxUTimeData::ParseInto(const char* text, const char* format, Components& parts,
                                    Nesting& nesting) {
  const char* p = text;
  const char* f = format;
  while (*f != 0) {
    if (IsLatin1Space(static_cast<unsigned char>(*f))) {
      ++f;
      continue;
    }
    p = SkipSpace(p);
    if (*f != '%') {
      if (*p != *f) return nullptr;
      ++p;
      ++f;
    } else {
      ++f;
      if (*f == 0) return nullptr;
      char letter = *f++;
      if (!ParseConversion(p, letter, parts, nesting)) return nullptr;
    }
  }
  return p;
}

bool HuxUTimeData::ParseConversion(const char*& p, char letter, Components& c,
                                   Nesting& nesting) {
  const HuxLocaleStruct& locale = DateTimeLocaleForText();
  auto lines = [&](size_t text, int32_t takes) {
    const char* answer = ParseNestedLines(p, DateTimeLocaleText(locale, text), takes, c, nesting);
    if (answer == nullptr) return false;
    p = answer;
    return true;
  };
  int64_t number = 0;
  switch (letter) {
    case 'a':
    case 'A': {
      // The abbreviation, then the full name; the short names are not tried.
      static const int32_t names[] = {HUX_DAY_ABBREVIATION, HUX_DAY_FULL_NAME};
      int32_t weekday = 0;
      return MatchOne(p, dayStrings, 7, names, weekday);
    }
    case 'b':
    case 'B':
    case 'g': {
      static const int32_t names[] = {1 + HUX_MONTH_FULL_NAME, 1 + HUX_MONTH_ABBREVIATION,
                                      1 + HUX_MONTH_SHORT_NAME};
      int32_t month = 0;
      if (!MatchOne(p, monthStrings, 12, names, month)) return false;
      c.month = month + 1;
      return true;
    }
    case 'c': return lines(HUX_LOCALE_DATE_TIME_INPUT_FORMATS, takesDate | takesTime);
    case 'C':
      if (!ReadNumber(p, number)) return false;
      c.year = number * 100;
      return true;
    case 'd':
    case 'e': return ReadNumber(p, 1, 31, c.dayOfMonth);
    case 'D':
    case 'x': return lines(HUX_LOCALE_DATE_INPUT_FORMATS, takesDate);
    case 'h':
    case 'H': return ReadNumber(p, 0, 23, c.hour);
    case 'I': return ReadNumber(p, 1, 12, c.hour);
    case 'j': return ReadNumber(p, 1, 366, number);
    case 'J':
      if (!ReadNumber(p, number)) return false;
      c.millisecond = number * 100;
      return true;
    case 'k':
      if (!ReadNumber(p, number)) return false;
      c.millisecond = number * 10;
      return true;
    case 'K': return ReadNumber(p, c.millisecond);
    case 'm': return ReadNumber(p, 1, 12, c.month);
    case 'M': return ReadNumber(p, 0, 59, c.minute);
    case 'n':
    case 't':
      p = SkipSpace(p);
      return true;
    case 'p': {
      size_t length = MatchName(p, timeStrings, HUX_TIME_BEFORE_NOON);
      if (length != 0) {
        if (c.hour == 12) c.adjustment = -12;
      } else if ((length = MatchName(p, timeStrings, HUX_TIME_FROM_NOON)) != 0) {
        if (c.hour != 12) c.adjustment = 12;
      } else {
        return false;
      }
      p += length;
      return true;
    }
    case 'r':
    case 'T':
    case 'X': return lines(HUX_LOCALE_TIME_INPUT_FORMATS, takesTime);
    case 'R': {
      const char* answer = ParseNestedLines(p, "%H:%M", takesTime, c, nesting);
      if (answer == nullptr) return false;
      p = answer;
      return true;
    }
    case 's':
    case 'S': return ReadNumber(p, 0, 61, c.second);
    case 'U':
    case 'V': return ReadNumber(p, 0, 55, number);
    case 'w': return ReadNumber(p, 0, 6, number);
    case 'W': return ReadNumber(p, 1, 7, number);
    case 'y': {
      if (!ReadNumber(p, 0, 99, number)) return false;
      int64_t century = pivotYear % 100;
      c.year = pivotYear - century + number + (number < century ? 100 : 0);
      return true;
    }
    case 'Y': return ReadNumber(p, c.year);
    case 'Z': return true;  // no zone names are known: nothing is consumed
    case '%':
      if (*p != '%') return false;
      ++p;
      return true;
    default: return true;  // an unknown conversion reads nothing
  }
}

// A nested conversion: the lines of the list are tried in order until one
// fits. Each starts from the date read so far and from midnight, so that a
// line naming only the day keeps the month and the year, and a time typed
// as hours and minutes has no seconds. The components it takes are handed
// on as read: seconds past 59 carry into the next day when the value is set,
// as they do when the enclosing format reads them itself.
const char* HuxUTimeData::ParseNestedLines(const char* text, const char* list, int32_t takes,
                                           Components& c, Nesting& nesting) {
  // Past the limits the conversion fails.
  if (nesting.depth >= HUX_DATE_TIME_NESTING) return nullptr;
  Components start = c;
  start.hour = start.minute = start.second = start.millisecond = start.adjustment = 0;
  const HuxLocaleStruct& locale = DateTimeLocale();
  Components read{};
  const char* answer = nullptr;
  char line[HUX_FORMAT_LINE_MAXIMUM + 1];
  const char* rest = list;
  uint8_t outer = nestedParse;
  nestedParse = 1;
  ++nesting.depth;
  while (answer == nullptr && nesting.expansions < HUX_DATE_TIME_EXPANSIONS && NextLine(rest, line)) {
    ++nesting.expansions;
    read = start;
    answer = ParseInto(text, line, read, nesting);
    // A line whose date has no day number does not fit; the next one may.
    int32_t values[7];
    if (answer != nullptr && !read.Narrow(locale, values)) answer = nullptr;
  }
  --nesting.depth;
  nestedParse = outer;
  if (answer == nullptr) return nullptr;
  if ((takes & takesDate) != 0) {
    c.year = read.year;
    c.month = read.month;
    c.dayOfMonth = read.dayOfMonth;
  }
  if ((takes & takesTime) != 0) {
    c.hour = read.hour + read.adjustment;
    c.minute = read.minute;
    c.second = read.second;
    c.millisecond = read.millisecond;
  }
  return answer;
}

bool HuxUTimeData::ParseFormatList(const char* text, const char* formatList) {
  char line[HUX_FORMAT_LINE_MAXIMUM + 1];
  const char* rest = formatList;
  while (NextLine(rest, line))
    if (ParseDateTime(text, line) != nullptr) return true;
  return false;
}

int32_t HuxUTimeData::SetFormattedText(const char* text, const char* formatList) {
  BeginUpdate();
  if (text == nullptr || *text == 0) {
    Clear();
  } else {
    if (formatList == nullptr || *formatList == 0)
      formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_DATE_TIME_INPUT_FORMATS);
    error = ParseFormatList(text, formatList) ? 0 : 5;
  }
  EndUpdate(1);
  return error;
}
