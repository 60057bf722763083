// A window object's native messages on real windows: the focus, position
// changes, control colours, and drag and drop and the pointer leaving
// driven by real pointer input (SendInput), with the test pumping the
// messages itself as the window manager's dispatch will.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "real_input_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxWindows.hpp"

using objecttest::StandInWindow;

namespace {

// Windows of this class run DefWindowProcA and have no framework object behind them. The shared
// frame, the window put inside the source and the foreign window over the frame are all made of
// it.
const char kFrameClass[] = "VornObjectEventsFrame";
// Screen pixels. The frame covers x 100 to 499 and y 100 to 399, so the point 1200, 1000 used to
// park the pointer lies outside it.
constexpr int kFrameLeft = 100, kFrameTop = 100, kFrameWidth = 400, kFrameHeight = 300;

// An object with a text of its own that records the notices it is given.
class EventObject : public HuxWindowObject {
 public:
  EventObject(int32_t left, int32_t top, int32_t width, int32_t height, const char* initial = "")
      : HuxWindowObject(left, top, width, height), text(initial) {
    // With type 2 the constructor's numbers count as pixels, not character cells: a 100 by 40
    // object has the region 0, 0, 99, 39 within its own window.
    SetCoordinateType(2);
  }
  // The pointer leads into the string member itself, so it holds only until the next SetText.
  const char* GetText() override { return text.c_str(); }
  int32_t SetText(const char* value) override {
    text = value;
    return 0;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    // The time is taken when the notice arrives, not when the pump returns, so the leave test
    // measures the report and not its own waiting.
    if (event.type == S_POINTER_LEFT) leftAt = GetTickCount();
    // Recorded before the base class handles the event, so the values are those the sender put in.
    // Items 1 to 4 of the payload are the left, top, right and bottom edges.
    if (event.type == S_MOVED || event.type == S_SIZED || event.type == S_POINTER_ENTERED ||
        event.type == S_POINTER_LEFT)
      notices.push_back({event.type, event.payload.values[1], event.payload.values[2], event.payload.values[3],
                         event.payload.values[4]});
    return HuxWindowObject::HandleEvent(event);
  }
  int32_t HandleDragDrop(HuxEventStruct& event) override {
    // The base class answers first because the answer is part of what is recorded: a drop sent as
    // S_DROP_DEFAULT may come back as S_DROP_MOVE. Drag events outside the list below pass through
    // without a record.
    int32_t answer = HuxWindowObject::HandleDragDrop(event);
    switch (event.type) {
      case S_BEGIN_DRAG:
      case S_DROP_DEFAULT:
      case S_DROP_MOVE:
      case S_DROP_COPY:
      case S_DROP_LINK:
        drops.push_back({event.type, answer});
        break;
      default:
        break;
    }
    return answer;
  }
  int32_t Draw(HuxEventStruct& event, int32_t code) override {
    HuxDisplay* display = globalDisplay;
    // Nothing is painted; the state at this moment is copied. Focus and selection must be caught
    // here because owner drawing puts the object's own values back afterwards, and the device
    // context is there only while the display is drawing.
    draws.push_back({code, focus, selected, display != nullptr && display->GetDeviceContext() != nullptr,
                     HuxPixelRegion(event.payload.values[1], event.payload.values[2],
                                             event.payload.values[3], event.payload.values[4])});
    return code;
  }
  HWND window() const { return static_cast<HWND>(osHandle); }
  bool Saw(int32_t code) const {
    for (const Notice& n : notices)
      if (n.code == code) return true;
    return false;
  }

  struct Notice {
    int32_t code, left, top, right, bottom;
  };
  struct Drop {
    int32_t code, answer;
    bool operator==(const Drop& o) const { return code == o.code && answer == o.answer; }
  };
  struct Drawn {
    int32_t code;
    uint8_t focus, selected;
    bool withContext;
    // The edges are inclusive: right and bottom name the last pixel to paint, unlike those of a
    // native RECT.
    HuxRegionStruct area;
  };
  std::string text;
  std::vector<Notice> notices;
  std::vector<Drawn> draws;
  std::vector<Drop> drops;
  DWORD leftAt = 0;
};

// Real input, as a person's: the pointer moved on the screen, buttons and
// keys pressed.
void MovePointer(int x, int y) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Absolute input counts the whole screen as 65536 steps, and adding half the screen size rounds
  // to the nearest step. On a screen 1920 wide, x = 150 gives (9830400 + 960) / 1920 = 5120, which
  // maps back to 150.
  input.mi.dx = (x * 65536 + GetSystemMetrics(SM_CXSCREEN) / 2) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (y * 65536 + GetSystemMetrics(SM_CYSCREEN) / 2) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

void PressLeftButton(bool down) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // No position is given, so the button acts wherever the pointer is. MovePointer has to come
  // first.
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof(input));
}

// Lets TearDown release the key when a test ends early, since a key left down would turn the drags
// of later tests into copies.
bool ctrlHeld = false;
void HoldCtrl(bool down) {
  // Set before the assertion, so that TearDown still tries a release after a press that failed.
  // The assertion itself ends only this function, not the test that called it.
  ctrlHeld = down;
  ASSERT_TRUE(realinput::HoldOnTheXServer("ctrl", down)) << "xdotool could not be started";
}

