// Buttons on real windows with real input (SendInput: the pointer moved on
// the screen, its button and keys pressed): a click, Space and Return, the
// auto repeat's timing, the pressed look of a button the framework draws on
// the screen, and the default style following the focus. The test pumps the
// messages itself, as the main loop's dispatch does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

using realinput::MovePointer;
using realinput::PressKey;
using realinput::PressLeftButton;

using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::Shot;
using windowtest::AsWindow;

namespace {

// Drives buttons in a shown window with pointer and key input and checks what comes out: the codes
// the user function receives, the control's style bits or the pixels on the screen. Add places a
// button with Record as its user function, the input helpers act on it, and Pump handles the
// messages before a test looks at the result. Record is a plain function, so its results lie in
// file-wide vectors, which SetUp empties before each test.
constexpr int kLeft = 100, kTop = 100, kWidth = 400, kHeight = 300;

// When each action reached the user function, in milliseconds; the focus
// entering and leaving reach it too and are not counted.
std::vector<DWORD> actions;
// Grows together with actions, but some tests clear only this vector midway, so the two may differ
// in length.
std::vector<int32_t> codes;
// Only 1002, the action, and 1012, the double click's code, are kept; other codes return before
// either vector changes. GetTickCount moves in steps of some 10 to 16 ms, so checks on these times
// need slack.
int32_t Record(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code != 1002 && code != 1012) return 0;
  actions.push_back(GetTickCount());
  codes.push_back(code);
  return 0;
}

// The point is in screen coordinates, as GetWindowRect gives them, and can go straight to
// MovePointer. The button must have its native control already.
POINT CentreOf(const HuxButton& button) {
  RECT place;
  GetWindowRect(AsWindow(button.osHandle), &place);
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

class ButtonWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void SetUp() override {
    actions.clear();
    codes.clear();
    ShownWindowTest::SetUp();
  }
  // An ASSERT that fails midway, as one in the auto repeat test could, ends the test body with the
  // mouse button still down, so the pointer is let go and the messages are pumped while the window
  // still exists.
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    Pump(50);
    window->SetDefaultButton(nullptr, 1);
    window->SetDefaultButton(nullptr, 0);
    ShownWindowTest::TearDown();
  }

  // A button of the type at pixels inside the window, with the recording
  // user function.
  HuxButton* Add(int left, int top, const char* text, int32_t type = HuxButton::kNative,
                 const std::function<void(HuxButton&)>& set = nullptr) {
    // The corners are inclusive: left + 99 and top + 29 make a button of 100 by 30 pixels.
    auto* button = shownwindow::Placed(new HuxButton(0, 0, 1, 1, text, nullptr, type), left, top, left + 99, top + 29);
    button->SetAutoSize(0);
    button->SetUserFunction(Record);
    // Runs after the defaults above, so it can override the auto size or the user function, and
    // before the button joins the shown window, so the native control is made with these settings.
    if (set) set(*button);
    return ShownWindowTest::Add(button);
  }

  void Click(const HuxButton& button) {
    POINT centre = CentreOf(button);
    shownwindow::ClickAt(centre.x, centre.y);
  }

  void Key(WORD key) { shownwindow::Tap(key, 30, 100); }

  objecttest::GlobalsScope globals;
};

TEST_F(ButtonWindows, AClickRunsTheUserFunctionOnce) {
  HuxButton* button = Add(20, 20, "Click");
  Click(*button);
  EXPECT_EQ(codes, std::vector<int32_t>{1002});
}

TEST_F(ButtonWindows, WithSendOnDownClickThePressActs) {
  HuxButton* button = Add(20, 20, "Down", HuxButton::kNative, [](HuxButton& b) { b.SetSendOnDownClick(1); });
  POINT centre = CentreOf(*button);
  MovePointer(centre.x, centre.y);
  Pump(50);
  PressLeftButton(true);
  Pump(100);
  EXPECT_EQ(codes, std::vector<int32_t>{1002}) << "at the press";
  PressLeftButton(false);
  Pump(100);
  EXPECT_EQ(codes, std::vector<int32_t>{1002}) << "and not again at the release";
}

