// The decorations on real native windows under Wine: they become the frame's
// styles, borrow its handle while it lives, the title's text is the caption
// from the moment the frame exists, and the border's width is the system's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxDialogWindow.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"
#include "window_test_support.hpp"

namespace {

using windowtest::AsWindow;

// Makes hidden windows with decorations and compares them with what the system reports: styles,
// caption and system menu; the border width test works on the objects alone. A test that needs a
// frame builds the objects, calls Make, asks GetOSHandle(2) for the frame's handle and ends with
// Release. The system menu tests share SystemMenuWindow, whose items report a choice through
// NoteChoice into chosen.
class DecorationsWindows : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
  // Test windows stay hidden: Wine waits for a shown top-level window to be
  // taken off the screen when it goes.
  static void Make(HuxWindowObject& object) {
    object.visible = 0;
    object.SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  static void Release(HuxWindowObject& object) { object.SendSelf(S_RELEASE_NATIVE_WINDOW); }
  static std::string Caption(HuxNativeHandle window) {
    char text[256] = {};
    GetWindowTextA(AsWindow(window), text, sizeof text);
    return text;
  }
};

TEST_F(DecorationsWindows, DecorationsBecomeTheFrameAndBorrowItsHandle) {
  HuxWindow window(2, 2, 30, 10);
  window.AddDecorations(new HuxStringData("Decorated"));
  Make(window);
  HuxNativeHandle frame = window.GetOSHandle(2);
  ASSERT_NE(frame, nullptr);
  // There are two native windows: GetOSHandle(2) gives the frame, osHandle the window inside it.
  ASSERT_NE(frame, window.osHandle);
  const LONG style = GetWindowLongA(AsWindow(frame), GWL_STYLE);
  // Each value is compared with itself and not with zero, because WS_CAPTION consists of two bits,
  // WS_BORDER and WS_DLGFRAME; a border alone would pass a test for non-zero.
  for (LONG bit : {WS_THICKFRAME, WS_CAPTION, WS_MAXIMIZEBOX, WS_MINIMIZEBOX})
    EXPECT_EQ(style & bit, bit) << std::hex << bit;
  EXPECT_EQ(Caption(frame), "Decorated");
  // Decorations stand in supportObjects. They hold the frame's handle without owning a window, so
  // it must be cleared in each of them when the frame goes, as the second loop checks.
  for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next) {
    auto* decoration = static_cast<HuxWindowObject*>(e);
    EXPECT_EQ(decoration->osHandle, frame) << e->GetClassName();
  }
  EXPECT_EQ(GetWindow(AsWindow(window.osHandle), GW_CHILD), nullptr) << "no decoration has a window of its own";
  Release(window);
  EXPECT_FALSE(IsWindow(AsWindow(frame)));
  for (HuxElement* e = window.supportObjects.first; e != nullptr; e = e->next)
    EXPECT_EQ(static_cast<HuxWindowObject*>(e)->osHandle, nullptr) << e->GetClassName();
  EXPECT_EQ(window.SetText("After"), 0) << "a title without a frame keeps the text only";
  EXPECT_STREQ(window.GetText(), "After");
}

TEST_F(DecorationsWindows, ATitleSetBeforeTheFrameExistsIsTheCaptionOnceItDoes) {
  HuxWindow window(2, 2, 30, 10);
  window.AddDecorations(new HuxStringData("First"));
  // No frame exists yet, so the new text can only be stored; Make then has to take this text and
  // not "First".
  window.SetText("Before the frame");
  Make(window);
  HuxNativeHandle frame = window.GetOSHandle(2);
  EXPECT_EQ(Caption(frame), "Before the frame");
  window.SetText("While it shows");
  EXPECT_EQ(Caption(frame), "While it shows");
  // Changes the string object directly, past the window's SetText, so the caption follows only if
  // the title is told of the change.
  window.FindTitle()->stringData->SetText("Through the data");
  EXPECT_EQ(Caption(frame), "Through the data") << "the title observes its text";
  Release(window);
}

TEST_F(DecorationsWindows, BorderWidthIsTheSystemsFrameWidth) {
  struct Case {
    const char* name;
    std::function<HuxWindow*()> make;
    int metric;
  };
  const Case cases[] = {
      {"a dialog window", [] { return new HuxDialogWindow(0, 0, 10, 10); }, SM_CXDLGFRAME},
      {"a sizeable window", [] { return new HuxWindow(0, 0, 10, 10); }, SM_CXFRAME},
      {"a fixed window",
       [] {
         auto* w = new HuxWindow(0, 0, 10, 10);
         // Without sizing the expected width drops from the sizing frame's to the thin border's.
         w->SetSizeable(0);
         return w;
       },
       SM_CXBORDER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<HuxWindow> window(c.make());
    auto* border = new HuxBorder();
    // The border is made without arguments, and the expected width depends on the window, so it is
    // added before it is asked.
    window->Add(border);
    EXPECT_EQ(border->GetBorderWidth(), GetSystemMetrics(c.metric));
    EXPECT_EQ(border->SetBorderWidth(5), 1) << "the system's width cannot be set";
    EXPECT_EQ(HuxBorder::borderWidth, GetSystemMetrics(c.metric));
  }
  // The width is static and shared by all borders; left alone, the last case's value would reach
  // later tests.
  HuxBorder::borderWidth = 0;
}

std::vector<int32_t> chosen;
int32_t NoteChoice(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  // Packs the item and the code into one number: item 32 with code 1002 gives 321002.
  chosen.push_back(object->numberID * 10000 + code);
  return 0;
}

std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> texts;
  // Goes by position, so the order of the items is checked too. For a handle that is no menu the
  // count is -1, the loop does not run and the list stays empty.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[64] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    texts.push_back(text);
  }
  return texts;
}