// The test's own message loop: the pointer-leave timer goes to the poll,
// everything else to its window.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  // Returns true as soon as the condition holds and false once the time is over. The condition is
  // checked after the queue has been emptied, and at least once even with a time of 0. The
  // unsigned subtraction below stays right when the tick count wraps round.
  DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // The framework's message holds lParam in 32 bits, which is enough for a pointer in a 32-bit
      // program.
      HuxNativeMessage native = {message.hwnd, message.message, message.wParam, static_cast<int32_t>(message.lParam),
                                 message.time, message.pt.x, message.pt.y};
      // A message the poll claims is not dispatched a second time. There is no TranslateMessage in
      // this loop, so the loop itself makes no characters from keys.
      if (!HuxPollPointerLeave(native)) DispatchMessageA(&message);
    }
    if (done()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    // Sleeps until input comes, but for 5 ms at most, so a condition that depends on time is
    // looked at again even when no message arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

void Pump(DWORD milliseconds) {
  // The condition never holds, so the loop keeps dispatching for the whole time.
  PumpUntil([] { return false; }, milliseconds);
}

// The left button pressed at a point, the pointer moved along the path and
// the button released at its end.
void DragAlong(POINT from, const std::vector<POINT>& path) {
  // Pumping after every step lets the window see each one by itself. Without it the system would
  // merge waiting moves into one, and the drag would jump from its start to its end without
  // crossing what lies between.
  MovePointer(from.x, from.y);
  Pump(50);
  PressLeftButton(true);
  Pump(50);
  for (POINT point : path) {
    MovePointer(point.x, point.y);
    Pump(10);
  }
  Pump(50);
  PressLeftButton(false);
  // The longer wait leaves time for the release, and the drop it causes, to be handled before the
  // caller checks the results.
  Pump(100);
}

// The centre of an object's window on the screen.
POINT CentreOf(const EventObject& object) {
  // Screen coordinates, as MovePointer needs them. The source sits at 20, 20 in a frame at 100,
  // 100 and is 100 by 40, so its window runs from 120, 120 to 220, 160 and its centre is 170, 140.
  // The target's centre is 350, 140.
  RECT place;
  GetWindowRect(object.window(), &place);
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

class ObjectEventsWindows : public ::testing::Test {
 protected:
  // One frame for every test: Wine takes seconds to destroy a shown
  // top-level window.
  static void SetUpTestSuite() {
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = DefWindowProcA;
    frameClass.hInstance = GetModuleHandleA(nullptr);
    frameClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    frameClass.lpszClassName = kFrameClass;
    RegisterClassA(&frameClass);
    // Topmost, so that no other ordinary window covers the points where real input is aimed. A
    // failure here shows up in SetUp, which checks the handle before each test.
    frame = CreateWindowExA(WS_EX_TOPMOST, kFrameClass, "object events", WS_POPUP | WS_VISIBLE, kFrameLeft,
                            kFrameTop, kFrameWidth, kFrameHeight, nullptr, nullptr, GetModuleHandleA(nullptr),
                            nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(frame); }

  void SetUp() override {
    ASSERT_NE(frame, nullptr);
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    // The parent needs its handle before the loop, since the objects' windows are made as children
    // of it.
    root.osHandle = frame;
    for (EventObject* object : {&source, &target}) {
      object->parent = &root;
      object->SendSelf(S_MAKE_NATIVE_WINDOW);
      ASSERT_NE(object->window(), nullptr);
      // Notices that come from making the window are dropped, so that a test counts only what it
      // causes itself.
      object->notices.clear();
    }
    // Real key presses go to the foreground window, so the frame is brought to the front and the
    // resulting messages are handled before the test starts.
    SetForegroundWindow(frame);
    Pump(100);
  }
  void TearDown() override {
    // Runs after a failed test too, so a button still held is let go before the windows disappear.
    PressLeftButton(false);
    if (ctrlHeld) HoldCtrl(false);
    // The pointer is parked outside the frame, so that the next test can move it in and get a
    // fresh entry.
    MovePointer(1200, 1000);
    for (EventObject* object : {&source, &target}) object->SendSelf(S_RELEASE_NATIVE_WINDOW);
    root.osHandle = nullptr;
    HuxPlatformState& state = HuxChangePlatformState();
    // A timer without a window is known by its number alone and does not end with the object's
    // window. Left running, it would tick into the next test.
    if (state.pointerLeaveTimer != 0) KillTimer(nullptr, state.pointerLeaveTimer);
    state.pointerLeaveTimer = 0;
    state.dragPending = 0;
    // Handles what the steps above have queued, while the fixture's objects still exist.
    Pump(50);
  }

  // Made in SetUpTestSuite and destroyed in TearDownTestSuite; the tests only borrow it.
  static HWND frame;
  HuxDisplay display;  // made first: it measures the cells, which the test then sets
  objecttest::GlobalsScope globals;
  // Members are destroyed in reverse order, so the two objects are gone before the parent they
  // point to.
  StandInWindow root;
  EventObject source{20, 20, 100, 40, "dragged"};
  EventObject target{200, 20, 100, 40};
};

HWND ObjectEventsWindows::frame = nullptr;

TEST_F(ObjectEventsWindows, TheSystemFocusStartsTheFocusProtocol) {
  ::SetFocus(source.window());
  // The native call alone has to run the whole protocol: the object's flag is set and the parent
  // is told which object gained the focus.
  EXPECT_EQ(source.focus, 1);
  EXPECT_EQ(root.focusNotices, (std::vector<StandInWindow::Notice>{{&source, 1}}));

  root.refusal = &source;  // the window keeps the focus where it is
  ::SetFocus(target.window());
  EXPECT_EQ(target.focus, 0) << "a refused object does not take the focus";
  // The parent was asked about the target as well; the refusal comes after the notice and does not
  // replace it.
  EXPECT_EQ(root.focusNotices.size(), 2u);
}

// The setter of an object with its own window goes through the system.
TEST_F(ObjectEventsWindows, TheFocusSetterMovesTheSystemFocus) {
  // The setter answers the state that results, not whether the call worked: 1 when the object has
  // the focus and 0 when it does not.
  EXPECT_EQ(target.SetFocus(1), 1);
  EXPECT_EQ(GetFocus(), target.window());
  EXPECT_EQ(target.SetFocus(0), 0);
  EXPECT_EQ(GetFocus(), frame) << "the parent's window takes the system focus";
  // A disabled object answers 0 and leaves the system focus where it was.
  target.disabled = 1;
  EXPECT_EQ(target.SetFocus(1), 0);
  EXPECT_EQ(GetFocus(), frame);
  target.disabled = 0;
}

TEST_F(ObjectEventsWindows, TheSystemMovingTheWindowMovesTheRegion) {
  struct Case {
    const char* name;
    UINT flags;
    RECT place;  // left, top, width, height
    std::vector<int32_t> told;
    HuxRegionStruct region;
  };
  // The cases build on one another and must keep this order. The first leaves a window of 50 by 60
  // at 30, 40, so the region ends at 30 + 50 - 1 = 79 and 40 + 60 - 1 = 99. The second keeps that
  // size, the third keeps the place 10, 12, and the last changes nothing.
  const Case cases[] = {
      {"MoveAndSize", 0, {30, 40, 50, 60}, {S_MOVED, S_SIZED}, HuxPixelRegion(30, 40, 79, 99)},
      {"MoveOnly", SWP_NOSIZE, {10, 12, 0, 0}, {S_MOVED}, HuxPixelRegion(10, 12, 59, 71)},
      {"SizeOnly", SWP_NOMOVE, {0, 0, 20, 10}, {S_SIZED}, HuxPixelRegion(10, 12, 29, 21)},
      {"Neither", SWP_NOMOVE | SWP_NOSIZE, {0, 0, 0, 0}, {}, HuxPixelRegion(10, 12, 29, 21)},
  };
  for (const Case& c : cases) {
    // Taken before the move, because previousRegion has caught up with the new region by the time
    // the call returns.
    HuxRegionStruct before = source.previousRegion;
    source.notices.clear();
    // SWP_NOZORDER makes the null window argument count for nothing, so only place and size can
    // change.
    SetWindowPos(source.window(), nullptr, c.place.left, c.place.top, c.place.right, c.place.bottom,
                 c.flags | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(source.region, c.region) << c.name;
    std::vector<int32_t> told;
    for (const EventObject::Notice& n : source.notices) {
      told.push_back(n.code);
      EXPECT_EQ(HuxPixelRegion(n.left, n.top, n.right, n.bottom), before)
          << c.name << ": the notice carries where the object was";
    }
    EXPECT_EQ(told, c.told) << c.name;
    EXPECT_EQ(source.previousRegion, c.region) << c.name;
  }
}

// A control inside the object paints with the object's colours.
TEST_F(ObjectEventsWindows, AControlAsksTheObjectForItsColours) {
  source.SetTextColor(12, 0);        // red
  source.SetBackgroundColor(14, 0);  // yellow
  const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0);
  struct Case {
    const char* name;
    EventObject* object;
    COLORREF text, background;
  };
  // Without colours of its own an object has the system's (the palette's
  // literal colours).
  const Case cases[] = {{"OwnColours", &source, red, yellow},
                        {"SystemColours", &target, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE)}};
  HDC screen = GetDC(nullptr);
  // The object sets the colours on the device context it is handed. This one belongs to no window,
  // so the colours can be read back without painting anything.
  HDC memory = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  for (const Case& c : cases) {
    // Sent as a control would send it to its parent: the context goes in, and the brush for the
    // background comes back as the result.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(c.object->window(), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(memory), 0));
    ASSERT_NE(brush, nullptr) << c.name;
    // The top byte of a COLORREF says how the colour is looked up, as in PALETTERGB, so only the
    // red, green and blue bytes are compared.
    EXPECT_EQ(GetTextColor(memory) & 0xFFFFFF, c.text & 0xFFFFFF) << c.name;
    EXPECT_EQ(GetBkColor(memory) & 0xFFFFFF, c.background & 0xFFFFFF) << c.name;
    LOGBRUSH described = {};
    // The control fills its background with the brush but draws its text on the context's
    // background colour. The two must agree, or the text would stand in a box of another colour.
    ASSERT_EQ(GetObjectA(brush, sizeof(described), &described), static_cast<int>(sizeof(described))) << c.name;
    EXPECT_EQ(described.lbColor & 0xFFFFFF, c.background & 0xFFFFFF) << c.name;
  }
  DeleteDC(memory);

  // The same path with a real control. Its text is empty, so the pixel in the middle of its 60 by
  // 20 area can show only the background.
  HWND label = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, source.window(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(label, nullptr);
  UpdateWindow(label);
  Pump(100);
  HDC shown = GetDC(label);
  EXPECT_EQ(GetPixel(shown, 30, 10) & 0xFFFFFF, yellow) << "the label is painted with the object's brush";
  ReleaseDC(label, shown);
  DestroyWindow(label);
}

// A press, a drag across the frame between them and a release over the
// other object, with and without Ctrl held.
TEST_F(ObjectEventsWindows, ARealDragCarriesTheTextToTheTarget) {
  struct Case {
    const char* name;
    bool ctrl;
    int32_t dropped;
    std::string sourceAfter;
  };
  // A drop without Ctrl moves the text, so the source ends empty; a drop with Ctrl copies it, so
  // the source keeps it.
  const Case cases[] = {{"Plain", false, S_DROP_MOVE, ""}, {"WithCtrl", true, S_DROP_COPY, "dragged"}};
  for (const Case& c : cases) {
    // Made anew for each case, so that pointer images from the plain drag cannot satisfy the check
    // for the copying one.
    objecttest::PointerImages images;
    source.text = "dragged";
    target.text = "";
    // Both kinds of drag are allowed, which leaves the choice to the Ctrl key.
    source.copyDraggable = source.moveDraggable = 1;
    target.acceptDrop = 1;
    source.drops.clear();
    target.drops.clear();
    POINT from = CentreOf(source), to = CentreOf(target);
    std::vector<POINT> path;
    // From the centre at 170 the steps are 172, 180 and so on to 348. The first is still under the
    // four pixels that start a drag and the second is past them. The target's centre is added
    // afterwards because steps of 8 need not land on it.
    for (int x = from.x + 2; x <= to.x; x += 8) path.push_back({x, from.y});
    path.push_back(to);
    if (c.ctrl) HoldCtrl(true);
    DragAlong(from, path);
    if (c.ctrl) HoldCtrl(false);

    EXPECT_EQ(source.drops.front(), (EventObject::Drop{S_BEGIN_DRAG, S_BEGIN_DRAG})) << c.name;
    // Without Ctrl the target is sent S_DROP_DEFAULT and settles it as S_DROP_MOVE itself; with
    // Ctrl the copy is asked for outright.
    int32_t sent = c.ctrl ? S_DROP_COPY : S_DROP_DEFAULT;
    // Comparing the whole list also proves that the target received exactly one drop.
    EXPECT_EQ(target.drops, (std::vector<EventObject::Drop>{{sent, c.dropped}})) << c.name;
    EXPECT_EQ(target.text, "dragged") << c.name;
    EXPECT_EQ(source.text, c.sourceAfter) << c.name;
    EXPECT_EQ(huxPointerObjects.dragObject, nullptr) << c.name << ": the release ends the drag";
    EXPECT_EQ(GetCapture(), nullptr) << c.name;
    // Searches all images shown during the drag, since the number and order of changes depend on
    // how many moves are delivered.
    auto shown = [&](int32_t image) {
      for (int32_t code : images.codes())
        if (code == image) return true;
      return false;
    };
    EXPECT_TRUE(shown(c.ctrl ? HUX_POINTER_DRAG_COPY : HUX_POINTER_DRAG_MOVE)) << c.name;
    EXPECT_TRUE(shown(HUX_POINTER_DROP_REFUSED)) << c.name << ": the frame between them takes no drop";
  }
}

TEST_F(ObjectEventsWindows, APressThatMovesLessThanFourPixelsIsNoDrag) {
  source.moveDraggable = 1;
  target.acceptDrop = 1;
  POINT from = CentreOf(source);
  // Three pixels on each axis stay under the limit of four, and the pointer is still over the
  // source when the button goes up.
  DragAlong(from, {{from.x + 3, from.y + 3}});
  EXPECT_TRUE(source.drops.empty());
  EXPECT_EQ(source.text, "dragged");
  EXPECT_EQ(HuxGetPlatformState().dragPending, 0) << "the release ends the pending drag";
  EXPECT_EQ(GetCapture(), nullptr);
}

// The leave timer ticks every 500 ms while the pointer rests over the
// object; once it has left the program's windows the next tick reports it.
TEST_F(ObjectEventsWindows, APointerThatLeavesIsReportedWithin500Milliseconds) {
  POINT over = CentreOf(source);
  MovePointer(over.x, over.y);
  // The entry also starts the timer that later notices the pointer leaving, so it has to be seen
  // first.
  ASSERT_TRUE(PumpUntil([&] { return source.Saw(S_POINTER_ENTERED); }, 2000));
  EXPECT_NE(HuxGetPlatformState().pointerLeaveTimer, 0u);
  // Longer than one period of 500 ms, so at least one tick has looked at the resting pointer and
  // kept it.
  Pump(700);
  EXPECT_FALSE(source.Saw(S_POINTER_LEFT)) << "resting over the object is no leaving";
  EXPECT_EQ(huxPointerObjects.pointerObject, &source);

  MovePointer(1200, 1000);
  // The clock starts after the move has been sent and is compared with the time the object noted
  // when it was told.
  DWORD moved = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return source.Saw(S_POINTER_LEFT); }, 2000));
  // The timer's period is the bound; the margin is the scheduler's on a
  // busy machine.
  EXPECT_LE(source.leftAt - moved, 500u + 100u) << "reported after " << source.leftAt - moved << " ms";
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
  EXPECT_EQ(HuxGetPlatformState().pointerLeaveTimer, 0u) << "the timer stops once the pointer has left";
}

