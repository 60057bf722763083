// Locale objects: the record stored in i18n.vrn and read back, records that
// are refused or mended when read, and the choice of the current locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "i18n_test_support.hpp"
#include "locale_test_support.hpp"

using i18ntest::Bytes;
using i18ntest::I18nFile;
using localetest::Differences;
using localetest::OwnedRecord;

namespace {
// Names in the order in which Differences reports them, because the round-trip test compares the
// two vectors element by element.
const std::vector<std::string> allFields = {
    "decimalSeparator", "monDecimalSeparator", "thousandsSeparator", "monThousandsSeparator",
    "currencySymbol", "grouping", "monGrouping", "intCurrencySymbol", "posCurrencyPrecedes",
    "negCurrencyPrecedes", "fracDigits", "intFracDigits", "positiveSign", "posSignPosition",
    "posSeparateBySpace", "negativeSign", "negSignPosition", "negSeparateBySpace",
    "leftParenthesis", "rightParenthesis", "integerInputFormat", "integerOutputFormat",
    "realInputFormat", "realOutputFormat", "timeInputFormats", "timeFormat", "timeOutputFormat",
    "dateInputFormats", "dateOutputFormat", "dateTimeInputFormats", "dateTimeOutputFormat",
    "digits", "alternateDigits", "timeSeparator", "dateSeparator", "calendarCutover",
    "calendarGap", "eraCount", "eras"};

// The size limits the copy, so a text too long for its field cannot run into the next one.
void SetField(char* field, size_t size, const char* text) { CopyLimitedText(text, field, size); }
// Takes the size from the field itself, so it works for character arrays but not for the texts the
// record holds by pointer, which go through ReplaceLocaleText.
#define SET_FIELD(record, field, text) SetField((record).field, sizeof (record).field, text)

// A German-looking record in which every field differs from "US"; its
// formats are ones the checks accept.
void MakeEveryFieldDiffer(HuxLocaleStruct& r) {
  SET_FIELD(r, decimalSeparator, ",");
  SET_FIELD(r, monDecimalSeparator, ";");
  SET_FIELD(r, thousandsSeparator, ".");
  SET_FIELD(r, monThousandsSeparator, "'");
  SET_FIELD(r, currencySymbol, "EUR\xA4");
  // Elements without a value are 0, and a 0 ends the grouping. All ten bytes are copied, so
  // nothing of the old grouping remains behind the end.
  const int8_t groups[10] = {3, 2, 0};
  const int8_t monGroups[10] = {4, 0};
  std::memcpy(r.grouping, groups, sizeof groups);
  std::memcpy(r.monGrouping, monGroups, sizeof monGroups);
  SET_FIELD(r, intCurrencySymbol, "EUR ");
  r.posCurrencyPrecedes = 0;
  r.negCurrencyPrecedes = 0;
  r.fracDigits = 3;
  r.intFracDigits = 4;
  SET_FIELD(r, positiveSign, "");
  r.posSignPosition = 2;
  r.posSeparateBySpace = 1;
  SET_FIELD(r, negativeSign, "--");
  r.negSignPosition = 4;
  r.negSeparateBySpace = 1;
  // Ordered by text index, since the loop below uses the position as the index. The time texts
  // differ from one another so that a mix-up between fields shows.
  const char* texts[HUX_LOCALE_TEXT_COUNT] = {
      "[", "]", " %d", "Nr. %d", " %g", "%g!",
      "%H.%M.%S\n%H.%M", "%H.%M.%S!", "%H.%M.%S Uhr", "%d.%m.%Y\n%d.%m.%y",
      "%d.%m.%Y", "%D %T", "%d.%m.%Y %H.%M.%S Uhr", "0123456789ZHT", "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9"};
  for (size_t t = 0; t < HUX_LOCALE_TEXT_COUNT; ++t) ReplaceLocaleText(r, t, texts[t]);
  SET_FIELD(r, timeSeparator, ".");
  SET_FIELD(r, dateSeparator, ".");
  r.calendarCutover = 2361221;
  r.calendarGap = 12;
  static const HuxEraStruct eras[3] = {
      {1, 1, 1721424, -1, "n.Chr", "%EC %Ey"},
      {0, 1, 0, 1721423, "v.Chr", "%Ey %EC"},
      {1, 1989, 2447535, -1, "Heise", "%EC%Eyx"},
  };
  // The record owns its eras as one malloc block, so the old block is freed and the new one must
  // come from malloc too.
  std::free(r.eras);
  r.eras = static_cast<HuxEraStruct*>(std::malloc(sizeof eras));
  std::memcpy(r.eras, eras, sizeof eras);
  // Has to agree with the number of entries copied above, as the array carries no end mark.
  r.eraCount = 3;
}

// An unchecked cast: the caller must know that the object is a locale.
HuxLocaleData* AsLocale(HuxData* data) { return static_cast<HuxLocaleData*>(data); }

// Calls the read function directly, past the data manager, so the caller owns the result. A
// refused record still yields an object, with its error set. The file must be open, since
// i18nPersistence is used.
std::unique_ptr<HuxLocaleData> ReadLocale(const char* name) {
  return std::unique_ptr<HuxLocaleData>(AsLocale(HuxLocaleData::Read(name, i18nPersistence)));
}

// The stored bytes of a locale, read through its object stream.
std::vector<uint8_t> StoredBytes(HuxDataPersistence* persistence, const char* name) {
  std::vector<uint8_t> bytes;
  // Object streams are opened inside a level for the class, and each push is matched by the
  // PopLevel below.
  persistence->PushLevel(HuxLocaleData::className, HuxLocaleData::classID, 0);
  // When the object cannot be opened, the result is an empty vector.
  if (persistence->OpenObjectStream(name, HUX_FILE_READ) == 0) {
    HuxFile* stream = persistence->GetCurrentStream();
    bytes.resize(static_cast<size_t>(stream->GetLength()));
    if (!bytes.empty()) stream->Read(bytes.data(), 1, static_cast<int32_t>(bytes.size()));
  }
  persistence->PopLevel();
  return bytes;
}

// Stores bytes as they are, without going through a locale object, so that a test can create
// records Write would not produce. The assertions leave just this function on failure, not the
// calling test.
void WriteRawLocale(HuxDataPersistence* persistence, const char* name, const std::vector<uint8_t>& bytes) {
  persistence->PushLevel(HuxLocaleData::className, HuxLocaleData::classID, 0);
  ASSERT_EQ(persistence->OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
  // An empty vector still creates the object, with a stream of length 0.
  if (!bytes.empty()) persistence->GetCurrentStream()->Write(bytes.data(), 1, static_cast<int32_t>(bytes.size()));
  persistence->PopLevel();
  ASSERT_EQ(persistence->error, 0);
}

// Wraps the record in a temporary locale, because the name under which it is stored comes from the
// object's string ID. Answers 0 on success.
int32_t Write(I18nFile& file, const HuxLocaleStruct& record, const char* name) {
  HuxLocaleData locale(record);
  locale.SetStringID(name);
  return file.Write(locale);
}

// Opens the file as the application does and lets it read locales.
void Open(I18nFile& file) {
  file.Open();
  // Must follow file.Open(), since it works on i18nPersistence. It tells the persistence which
  // function turns a stored locale into an object.
  i18nPersistence->AddDataClass(HuxLocaleData::className, HuxLocaleData::classID, HuxLocaleData::Read);
}

bool HandlerRegistered(HuxI18nReleaseFunction release) {
  // The list is an array ended by class ID -1 and may be null when nothing is registered. An entry
  // counts only if it has no init function, which is how ReleaseLocale is entered.
  for (int i = 0; i18nHandlerList != nullptr && i18nHandlerList[i].classID != -1; ++i)
    if (i18nHandlerList[i].releaseFunction == release && i18nHandlerList[i].initFunction == nullptr) return true;
  return false;
}

// The observer pointer is itself the address of the counter, so no further object is needed.
int32_t CountObservedNotices(void* object, int32_t) {
  ++*static_cast<int32_t*>(object);
  return 0;
}

// Every test starts and ends without locales, data manager or file; the
// locales go first, since the data manager deletes those it holds.
class Locale : public ::testing::Test {
 protected:
  // Also called in the middle of tests that go through several start states. Releasing comes
  // first, while the data manager that may own the locales still exists.
  static void Reset() {
    ReleaseLocale(1);
    UnregisterI18nHandlers(ReleaseLocale, nullptr);
    i18ntest::ResetI18n();
  }
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
};
}  // namespace

// ---------------------------------------------------------------- the object

TEST_F(Locale, IdentityOfTheClass) {
  HuxLocaleData locale(usLocaleRecord);
  EXPECT_EQ(locale.GetClassID(), 3108);
  EXPECT_STREQ(locale.GetClassName(), "HuxLocaleData");
  for (int16_t id : {3108, 3120, 3100, 0}) EXPECT_TRUE(locale.IsA(id)) << id;
  // Lies between 3100 and 3108, so a test by range instead of by the chain of bases would fail
  // here.
  EXPECT_FALSE(locale.IsA(3107));
  EXPECT_TRUE(locale.IsAByName(HuxLocaleData::className));
  EXPECT_TRUE(locale.IsAByName(HuxI18nData::className));
  EXPECT_TRUE(locale.IsAByName(HuxData::className));
  EXPECT_EQ(locale.GetReadFunction(), &HuxLocaleData::Read);
}

TEST_F(Locale, DefaultObjectCopiesTheCanonicalLocaleWhenThereIsOne) {
  {
    // No canonical locale exists yet, so there is nothing to copy and the texts and eras stay
    // null.
    HuxLocaleData before;
    for (size_t t = 0; t < HUX_LOCALE_TEXT_COUNT; ++t) EXPECT_EQ(GetLocaleText(before.record, t), nullptr) << t;
    // The unary plus passes the pointer's value, so the macro does not bind a reference to the
    // record's member.
    EXPECT_EQ(+before.record.eras, nullptr);
  }
  // A null name is enough to create the canonical locale, which the next object then copies.
  EnsureDefaultLocale(nullptr);
  HuxLocaleData after;
  EXPECT_TRUE(Differences(after.record, canonicalLocaleRecord).empty());
}

TEST_F(Locale, ClearGivesTheCanonicalRecordAndKeepsTheName) {
  EnsureDefaultLocale(nullptr);
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  HuxLocaleData locale(german.record);
  locale.SetStringID("DE");
  // Any nonzero error will do; it shows that Clear resets the error along with the record but
  // leaves the name.
  locale.SetError(16);
  locale.Clear();
  EXPECT_TRUE(Differences(locale.record, canonicalLocaleRecord).empty());
  EXPECT_STREQ(locale.stringID, "DE");
  EXPECT_EQ(locale.error, 0);

  // Source and target are the same record here, so freeing the old texts before copying would
  // destroy the source.
  canonicalLocale->Clear();  // onto itself
  EXPECT_TRUE(Differences(canonicalLocale->record, canonicalLocaleRecord).empty());
}

TEST_F(Locale, CopiesAreDeepAndSetLocaleNotifiesOnce) {
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  HuxLocaleData locale(german.record);
  std::unique_ptr<HuxData> copy(locale.Duplicate());
  auto* other = AsLocale(copy.get());
  EXPECT_TRUE(Differences(other->record, german.record).empty());
  // Different addresses with equal contents: each object has its own eras and texts and can free
  // them independently.
  EXPECT_NE(+other->record.eras, +locale.record.eras);
  EXPECT_NE(+other->record.digits, +locale.record.digits);

  int32_t notices = 0;
  other->AddObserver(&notices, CountObservedNotices, 2);
  EXPECT_EQ(other->SetLocale(usLocaleRecord), 0);
  // One notice for the whole record, although every field changes.
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Differences(other->record, usLocaleRecord).empty());
  // The counter is declared after the copy and so goes out of scope first. Without this line the
  // object would still hold a pointer to it when it is destroyed.
  other->RemoveObserver(&notices, CountObservedNotices);
}

