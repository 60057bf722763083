// The MDI frame and its children on a real screen. The frame is a
// "HuxMDIFrame" window holding the system's MDI client, each child a
// "HuxMDIChild" window the client made, holding the framework's client
// window; all of them are bound to their objects, a child's from its first
// messages on. The system arranges the children (cascade, tile, next,
// maximize and restore) and the framework's regions and current child
// follow, also when the real pointer clicks into a child. A child closed
// from its system menu with the real pointer (xdotool) stays while its
// closing query refuses and goes once it agrees; with two frames, the close
// of one frame's child leaves the frame in front whole. A screenshot of
// tiled children is checked by its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxApplication.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxWindowManager.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "window_test_support.hpp"

using shownwindow::Pump;
using shownwindow::PumpUntil;
using windowtest::AsWindow;

namespace {

constexpr int kChildWidth = 200, kChildHeight = 150;

// An MDI child that answers its closing query as told and counts the
// queries; it notes whether it was given the focus before its client
// window existed (while the system was still making it), and when it goes.
class QueriedChild : public HuxMDIWindow {
 public:
  explicit QueriedChild(int32_t answer) : HuxMDIWindow(0, 0, 1, 1, kChild), answer(answer) {}
  ~QueriedChild() override { ++deleted; }
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_QUERY_CLOSE) {
      ++queries;
      return answer;
    }
    return HuxMDIWindow::HandleEvent(event);
  }
  uint8_t SetFocus(uint8_t flag) override {
    if (flag && osHandle == nullptr) focusedWhileMade = true;
    return HuxMDIWindow::SetFocus(flag);
  }
  int32_t answer;
  int queries = 0;
  bool focusedWhileMade = false;
  static inline int deleted = 0;
};

HuxMDIWindow* MakeFrame(int left, int top, int width, int height) {
  auto* frame = new HuxMDIWindow(0, 0, 1, 1, HuxMDIWindow::kParent);
  frame->SetCoordinateType(2);
  frame->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
  frame->AddDecorations(new HuxStringData("Vorn MDI"));
  return frame;
}

// A child with every decoration at pixels of its frame's client area.
QueriedChild* MakeChild(int left, int top, int32_t answer = 0) {
  static int made = 0;
  auto* child = new QueriedChild(answer);
  child->SetCoordinateType(2);
  child->SetRegion(HuxPixelRegion(left, top, left + kChildWidth - 1, top + kChildHeight - 1));
  child->sizeable = child->moveable = 1;
  child->AddDecorations(new HuxStringData(("Child " + std::to_string(++made)).c_str()));
  return child;
}

HWND Outer(HuxWindowObject* object) { return AsWindow(object->GetOSHandle(2)); }
HWND Client(HuxMDIWindow* frame) { return AsWindow(frame->osHandle); }

HWND ActiveChild(HuxMDIWindow* frame) {
  return reinterpret_cast<HWND>(SendMessageA(Client(frame), WM_MDIGETACTIVE, 0, 0));
}