// A window inside the object is still the object: the poll keeps it.
TEST_F(ObjectEventsWindows, APointerOverAWindowInsideTheObjectStaysOverIt) {
  HWND inner = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE, 40, 5, 30, 30, source.window(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(inner, nullptr);
  RECT place;
  GetWindowRect(inner, &place);
  // The inner window covers x 160 to 189 and y 125 to 154 on the screen. This point, 140, 135, is
  // over the source but beside the inner window, so the source is entered first.
  MovePointer(place.left - 20, place.top + 10);
  ASSERT_TRUE(PumpUntil([&] { return source.Saw(S_POINTER_ENTERED); }, 2000));
  MovePointer(place.left + 10, place.top + 10);
  // Covers two ticks of 500 ms with the pointer over the inner window.
  Pump(1100);
  EXPECT_FALSE(source.Saw(S_POINTER_LEFT));
  EXPECT_EQ(huxPointerObjects.pointerObject, &source);
  DestroyWindow(inner);
}

// The system focus moved away while the object took the focus: its window
// takes it back, and the press that gave it the focus is ended.
TEST_F(ObjectEventsWindows, AFocusTakenAwayDuringTheProtocolComesBack) {
  // Static because the function below is a lambda without captures, which can use a static local
  // but not an ordinary one.
  static HWND elsewhere;
  elsewhere = target.window();
  source.SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t code) {
    // Moves the focus in the middle of the source's own entry, before the outer SetFocus call has
    // returned.
    if (code == S_OBJECT_ENTERED) ::SetFocus(elsewhere);
    return 0;
  });
  ::SetFocus(source.window());
  EXPECT_EQ(GetFocus(), source.window());
  MSG ended;
  // The release is waiting in the queue of the source's window. It is taken out here, so it
  // reaches no one later.
  EXPECT_TRUE(PeekMessageA(&ended, source.window(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
  // Taken off before TearDown, so that no later focus change calls it.
  source.SetUserFunction(nullptr);
}

// The fields' user functions note who is entered and who leaves, and let
// the focus go unless told otherwise.
std::vector<std::pair<HuxWindowObject*, int32_t>> focusCodes;
// A nonzero answer to S_OBJECT_LEAVING keeps the focus where it is, as the case with answer 1
// shows.
int32_t leavingAnswer = 0;
int32_t NoteFocusCode(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  // Only these two codes are noted, in the order they come, so a list shows who was asked to leave
  // before who entered.
  if (code == S_OBJECT_ENTERED || code == S_OBJECT_LEAVING) focusCodes.push_back({object, code});
  return code == S_OBJECT_LEAVING ? leavingAnswer : 0;
}

// A press on a field the framework draws in a window of its own, taken as
// the main loop takes it (Get, then the window manager's dispatch): the
// field takes the focus from the one that held it, which the system's own
// controls do in their class procedures.
TEST_F(ObjectEventsWindows, APressGivesAFrameworkDrawnObjectTheFocus) {
  HuxEventManager events(100);
  HuxWindowManager manager;
  HuxWindow panel(10, 100, 380, 120);
  panel.SetCoordinateType(2);
  panel.parent = &root;
  HuxWindowObject* fields[3];
  for (int i = 0; i < 3; ++i) {
    // The fields start at 10, 130 and 250 and are 100 wide, which leaves gaps of 20 where the
    // panel itself shows.
    fields[i] = panel.Add(new HuxWindowObject(10 + 120 * i, 10, 100, 30));
    fields[i]->SetCoordinateType(2);
    fields[i]->bordered = 1;
    fields[i]->SetUserFunction(NoteFocusCode);
  }
  fields[2]->noncurrent = 1;
  // Making the panel's window makes the fields' windows too, which the loop below confirms.
  panel.SendSelf(S_MAKE_NATIVE_WINDOW);
  for (HuxWindowObject* field : fields) ASSERT_NE(field->osHandle, nullptr);
  // Get answers 0 as long as it has an event, so this runs until nothing is waiting and then stops
  // without blocking.
  auto drain = [&] {
    HuxEventStruct event;
    while (events.Get(event, HUX_GET_NO_WAIT) == 0) manager.HandleEvent(event);
  };

  struct Case {
    const char* name;
    // An index into pressable, where 0 to 2 are the fields and 3 is the panel itself.
    int pressed;
    int32_t leaving;  // the focused field's answer when asked to let go
    std::vector<std::pair<HuxWindowObject*, int32_t>> codes;
    int focused;
  };
  const Case cases[] = {
      {"AnotherField", 1, 0, {{fields[0], S_OBJECT_LEAVING}, {fields[1], S_OBJECT_ENTERED}}, 1},
      {"TheFocusedFieldIsNotEnteredAgain", 0, 0, {}, 0},
      {"ANoncurrentFieldTakesNone", 2, 0, {}, 0},
      {"TheFocusedFieldKeepsIt", 1, 1, {{fields[0], S_OBJECT_LEAVING}}, 0},
      {"TheWindowBetweenThemLeavesItWhereItIs", 3, 0, {}, 0},
  };
  HuxWindowObject* pressable[] = {fields[0], fields[1], fields[2], &panel};
  for (const Case& c : cases) {
    // Every case starts with field 0 focused. The answer goes back to 0 first, so that whichever
    // field holds the focus lets it go.
    leavingAnswer = 0;
    fields[0]->SetFocus(1);
    drain();
    ASSERT_EQ(fields[0]->focus, 1) << c.name;
    // The codes from moving the focus back are dropped, leaving only those the press causes.
    focusCodes.clear();
    leavingAnswer = c.leaving;
    HWND pressed = static_cast<HWND>(pressable[c.pressed]->osHandle);
    // Posted and not sent, so that the press waits in the queue where Get finds it. The point 5, 5
    // lies inside a field, and for the panel it lies left of and above the first field at 10, 10.
    ASSERT_TRUE(PostMessageA(pressed, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)));
    ASSERT_TRUE(PostMessageA(pressed, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)));
    drain();
    EXPECT_EQ(focusCodes, c.codes) << c.name;
    // Three records of the focus must agree: the panel's current field, each field's own flag and
    // the system's focus window.
    EXPECT_EQ(panel.current, fields[c.focused]) << c.name;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fields[i]->focus, i == c.focused ? 1 : 0) << c.name << " field " << i;
    EXPECT_EQ(GetFocus(), static_cast<HWND>(fields[c.focused]->osHandle)) << c.name;
  }
  leavingAnswer = 0;
  panel.SendSelf(S_RELEASE_NATIVE_WINDOW);
  panel.parent = nullptr;
}

