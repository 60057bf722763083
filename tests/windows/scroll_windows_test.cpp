// Scroll bars, sliders and spin controls on real windows with real input
// (SendInput: the pointer moved on the screen, its button and keys pressed):
// dragged thumbs of a scroll-bar control and of a window's own scroll bar
// over the extreme ranges, a dragged slider and its look read back from the
// screen, arrow and page clicks, a slider's keys, and the spin control's
// arrows stepping its field once per click.
//
// The system's scroll bar follows a pressed button in a loop of its own
// until the button is let go, so the input comes from a second thread while
// this one pumps the messages.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"

using realinput::MovePointer;
using realinput::PressKey;
using realinput::PressLeftButton;
using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::WithInput;
using windowtest::AsWindow;

namespace {

// Screen place and size of the test window. The places asked for below fit inside it: the
// rightmost ends at 480 and the lowest at 399.
constexpr int kLeft = 100, kTop = 100, kWidth = 600, kHeight = 440;

// One notification, noted by either of two paths: Record for a bar with a user function, or
// ScrolledWindow::HandleEvent for a window's own bar, which leaves the code at 0.
struct Heard {
  int32_t type;
  int32_t code;
  int32_t current;
  int32_t change;  // the fifth value
};
// Global because Record is a plain function with no object of its own to write to. It outlives a
// test, so SetUp empties it, and a test empties it again before a second drag or key sequence it
// judges alone.
std::vector<Heard> heard;

// The user function given to the controls: it copies the value and the change out of the event, as
// the event is only borrowed for the call.
int32_t Record(HuxWindowObject*, HuxEventStruct& event, int32_t code) {
  // Calls with another code are dropped, so the counts and type lists in the tests compare 1002
  // events alone.
  if (code == 1002) heard.push_back({event.type, code, event.payload.values[0], event.payload.values[4]});
  return 0;
}

// A window that notes what its support bars tell it.
class ScrolledWindow : public HuxWindow {
 public:
  ScrolledWindow() : HuxWindow(0, 0, 1, 1) {}
  // Notes the event first and then hands it on unchanged, so the base class still acts on it and
  // its result stands.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == -3506 || event.type == -3507)
      heard.push_back({event.type, 0, event.payload.values[0], event.payload.values[4]});
    return HuxWindow::HandleEvent(event);
  }
};

// A press at one point of the screen, moves in steps to another, and the
// release there.
void Drag(POINT from, POINT to) {
  // The points are captured by value, as the steps run on another thread than the caller's.
  WithInput([=] {
    MovePointer(from.x, from.y);
    Sleep(80);
    PressLeftButton(true);
    // The bar needs time to take the press and start following the thumb before the first move
    // arrives.
    Sleep(120);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
      // Multiplying before dividing keeps short distances from vanishing and makes the last step
      // land exactly on the target: from 100 to 220 gives 110, 120 and so on to 220, while a
      // distance of 10 divided first would give 0 each time.
      MovePointer(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
      Sleep(40);
    }
    // Lets the last position be handled before the release fixes the value.
    Sleep(120);
    PressLeftButton(false);
    Sleep(120);
  });
}

void Click(POINT at) { shownwindow::ClickFromAThread(at); }

// The key goes to whichever window has the focus, so a test must set or check the focus before
// calling this.
void Key(WORD key) {
  WithInput([=] {
    PressKey(key, true);
    Sleep(40);
    PressKey(key, false);
    Sleep(80);
  });
}

// How far past its end a thumb is dragged: a scroll bar lets its thumb go
// back to where it started when the pointer leaves it by twice its
// thickness along it.
constexpr int kPast = 12;

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The parts of a system scroll bar on the screen.
SCROLLBARINFO BarInfo(HWND window, LONG object) {
  SCROLLBARINFO info = {};
  // The call fails unless the size is filled in beforehand. The object is OBJID_CLIENT for a
  // control that is itself a bar and OBJID_VSCROLL for the vertical bar of a window.
  info.cbSize = sizeof info;
  EXPECT_TRUE(GetScrollBarInfo(window, object, &info));
  return info;
}

