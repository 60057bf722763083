// The help window under Wine with real input, through the framework's main
// loop: F1 on a field opens the field's topic; in the index a typed
// beginning of a title and Return show that topic, and a double-clicked
// entry shows its own; Close takes the window off the screen and, when it
// was the last window, ends the loop. Screenshots of both views show their
// controls drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "../objects/help_topics_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxHelpSystem.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindowManager.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "window_test_support.hpp"

using windowtest::AsWindow;

namespace {

// Drives a real help window with synthetic keys and clicks while the test itself plays the main
// loop. The fixture builds the application, its help system and a main window with one field.
// Input helpers inject an event and then run Loop, since nothing is handled unless the test pumps
// it. Tests wait on predicates that read the window's state, then check texts, places and pixels
// on the screen. Only the closing test hands control to the application's own Run.
constexpr int kPixel = 2;

// The rectangle is in screen coordinates with right and bottom just outside the window; it stays
// all zero if the call fails.
RECT ScreenRect(HuxWindowObject* object) {
  RECT place = {};
  GetWindowRect(AsWindow(object->osHandle), &place);
  return place;
}

// The pixels of the screen within the rectangle darker than mid grey: text
// and lines drawn there.
int DarkPixels(const RECT& area) {
  HDC screen = GetDC(nullptr);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  HDC memory = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a one-pixel monochrome
  // bitmap and would give a bitmap without colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // One copy freezes the picture, so all pixels are read from the same moment.
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  int dark = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF c = GetPixel(memory, x, y);
      // The limit is a sum of 288 over the three parts: grey 95, 95, 95 gives 285 and counts, grey
      // 96, 96, 96 does not.
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96) ++dark;
    }
  // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
  // first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return dark;
}

// Shrinks the area on all four sides, so that a control's border is not counted as its text.
RECT Inside(RECT area, int edge) {
  area.left += edge;
  area.top += edge;
  area.right -= edge;
  area.bottom -= edge;
  return area;
}

// Owns the whole application for one test. Setup and teardown sit in the constructor and
// destructor, and their order matters: the window manager is there only once the application has
// been made, and the windows must go before it does.
class HelpWindows : public ::testing::Test {
 protected:
  HelpWindows() {
    i18ntest::ResetI18n();
    application.reset(new HuxApplication(1, arguments));
    manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
    topics.Example();
    help = new HuxHelpSystem(topics.storage.get());
    main = new HuxWindow(0, 0, 1, 1);
    main->SetCoordinateType(kPixel);
    main->SetRegion(HuxPixelRegion(100, 100, 499, 299));
    field = new HuxString(0, 0, 1, "");
    field->SetCoordinateType(kPixel);
    field->SetRegion(HuxPixelRegion(20, 20, 219, 43));
    field->SetHelpContext("A_1");
    main->Add(field);
    // The main window goes to the manager last, with its field already inside.
    manager->Add(main);
  }
  ~HelpWindows() override {
    // A test that stopped halfway may have left the button down; the release and the far corner
    // keep it from touching the next test.
    realinput::PressLeftButton(false);
    realinput::MovePointer(1200, 1000);
    // The last test deletes the main window itself and sets it to null, which this check relies
    // on.
    if (main != nullptr) delete manager->Subtract(main);
    delete help;
    // The global would otherwise keep pointing to the deleted help system.
    globalHelpSystem = nullptr;
    // Messages left by the closing windows are handled while the manager still exists.
    Loop([] { return false; }, 100);
    application.reset();
    i18ntest::ResetI18n();
  }

  // The main loop's steps until done answers true (true) or the time has
  // passed; an answer that would end the loop is kept in ended.
  bool Loop(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
      HuxEventStruct event;
      // Empties the queue before asking done, so the condition sees the effect of everything that
      // had arrived.
      while (HuxEventManager::eventManager->Get(event, HUX_GET_NO_WAIT) == 0) {
        int32_t answer = manager->HandleEvent(event);
        // The loop goes on after such an answer; a test reads the last one from ended.
        if (answer == -3 || answer == S_EXIT) ended = answer;
      }
      if (done()) return true;
      // The unsigned difference stays right even when the tick count wraps around.
      if (GetTickCount() - start > milliseconds) return false;
      // With no handles to watch, this sleeps until input comes or 2 milliseconds pass, so done is
      // asked often without a busy loop.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
  }
  // Press and release are pumped separately, so the key's going down is handled before it comes
  // up.
  void Tap(WORD key) {
    realinput::PressKey(key, true);
    Loop([] { return false; }, 30);
    realinput::PressKey(key, false);
    Loop([] { return false; }, 60);
  }
  void Click(int x, int y, int times = 1) {
    realinput::MovePointer(x, y);
    Loop([] { return false; }, 60);
    // Two rounds take about 80 milliseconds in waits, well within the usual double-click time, so
    // times = 2 makes a double click.
    for (int i = 0; i < times; ++i) {
      realinput::PressLeftButton(true);
      Loop([] { return false; }, 20);
      realinput::PressLeftButton(false);
      Loop([] { return false; }, 20);
    }
    Loop([] { return false; }, 100);
  }
  void ClickMiddle(HuxWindowObject* object, int times = 1) {
    RECT place = ScreenRect(object);
    Click((place.left + place.right) / 2, (place.top + place.bottom) / 2, times);
  }