TEST_F(ObjectEventsWindows, MovingToAnotherObjectLeavesTheFirst) {
  POINT first = CentreOf(source), second = CentreOf(target);
  MovePointer(first.x, first.y);
  ASSERT_TRUE(PumpUntil([&] { return source.Saw(S_POINTER_ENTERED); }, 2000));
  MovePointer(second.x, second.y);
  ASSERT_TRUE(PumpUntil([&] { return target.Saw(S_POINTER_ENTERED); }, 2000));
  // The leaving notice is already there when the target's entry is seen, so no tick of the leave
  // timer has to be waited for.
  EXPECT_TRUE(source.Saw(S_POINTER_LEFT));
  EXPECT_EQ(huxPointerObjects.pointerObject, &target);
}

// A window of another procedure may keep anything in its user data: it is
// no target, even when that is the address of an object that takes drops.
TEST_F(ObjectEventsWindows, OnlyAFrameworkWindowIsADropTarget) {
  // This object has no window of its own. It would take a drop if its address in the foreign
  // window's user data were believed.
  EventObject decoy(0, 0, 10, 10, "kept");
  decoy.acceptDrop = 1;
  HWND foreign = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE, 200, 150, 100, 60, frame, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(foreign, nullptr);
  // The address fits a LONG in a 32-bit program, the same form in which a framework window keeps
  // its object.
  SetWindowLongA(foreign, GWL_USERDATA, reinterpret_cast<LONG>(&decoy));
  source.moveDraggable = 1;
  POINT from = CentreOf(source);
  std::vector<POINT> path;
  // The path runs straight down at x = 350, from y = 140 in steps of 8 to 276. It starts over the
  // target, which accepts no drops here, and ends in the foreign window, which covers 300 to 399
  // by 250 to 309.
  for (int y = from.y; y <= kFrameTop + 180; y += 8) path.push_back({kFrameLeft + 250, y});
  DragAlong(from, path);
  EXPECT_TRUE(decoy.drops.empty());
  EXPECT_EQ(decoy.text, "kept");
  // A move takes the text from the source only when a target has accepted it.
  EXPECT_EQ(source.text, "dragged");
  DestroyWindow(foreign);
}

