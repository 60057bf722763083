// Writing a date-time value by a format of "%" conversions.
#include <cstring>

#include "foundation/HuxCalendar.hpp"
#include "foundation/HuxDateTimeLocale.hpp"
#include "foundation/HuxDateTimeStrings.hpp"
#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxUTimeData.hpp"

// The components every conversion reads, computed once per call.
struct HuxUTimeData::Fields {
  // The weekday counts from 0 for Sunday, which %u turns into 7.
  int32_t year, month, dayOfMonth, weekday;
  int32_t hour, minute, second, millisecond;
  int32_t dayOfYear;
  int32_t januaryWeekday;  // weekday of 1 January of the year
  int64_t dayNumber, time;
  const HuxLocaleStruct* locale;
  bool hasEra;
  // This and the two texts below have a meaning only while hasEra is true; otherwise they are 0
  // and empty.
  int32_t eraYear;
  char eraName[sizeof(HuxEraStruct::name) + 1];
  char eraFormat[sizeof(HuxEraStruct::format) + 1];
};

// The buffer being filled: a piece is appended only while the room left
// stays greater than its length, so the terminator always fits.
struct HuxUTimeData::Writer {
  char* buffer;
  int32_t size;
  int32_t used;

  bool Put(const char* text, size_t length) {
    // With size 8 and used 5 the room is 3: a piece of 2 fits and leaves one byte for the
    // terminator, a piece of 3 is refused whole. The text written before stays terminated.
    if (static_cast<int64_t>(size) - used <= static_cast<int64_t>(length)) return false;
    std::memcpy(buffer + used, text, length);
    used += static_cast<int32_t>(length);
    buffer[used] = 0;
    return true;
  }
  // A missing name counts as written, so it leaves a gap in the output instead of stopping it.
  bool Put(const char* text) { return text == nullptr || Put(text, std::strlen(text)); }

