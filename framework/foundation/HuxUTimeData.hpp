// The framework's date-and-time value: a Julian day number and the
// milliseconds since midnight of that day. Dates up to the current locale's
// cut-over day are Julian, later ones Gregorian. It is written and read as
// text by its own formatter and parser, with the locale's formats as
// defaults, and through the engines' conversion "U".
//
// The blank value (day 0, milliseconds -1) means that neither a date nor a
// time is set: it is written as the empty text and made by SetValue when
// every component is 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatData.hpp"

// How deep formats may expand other formats (%c, %x, %D, %EY, ...) in
// writing and reading, and how many expansions (in reading, nested parses)
// one call may make in all; a locale format that names itself fails there
// instead of recursing without end.
constexpr int32_t HUX_DATE_TIME_NESTING = 8;
constexpr int32_t HUX_DATE_TIME_EXPANSIONS = 1024;

class HuxUTimeData : public HuxFormatData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxUTimeData);

 public:
  int32_t pivotYear = 1950;  // two-digit years read fall in pivotYear to pivotYear + 99
  int32_t zone = 0;          // stored, not used in any computation
  int32_t day = 0;           // Julian day number
  int32_t milliseconds = 0;  // since midnight, 0 to 86399999 once normalised
  uint8_t nestedParse = 0;   // set while the parser reads a nested format

  static const int32_t monthLengths[12];

  // Now, from the platform's local clock.
  HuxUTimeData();
  // Day 0 plus that many seconds; 0 seconds is the blank value.
  explicit HuxUTimeData(int32_t seconds);
  HuxUTimeData(int32_t year, int32_t month, int32_t dayOfMonth, int32_t hour, int32_t minute,
               int32_t second, int32_t millisecond);
  // Now, then the text read by the format list.
  HuxUTimeData(const char* text, const char* formatList);
  HuxUTimeData(const HuxUTimeData& other);
  ~HuxUTimeData() override;

  HuxData* Duplicate() const override;
  // The current local date and time; error 0.
  void Clear() override;
  // The first line of the list (the locale's dateTimeOutputFormat for null).
  // Answers the length written; 0 for the blank value and for a text that
  // does not fit.
  int32_t GetFormattedText(char* buffer, size_t bufferSize, const char* formatList) override;

  virtual int32_t SetPivotYear(int32_t year);
  virtual int32_t SetZeroBasedValue(int32_t year, int32_t month, int32_t dayOfMonth, int32_t hour,
                                    int32_t minute, int32_t second, int32_t millisecond);
  virtual int32_t SetValueInSeconds(int32_t seconds);
  // Years as written: -1 is 1 BC (0 is taken as 1 BC too). Year and month
  // both 0 take the day argument as a day number (0 for a time without a
  // date). Months outside 1 to 12 carry into the year, and days run on into
  // the next or previous months. Every component 0 gives the blank value.
  // Answers 0; -1, with the value unchanged, for a moment whose day number
  // does not fit 32 bits.
  virtual int32_t SetValue(int32_t year, int32_t month, int32_t dayOfMonth, int32_t hour,
                           int32_t minute, int32_t second, int32_t millisecond);
  // A null or empty text is now. Otherwise the first line of the list (the
  // locale's dateTimeInputFormats for a null or empty list) that fits the
  // text sets the value; error 5, the value unchanged, when none does.
  // Answers error.
  virtual int32_t SetFormattedText(const char* text, const char* formatList);
  virtual int32_t SetValue(const HuxUTimeData& other);
  virtual int32_t SetZone(int32_t newZone);
  // Component-wise: the other value is a span whose date counts from year 1,
  // month 1, day 1 and whose time of day is added as milliseconds. A blank
  // span changes nothing; a blank value stays blank.
  virtual int32_t Add(const HuxUTimeData& other);
  virtual int32_t Subtract(const HuxUTimeData& other);

  HuxUTimeData& operator=(const HuxUTimeData& other);
  HuxUTimeData& operator=(int32_t seconds);
  // Day numbers and milliseconds added or subtracted; a blank operand counts
  // as day 0 at midnight (a blank right operand changes nothing).
  HuxUTimeData& operator+=(const HuxUTimeData& other);
  HuxUTimeData& operator-=(const HuxUTimeData& other);
  // One second on or back; the prefix forms answer the result, the postfix
  // forms the value before.
  HuxUTimeData operator++();
  HuxUTimeData operator--();
  HuxUTimeData operator++(int);
  HuxUTimeData operator--(int);
  // The day number when it is not 0, else the milliseconds.
  operator long() const;

  // Out-parameters may be null. The blank value answers 0 for the date and
  // the time; weekdays are 0 Sunday to 6 Saturday.
  void GetDate(int32_t* year, int32_t* month, int32_t* dayOfMonth, int32_t* weekday) const;
  void GetTime(int32_t* hour, int32_t* minute, int32_t* second, int32_t* millisecond) const;
  int32_t GetYear() const;
  int32_t GetMonth() const;
  int32_t GetDay() const;
  int32_t GetDayOfWeek() const;
  int32_t GetHour() const;
  int32_t GetMinute() const;
  int32_t GetSecond() const;
  int32_t GetMillisecond() const;
  bool IsLeapYear() const;
  // Month 0 is the value's own month; 0 for the blank value and for a month
  // outside 0 to 12.
  int32_t DaysInMonth(int32_t month) const;
  // Negative when this value is earlier; the blank value counts as one
  // millisecond before midnight of day 0.
  int32_t Compare(const HuxUTimeData& other) const;
  void Normalize();
  bool IsBlank() const { return day == 0 && milliseconds < 0; }

  // Writes the value by the format (the locale's dateTimeOutputFormat for
  // null) into a buffer of size bytes. Answers the characters written; 0 for
  // the blank value, and when the text does not fit, the buffer then holding
  // the terminated text up to the piece that did not fit.
  int32_t FormatDateTime(char* buffer, int32_t size, const char* format) const;
  // Reads the value by the format (the locale's dateTimeInputFormats for
  // null); the components the format does not mention are kept. Answers the
  // text position after the last element, or null when the text does not fit;
  // the value then stays as it was (an empty text makes it blank). The
  // nested conversions try the lines of their locale list in turn, each from
  // the date read so far and from midnight, and take over what they read:
  // %D and %x the date, %T, %X, %r and %R the time, %c both.
  const char* ParseDateTime(const char* text, const char* format);
  // The list's first line by FormatDateTime, without a default.
  int32_t FormatFirstLine(char* buffer, int32_t size, const char* formatList) const;
  // Tries the lines in order up to the first empty one (a line longer than
  // 63 characters is passed over); true when one fitted. When none fits the
  // value stays as it was.
  bool ParseFormatList(const char* text, const char* formatList);

 protected:
  // A buffer size for the formatter, whose sizes are 32-bit.
  static int32_t BufferSize(size_t bufferSize) {
    return bufferSize > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bufferSize);
  }

 private:
  struct Fields;
  struct Writer;
  struct Components;
  struct Nesting {
    int32_t depth;
    int32_t expansions;
  };

  // Sets the normalised day and milliseconds inside one update; false, with
  // the value unchanged, when the day does not fit 32 bits.
  bool StoreMoment(int64_t newDay, int64_t newMilliseconds);
  void SetBlank();

  void CollectFields(Fields& fields) const;
  bool FormatInto(Writer& writer, const char* format, const Fields& fields,
                  Nesting& nesting) const;
  bool FormatConversion(Writer& writer, const char*& format, const Fields& fields,
                        Nesting& nesting) const;
  const char* ParseInto(const char* text, const char* format, Components& parts, Nesting& nesting);
  bool ParseConversion(const char*& text, char letter, Components& parts, Nesting& nesting);
  const char* ParseNestedLines(const char* text, const char* list, int32_t takes,
                               Components& parts, Nesting& nesting);

 protected:
  // The record: day and milliseconds (int32_t), pivot year and zone
  // (int16_t). The name tables are loaded once the level is left.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// A copy of the left operand with the right one added or subtracted
// (operator+= and operator-=); seconds are made a value first.
HuxUTimeData operator+(const HuxUTimeData& left, const HuxUTimeData& right);
HuxUTimeData operator+(const HuxUTimeData& left, int32_t seconds);
HuxUTimeData operator-(const HuxUTimeData& left, const HuxUTimeData& right);
HuxUTimeData operator-(const HuxUTimeData& left, int32_t seconds);

// The engines' conversion "U": a pointer to a date-time value, written with
// the locale's dateTimeOutputFormat and read with its dateTimeInputFormats.
// Runs once; made by the first date-time value.
void RegisterUTimeConversions();