  // The help window takes the controls of the view not shown out of itself, so a control's parent
  // tells which view is up.
  bool Holds(HuxWindowObject* control) { return control->parent == help; }
  // Both are needed: a place in the manager's list and a native window.
  bool Shown() { return manager->IndexOf(help) != -1 && help->osHandle != nullptr; }
  // Asks for the topic's title to be there and the index list to be gone, so a half-finished
  // switch does not pass.
  bool ShowsTopic(const std::string& title) {
    return Shown() && Holds(help->topicTitle) && !Holds(help->indexList) && help->topicTitle->GetText() == title;
  }
  bool ShowsIndex() { return Shown() && Holds(help->indexList) && !Holds(help->topicText); }
  std::string Caption() {
    char text[64] = "";
    GetWindowTextA(AsWindow(help->GetOSHandle(2)), text, sizeof text);
    return text;
  }
  // A null topic asks for the index. The extra half second lets the controls be painted before
  // pixels are counted.
  void ShowIndex() {
    help->ShowTopic(nullptr);
    ASSERT_TRUE(Loop([&] { return ShowsIndex(); }, 3000));
    Loop([] { return false; }, 500);
  }

  char program[8] = "program";
  char* arguments[1] = {program};
  std::unique_ptr<HuxApplication> application;
  HuxWindowManager* manager = nullptr;
  // The help system works on this storage; the destructor's body deletes it before the members go.
  helptest::TopicStorage topics;
  HuxHelpSystem* help = nullptr;
  HuxWindow* main = nullptr;
  HuxString* field = nullptr;
  // 0 while no answer has asked the loop to end.
  int32_t ended = 0;
};

TEST_F(HelpWindows, F1OnAFieldOpensItsTopic) {
  ASSERT_NE(field->osHandle, nullptr);
  ClickMiddle(field);
  // F1 goes to the window with the focus, so the click must have taken effect first.
  ASSERT_TRUE(Loop([&] { return GetFocus() == AsWindow(field->osHandle); }, 2000));
  Tap(VK_F1);
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Printing"); }, 3000)) << "F1 shows the field's topic";
  EXPECT_STREQ(help->topicText->GetText(), "How to print.");
  EXPECT_EQ(manager->first, help) << "in front of the field's window";
  EXPECT_EQ(Caption(), "Help Topic");
  EXPECT_STREQ(help->toggleButton->GetText(), "Show Index");

  // The screenshot of the topic view: the title and the text drawn where
  // they lie, the index's controls nowhere.
  Loop([] { return false; }, 500);
  EXPECT_GT(DarkPixels(Inside(ScreenRect(help->topicTitle), 1)), 20) << "the topic's title is drawn";
  EXPECT_GT(DarkPixels(Inside(ScreenRect(help->topicText), 3)), 20) << "the topic's text is drawn";
  // The list has no native window at all in this view, so it cannot show through.
  EXPECT_EQ(help->indexList->osHandle, nullptr);
}

TEST_F(HelpWindows, ATypedBeginningOfATitleAndReturnShowThatTopic) {
  ShowIndex();
  EXPECT_EQ(Caption(), "Help Index");
  EXPECT_STREQ(help->toggleButton->GetText(), "Show Topic");
  // The screenshot of the index view: the two prompts above the list.
  EXPECT_GT(DarkPixels(Inside(ScreenRect(help->selectPrompt), 1)), 20);
  EXPECT_GT(DarkPixels(Inside(ScreenRect(help->typePrompt), 1)), 20);
  EXPECT_EQ(help->topicText->osHandle, nullptr);

  ClickMiddle(help->topicField);
  ASSERT_TRUE(Loop([&] { return GetFocus() == AsWindow(help->topicField->osHandle); }, 2000));
  // Virtual key codes of letters are their capitals, but without Shift they type small letters:
  // "open" has to find "Opening files".
  for (WORD key : {'O', 'P', 'E', 'N'}) Tap(key);
  Tap(VK_RETURN);
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Opening files"); }, 3000)) << "Return presses Show Topic";
  EXPECT_STREQ(help->topicText->GetText(), "How to open a file.");
  EXPECT_EQ(Caption(), "Help Topic");
}

