#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxClassMessages.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "i18n_test_support.hpp"

namespace {

using i18ntest::Bytes;
using i18ntest::I18nFile;
using i18ntest::I18nTest;

// What the handler functions were called with, in order.
std::vector<std::string> calls;

template <int N>
void Release(uint8_t flag) {
  calls.push_back("release" + std::to_string(N) + "(" + std::to_string(flag) + ")");
}
template <int N>
void Init() {
  calls.push_back("init" + std::to_string(N));
}

int CountRows() {
  int n = 0;
  while (i18nHandlerList != nullptr && i18nHandlerList[n].classID != -1) ++n;
  return n;
}

class HandlerList : public I18nTest {
 protected:
  void SetUp() override {
    I18nTest::SetUp();
    calls.clear();
  }
};

TEST_F(HandlerList, SamePairTwiceKeepsOneRow) {
  EXPECT_FALSE(RegisterI18nHandlers(nullptr, nullptr, 0));
  EXPECT_EQ(i18nHandlerList, nullptr);
  EXPECT_TRUE(RegisterI18nHandlers(Release<1>, Init<1>, 3107));
  EXPECT_TRUE(RegisterI18nHandlers(Release<1>, Init<1>, 0));
  EXPECT_EQ(CountRows(), 1);
  EXPECT_EQ(i18nHandlerList[0].classID, 3107);  // the first row stays as it was
  // Another pair of the same release function is a row of its own.
  EXPECT_TRUE(RegisterI18nHandlers(Release<1>, nullptr, 0));
  EXPECT_EQ(CountRows(), 2);
  EXPECT_EQ(i18nHandlerList[2].releaseFunction, nullptr);
  EXPECT_EQ(i18nHandlerList[2].initFunction, nullptr);
}

TEST_F(HandlerList, FifthRowMakesTheListGrowAndKeepsTheOrder) {
  HuxI18nReleaseFunction releases[] = {Release<0>, Release<1>, Release<2>, Release<3>, Release<4>,
                                       Release<5>, Release<6>, Release<7>, Release<8>, Release<9>,
                                       Release<10>};
  std::vector<int> grewAt;
  HuxI18nHandlerStruct* before = nullptr;
  for (int i = 0; i < 11; ++i) {
    ASSERT_TRUE(RegisterI18nHandlers(releases[i], nullptr, 0));
    if (i18nHandlerList != before) grewAt.push_back(i + 1);
    before = i18nHandlerList;
  }
  EXPECT_EQ(grewAt, (std::vector<int>{1, 5, 10}));
  ASSERT_EQ(CountRows(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(i18nHandlerList[i].releaseFunction, releases[i]) << i;
}

TEST_F(HandlerList, UnregisterMovesTheLaterRowsUp) {
  EXPECT_FALSE(UnregisterI18nHandlers(Release<1>, nullptr));  // no list
  RegisterI18nHandlers(Release<1>, nullptr, 0);
  RegisterI18nHandlers(Release<2>, Init<2>, 3107);
  RegisterI18nHandlers(Release<3>, nullptr, 0);
  EXPECT_FALSE(UnregisterI18nHandlers(nullptr, nullptr));
  EXPECT_FALSE(UnregisterI18nHandlers(Release<2>, nullptr));  // the pair decides
  EXPECT_TRUE(UnregisterI18nHandlers(Release<2>, Init<2>));
  ASSERT_EQ(CountRows(), 2);
  EXPECT_EQ(i18nHandlerList[1].releaseFunction, Release<3>);
  EXPECT_EQ(i18nHandlerList[2].classID, -1);
  EXPECT_FALSE(UnregisterI18nHandlers(Release<2>, Init<2>));
}

TEST_F(HandlerList, RunReloadsTheTablesOrReleasesEverything) {
  RegisterI18nHandlers(Release<1>, nullptr, 0);        // a cache: released only at the end
  RegisterI18nHandlers(Release<2>, Init<2>, 3107);     // a message table
  RegisterI18nHandlers(Release<3>, Init<3>, 0);        // an init, but not a table
  RegisterI18nHandlers(Release<4>, Init<4>, 3107);
  RunI18nHandlers(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"release2(1)", "init2", "release4(1)", "init4"}));
  EXPECT_EQ(CountRows(), 4);

  calls.clear();
  RunI18nHandlers(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"release1(1)", "release2(1)", "release3(1)", "release4(1)"}));
  EXPECT_EQ(i18nHandlerList, nullptr);
  // A list made afresh after the end starts again with room for five.
  EXPECT_TRUE(RegisterI18nHandlers(Release<1>, nullptr, 0));
  EXPECT_EQ(CountRows(), 1);
}

