// The MDI window's requests: which child a close takes and where the close
// is addressed, the order of a parent's children, the system colours of
// the two kinds and, natively, what each request asks of the MDI client.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "objects/HuxMDIWindow.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindowManager.hpp"
#include "objects_test_support.hpp"
#ifndef _WIN32
#include "platform/headless/HuxHeadless.hpp"
#endif

namespace {

using objecttest::ObjectTest;
using Request = HuxMDIWindow::ClientRequest;

// An MDI child that answers its closing query as told, counts the queries
// and tells when it goes.
class QueriedChild : public HuxMDIWindow {
 public:
  QueriedChild(int32_t answer, bool* gone) : HuxMDIWindow(0, 0, 20, 10, kChild), answer(answer), gone(gone) {}
  // A test reads this flag instead of the child, whose pointer is dangling once the window has
  // deleted it.
  ~QueriedChild() override {
    if (gone != nullptr) *gone = true;
  }
  // Answers the closing query itself, without passing it to HuxMDIWindow, and counts it; other
  // events take the usual path. An answer of 0 lets the close go on, and 1 keeps the child, as the
  // table in the first test shows.
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_QUERY_CLOSE) {
      ++queries;
      return answer;
    }
    return HuxMDIWindow::HandleEvent(event);
  }
  int32_t answer;
  bool* gone;
  int queries = 0;
};

// A parent with two children, each told when it is deleted.
struct Frame {
  // Once added, both children belong to the window, which deletes them on a close or with itself;
  // first and second are plain pointers that dangle afterwards, so a test looks at the gone flags
  // before it uses them.
  explicit Frame(int32_t firstAnswer = 0, int32_t secondAnswer = 0)
      : window(new HuxMDIWindow(0, 0, 80, 40, HuxMDIWindow::kParent)) {
    second = new QueriedChild(secondAnswer, &secondGone);
    first = new QueriedChild(firstAnswer, &firstGone);
    window->Add(second);
    window->Add(first);  // a new child comes first
  }
  // Hands a close straight to the window, with no window manager between. A null payload names no
  // child, which the window takes as its first one.
  int32_t Close(HuxWindowObject* payload) {
    HuxEventStruct close(HuxMDIWindow::kClose, 0);
    close.SetPayloadPointer(payload);
    return window->HandleEvent(close);
  }
  // Declared first: the children tell them when the window deletes them.
  bool firstGone = false;
  bool secondGone = false;
  std::unique_ptr<HuxMDIWindow> window;
  QueriedChild* first;
  QueriedChild* second;
};

class MDIClose : public ObjectTest {};

