/*
 * Turns regional settings into fields of a HuxLocaleStruct: table rows for currency positions,
 * format lines for dates and times, and a byte list for digit grouping. Values are checked or
 * built in local storage before they replace a field, so a rejected setting leaves the record as
 * it was. ApplyShortDatePattern reads the record's date separator, and ApplyTimeConvention joins
 * the current date and time formats, so the separator must be set first and the time convention
 * applied last.
 */
#include "foundation/HuxRegionalSettings.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Appends to a bounded buffer; false when the text does not fit whole.
class FormatBuilder {
 public:
  // Needs at least one byte; from here on the buffer always holds a terminated text.
  FormatBuilder(char* buffer, size_t size) : buffer_(buffer), size_(size) { buffer_[0] = 0; }
  bool Append(const char* text) {
    size_t length = std::strlen(text);
    // An equal length is refused too, since the terminator needs a byte: with size 4 and 2 used,
    // one more character fits. A refused text changes nothing.
    if (length >= size_ - used_) return false;
    std::memcpy(buffer_ + used_, text, length + 1);
    used_ += length;
    return true;
  }
  bool Append(char character) {
    char text[2] = {character, 0};
    return Append(text);
  }

 private:
  char* buffer_;
  size_t size_;
  size_t used_ = 0;
};

size_t RunLength(const char* text, char character, size_t limit) {
  size_t length = 0;
  while (length < limit && text[length] == character) ++length;
  return length;
}

struct CurrencyRow {
  int32_t separateBySpace;
  int32_t currencyPrecedes;
};
// Indexed directly by iCurrency, so the order of the rows is fixed; row 2 puts the symbol before
// the amount with a space.
const CurrencyRow currencyRows[] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};

struct NegativeCurrencyRow {
  int32_t separateBySpace;
  int32_t currencyPrecedes;
  int32_t signPosition;
};
// Indexed directly by iNegCurr; the 11 rows must match the 0 to 10 check in
// ApplyNegativeCurrencyPosition.
const NegativeCurrencyRow negativeCurrencyRows[] = {
    {0, 1, 0}, {0, 1, 1}, {0, 1, 3}, {0, 1, 2}, {0, 0, 0}, {0, 0, 1},
    {0, 0, 4}, {0, 0, 2}, {1, 0, 1}, {1, 1, 1}, {1, 0, 2},
};

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Which a date format reads or writes first: 'd' for a day (%d, %e), 'm'
// for a month (%m, %v, %b, %B), 0 for neither. "%%" is a plain "%".
char FirstDateField(const char* text, size_t length) {
  // Both characters of a specifier are consumed, so in "%%d %m" the d is plain text and the answer
  // is 'm'. A lone '%' at the end is not read past.
  for (size_t i = 0; i + 1 < length; ++i) {
    if (text[i] != '%') continue;
    char c = text[++i];
    if (c == 'd' || c == 'e') return 'd';
    if (c == 'm' || c == 'v' || c == 'b' || c == 'B') return 'm';
  }
  return 0;
}

// Fields trade only within their own style, %d with %m and %e with %v, so "%m.%d" has the twin
// "%d.%m" but not "%e.%v".
char SwappedField(char c) {
  switch (c) {
    case 'd': return 'm';
    case 'm': return 'd';
    case 'e': return 'v';
    case 'v': return 'e';
    default: return c;
  }
}

// True when other is the line with its day and month numbers exchanged.
bool IsSwappedLine(const char* line, size_t length, const char* other, size_t otherLength) {
  if (length != otherLength) return false;
  for (size_t i = 0; i < length; ++i) {
    if (line[i] != other[i]) return false;
    if (line[i] == '%' && i + 1 < length) {
      ++i;
      if (SwappedField(line[i]) != other[i]) return false;
    }
  }
  return true;
}

// The length of the line at text; the next line, or null after the last.
const char* NextListLine(const char* text, size_t& length) {
  // A text that ends in a line break yields one more, empty line, because the next pointer is then
  // the terminator and not null.
  const char* end = std::strchr(text, '\n');
  length = end != nullptr ? static_cast<size_t>(end - text) : std::strlen(text);
  return end != nullptr ? end + 1 : nullptr;
}

// A day-first date is written "01.02.2024"; the input lists try the month
// first ("%m.%d.%y" before "%d.%m.%y"), so such a text would read back as
// 2 January. Each line that reads the two numbers in the other order than
// the output format trades places with its twin right after it; the lines
// stay the same, only their order changes.
void OrderDateInputsLikeOutput(HuxLocaleStruct& record) {
  const char* output = OrEmpty(record.dateOutputFormat);
  char order = FirstDateField(output, std::strlen(output));
  if (order == 0 || record.dateInputFormats == nullptr) return;
  // The new list is built apart because line and next point into dateInputFormats until it is
  // replaced at the end.
  std::string ordered;
  size_t length = 0;
  const char* line = record.dateInputFormats;
  const char* next = NextListLine(line, length);
  for (bool first = true; line != nullptr; first = false) {
    size_t nextLength = 0;
    const char* afterNext = next != nullptr ? NextListLine(next, nextLength) : nullptr;
    if (!first) ordered += '\n';
    if (next != nullptr && FirstDateField(line, length) != order &&
        IsSwappedLine(line, length, next, nextLength)) {
      ordered.append(next, nextLength).append(1, '\n').append(line, length);
      // Both lines of the pair are used up here, so the pair cannot be swapped back. With a
      // day-first output, "%m.%d.%y", "%d.%m.%y", "%Y" becomes "%d.%m.%y", "%m.%d.%y", "%Y".
      line = afterNext;
      if (line != nullptr) next = NextListLine(line, length);
      continue;
    }
    ordered.append(line, length);
    line = next;
    next = afterNext;
    length = nextLength;
  }
  ReplaceLocaleText(record, HUX_LOCALE_DATE_INPUT_FORMATS, ordered.c_str());
}
}  // namespace