// A class ID of -1 would read as the end of the list.
TEST_F(HandlerList, RowAskingForTheEndIdentifierDoesNotCutTheList) {
  RegisterI18nHandlers(Release<1>, nullptr, -1);
  RegisterI18nHandlers(Release<2>, nullptr, 0);
  EXPECT_EQ(CountRows(), 2);
}

// ---------------------------------------------------------------- the name

HuxLanguageData* LanguageNamed(const char* name) {
  auto* language = new HuxLanguageData(static_cast<uint8_t>(0));
  language->SetStringID(name);
  return language;
}

// i18n.vrn with the languages "de" and "fr", the code set "437", the locale
// "US" and a German table of the class below.
void WriteSet(I18nFile& file) {
  for (const char* name : {"de", "fr"}) {
    std::unique_ptr<HuxLanguageData> language(LanguageNamed(name));
    file.Write(*language);
  }
  Bytes table = Bytes().U8(0x80).U8(0x80).U8(0x41);
  file.WriteRawCodeSet("437", &table, &table);
  HuxLocaleData us(usLocaleRecord);
  us.SetStringID("US");
  file.Write(us);
  file.WriteRawLanguage("TestWindow", "de", Bytes().I32(1).Entry(0, "", "Fenster", 0, -1));
}

const HuxLanguageStruct kWindowMessages[] = {{"Window", 0, nullptr, 0, -1}, {nullptr, 0, nullptr, 0, -1}};
HuxClassMessageTable windowMessages = {"TestWindow", kWindowMessages, nullptr};
void ReleaseWindowMessages(uint8_t flag) { ReleaseClassMessages(windowMessages, flag); }
void LoadWindowMessages() { LoadClassMessages(windowMessages, LoadWindowMessages, ReleaseWindowMessages); }
const char* WindowText() {
  LoadWindowMessages();
  return windowMessages.table->FindMessage(0, 1, nullptr, nullptr);
}

class I18nName : public I18nTest {
 protected:
  void TearDown() override {
    ReleaseWindowMessages(1);
    I18nTest::TearDown();
  }
};

TEST_F(I18nName, LanguageAloneKeepsTheLocaleAndTheCodeSet) {
  I18nFile file;
  WriteSet(file);
  file.Open();
  EXPECT_EQ(LoadI18nName("en_US.437"), 0);
  HuxLocaleData* locale = currentLocale;
  HuxCodeSetData* codeSet = currentCodeSet;
  EXPECT_EQ(LoadI18nName("de"), 0);
  EXPECT_STREQ(currentLanguage->stringID, "de");
  EXPECT_GE(dataManager->IndexOf(currentLanguage), 0);  // the file's language
  EXPECT_EQ(currentLocale, locale);
  EXPECT_EQ(currentCodeSet, codeSet);
  EXPECT_STREQ(GetI18nName(), "de_US.437");
}

TEST_F(I18nName, PartsAreFoundBeforeEitherIsCut) {
  for (const char* name : {"en.437_US", "en_US.437"}) {
    i18ntest::ResetI18n();
    I18nFile file;
    WriteSet(file);
    file.Open();
    EXPECT_EQ(LoadI18nName(name), 0) << name;
    EXPECT_STREQ(currentLanguage->stringID, "en") << name;
    EXPECT_STREQ(currentLocale->stringID, "US") << name;
    EXPECT_STREQ(currentCodeSet->stringID, "437") << name;
    EXPECT_STREQ(GetI18nName(), "en_US.437") << name;
  }
}

TEST_F(I18nName, LocaleWithoutANameLeavesOutItsPart) {
  EnsureDefaultCodeSet("ISO8859-1");
  EnsureDefaultLanguage(nullptr);
  EnsureDefaultLocale(nullptr);
  currentLocale->SetStringID(nullptr);
  EXPECT_STREQ(GetI18nName(), "en.ISO8859-1");
  currentLanguage->SetStringID(nullptr);
  EXPECT_STREQ(GetI18nName(), ".ISO8859-1");
}

TEST_F(I18nName, NameTooLongForTheBufferIsRefused) {
  InitializeI18n("en_US.ISO8859-1");
  std::string before = GetI18nName();
  std::string longest = "en_US." + std::string(HUX_I18N_NAME_SIZE - 1 - 6, 'x');
  std::string tooLong = longest + "x";
  EXPECT_EQ(LoadI18nName(tooLong.c_str()), -1);
  EXPECT_EQ(GetI18nName(), before);
  EXPECT_EQ(ChangeI18nName(tooLong.c_str()), before);
  // 65 characters are taken (the code set is not there: error 1).
  EXPECT_EQ(LoadI18nName(longest.c_str()), 1);
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(LoadI18nName(nullptr), -1);
}