// ---------------------------------------------------------------- the record

TEST_F(Locale, EveryFieldIsStoredAndReadBack) {
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  // Guards the test itself: a field left equal to "US" would survive a lost write unnoticed, as
  // the reader could supply it from the built-in record.
  ASSERT_EQ(Differences(german.record, usLocaleRecord), allFields);  // the case covers every field

  I18nFile file;
  // The locale is written before the file is opened for reading.
  ASSERT_EQ(Write(file, german.record, "DE"), 0);
  Open(file);
  std::unique_ptr<HuxLocaleData> read = ReadLocale("DE");
  ASSERT_EQ(read->error, 0);
  EXPECT_STREQ(read->stringID, "DE");
  // Compared with an empty vector rather than tested for emptiness, so a failure prints the names
  // of the fields that differ.
  EXPECT_EQ(Differences(read->record, german.record), std::vector<std::string>{});
}

TEST_F(Locale, TimeOutputFormatIsStoredAfterTheDateTimeOutputFormat) {
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  I18nFile file;
  ASSERT_EQ(Write(file, german.record, "DE"), 0);
  Open(file);
  std::vector<uint8_t> bytes = StoredBytes(i18nPersistence, "DE");
  // A text is stored as a two-byte length and its characters, without an end mark. The four
  // one-character separators take 3 bytes each and the four-character currency symbol takes 6, so
  // the grouping starts at offset 18.
  std::string stored(bytes.begin(), bytes.end());
  auto at = [&](const char* text) {
    // Each text with its length word in front.
    std::string counted(1, static_cast<char>(std::strlen(text)));
    counted += '\0';
    counted += text;
    size_t position = stored.find(counted);
    EXPECT_NE(position, std::string::npos) << text;
    return position;
  };
  size_t dateTime = at(german.record.dateTimeOutputFormat);
  size_t time = at(german.record.timeOutputFormat);
  size_t digits = at(german.record.digits);
  size_t timeFormat = at(german.record.timeFormat);
  size_t dateInputs = at(german.record.dateInputFormats);
  // In the record the three time texts stand together, but in the stream just the first two do.
  // Reading in the order of the record would therefore assign the wrong texts from here on.
  EXPECT_LT(timeFormat, dateInputs);
  EXPECT_LT(dateTime, time);
  EXPECT_LT(time, digits);
  // The grouping bytes follow the five leading texts directly.
  EXPECT_EQ(stored.substr(2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 4, 3), std::string("\x03\x02\x00", 3));
}

