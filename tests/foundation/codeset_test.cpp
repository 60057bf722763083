/*
 * Checks the conversion of text between ISO8859-1 and a local code set, from the lookup of a
 * single byte table, through the code set object that joins two such lookups, to the global
 * currentCodeSet that file names are converted with. The first tests build their tables in memory;
 * the later ones store records in an I18nFile and load them by name. Those fixtures derive from
 * I18nTest and work on shared globals: currentCodeSet, i18nPersistence, dataManager and
 * i18nHandlerList. Records must be written before Open is called, and reading or loading from the
 * file comes after it. Ownership matters too: the service releases the identity it makes, while a
 * loaded set belongs to the data manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/HuxCharLookup.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxTextConversion.hpp"
#include "i18n_test_support.hpp"

namespace {

using i18ntest::Bytes;
using i18ntest::I18nFile;
using i18ntest::I18nTest;

// 0xE9 (e acute) to 0x82 and back, as code page 437 has it.
struct Tables {
  // A zero entry means that the byte has no mapping and stays as it is, so these tables change one
  // byte in each direction and leave the rest alone.
  uint8_t isoToLocal[256] = {};
  uint8_t localToIso[256] = {};
  Tables() {
    isoToLocal[0xE9] = 0x82;
    localToIso[0x82] = 0xE9;
  }
};

// Walks to the end row, whose classID is -1. A null list counts as no rows, and a row with classID
// 0 does count, as the code set's own row has that value.
int CountHandlerRows() {
  int n = 0;
  while (i18nHandlerList != nullptr && i18nHandlerList[n].classID != -1) ++n;
  return n;
}

// Makes a string of the character so that it can be joined to a literal with +. A bare char added
// to a literal would move the pointer instead.
std::string Local(char c) { return std::string(1, c); }

// ---------------------------------------------------------------- lookups

TEST(CodeSetData, ClassIdentity) {
  HuxCodeSetData codeSet;
  EXPECT_EQ(codeSet.GetClassID(), 3121);
  EXPECT_STREQ(codeSet.GetClassName(), "HuxCodeSetData");
  // The object answers to its own number and to those of its bases, down to 0; 3107 is not among
  // them.
  for (int16_t id : {3121, 3120, 3100, 0}) EXPECT_TRUE(codeSet.IsA(id)) << id;
  EXPECT_FALSE(codeSet.IsA(3107));
  // The className pointers themselves are passed, not texts spelled out here: HuxData's check,
  // tested in data_test.cpp, refuses a copy of the same name at another address.
  for (const char* name : {HuxCodeSetData::className, HuxI18nData::className, HuxData::className,
                           HuxElement::className})
    EXPECT_TRUE(codeSet.IsAByName(name)) << name;
  EXPECT_EQ(codeSet.GetReadFunction(), &HuxCodeSetData::Read);
  EXPECT_EQ(HuxCharLookup::classID, 3122);
  EXPECT_STREQ(HuxCharLookup::className, "HuxCharLookup");
}


TEST(CharLookup, MapsOnlyNonZeroEntriesBetweenFirstAndLast) {
  uint8_t table[256] = {};
  table[0xE9] = 0x82;
  table[0x41] = 0x61;  // below first: not copied
  // Only entries 128 to 255 are taken over, so the mapping set for 0x41 is lost and that byte maps
  // to itself.
  HuxCharLookup lookup(table, 128, 255);
  EXPECT_EQ(lookup.first, 128);
  EXPECT_EQ(lookup.table[0x41], 0);
  struct Case {
    uint8_t in;
    uint8_t out;
  } cases[] = {{0xE9, 0x82}, {0x41, 0x41}, {0xEA, 0xEA}, {0x80, 0x80}, {0x00, 0x00}};
  // Both forms of MapChar are tried, by value and through a pointer. They answer 1 even for a byte
  // left unchanged, so the answer does not tell whether a mapping was found: 0xEA lies within the
  // bounds but has a zero entry, and 0x41 lies below them.
  for (const Case& c : cases) {
    char out = 0;
    EXPECT_EQ(lookup.MapChar(c.in, &out), 1);
    EXPECT_EQ(static_cast<uint8_t>(out), c.out) << int(c.in);
    char source = static_cast<char>(c.in);
    out = 0;
    EXPECT_EQ(lookup.MapChar(&source, &out), 1);
    EXPECT_EQ(static_cast<uint8_t>(out), c.out) << int(c.in);
  }
  HuxCharLookup copy(lookup);
  char out = 0;
  copy.MapChar(0xE9, &out);
  EXPECT_EQ(static_cast<uint8_t>(out), 0x82);
}

// ---------------------------------------------------------------- conversions

TEST(CodeSetData, IdentityAnswersTextsEqualToTheirInput) {
  HuxCodeSetData identity;
  const char* texts[] = {"", "plain", "caf\xE9", "\x82\xFF\x01"};
  for (const char* text : texts) {
    char buffer[16];
    EXPECT_STREQ(identity.IsoToLocal(text, buffer, sizeof buffer, 0), text);
    // Without a buffer and with a last argument of 0, the result lies in a static buffer, so it
    // must not be freed.
    EXPECT_STREQ(identity.LocalToIso(text, nullptr, 0, 0), text);
  }
  EXPECT_STREQ(identity.directorySeparator, LocalDirectorySeparator());
#ifdef _WIN32
  EXPECT_STREQ(identity.directorySeparator, "\\");
#endif
}

TEST(CodeSetData, ConvertsThroughItsTablesInBothDirections) {
  Tables tables;
  HuxCodeSetData codeSet(tables.isoToLocal, tables.localToIso);
  char buffer[16];
  EXPECT_STREQ(codeSet.IsoToLocal("caf\xE9!", buffer, sizeof buffer, 0), "caf\x82!");
  EXPECT_STREQ(codeSet.LocalToIso("caf\x82!", buffer, sizeof buffer, 0), "caf\xE9!");
  // Both places are filled beforehand, so the comparison holds only if the call writes the
  // terminator as well as the character.
  char one[2] = {'x', 'x'};
  EXPECT_STREQ(codeSet.IsoToLocal('\xE9', one), "\x82");
  char out = 0;
  // This form converts only the first character of a longer text and answers 1; the rest is not
  // looked at.
  EXPECT_EQ(codeSet.LocalToIso("\x82rest", &out), 1);
  EXPECT_EQ(out, '\xE9');

  std::unique_ptr<HuxData> copy(codeSet.Duplicate());
  auto* copied = static_cast<HuxCodeSetData*>(copy.get());
  ASSERT_NE(copied->isoToLocal, nullptr);
  // The duplicate must have a lookup object of its own. Two code sets sharing one would see each
  // other's changes, such as a new value for first.
  EXPECT_NE(copied->isoToLocal, codeSet.isoToLocal);
  EXPECT_STREQ(copied->IsoToLocal("\xE9", buffer, sizeof buffer, 0), "\x82");
  EXPECT_STREQ(copied->directorySeparator, codeSet.directorySeparator);
}

// A long text maps byte for byte as the short one does, in the allocated
// result (whole) and in the static buffer (its first 255 characters).
TEST(CodeSetData, ALongTextMapsEveryByteAsAShortOneDoes) {
  Tables tables;
  // Adds a mapping in the lower half, so the long text has changed bytes both below and above 128.
  tables.isoToLocal['a'] = 'b';
  HuxCodeSetData codeSet(tables.isoToLocal, tables.localToIso);
  std::string text, expected;
  // Three rounds of 255 bytes make 765 characters, well past the static buffer. Byte 0 is left out
  // because it would end the text.
  for (int round = 0; round < 3; ++round)
    for (int byte = 1; byte < 256; ++byte) {
      text += static_cast<char>(byte);
      char one[2];
      // The expected text is built one character at a time through the other overload, so the long
      // conversion is compared with a separate call path.
      expected += codeSet.IsoToLocal(static_cast<char>(byte), one)[0];
    }
  // A byte b stands at index b - 1 in the first round. These two checks make sure the expected
  // text holds real mappings; otherwise two conversions that both did nothing would agree.
  EXPECT_EQ(expected[0xE9 - 1], '\x82');
  EXPECT_EQ(expected['a' - 1], 'b');
  // A last argument of 1 asks for an allocated result, which the caller frees with free.
  char* whole = codeSet.IsoToLocal(text.c_str(), nullptr, 0, 1);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(std::string(whole), expected);
  std::free(whole);
  const char* cut = codeSet.IsoToLocal(text.c_str(), nullptr, 0, 0);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::string(cut), expected.substr(0, 255));
}

TEST(CodeSetData, ResultPlaces) {
  HuxCodeSetData identity;
  std::string longText(300, 'x');
  // The static buffer takes the first 255 characters and a terminator.
  const char* cut = identity.IsoToLocal(longText.c_str(), nullptr, 0, 0);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::strlen(cut), 255u);
  EXPECT_EQ(std::strlen(identity.LocalToIso(longText.c_str(), nullptr, 0, 0)), 255u);

  // Allocated: the whole text.
  char* whole = identity.IsoToLocal(longText.c_str(), nullptr, 0, 1);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(std::string(whole), longText);
  std::free(whole);

  // A caller's buffer must hold the whole result.
  char small[4] = {'z', 'z', 'z', 'z'};
  // Four characters and the terminator need 5 bytes, and only 4 are there. The call answers null
  // and leaves an empty text, not a cut one; "abc" below fits exactly.
  EXPECT_EQ(identity.IsoToLocal("abcd", small, sizeof small, 0), nullptr);
  EXPECT_EQ(small[0], 0);
  EXPECT_STREQ(identity.LocalToIso("abc", small, sizeof small, 0), "abc");

  // A null text answers null in every place.
  char buffer[8];
  EXPECT_EQ(identity.LocalToIso(nullptr, buffer, sizeof buffer, 0), nullptr);
  EXPECT_EQ(identity.IsoToLocal(nullptr, buffer, sizeof buffer, 0), nullptr);
  EXPECT_EQ(identity.IsoToLocal(nullptr, nullptr, 0, 1), nullptr);
  EXPECT_EQ(identity.LocalToIso(nullptr, nullptr, 0, 0), nullptr);
}

// ---------------------------------------------------------------- the record

class CodeSetRecord : public I18nTest {};

TEST_F(CodeSetRecord, WrittenAndReadBackWithBothTables) {
  I18nFile file;
  Tables tables;
  HuxCodeSetData codeSet(tables.isoToLocal, tables.localToIso);
  // The bound is changed on the lookup itself after construction, so the record must take its
  // range from the object when it is written.
  codeSet.isoToLocal->first = 0x80;  // only the upper half is stored
  codeSet.SetStringID("437");
  ASSERT_EQ(file.Write(codeSet), 0);
  file.Open();

  // Read is called directly here, so the result belongs to the test and not to the data manager.
  // It answers an object whose error field tells how the read went.
  std::unique_ptr<HuxData> read(HuxCodeSetData::Read("437", i18nPersistence));
  ASSERT_EQ(read->error, 0);
  auto* got = static_cast<HuxCodeSetData*>(read.get());
  ASSERT_NE(got->isoToLocal, nullptr);
  ASSERT_NE(got->localToIso, nullptr);
  EXPECT_EQ(got->isoToLocal->first, 0x80);
  EXPECT_EQ(got->isoToLocal->last, 255);
  // This lookup was not narrowed, so all 256 entries must come back, the zero ones included.
  EXPECT_EQ(std::memcmp(got->localToIso->table, tables.localToIso, 256), 0);
  char buffer[8];
  EXPECT_STREQ(got->IsoToLocal("\xE9", buffer, sizeof buffer, 0), "\x82");
  EXPECT_STREQ(got->LocalToIso("\x82", buffer, sizeof buffer, 0), "\xE9");
  EXPECT_EQ(i18nPersistence->level, 0);
}

// ---------------------------------------------------------------- the current code set

class CurrentCodeSet : public I18nTest {
 protected:
  // "437" as stored: e acute in both directions, and the local directory
  // separator read as 0xA5 by the framework.
  static void Write437(I18nFile& file) {
    // The cast keeps the byte between 0 and 255 for the comparisons below, whatever the sign of
    // char.
    uint8_t local = static_cast<uint8_t>(LocalDirectorySeparator()[0]);
    // A stored lookup is its first and last bound, then one byte for each entry between them, both
    // ends included. Bounds 0 and 255 therefore call for the 256 bytes written by the loop.
    Bytes iso = Bytes().U8(0).U8(255);
    Bytes back = Bytes().U8(0).U8(255);
    for (int c = 0; c < 256; ++c) {
      iso.U8(c == 0xE9 ? 0x82 : c == 0xA5 ? local : 0);
      back.U8(c == 0x82 ? 0xE9 : c == local ? 0xA5 : 0);
    }
    file.WriteRawCodeSet("437", &iso, &back);
  }
};

TEST_F(CurrentCodeSet, LowerCaseIsoNameGivesTheIdentityWithoutTheDataManager) {
  // The name is given in lower case, but the code set carries it in upper case.
  EnsureDefaultCodeSet("iso8859-1");
  ASSERT_NE(currentCodeSet, nullptr);
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(currentCodeSet->error, 0);
  EXPECT_STREQ(currentCodeSet->directorySeparator, LocalDirectorySeparator());
  // The service made this identity itself, so it registers one row whose release function will
  // free it. A set from the file gets no such row.
  ASSERT_EQ(CountHandlerRows(), 1);
  EXPECT_EQ(i18nHandlerList[0].releaseFunction, ReleaseCodeSet);
  EXPECT_EQ(i18nHandlerList[0].initFunction, nullptr);
  EXPECT_EQ(i18nHandlerList[0].classID, 0);
}

TEST_F(CurrentCodeSet, IsoNameIsNotLookedUpInTheFile) {
  I18nFile file;
  // Bounds 'a' to 'a' with the entry 'b': a lookup that turns a into b. If the file were asked for
  // this name, the conversion below would answer "b".
  Bytes shifted = Bytes().U8('a').U8('a').U8('b');
  file.WriteRawCodeSet("iso8859-1", &shifted, &shifted);
  file.Open();
  EnsureDefaultCodeSet("iso8859-1");
  char buffer[8];
  EXPECT_STREQ(currentCodeSet->IsoToLocal("a", buffer, sizeof buffer, 0), "a");
  EXPECT_EQ(dataManager->Count(), 0);
}

TEST_F(CurrentCodeSet, MissingCodeSetLeavesTheIdentityWithError1) {
  EXPECT_EQ(LoadCodeSet("437"), 1);  // no data manager at all
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(currentCodeSet->error, 1);
  // Releases the identity left by the first failure, so the error seen after the second load comes
  // from that load.
  ReleaseCodeSet(1);

  I18nFile file;
  file.Open();
  EXPECT_EQ(LoadCodeSet("850"), 1);
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(currentCodeSet->error, 1);
  // A record that is not there must not leave its error on the persistence object, which later
  // reads share.
  EXPECT_EQ(i18nPersistence->error, 0);
  // The identity in any case is no failure.
  EXPECT_EQ(LoadCodeSet("iso8859-1"), 0);
}

TEST_F(CurrentCodeSet, CodeSetFromTheFileConvertsNamesAndTheSeparator) {
  I18nFile file;
  Write437(file);
  file.Open();
  // Some code set may already be current before the load. Loading "437" must replace it and leave
  // no handler row of the service behind.
  EnsureDefaultCodeSet(nullptr);
  EXPECT_EQ(LoadCodeSet("437"), 0);
  ASSERT_STREQ(currentCodeSet->stringID, "437");
  EXPECT_EQ(currentCodeSet->error, 0);
  EXPECT_GE(dataManager->IndexOf(currentCodeSet), 0);
  EXPECT_EQ(CountHandlerRows(), 0);  // the data manager owns it
  // Loading the set that is already current succeeds as well.
  EXPECT_EQ(LoadCodeSet("437"), 0);

  char buffer[16];
  EXPECT_TRUE(IsoToLocalName("caf\xE9", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "caf\x82");
  EXPECT_TRUE(LocalToIsoName("caf\x82", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "caf\xE9");
  // Seven characters do not fit into 4 bytes. The name is refused and the buffer emptied, so no
  // cut name can be used by mistake.
  EXPECT_FALSE(IsoToLocalName("toolong", buffer, 4));
  EXPECT_STREQ(buffer, "");
  // The separator was passed through the local to ISO table, which turns the local one into 0xA5.
  // Paths inside the framework are thus joined with 0xA5, and converting the whole path brings the
  // local separator back: "dir", 0xA5, "file" becomes dir/file where the local separator is a
  // slash.
  EXPECT_STREQ(currentCodeSet->directorySeparator, "\xA5");
  EXPECT_EQ(DirectorySeparatorChar(), '\xA5');
  std::string isoPath = std::string("dir") + DirectorySeparatorChar() + "file";
  EXPECT_TRUE(IsoToLocalName(isoPath.c_str(), buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), "dir" + Local(LocalDirectorySeparator()[0]) + "file");

  // Back to the identity by its name.
  EXPECT_EQ(LoadCodeSet("ISO8859-1"), 0);
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(DirectorySeparatorChar(), LocalDirectorySeparator()[0]);
  // The identity belongs to the service again, so its release row is back.
  EXPECT_EQ(CountHandlerRows(), 1);
}

TEST_F(CurrentCodeSet, DamagedLookupsAreRefusedMissingOnesAreTheIdentity) {
  I18nFile file;
  // Three kinds of damage: a first bound above the last, bounds that promise 256 entries with two
  // present, and one byte where two bounds are needed. The cut lookup is put in the second place
  // of its record, so both directions are checked.
  Bytes reversed = Bytes().U8(200).U8(100).U8(1);
  Bytes cut = Bytes().U8(0).U8(255).U8(1).U8(2);
  Bytes noBounds = Bytes().U8(7);
  Bytes good = Bytes().U8(0xE9).U8(0xE9).U8(0x82);
  file.WriteRawCodeSet("reversed", &reversed, &good);
  file.WriteRawCodeSet("cut", &good, &cut);
  file.WriteRawCodeSet("noBounds", &noBounds, &good);
  file.WriteRawCodeSet("half", &good, nullptr);
  file.Open();

  for (const char* name : {"reversed", "cut", "noBounds"}) {
    std::unique_ptr<HuxData> read(HuxCodeSetData::Read(name, i18nPersistence));
    EXPECT_NE(read->error, 0) << name;
    // The failed read leaves its error on the persistence object. It is cleared by hand so that
    // the load below starts without it.
    i18nPersistence->error = 0;
    EXPECT_EQ(LoadCodeSet(name), 1) << name;
    EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1") << name;
    EXPECT_EQ(currentCodeSet->error, 1) << name;
  }
  // Refused sets must not stay in the data manager, where a later load could find them.
  EXPECT_EQ(dataManager->Count(), 0);

  // A lookup missing from the record is no damage. ISO to local still maps 0xE9 to 0x82, while the
  // other direction leaves 0x82 unchanged.
  EXPECT_EQ(LoadCodeSet("half"), 0);
  char buffer[8];
  EXPECT_STREQ(currentCodeSet->IsoToLocal("\xE9", buffer, sizeof buffer, 0), "\x82");
  EXPECT_STREQ(currentCodeSet->LocalToIso("\x82", buffer, sizeof buffer, 0), "\x82");
}

TEST_F(CurrentCodeSet, ReleaseDeletesOnlyWhatTheServiceOwns) {
  I18nFile file;
  Write437(file);
  file.Open();
  EXPECT_EQ(LoadCodeSet("437"), 0);
  // The pointer is kept so that the object can be looked for in the data manager after
  // currentCodeSet has been set to null.
  HuxCodeSetData* held = currentCodeSet;
  // An argument of 0 releases nothing; 1 is what drops the current set.
  ReleaseCodeSet(0);
  EXPECT_EQ(currentCodeSet, held);
  ReleaseCodeSet(1);
  EXPECT_EQ(currentCodeSet, nullptr);
  EXPECT_GE(dataManager->IndexOf(held), 0);  // still the data manager's
  char buffer[16];
  EXPECT_TRUE(IsoToLocalName("caf\xE9", buffer, sizeof buffer));  // no code set: unchanged
  EXPECT_STREQ(buffer, "caf\xE9");
}

}  // namespace