// Painting draws the object into the paint context with the area to paint.
TEST_F(ObjectEventsWindows, PaintingDrawsTheAreaThroughTheDisplay) {
  // Finishes any painting still due, so that the one draw counted below comes from the area marked
  // here.
  UpdateWindow(source.window());
  source.draws.clear();
  // A RECT's right and bottom lie just outside the area, while the region's lie inside it: 12 and
  // 13 here become 11 and 12 in the draw.
  RECT area = {2, 3, 12, 13};
  InvalidateRect(source.window(), &area, FALSE);
  // Paints at once, without going through the message queue, so the result can be checked straight
  // away.
  UpdateWindow(source.window());
  ASSERT_EQ(source.draws.size(), 1u);
  EXPECT_EQ(source.draws[0].code, S_REDISPLAY);
  EXPECT_TRUE(source.draws[0].withContext) << "drawn between the display's BeginDraw and EndDraw";
  EXPECT_EQ(source.draws[0].area, HuxPixelRegion(2, 3, 11, 12));
  EXPECT_EQ(display.GetDeviceContext(), nullptr) << "the paint context is given back";
  // The answer 1 tells the system the background is dealt with.
  EXPECT_EQ(SendMessageA(source.window(), WM_ERASEBKGND, 0, 0), 1);

  source.draws.clear();
  source.SendSelf(S_REDISPLAY_DATA);
  ASSERT_EQ(source.draws.size(), 1u) << "new data is painted at once";
  EXPECT_EQ(source.draws[0].area, HuxPixelRegion(0, 0, 99, 39));
}

