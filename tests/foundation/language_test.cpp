/*
 * Tests language tables from the single object up to their use by whole classes. HuxLanguageData
 * is checked first in memory, for lookups and for who owns a table, then as a record written to an
 * i18n file and read back through i18nPersistence. The format check comes next, because it decides
 * which texts of a file may replace built-in ones. The last tests load class message tables and
 * the current language on top of all this. They share globals such as currentLanguage,
 * dialogMessages and i18nHandlerList, so tables must be released after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/HuxClassMessages.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFormatCheck.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "i18n_test_support.hpp"

namespace {

using i18ntest::Bytes;
using i18ntest::I18nFile;
using i18ntest::I18nTest;

// Starts with number 0, as the error system's table does.
const HuxLanguageStruct kTable[] = {
    {"First", 0, nullptr, 0, -1},
    {"&Open", 5, "open", 'O', 0},
    {"Caf\xE9", 7, nullptr, 0xE9, 3},
    {nullptr, 0, nullptr, 0, -1},
};

// The observed object is a plain int owned by the test. Only notices of kind 2 are counted.
int32_t CountChanges(void* object, int32_t kind) {
  if (kind == 2) ++*static_cast<int*>(object);
  return 0;
}

// The entries are packed; the checks take aligned copies of the fields.
struct Plain {
  const char* text;
  int16_t numberID;
  const char* stringID;
  uint8_t hotKey;
  int32_t hotKeyIndex;
};
// The checks bind their arguments by reference, which a packed field cannot provide. The strings
// are copied as pointers, so the result is good only as long as the entry's own strings.
Plain P(const HuxLanguageStruct& entry) {
  return {entry.text, entry.numberID, entry.stringID, entry.hotKey, entry.hotKeyIndex};
}

// An empty name read back counts as none.
const char* NameOf(const Plain& entry) {
  return entry.stringID != nullptr && *entry.stringID != 0 ? entry.stringID : nullptr;
}

// Walks the wanted table up to its null text. A table that ends too early stops the walk at the
// ASSERT, and one that is too long fails the last check. ASSERT leaves this helper only, so the
// calling test goes on.
void ExpectSameEntries(const HuxLanguageStruct* got, const HuxLanguageStruct* want) {
  int i = 0;
  for (; want[i].text != nullptr; ++i) {
    Plain g = P(got[i]);
    Plain w = P(want[i]);
    ASSERT_NE(g.text, nullptr) << i;
    EXPECT_STREQ(g.text, w.text) << i;
    EXPECT_EQ(g.numberID, w.numberID) << i;
    EXPECT_STREQ(NameOf(g), w.stringID) << i;
    EXPECT_EQ(g.hotKey, w.hotKey) << i;
    EXPECT_EQ(g.hotKeyIndex, w.hotKeyIndex) << i;
  }
  EXPECT_EQ(P(got[i]).text, nullptr);
}

// ---------------------------------------------------------------- lookups

TEST(LanguageData, ClassIdentity) {
  HuxLanguageData data;
  EXPECT_EQ(data.GetClassID(), 3107);
  EXPECT_STREQ(data.GetClassName(), "HuxLanguageData");
  // The list goes from the class's own number to those of its bases; 3121 lies outside it.
  for (int16_t id : {3107, 3120, 3100, 0}) EXPECT_TRUE(data.IsA(id)) << id;
  EXPECT_FALSE(data.IsA(3121));
  for (const char* name : {HuxLanguageData::className, HuxI18nData::className, HuxData::className,
                           HuxElement::className})
    EXPECT_TRUE(data.IsAByName(name)) << name;
  EXPECT_EQ(data.GetReadFunction(), &HuxLanguageData::Read);
}


// For number 9 with the default, the text comes from the first entry but the hot key does not, so
// a caller must preset its variables. For number 0 the same entry is really found, and they are
// set to 0 and -1.
TEST(LanguageData, FindMessageByNumberAndByDefault) {
  HuxLanguageData data(kTable, 1);
  struct Case {
    int16_t number;
    uint8_t useDefault;
    const char* text;
    uint8_t hotKey;
    int32_t hotKeyIndex;
  } cases[] = {
      {5, 0, "&Open", 'O', 0},
      {7, 1, "Caf\xE9", 0xE9, 3},
      {0, 0, "First", 0, -1},
      {9, 1, "First", 99, 99},  // the first entry's text; the out values untouched
      {9, 0, nullptr, 99, 99},
  };
  for (const Case& c : cases) {
    // 99 occurs in no entry, so a value that was not written can be told from one that was.
    uint8_t hotKey = 99;
    int32_t hotKeyIndex = 99;
    EXPECT_STREQ(data.FindMessage(c.number, c.useDefault, &hotKey, &hotKeyIndex), c.text) << c.number;
    EXPECT_EQ(hotKey, c.hotKey) << c.number;
    EXPECT_EQ(hotKeyIndex, c.hotKeyIndex) << c.number;
  }
  EXPECT_STREQ(data.FindMessage(5, 0, nullptr, nullptr), "&Open");
  HuxLanguageData empty;
  // The default answer needs a first entry. Without a table the answer is null even when the
  // default is asked for.
  EXPECT_EQ(empty.FindMessage(0, 1, nullptr, nullptr), nullptr);
}

// ---------------------------------------------------------------- owning and borrowing

TEST(LanguageData, BorrowedTableIsSharedOwnedTableIsCopied) {
  // The second argument decides about ownership: 1 keeps the given pointer, 0 makes a copy that
  // the object must free.
  HuxLanguageData borrowed(kTable, 1);
  EXPECT_EQ(borrowed.table, kTable);
  HuxLanguageData owned(kTable, 0);
  ASSERT_NE(owned.table, nullptr);
  EXPECT_NE(owned.table, kTable);
  // The texts have addresses of their own too, so freeing the copy touches nothing of the source.
  EXPECT_NE(P(owned.table[1]).text, P(kTable[1]).text);
  ExpectSameEntries(owned.table, kTable);
  // kTable has -1 in its end entry, so the 0 shows that the copy's end entry is made anew and not
  // copied.
  EXPECT_EQ(P(owned.table[3]).hotKeyIndex, 0);  // the end entry is all zero

  // Copying follows the flag of the source: a borrowed table is shared, an owned one is duplicated
  // with its strings. Two owners of one table would free it twice.
  HuxLanguageData sharing(borrowed);
  EXPECT_EQ(sharing.table, kTable);
  std::unique_ptr<HuxData> copy(owned.Duplicate());
  auto* copied = static_cast<HuxLanguageData*>(copy.get());
  EXPECT_EQ(copied->borrowed, 0);
  EXPECT_NE(copied->table, owned.table);
  ExpectSameEntries(copied->table, kTable);

  // Setting an owned table from itself keeps it.
  owned.SetTable(owned.table);
  ExpectSameEntries(owned.table, kTable);
  // A null table changes nothing.
  owned.SetTable(nullptr);
  ExpectSameEntries(owned.table, kTable);
}

TEST(LanguageData, SetBorrowedOffThenClearFreesOnlyTheCopy) {
  HuxLanguageData data(kTable, 1);
  // Turning the flag off has to make a copy at once. With the constant table still in place, the
  // Clear below would try to free memory that was never allocated.
  EXPECT_EQ(data.SetBorrowed(0), 0);
  ASSERT_NE(data.table, kTable);
  ExpectSameEntries(data.table, kTable);
  data.Clear();
  EXPECT_EQ(data.table, nullptr);
  // The built-in table is whole (freeing any of it would fail under the
  // sanitizers).
  EXPECT_STREQ(P(kTable[1]).text, "&Open");
  EXPECT_STREQ(P(kTable[1]).stringID, "open");

  HuxLanguageData alsoBorrowed(kTable, 1);
  alsoBorrowed.Clear();
  EXPECT_EQ(alsoBorrowed.table, nullptr);
  EXPECT_STREQ(P(kTable[0]).text, "First");
}

TEST(LanguageData, SetEntryOnABorrowedTableTakesAnOwnedCopyFirst) {
  HuxLanguageData data(kTable, 1);
  int changes = 0;
  data.AddObserver(&changes, CountChanges, 3);
  // The copy, the change of the flag and the new entry together give one notice, not one for each
  // step.
  EXPECT_EQ(data.SetEntry(5, "&Close", 'C', 0), 0);
  EXPECT_EQ(changes, 1);  // one update
  EXPECT_EQ(data.borrowed, 0);
  EXPECT_NE(data.table, kTable);
  EXPECT_STREQ(P(kTable[1]).text, "&Open");
  uint8_t hotKey = 0;
  EXPECT_STREQ(data.FindMessage(5, 0, &hotKey, nullptr), "&Close");
  EXPECT_EQ(hotKey, 'C');

  // A null text is stored as an empty one. Null marks the end of a table, so storing it would hide
  // this entry and any after it.
  EXPECT_EQ(data.SetEntry(7, nullptr, 0, -1), 0);
  EXPECT_STREQ(data.FindMessage(7, 0, nullptr, nullptr), "");
  // SetEntry changes existing entries and adds none: an unknown number answers 8, an object
  // without a table 11.
  EXPECT_EQ(data.SetEntry(42, "x", 0, -1), 8);
  HuxLanguageData empty;
  EXPECT_EQ(empty.SetEntry(5, "x", 0, -1), 11);
  // changes is destroyed before data, so the observer is taken off while it still exists.
  data.RemoveObserver(&changes, CountChanges);
}

TEST(LanguageData, SetLanguageTakesTheOthersFlagAndTable) {
  HuxLanguageData builtIn(kTable, 1);
  HuxLanguageData owned(kTable, 0);

  HuxLanguageData target(kTable, 0);
  target.SetLanguage(&builtIn);  // its owned copy goes
  EXPECT_EQ(target.borrowed, 1);
  EXPECT_EQ(target.table, kTable);

  target.SetLanguage(&owned);  // the borrowed table is let go, not freed
  EXPECT_EQ(target.borrowed, 0);
  // An owned table is copied and not shared, so both objects can free their own.
  EXPECT_NE(target.table, owned.table);
  ExpectSameEntries(target.table, kTable);
  EXPECT_STREQ(P(kTable[2]).text, "Caf\xE9");
}

// ---------------------------------------------------------------- the record

class LanguageRecord : public I18nTest {};

TEST_F(LanguageRecord, TableFromNumberZeroIsWrittenAndReadBackWhole) {
  I18nFile file;
  HuxLanguageData table(kTable, 1);
  // The string ID is the name under which the record is written and later asked for.
  table.SetStringID("TestDialog");
  ASSERT_EQ(file.Write(table, "de"), 0);
  file.Open();

  // The table was written for "de", so the same suffix must be on the persistence while it is
  // read. It is taken off right afterwards, so that later reads look for plain names.
  i18nPersistence->PushNameSuffix("de");
  std::unique_ptr<HuxData> read(HuxLanguageData::Read("TestDialog", i18nPersistence));
  i18nPersistence->PopNameSuffix();
  ASSERT_EQ(read->error, 0);
  auto* language = static_cast<HuxLanguageData*>(read.get());
  // What is read from a file has no built-in table behind it, so the object owns it.
  EXPECT_EQ(language->borrowed, 0);
  // The end entry is not counted. The first entry has number 0, no name and no hot key, just like
  // an end entry, so only the text can tell the two apart.
  EXPECT_EQ(language->CountEntries(), 3);
  ExpectSameEntries(language->table, kTable);
  EXPECT_STREQ(language->stringID, "TestDialog");
}

TEST_F(LanguageRecord, HotKeyE9IsStoredAsFFE9) {
  I18nFile file;
  HuxLanguageData table(kTable, 1);
  table.SetStringID("TestDialog");
  file.Write(table);
  file.Open();

  // The record is opened by hand to see the stored bytes, which Read would already have converted.
  i18nPersistence->PushLevel(HuxLanguageData::className, HuxLanguageData::classID, 0);
  ASSERT_EQ(i18nPersistence->OpenObjectStream("TestDialog", HUX_FILE_READ), 0);
  HuxFile* stream = i18nPersistence->GetCurrentStream();
  int32_t count = 0;
  stream->Read(count);
  EXPECT_EQ(count, 3);
  uint16_t hotKeys[3] = {};
  // Each entry has to be read in full and in this order, because the fields follow one another
  // without marks. Skipping one would put the next hot key at the wrong place.
  for (uint16_t& hotKey : hotKeys) {
    int16_t number;
    char name[64];
    char text[64];
    int32_t index;
    stream->Read(number);
    stream->Read(name, sizeof name);
    stream->Read(text, sizeof text);
    stream->Read(hotKey);
    stream->Read(index);
  }
  EXPECT_EQ(hotKeys[1], 'O');
  // The byte is stored as 16 bits with its sign extended: 0xE9 has its top bit set and becomes
  // 0xFFE9, while 'O' is below 0x80 and stays as it is.
  EXPECT_EQ(hotKeys[2], 0xFFE9);
  EXPECT_EQ(stream->error, 0);
  // The level pushed by hand comes off again, so that Read does not start from inside it.
  i18nPersistence->PopLevel();

  std::unique_ptr<HuxData> read(HuxLanguageData::Read("TestDialog", i18nPersistence));
  // Reading takes the low byte back out of the 16 bits.
  EXPECT_EQ(P(static_cast<HuxLanguageData*>(read.get())->table[2]).hotKey, 0xE9);
}

// Damaged records: the object comes back with an error, so the data manager
// refuses it.
TEST_F(LanguageRecord, BadCountsAndShortStreamsAreRefused) {
  // A sound record written in the same way. It shows at the end that the others are refused for
  // their contents and not for how they were written.
  Bytes oneEntry = Bytes().I32(1).Entry(0, "", "Fehler", 0, -1);
  // The first three have a count that is negative or larger than the entries that follow. Two
  // break off inside an entry, one of them after announcing a text of 40 characters, and the last
  // has two bytes where the count needs four.
  struct Case {
    const char* name;
    Bytes record;
  } cases[] = {
      {"negative", Bytes().I32(-1)},
      {"huge", Bytes().I32(0x7FFFFFFF).Entry(0, "", "x", 0, -1)},
      {"beyondStream", Bytes().I32(4).Entry(0, "", "x", 0, -1)},
      {"cutEntry", Bytes().I32(2).Entry(0, "", "x", 0, -1).U16(1).Text("ab")},
      {"cutText", Bytes().I32(1).U16(0).U16(0).U16(40).Text("short")},
      {"noCount", Bytes().U16(1)},
  };
  I18nFile file;
  for (const Case& c : cases) file.WriteRawLanguage(c.name, nullptr, c.record);
  file.WriteRawLanguage("good", nullptr, oneEntry);
  file.Open();

  for (const Case& c : cases) {
    std::unique_ptr<HuxData> read(HuxLanguageData::Read(c.name, i18nPersistence));
    EXPECT_NE(read->error, 0) << c.name;
    // The error stays with the object. Left on the shared persistence, it would reach the records
    // read after this one.
    EXPECT_EQ(i18nPersistence->error, 0) << c.name;
    EXPECT_EQ(dataManager->GetData(c.name, HuxLanguageData::className), nullptr) << c.name;
  }
  HuxData* good = dataManager->GetData("good", HuxLanguageData::className);
  ASSERT_NE(good, nullptr);
  EXPECT_STREQ(static_cast<HuxLanguageData*>(good)->FindMessage(0, 0, nullptr, nullptr), "Fehler");
}

TEST_F(LanguageRecord, HotKeyIndexOutsideTheTextMarksNothing) {
  I18nFile file;
  // "Save" has the positions 0 to 3, so 4 is one past its end, and -7 lies before the start. Both
  // become -1, the value for no mark, and the record as a whole is still accepted.
  file.WriteRawLanguage("keys", nullptr,
                        Bytes().I32(3).Entry(1, "", "Open", 'O', 0).Entry(2, "", "Save", 'S', 4)
                            .Entry(3, "", "Quit", 'Q', -7));
  file.Open();
  std::unique_ptr<HuxData> read(HuxLanguageData::Read("keys", i18nPersistence));
  auto* language = static_cast<HuxLanguageData*>(read.get());
  ASSERT_EQ(language->error, 0);
  EXPECT_EQ(P(language->table[0]).hotKeyIndex, 0);
  EXPECT_EQ(P(language->table[1]).hotKeyIndex, -1);
  EXPECT_EQ(P(language->table[2]).hotKeyIndex, -1);
}

// ---------------------------------------------------------------- format texts

TEST(FormatCheck, SameConversionsInTheSameOrder) {
  // The caller's arguments are chosen for the reference text. A candidate with an extra or
  // different conversion would make the formatter fetch an argument of the wrong type or one never
  // passed, and "%n" would write to memory. So the conversions must agree in spelling and order,
  // "%%" counts as text, and "%n" fails even when both sides have it.
  struct Case {
    const char* candidate;
    const char* reference;
    bool same;
  } cases[] = {
      {"Kann %s nicht \xF6""ffnen.", "Cannot open %s.", true},
      {"%d von %d", "%d of %d", true},
      {"100%% fertig", "100%% done", true},
      {"%%s bleibt Text", "no conversion", true},
      {"", nullptr, true},
      {"%s und %s", "%s", false},   // an extra conversion
      {"nichts", "%s", false},      // one missing
      {"%d", "%s", false},          // a different one
      {"%ld", "%d", false},
      {"%5d", "%d", false},         // spelled differently
      {"%s %d", "%d %s", false},    // reordered
      {"%n", "%n", false},          // %n never passes
      {"%s%n", "%s", false},
      {"%5n", "", false},
      {"50%", "50%", true},
      {"50%", "50", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SameFormatConversions(c.candidate, c.reference), c.same) << c.candidate << " / "
                                                                       << (c.reference ? c.reference : "null");
}

// ---------------------------------------------------------------- class message tables

const HuxLanguageStruct kDialogMessages[] = {
    {"Error", 0, nullptr, 0, -1},
    {"Cannot open %s.", 1, nullptr, 0, -1},
    {"Disk full", 2, nullptr, 0, -1},
    {"Value %d is too large", 3, nullptr, 0, -1},
    {"&Retry", 4, nullptr, 'R', 1},
    {nullptr, 0, nullptr, 0, -1},
};

// The last member holds the loaded table and is null while none is loaded. It outlives the single
// test, so the fixture below has to empty it.
HuxClassMessageTable dialogMessages = {"TestDialog", kDialogMessages, nullptr};
int dialogLoads = 0;
// The handler list stores plain functions without an argument for the table, so a class needs a
// pair of its own that names the table.
void ReleaseDialogMessages(uint8_t flag) { ReleaseClassMessages(dialogMessages, flag); }
// Passes itself on as the function to run again after a change of language. The counter counts
// calls, including those that find the table already loaded.
void LoadDialogMessages() {
  ++dialogLoads;
  LoadClassMessages(dialogMessages, LoadDialogMessages, ReleaseDialogMessages);
}

// The list ends with a row whose class ID is -1. A null list counts as no rows.
int CountHandlerRows() {
  int n = 0;
  while (i18nHandlerList != nullptr && i18nHandlerList[n].classID != -1) ++n;
  return n;
}

class ClassMessages : public I18nTest {
 protected:
  void SetUp() override {
    I18nTest::SetUp();
    dialogLoads = 0;
  }
  void TearDown() override {
    // The loaded table may be held by the data manager, so it is released before the base class
    // takes down its own state.
    ReleaseDialogMessages(1);
    I18nTest::TearDown();
    EXPECT_EQ(dialogMessages.table, nullptr);
  }
  // A German table for TestDialog and a French one for another class.
  void WriteGermanTable(I18nFile& file) {
    // The literal is split after \xF6 because a hexadecimal escape runs on over every hexadecimal
    // digit, and the two letters f would become part of it.
    file.WriteRawLanguage("TestDialog", "de",
                          Bytes()
                              .I32(6)
                              .Entry(1, "", "Kann %s nicht \xF6""ffnen.", 0, -1)
                              .Entry(2, "", "Platte voll%n", 0, -1)
                              .Entry(3, "", "Wert %d %s zu gro\xDF", 0, -1)
                              .Entry(4, "", "&Nochmal", 'N', 1)
                              .Entry(9, "", "Extra", 0, -1)
                              .Entry(10, "", "Extra %s", 0, -1));
  }
  // Renames the current language, or makes an empty one, without loading anything. The name alone
  // decides which record a class table is looked up under.
  void SetLanguage(const char* name) {
    if (currentLanguage == nullptr) currentLanguage = new HuxLanguageData(static_cast<uint8_t>(0));
    currentLanguage->SetStringID(name);
  }
};

TEST_F(ClassMessages, WithoutTheFileTheBuiltInTableIsBorrowed) {
  LoadDialogMessages();
  ASSERT_NE(dialogMessages.table, nullptr);
  EXPECT_EQ(dialogMessages.table->borrowed, 1);
  EXPECT_EQ(dialogMessages.table->table, kDialogMessages);
  HuxLanguageData* first = dialogMessages.table;
  LoadDialogMessages();  // loaded once
  EXPECT_EQ(dialogMessages.table, first);
  // Two loads leave one row. It holds both functions, so a change of language can release the
  // table and load it again.
  ASSERT_EQ(CountHandlerRows(), 1);
  EXPECT_EQ(i18nHandlerList[0].releaseFunction, ReleaseDialogMessages);
  EXPECT_EQ(i18nHandlerList[0].initFunction, LoadDialogMessages);
  EXPECT_EQ(i18nHandlerList[0].classID, 3107);

  // With 0 the table stays, because other objects may still use it. Only 1 lets it go.
  ReleaseDialogMessages(0);  // as class destructors call it
  EXPECT_EQ(dialogMessages.table, first);
  ReleaseDialogMessages(1);
  EXPECT_EQ(dialogMessages.table, nullptr);
  EXPECT_STREQ(P(kDialogMessages[1]).text, "Cannot open %s.");
}

TEST_F(ClassMessages, FileTableIsCheckedEntryByEntryAgainstTheBuiltInTable) {
  I18nFile file;
  WriteGermanTable(file);
  file.Open();
  SetLanguage("de");
  LoadDialogMessages();
  HuxLanguageData* table = dialogMessages.table;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->borrowed, 0);
  EXPECT_GE(dataManager->IndexOf(table), 0);  // held by the data manager
  // The suffix pushed for the lookup has been taken off again.
  EXPECT_EQ(i18nPersistence->suffixCount, 0);

  struct Case {
    int16_t number;
    const char* text;
  } cases[] = {
      {1, "Kann %s nicht \xF6""ffnen."},   // same conversions: the file's text
      {2, "Disk full"},                    // %n: the built-in text
      {3, "Value %d is too large"},        // an extra %s: the built-in text
      {4, "&Nochmal"},
      {0, "Error"},                        // missing from the file: the built-in text
      {9, "Extra"},                        // unknown to the class, no conversion: kept
      {10, nullptr},                       // unknown and with a conversion: dropped
  };
  // The default is switched off here, so a dropped entry shows as null and not as the first text.
  for (const Case& c : cases)
    EXPECT_STREQ(table->FindMessage(c.number, 0, nullptr, nullptr), c.text) << c.number;
  uint8_t hotKey = 0;
  // The hot key comes from the file together with its text. The built-in entry has 'R'.
  table->FindMessage(4, 0, &hotKey, nullptr);
  EXPECT_EQ(hotKey, 'N');
  // The default answer has the built-in first entry's conversions.
  EXPECT_STREQ(table->FindMessage(77, 1, nullptr, nullptr), "Error");

  ReleaseDialogMessages(1);
  EXPECT_EQ(dialogMessages.table, nullptr);
  // Releasing a table from the file also takes it out of the data manager.
  EXPECT_EQ(dataManager->Count(), 0);
}

TEST_F(ClassMessages, LanguageWithoutATableUsesTheBuiltInOne) {
  I18nFile file;
  WriteGermanTable(file);
  file.Open();
  SetLanguage("fr");
  LoadDialogMessages();
  EXPECT_EQ(dialogMessages.table->table, kDialogMessages);
  // Not finding a record is normal here, so neither the error nor the suffix may stay behind on
  // the persistence that later loads share.
  EXPECT_EQ(i18nPersistence->error, 0);
  EXPECT_EQ(i18nPersistence->suffixCount, 0);
}

TEST_F(ClassMessages, DamagedFileTableGivesTheBuiltInOne) {
  I18nFile file;
  file.WriteRawLanguage("TestDialog", "de", Bytes().I32(0x7FFFFFFF));
  file.Open();
  SetLanguage("de");
  LoadDialogMessages();
  EXPECT_EQ(dialogMessages.table->table, kDialogMessages);
  // The object read from the damaged record is not kept by the data manager either.
  EXPECT_EQ(dataManager->Count(), 0);
}

TEST_F(ClassMessages, ReloadedForTheNewLanguageByTheHandlers) {
  I18nFile file;
  WriteGermanTable(file);
  file.Open();
  SetLanguage("fr");
  LoadDialogMessages();
  EXPECT_EQ(dialogMessages.table->table, kDialogMessages);
  // The name has to change before the handlers run, since loading looks at the current language at
  // that moment.
  SetLanguage("de");
  RunI18nHandlers(0);
  EXPECT_EQ(dialogLoads, 2);
  EXPECT_STREQ(dialogMessages.table->FindMessage(4, 0, nullptr, nullptr), "&Nochmal");
  // With 1 the handlers only release: nothing is loaded again, and the list itself goes.
  RunI18nHandlers(1);
  EXPECT_EQ(dialogMessages.table, nullptr);
  EXPECT_EQ(i18nHandlerList, nullptr);
}

// ---------------------------------------------------------------- the current language

class CurrentLanguage : public I18nTest {};

TEST_F(CurrentLanguage, WithoutTheDataManagerTheLanguageIsEnglish) {
  // "de" is asked for, but without a data manager there is nowhere to look it up, so the language
  // becomes "en" and has no table.
  EnsureDefaultLanguage("de");
  ASSERT_NE(currentLanguage, nullptr);
  EXPECT_STREQ(currentLanguage->stringID, "en");
  EXPECT_EQ(currentLanguage->table, nullptr);
  // A language that cannot be had answers 1 and leaves the current one in place. Asking for the
  // one already current answers 0.
  EXPECT_EQ(LoadLanguage("de"), 1);
  EXPECT_STREQ(currentLanguage->stringID, "en");
  EXPECT_EQ(LoadLanguage("en"), 0);
  ASSERT_EQ(CountHandlerRows(), 1);
  EXPECT_EQ(i18nHandlerList[0].releaseFunction, ReleaseLanguage);
  // As with the class tables, 0 leaves the object and 1 removes it.
  ReleaseLanguage(0);
  EXPECT_NE(currentLanguage, nullptr);
  ReleaseLanguage(1);
  EXPECT_EQ(currentLanguage, nullptr);
}

TEST_F(CurrentLanguage, WithTheDataManagerTheNamedLanguageIsMadeEmpty) {
  // The pointer is not kept; the test reaches the object through dataManager.
  new HuxDataManager();
  EnsureDefaultLanguage("de");
  EXPECT_STREQ(currentLanguage->stringID, "de");
  // The language made for the name is not put into the data manager.
  EXPECT_EQ(dataManager->Count(), 0);
  EXPECT_EQ(LoadLanguage("de"), 0);
}

TEST_F(CurrentLanguage, LanguageObjectComesFromTheFile) {
  I18nFile file;
  HuxLanguageData german;
  german.SetStringID("de");
  ASSERT_EQ(file.Write(german), 0);
  file.Open();

  // Without a name the default is "en".
  EnsureDefaultLanguage(nullptr);
  EXPECT_STREQ(currentLanguage->stringID, "en");
  EXPECT_EQ(LoadLanguage("de"), 0);
  EXPECT_STREQ(currentLanguage->stringID, "de");
  EXPECT_GE(dataManager->IndexOf(currentLanguage), 0);
  EXPECT_EQ(CountHandlerRows(), 0);  // the data manager owns it

  EXPECT_EQ(LoadLanguage("xx"), 1);
  EXPECT_STREQ(currentLanguage->stringID, "de");
  // The failed search for "xx" leaves no error behind.
  EXPECT_EQ(i18nPersistence->error, 0);

  // ReleaseLanguage sets the global to null, so the pointer is kept to ask the data manager about
  // it afterwards.
  HuxLanguageData* owned = currentLanguage;
  ReleaseLanguage(1);  // observed by the data manager: not deleted
  EXPECT_EQ(currentLanguage, nullptr);
  EXPECT_GE(dataManager->IndexOf(owned), 0);
}

TEST_F(CurrentLanguage, PersistenceErrorIsCarriedIntoTheDefault) {
  I18nFile file;
  file.Open();
  // Set by hand in place of a real failure. EnsureDefaultLanguage must move it to the new language
  // object and clear it here, so that the persistence can be used again.
  i18nPersistence->error = 14;
  EnsureDefaultLanguage(nullptr);
  EXPECT_EQ(currentLanguage->error, 14);
  EXPECT_EQ(i18nPersistence->error, 0);
}

}  // namespace
