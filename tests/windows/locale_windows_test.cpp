// The system's language name and regional settings under Windows: WIN.INI
// [Intl] written through the profile functions and read back, and the user
// locale of the prefix (LANG=C: en-US, OEM code page 437).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "../foundation/locale_test_support.hpp"
#include "foundation/HuxDateData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxLocaleStruct.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "platform/HuxSystemLocale.hpp"
#include "platform/HuxWindows.hpp"

using localetest::Differences;
using localetest::OwnedRecord;

namespace {
// Saving, clearing and restoring all work from this list, so a key that a test writes must stand
// here too; otherwise its value would outlive the test.
const char* const intlKeys[] = {"sLanguage", "iCountry", "sDecimal",  "sThousand",
                                "sCurrency", "sDate",    "sShortDate", "sTime",
                                "iCurrency", "iNegCurr", "iCurrDigits", "iTime"};

// The default handed to the profile call starts with a control byte, so an absent key (nullopt)
// can be told from a key with an empty value.
std::optional<std::string> ReadIntl(const char* key) {
  const char missing[] = "\x01missing";
  char value[256];
  GetProfileStringA("Intl", key, missing, value, sizeof value);
  if (std::strcmp(value, missing) == 0) return std::nullopt;
  return std::string(value);
}

// Starts every test with an empty [Intl] and puts the old values back.
class IntlProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each old value is read before its key is removed; the other way round there would be nothing
    // left to restore.
    for (const char* key : intlKeys) {
      saved_[key] = ReadIntl(key);
      Set(key, nullptr);
    }
  }
  void TearDown() override {
    for (const auto& entry : saved_) Set(entry.first.c_str(), entry.second ? entry.second->c_str() : nullptr);
    // Checked in a second pass, after all writes, so that a write which disturbed another key
    // would show as well.
    for (const auto& entry : saved_) EXPECT_EQ(ReadIntl(entry.first.c_str()), entry.second) << entry.first;
  }
  // A null value removes the key.
  static void Set(const char* key, const char* value) {
    // Removing a key that is not there answers false.
    if (!WriteProfileStringA("Intl", key, value)) {
      // A false answer is accepted for a removal only; a value that could not be written fails the
      // test here.
      EXPECT_EQ(value, nullptr) << key;
    }
    EXPECT_EQ(ReadIntl(key), value != nullptr ? std::optional<std::string>(value) : std::nullopt) << key;
  }

  // HUX_LANG takes precedence over [Intl] (see HuxLangWinsOverIntl), so a value from the tester's
  // environment would decide the language names. As a member the guard spans SetUp, the test body
  // and TearDown.
  filetest::EnvironmentGuard noOverride_{"HUX_LANG", nullptr};

 private:
  // nullopt marks a key that did not exist, so that TearDown removes it instead of writing an
  // empty value.
  std::map<std::string, std::optional<std::string>> saved_;
};

// Lets lists of field names be compared without depending on the order in which Differences gives
// them.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// With the system's settings as the current locale (a name that no i18n.vrn
// holds), 1 February 2024 is written as expected and reads back as itself.
void ExpectSystemDatesReadBack(const char* written) {
  // One test calls this helper several times with changed settings and expects each change in the
  // text, so every call starts from a reset state.
  i18ntest::ResetI18n();
  EnsureDefaultLocale("DE");
  ASSERT_NE(currentLocale, nullptr);
  HuxDateData date(2024, 2, 1);
  char text[32];
  EXPECT_GT(date.GetFormattedText(text, sizeof text, nullptr), 0);
  EXPECT_STREQ(text, written);
  // Starts from an unrelated date, so a parse that answers 0 but stores nothing fails the
  // comparison below.
  HuxDateData read(2000, 7, 4);
  EXPECT_EQ(read.SetFormattedDate(text, nullptr), 0) << text;
  // Day 1 and month 2 are both valid as either part: read in the wrong order, the text would give
  // 2 January without an error, and only this comparison would notice.
  EXPECT_EQ(read.Compare(date), 0) << text << " read as " << read.GetYear() << "-" << read.GetMonth() << "-"
                                   << read.GetDay();
  i18ntest::ResetI18n();
}
}  // namespace

