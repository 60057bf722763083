// Tool bars and status bars on real native windows: a sizeable window with
// a status bar along its bottom (a prompt as its part), a tool bar docked
// at the top wrapping seven buttons in rows and one docked at the left
// wrapping three in a column. Read off the screen: the bars' etched edges,
// the grip in the sizeable window and none in a fixed one, and after the
// window is sized the edge and the grip drawn where they lie and gone from
// where they lay. A press on a bar brings the window's frame forward, a real
// click on a tool-bar button is heard, and a part's text changed while it
// shows is drawn at once as a whole repaint draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "shown_window_support.hpp"

using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::Shot;
using windowtest::AsWindow;

namespace {

constexpr int kButtonWidth = 56, kButtonHeight = 24;  // the top bar's
constexpr int kSideButton = 28;                       // the left bar's, square
constexpr int kStatusHeight = 22;
constexpr int kGripSize = 14;

std::vector<std::string> heard;

int32_t Heard(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == 1002) heard.push_back(object->GetText() != nullptr ? object->GetText() : "?");
  return 0;
}

HuxButton* Button(const std::string& text, int width, int height) {
  auto* button = Placed(new HuxButton(0, 0, 1, 1, text.c_str(), nullptr, HuxButton::kNative), 0, 0, width - 1,
                        height - 1);
  button->SetAutoSize(0);
  button->SetUserFunction(Heard);
  return button;
}

// The place of a native window in its parent's client area.
RECT PlaceInParent(HuxNativeHandle handle) {
  HWND window = AsWindow(handle);
  RECT place;
  GetWindowRect(window, &place);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// A window with its three bars, made and shown at the pixels given.
struct BarsWindow {
  HuxWindow* window = nullptr;
  HuxToolBar* top = nullptr;
  HuxToolBar* left = nullptr;
  HuxStatusBar* status = nullptr;
  HuxPrompt* part = nullptr;
  std::vector<HuxButton*> buttons;

  void Open(int x, int y, int width, int height, uint8_t sizeable) {
    window = new HuxWindow(0, 0, 1, 1);
    window->SetCoordinateType(2);
    window->SetRegion(HuxPixelRegion(x, y, x + width - 1, y + height - 1));
    window->SetSizeable(sizeable);
    // The status bar first takes the bottom of the whole area, the top bar
    // the top of what is left, the left bar the side between them.
    status = Placed(new HuxStatusBar(0, 0, 1, 1), 0, 0, 9, kStatusHeight - 1);
    part = Placed(new HuxPrompt(0, 0, 1, "Ready"), 4, 0, 153, 15);
    status->Add(part);
    top = Placed(new HuxToolBar(0, 0, 1, 1), 0, 0, 9, 9);
    for (int i = 1; i <= 7; ++i) {
      buttons.push_back(Button("B" + std::to_string(i), kButtonWidth, kButtonHeight));
      top->Add(buttons.back());
    }
    left = Placed(new HuxToolBar(0, 0, 1, 1), 0, 0, 9, 9);
    left->SetDockLocation(HuxToolBar::kLeft);
    for (int i = 1; i <= 3; ++i) left->Add(Button("S" + std::to_string(i), kSideButton, kSideButton));
    for (HuxWindowObject* bar : {static_cast<HuxWindowObject*>(status), static_cast<HuxWindowObject*>(top),
                                 static_cast<HuxWindowObject*>(left)})
      window->Add(bar);
    window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  HWND Frame() const { return AsWindow(window->GetOSHandle(2)); }
  // The frame's client area sized to the pixels given, the messages pumped.
  void SizeClient(int width, int height) const {
    RECT outer, client;
    GetWindowRect(Frame(), &outer);
    GetClientRect(Frame(), &client);
    SetWindowPos(Frame(), nullptr, 0, 0, width + (outer.right - outer.left - client.right),
                 height + (outer.bottom - outer.top - client.bottom), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(400);
  }
};

COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }
COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }
COLORREF Highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }

