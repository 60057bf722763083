// The date value and the time value: their default formats, setters, class
// identity and stored levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "datetime_test_support.hpp"
#include "file_test_support.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxLocaleStruct.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxTimeData.hpp"

namespace {

using datetimetest::DateTimeTest;
using datetimetest::Describe;

class DateTimeData : public DateTimeTest {};

// Formats into a local buffer and checks that the returned length equals the text's length without
// its terminator. A null formatList selects the default format of the value's class.
std::string Text(HuxUTimeData& value, const char* formatList = nullptr) {
  char buffer[64];
  int32_t length = value.GetFormattedText(buffer, sizeof buffer, formatList);
  EXPECT_EQ(length, static_cast<int32_t>(std::string(buffer).size()));
  return buffer;
}

TEST_F(DateTimeData, DefaultFormatsComeFromTheLocale) {
  HuxDateData date(2024, 2, 29);
  EXPECT_EQ(Text(date), "02/29/2024");
  EXPECT_EQ(Text(date, "%Y-%m-%d"), "2024-02-29");
  HuxTimeData time(13, 5, 0, 0);
  EXPECT_EQ(Text(time), "01:05:00 p.m.");
  // A value made from a time alone has day 0.
  EXPECT_EQ(time.day, 0);
  // The object's class picks the default format, not the type of the reference.
  HuxUTimeData& asValue = date;
  EXPECT_EQ(Text(asValue), "02/29/2024");  // through the virtual slot

  // Midnight on day 0 counts as blank, so its text is empty and the length 0.
  HuxTimeData blank(0, 0, 0, 0);
  EXPECT_TRUE(blank.IsBlank());
  // Filled beforehand, so the empty string below proves that the buffer was written.
  char buffer[16] = "x";
  EXPECT_EQ(blank.GetFormattedText(buffer, sizeof buffer, nullptr), 0);
  EXPECT_STREQ(buffer, "");
  // A text that does not fit answers 0.
  EXPECT_EQ(date.GetFormattedText(buffer, 10, nullptr), 0);
  // "02/29/2024" has 10 characters and needs 11 bytes with the terminator, so a size of 10 fails
  // and 11 just fits.
  EXPECT_EQ(date.GetFormattedText(buffer, 11, nullptr), 10);
}

TEST_F(DateTimeData, FormattedDatesKeepTheTimeOfDay) {
  HuxDateData date(2000, 7, 4);
  // Gives the date a time of day, which the parses below must leave unchanged.
  date.SetValue(2000, 7, 4, 10, 20, 30, 0);
  EXPECT_EQ(date.SetFormattedDate("12/25/99", nullptr), 0);
  EXPECT_EQ(Describe(date), "1999-12-25 10:20:30.000");
  // 25 cannot be a month, so the text is read day first and gives the same date as 12/25/99.
  EXPECT_EQ(date.SetFormattedDate("25.12.99", nullptr), 0);
  EXPECT_EQ(Describe(date), "1999-12-25 10:20:30.000");
  // An empty format list acts like a null one.
  EXPECT_EQ(date.SetFormattedDate("24-12-2001", ""), 0);
  EXPECT_EQ(Describe(date), "2001-12-24 10:20:30.000");
  // A text that fits no format answers 5 and leaves the same code in error.
  EXPECT_EQ(date.SetFormattedDate("99/99/99", nullptr), 5);
  EXPECT_EQ(date.error, 5);
  // Empty text is no failure: it sets today's date, and the success clears the earlier error.
  EXPECT_EQ(date.SetFormattedDate("", "%d"), 0);
  EXPECT_EQ(date.error, 0);
  EXPECT_GT(date.GetYear(), 2000);  // today

  // The typed null selects the constructor that takes a format list.
  const char* noFormat = nullptr;
  HuxDateData parsed("7/4/76", noFormat);
  EXPECT_EQ(parsed.error, 0);
  // Only the first ten characters, the date part, are compared.
  EXPECT_EQ(Describe(parsed).substr(0, 10), "1976-07-04");
}

// Both built-in records read month names in their date lists; a name the
// line does not expect leaves the text to a later line, never to "%d" alone.
TEST_F(DateTimeData, BuiltInDateListsReadMonthNames) {
  // Two-digit years are completed, 01 to 2001 and 99 to 1999. A text without a year keeps the one
  // the value had, so "Sept. 3" gives 2000-09-03.
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {"Dec 24, 2001", "2001-12-24 10:20:30.000"},
      {"24 Dec 2001", "2001-12-24 10:20:30.000"},
      {"December 24 01", "2001-12-24 10:20:30.000"},
      {"24 Dec., 99", "1999-12-24 10:20:30.000"},
      {"Sept. 3", "2000-09-03 10:20:30.000"},
      {"3 sep", "2000-09-03 10:20:30.000"},
  };
  for (const HuxLocaleStruct* record : {&usLocaleRecord, &canonicalLocaleRecord})
    for (const Case& c : cases) {
      HuxDateData date(2000, 7, 4);
      date.SetValue(2000, 7, 4, 10, 20, 30, 0);
      // Each record's list is passed in directly, so the result does not depend on the current
      // locale.
      EXPECT_TRUE(date.ParseFormatList(c.text, record->dateInputFormats)) << c.text;
      EXPECT_EQ(Describe(date), c.expect) << c.text;
    }
  HuxDateData date(2000, 7, 4);
  EXPECT_EQ(date.SetFormattedDate("Dec 24, 2001", nullptr), 0);
  // This value was built from a date alone, so the time that parsing keeps is midnight.
  EXPECT_EQ(Describe(date), "2001-12-24 00:00:00.000");
}