// Records the formatters could not use: refused, with the built-in values
// left in the object and an error that makes the data manager drop it.
TEST_F(Locale, BadRecordsAreRefused) {
  // Each case breaks one rule in an otherwise good record. The "long" ones copy characters without
  // the closing null, as the byte counts show: "EURO-EUR" is copied with 8. The functions capture
  // nothing, so they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(HuxLocaleStruct&);
  } cases[] = {
      {"longDecimal", [](HuxLocaleStruct& r) { std::memcpy(r.decimalSeparator, ",,,,", 4); }},
      {"longCurrency", [](HuxLocaleStruct& r) { std::memcpy(r.currencySymbol, "EURO-EUR", 8); }},
      {"longDateSeparator", [](HuxLocaleStruct& r) { std::memcpy(r.dateSeparator, "----", 4); }},
      {"longEraName", [](HuxLocaleStruct& r) { std::memcpy(r.eras[0].name, "Anno D", 6); }},
      {"longEraFormat", [](HuxLocaleStruct& r) { std::memcpy(r.eras[1].format, "%EC %Ey ", 8); }},
      {"groupingWithoutEnd", [](HuxLocaleStruct& r) { std::memset(r.grouping, 3, sizeof r.grouping); }},
      {"negativeGroup", [](HuxLocaleStruct& r) { r.monGrouping[0] = -3; }},
      {"shortDigits", [](HuxLocaleStruct& r) { ReplaceLocaleText(r, HUX_LOCALE_DIGITS, "012345678"); }},
      {"longDigits", [](HuxLocaleStruct& r) { ReplaceLocaleText(r, HUX_LOCALE_DIGITS, "0123456789abcdefghij"); }},
      {"noAlternateDigits", [](HuxLocaleStruct& r) { ReplaceLocaleText(r, HUX_LOCALE_ALTERNATE_DIGITS, ""); }},
      {"eraExpandsItself", [](HuxLocaleStruct& r) { std::memcpy(r.eras[0].format, "%EY", 4); }},
      {"eraExpandsTheDate", [](HuxLocaleStruct& r) { std::memcpy(r.eras[1].format, "%x", 3); }},
  };
  I18nFile file;
  for (const Case& c : cases) {
    // A fresh built-in record for each case, so the damage of one does not carry over to the next.
    OwnedRecord record;
    c.spoil(record.record);
    // Writing succeeds even for these records: the checks are made when a record is read.
    ASSERT_EQ(Write(file, record.record, c.name), 0) << c.name;
  }
  // Era counts that the stream cannot hold, and a stream cut short.
  ASSERT_EQ(Write(file, usLocaleRecord, "US"), 0);
  // Taken from a good record, so the raw cases differ from it just in the part they change.
  std::vector<uint8_t> us = StoredBytes(file.persistence.get(), "US");
  ASSERT_GT(us.size(), 2u * 26u);
  // Cuts off the eras and their count. One era takes 2+2+4+4 bytes of numbers, 2+2 for its name
  // and 2+7 for its format, together 25. Two eras and the 4-byte count make 54 bytes.
  std::vector<uint8_t> noEras(us.begin(), us.end() - static_cast<long>(2 + 2 + 4 + 4 + 2 + 2 + 2 + 7) * 2 - 4);
  // The first raw cases put a new count behind the shortened record. "erasCutShort" announces one
  // era but ends after its name, so its format is missing; the others end within the fixed part or
  // hold nothing at all.
  struct Raw {
    const char* name;
    std::vector<uint8_t> bytes;
  } raws[] = {
      {"hugeEraCount", [&] { Bytes b; b.data = noEras; b.I32(0x7FFFFFFF); return b.data; }()},
      {"negativeEraCount", [&] { Bytes b; b.data = noEras; b.I32(-1); return b.data; }()},
      {"erasCutShort", [&] { Bytes b; b.data = noEras; b.I32(1).U16(1).U16(1).I32(1).I32(2).Text("AD"); return b.data; }()},
      {"recordCutShort", std::vector<uint8_t>(us.begin(), us.begin() + 40)},
      {"empty", {}},
  };
  // The raw records must be in place before Open, like those written through Write above.
  for (const Raw& raw : raws) WriteRawLocale(file.persistence.get(), raw.name, raw.bytes);
  Open(file);

  std::vector<const char*> names;
  for (const Case& c : cases) names.push_back(c.name);
  for (const Raw& raw : raws) names.push_back(raw.name);
  for (const char* name : names) {
    std::unique_ptr<HuxLocaleData> read = ReadLocale(name);
    // Read answers an object even for a refused record, so the error is what tells the caller not
    // to use it.
    EXPECT_EQ(read->error, HUX_FILE_ERROR_READ) << name;
    EXPECT_TRUE(Differences(read->record, usLocaleRecord).empty()) << name;
    // The persistence is shared by all reads, so its error is cleared to keep this failure out of
    // the next check.
    i18nPersistence->error = 0;
    // The same record requested through the data manager gives null: the refused object is dropped
    // and not handed out.
    EXPECT_EQ(dataManager->GetData(name, HuxLocaleData::className), nullptr) << name;
    i18nPersistence->error = 0;
  }
  // The same bytes with the two eras put back are a good record.
  std::unique_ptr<HuxLocaleData> good = ReadLocale("US");
  EXPECT_EQ(good->error, 0);
}

