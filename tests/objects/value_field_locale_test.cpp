// The value fields in other locales: date and time ranges read in the
// canonical locale's formats and shown in the current one's, the
// date-and-time field's canonical locale current only while it reads its
// bounds, dates typed as people write them, and a translated message table.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/number_test_support.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "value_field_test_support.hpp"

using valuetest::TextOf;
using valuetest::TypeAndReturn;
using valuetest::ValueFieldTest;

namespace {

// A day-first locale that writes numbers with a decimal comma.
class DayFirstLocale {
 public:
  DayFirstLocale() {
    numbertest::MakeCommaLocale(record);
    numbertest::SetField(record.record.dateSeparator, ".");
    ApplyShortDatePattern(record.record, "dd.MM.yyyy");
    locale = std::make_unique<HuxLocaleData>(record.record);
    saved = currentLocale;
    currentLocale = locale.get();
  }
  ~DayFirstLocale() { currentLocale = saved; }
  DayFirstLocale(const DayFirstLocale&) = delete;
  DayFirstLocale& operator=(const DayFirstLocale&) = delete;

  numbertest::Record record;
  std::unique_ptr<HuxLocaleData> locale;
  HuxLocaleData* saved;
};

class ValueFieldLocale : public ValueFieldTest {};

TEST_F(ValueFieldLocale, DateRangesAreReadCanonicallyAndShownInTheCurrentLocale) {
  DayFirstLocale dayFirst;
  HuxDate field(1, 1, 10, 2001, 12, 20);
  EXPECT_EQ(TextOf(field), "20.12.2001");
  field.SetRange("12/01/2001..12/31/2001");
  EXPECT_EQ(TypeAndReturn(field, "24.12.2001"), 0);
  EXPECT_EQ(TextOf(field), "24.12.2001");
  errors->answer = S_DLG_CANCEL;
  EXPECT_EQ(TypeAndReturn(field, "05.01.2002"), 5);
  EXPECT_EQ(errors->LastText(),
            "The date 05.01.2002 is not in the range 01.12.2001..31.12.2001. Select <OK> to keep it anyway.");
  EXPECT_EQ(TextOf(field), "24.12.2001");
}

TEST_F(ValueFieldLocale, RealRangesAreReadInTheOutputFormatOfTheCurrentLocale) {
  DayFirstLocale comma;
  HuxReal field(1, 1, 10, 1.5);
  EXPECT_EQ(TextOf(field), "1,5");
  field.SetRange("1,25..2,5");
  EXPECT_EQ(TypeAndReturn(field, "2,25"), 0);
  EXPECT_EQ(TypeAndReturn(field, "2,75"), 12);
  EXPECT_EQ(errors->LastText(), "The number 2,75 is not in the range 1,25..2,5. Select <OK> to keep it anyway.");
}

// A bignum field reads its bounds with its input formats; an integer
// field with its output format.
TEST_F(ValueFieldLocale, NumberBoundsAreReadInTheClassesOwnFormats) {
  HuxBignum bignum(1, 1, 10, int32_t{3});
  bignum.SetInputFormat("[%B]");
  bignum.SetRange("[1]..[10]");
  EXPECT_EQ(TypeAndReturn(bignum, "[4]"), 0);
  EXPECT_EQ(TypeAndReturn(bignum, "[11]"), 12);
  EXPECT_EQ(errors->LastText(),
            "The number [11] is not in the range 1.00000000..10.00000000. Select <OK> to keep it anyway.");

  HuxInteger integer(1, 1, 10, int32_t{3});
  integer.SetOutputFormat("%x");
  integer.SetRange("a..f");
  EXPECT_EQ(TypeAndReturn(integer, "c"), 0);
  EXPECT_EQ(integer.valueData->value, 12);
  EXPECT_EQ(TypeAndReturn(integer, "1f"), 12);
  EXPECT_EQ(errors->LastText(), "The number 1f is not in the range a..f. Select <OK> to keep it anyway.");
}

// The canonical locale is current only while the bounds are read: the
// message and everything after Validate see the user's locale again.
TEST_F(ValueFieldLocale, TheDateAndTimeFieldRestoresTheLocaleAfterReadingItsBounds) {
  DayFirstLocale dayFirst;
  dayFirst.record.Text(HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "%d.%m.%Y %H:%M");
  dayFirst.locale->SetLocale(dayFirst.record.record);
  HuxLocaleData* users = currentLocale;
  ASSERT_NE(users, canonicalLocale);
  HuxUTime field(1, 1, 10, 2001, 12, 20, 10, 0, 0, 0);
  field.SetRange("12/01/2001 0:00..12/31/2001 23:59");
  for (const char* typed : {"24.12.2001 10:00:00", "05.01.2002 10:00:00", "nonsense"}) {
    SCOPED_TRACE(typed);
    for (int32_t answer : {S_DLG_OK, S_DLG_CANCEL}) {
      errors->answer = answer;
      errors->reports.clear();
      TypeAndReturn(field, typed);
      EXPECT_EQ(currentLocale, users);
      for (const auto& report : errors->reports) EXPECT_EQ(report.locale, users);
      EXPECT_EQ(currentLocale, users);
    }
  }
  errors->reports.clear();
  errors->answer = S_DLG_CANCEL;
  EXPECT_EQ(TypeAndReturn(field, "05.01.2002 10:00:00"), 5);
  ASSERT_EQ(errors->reports.size(), 1u);
  EXPECT_EQ(errors->LastText(),
            "The time 05.01.2002 10:00:00 is not in the range 01.12.2001 00:00..31.12.2001 23:59. Select <OK> to keep "
            "it anyway.");
}

// Dates typed as people write them read back as the same date.
TEST_F(ValueFieldLocale, DatesTypedAsPeopleWriteThemReadBackAsTheSameDate) {
  {
    HuxDate field(1, 1, 10, 2000, 1, 1);
    for (const char* typed : {"Dec 24, 2001", "12/24/2001", "12/24/01", "24 Dec 2001"}) {
      SCOPED_TRACE(typed);
      EXPECT_EQ(TypeAndReturn(field, typed), 0);
      EXPECT_EQ(field.valueData->Compare(HuxDateData(2001, 12, 24)), 0);
      EXPECT_EQ(TextOf(field), "12/24/2001");
    }
  }
  DayFirstLocale dayFirst;
  HuxDate field(1, 1, 10, 2000, 1, 1);
  for (const char* typed : {"24.12.2001", "24.12.01"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(TypeAndReturn(field, typed), 0);
    EXPECT_EQ(field.valueData->Compare(HuxDateData(2001, 12, 24)), 0);
    EXPECT_EQ(TextOf(field), "24.12.2001");
  }
}

// The time lines that read an hour alone ("%I%", "%H%") match nothing, so
// an hour typed alone is refused and the value stays.
TEST_F(ValueFieldLocale, AnHourTypedAloneIsRefused) {
  HuxTime field(1, 1, 10, 10, 0, 0, 0);
  EXPECT_EQ(TypeAndReturn(field, "9"), 5);
  EXPECT_EQ(TextOf(field), "10:00:00 a.m.");
  EXPECT_TRUE(errors->reports.empty());
}

// A translated table whose entry has other conversions than the built-in
// one gives the built-in text; a fitting one is used.
TEST_F(ValueFieldLocale, ATranslatedMessageWithOtherConversionsFallsBackToTheBuiltInText) {
  i18ntest::I18nFile file;
  file.WriteRawLanguage("HuxInteger", "de",
                        i18ntest::Bytes()
                            .I32(2)
                            .Entry(5, "", "Die Zahl %d ist nicht in %s.", 0, -1)
                            .Entry(6, "", "Die Zahl %s ist kleiner als %s.", 0, -1));
  file.Open();
  HuxLanguageData* saved = currentLanguage;
  currentLanguage = new HuxLanguageData(static_cast<uint8_t>(0));
  currentLanguage->SetStringID("de");
  {
    HuxInteger field(1, 1, 10, int32_t{3});
    field.SetRange("1..10");
    EXPECT_EQ(TypeAndReturn(field, "11"), 12);
    EXPECT_EQ(errors->LastText(), "The number 11 is not in the range 1..10. Select <OK> to keep it anyway.");
    field.SetRange("5..");
    EXPECT_EQ(TypeAndReturn(field, "2"), 12);
    EXPECT_EQ(errors->LastText(), "Die Zahl 2 ist kleiner als 5.");
  }
  delete currentLanguage;
  currentLanguage = saved;
}

}  // namespace