// A locale made from the system's short date reads what it writes: with a
// day-first pattern, 1 February is written 01.02.2024 and read back as
// 1 February, not as 2 January.
TEST_F(DateTimeData, DatesWrittenInASystemPatternReadBack) {
  struct Case {
    const char* pattern;
    const char* separator;
    const char* written;  // 1 February 2024
  } cases[] = {
      {"dd.MM.yyyy", ".", "01.02.2024"}, {"d/M/yy", "/", "1/2/24"},    {"dd-MM-yy", "-", "01-02-24"},
      {"d.M.yyyy", ".", "1.2.2024"},     {"M/d/yyyy", "/", "2/1/2024"}, {"MM-dd-yy", "-", "02-01-24"},
  };
  // In four of the five dates the day could also pass for a month, so swapping the two would give
  // a valid but wrong date. In the last one, 31 can only be a day.
  const int32_t dates[][3] = {{2024, 2, 1}, {2023, 11, 12}, {1999, 4, 3}, {2012, 12, 11}, {2001, 1, 31}};
  for (const Case& c : cases) {
    ASSERT_NE(currentLocale, nullptr);
    // Starts again from the US record for each pattern, so nothing of the previous pattern
    // remains.
    ASSERT_TRUE(CopyLocaleRecord(currentLocale->record, usLocaleRecord));
    CopyLimitedText(c.separator, currentLocale->record.dateSeparator, sizeof currentLocale->record.dateSeparator);
    ASSERT_TRUE(ApplyShortDatePattern(currentLocale->record, c.pattern)) << c.pattern;
    HuxDateData first(2024, 2, 1);
    EXPECT_EQ(Text(first), c.written) << c.pattern;
    for (const auto& d : dates) {
      HuxDateData date(d[0], d[1], d[2]);
      std::string written = Text(date);
      // Starts from an unrelated date, so equality below can only come from the parsed text.
      HuxDateData read(2000, 7, 4);
      EXPECT_EQ(read.SetFormattedDate(written.c_str(), nullptr), 0) << c.pattern << " " << written;
      EXPECT_EQ(read.Compare(date), 0) << c.pattern << " " << written << " read as " << Describe(read);
    }
  }
}

