// String fields on real windows with real input (SendInput: keys pressed as
// a person's): typing marks the field changed and answered while creating it
// does not, Return hands the text to the validation, Tab moves on, a
// variable name turns typed and pasted spaces, justification makes a
// multi-line control, and a password field hides its text on the screen, in
// a native list and from the clipboard. The test pumps the messages itself,
// as the main loop's dispatch does.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "shown_window_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxEditText.hpp"
#include "platform/HuxWindows.hpp"

using shownwindow::ClipboardText;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::PutClipboard;
using windowtest::AsWindow;

namespace {

// Template arguments of the suite, so they must be compile-time constants. The window covers
// screen pixels 100 to 499 across and 100 to 399 down, while the places the tests give their
// fields count from inside the window.
constexpr int kLeft = 100, kTop = 100, kWidth = 400, kHeight = 300;

// At file scope because Record is a free function and gets no pointer to the test. It is emptied
// before each test, and before each case of the Return test, so that its size counts the actions
// of that stretch alone.
std::vector<int32_t> codes;
// Codes other than 1002 are dropped, so whatever else the field reports while it is focused or
// typed into does not disturb the count.
int32_t Record(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code == 1002) codes.push_back(code);
  return 0;
}

// The pixels of a window's client area as the screen shows them.
std::vector<COLORREF> ScreenPixels(HWND window, int& width, int& height) {
  // A client rectangle starts at (0, 0), so its right and bottom are the width and height. The
  // corner still has to be turned into a screen position, because the pixels are read from the
  // screen.
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  width = client.right;
  height = client.bottom;
  // The screen's own context shows what is really visible, so the window must be uncovered and
  // already painted; the caller pumps the messages first.
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  // Row by row: the pixel (x, y) lands at y * width + x, so two results can be compared index by
  // index only when their widths agree.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
  ReleaseDC(nullptr, screen);
  return pixels;
}

// An error system whose user presses the scripted button.
class ScriptedErrors : public HuxErrorSystem {
 public:
  ScriptedErrors() : HuxErrorSystem(Detached{}) {}
  // Answers at once instead of showing a dialog, which would wait for a person, and counts the
  // question so that a test can tell whether one was asked.
  int32_t ReportMessage(HuxWindowManager*, const char*, uint16_t, const char*) override {
    ++reports;
    return answer;
  }
  // Read at the moment of the question, so a test sets it before the key that starts the
  // validation.
  int32_t answer = S_DLG_OK;
  int reports = 0;
};

// A field that accepts "ok" only and asks whether to keep anything else.
class CheckedField : public HuxString {
 public:
  CheckedField() : HuxString(0, 0, 1, "") {}
  // Three outcomes: "ok" is accepted without a question; "no" answered with OK is kept but marked
  // invalid; "no" answered with Cancel gives 5, a refusal.
  int32_t Validate(uint8_t report) override {
    if (std::string(GetText()) == "ok") return kAccepted;
    // Without leave to report, nobody can be asked, so a wrong text is refused and no report is
    // counted.
    if (!report) return 5;
    return errors.ReportError(nullptr, "Field", HUX_BUTTON_OK | HUX_BUTTON_CANCEL, "bad") == S_DLG_OK
               ? kKeptInvalid
               : 5;
  }
  // One for each field, so the count starts at 0 with every new field and the answers of two
  // fields do not mix.
  ScriptedErrors errors;
};

