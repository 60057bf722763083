// The window manager: the closing protocol over small sets of top-level
// windows, the quit and the exit query, routing, adding and removing, finds
// and focus, and the application requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindowManager.hpp"
#include "exit_query_support.hpp"
#include "objects_test_support.hpp"

namespace {

// A top-level window that answers its closing query as told and notes the
// events it gets and its deletion.
class ClosingWindow : public HuxWindow {
 public:
  // The vector is only borrowed. It has to outlive the window, because the destructor still writes
  // to it.
  ClosingWindow(const char* name, std::vector<std::string>& deleted) : HuxWindow(0, 0, 20, 10), deleted(deleted) {
    SetStringID(name);
    visible = 0;  // under Wine a shown window is waited for when it goes
  }
  // A derived destructor body runs before the base class is torn down, so the inherited stringID
  // can still be read here. The order of the entries is the order of deletion, which the closing
  // tests compare.
  ~ClosingWindow() override { deleted.push_back(stringID); }
  int32_t HandleEvent(HuxEventStruct& event) override {
    events.push_back(event.type);
    // The query is noted above like any other event but never reaches HuxWindow. An answer of 0
    // lets the window close and 1 refuses, so a test decides the outcome through closeAnswer
    // alone.
    if (event.type == S_QUERY_CLOSE) return closeAnswer;
    return HuxWindow::HandleEvent(event);
  }
  int32_t closeAnswer = 0;
  std::vector<int32_t> events;
  std::vector<std::string>& deleted;
};

// Walks the list from first along next, so the names come out front to back and a comparison
// checks the stacking order as well as the membership.
std::vector<std::string> Names(const HuxList& list) {
  std::vector<std::string> names;
  for (HuxElement* e = list.first; e != nullptr; e = e->next) names.push_back(e->stringID);
  return names;
}

class WindowManagerTest : public objecttest::ObjectTest {
 protected:
  // The exit query is scripted to allow by default. The global queue pointer is set to this test's
  // own queue, the one Drain reads, so whatever the window objects post can be compared.
  WindowManagerTest() : events(20) {
    objecttest::ExitAnswers::Set({0});
    windowObjectEventManager = &events;
    manager.reset(new HuxWindowManager(objecttest::ExitAnswers::Exit));
  }
  ~WindowManagerTest() override {
    // The manager goes while the queue and the deletion log are still alive, since windows deleted
    // with it write their names to the log. Draining comes second so that it also takes what the
    // teardown itself posted.
    manager.reset();
    Drain();
  }

  // Windows added so that they stand front to back in the order given.
  std::vector<ClosingWindow*> Open(const std::vector<const char*>& names) {
    std::vector<ClosingWindow*> made;
    for (const char* name : names) made.push_back(new ClosingWindow(name, deleted));
    // Add without a position puts a window in front, so the windows are added last to first. For
    // a, b, c the calls add c, then b, then a, and the list reads a, b, c. The returned vector
    // keeps the given order, so index 0 is the front window.
    for (auto it = made.rbegin(); it != made.rend(); ++it) manager->Add(*it);
    return made;
  }

  // Empties the queue as well as reporting it. An event code comes out as its number, such as
  // "-7", and the quit message as "quit".
  std::vector<std::string> Drain() { return objecttest::DrainQueued(events); }