TEST_F(I18nName, PartLongerThanTheBufferIsLeftOutOfTheName) {
  InitializeI18n("en_US.ISO8859-1");
  std::string longName(HUX_I18N_NAME_SIZE, 'x');
  currentLocale->SetStringID(longName.c_str());
  EXPECT_STREQ(GetI18nName(), "en.ISO8859-1");
}

TEST_F(I18nName, FirstErrorOfLanguageLocaleCodeSet) {
  InitializeI18n("en_US.ISO8859-1");
  struct Case {
    int32_t language, locale, codeSet, answer;
  } cases[] = {{5, 6, 7, 5}, {0, 6, 7, 6}, {0, 0, 7, 7}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    currentLanguage->SetError(c.language);
    currentLocale->SetError(c.locale);
    currentCodeSet->SetError(c.codeSet);
    // Null parts keep the current ones.
    EXPECT_EQ(LoadI18nParts(nullptr, nullptr, nullptr), c.answer);
  }
}

TEST_F(I18nName, WithoutANameTheBuiltInDefaults) {
  filetest::EnvironmentGuard lang("HUX_LANG", "de_DE.850");
  InitializeI18n("");
  EXPECT_STREQ(GetI18nName(), "en_US.ISO8859-1");
  i18ntest::ResetI18n();
  // Without a data manager the system's name leaves the built-in parts,
  // the code set marked as missing.
  InitializeI18n(nullptr);
  EXPECT_STREQ(currentLanguage->stringID, "en");
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  EXPECT_EQ(currentCodeSet->error, 1);
  ASSERT_NE(canonicalLocale, nullptr);
  EXPECT_STREQ(canonicalLocale->stringID, "canonical");
  // Everything is there: a second call changes nothing.
  HuxCodeSetData* codeSet = currentCodeSet;
  InitializeI18n("fr_FR.437");
  EXPECT_EQ(currentCodeSet, codeSet);
}

// The application's start: the system's name against the built-in defaults,
// then i18n.vrn and ChangeI18nName(null).
TEST_F(I18nName, ChangeToTheSameSystemNameRightAfterStartChangesNothing) {
  filetest::EnvironmentGuard lang("HUX_LANG", "de_US.ISO8859-1");
  new HuxDataManager();
  InitializeI18n(nullptr);
  ASSERT_STREQ(GetI18nName(), "de_US.ISO8859-1");
  HuxLanguageData* language = currentLanguage;
  HuxLocaleData* locale = currentLocale;

  I18nFile file;
  WriteSet(file);
  file.Open();
  EXPECT_STREQ(ChangeI18nName(nullptr), "de_US.ISO8859-1");
  EXPECT_EQ(currentLanguage, language);
  EXPECT_EQ(currentLocale, locale);
  EXPECT_EQ(dataManager->IndexOf(currentLanguage), -1);  // the built-in one, not the file's
  // A class loads its table when first needed, and so from the file.
  EXPECT_STREQ(WindowText(), "Fenster");
}

TEST_F(I18nName, ChangeLoadsTheNewSetAndReloadsTheClassTables) {
  I18nFile file;
  WriteSet(file);
  file.Open();
  InitializeI18n("fr_US.ISO8859-1");
  EXPECT_STREQ(WindowText(), "Window");

  const char* name = "de_US.437";
  EXPECT_STREQ(ChangeI18nName(name), "de_US.437");
  // The French language is gone; its successor may take its address, so
  // only the name tells them apart.
  EXPECT_STREQ(currentLanguage->stringID, "de");
  EXPECT_STREQ(currentCodeSet->stringID, "437");
  EXPECT_EQ(currentCodeSet->error, 0);
  EXPECT_STREQ(windowMessages.table->FindMessage(0, 1, nullptr, nullptr), "Fenster");
  EXPECT_EQ(ChangeI18nName(name), name);  // the same name: answered as given

  EXPECT_STREQ(ChangeI18nName("fr_US.ISO8859-1"), "fr_US.ISO8859-1");
  EXPECT_STREQ(windowMessages.table->FindMessage(0, 1, nullptr, nullptr), "Window");
  EXPECT_STREQ(currentCodeSet->stringID, "ISO8859-1");
  char buffer[4];
  EXPECT_TRUE(IsoToLocalName("\x80", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "\x80");
}

}  // namespace