// The second press of a double click acts as a press and, with send on
// double click, gives the double click's code.
TEST_F(ButtonWindows, ADoubleClickGivesItsCodeOnlyWithSendOnDoubleClick) {
  // One button for each setting, at y 20 and 70; the first stays in the window while the second is
  // tested.
  for (uint8_t sendOnDoubleClick : {0, 1}) {
    SCOPED_TRACE(sendOnDoubleClick);
    codes.clear();
    HuxButton* button = Add(20, 20 + 50 * sendOnDoubleClick, "Twice", HuxButton::kNative,
                            [&](HuxButton& b) { b.SetSendOnDoubleClick(sendOnDoubleClick); });
    POINT centre = CentreOf(*button);
    MovePointer(centre.x, centre.y);
    Pump(50);
    for (int click = 0; click < 2; ++click) {
      PressLeftButton(true);
      // Short pauses keep both presses well inside the system's double-click time, 500 ms by
      // default.
      Pump(20);
      PressLeftButton(false);
      Pump(20);
    }
    Pump(100);
    // With the setting on, 1012 lies between the two actions, because it comes with the second
    // press.
    if (sendOnDoubleClick)
      EXPECT_EQ(codes, (std::vector<int32_t>{1002, 1012, 1002}));
    else
      EXPECT_EQ(codes, (std::vector<int32_t>{1002, 1002}));
    MovePointer(kLeft + kWidth - 10, kTop + kHeight - 10);
    Pump(600);  // no double click with the next button
  }
}

TEST_F(ButtonWindows, SpaceActsOnTheFocusedButton) {
  HuxButton* button = Add(20, 20, "Space");
  button->SetFocus(1);
  Pump(50);
  // Keys go to the window with the system focus, so without this check a missing action would say
  // nothing about the button.
  ASSERT_EQ(GetFocus(), AsWindow(button->osHandle));
  Key(VK_SPACE);
  EXPECT_EQ(codes, std::vector<int32_t>{1002});
}

TEST_F(ButtonWindows, ReturnActsOnAPushButtonAndIsLeftByARadioButton) {
  HuxButton* push = Add(20, 20, "Push");
  HuxButton* radio = Add(20, 80, "Radio", HuxButton::kRadioButton, [](HuxButton& b) { b.SetHzJustify(0); });
  push->SetFocus(1);
  Pump(50);
  ASSERT_EQ(GetFocus(), AsWindow(push->osHandle));
  Key(VK_RETURN);
  EXPECT_EQ(codes, std::vector<int32_t>{1002}) << "once, at the key's press";
  codes.clear();
  radio->SetFocus(1);
  Pump(50);
  // SendMessage returns the window procedure's own answer, which a real key does not show. The key
  // tapped next takes the whole path through the message queue.
  EXPECT_EQ(SendMessageA(AsWindow(radio->osHandle), WM_KEYDOWN, VK_RETURN, 0), -2);
  Key(VK_RETURN);
  EXPECT_TRUE(codes.empty()) << "a radio button takes no Return";
}

TEST_F(ButtonWindows, ReturnPressesTheDefaultButtonWhereverTheFocusIs) {
  HuxButton* ok = Add(20, 20, "OK", HuxButton::kNative, [](HuxButton& b) { b.SetAllowDefault(1); });
  // The box loses the user function Add gave it, so a recorded 1002 can only come from OK although
  // the focus is on the box.
  HuxButton* box = Add(20, 80, "Box", HuxButton::kCheckBox, [](HuxButton& b) {
    b.SetHzJustify(0);
    b.SetUserFunction(nullptr);
  });
  window->SetDefaultButton(ok, 1);
  box->SetFocus(1);
  Pump(50);
  Key(VK_RETURN);
  EXPECT_EQ(codes, std::vector<int32_t>{1002});
}