  HuxEventManager events;
  std::vector<std::string> deleted;
  std::unique_ptr<HuxWindowManager> manager;
};

// ---------------------------------------------------------------- closing protocol

struct CloseCase {
  // Becomes part of the test's name through the generator below, so it has to be unique and made
  // of letters, digits or underscores.
  const char* name;
  int32_t code;
  int payload;           // index of the window carried, -1 none
  int main;              // index of the main window, -1 none
  // Bit i belongs to window i, with the lowest bit for a: 0b001 marks a and 0b010 marks b.
  int temporary;         // bit per window
  int locked;            // bit per window
  int kept;              // bit per window: not destroyable
  int refusesClose;      // bit per window: its closing query refuses
  int ownerOf1;          // index of the owner of window 1, -1 none
  // The scripted answers of the exit query, in the order they are used. 0 allows the exit and
  // anything else refuses it.
  std::vector<int32_t> exit;
  // The names still in the manager's list, front to back.
  std::vector<std::string> left;
  // The names in order of destruction. A window that is in neither list was taken out but kept
  // alive.
  std::vector<std::string> deleted;
  int32_t answer;
  std::vector<std::string> queued;
  // How often the exit query ran, which tells a refusal by the query from a close that never asked
  // it.
  int queries;
};

const std::vector<const char*> kThree = {"a", "b", "c"};

// In TemporaryFrontPassedOver a is temporary, so a plain close picks b, the first window that is
// not, and a is deleted after it, leaving c. In MainWindowClosingQueryRefuses the count of 1 shows
// that the exit query has run although the window itself refuses, and no quit is queued.
// NonMainAsksNoExit scripts a refusal that would show if the query were asked. Each row leaves at
// least one window, so each answers its own code; the last window has its own test below.
const CloseCase kCloseCases[] = {
    {"FrontWithoutPayload", S_CLOSE, -1, -1, 0, 0, 0, 0, -1, {0}, {"b", "c"}, {"a"}, S_CLOSE, {}, 0},
    {"PayloadNamesTheWindow", S_CLOSE, 2, -1, 0, 0, 0, 0, -1, {0}, {"a", "b"}, {"c"}, S_CLOSE, {}, 0},
    {"TemporaryFrontPassedOver", S_CLOSE, -1, -1, 0b001, 0, 0, 0, -1, {0}, {"c"}, {"b", "a"}, S_CLOSE, {}, 0},
    {"CloseTemporaryTakesTheFront", S_CLOSE_TEMPORARY, -1, -1, 0b001, 0, 0, 0, -1, {0}, {"b", "c"}, {"a"},
     S_CLOSE_TEMPORARY, {}, 0},
    {"CloseTemporaryLeavesAPlainFront", S_CLOSE_TEMPORARY, -1, -1, 0, 0, 0, 0, -1, {0}, {"a", "b", "c"}, {},
     S_CLOSE_TEMPORARY, {}, 0},
    {"LockedStays", S_CLOSE, 0, -1, 0, 0b001, 0, 0, -1, {0}, {"a", "b", "c"}, {}, S_CLOSE, {}, 0},
    {"LockedStaysForTemporaryToo", S_CLOSE_TEMPORARY, -1, -1, 0b001, 0b001, 0, 0, -1, {0}, {"a", "b", "c"}, {},
     S_CLOSE_TEMPORARY, {}, 0},
    {"ClosingQueryRefuses", S_CLOSE, 1, -1, 0, 0, 0, 0b010, -1, {0}, {"a", "b", "c"}, {}, S_CLOSE, {}, 0},
    {"NotDestroyableIsOnlyTakenOut", S_CLOSE, 1, -1, 0, 0, 0b010, 0, -1, {0}, {"a", "c"}, {}, S_CLOSE, {}, 0},
    {"OwnedWindowGoesFirst", S_CLOSE, 2, -1, 0, 0, 0, 0, 2, {0}, {"a"}, {"b", "c"}, S_CLOSE, {}, 0},
    {"OwnedNotDestroyableTakenOut", S_CLOSE, 2, -1, 0, 0, 0b010, 0, 2, {0}, {"a"}, {"c"}, S_CLOSE, {}, 0},
    {"MainWindowExitAllowed", S_CLOSE, 1, 1, 0, 0, 0, 0, -1, {0}, {"a", "c"}, {"b"}, S_CLOSE, {"quit"}, 1},
    {"MainWindowExitRefused", S_CLOSE, 1, 1, 0, 0, 0, 0, -1, {1}, {"a", "b", "c"}, {}, S_CLOSE, {}, 1},
    {"MainWindowClosingQueryRefuses", S_CLOSE, 1, 1, 0, 0, 0, 0b010, -1, {0}, {"a", "b", "c"}, {}, S_CLOSE, {}, 1},
    {"NonMainAsksNoExit", S_CLOSE, 0, 1, 0, 0, 0, 0, -1, {1}, {"b", "c"}, {"a"}, S_CLOSE, {}, 0},
};

// Joins the manager fixture to the table, so every row starts with a fresh manager, queue and
// deletion log.
class ClosingProtocol : public WindowManagerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingProtocol, WindowsLeftDeletedAnswerAndQueue) {
  const CloseCase& c = GetParam();
  objecttest::ExitAnswers::Set(c.exit);
  std::vector<ClosingWindow*> windows = Open(kThree);
  for (int i = 0; i < 3; ++i) {
    windows[i]->temporary = (c.temporary >> i) & 1;
    windows[i]->locked = (c.locked >> i) & 1;
    // The table marks the exceptions while the flag says the opposite, hence the negation: a set
    // bit in kept means the window must not be destroyed.
    windows[i]->destroyable = !((c.kept >> i) & 1);
    windows[i]->closeAnswer = (c.refusesClose >> i) & 1 ? 1 : 0;
  }
  if (c.ownerOf1 >= 0) windows[1]->owner = windows[c.ownerOf1];
  // The main window is known by its native handle: the one whose osHandle equals the manager's.
  // This has to follow Open, because a window gets its handle when it is added.
  if (c.main >= 0) manager->osHandle = windows[c.main]->osHandle;
  // Whatever opening the windows queued is thrown away, so that the comparison below sees only
  // what the close posts.
  Drain();
  HuxEventStruct close(c.code, 0);
  if (c.payload >= 0) close.SetPayloadPointer(static_cast<HuxWindowObject*>(windows[c.payload]));
  EXPECT_EQ(manager->HandleEvent(close), c.answer);
  EXPECT_EQ(Names(*manager), c.left);
  EXPECT_EQ(deleted, c.deleted);
  EXPECT_EQ(Drain(), c.queued);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), c.queries);
  // Windows taken out but kept are the test's to delete.
  for (int i = 0; i < 3; ++i)
    if ((c.kept >> i) & 1 && std::find(c.left.begin(), c.left.end(), kThree[i]) == c.left.end()) delete windows[i];
  // The handle was borrowed from a window that may be gone by now, so the manager lets go of it
  // before the fixture destroys the manager.
  manager->osHandle = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingProtocol, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking away the last window changes the answer from the event's own code to -3, and something is
