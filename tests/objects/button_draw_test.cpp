// A button the framework draws, through the display: the dotted default
// frame of edit mode around a face 5 pixels inside, the engraved text of a
// disabled button, and a pressed face's content one pixel down and right.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "objects/HuxButton.hpp"
#include "objects/HuxSystemColors.hpp"
#include "button_test_support.hpp"
#include "recording_display.hpp"

using buttontest::ButtonTest;
using buttontest::Pixels;
using objecttest::FakeHandle;
using objecttest::Only;
using objecttest::RecordingDisplay;

namespace {

std::string System(int32_t n) { return "#" + std::to_string(static_cast<int32_t>(HuxGetSystemColor(n))); }

class ButtonDraw : public ButtonTest {
 protected:
  ButtonDraw() {
    button.SetCoordinateType(2);
    button.SetRegion(Pixels(10, 10, 49, 29));
    button.SetOSDraw(0);
  }
  std::vector<std::string> DrawnFor(int32_t code) {
    display.drawn.clear();
    HuxEventStruct event(code, 0);
    button.Draw(event, code);
    return display.drawn;
  }
  RecordingDisplay display;
  HuxButton button{0, 0, 1, 1, "Go"};
};

TEST_F(ButtonDraw, InEditModeADefaultCapableButtonShowsADottedFrameRoundItsFace) {
  button.SetAllowDefault(1);
  button.SetEditMode(1);
  FakeHandle live(button);
  std::vector<std::string> drawn = DrawnFor(S_REDISPLAY);
  std::vector<std::string> rects = Only(drawn, "rect");
  ASSERT_GE(rects.size(), 3u);
  EXPECT_EQ(rects[0].substr(0, 23), "rect 0,0,39,19 w0 fill1") << "the room of the frame is filled";
  EXPECT_EQ(rects[1].substr(0, 23), "rect 0,0,39,19 w1 fill0") << "then the hollow frame";
  std::vector<std::string> lines = Only(drawn, "line");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].substr(0, 16), "line 5,14,34,14 ") << "the edge lies 5 pixels inside";
  EXPECT_EQ(rects[2].substr(0, 23), "rect 7,7,32,12 w0 fill1") << "the face inside the edge";
}

TEST_F(ButtonDraw, ADisabledButtonEngravesItsText) {
  button.SetDisabled(1);
  FakeHandle live(button);
  std::vector<std::string> texts = Only(DrawnFor(S_REDISPLAY), "text");
  ASSERT_EQ(texts.size(), 2u);
  const std::string highlight = System(HUX_SYSTEM_BUTTON_HIGHLIGHT), shadow = System(HUX_SYSTEM_BUTTON_SHADOW);
  EXPECT_NE(texts[0].find("fg " + highlight), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("fg " + shadow), std::string::npos) << texts[1];
  // The first copy lies one pixel right and down of the second.
  int l0, t0, l1, t1;
  ASSERT_EQ(std::sscanf(texts[0].c_str(), "text %d,%d", &l0, &t0), 2);
  ASSERT_EQ(std::sscanf(texts[1].c_str(), "text %d,%d", &l1, &t1), 2);
  EXPECT_EQ(l0, l1 + 1);
  EXPECT_EQ(t0, t1 + 1);
}

TEST_F(ButtonDraw, APressedFaceShowsItsContentOnePixelDownAndRight) {
  FakeHandle live(button);
  std::vector<std::string> up = Only(DrawnFor(S_REDISPLAY), "text");
  button.pressed = 1;
  std::vector<std::string> down = Only(DrawnFor(S_REDISPLAY), "text");
  ASSERT_EQ(up.size(), 1u);
  ASSERT_EQ(down.size(), 1u);
  int lu, tu, ld, td;
  ASSERT_EQ(std::sscanf(up[0].c_str(), "text %d,%d", &lu, &tu), 2);
  ASSERT_EQ(std::sscanf(down[0].c_str(), "text %d,%d", &ld, &td), 2);
  EXPECT_EQ(ld, lu + 1);
  EXPECT_EQ(td, tu + 1);
}

#ifndef _WIN32
// The pens and brushes of a paint stay in the display's cache: painting the
// buttons again makes none.
TEST(ButtonRepaint, MakesNoNewPenOrBrush) {
  objecttest::GlobalsScope globals;
  HuxDisplay display;
  HuxButton face(0, 0, 5, 1, "Face", nullptr, HuxButton::k3D), box(0, 2, 5, 1, "Box", nullptr, HuxButton::kCheckBox),
      dimmed(0, 4, 5, 1, "Dim", nullptr, HuxButton::kFlat);
  dimmed.SetDisabled(1);
  face.pressed = 1;
  std::vector<std::unique_ptr<FakeHandle>> live;
  for (HuxButton* b : {&face, &box, &dimmed}) {
    b->SetOSDraw(0);
    live.emplace_back(new FakeHandle(*b));
  }
  int context = 0;
  auto paint = [&] {
    display.BeginDraw(&context, nullptr, nullptr, nullptr);
    for (HuxButton* b : {&face, &box, &dimmed}) {
      HuxEventStruct redraw(S_REDISPLAY, 0);
      b->Draw(redraw, S_REDISPLAY);
    }
    display.EndDraw();
  };
  paint();  // the first paint fills the cache (unless an earlier test did)
  const int made = HuxHeadless::state.penBrushMade;
  paint();
  EXPECT_EQ(HuxHeadless::state.penBrushMade, made);
  live.clear();
  i18ntest::ResetI18n();
}
#endif

}  // namespace