// The first repeat comes after 250 ms and then one every 50 ms while the
// control is pushed; off the button the timer runs on without acting.
TEST_F(ButtonWindows, HeldDownAnAutoRepeatButtonRepeatsWhileThePointerIsOnIt) {
  HuxButton* button = Add(20, 20, "Repeat", HuxButton::kNative, [](HuxButton& b) { b.SetAutoRepeat(1); });
  POINT centre = CentreOf(*button);
  MovePointer(centre.x, centre.y);
  Pump(50);
  PressLeftButton(true);
  DWORD pressed = GetTickCount();
  Pump(200);
  EXPECT_TRUE(actions.empty()) << "nothing before the delay";
  Pump(560);
  // Some 760 ms of holding allow about eleven actions, one at 250 ms and then one every 50 ms.
  // Five are enough on a slow machine, and the lines below need at least two: they read the first
  // and divide by size() - 1.
  ASSERT_GE(actions.size(), 5u);
  DWORD first = actions[0] - pressed;
  // The 250 ms delay may read up to 20 ms short because of the coarse tick counter, and up to 150
  // ms long on a busy machine.
  EXPECT_GE(first, 230u);
  EXPECT_LE(first, 400u);
  // The mean gap: n actions enclose n - 1 intervals, so five actions spread over 200 ms give 50.
  double interval = static_cast<double>(actions.back() - actions.front()) / static_cast<double>(actions.size() - 1);
  EXPECT_GE(interval, 40.0);
  EXPECT_LE(interval, 90.0);

  MovePointer(kLeft + kWidth - 10, kTop + kHeight - 10);
  // A repeat already under way may still arrive here, before the count is taken.
  Pump(100);
  size_t offBefore = actions.size();
  Pump(300);
  EXPECT_LE(actions.size(), offBefore) << "no repeats while the pointer is off the button";
  MovePointer(centre.x, centre.y);
  Pump(100);
  size_t back = actions.size();
  Pump(300);
  // 300 ms hold about six repeats; half of them are asked for.
  EXPECT_GE(actions.size(), back + 3) << "the repeats go on once the pointer is back";
  PressLeftButton(false);
  Pump(100);
  size_t released = actions.size();
  Pump(200);
  EXPECT_EQ(actions.size(), released) << "the release stops them";
}

// Pressed, a 3-D button the framework draws shows its edge sunken and its
// content one pixel further right and down.
TEST_F(ButtonWindows, APressedOwnerDrawnButtonSinksAndMovesItsContent) {
  HuxButton* button = Add(20, 20, "WWWW", HuxButton::k3D, [](HuxButton& b) { b.SetOSDraw(0); });
  MovePointer(kLeft + kWidth - 10, kTop + kHeight - 10);
  Pump(200);
  HWND own = AsWindow(button->osHandle);
  // The low four bits of a button's style hold its kind, so they are compared as one value and not
  // bit by bit.
  ASSERT_EQ(GetWindowLongA(own, GWL_STYLE) & 0xF, BS_OWNERDRAW);
  Shot before(own);
  POINT centre = CentreOf(*button);
  MovePointer(centre.x, centre.y);
  Pump(50);
  PressLeftButton(true);
  Pump(200);
  Shot down(own);
  PressLeftButton(false);
  Pump(200);
  Shot after(own);

  // Opposite corners are compared, since the lit and the shaded edges trade places when the button
  // sinks.
  EXPECT_NE(before.At(0, 0), down.At(0, 0)) << "the outer edge changes from raised to sunken";
  EXPECT_EQ(before.At(before.width - 1, before.height - 1) != down.At(down.width - 1, down.height - 1), true);
  // The middle, away from the edges and the focus frame, moved by one pixel.
  int differing = 0, shifted = 0, inked = 0;
  // For a button of 100 by 30 pixels x runs from 12 to 86 and y from 8 to 20. The shifted reads at
  // x + 1 and y + 1 reach 87 and 21, which leaves the same margins of 12 and 8 on the far sides.
  for (int y = 8; y < before.height - 9; ++y)
    for (int x = 12; x < before.width - 13; ++x) {
      // The pixel at (12, 8) stands for the background. A middle of one colour would pass the
      // shift check without any text, so enough pixels of another colour must be found.
      if (before.At(x, y) != before.At(12, 8)) ++inked;
      if (down.At(x + 1, y + 1) != before.At(x, y)) ++shifted;
      if (down.At(x, y) != before.At(x, y)) ++differing;
    }
  EXPECT_GT(inked, 20) << "the text shows in the middle";
  EXPECT_EQ(shifted, 0) << "every pixel of the middle lies one down and right";
  EXPECT_GT(differing, 0);
  int restored = 0;
  for (int y = 8; y < before.height - 9; ++y)
    for (int x = 12; x < before.width - 13; ++x)
      if (after.At(x, y) != before.At(x, y)) ++restored;
  EXPECT_EQ(restored, 0) << "released, it is back where it was";
}