// The thumb of a horizontal bar, its middle on the screen.
POINT HorizontalThumb(const SCROLLBARINFO& info) {
  // The bar's rectangle is in screen coordinates, but the thumb's two ends are counted from the
  // start of the bar, so the left edge is added: a bar starting at 120 with its thumb from 16 to
  // 32 gives 144.
  return {info.rcScrollBar.left + (info.xyThumbTop + info.xyThumbBottom) / 2,
          (info.rcScrollBar.top + info.rcScrollBar.bottom) / 2};
}
POINT VerticalThumb(const SCROLLBARINFO& info) {
  return {(info.rcScrollBar.left + info.rcScrollBar.right) / 2,
          info.rcScrollBar.top + (info.xyThumbTop + info.xyThumbBottom) / 2};
}

// A slider's thumb on the screen.
RECT SliderThumb(const HuxScrollBar& slider) {
  RECT thumb;
  HWND window = AsWindow(slider.osHandle);
  SendMessageA(window, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  // The trackbar answers in its own client coordinates. A null target window means the screen, and
  // the rectangle is converted as its two corner points.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&thumb), 2);
  return thumb;
}

RECT ScreenRect(HuxNativeHandle handle) {
  RECT place;
  GetWindowRect(AsWindow(handle), &place);
  return place;
}

// The colours of a rectangle of the screen as it shows now.
std::set<COLORREF> ColoursOn(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // The device context of the whole screen, so the area's screen coordinates serve as source
  // coordinates as they are.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // Made compatible with the screen and not with the memory context, whose initial bitmap is
  // monochrome and would reduce the picture to two colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  // One copy is taken first and the pixels are read from it, so they all belong to the same
  // moment.
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  std::set<COLORREF> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) colours.insert(GetPixel(memory, x, y));
  // The bitmap has to be out of the context before it can be deleted, hence the old one is put
  // back first.
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colours;
}

// Fixture for bars and sliders, and the base of the spin control's. Each test adds its control,
// drives it with Drag, Click or Key, and then compares the control's data, the native state and
// what was heard.
class ScrollWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void SetUp() override {
    heard.clear();
    ShownWindowTest::SetUp();
  }
  void TearDown() override {
    // The pointer is let go and messages are pumped while the window still exists; only then does
    // the base class take it down.
    shownwindow::LetGoOfThePointer();
    Pump(50);
    ShownWindowTest::TearDown();
  }

  // The values come in the order minimum, maximum, current, delta (an arrow's step) and showing (a
  // page's step). The bar may end up with another thickness than asked for, as standard bars and
  // sliders size themselves.
  HuxScrollBar* AddBar(int left, int top, int right, int bottom, int32_t minimum, int32_t maximum, int32_t current,
                       int32_t delta, int32_t showing, int32_t type) {
    auto* bar = new HuxScrollBar(0, 0, 1, 1, minimum, maximum, current, delta, showing, type);
    // The widest-range test leaves this call out, and there the bar shares its window's native
    // handle.
    bar->SetSupportObject(0);  // a control of its own
    bar->SetUserFunction(Record);
    return Add(Placed(bar, left, top, right, bottom));
  }

  // The types in the order heard. Comparing the whole list also catches an event too many.
  std::vector<int32_t> Types() const {
    std::vector<int32_t> types;
    for (const Heard& h : heard) types.push_back(h.type);
    return types;
  }

  // As a member it is set up before SetUp runs and goes only after TearDown has finished.
  objecttest::GlobalsScope globals;
};

// ---------------------------------------------------------------- scroll-bar controls

TEST_F(ScrollWindows, AScrollBarControlShowsItsValuesThroughTheMapping) {
  HuxScrollBar* bar = AddBar(20, 20, 419, 36, 0, 100000, 50000, 1, 1, HuxScrollBar::kHorizontal);
  HWND window = AsWindow(bar->osHandle);
  ASSERT_NE(window, nullptr);
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  EXPECT_STREQ(name, "ScrollBar");
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(window, SB_CTL, &info));
  EXPECT_EQ(info.nMin, -32767);
  // The range is too wide for the native one, so two values share a step: 50000 is 25000 steps
  // above -32767, which is -7767.
  EXPECT_EQ(info.nPos, 25000 - 32767);
  EXPECT_EQ(info.nPage, 0u) << "showing 1 is below one native step";
  // The region includes its last pixel, hence the 1 added. The height asked for was 17 pixels.
  EXPECT_EQ(bar->region.bottom - bar->region.top + 1, GetSystemMetrics(SM_CYHSCROLL)) << "auto-sized";
}

