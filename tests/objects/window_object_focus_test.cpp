// The focus and selection protocols of a window object, and changing
// between an own and a shared native window.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "objects_test_support.hpp"

using objecttest::FakeHandle;
using objecttest::GlobalsScope;
using objecttest::StandInWindow;

namespace {

// Globals for the same reason as any plain callback: the function has no access to the fixture.
// SetUp clears both.
std::vector<int32_t> userCodes;
int32_t leavingAnswer;

// Only the answer to S_OBJECT_LEAVING varies, as that is the question that decides whether the
// focus goes; other codes get 0.
int32_t FocusUserFunction(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  userCodes.push_back(code);
  return code == S_OBJECT_LEAVING ? leavingAnswer : 0;
}

class WindowObjectFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    userCodes.clear();
    leavingAnswer = 0;
    object.parent = &window;
    object.SetUserFunction(FocusUserFunction);
  }
  // Members are destroyed in reverse order, so the globals scope is set up before the window and
  // the object and ends after both.
  GlobalsScope globals;
  StandInWindow window;
  HuxWindowObject object{0, 0, 1, 1};
};

TEST_F(WindowObjectFocus, GainingAsksTheParentAndThenTakesTheFocus) {
  FakeHandle handle(object);
  // The second argument is the wanted state, 1 for gaining. A null answer means the request was
  // granted; otherwise the answer is the object that keeps the focus.
  EXPECT_EQ(object.NotifyFocus(nullptr, 1), nullptr);
  EXPECT_EQ(window.focusNotices, (std::vector<StandInWindow::Notice>{{&object, 1}}));
  EXPECT_EQ(object.focus, 1);
  EXPECT_EQ(userCodes, std::vector<int32_t>{S_OBJECT_ENTERED});
}

TEST_F(WindowObjectFocus, ARefusalOfTheParentIsAnswered) {
  FakeHandle handle(object);
  HuxWindowObject keeper(0, 0, 1, 1);
  // The parent answers with the keeper, and the object passes that on without setting its flag or
  // calling the user function.
  window.refusal = &keeper;
  EXPECT_EQ(object.NotifyFocus(nullptr, 1), &keeper);
  EXPECT_EQ(object.focus, 0);
  EXPECT_TRUE(userCodes.empty());
}

TEST_F(WindowObjectFocus, WithoutNativeWindowTheFocusIsOnlyAskedFor) {
  EXPECT_EQ(object.NotifyFocus(nullptr, 1), nullptr);
  EXPECT_EQ(window.focusNotices.size(), 1u);
  // The parent has granted the request, but with no native window the flag stays clear.
  EXPECT_EQ(object.focus, 0);
}

TEST_F(WindowObjectFocus, TopLevelObjectAsksTheWindowManagerWhenThereIsOne) {
  object.parent = nullptr;
  FakeHandle handle(object);
  EXPECT_EQ(object.NotifyFocus(nullptr, 1), nullptr) << "granted while there is no window manager";
  EXPECT_EQ(object.focus, 1);
  // Cleared so that the second request starts from an unfocused object again.
  object.focus = 0;
  // The object has no parent now, so the notice counted below can have reached the window only
  // through this global.
  rootWindowManager = &window;
  EXPECT_EQ(object.NotifyFocus(nullptr, 1), nullptr);
  EXPECT_EQ(window.focusNotices.size(), 1u);
}

// S_OBJECT_LEAVING answered 0 or 12 lets the focus go; anything else keeps it.
TEST_F(WindowObjectFocus, LosingLetsGoUnlessTheUserFunctionObjects) {
  FakeHandle handle(object);
  struct Case {
    int32_t answer;
    bool letsGo;
  };
  for (Case c : {Case{0, true}, Case{12, true}, Case{1, false}, Case{-1, false}}) {
    userCodes.clear();
    object.focus = 1;
    leavingAnswer = c.answer;
    // The answer names whoever holds on to the focus: the object itself when the user function
    // objects, null when it lets go.
    HuxWindowObject* kept = object.NotifyFocus(nullptr, 0);
    EXPECT_EQ(kept, c.letsGo ? nullptr : &object) << c.answer;
    EXPECT_EQ(object.focus, c.letsGo ? 0 : 1) << c.answer;
    EXPECT_EQ(userCodes.front(), S_OBJECT_LEAVING);
  }
}

