// Texts on a real window with real input (SendInput: keys pressed as a
// person presses them): typing, Return breaking the line, Tab moving the
// focus on, F1 reaching the window's help, a word-wrap switch keeping what
// was typed; a text of 70,000 characters, the caret by line and column on
// the real control, and the control's styles. The test pumps the messages
// itself, as the main loop's dispatch does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "window_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxText.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

using realinput::PressKey;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 500, kHeight = 400;

std::string ControlText(const HuxText& text) {
  HWND control = AsWindow(text.osHandle);
  std::string shown(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  shown.resize(static_cast<size_t>(GetWindowTextA(control, &shown[0], static_cast<int>(shown.size()))));
  return shown;
}

// The string data's text emptied behind the text's back: what GetText
// answers afterwards comes from the control.
void ForgetStringData(HuxText& text) {
  text.stringData->SetObserverFlags(&text, 0);
  text.stringData->SetText("");
  text.stringData->SetObserverFlags(&text, 3);
}

LONG StyleOf(const HuxText& text) { return GetWindowLongA(AsWindow(text.osHandle), GWL_STYLE); }

void TypeKey(WORD key) {
  PressKey(key, true);
  PressKey(key, false);
}

class TextWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    Pump(50);
    window->SetHelpContext(nullptr);
    globalHelpSystem = nullptr;
    ShownWindowTest::TearDown();
  }

  // A text at pixels inside the window; set runs before it gets its
  // native window.
  HuxText* Add(int left, int top, int width, int height, const char* shown = "",
               void (*set)(HuxText&) = nullptr) {
    auto* text = shownwindow::Placed(new HuxText(0, 0, 1, 1, shown), left, top, left + width - 1, top + height - 1);
    if (set != nullptr) set(*text);
    return ShownWindowTest::Add(text);
  }

  // The text takes the focus, and the keys go to its control.
  static void Focus(HuxText& text) {
    text.SetFocus(1);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == AsWindow(text.osHandle); }, 2000));
  }

  static void Type(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) TypeKey(static_cast<WORD>(*key));
    Pump(100);
  }
};

// What was typed reaches the string data when the text is read; typing
// marks the text changed and answered. A first text does not mark it.
TEST_F(TextWindows, TypedKeysBecomeItsText) {
  HuxText* text = Add(10, 10, 300, 100, "first ");
  EXPECT_EQ(ControlText(*text), "first ");
  EXPECT_EQ(text->changed, 0) << "the first text does not mark it changed";
  text->SetUnanswered(1);
  EXPECT_EQ(ControlText(*text), "");
  Focus(*text);
  Type("HELLO");
  EXPECT_EQ(ControlText(*text), "hello");
  EXPECT_STREQ(text->stringData->text, "") << "not read yet";
  // A reader of the string data announces the read: the control is read.
  text->stringData->NotifyBeforeRead(nullptr);
  EXPECT_STREQ(text->stringData->text, "hello");
  EXPECT_STREQ(text->GetText(), "hello");
  EXPECT_EQ(text->changed, 1);
  EXPECT_EQ(text->unanswered, 0);
}

TEST_F(TextWindows, ReturnBreaksTheLine) {
  HuxText* text = Add(10, 10, 300, 100);
  Focus(*text);
  TypeKey('A');
  TypeKey(VK_RETURN);
  TypeKey('B');
  Pump(100);
  EXPECT_STREQ(text->GetText(), "a\r\nb");
  EXPECT_EQ(SendMessageA(AsWindow(text->osHandle), EM_GETLINECOUNT, 0, 0), 2);
}

// Tab never reaches the control: the window moves the focus on.
TEST_F(TextWindows, TabMovesTheFocusOn) {
  HuxText* first = Add(10, 10, 200, 60);
  HuxText* second = Add(10, 100, 200, 60);
  Focus(*first);
  TypeKey('X');
  TypeKey(VK_TAB);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == AsWindow(second->osHandle); }, 2000));
  TypeKey('Y');
  Pump(100);
  EXPECT_STREQ(first->GetText(), "x") << "no tab character in the text";
  EXPECT_STREQ(second->GetText(), "y");
}