// Dragged to each end, the thumb reaches the ends of the range; on the way
// every value is a mapped position (even values at scale 2).
TEST_F(ScrollWindows, ADraggedThumbOfAScrollBarControlReachesBothEnds) {
  HuxScrollBar* bar = AddBar(20, 20, 419, 36, 0, 100000, 0, 1, 1, HuxScrollBar::kHorizontal);
  HWND window = AsWindow(bar->osHandle);
  SCROLLBARINFO info = BarInfo(window, OBJID_CLIENT);
  POINT thumb = HorizontalThumb(info);
  Drag(thumb, {info.rcScrollBar.right + kPast, thumb.y});
  EXPECT_EQ(bar->scrollData->scroll.current, 100000);
  ASSERT_FALSE(heard.empty());
  int tracked = 0;
  for (const Heard& h : heard) {
    EXPECT_EQ(h.code, 1002);
    EXPECT_EQ(h.current % 2, 0) << h.current;
    if (h.type == 1004) ++tracked;
  }
  // Twelve moves are sent, but Windows may merge moves that wait in the queue, so only three are
  // asked for.
  EXPECT_GE(tracked, 3) << "the thumb's track is heard as it moves";
  EXPECT_EQ(heard.back().current, 100000);

  heard.clear();
  // The thumb has moved, so its place must be read again before the next press.
  info = BarInfo(window, OBJID_CLIENT);
  thumb = HorizontalThumb(info);
  Drag(thumb, {info.rcScrollBar.left - kPast, thumb.y});
  EXPECT_EQ(bar->scrollData->scroll.current, 0);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().current, 0);
}

TEST_F(ScrollWindows, ArrowAndPageClicksStepByTheDeltaAndTheShowing) {
  HuxScrollBar* bar = AddBar(20, 20, 419, 36, 0, 100, 0, 3, 10, HuxScrollBar::kHorizontal);
  HWND window = AsWindow(bar->osHandle);
  SCROLLBARINFO info = BarInfo(window, OBJID_CLIENT);
  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  const int y = (info.rcScrollBar.top + info.rcScrollBar.bottom) / 2;

  Click({info.rcScrollBar.left + arrow / 2, y});
  EXPECT_EQ(bar->scrollData->scroll.current, 0);
  EXPECT_TRUE(heard.empty()) << "an arrow at the minimum changes nothing and tells nobody";

  Click({info.rcScrollBar.right - arrow / 2 - 1, y});
  EXPECT_EQ(bar->scrollData->scroll.current, 3);
  // Ten pixels inside the right arrow lies in the trough beyond the thumb, so the click pages by
  // the showing: 3 + 10 = 13.
  Click({info.rcScrollBar.right - arrow - 10, y});
  EXPECT_EQ(bar->scrollData->scroll.current, 13);
  // One event for the right arrow and one for the page; the click at the minimum left none.
  EXPECT_EQ(Types(), (std::vector<int32_t>{1051, 1059}));
  // A range of 0 to 100 fits the native one, so one value is one step: 13 lies at -32754.
  EXPECT_EQ(GetScrollPos(window, SB_CTL), 13 - 32767) << "the native bar follows";
}

// ---------------------------------------------------------------- a window's own scroll bar