// A child's outer window in its frame's client coordinates.
RECT PlaceInClient(HuxMDIWindow* frame, HuxWindowObject* child) {
  RECT place;
  GetWindowRect(Outer(child), &place);
  MapWindowPoints(nullptr, Client(frame), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The native place as the region holds it: right and bottom inside.
void ExpectRegionIs(HuxWindowObject* child, const RECT& place) {
  EXPECT_EQ(child->region.coordinateType, 2);
  EXPECT_EQ(child->region.left, place.left);
  EXPECT_EQ(child->region.top, place.top);
  EXPECT_EQ(child->region.right, place.right - 1);
  EXPECT_EQ(child->region.bottom, place.bottom - 1);
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Where the pointer opens a child's system menu: the box at the left of
// its caption, in screen pixels.
POINT SystemBoxOf(HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  return {place.left + frame + caption / 2, place.top + GetSystemMetrics(SM_CYFRAME) + caption / 2};
}

POINT CaptionMiddleOf(HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  return {(place.left + place.right) / 2, place.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// The pixel of a shot at a point of the screen.
COLORREF OnScreen(const shownwindow::Shot& shot, POINT point) {
  return shot.At(point.x - shot.place.left, point.y - shot.place.top);
}

std::string At(POINT point) { return "mousemove --sync " + std::to_string(point.x) + " " + std::to_string(point.y); }

// Picks the Close item of a child's system menu with the real pointer: the
// menu runs its own loop, so a timer of the test's thread finds the shown
// menu and clicks the item; a menu still open after 10 s is ended.
class SystemMenuClose {
 public:
  explicit SystemMenuClose(HWND child) : child(child), start(GetTickCount()) {
    running = this;
    timer = SetTimer(nullptr, 0, 50, Tick);
  }
  ~SystemMenuClose() {
    KillTimer(nullptr, timer);
    running = nullptr;
  }
  SystemMenuClose(const SystemMenuClose&) = delete;
  SystemMenuClose& operator=(const SystemMenuClose&) = delete;
  bool clicked = false;
  bool timedOut = false;

 private:
  static VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    SystemMenuClose* self = running;
    if (self == nullptr || self->clicked) return;
    if (GetTickCount() - self->start > 10000) {
      self->timedOut = true;
      EndMenu();
      return;
    }
    HWND shown = FindWindowA("#32768", nullptr);
    if (shown == nullptr || !IsWindowVisible(shown)) return;
    HMENU menu = GetSystemMenu(self->child, FALSE);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      RECT item;
      if (GetMenuItemID(menu, i) != SC_CLOSE || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item))
        continue;
      self->clicked = realinput::StartOnXSide(
          "xdotool " + At({(item.left + item.right) / 2, (item.top + item.bottom) / 2}) + " click 1");
      return;
    }
  }
  static inline SystemMenuClose* running = nullptr;
  HWND child;
  DWORD start;
  UINT_PTR timer = 0;
};

// Two frames side by side for the whole suite (Wine takes long to take a
// shown top-level window off the screen); each test adds its children to
// them and they are deleted when it ends.
class MDIWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    i18ntest::ResetI18n();
    application = new HuxApplication(1, arguments);
    manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
    behind = MakeFrame(20, 20, 620, 480);
    front = MakeFrame(660, 20, 560, 480);
    manager->Add(behind);
    manager->Add(front);
  }
  static void TearDownTestSuite() {
    for (HuxMDIWindow* frame : {front, behind}) delete manager->Subtract(frame);
    delete application;
    application = nullptr;
    i18ntest::ResetI18n();
  }
  void SetUp() override {
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(Client(behind), nullptr);
    ASSERT_NE(Client(front), nullptr);
    BringToFront(behind);
  }
  void TearDown() override {
    for (HuxMDIWindow* frame : {behind, front})
      while (frame->first != nullptr) delete frame->Subtract(static_cast<HuxWindowObject*>(frame->first));
    shownwindow::LetGoOfThePointer();
    Pump(100);
  }

  static void BringToFront(HuxMDIWindow* frame) {
    SetForegroundWindow(Outer(frame));
    PumpUntil([&] { return manager->first == frame; }, 3000);
  }
  // The framework's queue handed to the window manager, as the main loop does.
  static void Drain() {
    HuxEventStruct event;
    while (windowObjectEventManager->Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) manager->HandleEvent(event);
  }
  static bool RunUntil(const std::function<bool()>& done, DWORD milliseconds) {
    return PumpUntil(
        [&] {
          Drain();
          return done();
        },
        milliseconds);
  }
  // Children added last to first, so that the first of the list is the
  // first given.
  static std::vector<QueriedChild*> AddChildren(HuxMDIWindow* frame, const std::vector<POINT>& places,
                                                int32_t answer = 0) {
    std::vector<QueriedChild*> children;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
      children.insert(children.begin(), MakeChild(place->x, place->y, answer));
      frame->Add(children.front());
      EXPECT_NE(children.front()->osHandle, nullptr);
    }
    // As the frame's activation does: its current child takes the focus.
    frame->SetFocus(1);
    Pump(200);
    return children;
  }
  void CloseFromTheSystemMenu(HuxWindowObject* child) {
    SystemMenuClose close(Outer(child));
    ASSERT_TRUE(realinput::StartOnXSide("xdotool " + At(SystemBoxOf(Outer(child))) + " click 1", 10000))
        << "xdotool could not be started";
    PumpUntil([&] { return close.clicked; }, 12000);
    EXPECT_TRUE(close.clicked) << "the system menu did not show";
    EXPECT_FALSE(close.timedOut);
    Pump(300);
  }

  static inline char program[8] = "program";
  static inline char* arguments[1] = {program};
  static inline HuxApplication* application = nullptr;
  static inline HuxWindowManager* manager = nullptr;
  static inline HuxMDIWindow* behind = nullptr;
  static inline HuxMDIWindow* front = nullptr;
};