// F1 is a printable character code ('p'), but no key the text keeps: it
// reaches the window's help, and letters and arrows stay the text's.
TEST_F(TextWindows, F1ReachesTheWindowsHelp) {
  objecttest::HelpRecorder help;
  globalHelpSystem = &help;
  window->SetHelpContext("window topic");
  HuxText* text = Add(10, 10, 300, 100);
  Focus(*text);
  TypeKey(VK_F1);
  ASSERT_TRUE(PumpUntil([&] { return !help.topics.empty(); }, 2000));
  EXPECT_EQ(help.topics, std::vector<std::string>{"window topic"});
  EXPECT_STREQ(text->GetText(), "") << "F1 types nothing";
  Type("AB");
  TypeKey(VK_LEFT);
  TypeKey('C');
  Pump(100);
  EXPECT_STREQ(text->GetText(), "acb") << "the arrow moved the caret, not the focus";
  EXPECT_EQ(GetFocus(), AsWindow(text->osHandle));
}

// The control is made again with the new style; what was typed is read
// from the old control before it goes and shown by the new one.
TEST_F(TextWindows, AWordWrapSwitchKeepsWhatWasTyped) {
  HuxText* text = Add(10, 10, 300, 100, "start ");
  EXPECT_EQ(StyleOf(*text) & ES_AUTOHSCROLL, 0);
  Focus(*text);
  SendMessageA(AsWindow(text->osHandle), EM_SETSEL, 6, 6);
  Type("TYPED");
  EXPECT_EQ(text->SetWordWrap(0), 0);
  ASSERT_NE(text->osHandle, nullptr);
  EXPECT_NE(StyleOf(*text) & ES_AUTOHSCROLL, 0);
  EXPECT_EQ(ControlText(*text), "start typed");
  EXPECT_STREQ(text->GetText(), "start typed");
  EXPECT_TRUE(IsWindowVisible(AsWindow(window->osHandle))) << "the parent draws again";
  EXPECT_EQ(text->SetWordWrap(1), 1);
  EXPECT_EQ(StyleOf(*text) & ES_AUTOHSCROLL, 0);
  EXPECT_STREQ(text->GetText(), "start typed");
}

// A text that does not hold the focus loses no focus when its control goes:
// the control itself is read then (a notebook page switch, a word-wrap
// change), so an edit the string data has not seen yet is kept.
TEST_F(TextWindows, ReleasingTheControlKeepsItsText) {
  HuxText* other = Add(10, 120, 300, 60);
  HuxText* text = Add(10, 10, 300, 100, "kept ");
  Focus(*other);
  HWND control = AsWindow(text->osHandle);
  SendMessageA(control, EM_SETSEL, 5, 5);
  SendMessageA(control, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("and edited"));
  text->SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_STREQ(text->stringData->text, "kept and edited");
  text->SendSelf(S_MAKE_NATIVE_WINDOW);
  EXPECT_EQ(ControlText(*text), "kept and edited");
  SendMessageA(AsWindow(text->osHandle), EM_SETSEL, 0, 0);
  SendMessageA(AsWindow(text->osHandle), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("still "));
  EXPECT_EQ(text->SetWordWrap(0), 0);
  EXPECT_STREQ(text->GetText(), "still kept and edited");
}

// The control's length and the caret count in full 32 bits. The record's
// texts hold at most 32,767 characters: a longer text is refused with an
// error, and the longest one round-trips through a storage whole.
TEST_F(TextWindows, ASeventyThousandCharacterText) {
  const std::string longText = std::string(69990, 'a') + "0123456789";
  // One line of 70,000 characters: its length and its columns pass 16 bits.
  HuxText* text = Add(10, 10, 400, 200, "", [](HuxText& t) { t.SetWordWrap(0); });
  text->SetText(longText.c_str());
  HWND control = AsWindow(text->osHandle);
  EXPECT_EQ(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0), 70000);
  ForgetStringData(*text);
  EXPECT_EQ(std::string(text->GetText()), longText) << "read back whole from the control";
  EXPECT_EQ(text->SetCursorPosition(69995), 0);
  EXPECT_EQ(text->GetCursorPosition(), 69995);
  HuxPositionStruct end;
  end.column = 100000;
  EXPECT_EQ(text->SetCursorLineColumn(end), 0);
  EXPECT_EQ(text->GetCursorPosition(), 70000);

  objecttest::StoredObjects stored;
  text->SetStringID("seventy");
  EXPECT_NE(stored.Write(*text), 0);
  EXPECT_EQ(std::string(text->GetText()), longText) << "the refused text is kept";

  objecttest::StoredObjects longest;
  const std::string storable(0x7FFF, 'w');
  text->SetError(0);
  text->SetText(storable.c_str());
  ForgetStringData(*text);
  ASSERT_EQ(longest.Write(*text), 0);
  longest.SaveAndReopen();
  std::unique_ptr<HuxElement> read(HuxText::Read("seventy", &longest.persistence()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::string(static_cast<HuxText*>(read.get())->GetText()), storable);
}