TEST_F(ScrollWindows, ADraggedThumbOfAWindowsScrollBarCoversTheWidestRange) {
  auto* inner = Placed(new ScrolledWindow(), 20, 60, 219, 259);
  // No SetSupportObject(0) here, so the bar becomes the inner window's own.
  auto* bar = new HuxScrollBar(0, 0, 1, 1, INT_MIN, INT_MAX, INT_MIN, 1, 1, HuxScrollBar::kVertical);
  bar->SetUserFunction(Record);
  inner->Add(bar);
  Add(inner);
  ASSERT_EQ(bar->osHandle, inner->osHandle) << "the window's own bar";
  HWND window = AsWindow(inner->osHandle);
  ASSERT_NE(GetWindowLongA(window, GWL_STYLE) & WS_VSCROLL, 0);
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &info));
  EXPECT_EQ(info.nMin, -32767);
  EXPECT_EQ(info.nPos, -32767);

  SCROLLBARINFO parts = BarInfo(window, OBJID_VSCROLL);
  POINT thumb = VerticalThumb(parts);
  Drag(thumb, {thumb.x, parts.rcScrollBar.bottom + kPast});
  EXPECT_EQ(bar->scrollData->scroll.current, INT_MAX);
  ASSERT_FALSE(heard.empty());
  for (const Heard& h : heard) EXPECT_EQ(h.type, -3506) << "the parent hears it, not the user function";
  // The whole range is 4294967295, which no int32_t holds, so the sum is kept in 64 bits.
  int64_t moved = 0;
  for (const Heard& h : heard) moved += h.change;
  EXPECT_EQ(moved, int64_t{INT_MAX} - INT_MIN) << "the changes add up to the whole range";

  heard.clear();
  parts = BarInfo(window, OBJID_VSCROLL);
  thumb = VerticalThumb(parts);
  Drag(thumb, {thumb.x, parts.rcScrollBar.top - kPast});
  EXPECT_EQ(bar->scrollData->scroll.current, INT_MIN);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().current, INT_MIN);
}

// ---------------------------------------------------------------- sliders

TEST_F(ScrollWindows, ADraggedSliderGivesMappedValuesAndIsDrawnWhereItStops) {
  HuxScrollBar* slider = AddBar(20, 280, 419, 300, 0, 100000, 0, 1, 1, HuxScrollBar::kHorizontalSlider);
  HWND window = AsWindow(slider->osHandle);
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  EXPECT_STREQ(name, TRACKBAR_CLASSA);
  EXPECT_EQ(slider->region.bottom - slider->region.top + 1, 23) << "auto-sized";
  EXPECT_EQ(SendMessageA(window, TBM_GETRANGEMIN, 0, 0), -32767) << "the signed range";
  // 100001 values at two a step make 50000 positions, from -32767 to 17232. The last is 49999
  // steps up and must still read as 100000, not 99998, as the drag below checks.
  EXPECT_EQ(SendMessageA(window, TBM_GETRANGEMAX, 0, 0), 100001 / 2 - 32768);
  // Gives the slider time to paint before its pixels are read.
  Pump(200);
  const RECT start = SliderThumb(*slider);
  const std::set<COLORREF> thumbBefore = ColoursOn(start);
  ASSERT_GE(thumbBefore.size(), 3u) << "the thumb is drawn with its edges";

  Drag(Centre(start), {ScreenRect(slider->osHandle).right + 40, Centre(start).y});
  EXPECT_EQ(slider->scrollData->scroll.current, 100000);
  ASSERT_FALSE(heard.empty());
  for (const Heard& h : heard) EXPECT_EQ(h.current % 2, 0) << h.current;
  EXPECT_EQ(heard.back().current, 100000);

  Pump(200);
  const RECT end = SliderThumb(*slider);
  // The new thumb must lie wholly beyond the old one, or the colour comparison at the old place
  // would still see part of it.
  EXPECT_GT(end.left, start.right) << "the thumb moved to the end";
  EXPECT_GE(ColoursOn(end).size(), 3u) << "the thumb is drawn where it stopped";
  // Without the thumb's edges and face, the old place shows fewer colours than before.
  EXPECT_LT(ColoursOn(start).size(), thumbBefore.size()) << "and no longer where it started";
}

