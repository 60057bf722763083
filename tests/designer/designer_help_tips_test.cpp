// The designer's help-tips device: switched on with tips on the screen and
// in the help bar, and the help bar's own text it is given, which the bar
// returns to when a tip is hidden. Under the address sanitizer a text left
// unfreed, freed twice or read after its free is caught.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../objects/help_bar_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "core/ui/DesignerHelpTips.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxPointerObjects.hpp"

namespace {

using objecttest::HelpBar;
using DesignerHelpTipsTest = objecttest::ObjectTest;

TEST_F(DesignerHelpTipsTest, IsTheFrameworksDeviceOnWithTipsOnTheScreenAndInTheHelpBar) {
  DesignerHelpTips tips;
  EXPECT_EQ(tips.state, S_DEVICE_ON);
  EXPECT_EQ(tips.tipStyle, 2);
  EXPECT_EQ(tips.helpObjectText, nullptr);
  EXPECT_STREQ(tips.GetClassName(), "HuxHelpTips");
  EXPECT_EQ(tips.GetClassID(), HuxHelpTips::classID);
  EXPECT_STREQ(tips.stringID, "HuxHelpTips") << "it takes the framework device's place under its name";
  HuxEventStruct state(S_DEVICE_STATE, 0);
  EXPECT_EQ(tips.HandleEvent(state), S_DEVICE_ON);
}

TEST_F(DesignerHelpTipsTest, KeepsItsOwnCopyOfEachTextAndNullStaysNull) {
  struct Step {
    const char* text;
    const char* kept;  // null: none
  };
  const Step steps[] = {
      {nullptr, nullptr}, {"Places a button", "Places a button"}, {"Places a text", "Places a text"},
      {"", ""},           {nullptr, nullptr},                     {nullptr, nullptr},
      {"Places a list", "Places a list"},
  };
  DesignerHelpTips tips;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text != nullptr ? step.text : "(null)");
    // The caller's text goes away at once: the device must hold a copy.
    std::unique_ptr<char[]> given;
    if (step.text != nullptr) {
      given.reset(new char[std::strlen(step.text) + 1]);
      std::strcpy(given.get(), step.text);
    }
    tips.SetHelpObjectText(given.get());
    given.reset();
    if (step.kept == nullptr) {
      EXPECT_EQ(tips.helpObjectText, nullptr);
    } else {
      ASSERT_NE(tips.helpObjectText, nullptr);
      EXPECT_STREQ(tips.helpObjectText, step.kept);
    }
  }
}

TEST_F(DesignerHelpTipsTest, GivenTheTextItHoldsItKeepsIt) {
  DesignerHelpTips tips;
  tips.SetHelpObjectText("Places a button");
  tips.SetHelpObjectText(tips.helpObjectText);
  ASSERT_NE(tips.helpObjectText, nullptr);
  EXPECT_STREQ(tips.helpObjectText, "Places a button");
}

TEST_F(DesignerHelpTipsTest, TheHelpBarReturnsToTheGivenTextWhenATipIsHidden) {
  HelpBar bar;
  bar.SetText("Ready");
  huxPointerObjects.helpObject = &bar;
  DesignerHelpTips tips;
  tips.SetHelpObjectText("Places a button");
  bar.SetText("Saves the document");  // a tip shown
  tips.HideTip();
  EXPECT_EQ(bar.text, "Places a button");
  tips.SetHelpObjectText(nullptr);
  tips.HideTip();
  EXPECT_FALSE(bar.hasText);
  huxPointerObjects.helpObject = nullptr;
}

}  // namespace