TEST_F(IntlProfile, ProfileSettingsBecomeTheLocale) {
  Set("sDecimal", ",");
  Set("sThousand", ".");
  Set("sCurrency", "DM");
  Set("sDate", ".");
  Set("sTime", ":");
  Set("sShortDate", "dd.MM.yyyy");
  // iCurrency 3 puts the symbol after the amount with a space between: separate 1, precedes 0.
  Set("iCurrency", "3");
  // iNegCurr 10 is the form "1.1 DM-": a space, the symbol after the amount, and the minus behind
  // both, which is sign position 2.
  Set("iNegCurr", "10");
  Set("iCurrDigits", "3");
  Set("iTime", "1");
  OwnedRecord locale;
  ReadProfileLocale(locale.record);

  const HuxLocaleStruct& r = locale.record;
  EXPECT_STREQ(r.decimalSeparator, ",");
  EXPECT_STREQ(r.monDecimalSeparator, ",");
  EXPECT_STREQ(r.thousandsSeparator, ".");
  EXPECT_STREQ(r.monThousandsSeparator, ".");
  EXPECT_STREQ(r.currencySymbol, "DM");
  EXPECT_STREQ(r.intCurrencySymbol, "DM");
  EXPECT_STREQ(r.dateSeparator, ".");
  EXPECT_STREQ(r.timeSeparator, ":");
  // The unary plus promotes a char-sized field to int, so that a failure prints a number and not a
  // character.
  EXPECT_EQ(+r.posSeparateBySpace, 1);
  EXPECT_EQ(+r.posCurrencyPrecedes, 0);
  EXPECT_EQ(+r.negSeparateBySpace, 1);
  EXPECT_EQ(+r.negCurrencyPrecedes, 0);
  EXPECT_EQ(+r.negSignPosition, 2);
  EXPECT_EQ(+r.fracDigits, 3);
  EXPECT_EQ(+r.intFracDigits, 3);
  // dd, MM and yyyy become %d, %m and %Y; the combined format further down is this one, a space
  // and the time format.
  EXPECT_STREQ(r.dateOutputFormat, "%d.%m.%Y");
  EXPECT_STREQ(r.timeOutputFormat, "%H:%M:%S");
  EXPECT_STREQ(r.dateTimeOutputFormat, "%d.%m.%Y %H:%M:%S");
  // The date is day-first, and so are the input lines.
  EXPECT_EQ(std::string(r.dateInputFormats).substr(0, 18), "%d/%m/%y\n%m/%d/%y\n");
  // Grouping, signs and the other formats are not in [Intl].
  EXPECT_EQ(Sorted(Differences(r, usLocaleRecord)),
            Sorted({"decimalSeparator", "monDecimalSeparator", "thousandsSeparator",
                    "monThousandsSeparator", "currencySymbol", "intCurrencySymbol",
                    "posCurrencyPrecedes", "negCurrencyPrecedes", "fracDigits", "intFracDigits",
                    "posSeparateBySpace", "negSignPosition", "negSeparateBySpace",
                    "timeOutputFormat", "dateOutputFormat", "dateTimeOutputFormat",
                    "dateInputFormats", "dateSeparator"}));
}

TEST_F(IntlProfile, MissingKeysLeaveTheUsRecord) {
  OwnedRecord locale;
  ReadProfileLocale(locale.record);
  // [Intl] has no international symbol: the currency symbol stands in.
  EXPECT_EQ(Differences(locale.record, usLocaleRecord), std::vector<std::string>{"intCurrencySymbol"});
  EXPECT_STREQ(locale.record.intCurrencySymbol, "$");
}