TEST_F(WindowObjectFocus, DisabledAndNoncurrentObjectsNeverTakeTheFocus) {
  FakeHandle handle(object);
  // Sharing its parent's window the object runs the focus protocol itself,
  // without the system's focus message, in both builds.
  object.ownOSWindow = 0;
  object.disabled = 1;
  // SetFocus answers the state that results, not the one asked for, so 0 to a request for 1 is a
  // refusal.
  EXPECT_EQ(object.SetFocus(1), 0);
  object.disabled = 0;
  // Set on the parent, not the object: the child is barred along with it.
  window.noncurrent = 1;
  EXPECT_EQ(object.SetFocus(1), 0);
  window.noncurrent = 0;
  EXPECT_EQ(object.SetFocus(1), 1);
  EXPECT_EQ(object.SetFocus(0), 0);
  // The two refused attempts left no code here; the user function heard only of the gain and the
  // loss that took place.
  EXPECT_EQ(userCodes, (std::vector<int32_t>{S_OBJECT_ENTERED, S_OBJECT_LEAVING}));
}

#ifndef _WIN32
// Headless the system's focus message comes at once to an own window; under
// Windows the real windows of the Wine tests show the same.
TEST_F(WindowObjectFocus, TheSetterGivesAndTakesTheFocusAsTheWindowsKind) {
  // The flag is what SetFocus is asked for and the answer the state it reports. The leaving answer
  // is the user function's reply, where 1 keeps the focus.
  struct Case {
    const char* name;
    uint8_t ownWindow, focused, disabled, parentHandle;
    int32_t leavingAnswer;
    uint8_t flag, answer;
    std::vector<StandInWindow::Notice> notices;
    std::vector<int32_t> codes;
  };
  // An own window that loses the focus hands it to the parent's window, which then asks for
  // itself; without a parent window, or when the window is shared, no notice follows. In the last
  // row a disabled object asked to take the focus gives it up instead, so flag 1 is answered 0.
  const Case cases[] = {
      {"OwnGains", 1, 0, 0, 0, 0, 1, 1, {{&object, 1}}, {S_OBJECT_ENTERED}},
      {"OwnLosesToTheParentsWindow", 1, 1, 0, 1, 0, 0, 0, {{&window, 1}}, {S_OBJECT_LEAVING}},
      {"OwnLosesWithoutParentWindow", 1, 1, 0, 0, 0, 0, 0, {}, {S_OBJECT_LEAVING}},
      {"OwnKeptByTheUserFunction", 1, 1, 0, 1, 1, 0, 1, {}, {S_OBJECT_LEAVING}},
      {"OwnFocusedAgain", 1, 1, 0, 0, 0, 1, 1, {}, {}},
      {"SharedGains", 0, 0, 0, 1, 0, 1, 1, {{&object, 1}}, {S_OBJECT_ENTERED}},
      {"SharedLoses", 0, 1, 0, 1, 0, 0, 0, {}, {S_OBJECT_LEAVING}},
      {"DisabledGivesItUp", 1, 1, 1, 1, 0, 1, 0, {{&window, 1}}, {S_OBJECT_LEAVING}},
  };
  for (const Case& c : cases) {
    FakeHandle handle(object);
    std::optional<FakeHandle> parentHandle;
    if (c.parentHandle) parentHandle.emplace(window);
    object.ownOSWindow = c.ownWindow;
    object.focus = c.focused;
    object.disabled = c.disabled;
    // A row that hands the focus to the parent may leave its flag set, so the state is reset
    // before the next one.
    window.focus = 0;
    window.focusNotices.clear();
    userCodes.clear();
    leavingAnswer = c.leavingAnswer;
    EXPECT_EQ(object.SetFocus(c.flag), c.answer) << c.name;
    EXPECT_EQ(window.focusNotices, c.notices) << c.name;
    EXPECT_EQ(userCodes, c.codes) << c.name;
  }
  object.disabled = 0;
}
#endif