TEST_F(MDIWindows, TheFrameHoldsTheClientAndEachChildItsClientWindowAllBoundToTheirObjects) {
  EXPECT_EQ(ClassOf(Outer(behind)), "HuxMDIFrame");
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, ClassOf(Client(behind)).c_str(), -1, "MDICLIENT", -1),
            CSTR_EQUAL);
  EXPECT_EQ(GetParent(Client(behind)), Outer(behind));
  EXPECT_EQ(GetWindowLongA(Outer(behind), GWL_USERDATA), reinterpret_cast<LONG>(behind));
  EXPECT_EQ(GetWindowLongA(Client(behind), GWL_USERDATA), reinterpret_cast<LONG>(behind));
  std::vector<QueriedChild*> children = AddChildren(behind, {{10, 10}, {260, 40}});
  for (QueriedChild* child : children) {
    SCOPED_TRACE(child == children[0] ? "first" : "second");
    HWND outer = Outer(child);
    EXPECT_EQ(ClassOf(outer), "HuxMDIChild");
    EXPECT_EQ(GetParent(outer), Client(behind));
    EXPECT_EQ(ClassOf(AsWindow(child->osHandle)), "HuxWindow");
    EXPECT_EQ(GetParent(AsWindow(child->osHandle)), outer);
    EXPECT_EQ(GetWindowLongA(outer, GWL_USERDATA), reinterpret_cast<LONG>(child));
    EXPECT_TRUE(IsWindowVisible(outer));
    ExpectRegionIs(child, PlaceInClient(behind, child));
  }
  EXPECT_EQ(children[0]->region.left, 10) << "the system's place while it made the child is not kept";
  EXPECT_EQ(children[1]->region.top, 40);
  EXPECT_EQ(ActiveChild(behind), Outer(children[0])) << "the first child ends on top and active";
  EXPECT_EQ(behind->current, children[0]);
  // The client activates each new child while making it: the child's frame
  // is its object's already then.
  EXPECT_TRUE(children[1]->focusedWhileMade);
}

// A child frame that no object was made for lives on the default
// procedures: the system closes it itself and nothing reaches the queue.
TEST_F(MDIWindows, AChildFrameWithoutAnObjectTakesTheDefaultProcedure) {
  MDICREATESTRUCTA creation = {};
  creation.szClass = "HuxMDIChild";
  creation.szTitle = "";
  creation.hOwner = GetModuleHandleA(nullptr);
  creation.x = creation.y = 10;
  creation.cx = kChildWidth;
  creation.cy = kChildHeight;
  creation.style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  auto bare = reinterpret_cast<HWND>(
      SendMessageA(Client(behind), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation)));
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(GetWindowLongA(bare, GWL_USERDATA), 0);
  EXPECT_EQ(ActiveChild(behind), bare);
  Pump(100);
  SendMessageA(bare, WM_CLOSE, 0, 0);
  RunUntil([&] { return !IsWindow(bare); }, 3000);
  EXPECT_FALSE(IsWindow(bare));
  HuxEventStruct left;
  EXPECT_NE(windowObjectEventManager->Get(left, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY), 0);
}

TEST_F(MDIWindows, CascadeStaggersTheChildrenAndTheirRegionsFollow) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{300, 200}, {300, 200}, {300, 200}});
  EXPECT_EQ(behind->SendSelf(HuxMDIWindow::kCascadeWindows), HuxMDIWindow::kCascadeWindows);
  Pump(200);
  std::vector<RECT> places;
  for (QueriedChild* child : children) {
    places.push_back(PlaceInClient(behind, child));
    ExpectRegionIs(child, places.back());
  }
  std::sort(places.begin(), places.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
  const int step = places[1].top - places[0].top;
  EXPECT_GT(step, 0);
  for (size_t i = 1; i < places.size(); ++i) {
    EXPECT_EQ(places[i].top - places[i - 1].top, step) << i;
    EXPECT_EQ(places[i].left - places[i - 1].left, places[1].left - places[0].left) << i;
  }
  EXPECT_LT(places[0].top, 200) << "the children left the place they had";
}