// The window outlives the single test; the fields do not. Place hands each field to Add, which
// records it for TearDown to subtract and delete, so a test must not delete one itself.
class StringWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void SetUp() override {
    codes.clear();
    ShownWindowTest::SetUp();
  }

  // The field at pixels inside the window, set up before its native window
  // is made.
  template <typename Field>
  Field* Place(Field* field, int left, int top, const std::function<void(Field&)>& set) {
    // Both corners belong to the region, so a field is 150 by 24 pixels: at left 20 and top 20 it
    // reaches 169 and 43. Tests step the top by 40 to keep fields apart.
    shownwindow::Placed(field, left, top, left + 149, top + 23);
    field->SetUserFunction(Record);
    if (set) set(*field);
    return Add(field);
  }
  // A maxLength of -1 sets no small limit: a field made with the default takes a text of 70000
  // characters.
  HuxString* AddText(int left, int top, const char* text, const std::function<void(HuxString&)>& set = nullptr,
                     int32_t maxLength = -1) {
    return Place(new HuxString(0, 0, 1, text, maxLength), left, top, set);
  }

  // A failed assertion here leaves this helper only, and the test goes on. Callers rely on the
  // focus having arrived, since real keys go to whichever window holds it.
  void Focus(HuxString& field) {
    field.SetFocus(1);
    Pump(50);
    ASSERT_EQ(GetFocus(), AsWindow(field.osHandle));
  }
  void Key(WORD key) { shownwindow::Tap(key, 20, 40); }
  void Type(const char* keys) {
    // Virtual-key codes of letters and digits equal their upper-case ASCII codes, so 'a' is sent
    // as key 'A' and, without Shift, arrives as "a". Other punctuation has no such match and
    // cannot be typed this way.
    for (const char* k = keys; *k != '\0'; ++k) Key(static_cast<WORD>(*k == ' ' ? VK_SPACE : std::toupper(*k)));
    Pump(50);
  }
  void Chord(WORD modifier, WORD key) { shownwindow::TapWith(modifier, key, 20, 40); }

  objecttest::GlobalsScope globals;
};

TEST_F(StringWindows, TypingMarksTheFieldChangedAndAnsweredButCreatingItDoesNot) {
  HuxString* field = AddText(20, 20, "start", [](HuxString& f) { f.SetUnanswered(1); });
  EXPECT_EQ(field->changed, 0) << "the first text does not mark it changed";
  EXPECT_EQ(HuxReadEditText(AsWindow(field->osHandle)), "") << "an unanswered field shows nothing";
  Focus(*field);
  // The hidden "start" must not come back: the result is "ab", not "startab".
  Type("ab");
  EXPECT_EQ(field->changed, 1);
  EXPECT_EQ(field->unanswered, 0);
  EXPECT_STREQ(field->GetText(), "ab");
  field->SetText("from the program");
  EXPECT_EQ(HuxReadEditText(AsWindow(field->osHandle)), "from the program");
}

TEST_F(StringWindows, BecomingCurrentSelectsTheWholeTextUnlessAutoClearIsOff) {
  HuxString* cleared = AddText(20, 20, "replace me");
  HuxString* kept = AddText(20, 60, "keep me", [](HuxString& f) { f.SetAutoClear(0); });
  for (HuxString* field : {cleared, kept}) {
    Focus(*field);
    DWORD start = 0, end = 0;
    // The ends are taken through the pointers, because the message's return value packs each into
    // 16 bits.
    SendMessageA(AsWindow(field->osHandle), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    if (field == cleared) {
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, 10u);
    } else {
      EXPECT_EQ(start, end) << "nothing selected";
    }
  }
  // The loop left the focus on the other field, so this makes the first one current again and
  // selects its ten characters anew for the key to replace.
  Focus(*cleared);
  Type("n");
  EXPECT_STREQ(cleared->GetText(), "n") << "the first key typed replaces the text";
  EXPECT_EQ(kept->SetCursorPosition(4), 0);
  DWORD start = 0, end = 0;
  SendMessageA(AsWindow(kept->osHandle), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 4u);
  EXPECT_EQ(end, 4u);
}

TEST_F(StringWindows, AVariableNameShowsWhiteSpaceAsUnderscores) {
  HuxString* field = AddText(20, 20, "", [](HuxString& f) { f.SetVariableName(1); });
  field->SetText("a b\tc");
  EXPECT_EQ(HuxReadEditText(AsWindow(field->osHandle)), "a_b_c");
}

TEST_F(StringWindows, ReturnHandsTheTextToTheValidation) {
  struct Case {
    const char* typed;
    int32_t dialogAnswer;
    uint8_t invalid;
    size_t actions;
    int reports;
  };
  // Accepted: one action, no question. Kept after OK: marked invalid, one question, no action.
  // Cancelled: one question, no action and no invalid mark, since the text is not let through.
  const Case cases[] = {
      {"ok", S_DLG_OK, 0, 1, 0},
      {"no", S_DLG_OK, 1, 0, 1},
      {"no", S_DLG_CANCEL, 0, 0, 1},
  };
  int top = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.dialogAnswer));
    codes.clear();
    // Fields of earlier cases stay in the window until TearDown, so each case gets a new one 40
    // pixels further down.
    auto* field = Place<CheckedField>(new CheckedField(), 20, top, nullptr);
    top += 40;
    field->errors.answer = c.dialogAnswer;
    Focus(*field);
    Type(c.typed);
    Key(VK_RETURN);
    EXPECT_EQ(field->errors.reports, c.reports);
    EXPECT_EQ(field->invalid, c.invalid);
    EXPECT_EQ(codes.size(), c.actions) << "the user function runs only for an accepted text";
    EXPECT_STREQ(field->GetText(), c.typed);
  }
}