TEST_F(DateTimeData, FormattedTimesKeepTheDay) {
  HuxTimeData time;
  // Sets a day that parsing a time must not change.
  time.SetValue(2000, 7, 4, 8, 0, 0, 0);
  // The eighth line of the built-in list, "%I:%M", is the first that fits.
  EXPECT_EQ(time.SetFormattedTime("10:30", nullptr), 0);
  // With no a.m. or p.m. in the text, 10:30 is taken as morning.
  EXPECT_EQ(Describe(time), "2000-07-04 10:30:00.000");
  EXPECT_EQ(time.SetFormattedTime("10:30:15 p.m.", nullptr), 0);
  // The marker moves 10 p.m. to hour 22.
  EXPECT_EQ(Describe(time), "2000-07-04 22:30:15.000");
  // A number takes all the digits there are, so no line reads 1430.
  EXPECT_EQ(time.SetFormattedTime("1430", nullptr), 5);
  EXPECT_EQ(time.SetFormattedTime("noon", nullptr), 5);
  const char* noFormat = nullptr;
  HuxTimeData parsed("9:15 a.m.", noFormat);
  EXPECT_EQ(parsed.error, 0);
  // Packs hour and minute into one number: 9 * 100 + 15 = 915.
  EXPECT_EQ(parsed.GetHour() * 100 + parsed.GetMinute(), 915);
}

TEST_F(DateTimeData, SettersForADateOrATimeAlone) {
  HuxDateData date;
  // Unlike parsing a text, SetDate resets the time of day to midnight.
  date.SetDate(2024, 2, 29);
  EXPECT_EQ(Describe(date), "2024-02-29 00:00:00.000");
  // Year, month and day all count from zero here, so 1999, 11, 24 means 25 December 2000.
  date.SetZeroBasedDate(1999, 11, 24);
  EXPECT_EQ(Describe(date), "2000-12-25 00:00:00.000");
  HuxDateData other(1999, 1, 2);
  date.SetValue(other);
  EXPECT_EQ(date.Compare(other), 0);
  date = HuxDateData(2001, 2, 3);
  EXPECT_EQ(Describe(date), "2001-02-03 00:00:00.000");

  HuxTimeData time;
  EXPECT_NE(time.day, 0);  // today
  // Drops the day that the default constructor took from today.
  time.SetTime(13, 5, 9, 250);
  EXPECT_EQ(time.day, 0);
  // 13 h is 46800000 ms, 5 min 300000, 9 s 9000, plus 250: 47109250 in all.
  EXPECT_EQ(time.milliseconds, 47109250);
  HuxTimeData later(23, 0, 0, 0);
  time = later;
  EXPECT_EQ(time.milliseconds, 82800000);
  // Times add as date-time values.
  time += HuxTimeData(2, 0, 0, 0);
  // 23 h plus 2 h is 25 h, which carries into day 1 and leaves one hour, 3600000 ms.
  EXPECT_EQ(time.day, 1);
  EXPECT_EQ(time.milliseconds, 3600000);

  HuxUTimeData moment(2000, 7, 4, 10, 20, 30, 0);
  HuxDateData fromMoment(moment);
  HuxTimeData timeFromMoment(moment);
  // Building either class from a full moment keeps both its day and its time of day.
  EXPECT_EQ(fromMoment.Compare(moment), 0);
  EXPECT_EQ(timeFromMoment.Compare(moment), 0);
}