TEST_F(MDIWindows, TiledChildrenCoverTheClientAsAScreenshotShows) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{0, 0}, {20, 20}, {40, 40}});
  RECT client;
  GetClientRect(Client(behind), &client);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
  ASSERT_NE(face, workspace);
  POINT corner = {client.right - 20, client.bottom - 20};
  ClientToScreen(Client(behind), &corner);
  {
    shownwindow::Shot before(Outer(behind));
    EXPECT_EQ(OnScreen(before, corner), workspace) << "the client's free space is the workspace";
  }
  EXPECT_EQ(behind->SendSelf(HuxMDIWindow::kTileWindows), HuxMDIWindow::kTileWindows);
  Pump(500);
  long covered = 0;
  std::vector<RECT> places;
  for (QueriedChild* child : children) {
    places.push_back(PlaceInClient(behind, child));
    ExpectRegionIs(child, places.back());
    covered += (places.back().right - places.back().left) * (places.back().bottom - places.back().top);
  }
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = i + 1; j < places.size(); ++j) {
      RECT overlap;
      EXPECT_FALSE(IntersectRect(&overlap, &places[i], &places[j])) << i << " and " << j;
    }
  EXPECT_EQ(covered, static_cast<long>(client.right) * client.bottom) << "the tiles fill the client";

  shownwindow::Shot shot(Outer(behind));
  EXPECT_NE(OnScreen(shot, corner), workspace) << "no workspace left in the corner";
  for (QueriedChild* child : children) {
    RECT inner;
    GetClientRect(AsWindow(child->osHandle), &inner);
    POINT middle = {inner.right / 2, inner.bottom / 2};
    ClientToScreen(AsWindow(child->osHandle), &middle);
    EXPECT_EQ(OnScreen(shot, middle), face) << "a child's client window shows the face colour";
    POINT caption = CaptionMiddleOf(Outer(child));
    const COLORREF title = OnScreen(shot, caption);
    EXPECT_TRUE(title == GetSysColor(COLOR_ACTIVECAPTION) || title == GetSysColor(COLOR_INACTIVECAPTION) ||
                title == GetSysColor(COLOR_GRADIENTACTIVECAPTION) ||
                title == GetSysColor(COLOR_GRADIENTINACTIVECAPTION))
        << "a caption on every tile";
  }
  EXPECT_TRUE(shownwindow::KeepScreenshot("mdi_tiled"));
}

TEST_F(MDIWindows, NextActivatesTheFollowingChildAndTheCurrentChildFollows) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{10, 10}, {40, 40}, {70, 70}});
  ASSERT_EQ(behind->current, children[0]);
  std::vector<HuxWindowObject*> seen;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(behind->SendSelf(HuxMDIWindow::kNextWindow), HuxMDIWindow::kNextWindow);
    Pump(100);
    auto* now = static_cast<HuxWindowObject*>(behind->current);
    EXPECT_EQ(ActiveChild(behind), Outer(now));
    seen.push_back(now);
  }
  EXPECT_NE(seen[0], children[0]);
  EXPECT_NE(seen[1], seen[0]);
  EXPECT_EQ(seen[2], children[0]) << "three steps go round three children";
}

// The click activates the child through the system (WM_MOUSEACTIVATE) and
// the child takes the framework's focus.
TEST_F(MDIWindows, AClickInsideAChildMakesItTheActiveAndCurrentChild) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{10, 10}, {260, 40}});
  ASSERT_EQ(ActiveChild(behind), Outer(children[0]));
  RECT inner;
  GetClientRect(AsWindow(children[1]->osHandle), &inner);
  POINT middle = {inner.right / 2, inner.bottom / 2};
  ClientToScreen(AsWindow(children[1]->osHandle), &middle);
  ASSERT_TRUE(realinput::StartOnXSide("xdotool " + At(middle) + " click 1", 10000));
  EXPECT_TRUE(PumpUntil([&] { return ActiveChild(behind) == Outer(children[1]); }, 3000));
  EXPECT_TRUE(PumpUntil([&] { return behind->current == children[1]; }, 1000));
  EXPECT_EQ(children[1]->focus, 1);
  EXPECT_EQ(children[0]->focus, 0);
}