TEST_F(StringWindows, ARefusedTextKeepsTheFocusAndAKeptOneLetsItGo) {
  auto* checked = Place<CheckedField>(new CheckedField(), 20, 20, nullptr);
  HuxString* next = AddText(20, 60, "");
  Focus(*checked);
  Type("no");
  checked->errors.answer = S_DLG_CANCEL;
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), AsWindow(checked->osHandle)) << "Cancel keeps the focus";
  EXPECT_EQ(checked->invalid, 0);
  checked->errors.answer = S_DLG_OK;
  // The refused "no" is still in the field, so the second Tab asks about it again, which makes two
  // reports in all.
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), AsWindow(next->osHandle)) << "OK lets it go";
  EXPECT_EQ(checked->invalid, 1);
  EXPECT_EQ(checked->errors.reports, 2);
}

TEST_F(StringWindows, TextsPastSixtyFiveThousandCharactersComeBackWhole) {
  HuxString* field = AddText(20, 20, "");
  // Past 65535, the largest 16-bit length: a length cut to 16 bits would give 70000 - 65536 = 4464
  // characters.
  const std::string text(70000, 'w');
  field->SetText(text.c_str());
  EXPECT_EQ(HuxReadEditText(AsWindow(field->osHandle)).size(), text.size()) << "the control holds it all";
  // Read back from the control, not from the data the text was set in.
  SendMessageA(AsWindow(field->osHandle), WM_SETTEXT, 0, reinterpret_cast<LPARAM>((text + "xyz").c_str()));
  EXPECT_EQ(std::string(field->GetText()), text + "xyz");
}

TEST_F(StringWindows, TabMovesTheFocusAndALetterStaysInTheField) {
  HuxString* first = AddText(20, 20, "");
  HuxString* second = AddText(20, 60, "");
  Focus(*first);
  HWND edit = AsWindow(first->osHandle);
  for (WPARAM key : {WPARAM{VK_TAB}, WPARAM{'Q'}, WPARAM{VK_F5}}) {
    // Given straight to the handler and not posted, so the return value alone is tested: 0 for the
    // letter, -2 for Tab and F5. The real Tab afterwards shows the focus moving.
    HuxNativeMessage native = {edit, WM_KEYDOWN, key, 0, 0, 0, 0};
    HuxEventStruct event(1, &native);
    EXPECT_EQ(first->HandleEvent(event), key == 'Q' ? 0 : -2) << key;
  }
  Key(VK_TAB);
  EXPECT_EQ(GetFocus(), AsWindow(second->osHandle));
}

TEST_F(StringWindows, AVariableNameTurnsTypedAndPastedSpacesAndStopsAtTheMaximum) {
  HuxString* typed = AddText(20, 20, "", [](HuxString& f) { f.SetVariableName(1); });
  Focus(*typed);
  Type("a b");
  EXPECT_STREQ(typed->GetText(), "a_b");

  HuxString* pasted = AddText(20, 60, "x", [](HuxString& f) { f.SetVariableName(1); }, 4);
  Focus(*pasted);
  // Puts the caret behind the "x" and drops the selection made on focusing, so the paste inserts.
  // "x" and "a_b_c" make six characters, and the maximum of 4 leaves "xa_b".
  SendMessageA(AsWindow(pasted->osHandle), EM_SETSEL, 1, 1);
  PutClipboard(AsWindow(pasted->osHandle), "a b c");
  EXPECT_EQ(pasted->SendSelf(S_PASTE), S_PASTE);
  Pump(50);
  EXPECT_STREQ(pasted->GetText(), "xa_b") << "cut at the maximum length";

  HuxString* keyed = AddText(20, 100, "", [](HuxString& f) { f.SetVariableName(1); });
  Focus(*keyed);
  PutClipboard(AsWindow(keyed->osHandle), "c d");
  // The same turning of spaces, reached by the keyboard this time and not by S_PASTE.
  Chord(VK_CONTROL, 'V');
  EXPECT_STREQ(keyed->GetText(), "c_d");
}