TEST_F(WindowObjectFocus, SelectionIsToldToAWindowParent) {
  EXPECT_EQ(object.SetSelected(1), 1);
  // Repeating the state is no change, so the parent hears nothing: two notices in all, for
  // selecting and for toggling back.
  EXPECT_EQ(object.SetSelected(1), 1);
  EXPECT_EQ(object.changed, 0) << "without a native window nothing is marked changed";
  EXPECT_EQ(object.ToggleSelected(), 0);
  EXPECT_EQ(window.selectionNotices, (std::vector<StandInWindow::Notice>{{&object, 1}, {&object, 0}}));
  FakeHandle handle(object);
  // Toggling left the object deselected, so this is a real change, and with a handle it is marked.
  object.SetSelected(1);
  EXPECT_EQ(object.changed, 1);
}

TEST_F(WindowObjectFocus, DisabledObjectIsDeselected) {
  object.selected = 1;
  // Disabling the parent is enough. The request for 1 turns into a deselection, and since the
  // object was selected the parent is told 0.
  window.disabled = 1;
  EXPECT_EQ(object.SetSelected(1), 0);
  EXPECT_EQ(window.selectionNotices, (std::vector<StandInWindow::Notice>{{&object, 0}}));
}

TEST_F(WindowObjectFocus, OnlyAWindowParentHearsOfTheSelection) {
  HuxWindowObject plainParent(0, 0, 1, 1);
  object.parent = &plainParent;
  EXPECT_EQ(object.SetSelected(1), 1);
  object.parent = &window;
  EXPECT_EQ(object.NotifySelection(&object, 1), &object) << "the parent's answer";
  object.parent = nullptr;
  EXPECT_EQ(object.NotifySelection(&object, 1), nullptr);
}

#ifndef _WIN32
TEST_F(WindowObjectFocus, OwnNativeWindowIsGivenUpAndMadeAgain) {
  // A reference to the live counts, so each check below reads the current state.
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  EXPECT_EQ(object.SetOwnOSWindow(0), 0) << "without a native window only the flag changes";
  EXPECT_EQ(object.SetOwnOSWindow(1), 1);
  EXPECT_EQ(counts.windowsMade, 0);

  // Real headless windows are made here instead of fake handles: the parent's is the first, the
  // object's own the second.
  window.osHandle = window.CreateOSWindow();
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  object.HandleEvent(make);
  ASSERT_NE(object.osHandle, nullptr);
  EXPECT_EQ(counts.windowsMade, 2);
  window.events.clear();

  EXPECT_EQ(object.SetOwnOSWindow(0), 0);
  EXPECT_EQ(object.osHandle, window.osHandle) << "it draws into its parent's window";
  EXPECT_EQ(counts.windowsDestroyed, 1);
  // The place the child's window covered now belongs to the parent, which is asked to redraw it.
  EXPECT_EQ(window.events, std::vector<int32_t>{S_REDISPLAY_REGION});

  EXPECT_EQ(object.SetOwnOSWindow(1), 1);
  EXPECT_NE(object.osHandle, window.osHandle);
  EXPECT_EQ(counts.windowsMade, 3);
  EXPECT_EQ(object.previousRegion.coordinateType, 2) << "the new window was moved to the region";
  EXPECT_NE(object.previousRegion, HuxWindowObject::UnsetRegion());
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  // The child lets go before its parent; after both releases no window may be left.
  object.HandleEvent(release);
  window.HandleEvent(release);
  EXPECT_TRUE(counts.liveWindows.empty());
}
#endif

}  // namespace