// A format text that would not run as the built-in text it replaces is
// replaced by that text; the rest of the record is kept.
TEST_F(Locale, UnsafeFormatTextsAreReplacedByTheBuiltInOnes) {
  // One text to replace, the stored value and the value expected after reading. For example,
  // "%d%s" would ask for a second argument and comes back as "%d", while "Nr. %d" has one number
  // conversion and stays.
  struct Case {
    size_t text;
    const char* stored;
    const char* read;  // null: kept as stored
  } cases[] = {
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%n", "%d"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%d%s", "%d"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%s", "%d"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "Nr. %d", nullptr},
      {HUX_LOCALE_INTEGER_INPUT_FORMAT, "%d\n%n", "%d"},
      {HUX_LOCALE_REAL_OUTPUT_FORMAT, "%s", "%g"},
      {HUX_LOCALE_REAL_INPUT_FORMAT, "%g %g", "%g"},
      // Number formats pass as a value's own formats do: one number
      // conversion a line, with any flags, width and precision.
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%,d", nullptr},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%+5d Stk.", nullptr},
      {HUX_LOCALE_INTEGER_INPUT_FORMAT, "%i\n%x\nNr. %d", nullptr},
      {HUX_LOCALE_REAL_OUTPUT_FORMAT, "%.2f", nullptr},
      {HUX_LOCALE_REAL_OUTPUT_FORMAT, "%$,.2f", nullptr},
      {HUX_LOCALE_REAL_INPUT_FORMAT, "%lf\n%$f", nullptr},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%*d", "%d"},  // "*" would take an argument of its own
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%B", "%d"},
      {HUX_LOCALE_REAL_INPUT_FORMAT, "%[0-9]", "%g"},
      {HUX_LOCALE_REAL_OUTPUT_FORMAT, "%.2f\n%s", "%g"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "none", "%d"},  // the number would never show
      {HUX_LOCALE_INTEGER_INPUT_FORMAT, "", "%d"},
      {HUX_LOCALE_INTEGER_OUTPUT_FORMAT, "%5d                                                              ", "%d"},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%d.%m.%Y", nullptr},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%e. %B %Y", nullptr},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%x", "%m/%d/%Y"},       // would expand itself
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%d.%m.%EY", "%m/%d/%Y"},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "%d%n%m", "%m/%d/%Y"},
      {HUX_LOCALE_DATE_OUTPUT_FORMAT, "100%% %d", nullptr},
      {HUX_LOCALE_TIME_OUTPUT_FORMAT, "%r", "%I:%M:%S %p"},
      {HUX_LOCALE_TIME_FORMAT, "%H:%M %X", "%H:%M:%S"},
      {HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "%c", "%m/%d/%Y %I:%M:%S %p"},
      {HUX_LOCALE_DATE_TIME_OUTPUT_FORMAT, "%x %X", "%m/%d/%Y %I:%M:%S %p"},
      {HUX_LOCALE_DATE_TIME_INPUT_FORMATS, "%T %D", nullptr},  // the built-in text holds both
      {HUX_LOCALE_DATE_TIME_INPUT_FORMATS, "%D%T%c", "%D%T"},
      {HUX_LOCALE_TIME_INPUT_FORMATS, "%H:%M\n%T", usLocaleRecord.timeInputFormats},
      {HUX_LOCALE_DATE_INPUT_FORMATS, "%d.%m.%Y\n%e.%v.%y", nullptr},
      {HUX_LOCALE_DATE_INPUT_FORMATS, "%d.%m.%Y\n%D", usLocaleRecord.dateInputFormats},
  };
  I18nFile file;
  // The position in the table serves as the name of the stored object: "0", "1" and so on. The
  // second loop must go through the cases in the same order to find its records.
  int index = 0;
  for (const Case& c : cases) {
    OwnedRecord record;
    // A mark that differs from the built-in "." and so proves that one replaced format does not
    // discard the whole record.
    SET_FIELD(record.record, decimalSeparator, ",");
    ReplaceLocaleText(record.record, c.text, c.stored);
    ASSERT_EQ(Write(file, record.record, std::to_string(index++).c_str()), 0);
  }
  Open(file);
  index = 0;
  for (const Case& c : cases) {
    std::unique_ptr<HuxLocaleData> read = ReadLocale(std::to_string(index++).c_str());
    // A replaced text is no error, unlike the refused records of the test before.
    ASSERT_EQ(read->error, 0) << c.stored;
    EXPECT_STREQ(GetLocaleText(read->record, c.text), c.read != nullptr ? c.read : c.stored) << c.stored;
    EXPECT_STREQ(read->record.decimalSeparator, ",") << c.stored;
    // Takes over the text that was read, which has been checked above, so the comparison covers
    // all the other fields.
    OwnedRecord expected;
    ReplaceLocaleText(expected.record, c.text, GetLocaleText(read->record, c.text));
    SET_FIELD(expected.record, decimalSeparator, ",");
    EXPECT_TRUE(Differences(read->record, expected.record).empty()) << c.stored;
  }
}