// The index's entries are those of the system's list box.
TEST_F(HelpWindows, ADoubleClickedEntryShowsItsTopicAndAClickOnlyPicksIt) {
  ShowIndex();
  char className[16] = "";
  GetClassNameA(AsWindow(help->indexList->osHandle), className, sizeof className);
  // The entry's place is asked with a list box message, which another window class would not
  // answer.
  if (lstrcmpiA(className, "ListBox") != 0) GTEST_SKIP() << "the vertical list shows no native list box yet";
  RECT list = ScreenRect(help->indexList);
  EXPECT_GT(DarkPixels(Inside(list, 3)), 40) << "the entries are drawn";
  RECT item = {};
  // Entry 1 is the second one, counted from 0.
  ASSERT_NE(SendMessageA(AsWindow(help->indexList->osHandle), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item)),
            LB_ERR);
  // The entry's rectangle is relative to the list's client area and the list's to the screen; 2
  // pixels allow for the border between them.
  const int x = list.left + (item.left + item.right) / 2 + 2;
  const int y = list.top + (item.top + item.bottom) / 2 + 2;
  Click(x, y);
  ASSERT_TRUE(Loop([&] { return std::string(help->topicField->GetText()) == "Printing"; }, 3000))
      << "a click puts the entry's text into the field";
  EXPECT_TRUE(ShowsIndex()) << "and shows nothing yet";
  // Longer than the system's default double-click time of 500 milliseconds.
  Loop([] { return false; }, 600);  // no double click with the first
  Click(x, y, 2);
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Printing"); }, 3000)) << "a double click shows the entry's topic";
}

// The system sizes the frame; the layout answers on S_SIZED.
TEST_F(HelpWindows, AWindowMadeTooNarrowIsWidenedAndTheButtonsFollowTheBottom) {
  help->ShowTopic("A_1");
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Printing"); }, 3000));
  HWND frame = AsWindow(help->GetOSHandle(2));
  RECT before = {};
  GetWindowRect(frame, &before);
  const int minimum = 50 * HuxDisplay::cellWidth;
  // Two cells taller as well, so the buttons have to move down and not merely keep their place.
  const int taller = before.bottom - before.top + 2 * HuxDisplay::cellHeight;
  // Asks for half the minimum width; the flags keep position, stacking order and activation
  // unchanged.
  SetWindowPos(frame, nullptr, 0, 0, minimum / 2, taller, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(Loop(
      [&] {
        RECT now = {};
        GetWindowRect(frame, &now);
        return now.right - now.left == minimum;
      },
      3000))
      << "widened back to 50 cell widths";
  Loop([] { return false; }, 300);
  RECT client = {};
  GetClientRect(AsWindow(help->osHandle), &client);
  RECT close = ScreenRect(help->closeButton);
  RECT toggle = ScreenRect(help->toggleButton);
  // Window rectangles are in screen coordinates and the client rectangle starts at 0, 0, so the
  // client area's corner is subtracted below.
  POINT origin = {0, 0};
  ClientToScreen(AsWindow(help->osHandle), &origin);
  const int margin = 2 * HuxDisplay::cellWidth;
  // With cells 8 pixels wide, for example, the margin is 16 and a client height of 300 puts the
  // button's bottom at 284.
  EXPECT_EQ(close.bottom - origin.y, client.bottom - margin) << "two cell widths above the bottom";
  EXPECT_EQ(close.right - origin.x, client.right - margin);
  EXPECT_EQ(toggle.top, close.top);
  EXPECT_EQ(toggle.bottom, close.bottom);
  // The bottom edge lies one past the last row, so it is the text's last row that sits one margin
  // above the buttons.
  EXPECT_EQ(ScreenRect(help->topicText).bottom - 1, close.top - margin);
}

TEST_F(HelpWindows, CloseEndsTheLoopWhenTheHelpWindowWasTheLast) {
  help->ShowTopic("B_2");
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Opening files"); }, 3000));
  Loop([] { return false; }, 300);
  ClickMiddle(help->closeButton);
  ASSERT_TRUE(Loop([&] { return !Shown(); }, 3000)) << "Close takes the window off the screen";
  EXPECT_EQ(ended, 0) << "another window is left";
  EXPECT_EQ(manager->first, main);

  delete manager->Subtract(main);
  main = nullptr;
  Loop([] { return false; }, 200);
  // Clears any answer given while the main window went, so the check at the end speaks only of the
  // last click.
  ended = 0;
  help->ShowTopic("A_1");
  ASSERT_TRUE(Loop([&] { return ShowsTopic("Printing"); }, 3000)) << "shown again by the next topic";
  Loop([] { return false; }, 300);
  // The click is left to the main loop itself.
  RECT close = ScreenRect(help->closeButton);
  realinput::MovePointer((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  // No Loop follows the press and release: they stay queued until Run reads them.
  realinput::PressLeftButton(true);
  realinput::PressLeftButton(false);
  EXPECT_EQ(application->Run(0), -3) << "the loop ends when no window is left";
  // The ending answer went to Run and never passed through the test's Loop.
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(manager->first, nullptr);
}

}  // namespace