TEST_F(MDIWindows, ACaptionDoubleClickMaximizesAndTheRequestsRestoreAndMaximize) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{10, 10}, {260, 40}});
  QueriedChild* child = children[0];
  ASSERT_TRUE(realinput::StartOnXSide("xdotool " + At(CaptionMiddleOf(Outer(child))) +
                                          " click --repeat 2 --delay 80 1", 10000));
  EXPECT_TRUE(PumpUntil([&] { return IsZoomed(Outer(child)) != 0; }, 5000)) << "the double click maximized";
  EXPECT_EQ(child->maximized, 1);
  EXPECT_EQ(behind->SendSelf(HuxMDIWindow::kRestore), HuxMDIWindow::kRestore);
  EXPECT_TRUE(PumpUntil([&] { return !IsZoomed(Outer(child)); }, 3000)) << "restored through the current child";
  EXPECT_EQ(behind->SendSelf(HuxMDIWindow::kMaximize), HuxMDIWindow::kMaximize);
  EXPECT_TRUE(PumpUntil([&] { return IsZoomed(Outer(child)) != 0; }, 3000));
  EXPECT_EQ(child->maximized, 1);
  RECT client;
  GetClientRect(Client(behind), &client);
  RECT inner;
  GetClientRect(AsWindow(child->osHandle), &inner);
  EXPECT_EQ(inner.right, client.right) << "the maximized child's client window fills the frame's client";
  EXPECT_EQ(child->SetMaximized(0), 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsZoomed(Outer(child)); }, 3000));
  ExpectRegionIs(child, PlaceInClient(behind, child));
  EXPECT_EQ(child->region.left, 10) << "back where it was";
}

TEST_F(MDIWindows, AChildClosedFromItsSystemMenuGoesOnlyWhenItsQueryAgrees) {
  std::vector<QueriedChild*> children = AddChildren(behind, {{10, 10}, {300, 10}});
  QueriedChild* refusing = children[0];
  QueriedChild* agreeing = children[1];
  refusing->answer = 1;
  HWND refusingOuter = Outer(refusing);
  CloseFromTheSystemMenu(refusing);
  EXPECT_TRUE(RunUntil([&] { return refusing->queries == 1; }, 5000));
  Pump(200);
  Drain();
  EXPECT_TRUE(IsWindow(refusingOuter)) << "the system does not close a child by itself";
  EXPECT_EQ(refusing->parent, behind);

  const int deletedBefore = QueriedChild::deleted;
  HWND agreeingOuter = Outer(agreeing);
  CloseFromTheSystemMenu(agreeing);
  EXPECT_TRUE(RunUntil([&] { return QueriedChild::deleted == deletedBefore + 1; }, 5000));
  EXPECT_FALSE(IsWindow(agreeingOuter));
  EXPECT_EQ(behind->first, refusing);
  EXPECT_EQ(behind->last, refusing);
  EXPECT_EQ(refusing->queries, 1) << "the other child was not asked again";
}

// The close goes to the child's own frame, not to the frame in front.
TEST_F(MDIWindows, WithTwoFramesTheOneInFrontKeepsItsChildrenWhenAnothersChildCloses) {
  std::vector<QueriedChild*> own = AddChildren(behind, {{10, 10}, {260, 40}});
  std::vector<QueriedChild*> others = AddChildren(front, {{10, 10}, {260, 40}});
  BringToFront(front);
  ASSERT_EQ(manager->first, front);
  HWND closing = Outer(own[1]);
  const int deletedBefore = QueriedChild::deleted;
  PostMessageA(closing, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(RunUntil([&] { return QueriedChild::deleted == deletedBefore + 1; }, 5000));
  Pump(200);
  Drain();
  EXPECT_FALSE(IsWindow(closing));
  EXPECT_EQ(behind->first, own[0]);
  EXPECT_EQ(behind->last, own[0]);
  for (QueriedChild* other : others) {
    EXPECT_EQ(other->parent, front);
    EXPECT_EQ(other->queries, 0);
    EXPECT_TRUE(IsWindow(Outer(other)));
  }
}

}  // namespace