TEST_F(Locale, WriteWithoutPersistenceFails) {
  HuxLocaleData locale(usLocaleRecord);
  EXPECT_NE(locale.Write(nullptr), 0);
  // Without a persistence the function still answers an object. It holds the built-in record and
  // an error, so the caller has something to delete and to examine.
  std::unique_ptr<HuxLocaleData> read(AsLocale(HuxLocaleData::Read("US", nullptr)));
  EXPECT_NE(read->error, 0);
  EXPECT_TRUE(Differences(read->record, usLocaleRecord).empty());
}

// ---------------------------------------------------------------- the current locale

TEST_F(Locale, UsWithoutTheFileIsTheBuiltInRecord) {
  // There is no data manager in this test, so both locales are made from built-in records.
  EnsureDefaultLocale("US");
  ASSERT_NE(currentLocale, nullptr);
  ASSERT_NE(canonicalLocale, nullptr);
  EXPECT_STREQ(currentLocale->stringID, "US");
  EXPECT_STREQ(canonicalLocale->stringID, "canonical");
  // The platform's settings are not read for "US".
  EXPECT_TRUE(Differences(currentLocale->record, usLocaleRecord).empty());
  EXPECT_TRUE(Differences(canonicalLocale->record, canonicalLocaleRecord).empty());
  EXPECT_EQ(currentLocale->error, 0);
  // With no data manager to own them, the locales need a registered handler that releases them.
  EXPECT_TRUE(HandlerRegistered(ReleaseLocale));

  HuxLocaleData* current = currentLocale;
  // An existing current locale makes the call do nothing, whatever the name. LoadLocale is the way
  // to change it.
  EnsureDefaultLocale("DE");  // there is one already
  EXPECT_EQ(currentLocale, current);
  // A null name asks for no change and counts as success, as does the name of the current locale
  // below.
  EXPECT_EQ(LoadLocale(nullptr), 0);
  EXPECT_EQ(currentLocale, current);
  EXPECT_EQ(LoadLocale("US"), 0);
  EXPECT_EQ(LoadLocale("DE"), 1);  // no data manager
  EXPECT_EQ(currentLocale, current);
}