// A window with a border, a title and a system button of the type holding
// two items, 31 "Open" and 32 "About".
std::unique_ptr<HuxWindow> SystemMenuWindow(int32_t type) {
  auto window = std::make_unique<HuxWindow>(2, 2, 30, 10);
  window->Add(new HuxBorder());
  auto* button = new HuxSystemButton(type);
  int16_t number = 31;
  for (const char* text : {"Open", "About"}) {
    auto* item = new HuxPopUpItem(text);
    // This number becomes the command's ID in the native menu, and by it a chosen command finds
    // its item again.
    item->numberID = number++;
    item->SetUserFunction(NoteChoice);
    button->Add(item);
  }
  window->Add(button);
  window->Add(new HuxTitle("System menu"));
  return window;
}

TEST_F(DecorationsWindows, ASystemButtonOfAnotherTypeShowsExactlyItsItems) {
  std::unique_ptr<HuxWindow> window = SystemMenuWindow(1);
  Make(*window);
  HWND frame = AsWindow(window->GetOSHandle(2));
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(GetWindowLongA(frame, GWL_STYLE) & WS_SYSMENU, 0);
  // FALSE asks for the menu as it stands; TRUE would reset it to the default and undo what is
  // being tested.
  HMENU systemMenu = GetSystemMenu(frame, FALSE);
  EXPECT_EQ(MenuTexts(systemMenu), (std::vector<std::string>{"Open", "About"}));
  EXPECT_EQ(GetMenuItemID(systemMenu, 0), 31u);
  EXPECT_EQ(window->FindSystemMenu()->osHandle, systemMenu);

  chosen.clear();
  // WM_SYSCOMMAND carries the command's ID in its first parameter, so this is the choice of
  // "About".
  SendMessageA(frame, WM_SYSCOMMAND, 32, 0);
  EXPECT_EQ(chosen, (std::vector<int32_t>{32 * 10000 + 1002})) << "the chosen command reaches its item";

  // Gone while the frame still lives: the system's own menu is back.
  HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
  // Only the system button is told, so the frame stays and its restored menu can be examined.
  window->FindSystemButton()->HandleEvent(gone);
  EXPECT_EQ(window->FindSystemMenu()->osHandle, nullptr);
  HMENU restored = GetSystemMenu(frame, FALSE);
  // GetMenuState answers -1 for a command the menu does not hold: SC_CLOSE must be found again,
  // item 31 must not.
  EXPECT_NE(GetMenuState(restored, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1)) << "the default menu";
  EXPECT_EQ(GetMenuState(restored, 31, MF_BYCOMMAND), static_cast<UINT>(-1));
  Release(*window);
}

// The system menu belongs to the frame. A window deletes its support objects
// before its frame goes: the system button gives the frame its default menu
// back and destroys nothing of the frame's.
TEST_F(DecorationsWindows, ASystemButtonDeletedWhileTheFrameLivesLeavesTheFramesMenu) {
  std::unique_ptr<HuxWindow> window = SystemMenuWindow(1);
  Make(*window);
  HWND frame = AsWindow(window->GetOSHandle(2));
  // The frame's handle was taken beforehand, so the frame can still be examined once the button
  // and its menu object are deleted.
  window->supportObjects.DeleteAll();
  ASSERT_TRUE(IsWindow(frame));
  HMENU systemMenu = GetSystemMenu(frame, FALSE);
  // Had the deletion destroyed the menu, the test would stop here, before reading its items.
  ASSERT_TRUE(IsMenu(systemMenu));
  EXPECT_NE(GetMenuState(systemMenu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1)) << "the default menu";
  EXPECT_EQ(GetMenuState(systemMenu, 31, MF_BYCOMMAND), static_cast<UINT>(-1));
  Release(*window);
}

TEST_F(DecorationsWindows, ASystemButtonOfTypeZeroKeepsTheSystemsMenu) {
  std::unique_ptr<HuxWindow> window = SystemMenuWindow(0);
  Make(*window);
  HWND frame = AsWindow(window->GetOSHandle(2));
  HMENU systemMenu = GetSystemMenu(frame, FALSE);
  EXPECT_NE(GetMenuState(systemMenu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuState(systemMenu, 31, MF_BYCOMMAND), static_cast<UINT>(-1)) << "no item of the button";
  // The items' menu object exists but holds no native menu, whereas with type 1 it holds the
  // frame's.
  EXPECT_EQ(window->FindSystemMenu()->osHandle, nullptr);
  Release(*window);
}

}  // namespace
