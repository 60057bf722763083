// Default buttons and Escape on real windows, with real keys from the X side
// (xdotool). A window read from a data file, whose second button is its
// declared default, shows that button as the default as soon as it is shown
// (the system's default style where the system draws the buttons, the frame
// the framework draws where it does), on the screen as well; Return presses
// it; Tab to the other button moves the default look there, and the look
// comes back with the focus. A modal dialog answers Escape as its Cancel
// button does. The test pumps the messages itself while the window shows, as
// the main loop's dispatch does; the dialog runs its own loop, and a timer of
// the test's thread gives the input. Screenshots:
// build/windows/screenshots/default_button_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "modal_script_support.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "window_test_support.hpp"

using modalscript::Script;
using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::Shot;
using windowtest::AsWindow;

namespace {

constexpr int32_t kPixel = 2;
constexpr LONG kStyleKind = 0xF;
const char* const kTitle = "Vorn defaults";

// The names of the buttons whose action ran, in order.
std::vector<std::string> pressed;
int32_t NotePress(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == HuxButton::kAction) pressed.push_back(object->stringID);
  return 0;
}

const HuxNameStruct userFunctions[] = {{"NotePress", NotePress}, {}};

const HuxReadFunctionStruct windowClasses[] = {
    {HuxBorder::classID, HuxBorder::className, HuxBorder::Read},
    {HuxButton::classID, HuxButton::className, HuxButton::Read},
    {HuxMaximizeButton::classID, HuxMaximizeButton::className, HuxMaximizeButton::Read},
    {HuxMinimizeButton::classID, HuxMinimizeButton::className, HuxMinimizeButton::Read},
    {HuxSystemButton::classID, HuxSystemButton::className, HuxSystemButton::Read},
    {HuxTitle::classID, HuxTitle::className, HuxTitle::Read},
    {},
};

HuxButton* NamedButton(const char* name, int32_t type, int left, int top, int width) {
  auto* button = Placed(new HuxButton(0, 0, 1, 1, name, nullptr, type), left, top, left + width - 1, top + 22);
  button->SetStringID(name);
  button->SetUserFunction(NotePress);
  return button;
}

// Whether the button's outermost pixels are dark on every side: the default
// frame, the system's or the framework's. A plain button's top and left
// edges are lit.
bool FramedAsDefault(const HuxButton& button) {
  Shot shot(AsWindow(button.osHandle));
  auto dark = [](COLORREF c) { return GetRValue(c) < 200 && GetGValue(c) < 200 && GetBValue(c) < 200; };
  for (int x = 0; x < shot.width; ++x)
    if (!dark(shot.At(x, 0)) || !dark(shot.At(x, shot.height - 1))) return false;
  for (int y = 0; y < shot.height; ++y)
    if (!dark(shot.At(0, y)) || !dark(shot.At(shot.width - 1, y))) return false;
  return true;
}

// How the window's two buttons are made: drawn by the system or by the
// framework, whether they may be the default, and whether the second is
// the declared default.
struct Buttons {
  uint8_t osDraw;
  uint8_t allowDefault;
  bool secondDeclared;
};

// Each step's key moves the focus; then the buttons that look the
// default are the ones given, and Return presses the one named.
struct Step {
  const char* name;
  const char* key;  // null: the window as it was shown
  const char* focused;
  std::vector<std::string> lookDefault;
  const char* returnPresses;  // null: Return is not pressed
  const char* shot;           // the screenshot's name after the test's, null for none
};

class DefaultButtonWindows : public ::testing::Test {
 protected:
  DefaultButtonWindows() {
    i18ntest::ResetI18n();
    pressed.clear();
  }
  ~DefaultButtonWindows() override {
    application.reset();
    i18ntest::ResetI18n();
  }

  HuxWindowManager* Manager() { return dynamic_cast<HuxWindowManager*>(applicationWindowManager); }