TEST_F(IntlProfile, OutsideValuesAreCutOrIgnored) {
  // Six commas go in and three are kept. The currency symbol below is cut twice, to seven
  // characters for the local symbol and to four for the international one.
  Set("sDecimal", ",,,,,,");
  Set("sCurrency", "EURO-EURO");
  Set("sDate", "%");
  // 5, 11 and -4 are out of range for their keys. They are ignored, not clamped: none of the
  // currency position or digit fields appears among the differences below.
  Set("iCurrency", "5");
  Set("iNegCurr", "11");
  Set("iCurrDigits", "-4");
  // Each slash stands for the date separator, here "%", which a format line must double: 64
  // slashes would need 128 characters, so the US date format stays.
  Set("sShortDate", std::string(64, '/').c_str());  // 64 "%%": too long for a format line
  OwnedRecord locale;
  ReadProfileLocale(locale.record);

  const HuxLocaleStruct& r = locale.record;
  EXPECT_STREQ(r.decimalSeparator, ",,,");
  EXPECT_STREQ(r.monDecimalSeparator, ",,,");
  EXPECT_STREQ(r.currencySymbol, "EURO-EU");
  EXPECT_STREQ(r.intCurrencySymbol, "EURO");
  EXPECT_STREQ(r.dateSeparator, "%");
  EXPECT_EQ(Sorted(Differences(r, usLocaleRecord)),
            Sorted({"decimalSeparator", "monDecimalSeparator", "currencySymbol", "intCurrencySymbol",
                    "dateSeparator"}));

  // A short pattern with that separator keeps it a plain character.
  Set("sShortDate", "d/M/yy");
  ReadProfileLocale(locale.record);
  // Piece by piece: d gives %e, the slash %%, M gives %v, the slash %% again, and yy gives %y.
  EXPECT_STREQ(r.dateOutputFormat, "%e%%%v%%%y");
}

TEST_F(IntlProfile, UserLocaleOfThePrefixIsEnglishUs) {
  ASSERT_TRUE(IsWindowsNT());
  OwnedRecord locale;
  ReadUserLocale(locale.record);
  const HuxLocaleStruct& r = locale.record;
  EXPECT_STREQ(r.decimalSeparator, ".");
  EXPECT_STREQ(r.monDecimalSeparator, ".");
  EXPECT_STREQ(r.thousandsSeparator, ",");
  EXPECT_STREQ(r.monThousandsSeparator, ",");
  EXPECT_STREQ(r.currencySymbol, "$");
  // The user locale has an international symbol of its own, unlike [Intl], where the currency
  // symbol is used for both fields.
  EXPECT_STREQ(r.intCurrencySymbol, "USD");
  EXPECT_STREQ(r.dateSeparator, "/");
  EXPECT_STREQ(r.timeSeparator, ":");
  // %v and %e write month and day without padding: 1 February 2024 comes out as "2/1/2024" in
  // SystemDatesReadBackInEitherOrder.
  EXPECT_STREQ(r.dateOutputFormat, "%v/%e/%Y");
  EXPECT_STREQ(r.timeOutputFormat, "%I:%M:%S %p");
  EXPECT_STREQ(r.dateTimeOutputFormat, "%v/%e/%Y %I:%M:%S %p");
  EXPECT_STREQ(r.positiveSign, "");
  EXPECT_EQ(+r.posSignPosition, 3);
  EXPECT_EQ(+r.negSignPosition, 0);
  EXPECT_EQ(Sorted(Differences(r, usLocaleRecord)),
            Sorted({"intCurrencySymbol", "positiveSign", "posSignPosition", "negSignPosition",
                    "dateOutputFormat", "dateTimeOutputFormat", "dateSeparator"}));

  // On NT the system locale is the user locale.
  OwnedRecord system;
  EXPECT_TRUE(HuxLocaleStruct::ReadSystemLocale(system.record));
  EXPECT_TRUE(Differences(system.record, r).empty());
}