// posted so that a loop waiting on the queue runs again and sees it.
TEST_F(WindowManagerTest, ClosingTheLastWindowWakesTheLoopToEnd) {
  Open({"only"});
  Drain();
  HuxEventStruct close(S_CLOSE, 0);
  EXPECT_EQ(manager->HandleEvent(close), -3);
  EXPECT_EQ(Drain(), std::vector<std::string>{"-7"});
  // The next event finds no window either, so the answer is -3 again and the end is not missed if
  // the first answer was.
  HuxEventStruct woken(S_CONTINUE, 0);
  EXPECT_EQ(manager->HandleEvent(woken), -3) << "no front window";
}

// The quit the closing protocol posts ends the program without asking the
// exit query again, even when a second query would have refused.
TEST_F(WindowManagerTest, MainWindowClosedAsksTheExitQueryOnce) {
  // The first query allows and a second would refuse. If the quit asked again, it would be
  // answered 0 instead of S_EXIT and the count would be 2.
  objecttest::ExitAnswers::Set({0, 1});
  std::vector<ClosingWindow*> windows = Open({"main", "other"});
  manager->osHandle = windows[0]->osHandle;
  HuxEventStruct close(S_CLOSE, 0);
  close.SetPayloadPointer(static_cast<HuxWindowObject*>(windows[0]));
  manager->HandleEvent(close);
  // The quit is built by hand instead of being taken from the queue. The event refers to this
  // message by pointer, so the message has to live until the event is handled.
  HuxNativeMessage message{};
  message.message = HUX_QUIT_MESSAGE;
  HuxEventStruct quit(1, &message);
  EXPECT_EQ(manager->HandleEvent(quit), S_EXIT);
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 1);
  manager->osHandle = nullptr;
}

// No main window was closed before this quit, so the query still has to be asked. The refusing
// case uses 5 to show that any value other than 0 refuses, not just 1.
TEST_F(WindowManagerTest, AQuitFromElsewhereAsksTheExitQuery) {
  HuxNativeMessage message{};
  message.message = HUX_QUIT_MESSAGE;
  struct {
    int32_t exit;
    int32_t answer;
  } const cases[] = {{0, S_EXIT}, {5, 0}};
  for (const auto& c : cases) {
    // Setting the answers also starts the count of queries again, which is why each pass expects
    // exactly 1.
    objecttest::ExitAnswers::Set({c.exit});
    HuxEventStruct quit(1, &message);
    EXPECT_EQ(manager->HandleEvent(quit), c.answer);
    EXPECT_EQ(objecttest::ExitAnswers::queries(), 1);
  }
}