TEST_F(ButtonWindows, TheDefaultStyleFollowsTheFocus) {
  auto mayBeDefault = [](HuxButton& b) { b.SetAllowDefault(1); };
  HuxButton* ok = Add(20, 20, "OK", HuxButton::kNative, mayBeDefault);
  HuxButton* apply = Add(140, 20, "Apply", HuxButton::kNative, mayBeDefault);
  HuxButton* box = Add(20, 80, "Box", HuxButton::kCheckBox, [](HuxButton& b) { b.SetHzJustify(0); });
  auto isDefault = [](HuxButton* b) {
    return (GetWindowLongA(AsWindow(b->osHandle), GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
  };
  window->SetDefaultButton(ok, 1);
  Pump(50);
  EXPECT_TRUE(isDefault(ok));
  EXPECT_FALSE(isDefault(apply));
  apply->SetFocus(1);
  Pump(50);
  EXPECT_TRUE(isDefault(apply));
  EXPECT_FALSE(isDefault(ok)) << "the focused button takes the default";
  // The box cannot take the default style, so when the focus leaves Apply for it, the look goes
  // back to OK.
  box->SetFocus(1);
  Pump(50);
  EXPECT_TRUE(isDefault(ok)) << "back to the declared one";
  EXPECT_FALSE(isDefault(apply));
  // The button kinds share these four bits, so writing the default style here would replace
  // BS_CHECKBOX and make the box a push button.
  EXPECT_EQ(GetWindowLongA(AsWindow(box->osHandle), GWL_STYLE) & 0xF, BS_CHECKBOX) << "a check box keeps its style";
}

// A check box told that the default changed keeps being a check box.
TEST_F(ButtonWindows, ADeclaredDefaultCheckBoxKeepsItsStyle) {
  HuxButton* box = Add(20, 80, "Box", HuxButton::kCheckBox, [](HuxButton& b) {
    b.SetHzJustify(0);
    b.SetAllowDefault(1);
  });
  // Only a control the system draws has BS_CHECKBOX to lose; an owner-drawn one would hold
  // BS_OWNERDRAW there.
  ASSERT_TRUE(box->DrawnBySystem());
  window->SetDefaultButton(box, 1);
  Pump(50);
  EXPECT_EQ(GetWindowLongA(AsWindow(box->osHandle), GWL_STYLE) & 0xF, BS_CHECKBOX);
}

TEST_F(ButtonWindows, PaletteDataMakesASystemDrawnButtonOwnerDrawn) {
  HuxButton* button = Add(20, 20, "Colour");
  // The old handle is kept because button->osHandle is replaced below; IsWindow on it then tells a
  // control made anew from one whose style was changed in place.
  HWND before = AsWindow(button->osHandle);
  ASSERT_EQ(GetWindowLongA(before, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
  button->SetPaletteData(new HuxPaletteData(uint8_t{0}));
  ASSERT_NE(button->osHandle, nullptr);
  EXPECT_EQ(GetWindowLongA(AsWindow(button->osHandle), GWL_STYLE) & 0xF, BS_OWNERDRAW);
  EXPECT_FALSE(IsWindow(before)) << "the control was made again";
}

TEST_F(ButtonWindows, AnAutoSizedButtonTakesItsHeight) {
  // Turns the auto size back on after Add has switched it off.
  HuxButton* button = Add(20, 20, "Sized", HuxButton::kNative, [](HuxButton& b) { b.SetAutoSize(1); });
  RECT place;
  GetWindowRect(AsWindow(button->osHandle), &place);
  // GetWindowRect answers in screen coordinates. Both corners of the rectangle, passed as two
  // points, are mapped into the window, where the button was placed.
  MapWindowPoints(nullptr, AsWindow(window->osHandle), reinterpret_cast<POINT*>(&place), 2);
  // Placed from y 20 to 50, the button shrinks from 30 to 23 pixels, so its top moves down to 27.
  EXPECT_EQ(place.bottom - place.top, 23);
  EXPECT_EQ(place.bottom, 50) << "the bottom edge stays";
}

}  // namespace