TEST_F(DateTimeData, ClassIdentity) {
  HuxDateData date(2000, 1, 1);
  HuxTimeData time(1, 0, 0, 0);
  EXPECT_EQ(date.GetClassID(), 3102);
  EXPECT_STREQ(date.GetClassName(), "HuxDateData");
  EXPECT_EQ(time.GetClassID(), 3106);
  EXPECT_STREQ(time.GetClassName(), "HuxTimeData");
  // The two classes share the bases 3109, 3101, 3100 and 0 but are siblings, so neither answers to
  // the other's ID.
  for (int16_t id : {3102, 3109, 3101, 3100, 0}) EXPECT_TRUE(date.IsA(id)) << id;
  for (int16_t id : {3106, 3109, 3101, 3100, 0}) EXPECT_TRUE(time.IsA(id)) << id;
  EXPECT_FALSE(date.IsA(3106));
  EXPECT_FALSE(time.IsA(3102));
  EXPECT_TRUE(date.IsAByName(HuxDateData::className));
  EXPECT_TRUE(date.IsAByName(HuxUTimeData::className));
  EXPECT_TRUE(time.IsAByName(HuxTimeData::className));
  EXPECT_TRUE(time.IsAByName(HuxElement::className));
  // The caller owns the duplicate, which keeps the class of its source although it is returned as
  // HuxData.
  std::unique_ptr<HuxData> copy(date.Duplicate());
  EXPECT_EQ(copy->GetClassID(), 3102);
  EXPECT_EQ(static_cast<HuxDateData*>(copy.get())->day, date.day);
  copy.reset(time.Duplicate());
  EXPECT_EQ(copy->GetClassID(), 3106);
  EXPECT_EQ(date.GetReadFunction(), &HuxDateData::Read);
  EXPECT_EQ(time.GetReadFunction(), &HuxTimeData::Read);
}

class DateTimeDataRecord : public DateTimeTest {
 protected:
  // Has to be declared before path, whose initializer calls it.
  filetest::TempDirectory temp;
  std::string path = temp.Path("values.vrn");
};

TEST_F(DateTimeDataRecord, EachClassStoresItsOwnLevel) {
  {
    HuxStorage storage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxDataPersistence persistence(&storage);
    HuxDateData date(2024, 2, 29);
    date.SetStringID("date");
    // The pivot year, like the zone set below, is stored with the value and checked after reading.
    date.SetPivotYear(1990);
    HuxTimeData time(13, 5, 9, 250);
    time.SetStringID("time");
    time.SetZone(60);
    ASSERT_EQ(date.Write(&persistence), 0);
    ASSERT_EQ(time.Write(&persistence), 0);
    EXPECT_EQ(persistence.level, 0);
    // Saved inside the block, so the file is complete before it is opened again for reading.
    ASSERT_EQ(storage.Save(0), 0);
  }
  HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  HuxDataPersistence persistence(&storage);
  std::unique_ptr<HuxData> date(HuxDateData::Read("date", &persistence));
  ASSERT_EQ(date->GetClassID(), 3102);
  auto* readDate = static_cast<HuxDateData*>(date.get());
  EXPECT_EQ(readDate->error, 0);
  EXPECT_EQ(Describe(*readDate), "2024-02-29 00:00:00.000");
  EXPECT_EQ(readDate->pivotYear, 1990);
  std::unique_ptr<HuxData> time(HuxTimeData::Read("time", &persistence));
  auto* readTime = static_cast<HuxTimeData*>(time.get());
  EXPECT_EQ(readTime->error, 0);
  EXPECT_EQ(readTime->day, 0);
  EXPECT_EQ(readTime->milliseconds, 47109250);
  EXPECT_EQ(readTime->zone, 60);
  EXPECT_EQ(persistence.level, 0);
  // The stream carries the class of the value that wrote it.
  std::unique_ptr<HuxData> wrong(HuxTimeData::Read("date", &persistence));
  EXPECT_NE(wrong->error, 0);
  // The failed read leaves the payload at 0 instead of taking over the date's data.
  EXPECT_EQ(static_cast<HuxTimeData*>(wrong.get())->milliseconds, 0);
  // The failed read left its error on the persistence; it is cleared so that the next failure is
  // due to its own read.
  persistence.error = 0;
  std::unique_ptr<HuxData> plain(HuxUTimeData::Read("time", &persistence));
  // The tag has to match exactly: a HuxTimeData stream cannot be read as its base class
  // HuxUTimeData.
  EXPECT_NE(plain->error, 0);
}

}  // namespace