TEST_F(WindowManagerTest, ExitPostsTheQuitThatComesBackThroughTheQueue) {
  Drain();
  HuxEventStruct exitEvent(S_EXIT, 0);
  EXPECT_EQ(manager->HandleEvent(exitEvent), 0);
  EXPECT_EQ(Drain(), std::vector<std::string>{"quit"});
  EXPECT_EQ(objecttest::ExitAnswers::queries(), 0) << "asked only when the quit comes back";
}

TEST_F(WindowManagerTest, ExitQueryWithoutExitFunctionAllows) {
  // Takes away the exit function the fixture installed. With nobody to ask, the query answers 0,
  // the same as an allowed exit.
  manager->SetExitFunction(nullptr);
  HuxEventStruct query(S_QUERY_EXIT, 0);
  EXPECT_EQ(manager->HandleEvent(query), 0);
}

// ---------------------------------------------------------------- routing

TEST_F(WindowManagerTest, RoutesByCode) {
  std::vector<ClosingWindow*> windows = Open({"front", "back"});
  // This window is a child of the back window only, so its log tells whether a code stops at the
  // top level or goes on down.
  auto* inner = new ClosingWindow("inner", deleted);
  windows[1]->Add(inner);
  // S_REDISPLAY reaches both top-level windows but not the child, S_I18N_CHANGED goes down to the
  // child too, 1040 reaches no window, and 1234 goes to the front window alone.
  struct {
    int32_t code;
    int32_t answer;
    std::vector<int32_t> front, back, innerEvents;
  } const cases[] = {
      {S_REDISPLAY, S_REDISPLAY, {S_REDISPLAY}, {S_REDISPLAY}, {}},
      {S_I18N_CHANGED, S_I18N_CHANGED, {S_I18N_CHANGED}, {S_I18N_CHANGED}, {S_I18N_CHANGED}},
      {1040, 1040, {}, {}, {}},
      {1234, 1234, {1234}, {}, {}},
  };
  for (const auto& c : cases) {
    // Opening the windows and the earlier cases have left entries in the logs, so each case starts
    // by clearing them.
    for (ClosingWindow* w : {windows[0], windows[1], inner}) w->events.clear();
    HuxEventStruct event(c.code, 0);
    manager->HandleEvent(event);
    EXPECT_EQ(windows[0]->events, c.front) << c.code;
    EXPECT_EQ(windows[1]->events, c.back) << c.code;
    EXPECT_EQ(inner->events, c.innerEvents) << c.code;
  }
  windows[1]->events.clear();
  HuxEventStruct targeted(1234, 0);
  // The same 1234 that went to the front window above now goes to the back one, so a target takes
  // precedence over the stacking order.
  targeted.targetWindow = windows[1];
  manager->HandleEvent(targeted);
  EXPECT_EQ(windows[1]->events, std::vector<int32_t>{1234}) << "a target window gets its event";
}

TEST_F(WindowManagerTest, AddAndRemoveChildRequestsReachTheTopLevel) {
  auto* window = new ClosingWindow("w", deleted);
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(static_cast<HuxWindowObject*>(window));
  EXPECT_EQ(manager->HandleEvent(add), S_ADD_CHILD);
  EXPECT_EQ(Names(*manager), std::vector<std::string>{"w"});
  // A top-level window has no parent object even though it is in the manager's list. Code that
  // climbs parent pointers therefore ends at the window and does not reach the manager.
  EXPECT_EQ(window->parent, nullptr);
  EXPECT_NE(window->osHandle, nullptr);
  HuxEventStruct remove(S_REMOVE_CHILD, 0);
  remove.SetPayloadPointer(static_cast<HuxWindowObject*>(window));
  EXPECT_EQ(manager->HandleEvent(remove), S_REMOVE_CHILD);
  EXPECT_TRUE(Names(*manager).empty());
  EXPECT_TRUE(deleted.empty()) << "taken out, not deleted";
  // Removing the last window posts the same wake-up as closing it, but the request is answered
  // with its own code and not with -3.
  EXPECT_EQ(Drain(), std::vector<std::string>{"-7"});
  // Removal hands the window back to the caller, so nobody else deletes it.
  delete window;
}