// A mouse message's client point is made relative to the window's outer
// corner: a bordered window's client area lies inside its edge.
TEST_F(ObjectEventsWindows, MousePositionIsRelativeToTheOuterWindow) {
  struct Case {
    const char* name;
    uint8_t bordered;
  };
  for (const Case& c : {Case{"Plain", 0}, Case{"Bordered", 1}}) {
    EventObject object(10, 70, 60, 30);
    object.parent = &root;
    // Set before the window is made, so that the window gets its edge from the start.
    object.bordered = c.bordered;
    object.SendSelf(S_MAKE_NATIVE_WINDOW);
    POINT client = {5, 6};
    // The system works out the expected value: the client point on the screen less the outer
    // corner gives 5 or 6 plus the width of the edge.
    ClientToScreen(object.window(), &client);
    RECT outer;
    GetWindowRect(object.window(), &outer);
    // The position is packed with y in the high word and x in the low word: 6 * 65536 + 5 =
    // 393221.
    HuxNativeMessage message = {object.window(), WM_LBUTTONDOWN, 0, 6 << 16 | 5, 0, 0, 0};
    HuxEventStruct event(1, &message);
    ASSERT_TRUE(object.ConvertInput(event)) << c.name;
    EXPECT_EQ(event.payload.values[0], 2) << c.name;
    EXPECT_EQ(event.payload.values[1], client.x - outer.left) << c.name;
    EXPECT_EQ(event.payload.values[2], client.y - outer.top) << c.name;
    if (c.bordered) {
      EXPECT_GT(event.payload.values[1], 5) << "the edge lies before the client area";
    }
    object.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

// An owner-drawn part is drawn with the focus and selection it shows,
// which are the object's own again afterwards.
TEST_F(ObjectEventsWindows, OwnerDrawingUsesTheItemsState) {
  struct Case {
    const char* name;
    UINT action, state, type;
    uint8_t disabled;
    std::vector<int32_t> codes;
    uint8_t focus, selected;  // while drawn
  };
  // The action picks the draw codes and the state picks the flags shown. ODA_FOCUS gives a gained
  // or lost code depending on ODS_FOCUS, and ODA_SELECT gives 1002. Both together draw twice,
  // focus first. ODS_SELECTED sets the selection except for a button or a disabled object, which
  // keep their own.
  const Case cases[] = {
      {"Entire", ODA_DRAWENTIRE, ODS_FOCUS | ODS_SELECTED, ODT_LISTBOX, 0, {S_REDISPLAY}, 1, 1},
      {"FocusGained", ODA_FOCUS, ODS_FOCUS, ODT_LISTBOX, 0, {S_FOCUS_GAINED}, 1, 0},
      {"FocusLost", ODA_FOCUS, 0, ODT_LISTBOX, 0, {S_FOCUS_LOST}, 0, 0},
      {"Select", ODA_SELECT, ODS_SELECTED, ODT_LISTBOX, 0, {1002}, 0, 1},
      {"FocusAndSelect", ODA_FOCUS | ODA_SELECT, ODS_SELECTED, ODT_LISTBOX, 0, {S_FOCUS_LOST, 1002}, 0, 1},
      {"ButtonKeepsSelection", ODA_SELECT, ODS_SELECTED, ODT_BUTTON, 0, {1002}, 0, 0},
      {"DisabledKeepsSelection", ODA_SELECT, ODS_SELECTED, ODT_LISTBOX, 1, {1002}, 0, 0},
  };
  HDC screen = GetDC(nullptr);
  for (const Case& c : cases) {
    source.draws.clear();
    source.disabled = c.disabled;
    DRAWITEMSTRUCT item = {};
    item.CtlType = c.type;
    item.itemAction = c.action;
    item.itemState = c.state;
    item.hDC = screen;
    // The item's address travels in lParam, so the item must live until HandleOSEvent returns.
    HuxNativeMessage message = {source.window(), WM_DRAWITEM, 0, reinterpret_cast<int32_t>(&item), 0, 0, 0};
    HuxEventStruct event(1, &message);
    EXPECT_EQ(source.HandleOSEvent(event), WM_DRAWITEM) << c.name;
    std::vector<int32_t> codes;
    for (const EventObject::Drawn& d : source.draws) {
      codes.push_back(d.code);
      EXPECT_EQ(d.focus, c.focus) << c.name;
      EXPECT_EQ(d.selected, c.selected) << c.name;
      EXPECT_TRUE(d.withContext) << c.name;
    }
    EXPECT_EQ(codes, c.codes) << c.name;
    // The flags seen during drawing were lent by the item; the object's own values, both 0, are
    // back after each case.
    EXPECT_EQ(source.focus, 0) << c.name;
    EXPECT_EQ(source.selected, 0) << c.name;
  }
  source.disabled = 0;
  ReleaseDC(nullptr, screen);
}

// The rows that answer without the class procedure's say.
TEST_F(ObjectEventsWindows, MessagesTheObjectAnswersItself) {
  objecttest::HelpRecorder help;
  objecttest::PointerImages images;
  struct Case {
    const char* name;
    UINT message;
    // A 1 in this column is replaced in the loop by the source's window handle, which a
    // WM_SETCURSOR message carries here.
    WPARAM wParam;
    uint8_t noncurrent, editMode;
    const char* helpContext;
    bool helpSystem;
    int32_t answer;
    std::vector<std::string> topics;
    std::vector<int32_t> images;
  };
  // F1 shows help only when there is both a help system and a context: each of the rows lacking
  // one of them answers -2 and records no topic.
  const Case cases[] = {
      {"PaletteAsksAnswerTheRawCode", WM_QUERYNEWPALETTE, 0, 0, 0, nullptr, false, 77, {}, {}},
      {"PaletteChanged", WM_PALETTECHANGED, 0, 0, 0, nullptr, false, 77, {}, {}},
      {"SystemKeys", WM_SYSKEYDOWN, 'A', 0, 0, nullptr, false, -2, {}, {}},
      {"OtherKeys", WM_KEYUP, 'A', 0, 0, nullptr, false, -2, {}, {}},
      {"HelpAskedFurtherUp", WM_KEYDOWN, VK_F1, 0, 0, nullptr, true, -2, {}, {}},
      {"HelpShown", WM_KEYDOWN, VK_F1, 0, 0, "topic", true, WM_KEYDOWN, {"topic"}, {}},
      {"F1WithoutHelpSystem", WM_KEYDOWN, VK_F1, 0, 0, "topic", false, -2, {}, {}},
      {"NoncurrentDoubleClick", WM_LBUTTONDBLCLK, 0, 1, 0, nullptr, false, WM_LBUTTONDBLCLK, {}, {}},
      {"NoncurrentPress", WM_LBUTTONDOWN, 0, 1, 0, nullptr, false, WM_LBUTTONDOWN, {}, {}},
      {"NoncurrentCursor", WM_SETCURSOR, 0, 1, 0, nullptr, false, 1, {}, {HUX_POINTER_ARROW}},
      {"EditModeCursorKept", WM_SETCURSOR, 1, 0, 1, nullptr, false, 1, {}, {}},
  };
  for (const Case& c : cases) {
    // The recorders serve all rows, so they are emptied for each one.
    help.topics.clear();
    images.clear();
    globalHelpSystem = c.helpSystem ? &help : nullptr;
    source.noncurrent = c.noncurrent;
    source.editMode = c.editMode;
    source.SetHelpContext(c.helpContext);
    WPARAM wParam = c.wParam == 1 ? reinterpret_cast<WPARAM>(source.window()) : c.wParam;
    HuxNativeMessage message = {source.window(), c.message, wParam, 0, 0, 0, 0};
    HuxEventStruct event(1, &message);
    // A value put in beforehand, so that a palette row answering 77 proves the raw code was handed
    // back untouched.
    event.rawCode = 77;
    EXPECT_EQ(source.HandleOSEvent(event), c.answer) << c.name;
    EXPECT_EQ(help.topics, c.topics) << c.name;
    EXPECT_EQ(images.codes(), c.images) << c.name;
  }
  source.noncurrent = source.editMode = 0;
  // The help recorder is a local of this test, so the global pointer must let go of it before the
  // test returns.
  globalHelpSystem = nullptr;
}

// A key the framework does not treat still makes its character.
TEST_F(ObjectEventsWindows, OtherKeysMakeTheirCharacters) {
  // Characters left waiting by earlier input would pass for the one this key should make.
  MSG stale;
  while (PeekMessageA(&stale, source.window(), WM_CHAR, WM_CHAR, PM_REMOVE)) {
  }
  UINT scan = MapVirtualKeyA('A', 0);
  // lParam holds the repeat count in its low word and the scan code above it. With scan code 30,
  // usual for A on a PC keyboard, it is 30 * 65536 + 1 = 1966081.
  HuxNativeMessage message = {source.window(), WM_KEYDOWN, 'A', static_cast<int32_t>(scan << 16 | 1), 0, 0, 0};
  HuxEventStruct event(1, &message);
  EXPECT_EQ(source.HandleOSEvent(event), -2);
  MSG character;
  ASSERT_TRUE(PeekMessageA(&character, source.window(), WM_CHAR, WM_CHAR, PM_REMOVE));
  // Shift and Caps Lock decide the case, and the test does not control them.
  EXPECT_TRUE(character.wParam == 'a' || character.wParam == 'A') << character.wParam;
}

TEST_F(ObjectEventsWindows, ANonClientMoveLeavesThePointerObject) {
  // Set by hand in place of a real entry. The message then arrives at the source's window, yet the
  // target must be told, because it is the one on record as being under the pointer.
  huxPointerObjects.pointerObject = &target;
  HuxNativeMessage message = {source.window(), WM_NCMOUSEMOVE, HTCAPTION, 0, 0, 0, 0};
  HuxEventStruct event(1, &message);
  source.HandleOSEvent(event);
  EXPECT_TRUE(target.Saw(S_POINTER_LEFT));
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
}

// The setters' effects on the object's own native window.
TEST_F(ObjectEventsWindows, SettersChangeTheNativeWindow) {
  struct Case {
    const char* name;
    uint8_t editMode;
    std::function<void(HuxWindowObject&)> change;
    bool enabled, shown;
  };
  // An object in edit mode keeps its window enabled so that it can still be worked on. In the last
  // two rows updating is switched off and on again, which must neither show a hidden window nor
  // leave a shown one hidden.
  const Case cases[] = {
      {"Disabled", 0, [](HuxWindowObject& o) { o.SetDisabled(1); }, false, true},
      {"EnabledAgain", 0, [](HuxWindowObject& o) { o.SetDisabled(1), o.SetDisabled(0); }, true, true},
      {"DesignedStaysEnabled", 1, [](HuxWindowObject& o) { o.SetDisabled(1); }, true, true},
      {"Hidden", 0, [](HuxWindowObject& o) { o.SetVisible(0); }, true, false},
      {"HiddenStaysHiddenWhenUpdatedAgain", 0,
       [](HuxWindowObject& o) { o.SetVisible(0), o.SetAutomaticUpdate(0), o.SetAutomaticUpdate(1); }, true, false},
      {"ShownUpdatedAgain", 0, [](HuxWindowObject& o) { o.SetAutomaticUpdate(0), o.SetAutomaticUpdate(1); }, true,
       true},
  };
  for (const Case& c : cases) {
    EventObject object(10, 70, 30, 20);
    object.parent = &root;
    object.editMode = c.editMode;
    object.SendSelf(S_MAKE_NATIVE_WINDOW);
    ASSERT_NE(object.window(), nullptr) << c.name;
    c.change(object);
    EXPECT_EQ(IsWindowEnabled(object.window()) != 0, c.enabled) << c.name;
    // IsWindowVisible also asks the parents, so this relies on the frame being on the screen.
    EXPECT_EQ(IsWindowVisible(object.window()) != 0, c.shown) << c.name;
    object.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

// A bordered object and a button are given to the 3-D control library
// while it draws the controls.
std::vector<HWND> givenToLibrary;
// Called through an untyped address, so its signature and the WINAPI calling convention must match
// what the framework calls.
BOOL WINAPI LibraryEntry3(HWND window) {
  givenToLibrary.push_back(window);
  return TRUE;
}

class Button : public EventObject {
 public:
  Button() : EventObject(0, 0, 10, 10) {}
  // Also answers to id 2. The button row has no border, so it shows that this id alone is enough
  // for the window to be given.
  bool IsA(int16_t id) const override { return id == 2 || EventObject::IsA(id); }
};

TEST_F(ObjectEventsWindows, NewWindowsWithEdgesGoToThe3DLibraryWhileItIsInUse) {
  struct Case {
    const char* name;
    uint8_t controls3D, systemDraws3D;
    bool bordered, button;
    bool given;
  };
  // A window is given only when controls3D is set, systemDraws3D is not, and the object has a
  // border or is a button. Each of the last three rows breaks one of these conditions.
  const Case cases[] = {
      {"Bordered", 1, 0, true, false, true},          {"Button", 1, 0, false, true, true},
      {"Plain", 1, 0, false, false, false},           {"SystemDraws", 1, 1, true, false, false},
      {"LibraryNotDrawing", 0, 0, true, false, false},
  };
  for (const Case& c : cases) {
    HuxPlatformState state = HuxGetPlatformState();
    state.controls3D = c.controls3D;
    state.systemDraws3D = c.systemDraws3D;
    state.library3DEntry3 = reinterpret_cast<void*>(LibraryEntry3);
    HuxPlatformState saved = HuxSetPlatformState(state);
    givenToLibrary.clear();
    EventObject plain(0, 0, 10, 10);
    Button button;
    // Both objects are built for each case, but only the chosen one gets a window.
    EventObject& object = c.button ? button : plain;
    object.bordered = c.bordered;
    object.parent = &root;
    object.CreateOSWindow();
    HuxSetPlatformState(saved);
    EXPECT_EQ(givenToLibrary, c.given ? std::vector<HWND>{object.window()} : std::vector<HWND>{}) << c.name;
    object.SendSelf(S_RELEASE_NATIVE_WINDOW);
  }
}

}  // namespace