// The grey pixels in the corner of a shot whose last pixel is given: the
// grip's two grey stripes in every four hold 39 of them.
constexpr int kGripGreys = 39;
int GripPixels(const Shot& shot, int right, int bottom) {
  int count = 0;
  for (int y = bottom - kGripSize + 1; y <= bottom; ++y)
    for (int x = right - kGripSize + 1; x <= right; ++x)
      if (shot.At(x, y) == RGB(128, 128, 128)) ++count;
  return count;
}

class BarsWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display = new HuxDisplay();
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    sizeable.Open(100, 100, 300, 240, 1);
    fixed.Open(500, 100, 300, 240, 0);
  }
  static void TearDownTestSuite() {
    delete sizeable.window;
    delete fixed.window;
    i18ntest::ResetI18n();
    delete display;
  }
  void SetUp() override {
    heard.clear();
    ASSERT_NE(sizeable.window->osHandle, nullptr);
    sizeable.SizeClient(300, 240);
    SetForegroundWindow(sizeable.Frame());
    Pump(100);
  }
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    Pump(50);
  }

  inline static HuxDisplay* display = nullptr;
  inline static BarsWindow sizeable;
  inline static BarsWindow fixed;
};

// The bars take their edges of the frame's client area; the buttons' native
// windows lie where the wrap placed them: rows from (2, 2), touching, a
// new row 2 pixels below the last when a button would pass the bar's
// width - 2, and the bar as thick as its rows and its edge.
TEST_F(BarsWindows, TheBarsLieAlongTheirEdgesAndTheButtonsWhereTheWrapPutThem) {
  RECT client;
  GetClientRect(sizeable.Frame(), &client);
  const RECT top = PlaceInParent(sizeable.top->osHandle);
  const RECT left = PlaceInParent(sizeable.left->osHandle);
  const RECT status = PlaceInParent(sizeable.status->osHandle);
  EXPECT_EQ(status.left, 0);
  EXPECT_EQ(status.right, client.right);
  EXPECT_EQ(status.bottom, client.bottom);
  EXPECT_EQ(status.bottom - status.top, kStatusHeight);
  EXPECT_EQ(top.left, 0);
  EXPECT_EQ(top.top, 0);
  EXPECT_EQ(top.right, client.right);
  EXPECT_EQ(left.left, 0);
  EXPECT_EQ(left.top, top.bottom);
  EXPECT_EQ(left.bottom, status.top);
  // Children of the frame, drawn by the framework; only the tool bars clip
  // their children's windows.
  for (HuxWindowObject* bar : {static_cast<HuxWindowObject*>(sizeable.status),
                               static_cast<HuxWindowObject*>(sizeable.top), static_cast<HuxWindowObject*>(sizeable.left)}) {
    HWND own = AsWindow(bar->osHandle);
    EXPECT_EQ(GetParent(own), sizeable.Frame());
    const LONG style = GetWindowLongA(own, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE), WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE);
    EXPECT_EQ((style & WS_CLIPCHILDREN) != 0, bar != sizeable.status);
    EXPECT_EQ(style & WS_BORDER, 0) << "the bar draws its own edge";
    EXPECT_EQ(GetWindowLongA(own, GWL_EXSTYLE) & (WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE), WS_EX_NOPARENTNOTIFY);
  }

  int x = 2, y = 2;
  for (HuxButton* button : sizeable.buttons) {
    if (x + kButtonWidth > top.right - top.left - 2) {
      x = 2;
      y += kButtonHeight + 2;
    }
    const RECT place = PlaceInParent(button->osHandle);
    EXPECT_EQ(place.left, x) << button->GetText();
    EXPECT_EQ(place.top, y) << button->GetText();
    EXPECT_EQ(place.right - place.left, kButtonWidth) << button->GetText();
    x += kButtonWidth;
  }
  EXPECT_EQ(y, 2 + kButtonHeight + 2) << "five buttons of 56 fit a row of 300 pixels, the other two the next";
  EXPECT_EQ(top.bottom - top.top, y + kButtonHeight + 4) << "the rows and the edge";
  EXPECT_EQ(left.right - left.left, 2 + kSideButton + 4) << "one column and the edge";
}