// A vertical slider has its maximum at its top.
TEST_F(ScrollWindows, AVerticalSliderDraggedToItsTopReachesItsMaximum) {
  HuxScrollBar* slider = AddBar(460, 20, 480, 399, -500, 500, -500, 1, 1, HuxScrollBar::kVerticalSlider);
  EXPECT_EQ(slider->region.right - slider->region.left + 1, 23) << "auto-sized";
  Pump(200);
  const RECT thumb = SliderThumb(*slider);
  EXPECT_GT(thumb.top, ScreenRect(slider->osHandle).top + 200) << "the minimum at the bottom";
  Drag(Centre(thumb), {Centre(thumb).x, ScreenRect(slider->osHandle).top - 40});
  EXPECT_EQ(slider->scrollData->scroll.current, 500);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().current, 500);
}

TEST_F(ScrollWindows, ASlidersKeysStepItAndTabMovesOn) {
  HuxScrollBar* slider = AddBar(20, 280, 419, 300, 0, 100, 50, 5, 20, HuxScrollBar::kHorizontalSlider);
  HuxScrollBar* vertical = AddBar(460, 20, 480, 399, 0, 100, 50, 5, 20, HuxScrollBar::kVerticalSlider);
  slider->SetFocus(1);
  Pump(100);
  // Checked before any key is sent, since the keys would otherwise go to another window.
  ASSERT_EQ(GetFocus(), AsWindow(slider->osHandle));
  Key(VK_RIGHT);
  EXPECT_EQ(slider->scrollData->scroll.current, 55);
  Key(VK_NEXT);
  EXPECT_EQ(slider->scrollData->scroll.current, 75);
  Key(VK_END);
  EXPECT_EQ(slider->scrollData->scroll.current, 100);
  Key(VK_HOME);
  EXPECT_EQ(slider->scrollData->scroll.current, 0);
  // One event per key, in order: the step, the page, the end and the start of the range.
  EXPECT_EQ(Types(), (std::vector<int32_t>{1051, 1059, 1057, 1056}));
  EXPECT_EQ(SendMessageA(AsWindow(slider->osHandle), TBM_GETPOS, 0, 0), -32767) << "the native thumb follows";

  heard.clear();
  vertical->SetFocus(1);
  Pump(100);
  ASSERT_EQ(GetFocus(), AsWindow(vertical->osHandle));
  // A native vertical trackbar has its minimum at the top and lowers its position on Up, so the
  // value must run against the native position: 50 becomes 55.
  Key(VK_UP);
  EXPECT_EQ(vertical->scrollData->scroll.current, 55) << "up the axis is up the range";
  Key(VK_HOME);
  EXPECT_EQ(vertical->scrollData->scroll.current, 100) << "the top is the maximum";

  Key(VK_TAB);
  EXPECT_NE(GetFocus(), AsWindow(vertical->osHandle)) << "Tab is the window's";
}

// A value the program sets is read back as set, though the slider shows
// it a native step coarser.
TEST_F(ScrollWindows, AValueSetIsReadBackAsSet) {
  HuxScrollBar* slider = AddBar(20, 280, 419, 300, 0, 100000, 0, 1, 1, HuxScrollBar::kHorizontalSlider);
  slider->scrollData->SetCurrent(12345);
  // 12345 / 2 is 6172, so the native position is -26595.
  EXPECT_EQ(SendMessageA(AsWindow(slider->osHandle), TBM_GETPOS, 0, 0), 12345 / 2 - 32767);
  // Position 6172 alone would read back as 12344; the exact value has to survive as long as the
  // native thumb has not moved.
  slider->ReadNativePosition();
  EXPECT_EQ(slider->scrollData->scroll.current, 12345);
  slider->scrollData->SetCurrent(100000);
  slider->ReadNativePosition();
  EXPECT_EQ(slider->scrollData->scroll.current, 100000);
}

// ---------------------------------------------------------------- spin control