  // A titled window with an option and two buttons written into a data file.
  void WriteWindow(const Buttons& kind) {
    HuxStorage storage(file.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    HuxObjectPersistence persistence(&storage);
    persistence.SetUserFunctionTable(userFunctions);
    HuxWindow window(200, 200, 340, 110);
    window.SetCoordinateType(kPixel);
    window.SetStringID("Defaults");
    auto* title = new HuxStringData(kTitle);
    title->SetStringID("title");
    window.AddDecorations(title);
    HuxButton* option = NamedButton("remember", HuxButton::kCheckBox, 20, 20, 200);
    option->SetHzJustify(0);
    window.Add(option);
    for (HuxButton* button : {NamedButton("first", HuxButton::kNative, 20, 60, 110),
                              NamedButton("second", HuxButton::kNative, 150, 60, 110)}) {
      button->SetAllowDefault(kind.allowDefault);
      button->SetOSDraw(kind.osDraw);
      window.Add(button);
    }
    if (kind.secondDeclared) window.SetDefaultButton(static_cast<HuxButton*>(window.last), 1);
    ASSERT_EQ(window.Write(&persistence), 0);
    ASSERT_EQ(storage.Save(0), 0);
  }

  // The window read from the file and added to the window manager, which
  // shows it; once it is active its first child, the option, has the focus.
  void ReadAndShow() {
    HuxStorage storage(file.c_str(), HUX_STORAGE_READ);
    HuxObjectPersistence persistence(&storage);
    persistence.SetObjectClassTable(windowClasses);
    persistence.SetUserFunctionTable(userFunctions);
    shown = static_cast<HuxWindow*>(HuxWindow::Read("Defaults", &persistence));
    ASSERT_EQ(shown->error, 0);
    Manager()->Add(shown);
    EXPECT_TRUE(PumpUntil([&] { return Button("remember")->focus != 0; }, 5000)) << "the window became active";
    Pump(500);
  }

  HuxButton* Button(const char* name) { return static_cast<HuxButton*>(shown->FindByStringID(name)); }

  // A real key to the window; the messages are pumped until done answers
  // true (false when it did not in time).
  bool Key(const std::string& key, const std::function<bool()>& done) {
    EXPECT_TRUE(realinput::StartOnXSide("xdotool search --name \"^" + std::string(kTitle) +
                                        "$\" windowfocus --sync key " + key));
    const bool seen = PumpUntil(done, 5000);
    Pump(300);  // painted
    return seen;
  }

  void CheckSteps(const Buttons& kind, const std::vector<Step>& steps, const std::string& shotName) {
    WriteWindow(kind);
    ReadAndShow();
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      HuxButton* focused = Button(step.focused);
      if (step.key != nullptr) {
        EXPECT_TRUE(Key(step.key, [&] { return focused->focus != 0; }));
      }
      EXPECT_EQ(GetFocus(), AsWindow(focused->osHandle));
      if (step.shot != nullptr) {
        EXPECT_TRUE(shownwindow::KeepScreenshot(shotName + step.shot));
      }
      for (const char* name : {"first", "second"}) {
        const bool lookDefault =
            std::find(step.lookDefault.begin(), step.lookDefault.end(), name) != step.lookDefault.end();
        const LONG style = GetWindowLongA(AsWindow(Button(name)->osHandle), GWL_STYLE) & kStyleKind;
        EXPECT_EQ(style, kind.osDraw ? (lookDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) : BS_OWNERDRAW) << name;
        EXPECT_EQ(FramedAsDefault(*Button(name)), lookDefault) << name << "'s frame on the screen";
      }
      if (step.returnPresses == nullptr) continue;
      const size_t before = pressed.size();
      EXPECT_TRUE(Key("Return", [&] { return pressed.size() > before; }));
      std::vector<std::string> expected(pressed.begin(), pressed.begin() + static_cast<std::ptrdiff_t>(before));
      expected.push_back(step.returnPresses);
      EXPECT_EQ(pressed, expected) << "Return pressed one button once";
    }
    delete Manager()->Subtract(shown);
    shown = nullptr;
  }

