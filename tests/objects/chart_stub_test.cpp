// The chart placeholder: its settings, the texts it owns, its pinned
// settings and the framed label it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/HuxChartStub.hpp"
#include "button_test_support.hpp"
#include "recording_display.hpp"

using buttontest::ButtonTest;
using buttontest::Pixels;
using objecttest::FakeHandle;

namespace {

using ChartStub = ButtonTest;

// Texts start as null and both axes with their marks on. Unlike a plain button, the placeholder
// starts noncurrent and with OS draw off.
TEST_F(ChartStub, ANewPlaceholderHasItsTypesAndTheDefaults) {
  HuxChartStub chart(1, 2, 30, 10, HuxChartStub::kColumn2D, HuxChartStub::kInteger);
  EXPECT_EQ(chart.GetChartType(), HuxChartStub::kColumn2D);
  EXPECT_EQ(chart.GetIndexType(), HuxChartStub::kInteger);
  EXPECT_EQ(chart.GetAxisColor(), 0);
  EXPECT_EQ(chart.GetXAxisMarks(), 1);
  EXPECT_EQ(chart.GetYAxisMarks(), 1);
  EXPECT_EQ(chart.GetChartTitle(), nullptr);
  EXPECT_EQ(chart.noncurrent, 1);
  EXPECT_EQ(chart.osDraw, 0);
}

TEST_F(ChartStub, ATextSetToItsOwnStoredPointerChangesNothing) {
  HuxChartStub chart(1, 2, 30, 10, HuxChartStub::kBar2D, HuxChartStub::kNatural);
  const char* stored = chart.SetChartTitle("Sales");
  ASSERT_NE(stored, nullptr);
  // Passing back the stored pointer is the risky case: freeing the old text before copying the new
  // one would read freed memory. The setter must notice it and keep the text where it is.
  EXPECT_EQ(chart.SetChartTitle(stored), stored);
  EXPECT_STREQ(chart.GetChartTitle(), "Sales");
  std::string text = "Units";
  const char* copy = chart.SetXAxisText(text.c_str());
  EXPECT_NE(copy, text.c_str()) << "an owned copy";
  // Changing the caller's buffer shows that the placeholder does not read from it any more.
  text[0] = 'X';
  EXPECT_STREQ(chart.GetXAxisText(), "Units");
  EXPECT_EQ(chart.SetXAxisText(nullptr), nullptr);
}

// The values set differ from the defaults, the marks for instance being 0 instead of 1, so a
// setting left out of the copy is noticed.
TEST_F(ChartStub, ACopyTakesEverySetting) {
  HuxChartStub chart(1, 2, 30, 10, HuxChartStub::kArea2D, HuxChartStub::kInteger);
  chart.SetAxisColor(9, 3);
  chart.SetYAxisMarks(0);
  chart.SetYAxisText("Height");
  // The duplicate comes back as a base class pointer and belongs to the caller.
  std::unique_ptr<HuxChartStub> copy(static_cast<HuxChartStub*>(chart.Duplicate()));
  uint8_t monochrome = 0;
  EXPECT_EQ(copy->GetAxisColor(&monochrome), 9);
  EXPECT_EQ(monochrome, 3);
  EXPECT_EQ(copy->GetChartType(), HuxChartStub::kArea2D);
  EXPECT_EQ(copy->GetYAxisMarks(), 0);
  EXPECT_EQ(copy->GetChartTitle(), nullptr);
  // Checked before the contents, since a shared pointer would compare equal as text and yet be
  // owned twice.
  ASSERT_NE(copy->GetYAxisText(), chart.GetYAxisText());
  EXPECT_STREQ(copy->GetYAxisText(), "Height");
}

// Each setter is given the opposite of its pinned value and answers the pinned one. The fields are
// read as well, in case a setter answered correctly but stored the argument.
TEST_F(ChartStub, ItsPinnedSettingsIgnoreTheirArgument) {
  HuxChartStub chart(1, 2, 30, 10, HuxChartStub::kBase, HuxChartStub::kNatural);
  EXPECT_EQ(chart.SetAcceptDrop(1), 0);
  EXPECT_EQ(chart.SetChanged(1), 0);
  EXPECT_EQ(chart.SetCopyDraggable(1), 0);
  EXPECT_EQ(chart.SetDisabled(1), 0);
  EXPECT_EQ(chart.SetFocus(1), 0);
  EXPECT_EQ(chart.SetLinkDraggable(1), 0);
  EXPECT_EQ(chart.SetMoveDraggable(1), 0);
  EXPECT_EQ(chart.SetNoncurrent(0), 1);
  EXPECT_EQ(chart.SetHelpContext("topic"), nullptr);
  EXPECT_EQ(chart.disabled, 0);
  EXPECT_EQ(chart.helpContext, nullptr);
}

TEST_F(ChartStub, DrawsAFrameInTheAxisColourAndItsLabelCentred) {
  objecttest::RecordingDisplay display;
  HuxChartStub chart(0, 0, 1, 1, HuxChartStub::kPie2D, HuxChartStub::kNatural);
  chart.SetCoordinateType(2);
  // 100 by 50 pixels away from the origin; the drawing below starts at 0,0, so it is relative to
  // the placeholder itself.
  chart.SetRegion(Pixels(10, 10, 109, 59));
  chart.SetAxisColor(4, 0);
  FakeHandle live(chart);
  HuxEventStruct event(S_REDISPLAY, 0);
  EXPECT_EQ(chart.Draw(event, S_REDISPLAY), S_REDISPLAY);
  std::vector<std::string> kept;
  // Keeps just the unfilled frame of width 1, cut off before its background part, and the text
  // lines whole. Other drawing may come and go without failing the test, but the order of these
  // two still counts.
  for (const std::string& line : display.drawn)
    if (line.find("w1 fill0") != std::string::npos) kept.push_back(line.substr(0, line.find(" bg")));
    else if (line.compare(0, 4, "text") == 0) kept.push_back(line);
  // The frame is drawn in the colour the text then shows, set before both.
  EXPECT_EQ(kept, (std::vector<std::string>{"rect 0,0,99,49 w1 fill0", "text 0,0,99,49 \"HuxChart\" -1 22 -1 fill0 fg 4"}));
}

}  // namespace