TEST_F(WindowManagerTest, WithoutWindowsAnyOtherEventAnswersMinusThree) {
  HuxEventStruct event(1234, 0);
  EXPECT_EQ(manager->HandleEvent(event), -3);
}

// ---------------------------------------------------------------- adding, removing, finding

TEST_F(WindowManagerTest, AddPutsWindowsInFrontOrBeforeAPosition) {
  std::vector<ClosingWindow*> windows = Open({"a", "c"});
  auto* b = new ClosingWindow("b", deleted);
  // The second argument is the window to stand before: b goes in ahead of c and behind a, not to
  // the front.
  EXPECT_EQ(manager->Add(b, windows[1]), b);
  EXPECT_EQ(Names(*manager), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(b->parent, nullptr) << "top-level windows keep a null parent";
  EXPECT_NE(b->osHandle, nullptr);
  // Without a position this would put b in front, but b already has its native window, so the call
  // leaves the order alone.
  manager->Add(b);
  EXPECT_EQ(Names(*manager), (std::vector<std::string>{"a", "b", "c"})) << "a window with a native window stays";
}

TEST_F(WindowManagerTest, SubtractForgetsThePointerRecordsInsideTheWindow) {
  std::vector<ClosingWindow*> windows = Open({"a", "b"});
  auto* inside = new ClosingWindow("inside", deleted);
  windows[1]->Add(inside);
  // The three records cover the three cases: an object inside the window being removed, that
  // window itself, and another window. They are set through the manager and read back from
  // huxPointerObjects, so both give the same records. A record left behind would point into a
  // window the caller may delete next.
  manager->dragObject = inside;
  manager->pointerObject = windows[1];
  manager->helpObject = windows[0];
  manager->Subtract(windows[1]);
  EXPECT_EQ(huxPointerObjects.dragObject, nullptr);
  EXPECT_EQ(huxPointerObjects.pointerObject, nullptr);
  EXPECT_EQ(huxPointerObjects.helpObject, windows[0]);
  // Subtract also gives up the native window, which leaves a plain object for the test to delete.
  EXPECT_EQ(windows[1]->osHandle, nullptr);
  delete windows[1];
}

TEST_F(WindowManagerTest, EscapeEndsADragWithoutDispatchingTheKey) {
  std::vector<ClosingWindow*> windows = Open({"a"});
  // Records each pointer image that is set. The single arrow expected at the end shows that the
  // first key changed no image and that ending the drag restored the arrow once.
  objecttest::PointerImages images;
  manager->dragObject = windows[0];
  HuxNativeMessage key{};
  key.message = 0x0100;
  key.wParam = 0x41;
  HuxEventStruct other(1, &key);
  // The answer is 0 for both keys, so the answer alone does not tell whether the drag has ended;
  // dragObject does.
  EXPECT_EQ(manager->HandleEvent(other), 0);
  EXPECT_EQ(manager->dragObject, windows[0]) << "another key keeps the drag";
  key.wParam = 0x1B;
  HuxEventStruct escape(1, &key);
  EXPECT_EQ(manager->HandleEvent(escape), 0);
  EXPECT_EQ(manager->dragObject, nullptr);
  EXPECT_EQ(images.codes(), std::vector<int32_t>{HUX_POINTER_ARROW});
}

TEST_F(WindowManagerTest, FindsByPathAndByName) {
  std::vector<ClosingWindow*> windows = Open({"Main", "Other"});
  auto* ok = new ClosingWindow("ok", deleted);
  windows[1]->Add(ok);
  // A bare name is looked for at any depth, so "ok" finds the child. A name starting with ~ is a
  // path from the top level: "~Other~ok" finds it, "~Main~ok" looks in the wrong window and "~ok"
  // names no top-level window. Each step has to match a whole name, so "~Oth" finds nothing, and a
  // null name gives null.
  struct {
    const char* name;
    HuxWindowObject* found;
  } const cases[] = {
      {"ok", ok},          {"~Other~ok", ok},   {"~Main~ok", nullptr}, {"~Other", windows[1]},
      {"Main", windows[0]}, {"~ok", nullptr},   {"~Oth", nullptr},     {nullptr, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(manager->FindByStringID(c.name), c.found) << (c.name ? c.name : "null");
}

TEST_F(WindowManagerTest, TheWindowTakingTheFocusComesToTheFront) {
  std::vector<ClosingWindow*> windows = Open({"a", "b", "c"});
  // A null answer means that nobody refused. Only c moves: a and b keep their order behind it.
  EXPECT_EQ(manager->NotifyFocus(windows[2], 1), nullptr);
  EXPECT_EQ(Names(*manager), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(manager->current, windows[2]);
  EXPECT_TRUE(manager->focus);
}

TEST_F(WindowManagerTest, SpansTheScreenAndCentresWindows) {
  HuxDisplay display;
  // A second manager without an exit function, apart from the fixture's. Its client region is the
  // whole display with inclusive edges, hence the columns - 1 and lines - 1 below.
  HuxWindowManager screen;
  const HuxRegionStruct client = screen.GetClientRegion(nullptr);
  EXPECT_EQ(client.coordinateType, 2);
  EXPECT_EQ(client.right, display.columns - 1);
  EXPECT_EQ(client.bottom, display.lines - 1);
  // On a display 800 columns wide, a window of 100 gets left (800 - 100) / 2 = 350 and right 350 +
  // 99 = 449. A window larger than the display is cut down to it and starts at 0, so it gets no
  // negative left or top.
  struct {
    int32_t width, height, left, top, right, bottom;
  } const cases[] = {
      {100, 50, (display.columns - 100) / 2, (display.lines - 50) / 2, (display.columns - 100) / 2 + 99,
       (display.lines - 50) / 2 + 49},
      {display.columns + 10, display.lines + 10, 0, 0, display.columns - 1, display.lines - 1},
  };
  for (const auto& c : cases) {
    HuxWindowObject window(0, 0, 1, 1);
    // The region is written directly in the manager's coordinate type, 2, so the size being
    // centred is exactly the one in the case. Only the size matters, since the expected position
    // comes from the display.
    window.region = HuxRegionStruct();
    window.region.coordinateType = 2;
    window.region.right = c.width - 1;
    window.region.bottom = c.height - 1;
    screen.CenterWindow(&window);
    EXPECT_EQ(window.region.left, c.left);
    EXPECT_EQ(window.region.top, c.top);
    EXPECT_EQ(window.region.right, c.right);
    EXPECT_EQ(window.region.bottom, c.bottom);
  }
}

// ---------------------------------------------------------------- application requests

char* Text(const char* text) { return DuplicateString(text); }

TEST_F(WindowManagerTest, RequestsFreeTheirTextAndAnswerTheirCode) {
  objecttest::HelpRecorder help;
  // The global points at a local object, so it is set back to null before the test returns.
  globalHelpSystem = &help;
  std::vector<ClosingWindow*> windows = Open({"a", "b"});
  struct {
    int32_t code;
    const char* text;
  } const cases[] = {
      {A_SHOW_HELP_TOPIC, "topic"}, {A_CLOSE_WINDOW, "b"}, {A_MINIMIZE_WINDOWS, "x"},
      {A_RESTORE_WINDOWS, "x"},     {A_OPEN_WINDOW, "nothing~there"},
  };
  for (const auto& c : cases) {
    HuxEventStruct request(c.code, 0);
    // The handler frees the text and clears the pointer, so each request needs its own heap copy.
    // A string literal here would be handed to the deallocation.
    request.text = Text(c.text);
    EXPECT_EQ(manager->HandleEvent(request), c.code);
    EXPECT_EQ(request.text, nullptr) << c.code;
  }
  EXPECT_EQ(help.topics, std::vector<std::string>{"topic"});
  // Only the A_CLOSE_WINDOW request for b changed the list. The path that names nothing opened no
  // window, although it was answered with its code like the rest.
  EXPECT_EQ(Names(*manager), std::vector<std::string>{"a"});
  HuxEventStruct document(A_OPEN_DOCUMENT, 0);
  // Calls the application handler directly and shows its answer of -1 for a document request,
  // where the requests above give back their own code.
  EXPECT_EQ(manager->HandleApplicationEvent(document), -1);
  globalHelpSystem = nullptr;
}

// A window stored in a small data file, opened by its path.
class OpenWindowRequest : public WindowManagerTest {
 protected:
  // The window is written and the file reopened before the class and the file system are
  // registered, so the tests read from the saved file and not from the object written here.
  // Results are checked with EXPECT because the ASSERT macros return from the function and cannot
  // be used in a constructor.
  OpenWindowRequest() {
    HuxWindow stored(0, 0, 20, 10);
    stored.SetStringID("Main");
    stored.visible = 0;
    EXPECT_EQ(files.Write(stored), 0);
    files.SaveAndReopen();
    files.persistence().AddObjectClass("HuxWindow", HuxWindow::classID, HuxWindow::Read);
    files.persistence().AddFileSystem(files.storage.get());
  }
  // The default persistence may point into files, which is destroyed right after this body, so the
  // global is cleared first.
  ~OpenWindowRequest() override { defaultObjectPersistence = nullptr; }

  // Hides the fixture's Open that takes window names: in these tests Open sends a request with a
  // path. The text is checked here so that every path, found or not, is shown to be freed.
  int32_t Open(const char* path) {
    HuxEventStruct request(A_OPEN_WINDOW, 0);
    request.text = Text(path);
    const int32_t answer = manager->HandleEvent(request);
    EXPECT_EQ(request.text, nullptr) << path;
    return answer;
  }

  std::string Directory() {
    char path[256] = {};
    // Starts zeroed, so the result is a valid string even if nothing is written to it.
    files.storage->GetCurrentDirectoryPath(path, sizeof path);
    return path;
  }

  objecttest::StoredObjects files;
};

TEST_F(OpenWindowRequest, ReadsTheWindowOfThePathAndComesBackToTheDirectory) {
  // Set by the test and not by the fixture, because the other test needs the same stored file
  // without a default persistence.
  defaultObjectPersistence = &files.persistence();
  struct {
    const char* path;
    // Windows opened by earlier cases stay open, so the list carries over: the third case opens
    // Main, and the fourth still expects one Main and not two.
    std::vector<std::string> open;
  } const cases[] = {
      {"~HuxWindow~Missing", {}},
      {"Main", {}},
      {"~HuxWindow~Main", {"Main"}},
      {"~HuxWindow~Main", {"Main"}},  // already open: only brought forward
  };
  const std::string before = Directory();
  for (const auto& c : cases) {
    EXPECT_EQ(Open(c.path), A_OPEN_WINDOW);
    EXPECT_EQ(Names(*manager), c.open) << c.path;
    // Reading by path has to change the directory on the way. The place it started from is
    // restored after a failure too, so later relative lookups are not affected.
    EXPECT_EQ(Directory(), before) << c.path;
  }
}

TEST_F(OpenWindowRequest, WithoutDefaultPersistenceNothingOpens) {
  // The path is the one that opens a window in the test above, so the missing default persistence
  // is the only difference. The request still answers its code.
  EXPECT_EQ(Open("~HuxWindow~Main"), A_OPEN_WINDOW);
  EXPECT_TRUE(Names(*manager).empty());
}

}  // namespace

namespace {

TEST_F(WindowManagerTest, SystemColoursAreWindowTextOnButtonFaceForEveryType) {
  for (uint16_t type : {2, 8, 32, 128}) {
    HuxPaletteStruct palette;
    // -3 marks a literal colour, one whose value is in the rgb field. Both rgb fields are left as
    // constructed, which makes these literals without a value, and those are what the manager
    // fills in.
    palette.colorForeground = palette.colorBackground = -3;
    manager->MapSystemColors(palette, type, 0);
    // Copies: the palette's fields are packed.
    const int32_t foreground = palette.rgbForeground, background = palette.rgbBackground;
    EXPECT_EQ(foreground, static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_WINDOW_TEXT))) << type;
    EXPECT_EQ(background, static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE))) << type;
    // The two ways to be left alone: the foreground is literal but already has a value, and the
    // background is not literal, so its rgb stays at -1.
    HuxPaletteStruct literal;
    literal.colorForeground = -3;
    literal.rgbForeground = 0x123456;
    manager->MapSystemColors(literal, type, 0);
    const int32_t given = literal.rgbForeground, other = literal.rgbBackground;
    EXPECT_EQ(given, 0x123456) << "a literal colour given stays";
    EXPECT_EQ(other, -1) << "a colour that is not literal stays";
  }
}

