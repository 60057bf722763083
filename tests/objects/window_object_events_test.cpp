// The rows of the window object's event operation, the focus and selection
// protocols, and the native life cycle as the portable half runs it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;
using objecttest::StandInWindow;

namespace {

// A window object that records what its event operation hands on.
class Recorder : public HuxWindowObject {
 public:
  // Left, top, width and height in cells; edges are inclusive, so the region runs from column 1 to
  // column 4 in row 1.
  Recorder() : HuxWindowObject(1, 1, 4, 1) {}
  // The code is noted before the base class runs, so requests the object sends to itself through
  // this virtual method are listed after the event that caused them. The payload of an action
  // request is picked up on the way in as well.
  int32_t HandleEvent(HuxEventStruct& event) override {
    seen.push_back(event.type);
    if (event.type == D_OBJECT_ACTION) {
      actionRawCode = event.rawCode;
      actionPayload = event.GetPayloadPointer();
    }
    return HuxWindowObject::HandleEvent(event);
  }
  // The base is not called. 77 is a value the tests can recognise, so an answer of 77 proves that
  // this handler was reached and its result passed on.
  int32_t HandleOSEvent(HuxEventStruct&) override {
    calls.push_back("native");
    return 77;
  }
  // Answers the event's own code, so the caller sees whether the dispatcher returns this result
  // unchanged; the noted text keeps the code for checking the order.
  int32_t HandleDragDrop(HuxEventStruct& event) override {
    calls.push_back("drag " + std::to_string(event.type));
    return event.type;
  }
  // Draws nothing and keeps the code it was called with, which tells a direct drawing call from a
  // redisplay event in seen.
  int32_t Draw(HuxEventStruct&, int32_t code) override {
    calls.push_back("draw " + std::to_string(code));
    return code;
  }
  // Takes the place of the real tracking, so a press in edit mode ends at once and leaves only a
  // note.
  int32_t TrackMoveSize(HuxEventStruct& event) override {
    calls.push_back("track");
    return event.type;
  }
  // Holds events sent by the test and by the object itself. The first entry after a clear is the
  // test's own event.
  std::vector<int32_t> seen;
  std::vector<std::string> calls;
  uint32_t actionRawCode = 0;
  void* actionPayload = nullptr;
};

// The event is held by value, as it was at the moment of the call, so a later change to the
// caller's event or to the argument does not show here.
struct Call {
  HuxWindowObject* object;
  HuxEventStruct event;
  int32_t code;
};
// The user function is a plain function pointer without access to the fixture, so its record and
// its answer are globals. SetUp resets both for each test.
std::vector<Call> userCalls;
int32_t userAnswer;

// The copy is stored first and the type overwritten afterwards; the other way round the record
// would show 4711 instead of the code received.
int32_t RecordingUserFunction(HuxWindowObject* object, HuxEventStruct& event, int32_t code) {
  userCalls.push_back({object, event, code});
  event.type = 4711;  // the caller's event stays as it was
  return userAnswer;
}

class WindowObjectEvents : public objecttest::ObjectTest {
 protected:
  void SetUp() override {
    userCalls.clear();
    // 5 differs from the 0 given without a user function and from the -2 for codes not handled, so
    // the answer shows which path was taken.
    userAnswer = 5;
    object.SetUserFunction(RecordingUserFunction);
  }
  // Sends a throwaway event with raw code 0. Tests that need a payload, a raw code or a look at
  // the event afterwards build their own.
  int32_t Send(int32_t code) {
    HuxEventStruct event(code, 0);
    return object.HandleEvent(event);
  }
  Recorder object;
};

TEST_F(WindowObjectEvents, ActionsAndFocusChangesGoToTheUserFunction) {
  for (int32_t code : {1002, S_OBJECT_LEAVING, S_OBJECT_ENTERED}) {
    userCalls.clear();
    HuxEventStruct event(code, 9u);
    EXPECT_EQ(object.HandleEvent(event), 5) << code;
    ASSERT_EQ(userCalls.size(), 1u) << code;
    EXPECT_EQ(userCalls[0].object, &object);
    // The code arrives twice, as an argument and as the event's type; the argument is what is
    // checked here.
    EXPECT_EQ(userCalls[0].code, code);
    EXPECT_EQ(userCalls[0].event.rawCode, 9u);
    EXPECT_EQ(event.type, code) << "the user function works on a copy";
  }
  object.SetUserFunction(nullptr);
  EXPECT_EQ(Send(1002), 0) << "without a user function the dispatcher answers 0";
}

TEST_F(WindowObjectEvents, RoutesNativeMessagesAndDragAndDrop) {
  EXPECT_EQ(Send(1), 77);
  // The codes run from -412 to -403, which makes ten; with the native message sent before them the
  // record holds 11 calls.
  for (int32_t code = S_DROP_DEFAULT; code <= S_DRAG_MOVE; ++code) EXPECT_EQ(Send(code), code);
  ASSERT_EQ(object.calls.size(), 11u);
  EXPECT_EQ(object.calls[0], "native");
  EXPECT_EQ(object.calls[1], "drag -412");
  EXPECT_EQ(object.calls[10], "drag -403");
}

TEST_F(WindowObjectEvents, PlainObjectLeavesOtherCodesToItsCaller) {
  // The user function is set and would answer 5, so -2 also shows that it was not asked about
  // these codes.
  for (int32_t code : {D_EDIT, D_OBJECT_ACTION, D_PLACE_OBJECT, -3000, 1001, 9998})
    EXPECT_EQ(Send(code), -2) << code;
}

TEST_F(WindowObjectEvents, FocusFlagFollowsTheFocusEvents) {
  EXPECT_EQ(Send(S_FOCUS_GAINED), S_FOCUS_GAINED);
  EXPECT_EQ(object.focus, 1);
  // A plain object has no children to search: it answers itself while its flag is set and null
  // otherwise.
  EXPECT_EQ(object.GetFocusObject(), &object);
  EXPECT_EQ(Send(S_FOCUS_LOST), S_FOCUS_LOST);
  EXPECT_EQ(object.focus, 0);
  EXPECT_EQ(object.GetFocusObject(), nullptr);
}

TEST_F(WindowObjectEvents, ComputedSizeOfAnAvailableObjectIsTheParentsClientArea) {
  StandInWindow window;
  // Pixels with inclusive edges: right 99 and bottom 49 describe an area of 100 by 50.
  window.region.coordinateType = 2;
  window.region.right = 99;
  window.region.bottom = 49;
  object.parent = &window;
  HuxRegionStruct before = object.region;
  EXPECT_EQ(Send(S_COMPUTE_SIZE), S_COMPUTE_SIZE);
  EXPECT_EQ(object.region, before) << "region type 0 keeps its region";
  object.regionType = 2;
  EXPECT_EQ(Send(S_COMPUTE_SIZE), S_COMPUTE_SIZE);
  EXPECT_EQ(object.region.coordinateType, 2);
  EXPECT_EQ(object.region.left, 0);
  EXPECT_EQ(object.region.right, 99);
  EXPECT_EQ(object.region.bottom, 49);
  // The region type is still 2 here, so it is the lack of both a parent and a window manager that
  // leaves the region alone, not the type.
  object.parent = nullptr;
  object.region = before;
  EXPECT_EQ(Send(S_COMPUTE_SIZE), S_COMPUTE_SIZE);
  EXPECT_EQ(object.region, before) << "a top-level object without a window manager keeps its region";
}

TEST_F(WindowObjectEvents, SetRegionTakesThePayload) {
  // After the code and raw code come the coordinate type and the four edges: cells, left 2, top 3,
  // right 4, bottom 5.
  HuxEventStruct event(S_SET_REGION, 0u, 0, 2, 3, 4, 5);
  EXPECT_EQ(object.HandleEvent(event), S_SET_REGION);
  EXPECT_EQ(object.region.coordinateType, 0);
  EXPECT_EQ(object.region.left, 2);
  EXPECT_EQ(object.region.bottom, 5);
  // From here the object counts as having a native window. The same event still carries cells, and
  // a cell is 8 by 20 pixels: left 2 * 8 = 16, top 3 * 20 = 60.
  FakeHandle handle(object);
  EXPECT_EQ(object.HandleEvent(event), S_SET_REGION);
  EXPECT_EQ(object.region.coordinateType, 2) << "with a native window the region is kept in pixels";
  EXPECT_EQ(object.region.left, 16);
  EXPECT_EQ(object.region.top, 60);
}

TEST_F(WindowObjectEvents, HelpShowsTheNearestHelpContext) {
  EXPECT_EQ(Send(S_HELP), S_HELP) << "without a help system nothing is shown";
  objecttest::HelpRecorder help;
  globalHelpSystem = &help;
  StandInWindow window;
  object.parent = &window;
  // Neither the object nor its parent has a context yet, so the help system is asked for its
  // index. The next two calls find the parent's topic and then the object's own, which comes first
  // once it is set.
  Send(S_HELP);
  window.SetHelpContext("window topic");
  Send(S_HELP);
  object.SetHelpContext("own topic");
  Send(S_HELP);
  EXPECT_EQ(help.topics, (std::vector<std::string>{"(index)", "window topic", "own topic"}));
}

TEST_F(WindowObjectEvents, PointerNoticesReachTheHelpTipsOnlyForObjectsWithTips) {
  HuxEventManager manager(4);
  auto* tips = new objecttest::DeviceRecorder(71);
  manager.AddDevice(tips, nullptr);
  // The object finds its devices through this global, so the recorder hears of the pointer only
  // once the manager is set here.
  windowObjectEventManager = &manager;
  StandInWindow root;
  rootWindowManager = &root;
  struct Case {
    const char* tip;
    const char* objectTip;
    uint8_t rootFocus;
    bool reaches;
  };
  // One of the two tips is enough, but a tip alone is not: the second row has one and still sends
  // nothing, because the root window does not have the focus.
  for (Case c : {Case{nullptr, nullptr, 1, false}, Case{"tip", nullptr, 0, false}, Case{"tip", nullptr, 1, true},
                 Case{nullptr, "bar", 1, true}}) {
    tips->codes.clear();
    object.SetQuickTip(c.tip);
    object.SetHelpObjectTip(c.objectTip);
    root.focus = c.rootFocus;
    EXPECT_EQ(Send(S_POINTER_ENTERED), S_POINTER_ENTERED);
    EXPECT_EQ(Send(S_POINTER_LEFT), S_POINTER_LEFT);
    std::vector<int32_t> expected;
    if (c.reaches) expected = {S_POINTER_ENTERED, S_POINTER_LEFT};
    EXPECT_EQ(tips->codes, expected);
  }
  // The manager is a local of this test, so the global must not keep pointing to it.
  windowObjectEventManager = nullptr;
}

// New data is shown only in a native window that is updated: the system
// redraws a window it draws whole, the object draws the others itself.
TEST_F(WindowObjectEvents, RedisplayOfDataDrawsOnlyWhereTheObjectIsShownAndUpdated) {
  struct Case {
    bool handle;
    uint8_t osDraw;
    uint8_t ownWindow;
    uint8_t parentUpdates;
    std::vector<std::string> calls;
    std::vector<int32_t> seen;
  };
  const std::vector<int32_t> redisplayed = {S_REDISPLAY_DATA, S_REDISPLAY};
  const std::vector<int32_t> alone = {S_REDISPLAY_DATA};
  // Read as handle, osDraw, own window, parent updates. With all four set the object sends itself
  // S_REDISPLAY; with a handle and an updating parent but osDraw or the own window cleared it
  // calls Draw directly. Without a handle or with a parent that does not update, nothing follows
  // the first event.
  const Case cases[] = {
      {false, 1, 1, 1, {}, alone},
      {false, 0, 1, 1, {}, alone},
      {true, 1, 1, 1, {}, redisplayed},
      {true, 0, 1, 1, {"draw -16"}, alone},
      {true, 1, 0, 1, {"draw -16"}, alone},
      {true, 1, 1, 0, {}, alone},
      {true, 0, 1, 0, {}, alone},
  };
  StandInWindow window;
  object.parent = &window;
  for (const Case& c : cases) {
    object.calls.clear();
    object.seen.clear();
    object.osDraw = c.osDraw;
    object.ownOSWindow = c.ownWindow;
    window.automaticUpdate = c.parentUpdates;
    // Lives for one round, so a row without a handle does not inherit the one from the row before.
    std::optional<FakeHandle> handle;
    if (c.handle) handle.emplace(object);
    EXPECT_EQ(Send(S_REDISPLAY_DATA), S_REDISPLAY_DATA);
    EXPECT_EQ(object.calls, c.calls) << c.handle << int(c.osDraw) << int(c.ownWindow) << int(c.parentUpdates);
    EXPECT_EQ(object.seen, c.seen) << c.handle << int(c.osDraw) << int(c.ownWindow) << int(c.parentUpdates);
  }
  // The window is a local and goes before the fixture's object does, so the object must not keep
  // it as parent.
  object.parent = nullptr;
}

TEST_F(WindowObjectEvents, PreparingNumbersAndNamesTheObjectsOfAWindow) {
  StandInWindow window;
  // The parent's own number serves as the counter: an object takes the current value and the
  // counter moves on. From 5, the first object gets 5, the second 6, and 7 is left for the next.
  window.numberID = 5;
  Recorder named;
  named.SetStringID("named");
  object.parent = named.parent = &window;
  EXPECT_EQ(Send(S_PREPARE_OBJECT), S_PREPARE_OBJECT);
  HuxEventStruct prepare(S_PREPARE_OBJECT, 0);
  named.HandleEvent(prepare);
  EXPECT_EQ(object.numberID, 5);
  // An object without a name is named after its number. One that has a name keeps it but still
  // uses up a number, as the next checks show.
  EXPECT_STREQ(object.stringID, "FIELD_5");
  EXPECT_EQ(named.numberID, 6);
  EXPECT_STREQ(named.stringID, "named");
  EXPECT_EQ(window.numberID, 7);
  EXPECT_EQ(object.region.coordinateType, 2);
  // Preparing turns the region into pixels but applies it nowhere, so the last applied place is
  // still unset.
  EXPECT_EQ(object.previousRegion, HuxWindowObject::UnsetRegion());
  Send(S_PREPARE_OBJECT);
  EXPECT_EQ(object.numberID, 5) << "a numbered object keeps its number";

  HuxWindowObject top(0, 0, 1, 1);
  HuxEventStruct prepareTop(S_PREPARE_OBJECT, 0);
  top.HandleEvent(prepareTop);
  EXPECT_EQ(top.numberID, 0) << "a top-level window is not numbered";
}

// Edit mode: input goes to the designer's requests, never to the user function.
struct EditCase {
  const char* name;
  int32_t type;
  uint32_t rawCode;
  uint32_t modifiers;
  // Events the object sends itself in answer to the input, in order. The calls below are kept in a
  // separate list, so the order between the two is not checked.
  std::vector<int32_t> requests;
  std::vector<std::string> calls;
};

// A plain press asks for editing and placing and starts tracking, while the secondary press asks
// for placing alone. With an extra modifier, as in CtrlPress, the press matches nothing and no
// request follows.
const EditCase kEditCases[] = {
    {"DoubleClick", 30, 0x1100, 0x800, {D_OBJECT_ACTION}, {}},
    {"Press", 30, 0x1100, 0, {D_EDIT, D_PLACE_OBJECT}, {"track"}},
    {"SecondaryPress", 30, 0x2200, 0, {D_PLACE_OBJECT}, {}},
    {"PointerMove", 30, 0, 0, {}, {}},
    {"CtrlPress", 30, 0x1100, 4, {}, {}},
    {"ShiftEscape", 10, 0x1B, 0x203, {}, {}},
    {"Escape", 10, 0x1B, 0x200, {}, {}},
};

class WindowObjectEditMode : public WindowObjectEvents, public ::testing::WithParamInterface<EditCase> {};

TEST_P(WindowObjectEditMode, InputBecomesTheDesignersRequests) {
  const EditCase& c = GetParam();
  object.SetEditMode(1);
  HuxEventStruct event(c.type, c.rawCode);
  event.modifiers = c.modifiers;
  object.HandleEvent(event);
  // The first entry is the input event itself, noted by the recorder before the base class saw it;
  // what follows are the object's requests.
  std::vector<int32_t> requests(object.seen.begin() + 1, object.seen.end());
  EXPECT_EQ(requests, c.requests);
  EXPECT_EQ(object.calls, c.calls);
  EXPECT_TRUE(userCalls.empty());
  if (!c.requests.empty() && c.requests[0] == D_OBJECT_ACTION) {
    EXPECT_EQ(object.actionRawCode, 18u) << "the class ID travels as raw code";
    EXPECT_EQ(object.actionPayload, &object);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Input, WindowObjectEditMode, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An object drawn in its parent's window tells itself of a new place and
// size, with the place before as payload.
TEST_F(WindowObjectEvents, SharedWindowObjectIsToldWhereItMoved) {
  object.ownOSWindow = 0;
  FakeHandle handle(object);
  // The first call applies the region and brings previousRegion in line with it. Without it the
  // second call would not count as unchanged.
  object.SetRegion(object.region);
  object.seen.clear();
  object.SetRegion(object.region);
  EXPECT_TRUE(object.seen.empty()) << "an unchanged region is not applied again";
  HuxRegionStruct moved = object.region;
  // Left and right move together, so the width stays the same and S_MOVED comes alone; changing
  // just the bottom edge later gives S_SIZED alone.
  ++moved.left;
  ++moved.right;
  object.SetRegion(moved);
  EXPECT_EQ(object.seen, std::vector<int32_t>{S_MOVED});
  object.seen.clear();
  ++moved.bottom;
  object.SetRegion(moved);
  EXPECT_EQ(object.seen, std::vector<int32_t>{S_SIZED});
  // After a change previousRegion holds the place just applied, in pixels, ready for comparison
  // with the next one.
  EXPECT_EQ(object.previousRegion, HuxRegionStruct(moved, 2));
}

TEST_F(WindowObjectEvents, ASharedWindowIsTheParentsAndGoesWithoutBeingDestroyed) {
  StandInWindow window;
  FakeHandle parentHandle(window);
  object.parent = &window;
  object.ownOSWindow = 0;
  object.focus = 1;
  // SetUp's 5 would count as a refusal and the object would keep the focus.
  userAnswer = 0;  // the focus may go
  EXPECT_EQ(Send(S_ATTACH_NATIVE_WINDOW), S_ATTACH_NATIVE_WINDOW);
  EXPECT_EQ(object.osHandle, window.osHandle);
  EXPECT_EQ(Send(S_ATTACH_NATIVE_WINDOW), S_ATTACH_NATIVE_WINDOW) << "an object with a window keeps it";
  EXPECT_EQ(Send(S_RELEASE_NATIVE_WINDOW), S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(object.osHandle, nullptr);
  EXPECT_EQ(object.focus, 0);
  EXPECT_EQ(window.events, std::vector<int32_t>{S_REDISPLAY_REGION}) << "its place in the parent is redrawn";
  // The focus is given up while the window is still attached: first the question to the user
  // function, then the loss, and last the notice that the window is gone.
  EXPECT_EQ(object.seen, (std::vector<int32_t>{S_ATTACH_NATIVE_WINDOW, S_ATTACH_NATIVE_WINDOW,
                                               S_RELEASE_NATIVE_WINDOW, S_OBJECT_LEAVING, S_FOCUS_LOST,
                                               S_NATIVE_WINDOW_GONE}));
}

TEST_F(WindowObjectEvents, RequestsAPlainObjectHasNothingToDoForAnswerTheirCode) {
  // S_MOVED is just a code to recognise: both calls hand back the type of the event they were
  // given.
  HuxEventStruct event(S_MOVED, 0);
  EXPECT_EQ(object.Navigate(event), S_MOVED);
  EXPECT_EQ(object.Scroll(event), S_MOVED);
  EXPECT_EQ(object.UpdateListItem(), 1) << "an object in no native list";
  EXPECT_EQ(object.GetReserved(), 0);
}

TEST_F(WindowObjectEvents, OutsideEditModeMouseInputIsNotMapped) {
  // In edit mode the same press raises requests. Here the object answers -2 and sends itself
  // nothing, so the press stays the only entry.
  HuxEventStruct press(30, 0x1100u);
  EXPECT_EQ(object.HandleEvent(press), -2);
  EXPECT_EQ(object.seen.size(), 1u);
}

}  // namespace