  // Decimal, padded with "0" on the left to the width.
  bool Number(int64_t value, int32_t width) {
    char reversed[24];
    int n = 0;
    // Negating in unsigned arithmetic keeps the smallest 64-bit value from overflowing.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Runs at least once, so 0 gives the digit "0" even with width 0, which otherwise means no
    // padding.
    do {
      reversed[n++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    char text[32];
    int length = 0;
    if (value < 0) text[length++] = '-';
    // The sign is not part of the width: -5 with width 2 becomes "-05".
    for (int pad = n; pad < width; ++pad) text[length++] = '0';
    while (n > 0) text[length++] = reversed[--n];
    return Put(text, static_cast<size_t>(length));
  }
};

namespace {

// A fixed-size text of a locale row, which need not be terminated there.
template <size_t N>
void CopyField(char (&target)[N], const char* field, size_t size) {
  // Stops at a terminator, at the end of the source field or one short of the target, whichever
  // comes first, so the terminator written below has its place.
  size_t length = 0;
  while (length < size && length < N - 1 && field[length] != 0) ++length;
  std::memcpy(target, field, length);
  target[length] = 0;
}

}  // namespace

void HuxUTimeData::CollectFields(Fields& f) const {
  GetTime(&f.hour, &f.minute, &f.second, &f.millisecond);
  GetDate(&f.year, &f.month, &f.dayOfMonth, &f.weekday);
  f.dayNumber = day;
  f.time = milliseconds;
  const HuxLocaleStruct& locale = DateTimeLocaleForText();
  f.locale = &locale;
  f.dayOfYear = f.dayOfMonth;
  // Adds the whole months before this one. 1 March of a leap year gives 1 + 31 + 28 = 60, and the
  // leap day added below makes it 61.
  for (int32_t m = 1; m < f.month && m <= 12; ++m) f.dayOfYear += monthLengths[m - 1];
  if (f.month > 2 && IsLeapYearNumber(f.year)) ++f.dayOfYear;
  int32_t january = 0;
  // Used by the week numbers %U and %W, which need to know where in its week the year began. It
  // falls back to 0 when 1 January has no day number.
  f.januaryWeekday =
      DayNumberFromDate(f.year, 1, 1, locale.calendarCutover, locale.calendarGap, january)
          ? WeekdayOfDayNumber(january)
          : 0;
  // The last era row that holds the day; a last day of -1 is an era
  // without end.
  f.hasEra = false;
  f.eraYear = 0;
  f.eraName[0] = 0;
  f.eraFormat[0] = 0;
  const HuxEraStruct* eras = locale.eras;
  // The loop does not stop at the first match: a later row that also holds the day overwrites the
  // earlier one.
  for (int32_t i = 0; eras != nullptr && i < locale.eraCount; ++i) {
    const HuxEraStruct& era = eras[i];
    int32_t firstDay = era.firstDay, lastDay = era.lastDay;
    if (day < firstDay || (lastDay != -1 && day > lastDay)) continue;
    int32_t firstYear, unusedMonth, unusedDay;
    DateFromDayNumber(firstDay, locale.calendarCutover, firstYear, unusedMonth, unusedDay);
    int64_t start = era.startYear;
    // Years are counted from the calendar year of the era's first day. With start year 1 and a
    // first day in 1989, 1992 gives 1 + 3 = 4. Direction 0 counts down as the dates advance. The
    // sums are made in 64 bits and narrowed afterwards.
    int64_t eraYear = era.direction != 0 ? start + (int64_t{f.year} - firstYear)
                                         : start + (int64_t{firstYear} - f.year);
    f.hasEra = true;
    f.eraYear = static_cast<int32_t>(eraYear);
    CopyField(f.eraName, era.name, sizeof era.name);
    CopyField(f.eraFormat, era.format, sizeof era.format);
  }
}

int32_t HuxUTimeData::FormatDateTime(char* buffer, int32_t size, const char* format) const {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = 0;
  // A blank value gives the empty text, already terminated above.
  if (IsBlank()) return 0;
  Fields fields;
  CollectFields(fields);
  if (format == nullptr)
    format = DateTimeLocaleText(*fields.locale, HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT);
  Writer writer{buffer, size, 0};
  Nesting nesting{0, 0};
  // A piece that does not fit makes the answer 0, though the buffer still holds, terminated, what
  // was written before it. A 0 therefore does not prove that the buffer is empty.
  if (!FormatInto(writer, format, fields, nesting)) return 0;
  return writer.used;
}

bool HuxUTimeData::FormatInto(Writer& writer, const char* format, const Fields& fields,
                              Nesting& nesting) const {
  const char* f = format;
  while (*f != 0) {
    if (*f != '%') {
      if (!writer.Put(f, 1)) return false;
      ++f;
      continue;
    }
    ++f;
    if (*f == 0) break;  // a lone "%" at the end ends the walk
    // The conversion moves f itself, because some take a second letter.
    if (!FormatConversion(writer, f, fields, nesting)) return false;
  }
  return true;
}

// Writes the conversion whose letter f points at and moves f past it.
bool HuxUTimeData::FormatConversion(Writer& w, const char*& f, const Fields& v,
                                    Nesting& nesting) const {
  const HuxLocaleStruct& locale = *v.locale;
  // An expansion past the limits stops the whole output, as one that does
  // not fit does.
  auto expand = [&](const char* nested) {
    // A locale or era format may contain a conversion that expands to itself, which would recurse
    // without end. The depth goes down again on return, but the expansions keep adding up over the
    // whole call, so formats that branch widely are bounded too.
    if (nesting.depth >= HUX_DATE_TIME_NESTING || nesting.expansions >= HUX_DATE_TIME_EXPANSIONS)
      return false;
    ++nesting.depth;
    ++nesting.expansions;
    bool written = FormatInto(w, nested, v, nesting);
    --nesting.depth;
    return written;
  };
  auto localeText = [&](size_t text) { return DateTimeLocaleText(locale, text); };
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  int32_t twelve = v.hour % 12 == 0 ? 12 : v.hour % 12;
  char letter = *f++;
  switch (letter) {
    case 'a': return w.Put(FindDateTimeName(dayStrings, v.weekday + HUX_DAY_ABBREVIATION));
    case 'A': return w.Put(FindDateTimeName(dayStrings, v.weekday + HUX_DAY_FULL_NAME));
    case 'b': return w.Put(FindDateTimeName(monthStrings, v.month + HUX_MONTH_ABBREVIATION));
    case 'B': return w.Put(FindDateTimeName(monthStrings, v.month + HUX_MONTH_FULL_NAME));
    case 'c': return expand(localeText(HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT));
    case 'C': return w.Number(v.year / 100, 2);
    case 'd': return w.Number(v.dayOfMonth, 2);
    case 'D': return expand("%m/%d/%Y");
    case 'e': return w.Number(v.dayOfMonth, 0);
    case 'E': {
      char which = *f;
      // At the end of the format f stays on the terminator, so the walk in FormatInto stops there.
      // Stepping past it would read beyond the text.
      if (which == 0) return true;
      ++f;
      if (which == 'C') return v.hasEra ? w.Put(v.eraName) : w.Number(v.year / 100, 2);
      if (which == 'y') return v.hasEra ? w.Number(v.eraYear, 0) : w.Number(v.year % 100, 2);
      // The era's format is itself a format and is expanded with the same fields, so it can use
      // %EC and %Ey.
      if (which == 'Y') return expand(v.hasEra ? v.eraFormat : "%Y");
      return true;
    }
    case 'g': return w.Put(FindDateTimeName(monthStrings, v.month + HUX_MONTH_SHORT_NAME));
    case 'G': return w.Put(FindDateTimeName(dayStrings, v.weekday + HUX_DAY_SHORT_NAME));
    case 'h': return w.Number(v.hour, 0);
    case 'H': return w.Number(v.hour, 2);
    case 'i': return w.Number(twelve, 0);
    case 'I': return w.Number(twelve, 2);
    case 'j': return w.Number(v.dayOfYear, 3);
    // This and the next two cut the milliseconds instead of rounding: 987 gives 9, 98 and 987.
    case 'J': return w.Number(v.millisecond / 100, 1);
    case 'k': return w.Number(v.millisecond / 10, 2);
    case 'K': return w.Number(v.millisecond, 3);
    case 'l':
    case 'L': {
      char which = *f;
      if (which == 0) return true;
      ++f;
      // Totals in 64 bits: seconds since day 0 pass 2^31 in the 17th century BC.
      if (which == 'H') return w.Number(v.dayNumber * 24 + v.time / 3600000, 0);
      // Whole minutes since day 0: day number 2 at 01:30 gives 2 * 1440 + 90 = 2970.
      if (which == 'M') return w.Number(v.dayNumber * 1440 + v.time / 60000, 0);
      if (which == 'S') return w.Number(v.dayNumber * 86400 + v.time / 1000, 0);
      if (which == 'd') return w.Number(v.dayNumber, 0);
      // The month counts from 1 here, so March 2000 gives 2000 * 12 + 3 = 24003.
      if (which == 'm') return w.Number(int64_t{v.year} * 12 + v.month, 0);
      return true;
    }
    case 'm': return w.Number(v.month, 2);
    case 'M': return w.Number(v.minute, 2);
    case 'p':
      return w.Put(FindDateTimeName(timeStrings, v.hour < 12 ? HUX_TIME_BEFORE_NOON : HUX_TIME_FROM_NOON));
    case 'r': return expand(localeText(HUX_LOCALE_TIME_OUTPUT_FORMAT));
    case 'R': return expand("%H:%M");
    case 's': return w.Number(v.second, 0);
    case 'S': return w.Number(v.second, 2);
    case 'T': return expand("%H:%M:%S");
    case 'u': return w.Number(v.weekday == 0 ? 7 : v.weekday, 0);
    case 'U': {
      // Weeks begin on Sunday, and the days before the first Sunday are week 0. When 1 January is
      // a Monday n is 0: day 6, a Saturday, gives 0 and day 7, a Sunday, gives 1.
      int32_t n = v.januaryWeekday == 0 ? 6 : v.januaryWeekday - 1;
      return w.Number((v.dayOfYear + n) / 7, 2);
    }
    case 'v': return w.Number(v.month, 0);
    case 'V': {
      int32_t n = v.januaryWeekday >= 4 ? v.januaryWeekday - 1 : 7;
      int32_t week = (v.dayOfYear + n) / 7;
      return w.Number(week == 0 ? 53 : week, 2);
    }
    case 'w': return w.Number(v.weekday, 0);
    case 'W': {
      // The same count with weeks beginning on Monday. When 1 January is a Sunday n is 5: day 1
      // gives 6 / 7 = 0, and day 2, a Monday, gives 1.
      int32_t n = v.januaryWeekday > 1 ? v.januaryWeekday - 2 : v.januaryWeekday + 5;
      return w.Number((v.dayOfYear + n) / 7, 2);
    }
    case 'x': return expand(localeText(HUX_LOCALE_DATE_OUTPUT_FORMAT));
    case 'X': return expand(localeText(HUX_LOCALE_TIME_FORMAT));
    case 'y': return w.Number(v.year % 100, 2);
    case 'Y': return w.Number(v.year, 0);
    case '%': return w.Put("%", 1);
    default: return true;  // %Z and unknown letters write nothing
  }
}

int32_t HuxUTimeData::FormatFirstLine(char* buffer, int32_t size, const char* formatList) const {
  char line[HUX_FORMAT_LINE_MAXIMUM + 1];
  // Output uses just the first line of the list, whereas the parser tries its lines in turn. The
  // line is copied because FormatDateTime walks to a terminator and knows nothing of line ends.
  HuxFormatData::ExtractFormatLine(line, sizeof line, formatList);
  return FormatDateTime(buffer, size, line);
}

int32_t HuxUTimeData::GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) {
  // Null alone selects the locale's format; an empty list is passed on as it is.
  if (formatList == nullptr)
    formatList = DateTimeLocaleText(DateTimeLocaleForText(), HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT);
  return FormatFirstLine(buffer, BufferSize(bufferSize), formatList);
}