class SpinWindows : public ScrollWindows {
 protected:
  // Keeps the field in the member that Value reads, and limits it to 1 to 10, the ends the
  // wrapping test relies on.
  HuxSpinControl* AddSpin(int32_t value) {
    auto* spin = new HuxSpinControl(0, 0, 10, new HuxIntegerData(1));
    spin->SetUserFunction(Record);
    field = new HuxInteger(0, 0, 5, value);
    field->SetRange("1..10");
    spin->Add(field);
    return Add(Placed(spin, 20, 340, 139, 363));
  }
  RECT Arrows(const HuxSpinControl& spin) { return ScreenRect(spin.arrowsHandle); }
  // A quarter of the height from the top is the middle of the upper arrow: 6 pixels down in arrows
  // 24 high. Down measures the same from the bottom.
  POINT Up(const HuxSpinControl& spin) {
    RECT r = Arrows(spin);
    return {(r.left + r.right) / 2, r.top + (r.bottom - r.top) / 4};
  }
  POINT Down(const HuxSpinControl& spin) {
    RECT r = Arrows(spin);
    return {(r.left + r.right) / 2, r.bottom - (r.bottom - r.top) / 4};
  }
  int32_t Value() const { return field->valueData->value; }
  // Record adds an entry for each 1002 call, so this is the number of times the user function was
  // told of an action.
  int Actions() const {
    int count = 0;
    for (const Heard& h : heard) count += h.code == 1002;
    return count;
  }
  // Null until AddSpin has run, so Value may only be called after it.
  HuxInteger* field = nullptr;
};

TEST_F(SpinWindows, TheArrowsLieRightOfTheField) {
  HuxSpinControl* spin = AddSpin(5);
  ASSERT_NE(spin->arrowsHandle, nullptr);
  char name[32] = {};
  GetClassNameA(AsWindow(spin->arrowsHandle), name, sizeof name);
  EXPECT_STREQ(name, UPDOWN_CLASSA);
  const RECT arrows = Arrows(*spin);
  const RECT own = ScreenRect(spin->osHandle);
  const RECT edit = ScreenRect(field->osHandle);
  // The control was placed from 340 to 363, both included, so it is 24 pixels high and the arrows
  // are 18 wide.
  EXPECT_EQ(arrows.right - arrows.left, 24 * 3 / 4);
  // The field may overlap the arrows by one pixel at most.
  EXPECT_LE(edit.right, arrows.left + 1);
  EXPECT_EQ(edit.left, own.left);
  EXPECT_EQ(GetParent(AsWindow(field->osHandle)), AsWindow(spin->osHandle));
}

TEST_F(SpinWindows, OneClickIsOneStepAndOneAction) {
  HuxSpinControl* spin = AddSpin(5);
  Click(Up(*spin));
  EXPECT_EQ(Value(), 6);
  EXPECT_EQ(Actions(), 1);
  Click(Down(*spin));
  Click(Down(*spin));
  EXPECT_EQ(Value(), 4);
  EXPECT_EQ(Actions(), 3);
  // The low word holds the position. The arrows return to 1 after each click, so the value lives
  // in the field and not in the native control.
  EXPECT_EQ(SendMessageA(AsWindow(spin->arrowsHandle), UDM_GETPOS, 0, 0) & 0xFFFF, 1) << "back in the middle";
}

TEST_F(SpinWindows, TheArrowsWrapAtTheEndsOfTheFieldsRange) {
  // Starts at the maximum, so the first Up goes round to 1 and the Down after it back to 10.
  HuxSpinControl* spin = AddSpin(10);
  Click(Up(*spin));
  EXPECT_EQ(Value(), 1);
  Click(Down(*spin));
  EXPECT_EQ(Value(), 10);
  EXPECT_EQ(Actions(), 2);
  spin->SetWrappedData(0);
  Click(Up(*spin));
  EXPECT_EQ(Value(), 10) << "kept at the end without wrap";
}

// The Up and Down keys in the field step it; the user function hears the
// arrows only.
TEST_F(SpinWindows, UpAndDownInTheFieldStepIt) {
  HuxSpinControl* spin = AddSpin(5);
  // This click is what puts the focus in the field, which the keys below depend on; it also steps
  // 5 to 6.
  Click(Up(*spin));
  ASSERT_EQ(Value(), 6);
  ASSERT_TRUE(field->focus) << "a click gives the field the focus";
  // Drops the click's own action, so the count at the end covers the keys alone.
  heard.clear();
  Key(VK_UP);
  Key(VK_UP);
  EXPECT_EQ(Value(), 8);
  Key(VK_DOWN);
  EXPECT_EQ(Value(), 7);
  EXPECT_EQ(Actions(), 0);
}

}  // namespace