bool CopyLimitedText(const char* source, char* destination, size_t size) {
  if (source == nullptr || destination == nullptr || size == 0) return false;
  size_t length = std::strlen(source);
  bool whole = length < size;
  if (!whole) length = size - 1;
  // memmove allows the source and the destination to overlap.
  std::memmove(destination, source, length);
  destination[length] = 0;
  return whole;
}

// With the separator ".", "dd/MM/yyyy" becomes "%d.%m.%Y": the pattern's own separators are not
// kept. The first part that does not fit ends the loop.
bool ConvertShortDatePattern(const char* pattern, const char* dateSeparator, char* buffer,
                             size_t size) {
  if (buffer == nullptr || size == 0) return false;
  FormatBuilder out(buffer, size);
  bool fits = true;
  for (const char* c = pattern != nullptr ? pattern : ""; *c != 0 && fits;) {
    if (*c == 'M') {
      size_t run = RunLength(c, 'M', 3);
      fits = out.Append(run == 3 ? "%b" : run == 2 ? "%m" : "%v");
      c += run;
    } else if (*c == 'd') {
      size_t run = RunLength(c, 'd', 2);
      fits = out.Append(run == 2 ? "%d" : "%e");
      c += run;
    } else if (*c == 'y') {
      size_t run = RunLength(c, 'y', 4);
      if (run == 4) {
        fits = out.Append("%Y");
      } else {
        fits = out.Append("%y");
        run = RunLength(c, 'y', SIZE_MAX);
      }
      c += run;
    } else {
      for (const char* s = OrEmpty(dateSeparator); *s != 0 && fits; ++s)
        fits = *s == '%' ? out.Append("%%") : out.Append(*s);
      ++c;
    }
  }
  if (!fits) buffer[0] = 0;
  return fits;
}

bool ParseGrouping(const char* text, int8_t* grouping, size_t size) {
  if (text == nullptr || grouping == nullptr || size == 0) return false;
  // Starts as all zeros, which supplies the closing 0, and is copied out only on success, so a bad
  // size leaves the caller's grouping untouched.
  int8_t sizes[16] = {};
  if (size > sizeof sizes) size = sizeof sizes;
  size_t count = 0;
  const char* c = text;
  while (count < size - 1 && *c != 0) {
    int32_t value = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
      value = value * 10 + (*c - '0');
      // Tested after each digit, so value can neither overflow on a long run nor exceed what an
      // int8_t holds.
      if (value > 127) return false;
    }
    sizes[count++] = static_cast<int8_t>(value);
    // A 0 ends the list, and so does a place without a digit, which reads as 0: "3;0" gives 3, 0.
    if (value == 0) break;
    if (*c != 0) ++c;
  }
  std::memcpy(grouping, sizes, size);
  return true;
}

bool ApplyCurrencyPosition(HuxLocaleStruct& record, int32_t iCurrency) {
  if (iCurrency < 0 || iCurrency > 3) return false;
  record.posSeparateBySpace = currencyRows[iCurrency].separateBySpace;
  record.posCurrencyPrecedes = currencyRows[iCurrency].currencyPrecedes;
  return true;
}

bool ApplyNegativeCurrencyPosition(HuxLocaleStruct& record, int32_t iNegCurr) {
  if (iNegCurr < 0 || iNegCurr > 10) return false;
  record.negSeparateBySpace = negativeCurrencyRows[iNegCurr].separateBySpace;
  record.negCurrencyPrecedes = negativeCurrencyRows[iNegCurr].currencyPrecedes;
  record.negSignPosition = negativeCurrencyRows[iNegCurr].signPosition;
  return true;
}

bool ApplyShortDatePattern(HuxLocaleStruct& record, const char* pattern) {
  if (pattern == nullptr || pattern[0] == 0) return false;
  char format[HUX_LOCALE_FORMAT_SIZE];
  if (!ConvertShortDatePattern(pattern, record.dateSeparator, format, sizeof format) ||
      !ReplaceLocaleText(record, HUX_LOCALE_DATE_OUTPUT_FORMAT, format))
    return false;
  // Must follow the replacement above, since it takes the day and month order from the new
  // dateOutputFormat.
  OrderDateInputsLikeOutput(record);
  return true;
}

void ApplyTimeConvention(HuxLocaleStruct& record, int32_t iTime) {
  if (iTime == 1) ReplaceLocaleText(record, HUX_LOCALE_TIME_OUTPUT_FORMAT, record.timeFormat);
  const char* date = OrEmpty(record.dateOutputFormat);
  const char* time = OrEmpty(record.timeOutputFormat);
  size_t dateLength = std::strlen(date);
  size_t timeLength = std::strlen(time);
  // The 2 extra bytes are the blank and the terminator.
  char* joined = static_cast<char*>(std::malloc(dateLength + timeLength + 2));
  if (joined == nullptr) return;
  std::memcpy(joined, date, dateLength);
  joined[dateLength] = ' ';
  std::memcpy(joined + dateLength + 1, time, timeLength + 1);
  // The old text is released only once the new one is complete, so a failed allocation keeps the
  // previous format. The record owns the joined text, which comes from malloc and must be released
  // with free.
  std::free(record.dateTimeOutputFormat);
  record.dateTimeOutputFormat = joined;
}