TEST_F(MDIClose, TakesTheNamedChildOrTheFirstOnlyWhenTheQueryAgrees) {
  struct Case {
    const char* name;
    int named;  // 0 none, 1 the first child, 2 the second
    int32_t answer;
    uint8_t destroyable;
    uint8_t locked;
    // The two flags leave a third outcome, neither staying nor deleted: the child leaves the
    // window and nobody owns it.
    bool targetStays;
    bool targetDeleted;
  };
  const Case cases[] = {
      {"the named child agrees", 2, 0, 1, 0, false, true},
      {"no child named: the first", 0, 0, 1, 0, false, true},
      {"a refusing child stays", 2, 1, 1, 0, true, false},
      {"a locked child is not asked", 2, 0, 1, 1, true, false},
      {"a child that is not destroyable only leaves", 1, 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame;
    const bool second = c.named == 2;
    QueriedChild* target = second ? frame.second : frame.first;
    QueriedChild* other = second ? frame.first : frame.second;
    const bool& targetGone = second ? frame.secondGone : frame.firstGone;
    target->answer = c.answer;
    target->destroyable = c.destroyable;
    target->locked = c.locked;
    // The result is kClose whether the child went or stayed, so the outcome has to be read from
    // the children.
    EXPECT_EQ(frame.Close(c.named == 0 ? nullptr : target), HuxMDIWindow::kClose);
    EXPECT_EQ(other->queries, 0);
    EXPECT_EQ(other->parent, frame.window.get());
    EXPECT_EQ(targetGone, c.targetDeleted);
    if (targetGone) continue;
    EXPECT_EQ(target->queries, c.locked ? 0 : 1);
    EXPECT_EQ(target->parent == frame.window.get(), c.targetStays);
    // A child that left undeleted belongs to the test now. Its destructor still sets a flag in
    // frame, which lives to the end of this round.
    if (!c.targetStays) delete target;
  }
}

TEST_F(MDIClose, AChildOfAnotherParentOrASupportObjectClosesNothing) {
  Frame front;
  Frame behind;
  auto* support = new HuxMDIWindow(0, 0, 5, 5, HuxMDIWindow::kChild);
  support->supportObject = 1;
  front.window->Add(support);
  // Neither payload is an ordinary child of front. Unlike a null payload, such a one must not fall
  // back to the first child, so nothing may be asked or closed.
  for (HuxWindowObject* payload : {static_cast<HuxWindowObject*>(behind.second), static_cast<HuxWindowObject*>(support)}) {
    EXPECT_EQ(front.Close(payload), HuxMDIWindow::kClose);
    // Stops the test here on failure, because the lines after it read through first and second.
    ASSERT_FALSE(front.firstGone || front.secondGone) << "a child of the window was closed";
    EXPECT_EQ(front.first->queries + front.second->queries, 0);
    EXPECT_EQ(front.first->parent, front.window.get());
    EXPECT_EQ(front.second->parent, front.window.get());
    EXPECT_EQ(support->parent, front.window.get());
  }
  EXPECT_EQ(behind.second->queries, 0);
  EXPECT_FALSE(behind.secondGone);
}

TEST_F(MDIClose, AChildsCloseIsAddressedToItsOwnParent) {
  Frame frame;
  // CloseRequest just builds the event; nothing is closed. The payload names the child and
  // targetWindow its parent, and WindowToClose leads from that event back to the same child.
  HuxEventStruct close = frame.second->CloseRequest();
  EXPECT_EQ(close.type, HuxMDIWindow::kClose);
  EXPECT_EQ(close.GetPayloadPointer(), static_cast<HuxWindowObject*>(frame.second));
  EXPECT_EQ(close.targetWindow, frame.window.get());
  EXPECT_EQ(frame.window->WindowToClose(close), frame.second);
}

#ifndef _WIN32
// The window manager hands an event to the window it is addressed to, else
// to the one in front: another parent in front keeps its children.
TEST_F(MDIClose, ThroughTheWindowManagerTheParentInFrontKeepsItsChildren) {
  HuxWindowManager manager;  // would delete the frames it still holds
  Frame behind;
  Frame front;
  manager.Add(behind.window.get());
  manager.Add(front.window.get());
  ASSERT_EQ(manager.first, front.window.get()) << "the last added is in front";
  HuxEventStruct close = behind.second->CloseRequest();
  manager.HandleEvent(close);
  EXPECT_TRUE(behind.secondGone);
  // Failures from here on are recorded without leaving the test, and the children are read if they
  // still exist: the Subtract calls below have to be reached.
  const bool whole = !front.firstGone && !front.secondGone;
  EXPECT_TRUE(whole) << "the window in front lost a child";
  if (whole) {
    EXPECT_EQ(front.first->queries + front.second->queries, 0);
  }
  // Each window is owned by its frame's unique_ptr and, while listed, deleted by the manager as
  // well. Taking both out here prevents a second deletion.
  manager.Subtract(front.window.get());
  manager.Subtract(behind.window.get());
}
#endif

// ---------------------------------------------------------------- order

class MDIOrder : public ObjectTest {};

TEST_F(MDIOrder, AParentPutsANewChildFirstAndKeepsAGivenPlace) {
  HuxMDIWindow frame(0, 0, 80, 40, HuxMDIWindow::kParent);
  auto* a = new HuxWindow(0, 0, 10, 5);
  auto* b = new HuxWindow(0, 0, 10, 5);
  auto* c = new HuxWindow(0, 0, 10, 5);
  frame.Add(a);
  frame.Add(b);
  // The list grows from a to b, a and then to b, c, a: a given place overrides the rule that a new
  // child comes first.
  frame.Add(c, a);  // before a
  std::vector<HuxElement*> order;
  for (HuxElement* e = frame.first; e != nullptr; e = e->next) order.push_back(e);
  EXPECT_EQ(order, (std::vector<HuxElement*>{b, c, a}));
  // Support objects go into a list of their own and are appended, so bar stays first and title
  // last, the opposite of the children's order.
  auto* bar = new HuxWindowObject(0, 0, 1, 1);
  bar->supportObject = 1;
  auto* title = new HuxWindowObject(0, 0, 1, 1);
  title->supportObject = 1;
  frame.Add(bar);
  frame.Add(title);
  EXPECT_EQ(frame.supportObjects.first, bar) << "support objects keep their order";
  EXPECT_EQ(frame.supportObjects.last, title);
}

TEST_F(MDIOrder, AChildAddsItsObjectsAsAnyWindow) {
  HuxMDIWindow child(0, 0, 40, 20, HuxMDIWindow::kChild);
  auto* a = new HuxWindowObject(0, 0, 1, 1);
  auto* b = new HuxWindowObject(0, 0, 1, 1);
  child.Add(a);
  child.Add(b);
  EXPECT_EQ(child.first, a);
  EXPECT_EQ(child.last, b);
}

// ---------------------------------------------------------------- colours

class MDIColors : public ObjectTest {};

// The palette record is packed: its fields are read into values first.
struct Filled {
  int32_t foreground;
  int32_t background;
};

// Runs the window's mapping on a prepared record and returns the two literal colours it leaves. A
// background of -1 counts as unset and may be filled in, while a colour such as 0x123456 is to be
// kept.
Filled MapSystemColors(HuxWindowObject& window, uint16_t type, int32_t background = -1) {
  HuxPaletteStruct palette;
  palette.colorForeground = palette.colorBackground = -3;
  palette.rgbForeground = -1;
  palette.rgbBackground = background;
  window.MapSystemColors(palette, type, 0);
  return {palette.rgbForeground, palette.rgbBackground};
}

TEST_F(MDIColors, TheBackgroundIsTheWorkspaceForAParentAndTheFaceForAChild) {
  for (int32_t type : {HuxMDIWindow::kParent, HuxMDIWindow::kChild}) {
    SCOPED_TRACE(type);
    HuxMDIWindow window(0, 0, 40, 20, type);
    const auto system = static_cast<int32_t>(
        HuxGetSystemColor(type == HuxMDIWindow::kParent ? HUX_SYSTEM_APP_WORKSPACE : HUX_SYSTEM_BUTTON_FACE));
    const Filled background = MapSystemColors(window, 2);
    EXPECT_EQ(background.foreground, system);
    EXPECT_EQ(background.background, system);
    EXPECT_EQ(MapSystemColors(window, 2, 0x123456).background, 0x123456) << "a literal colour that is set stays";
    HuxWindow plain(0, 0, 40, 20);
    EXPECT_EQ(MapSystemColors(window, 8).foreground, MapSystemColors(plain, 8).foreground)
        << "other types as any window's";
  }
}

TEST_F(MDIColors, KeyboardNavigationIsLeftToTheSystem) {
  HuxMDIWindow frame(0, 0, 40, 20, HuxMDIWindow::kParent);
  HuxEventStruct tab(-100, 0);
  EXPECT_EQ(frame.Navigate(tab), -2);
}

// ---------------------------------------------------------------- requests

#ifndef _WIN32
using Requests = std::vector<std::pair<int32_t, void*>>;

std::pair<int32_t, void*> Asked(Request request, void* child) { return {static_cast<int32_t>(request), child}; }

// A parent and two children with fake native windows, the first child
// current; the requests they make are read from the headless record.
class MDIRequests : public ObjectTest {
 protected:
  // The handles are addresses of members: distinct and not null, which is enough to tell the
  // windows apart in the record. They are set after the Add calls, so adding finds no native
  // window. With first as the current child, a request that names second cannot be one passed on
  // to the current child.
  MDIRequests() {
    frame.Add(second);
    frame.Add(first);
    frame.osHandle = &frameWindow;
    first->osHandle = &firstWindow;
    second->osHandle = &secondWindow;
    frame.current = first;
  }
  // Clears the made-up handles before frame is destroyed and deletes its children, so that no
  // destructor takes one for a native window.
  ~MDIRequests() override {
    frame.osHandle = first->osHandle = second->osHandle = nullptr;
  }
  int32_t Send(HuxWindowObject& to, int32_t code) {
    HuxEventStruct event(code, 0);
    return to.HandleEvent(event);
  }
  const Requests& asked() { return HuxHeadless::state.windowCounts.mdiClientRequests; }

  char frameWindow = 0, firstWindow = 0, secondWindow = 0;
  HuxMDIWindow frame{0, 0, 80, 40, HuxMDIWindow::kParent};
  HuxMDIWindow* first = new HuxMDIWindow(0, 0, 20, 10, HuxMDIWindow::kChild);
  HuxMDIWindow* second = new HuxMDIWindow(0, 0, 20, 10, HuxMDIWindow::kChild);
};

TEST_F(MDIRequests, EachRequestAsksTheClientOfItsKind) {
  struct Case {
    const char* name;
    bool toChild;
    int32_t code;
    Requests expected;
  };
  // The next request names the current child, from which the client moves on; restore and maximize
  // name the child they act on. An empty list means the child kind ignores the request.
  const Case cases[] = {
      {"a parent tiles", false, HuxMDIWindow::kTileWindows, {Asked(Request::kTile, nullptr)}},
      {"a parent cascades", false, HuxMDIWindow::kCascadeWindows, {Asked(Request::kCascade, nullptr)}},
      {"a parent goes to the child after its current one", false, HuxMDIWindow::kNextWindow,
       {Asked(Request::kNext, &firstWindow)}},
      {"a parent's restore goes to its current child", false, HuxMDIWindow::kRestore,
       {Asked(Request::kRestore, &firstWindow)}},
      {"a parent's maximize goes to its current child", false, HuxMDIWindow::kMaximize,
       {Asked(Request::kMaximize, &firstWindow)}},
      {"a child restores itself", true, HuxMDIWindow::kRestore, {Asked(Request::kRestore, &secondWindow)}},
      {"a child maximizes itself", true, HuxMDIWindow::kMaximize, {Asked(Request::kMaximize, &secondWindow)}},
      {"a child does not tile", true, HuxMDIWindow::kTileWindows, {}},
      {"a child does not cascade", true, HuxMDIWindow::kCascadeWindows, {}},
      {"a child has no next", true, HuxMDIWindow::kNextWindow, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HuxHeadless::state.windowCounts.mdiClientRequests.clear();
    // Maximizing leaves the flag set, and a child already maximized sends nothing, so each case
    // starts from cleared flags whatever order the cases stand in.
    first->maximized = second->maximized = 0;
    EXPECT_EQ(Send(c.toChild ? static_cast<HuxWindowObject&>(*second) : frame, c.code), c.code);
    EXPECT_EQ(asked(), c.expected);
  }
}

TEST_F(MDIRequests, AParentWithoutACurrentChildPassesNothingOn) {
  // Without a current child there is no falling back to the first one: no flag changes and no
  // request is made, yet the code is still returned.
  frame.current = nullptr;
  for (int32_t code : {HuxMDIWindow::kNextWindow, HuxMDIWindow::kRestore, HuxMDIWindow::kMinimize,
                       HuxMDIWindow::kMaximize}) {
    EXPECT_EQ(Send(frame, code), code);
    EXPECT_EQ(first->maximized + first->minimized + second->maximized + second->minimized, 0);
  }
  EXPECT_TRUE(asked().empty());
}

TEST_F(MDIRequests, MaximizingAMaximizedChildSendsNothingAndClearingRestores) {
  EXPECT_EQ(second->SetMaximized(1), 1);
  // The flag is already 1, so the second call sends nothing and the record keeps a single entry.
  // Clearing the flag adds a second one, a restore.
  EXPECT_EQ(second->SetMaximized(1), 1);
  EXPECT_EQ(asked(), (Requests{Asked(Request::kMaximize, &secondWindow)}));
  EXPECT_EQ(second->SetMaximized(0), 0);
  EXPECT_EQ(asked().back(), Asked(Request::kRestore, &secondWindow));
  second->osHandle = nullptr;
  HuxHeadless::state.windowCounts.mdiClientRequests.clear();
  EXPECT_EQ(second->SetMaximized(1), 1) << "stored without a native window";
  EXPECT_TRUE(asked().empty());
  second->osHandle = &secondWindow;
}

// The client restores a child without a system command: the flags follow
// the request, so that the child can be maximized again.
TEST_F(MDIRequests, ARestoredChildCanBeMaximizedAgain) {
  // Runs once for a maximized and once for a minimized child. Were maximized to stay at 1 after
  // the restore, the maximize would be taken as already done and the record would lack its second
  // entry.
  for (uint8_t HuxWindow::*flag : {&HuxWindow::maximized, &HuxWindow::minimized}) {
    HuxHeadless::state.windowCounts.mdiClientRequests.clear();
    second->*flag = 1;
    EXPECT_EQ(Send(*second, HuxMDIWindow::kRestore), HuxMDIWindow::kRestore);
    EXPECT_EQ(second->maximized + second->minimized, 0);
    EXPECT_EQ(Send(*second, HuxMDIWindow::kMaximize), HuxMDIWindow::kMaximize);
    EXPECT_EQ(asked(), (Requests{Asked(Request::kRestore, &secondWindow), Asked(Request::kMaximize, &secondWindow)}));
    second->maximized = 0;
  }
}

TEST_F(MDIRequests, AChildGainingTheFocusBecomesTheActiveChild) {
  frame.NotifyFocus(second, 1);
  EXPECT_EQ(frame.current, second);
  EXPECT_EQ(asked(), (Requests{Asked(Request::kActivate, &secondWindow)}));
}

TEST_F(MDIRequests, AChildsNativeWindowGoesThroughTheClient) {
  EXPECT_EQ(Send(*second, S_RELEASE_NATIVE_WINDOW), S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(asked(), (Requests{Asked(Request::kDestroy, &secondWindow)}));
  EXPECT_EQ(second->osHandle, nullptr);
}

// The parent's windows come first; then its children from the last to the
// first, so that the first ends on top.
TEST_F(MDIRequests, AParentMakesItsChildrenFromTheLastToTheFirst) {
  // Attaching has to start with no handles, so that each window gets a new one whose value tells
  // when it was made.
  frame.osHandle = first->osHandle = second->osHandle = nullptr;
  auto* third = new HuxMDIWindow(0, 0, 20, 10, HuxMDIWindow::kChild);
  frame.Add(third, nullptr);
  std::vector<HuxElement*> made;
  for (HuxElement* e = frame.first; e != nullptr; e = e->next) made.push_back(e);
  ASSERT_EQ(made.size(), 3u);
  HuxEventStruct attach(S_ATTACH_NATIVE_WINDOW, 0);
  frame.HandleEvent(attach);
  // Fake handles grow with every window made.
  EXPECT_LT(frame.osHandle, static_cast<HuxWindowObject*>(made[2])->osHandle);
  // The vector holds the children from first to last, so the handles must rise from made[2] over
  // made[1] to made[0].
  EXPECT_LT(static_cast<HuxWindowObject*>(made[2])->osHandle, static_cast<HuxWindowObject*>(made[1])->osHandle);
  EXPECT_LT(static_cast<HuxWindowObject*>(made[1])->osHandle, static_cast<HuxWindowObject*>(made[0])->osHandle);
  // Releases the new windows while their handles are still stored; the fixture's destructor clears
  // three handles and does not know third.
  frame.SendSelf(S_RELEASE_NATIVE_WINDOW);
}
#endif

}  // namespace