TEST_F(WindowManagerTest, PinnedSettingsIgnoreTheirArgument) {
  // Each argument is chosen to differ from the expected answer, so a setter that simply stored and
  // returned its argument would fail.
  HuxWindowManager& m = *manager;
  EXPECT_EQ(m.SetAcceptDrop(1), 0);
  EXPECT_EQ(m.SetAutomaticUpdate(0), 1);
  EXPECT_EQ(m.SetBordered(1), 0);
  EXPECT_EQ(m.SetOSDraw(0), 1);
  EXPECT_EQ(m.SetParentDrawBorder(1), 0);
  EXPECT_EQ(m.SetParentDrawFocus(1), 0);
  EXPECT_EQ(m.SetParentPalette(1), 0);
  EXPECT_EQ(m.SetRegionType(0), 2);
  EXPECT_EQ(m.SetPlainHotKeys(1), 0);
  EXPECT_EQ(m.SetSelectionType(2), 0);
  EXPECT_EQ(m.SetTemporary(1), 0);
  EXPECT_EQ(m.Duplicate(), nullptr);
  EXPECT_TRUE(m.IsA(2001) && m.IsA(1007) && m.IsA(18) && m.IsA(0));
}

}  // namespace

namespace {

// A file system that is no storage data file: it notes every directory it
// is asked to change to and holds nothing.
class NotedFileSystem : public HuxFileSystem {
 public:
  // Answers 0, as if the change had worked, so a caller that tries is not stopped at the first
  // step and all its attempts are noted.
  int32_t ChangeDirectory(const char* path, const char*, int16_t) override {
    changes.push_back(path != nullptr ? path : "(null)");
    return 0;
  }
  int32_t FindFirstEntry(HuxFindStruct*, const char*, const char*, int16_t) override { return -1; }
  int32_t FindNextEntry(HuxFindStruct*, const char*, const char*, int16_t) override { return -1; }
  int32_t EndFind(HuxFindStruct*) override { return 0; }
  // Answers with a fixed directory, or -1 if the buffer is too small for it, so a caller that
  // saves its place first gets a usable path.
  int32_t GetCurrentDirectoryPath(char* buffer, size_t size) override { return CopyStringChecked(buffer, size, "here") ? 0 : -1; }
  int32_t MakeDirectory(const char*, const char*, int16_t) override { return -1; }
  int32_t RemoveDirectory(const char*, bool) override { return -1; }
  int32_t CloseObject(HuxFile*) override { return -1; }
  HuxFile* OpenObject(const char*, uint16_t, const char*, int16_t) override { return nullptr; }
  int32_t RemoveObject(const char*) override { return -1; }
  int32_t RenameObject(const char*, const char*, const char*, int16_t) override { return -1; }
  std::vector<std::string> changes;
};

TEST_F(WindowManagerTest, OpenWindowNeverChangesADirectoryOutsideAStorage) {
  NotedFileSystem disk;
  // Holds a pointer to disk, which is declared before it and so is destroyed after it.
  HuxObjectPersistence persistence(&disk);
  persistence.AddObjectClass("HuxWindow", HuxWindow::classID, HuxWindow::Read);
  defaultObjectPersistence = &persistence;
  HuxEventStruct request(A_OPEN_WINDOW, 0);
  // The path climbs with ".." before naming a window. On an ordinary file system such steps would
  // move the directory of the whole program.
  request.text = DuplicateString("..~..~Main");
  EXPECT_EQ(manager->HandleEvent(request), A_OPEN_WINDOW);
  defaultObjectPersistence = nullptr;
  // The message is evaluated only when the expectation fails, and then the vector has an entry, so
  // front() is not called on an empty one.
  EXPECT_TRUE(disk.changes.empty()) << disk.changes.front();
  EXPECT_EQ(manager->first, nullptr);
}

}  // namespace
