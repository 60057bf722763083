// The closed combo box as the framework draws it: border, the arrow button
// with its raised edge, light grey face and down arrow at the face's
// centre, the background beside it and the text at the top left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxComboBoxDraw.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

namespace {

class ComboBoxDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = globalDisplay;
    globalDisplay = &display;
    combo.SetCoordinateType(2);
    combo.SetRegion(HuxPixelRegion(0, 0, 99, 19));
    combo.SetViewOnly(1);
    combo.Add(new HuxString(0, 0, 10, "chosen"))->SetSelected(1);
  }
  void TearDown() override {
    globalDisplay = previous;
    i18ntest::ResetI18n();
  }
  bool Drew(const std::string& start) const {
    return std::any_of(display.drawn.begin(), display.drawn.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  }

  objecttest::GlobalsScope globals;
  objecttest::RecordingDisplay display;
  HuxDisplay* previous = nullptr;
  HuxComboBox combo{0, 0, 10, 5};
};

TEST_F(ComboBoxDraw, TheArrowButtonSitsAtTheRightWithItsArrowAtTheFacesCentre) {
  EXPECT_EQ(HuxDrawComboBox(combo, S_REDISPLAY), S_REDISPLAY);
  // Inside the border (0..99, 0..19 less two rings: 2..97, 2..17) the
  // button takes the 16 pixels at the right, 82..97; its edge two rings,
  // so the face is 84..95, 4..15 with its centre at 90, 10.
  EXPECT_TRUE(Drew("rect 84,4,95,15 w0 fill1 bg 7")) << testing::PrintToString(display.drawn);
  for (const char* row : {"line 87,8,93,8 w1 fg 0", "line 88,9,92,9 w1 fg 0", "line 89,10,91,10 w1 fg 0",
                          "pixel 90,11 0"})
    EXPECT_TRUE(Drew(row)) << row;
  // The box's background ends left of the button, and the text is drawn
  // there at the top left.
  EXPECT_TRUE(Drew("rect 2,2,81,17 w0 fill1")) << testing::PrintToString(display.drawn);
  EXPECT_TRUE(Drew("text 2,2,81,17 \"chosen\" -1 00 -1 fill0"));
}

TEST_F(ComboBoxDraw, OnlyARedisplayDrawsTheText) {
  HuxDrawComboBox(combo, S_FOCUS_GAINED);
  EXPECT_FALSE(Drew("text "));
  for (int32_t code : {S_REDISPLAY_DATA, S_REDISPLAY_REGION}) {
    display.drawn.clear();
    HuxDrawComboBox(combo, code);
    EXPECT_TRUE(Drew("text ")) << code;
  }
}

}  // namespace