TEST_F(StringWindows, RightAndCentreJustificationMakeAMultiLineControl) {
  struct Case {
    int32_t justify;
    LONG styles;
  };
  // Left justification adds no bit of its own, so the first case expects none of the masked
  // styles.
  const Case cases[] = {{0, 0}, {1, ES_RIGHT | ES_MULTILINE}, {2, ES_CENTER | ES_MULTILINE}};
  int top = 20;
  for (const Case& c : cases) {
    HuxString* field = AddText(20, top, "j", [&](HuxString& f) { f.SetHzJustify(c.justify); });
    top += 40;
    LONG style = GetWindowLongA(AsWindow(field->osHandle), GWL_STYLE);
    EXPECT_EQ(style & (ES_RIGHT | ES_CENTER | ES_MULTILINE), c.styles) << c.justify;
    // Return is the action, never a new line.
    Focus(*field);
    // End drops the selection made on focusing; without it "k" would replace the "j" and the
    // result would be "k" whatever Return did.
    Key(VK_END);
    Key(VK_RETURN);
    Type("k");
    EXPECT_STREQ(field->GetText(), "jk") << c.justify;
  }
}

TEST_F(StringWindows, TheMaximumLengthLimitsTheControl) {
  HuxString* limited = AddText(20, 20, "", nullptr, 3);
  Focus(*limited);
  Type("abcde");
  EXPECT_STREQ(limited->GetText(), "abc");
}

TEST_F(StringWindows, APasswordIsTypedHiddenAndNeverReachesTheClipboard) {
  HuxString* secret = AddText(20, 20, "", [](HuxString& f) { f.SetPassword(1); });
  HWND edit = AsWindow(secret->osHandle);
  EXPECT_NE(GetWindowLongA(edit, GWL_STYLE) & ES_PASSWORD, 0);
  Focus(*secret);
  Type("secret");
  EXPECT_STREQ(secret->GetText(), "secret") << "the program still gets the text";

  // A known text to start from: a copy that got through would replace "before". The whole field is
  // then selected, so that each copy has something to take.
  PutClipboard(edit, "before");
  SendMessageA(edit, EM_SETSEL, 0, -1);
  Chord(VK_CONTROL, 'C');
  EXPECT_EQ(ClipboardText(edit), "before") << "Ctrl+C";
  Chord(VK_CONTROL, VK_INSERT);
  EXPECT_EQ(ClipboardText(edit), "before") << "Ctrl+Insert";
  EXPECT_EQ(secret->SendSelf(S_COPY), S_COPY);
  EXPECT_EQ(ClipboardText(edit), "before") << "S_COPY";
  // A cut must not remove what it may not copy, so the text is checked to be whole after both ways
  // of cutting.
  EXPECT_EQ(secret->SendSelf(S_CUT), S_CUT);
  Chord(VK_CONTROL, 'X');
  EXPECT_EQ(ClipboardText(edit), "before") << "S_CUT and Ctrl+X";
  EXPECT_STREQ(secret->GetText(), "secret");

  // A plain field's copy does reach it.
  HuxString* plain = AddText(20, 60, "open");
  // Shows that copying works here at all, so that the unchanged "before" above comes from the
  // password and not from a clipboard out of order.
  SendMessageA(AsWindow(plain->osHandle), EM_SETSEL, 0, -1);
  plain->SendSelf(S_COPY);
  EXPECT_EQ(ClipboardText(edit), "open");
}