TEST_F(Locale, OtherNamesWithoutTheFileTakeThePlatformSettingsAsUs) {
  OwnedRecord system;
  // The settings of the machine are the expected value, so the test cannot go on without them.
  ASSERT_TRUE(HuxLocaleStruct::ReadSystemLocale(system.record));
  for (const char* name : {"DE", "canonical"}) {
    // Needed in each round, because EnsureDefaultLocale keeps a locale that is already there.
    Reset();
    // The pointer is not kept: the manager is reached through the global dataManager, and the next
    // Reset removes it.
    new HuxDataManager();
    EnsureDefaultLocale(name);
    ASSERT_NE(currentLocale, nullptr);
    // The requested locale was not found, so the object is called "US" although its record holds
    // the platform's settings.
    EXPECT_STREQ(currentLocale->stringID, "US") << name;
    EXPECT_TRUE(Differences(currentLocale->record, system.record).empty()) << name;
    EXPECT_TRUE(Differences(canonicalLocale->record, canonicalLocaleRecord).empty()) << name;
  }
  // An empty or null name gives the built-in record, not the platform's settings. The cast lets
  // both entries of the list have the type const char*.
  for (const char* name : {"", static_cast<const char*>(nullptr)}) {
    Reset();
    EnsureDefaultLocale(name);
    EXPECT_TRUE(Differences(currentLocale->record, usLocaleRecord).empty());
  }
}