// On the screen: the top bar's edge along its bottom (a shadow line above a
// highlight line), the left bar's along its right, the status bar's line
// along its top (shadow above highlight) and its grip only in the sizeable
// window.
TEST_F(BarsWindows, TheEtchedEdgesAndTheGripShowOnTheScreen) {
  const Shot top(AsWindow(sizeable.top->osHandle));
  for (int x : {top.width / 2, top.width - 3}) {
    EXPECT_EQ(top.At(x, top.height - 1), Highlight()) << x;
    EXPECT_EQ(top.At(x, top.height - 2), Shadow()) << x;
    EXPECT_EQ(top.At(x, top.height - 3), Face()) << x;
  }
  const Shot left(AsWindow(sizeable.left->osHandle));
  for (int y : {left.height / 2, left.height - 3}) {
    EXPECT_EQ(left.At(left.width - 1, y), Highlight()) << y;
    EXPECT_EQ(left.At(left.width - 2, y), Shadow()) << y;
    EXPECT_EQ(left.At(left.width - 3, y), Face()) << y;
  }
  const Shot status(AsWindow(sizeable.status->osHandle));
  EXPECT_EQ(status.At(status.width / 2, 0), Shadow());
  EXPECT_EQ(status.At(status.width / 2, 1), Highlight());
  EXPECT_EQ(status.At(status.width / 2, 2), Face());
  EXPECT_EQ(GripPixels(status, status.width - 1, status.height - 1), kGripGreys) << "the grip's stripes";
  // Its first stripe, light grey (colour 16: the nearest the system's
  // default palette has), runs from its top right to its bottom left.
  const COLORREF light = HuxDisplay::colorTable.Entry(16);
  EXPECT_EQ(status.At(status.width - 1, status.height - kGripSize), light);
  EXPECT_EQ(status.At(status.width - kGripSize, status.height - 1), light);
  EXPECT_EQ(status.At(status.width - 1, status.height - kGripSize - 1), Face()) << "nothing above the grip";

  SetForegroundWindow(fixed.Frame());
  Pump(200);
  const Shot plain(AsWindow(fixed.status->osHandle));
  EXPECT_EQ(plain.At(plain.width / 2, 0), Shadow());
  EXPECT_EQ(GripPixels(plain, plain.width - 1, plain.height - 1), 0) << "no grip in a fixed window";
  EXPECT_EQ(plain.At(plain.width - 3, plain.height - 3), Face());
}