TEST_F(IntlProfile, LanguageNameComesFromIntlAndTheOemCodePage) {
  uint8_t flag = 0;
  EXPECT_STREQ(GetOEMCodePageName(&flag), "437");
  EXPECT_EQ(flag, 1);

  // A name is language, "_" and country, "." and code page, each looked up separately: "deu" gives
  // de, 49 gives DE, the OEM code page 437. The country comes from iCountry alone, so a German
  // language with 41 gives de_CH.
  struct Case {
    const char* language;  // null: no key
    const char* country;
    const char* name;
  } cases[] = {
      {"deu", "49", "de_DE.437"},
      {"ENU", "1", "en_US.437"},   // folded to lower case first
      {"0x07", "41", "de_CH.437"},
      {"xyz", "999", ".437"},      // parts the tables lack are left out
      {nullptr, "1", "_US.437"},
      {"fra", nullptr, "fr.437"},
      {nullptr, nullptr, ".437"},
      {"deutsch-deutsch-deutsch", "49", "_DE.437"},  // cut to 19, then not found
  };
  for (const auto& c : cases) {
    // Both keys are set in every round, and null removes one, so no row sees the values of the row
    // before.
    Set("sLanguage", c.language);
    Set("iCountry", c.country);
    const char* name = GetSystemLanguageName();
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, c.name) << (c.language != nullptr ? c.language : "<none>");
  }
}

TEST_F(IntlProfile, HuxLangWinsOverIntl) {
  Set("sLanguage", "deu");
  Set("iCountry", "49");
  // Being local, this guard is destroyed before the fixture's own guard for the same variable, so
  // the two unwind in the right order.
  filetest::EnvironmentGuard lang("HUX_LANG", "de_DE.ISO8859-15");
  // [Intl] alone would give "de_DE.437". The 16 characters of the variable come back as 15,
  // without the final 5.
  EXPECT_STREQ(GetSystemLanguageName(), "de_DE.ISO8859-1");
}

// A user-locale value changed through SetLocaleInfoA and put back.
class UserLocaleValue {
 public:
  // The old value is fetched before the new one is set. Checks are EXPECT because gtest's ASSERT
  // macros return and cannot be used in a constructor.
  UserLocaleValue(LCTYPE type, const char* value) : type_(type) {
    char old[128];
    EXPECT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, type, old, sizeof old), 0);
    old_ = old;
    EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, type, value)) << value;
  }
  // SetLocaleInfoA changes the user's stored settings, not just this process, so without this the
  // value would remain after the test.
  ~UserLocaleValue() { EXPECT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, type_, old_.c_str())); }
  // A copy would write the old value back when it died, while the original was still meant to hold
  // the new one.
  UserLocaleValue(const UserLocaleValue&) = delete;
  UserLocaleValue& operator=(const UserLocaleValue&) = delete;

 private:
  LCTYPE type_;
  std::string old_;
};

TEST_F(IntlProfile, UserLocaleTakesTheUsersOwnSettings) {
  // These objects must live to the end of the test, since the date check in its last line reads
  // the settings again.
  UserLocaleValue decimal(LOCALE_SDECIMAL, ",");
  UserLocaleValue thousand(LOCALE_STHOUSAND, ".");
  UserLocaleValue separator(LOCALE_SDATE, ".");
  UserLocaleValue shortDate(LOCALE_SSHORTDATE, "dd.MM.yyyy");
  UserLocaleValue time(LOCALE_STIMEFORMAT, "HH:mm:ss");
  UserLocaleValue grouping(LOCALE_SGROUPING, "3;2;0");
  OwnedRecord locale;
  ReadUserLocale(locale.record);
  EXPECT_STREQ(locale.record.decimalSeparator, ",");
  EXPECT_STREQ(locale.record.thousandsSeparator, ".");
  EXPECT_STREQ(locale.record.dateSeparator, ".");
  EXPECT_STREQ(locale.record.dateOutputFormat, "%d.%m.%Y");
  EXPECT_STREQ(locale.record.dateTimeOutputFormat, "%d.%m.%Y %H:%M:%S");
  // The elements not given are zero, so the comparison also requires the rest of the ten bytes to
  // be zero after "3;2;0".
  const int8_t groups[10] = {3, 2, 0};
  EXPECT_EQ(std::memcmp(locale.record.grouping, groups, sizeof groups), 0);
  ExpectSystemDatesReadBack("01.02.2024");
}