TEST_F(Locale, NamedLocaleComesFromTheFileAndTheDataManagerOwnsIt) {
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  I18nFile file;
  ASSERT_EQ(Write(file, german.record, "DE"), 0);
  Open(file);

  EnsureDefaultLocale("DE");
  ASSERT_NE(currentLocale, nullptr);
  EXPECT_STREQ(currentLocale->stringID, "DE");
  EXPECT_TRUE(Differences(currentLocale->record, german.record).empty());
  // The data manager owns the locale read from the file, so a release handler as well would mean
  // two owners.
  EXPECT_FALSE(HandlerRegistered(ReleaseLocale));
  EXPECT_EQ(dataManager->FindByStringID("DE"), currentLocale);
  // The canonical locale made beside it belongs to the data manager too.
  ASSERT_NE(canonicalLocale, nullptr);
  EXPECT_EQ(dataManager->FindByStringID("canonical"), canonicalLocale);
  // Nonzero flags show that the data manager observes the canonical locale, which was not read
  // from the file.
  EXPECT_NE(canonicalLocale->GetObserverFlags(static_cast<HuxDataRecord*>(dataManager)), 0);
  EXPECT_EQ(LoadLocale("DE"), 0);

  // Released, the globals are cleared but the data manager keeps both.
  HuxLocaleData* german0 = currentLocale;
  // Run while the data manager exists, so it may just clear the globals; deleting the locales
  // would leave the manager with dangling pointers.
  ReleaseLocale(1);
  EXPECT_EQ(currentLocale, nullptr);
  EXPECT_EQ(canonicalLocale, nullptr);
  EXPECT_EQ(dataManager->FindByStringID("DE"), german0);
}