TEST_F(TextWindows, TheCaretByLineAndColumn) {
  HuxText* text = Add(10, 10, 400, 200, "one\r\ntwo\r\nthree", [](HuxText& t) { t.SetWordWrap(0); });
  struct Case {
    int32_t column;
    int32_t line;
    int32_t index;
  };
  const Case cases[] = {{100, 2, 15}, {0, 7, 15}, {2, 1, 7}, {0, 0, 0}, {9, 0, 3}};
  for (const Case& c : cases) {
    HuxPositionStruct position;
    position.column = c.column;
    position.line = c.line;
    EXPECT_EQ(text->SetCursorLineColumn(position), 0);
    EXPECT_EQ(text->GetCursorPosition(), c.index) << "column " << c.column << " line " << c.line;
  }
  HuxPositionStruct position;
  position.column = 2;
  position.line = 1;
  text->SetCursorLineColumn(position);
  HuxPositionStruct at = text->GetCursorLineColumn();
  EXPECT_EQ(at.coordinateType, 0);
  EXPECT_EQ(at.column, 2);
  EXPECT_EQ(at.line, 1);
}

// A vertical scroll-bar support object gives the control its scroll bar;
// without support objects it has none. The other settings shape it too.
TEST_F(TextWindows, TheControlsStyles) {
  HuxText* plain = Add(10, 10, 200, 60);
  EXPECT_EQ(StyleOf(*plain) & (WS_VSCROLL | WS_HSCROLL), 0);
  EXPECT_NE(StyleOf(*plain) & ES_MULTILINE, 0);
  HuxText* scrolled = Add(10, 80, 200, 60, "", [](HuxText& t) {
    t.Add(windowtest::Decoration(HUX_VERTICAL_SCROLL));
  });
  EXPECT_NE(StyleOf(*scrolled) & WS_VSCROLL, 0);
  EXPECT_EQ(StyleOf(*scrolled) & WS_HSCROLL, 0);
  HuxText* right = Add(10, 150, 200, 60, "", [](HuxText& t) {
    t.SetHzJustify(HuxText::kRight);
    t.SetViewOnly(1);
  });
  EXPECT_NE(StyleOf(*right) & ES_RIGHT, 0);
  EXPECT_NE(StyleOf(*right) & ES_READONLY, 0);
  EXPECT_NE(GetWindowLongA(AsWindow(right->osHandle), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

// With OS draw off the framework draws the text on a window of its own,
// left-aligned whatever the justification.
TEST_F(TextWindows, TheFrameworkDrawsTheTextLeftAligned) {
  HuxText* text = Add(10, 10, 400, 60, "WWWWWW", [](HuxText& t) {
    t.SetOSDraw(0);
    t.SetHzJustify(HuxText::kRight);
  });
  HWND own = AsWindow(text->osHandle);
  char className[32] = {};
  GetClassNameA(own, className, sizeof className);
  EXPECT_STRNE(className, "EDIT");
  InvalidateRect(own, nullptr, TRUE);
  UpdateWindow(own);
  Pump(100);
  HDC context = GetDC(own);
  const COLORREF background = GetPixel(context, 200, 30);
  auto inked = [&](int fromX, int toX) {
    int count = 0;
    for (int y = 3; y < 40; ++y)
      for (int x = fromX; x < toX; ++x) count += GetPixel(context, x, y) != background ? 1 : 0;
    return count;
  };
  EXPECT_GT(inked(3, 100), 20) << "the text at the left";
  EXPECT_EQ(inked(150, 390), 0) << "nothing at the right";
  ReleaseDC(own, context);
}

// With auto clear the whole text is selected when the text becomes current.
TEST_F(TextWindows, AutoClearSelectsTheWholeText) {
  HuxText* text = Add(10, 10, 300, 100, "replace me", [](HuxText& t) { t.SetAutoClear(1); });
  Focus(*text);
  HuxEventStruct current(S_FOCUS_GAINED, 0);
  text->HandleEvent(current);
  DWORD start = 99;
  DWORD end = 0;
  SendMessageA(AsWindow(text->osHandle), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 10u);
}

}  // namespace