  char program[8] = "program";
  char* arguments[1] = {program};
  std::unique_ptr<HuxApplication> application{new HuxApplication(1, arguments)};
  filetest::TempDirectory temp;
  std::string file = temp.Path("defaults.vrn");
  HuxWindow* shown = nullptr;  // the window manager's
};

// The declared default shows from the start; a button that may be the
// default takes the look with the focus, and the declared one gets it back.
const std::vector<Step> kDeclaredSteps = {
    {"shown with the option focused, the declared default", nullptr, "remember", {"second"}, "second", ""},
    {"Tab to the first button takes the default look", "Tab", "first", {"first"}, "first", "_tab"},
    {"Tab on to the declared default", "Tab", "second", {"second"}, "second", nullptr},
    {"Shift+Tab back to the first button", "shift+Tab", "first", {"first"}, "first", nullptr},
    {"Shift+Tab back to the option gives the look back", "shift+Tab", "remember", {"second"}, "second", nullptr},
};

TEST_F(DefaultButtonWindows, ASystemDrawnDefaultReadFromAFileShowsAndFollowsTheFocus) {
  CheckSteps({1, 1, true}, kDeclaredSteps, "default_button_system");
}

TEST_F(DefaultButtonWindows, AFrameworkDrawnDefaultReadFromAFileShowsAndFollowsTheFocus) {
  CheckSteps({0, 1, true}, kDeclaredSteps, "default_button_framework");
}

// Push buttons that may not be the default, in a window without one: the
// focused one looks the default while it has the focus, and Return
// presses it.
TEST_F(DefaultButtonWindows, AFocusedPushButtonLooksTheDefault) {
  CheckSteps({1, 0, false},
             {
                 {"shown with the option focused, none", nullptr, "remember", {}, nullptr, nullptr},
                 {"Tab to the first button", "Tab", "first", {"first"}, "first", "_tab"},
                 {"Tab on to the second", "Tab", "second", {"second"}, "second", nullptr},
                 {"Tab back to the option, none", "Tab", "remember", {}, nullptr, nullptr},
             },
             "default_button_plain");
}

// The focus on the default OK button, as a dialog opens: Escape answers as
// Cancel does, its action included.
TEST_F(DefaultButtonWindows, EscapeInAModalDialogAnswersAsItsCancelButton) {
  HuxDialogWindow dialog(300, 300, 260, 80);
  dialog.SetCoordinateType(kPixel);
  dialog.AddDecorations(new HuxStringData("Vorn options"));
  HuxButton* ok = NamedButton("ok", HuxButton::kNative, 20, 30, 100);
  HuxButton* cancel = NamedButton("cancel", HuxButton::kNative, 140, 30, 100);
  for (HuxButton* button : {ok, cancel}) {
    button->SetAllowDefault(1);
    button->SetSendMessage(1);
    dialog.Add(button);
  }
  ok->SetValue(S_DLG_OK);
  cancel->SetValue(S_DLG_CANCEL);
  dialog.SetDefaultButton(ok, 1);
  DWORD seenSince = 0;
  bool okFocused = false;
  Script script({[&] {
    const HWND frame = dialog.osHandle != nullptr ? AsWindow(dialog.GetOSHandle(2)) : nullptr;
    if (frame == nullptr || !IsWindowVisible(frame) || !ok->focus) return false;
    if (seenSince == 0) seenSince = GetTickCount();
    if (GetTickCount() - seenSince < 500) return false;
    okFocused = GetFocus() == AsWindow(ok->osHandle);
    return modalscript::KeyTo(frame, "Escape");
  }});
  EXPECT_EQ(dialog.RunModal(0), S_DLG_CANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(script.TimedOut());
  EXPECT_TRUE(okFocused);
  EXPECT_EQ(pressed, std::vector<std::string>{"cancel"});
}

}  // namespace