TEST_F(Locale, LoadLocaleReplacesTheBuiltInOne) {
  OwnedRecord german;
  MakeEveryFieldDiffer(german.record);
  I18nFile file;
  ASSERT_EQ(Write(file, german.record, "DE"), 0);
  Open(file);

  // The file holds no "US", so this locale is the built-in one and still depends on the handler.
  EnsureDefaultLocale("US");
  ASSERT_TRUE(HandlerRegistered(ReleaseLocale));
  EXPECT_EQ(LoadLocale("DE"), 0);  // the built-in "US" is deleted (the sanitizer checks)
  EXPECT_STREQ(currentLocale->stringID, "DE");
  // Ownership has passed to the data manager, so the handler entered for the built-in locale must
  // be gone.
  EXPECT_FALSE(HandlerRegistered(ReleaseLocale));

  // A failed load answers 1 and leaves the current locale in place. The persistence error is
  // cleared as well, so later reads do not start with it.
  EXPECT_EQ(LoadLocale("FR"), 1);  // not in the file
  EXPECT_EQ(i18nPersistence->error, 0);
  EXPECT_STREQ(currentLocale->stringID, "DE");
}

TEST_F(Locale, RefusedRecordLeavesTheBuiltInLocaleWithTheError) {
  OwnedRecord bad;
  // Four digits instead of the ten a formatter needs, which makes the reader refuse the whole
  // record.
  ReplaceLocaleText(bad.record, HUX_LOCALE_DIGITS, "0123");
  I18nFile file;
  ASSERT_EQ(Write(file, bad.record, "BAD"), 0);
  Open(file);

  EnsureDefaultLocale("BAD");
  ASSERT_NE(currentLocale, nullptr);
  EXPECT_STREQ(currentLocale->stringID, "US");
  // The reason for the fallback is kept on the locale object, while the shared persistence is left
  // without an error.
  EXPECT_EQ(currentLocale->error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(i18nPersistence->error, 0);
  EXPECT_EQ(dataManager->FindByStringID("BAD"), nullptr);
  EXPECT_STREQ(currentLocale->record.digits, "0123456789");
}

TEST_F(Locale, ReleaseWithZeroDoesNothing) {
  EnsureDefaultLocale(nullptr);
  HuxLocaleData* current = currentLocale;
  // Only a nonzero argument releases. The same function is used as a handler, so a call with 0
  // must leave both globals untouched.
  ReleaseLocale(0);
  EXPECT_EQ(currentLocale, current);
  ReleaseLocale(1);
  EXPECT_EQ(currentLocale, nullptr);
  EXPECT_EQ(canonicalLocale, nullptr);
}