TEST_F(StringWindows, APasswordLooksLikeAPlainFieldOfStars) {
  HuxString* secret = AddText(20, 20, "", [](HuxString& f) { f.SetPassword(1); });
  HuxString* stars = AddText(20, 60, "******");
  HuxString* elsewhere = AddText(20, 100, "");
  Focus(*secret);
  Type("secret");
  Focus(*elsewhere);  // neither shows a caret or a selection
  // Gives both fields time to be painted, as the comparison reads the screen and not the controls.
  Pump(200);
  int w1, h1, w2, h2;
  std::vector<COLORREF> a = ScreenPixels(AsWindow(secret->osHandle), w1, h1);
  std::vector<COLORREF> b = ScreenPixels(AsWindow(stars->osHandle), w2, h2);
  ASSERT_EQ(w1, w2);
  ASSERT_EQ(h1, h2);
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_EQ(differing, 0u);
  // And the stars are drawn at all: the field is not blank.
  size_t background = 0;
  // The first pixel stands for the background; if every pixel equalled it, two blank fields would
  // have passed the comparison.
  for (COLORREF pixel : a) background += pixel == a[0];
  EXPECT_LT(background, a.size());
}

TEST_F(StringWindows, AFieldTheFrameworkDrawsTakesTheFocusOnAClick) {
  HuxString* other = AddText(20, 20, "");
  HuxString* drawn = AddText(20, 60, "drawn", [](HuxString& f) { f.SetOSDraw(0); });
  Focus(*other);
  RECT place;
  GetWindowRect(AsWindow(drawn->osHandle), &place);
  // The middle of the field in screen coordinates, which the pointer needs; the field's own region
  // counts from the window.
  realinput::MovePointer((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  Pump(50);
  realinput::PressLeftButton(true);
  Pump(30);
  realinput::PressLeftButton(false);
  Pump(100);
  EXPECT_EQ(GetFocus(), AsWindow(drawn->osHandle));
  EXPECT_EQ(drawn->focus, 1);
}

// Sized, a field the framework draws has the strips its border covers at
// the right and the bottom drawn again, and nothing else.
TEST_F(StringWindows, AFrameworkDrawnFieldRedrawsItsBorderStripsWhenSized) {
  HuxString* drawn = AddText(20, 20, "drawn", [](HuxString& f) { f.SetOSDraw(0); });
  HWND control = AsWindow(drawn->osHandle);
  Pump(100);
  RECT client;
  GetClientRect(control, &client);
  // Empties the update region, so what is found later comes from S_SIZED alone. No messages may be
  // pumped before it is read, since painting would empty it again.
  ValidateRect(control, nullptr);
  drawn->SendSelf(S_SIZED);
  // GetUpdateRgn fills a region that already exists, so an empty one is made first; it belongs to
  // the test, which deletes it.
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetUpdateRgn(control, update, FALSE), ERROR);
  // The client's right and bottom lie just outside it, so the last column and row are one less.
  EXPECT_TRUE(PtInRegion(update, client.right - 1, client.bottom / 2)) << "the right strip";
  EXPECT_TRUE(PtInRegion(update, client.right / 2, client.bottom - 1)) << "the bottom strip";
  EXPECT_FALSE(PtInRegion(update, client.right / 2, client.bottom / 2)) << "not the middle";
  DeleteObject(update);
  Pump(50);
}

// A list stand-in over a real LISTBOX whose entry is a password field.
class PasswordList : public HuxWindowObject {
 public:
  PasswordList() : HuxWindowObject(0, 0, 10, 5) {}
  // Answering to 1001 lets this plain window object pass for a list when it is asked for its kind.
  bool IsA(int16_t id) const override { return id == 1001 || HuxWindowObject::IsA(id); }
};

TEST_F(StringWindows, APasswordEntryOfANativeListShowsStars) {
  HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                              AsWindow(window->osHandle), nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(list, nullptr);
  // Gives the list a row 0, whose "old" the entry's text has to replace.
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("old"));
  PasswordList owner;
  owner.osHandle = list;
  HuxString entry(0, 0, 1, "");
  entry.SetPassword(1);
  // The entry has no window of its own and borrows the list's handle, so its SetText must reach
  // the list's row.
  entry.ownOSWindow = 0;
  entry.parent = &owner;
  entry.osHandle = list;
  entry.SetText("secret");
  char shown[32] = {};
  SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, "******");
  EXPECT_STREQ(entry.GetText(), "secret");
  // The links are cut before the list is destroyed and before the two local objects end, so that
  // neither destructor acts on the list's window or on the other object. The test made the list
  // itself and destroys it.
  entry.osHandle = nullptr;
  entry.parent = nullptr;
  owner.osHandle = nullptr;
  DestroyWindow(list);
}

}  // namespace
