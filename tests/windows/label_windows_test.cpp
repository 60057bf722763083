// Prompts and groups on real windows with real input (SendInput): the
// prompt's "STATIC" control with its marked text and its size, its hot key
// moving the focus to the next object; the group box with its children
// inside the frame, its hot key and auto select under the arrow keys. The
// test pumps the messages itself, as the main loop's dispatch does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxGroup.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

using realinput::PressKey;
using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 120, kTop = 120, kWidth = 500, kHeight = 360;

std::string WindowText(HuxNativeHandle handle) {
  char text[256] = {};
  GetWindowTextA(AsWindow(handle), text, sizeof text);
  return text;
}

std::string ClassOf(HuxNativeHandle handle) {
  char name[64] = {};
  GetClassNameA(AsWindow(handle), name, sizeof name);
  return name;
}

class LabelWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    PressKey(VK_MENU, false);
    shownwindow::LetGoOfThePointer();
    Pump(30);
    ShownWindowTest::TearDown();
  }

  HuxButton* Field(int left, int top, const char* text, int32_t type = HuxButton::kNative) {
    auto* button = Placed(new HuxButton(0, 0, 1, 1, text, nullptr, type), left, top, left + 99, top + 23);
    button->SetAutoSize(0);
    if (type != HuxButton::kNative) button->SetHzJustify(0);
    return button;
  }

  void Key(WORD key) { shownwindow::Tap(key, 30, 100); }
  // Alt held, the key pressed.
  void AltKey(WORD key) { shownwindow::TapWith(VK_MENU, key, 30, 100); }
  // A real click at a point of the object's native window.
  void ClickAt(const HuxWindowObject& object, int x, int y) {
    RECT place;
    GetWindowRect(AsWindow(object.osHandle), &place);
    shownwindow::ClickAt(place.left + x, place.top + y);
  }
  void ArrowDownInGroup(uint8_t autoSelect, HuxButton*& small, HuxButton*& large);
  bool FocusReaches(const HuxWindowObject& object) {
    return PumpUntil([&] { return GetFocus() == AsWindow(object.osHandle); }, 1000);
  }

  objecttest::GlobalsScope globals;
};

TEST_F(LabelWindows, APromptIsAStaticControlWithItsHotKeyMarked) {
  auto* prompt = Placed(new HuxPrompt(0, 0, 1, "Save & Exit"), 20, 20, 219, 39);
  prompt->SetHotKey('s', 0);
  prompt->SetHzJustify(1);
  Add(prompt);
  EXPECT_EQ(ClassOf(prompt->osHandle), "Static");
  EXPECT_EQ(WindowText(prompt->osHandle), "&Save && Exit");
  EXPECT_EQ(GetWindowLongA(AsWindow(prompt->osHandle), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);
  prompt->SetText("R&D");
  EXPECT_EQ(WindowText(prompt->osHandle), "&R&&D");
}

// The text is measured in the prompt's font: a right-justified prompt keeps
// its right edge and grows to the left with a longer text.
TEST_F(LabelWindows, ARightJustifiedPromptGrowsToTheLeft) {
  auto* prompt = Placed(new HuxPrompt(0, 0, 1, "Short"), 20, 60, 319, 79);
  prompt->SetHzJustify(1);
  Add(prompt);
  RECT before;
  GetWindowRect(AsWindow(prompt->osHandle), &before);
  prompt->SetText("A much longer text than before");
  Pump(50);
  RECT after;
  GetWindowRect(AsWindow(prompt->osHandle), &after);
  EXPECT_EQ(after.right, before.right);
  EXPECT_LT(after.left, before.left);
  SIZE size;
  HDC context = GetDC(AsWindow(prompt->osHandle));
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(AsWindow(prompt->osHandle), WM_GETFONT, 0, 0));
  HGDIOBJ previous = SelectObject(context, font);
  GetTextExtentPoint32A(context, "A much longer text than before", 30, &size);
  SelectObject(context, previous);
  ReleaseDC(AsWindow(prompt->osHandle), context);
  EXPECT_EQ(after.right - after.left, size.cx + 1);
}

TEST_F(LabelWindows, AltAndThePromptsHotKeyGiveTheFocusToTheObjectAfterIt) {
  HuxButton* first = Add(Field(250, 20, "First"));
  auto* prompt = Placed(new HuxPrompt(0, 0, 1, "Name"), 20, 60, 119, 79);
  prompt->SetHotKey('n', 0);
  Add(prompt);
  HuxButton* name = Add(Field(250, 60, "Name field"));
  first->SetFocus(1);
  ASSERT_TRUE(FocusReaches(*first));
  AltKey('N');
  EXPECT_TRUE(FocusReaches(*name));
  EXPECT_EQ(name->focus, 1);
  EXPECT_EQ(first->focus, 0);
}