// Narrower and taller, the top bar takes a third row: its edge moves down
// into what was the window below it, and where it lay (beside the third
// row's one button) is face again. The status bar keeps its height at the
// bottom and shrinks: the grip is drawn at its new corner. Wider again, the
// grip goes from where it lay.
TEST_F(BarsWindows, ASizedWindowDrawsTheEdgeAndTheGripWhereTheyLieAndNotWhereTheyLay) {
  const int before = Shot(AsWindow(sizeable.top->osHandle)).height;
  sizeable.SizeClient(200, 280);
  const Shot top(AsWindow(sizeable.top->osHandle));
  ASSERT_EQ(top.height, before + kButtonHeight + 2) << "a third row";
  for (int x : {top.width / 2, top.width - 3}) {
    EXPECT_EQ(top.At(x, before - 1), Face()) << "where the edge lay, " << x;
    EXPECT_EQ(top.At(x, before - 2), Face()) << "where the edge lay, " << x;
    EXPECT_EQ(top.At(x, top.height - 1), Highlight()) << x;
    EXPECT_EQ(top.At(x, top.height - 2), Shadow()) << x;
  }
  RECT client;
  GetClientRect(sizeable.Frame(), &client);
  const RECT status = PlaceInParent(sizeable.status->osHandle);
  EXPECT_EQ(status.bottom, client.bottom) << "the status bar stays at the bottom";
  EXPECT_EQ(status.bottom - status.top, kStatusHeight) << "and keeps its height";
  const Shot narrow(AsWindow(sizeable.status->osHandle));
  EXPECT_EQ(GripPixels(narrow, narrow.width - 1, narrow.height - 1), kGripGreys) << "the grip at the new corner";

  sizeable.SizeClient(300, 240);
  const Shot wide(AsWindow(sizeable.status->osHandle));
  EXPECT_EQ(GripPixels(wide, narrow.width - 1, wide.height - 1), 0) << "no grip left where it lay";
  EXPECT_EQ(GripPixels(wide, wide.width - 1, wide.height - 1), kGripGreys);
  const Shot back(AsWindow(sizeable.top->osHandle));
  EXPECT_EQ(back.height, before);
  EXPECT_EQ(back.At(back.width - 3, back.height - 2), Shadow());
}

// A press on any bar, with another window in front, brings the bar's
// window forward, as a press in its client area would.
TEST_F(BarsWindows, APressOnABarBringsItsWindowsFrameForward) {
  HWND other = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "in front", WS_POPUP | WS_VISIBLE, 700, 500, 200, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  struct {
    HuxWindowObject* bar;
    UINT down, up;
  } presses[] = {{sizeable.top, WM_LBUTTONDOWN, WM_LBUTTONUP},
                 {sizeable.left, WM_RBUTTONDOWN, WM_RBUTTONUP},
                 {sizeable.status, WM_LBUTTONDOWN, WM_LBUTTONUP}};
  for (const auto& press : presses) {
    SetForegroundWindow(other);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other; }, 2000));
    HWND bar = AsWindow(press.bar->osHandle);
    RECT client;
    GetClientRect(bar, &client);
    const LPARAM at = MAKELPARAM(client.right - 3, client.bottom - 4);
    SendMessageA(bar, press.down, 0, at);
    SendMessageA(bar, press.up, 0, at);
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == sizeable.Frame(); }, 2000))
        << (press.bar == sizeable.status ? "status bar" : "tool bar");
  }
  DestroyWindow(other);
  Pump(100);
}

// The real pointer clicks a button on the top bar's second row.
TEST_F(BarsWindows, AClickOnAToolBarButtonIsHeard) {
  HuxButton* sixth = sizeable.buttons[5];
  RECT place;
  GetWindowRect(AsWindow(sixth->osHandle), &place);
  shownwindow::ClickAt((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  EXPECT_TRUE(PumpUntil([] { return !heard.empty(); }, 3000));
  EXPECT_EQ(heard, std::vector<std::string>{"B6"});
}

// The part's new text shows at once, drawn as the bar draws it whole.
TEST_F(BarsWindows, APartsTextChangedWhileItShowsIsDrawnAtOnce) {
  HWND bar = AsWindow(sizeable.status->osHandle);
  const Shot before(bar);
  sizeable.part->SetText("Saved twelve files");
  Pump(300);
  const Shot changed(bar);
  InvalidateRect(bar, nullptr, TRUE);
  UpdateWindow(bar);
  Pump(300);
  const Shot repainted(bar);
  int differing = 0, unlike = 0;
  for (size_t i = 0; i < before.pixels.size(); ++i) {
    if (before.pixels[i] != changed.pixels[i]) ++differing;
    if (changed.pixels[i] != repainted.pixels[i]) ++unlike;
  }
  EXPECT_GT(differing, 20) << "the new text was drawn";
  EXPECT_EQ(unlike, 0) << "as a whole repaint draws it";
  sizeable.part->SetText("Ready");
  Pump(100);
}

}  // namespace