TEST_F(IntlProfile, SystemDatesReadBackInEitherOrder) {
  ExpectSystemDatesReadBack("2/1/2024");
  {
    // The block ends the lives of both values, which puts the user's settings back before the next
    // pair is tried.
    UserLocaleValue separator(LOCALE_SDATE, "/");
    UserLocaleValue shortDate(LOCALE_SSHORTDATE, "d/M/yy");
    // Day first with a two-digit year: "1/2/24" must read back as 1 February 2024, though month
    // first it would be 2 January.
    ExpectSystemDatesReadBack("1/2/24");
  }
  {
    UserLocaleValue separator(LOCALE_SDATE, "-");
    UserLocaleValue shortDate(LOCALE_SSHORTDATE, "MM-dd-yyyy");
    ExpectSystemDatesReadBack("02-01-2024");
  }
}

// Runs only in the copy started by OtherSystemsReadWinIni, which Wine
// reports as Windows 95: writes what ReadSystemLocale gave to the file
// named by VORN_LOCALE_PROBE.
TEST(DISABLED_SystemLocaleProbe, ReportsWhatItRead) {
  const char* path = std::getenv("VORN_LOCALE_PROBE");
  // A failed assertion makes this process exit with a nonzero code, which the starting test
  // checks.
  ASSERT_NE(path, nullptr);
  OwnedRecord locale;
  bool answer = HuxLocaleStruct::ReadSystemLocale(locale.record);
  std::FILE* file = std::fopen(path, "w");
  ASSERT_NE(file, nullptr);
  std::fprintf(file, "%d %d %s %s %s", IsWindowsNT() ? 1 : 0, answer ? 1 : 0, locale.record.decimalSeparator,
               locale.record.intCurrencySymbol, locale.record.dateOutputFormat);
  std::fclose(file);
}

TEST_F(IntlProfile, OtherSystemsReadWinIni) {
  Set("sDecimal", ",");
  Set("sCurrency", "DM");
  Set("sDate", ".");
  Set("sShortDate", "dd.MM.yyyy");

  filetest::TempDirectory directory;
  // The copy needs a file name of its own because Wine's AppDefaults settings go by program name;
  // the running test program keeps its own version.
  std::string program = directory.Path("locale_probe.exe");
  std::string result = directory.Path("probe.txt");
  char self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
  ASSERT_TRUE(CopyFileA(self, program.c_str(), FALSE));

  // The last part must match the name of the copy above, and the key must exist before the copy
  // starts.
  const char key[] = "Software\\Wine\\AppDefaults\\locale_probe.exe";
  HKEY handle;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
  const char version[] = "win95";
  // The size counts the terminating zero, which belongs to a REG_SZ value.
  RegSetValueExA(handle, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), sizeof version);
  RegCloseKey(handle);

  // Set in this process because the copy inherits its environment: CreateProcessA gets a null
  // environment block below.
  SetEnvironmentVariableA("VORN_LOCALE_PROBE", result.c_str());
  // The quotes keep a path with spaces in one piece. The flag is needed because gtest skips
  // DISABLED_ tests, and the filter keeps the copy from running this test again and starting
  // further copies.
  std::string command = "\"" + program +
                        "\" --gtest_also_run_disabled_tests --gtest_filter=DISABLED_SystemLocaleProbe.*";
  STARTUPINFOA startup;
  std::memset(&startup, 0, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  // The command line is passed as a writable buffer, as CreateProcessA requires. The answer is
  // only stored here, so that the cleanup below runs even if the start failed.
  BOOL started = CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                &startup, &process);
  // Starts as a failure, so a copy that never ran cannot pass for a success.
  DWORD exitCode = 1;
  if (started) {
    // If two minutes pass, the exit code read next is STILL_ACTIVE (259), and the check for 0
    // fails.
    WaitForSingleObject(process.hProcess, 120000);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // The variable and the registry key are removed before the assertion on the start, which would
  // leave the test at once.
  SetEnvironmentVariableA("VORN_LOCALE_PROBE", nullptr);
  RegDeleteKeyA(HKEY_CURRENT_USER, key);
  ASSERT_TRUE(started);
  EXPECT_EQ(exitCode, 0u);

  std::ifstream in(result);
  std::string line;
  // If the copy wrote no file, the line stays empty and the comparison fails.
  std::getline(in, line);
  // Not NT, answered true, and the international symbol is [Intl]'s sCurrency.
  EXPECT_EQ(line, "0 1 , DM %d.%m.%Y");
}