TEST_F(LabelWindows, AGroupBoxHoldsItsChildrenInsideItsFrame) {
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "R&D"), 20, 100, 219, 219);
  group->SetHotKey('r', 0);
  HuxButton* red = Field(0, 0, "Red", HuxButton::kRadioButton);
  group->Add(red);
  Add(group);
  EXPECT_EQ(ClassOf(group->osHandle), "Button");
  EXPECT_EQ(GetWindowLongA(AsWindow(group->osHandle), GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
  EXPECT_EQ(WindowText(group->osHandle), "&R&&D");
  EXPECT_EQ(GetParent(AsWindow(red->osHandle)), AsWindow(group->osHandle));
  RECT box, child;
  GetWindowRect(AsWindow(group->osHandle), &box);
  GetWindowRect(AsWindow(red->osHandle), &child);
  EXPECT_EQ(child.left - box.left, 2);
  EXPECT_EQ(child.top - box.top, 3 * HuxDisplay::cellHeight / 4);
  EXPECT_EQ(red->region.left, 0) << "the system's notice keeps the child's own region";
  EXPECT_EQ(red->region.top, 0);
}

// Without a border the group is a plain framework window: the title is its
// window text and its children start at its corner.
TEST_F(LabelWindows, AGroupWithoutABorderIsAFrameworkWindowWithoutAnOffset) {
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "Plain"), 20, 100, 219, 219);
  group->SetBordered(0);
  HuxButton* child = Field(0, 0, "Child", HuxButton::kCheckBox);
  group->Add(child);
  Add(group);
  EXPECT_EQ(ClassOf(group->osHandle), "HuxWindow");
  EXPECT_EQ(WindowText(group->osHandle), "Plain");
  RECT box, inside;
  GetWindowRect(AsWindow(group->osHandle), &box);
  GetWindowRect(AsWindow(child->osHandle), &inside);
  EXPECT_EQ(inside.left - box.left, 0);
  EXPECT_EQ(inside.top - box.top, 0);
}

// The window passes its prompt's colour message on: the text in the
// system's window text, engraved grey when disabled, on a brush of the cache.
TEST_F(LabelWindows, APromptPaintedByTheSystemTakesItsColoursFromItsPalette) {
  auto* plain = Add(Placed(new HuxPrompt(0, 0, 1, "Plain"), 20, 20, 219, 39));
  auto* disabled = Placed(new HuxPrompt(0, 0, 1, "Disabled"), 20, 60, 219, 79);
  disabled->SetDisabled(1);
  Add(disabled);
  auto colours = [&](HuxPrompt& prompt) {
    HWND control = AsWindow(prompt.osHandle);
    HDC context = GetDC(control);
    LRESULT brush = SendMessageA(AsWindow(window->osHandle), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                                 reinterpret_cast<LPARAM>(control));
    COLORREF text = GetTextColor(context);
    ReleaseDC(control, context);
    EXPECT_NE(brush, 0);
    return text;
  };
  EXPECT_EQ(colours(*plain), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(colours(*disabled), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(LabelWindows, AltAndTheGroupsHotKeyGiveTheFocusToItsChild) {
  HuxButton* first = Add(Field(250, 20, "First"));
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "Colours"), 20, 100, 219, 219);
  group->SetHotKey('c', 0);
  HuxButton* red = Field(0, 0, "Red", HuxButton::kRadioButton);
  group->Add(red);
  group->Add(Field(0, 30, "Green", HuxButton::kRadioButton));
  Add(group);
  first->SetFocus(1);
  ASSERT_TRUE(FocusReaches(*first));
  AltKey('C');
  EXPECT_TRUE(FocusReaches(*red));
}

// Presses on a prompt and on a group's frame and title go no further: the
// focus stays where it was and nothing is selected.
TEST_F(LabelWindows, ClicksOnAPromptOrAGroupsFrameDoNothing) {
  HuxButton* field = Add(Field(250, 20, "Field"));
  auto* prompt = Add(Placed(new HuxPrompt(0, 0, 1, "Click me"), 20, 20, 219, 39));
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "Frame"), 20, 100, 219, 239);
  HuxButton* inside = Field(10, 10, "Inside", HuxButton::kRadioButton);
  group->Add(inside);
  Add(group);
  field->SetFocus(1);
  ASSERT_TRUE(FocusReaches(*field));
  ClickAt(*prompt, 5, 5);
  ClickAt(*group, 4, 4);        // the title's row, left of the title
  ClickAt(*group, 100, 130);    // inside the frame, below the child
  ClickAt(*group, 199, 70);     // on the frame's right side
  EXPECT_EQ(GetFocus(), AsWindow(field->osHandle));
  EXPECT_EQ(inside->selected, 0);
  EXPECT_EQ(inside->focus, 0);
  EXPECT_EQ(GetForegroundWindow(), AsWindow(window->GetOSHandle(2)));
}

// A group of two radio buttons, the first focused, then Down pressed.
void LabelWindows::ArrowDownInGroup(uint8_t autoSelect, HuxButton*& small, HuxButton*& large) {
  auto* group = Placed(new HuxGroup(0, 0, 1, 1, "Size"), 20, 100, 219, 239);
  group->SetAutoSelect(autoSelect);
  small = Field(0, 0, "Small", HuxButton::kRadioButton);
  large = Field(0, 30, "Large", HuxButton::kRadioButton);
  group->Add(small);
  group->Add(large);
  Add(group);
  small->SetFocus(1);
  ASSERT_TRUE(FocusReaches(*small));
  EXPECT_EQ(small->selected, autoSelect);
  Key(VK_DOWN);
  ASSERT_TRUE(FocusReaches(*large));
}

TEST_F(LabelWindows, WithAutoSelectTheArrowKeysSelectEachRadioButtonInTurn) {
  HuxButton* small = nullptr;
  HuxButton* large = nullptr;
  ArrowDownInGroup(1, small, large);
  EXPECT_EQ(large->selected, 1);
  EXPECT_EQ(small->selected, 0);
  EXPECT_EQ(SendMessageA(AsWindow(large->osHandle), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(AsWindow(small->osHandle), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(LabelWindows, WithoutAutoSelectTheFocusMovesWithoutSelecting) {
  HuxButton* small = nullptr;
  HuxButton* large = nullptr;
  ArrowDownInGroup(0, small, large);
  EXPECT_EQ(large->selected, 0);
}

}  // namespace
