// The headless report: one beep, the recorded title, buttons and text, and
// the scripted answer.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxI18n.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

// Runs the error system against the headless platform, which records beeps and reports in one
// global state instead of showing a window. The scope member opens a fresh record before a test
// body starts and closes it after TearDown, so the message and locale clean-up still runs inside
// the scope.
class HeadlessErrorSystem : public ::testing::Test {
 protected:
  void TearDown() override {
    HuxErrorSystem::ReleaseMessages(1);
    UnregisterI18nHandlers(HuxErrorSystem::ReleaseMessages, HuxErrorSystem::LoadMessages);
    // The formatted report makes the default locales: free them too.
    i18ntest::ResetI18n();
  }
  HuxHeadlessScope headless;
  // A reference to the global state, so it sees what a report adds after the fixture was built.
  HuxHeadlessState& recorded = HuxHeadless::state;
};

TEST_F(HeadlessErrorSystem, ReportErrorBeepsOnceAndShowsTheFormattedText) {
  HuxErrorSystem system;
  EXPECT_EQ(system.ReportError(nullptr, "Error", 1, "Value %d refused", 12), S_DLG_OK);
  EXPECT_EQ(recorded.beepCount, 1);
  ASSERT_EQ(recorded.reports.size(), 1u);
  EXPECT_EQ(recorded.reports[0].title, "Error");
  EXPECT_EQ(recorded.reports[0].buttons, 1);
  EXPECT_EQ(recorded.reports[0].text, "Value 12 refused");
}

TEST_F(HeadlessErrorSystem, ReportMessageShowsTheTextAsItIsAndAnswersTheButton) {
  HuxErrorSystem system;
  // Set before the reports, since the answer is read from the record; one setting serves both
  // calls below.
  recorded.reportAnswer = S_DLG_CANCEL;
  EXPECT_EQ(system.ReportMessage(nullptr, "Amount", 65, "50% off %s"), S_DLG_CANCEL);
  // Of the 3000 characters, the first 1023 are kept. The temporary string lives until the full
  // expression ends, so its pointer holds for the call.
  EXPECT_EQ(system.ReportError(nullptr, "Amount", 65, "%s", std::string(3000, 'x').c_str()), S_DLG_CANCEL);
  EXPECT_EQ(recorded.beepCount, 2);
  ASSERT_EQ(recorded.reports.size(), 2u);
  EXPECT_EQ(recorded.reports[0].text, "50% off %s");
  EXPECT_EQ(recorded.reports[0].buttons, 65);
  EXPECT_EQ(recorded.reports[1].text, std::string(1023, 'x'));
}

}  // namespace
