/*
 * Checks small services of the headless platform: the system language name, which is null for an
 * empty HUX_LANG, and beeps and messages, which are recorded in the shared state.
 */
#include <gtest/gtest.h>

#include "../foundation/file_test_support.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "platform/headless/HuxHeadless.hpp"

TEST(HeadlessServices, LanguageNameComesFromHuxLangOnly) {
  {
    filetest::EnvironmentGuard lang("HUX_LANG", nullptr);
    EXPECT_EQ(GetSystemLanguageName(), nullptr);
  }
  filetest::EnvironmentGuard lang("HUX_LANG", "");
  EXPECT_EQ(GetSystemLanguageName(), nullptr);
}

TEST(HeadlessServices, BeepsAndReportsAreRecorded) {
  HuxHeadlessScope headless;
  HuxHeadlessState& recorded = HuxHeadless::state;
  SoundBeep();
  SoundBeep();
  EXPECT_EQ(recorded.beepCount, 2);

  // The answer is set beforehand, since the report returns it at once.
  recorded.reportAnswer = -2993;
  EXPECT_EQ(HuxHeadlessReportMessage("Error", 1, "File not found."), -2993);
  ASSERT_EQ(recorded.reports.size(), 1u);
  EXPECT_EQ(recorded.reports[0].title, "Error");
  EXPECT_EQ(recorded.reports[0].buttons, 1);
  EXPECT_EQ(recorded.reports[0].text, "File not found.");
}
