// The requests a window answers for the objects it holds: sizing in order,
// closing, adding and removing children, hot keys, and what it passes to
// its current child.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

// Checks which of its objects a window passes a request to, in what order, and what it answers.
// The fixture fills a window with two support objects and two ordinary children, all of a class
// that appends each event and placement to this one log. A test sends a code to the window and
// compares the answer, the window's state or the log. The log is shared by all objects because the
// order between them is what several tests check.
std::vector<std::string> eventLog;

// An object that logs the events it gets and where it is placed, and
// answers a chosen value to the codes it is told to take.
class LoggingObject : public HuxWindowObject {
 public:
  LoggingObject(const char* name, int16_t number = 0, uint8_t support = 0) : HuxWindowObject(0, 0, 1, 1) {
    SetStringID(name);
    numberID = number;
    supportObject = support;
  }
  int32_t HandleEvent(HuxEventStruct& event) override {
    // Logged before the object decides, so an event it does not take is recorded too.
    eventLog.push_back(std::string(stringID) + " " + std::to_string(event.type));
    if (event.type == takes) return answer;
    return HuxWindowObject::HandleEvent(event);
  }
  int32_t ApplyRegion() override {
    // A placement has no event code, so it is logged as a word and can be told from the events
    // around it.
    eventLog.push_back(std::string(stringID) + " placed");
    return HuxWindowObject::ApplyRegion();
  }
  // The one code answered here with the value below; other codes go on to HuxWindowObject.
  int32_t takes = 0;
  int32_t answer = 0;
};

class WindowEvents : public objecttest::ObjectTest {
 protected:
  WindowEvents() : window(0, 0, 20, 10) {
    // The log outlives each test, so what the previous one left is dropped here.
    eventLog.clear();
    geometry = Add("geometry", HUX_NUMID_GEOMETRY, 1);
    border = Add("border", HUX_NUMID_BORDER, 1);
    a = Add("a");
    b = Add("b");
  }
  LoggingObject* Add(const char* name, int16_t number = 0, uint8_t support = 0) {
    // The window holds the new object from here on, so the tests do not delete it while it is a
    // child.
    return static_cast<LoggingObject*>(window.Add(new LoggingObject(name, number, support)));
  }
  int32_t Send(int32_t code) {
    HuxEventStruct event(code, 0);
    return window.HandleEvent(event);
  }

  HuxWindow window;
  LoggingObject* geometry;
  LoggingObject* border;
  LoggingObject* a;
  LoggingObject* b;
};

TEST_F(WindowEvents, SizedComputesEverySizeBeforeAnyChildIsPlaced) {
  EXPECT_EQ(Send(S_SIZED), S_SIZED);
  const std::string compute = " " + std::to_string(S_COMPUTE_SIZE);
  // geometry was added first but is asked for its size after the ordinary children. border is not
  // asked, and neither support object is placed.
  EXPECT_EQ(eventLog, (std::vector<std::string>{"a" + compute, "b" + compute, "geometry" + compute, "a placed",
                                                "b placed"}));
}

TEST_F(WindowEvents, QueryCloseIsRefusedOnlyByALockedWindow) {
  EXPECT_EQ(Send(S_QUERY_CLOSE), 0);
  window.locked = 1;
  EXPECT_EQ(Send(S_QUERY_CLOSE), -1);
}

TEST_F(WindowEvents, AddsAndRemovesTheChildItIsGiven) {
  auto* c = new LoggingObject("c");
  HuxEventStruct add(S_ADD_CHILD, 0);
  add.SetPayloadPointer(c);
  EXPECT_EQ(window.HandleEvent(add), S_ADD_CHILD);
  EXPECT_EQ(window.last, c);
  EXPECT_EQ(c->parent, &window);
  HuxEventStruct remove(S_REMOVE_CHILD, 0);
  remove.SetPayloadPointer(c);
  EXPECT_EQ(window.HandleEvent(remove), S_REMOVE_CHILD);
  // Removing a child does not delete it, so the test takes it back and frees it.
  std::unique_ptr<HuxWindowObject> kept(c);
  EXPECT_EQ(c->parent, nullptr);
  EXPECT_EQ(window.last, b);
}

TEST_F(WindowEvents, HotKeyGoesToTheFirstObjectThatTakesIt) {
  struct Case {
    LoggingObject* taker;
    uint8_t focus;
    int32_t expected;
    size_t asked;
  };
  const int32_t hotKey = -120;
  // asked counts the log entries. With b as taker all four objects are asked, with border only
  // geometry and border, and with no taker all four before the answer -2. In the last row the
  // window's focus flag is set, so nobody is asked although a would take the key.
  for (const Case& c : {Case{b, 0, 7, 4}, Case{border, 0, 7, 2}, Case{nullptr, 0, -2, 4}, Case{a, 1, -2, 0}}) {
    eventLog.clear();
    // The objects live through all rows, so the previous row's taker must be cleared.
    for (LoggingObject* o : {geometry, border, a, b}) o->takes = 0;
    if (c.taker != nullptr) {
      c.taker->takes = hotKey;
      c.taker->answer = 7;
    }
    window.focus = c.focus;
    EXPECT_EQ(Send(hotKey), c.expected);
    EXPECT_EQ(eventLog.size(), c.asked) << "support objects first, up to the one that takes it";
  }
}

TEST_F(WindowEvents, ChildrenGetTheDataRedisplay) {
  EXPECT_EQ(Send(S_REDISPLAY_DATA), S_REDISPLAY_DATA);
  const std::string code = " " + std::to_string(S_REDISPLAY_DATA);
  // The two support objects are missing from the log: only the ordinary children get this event.
  EXPECT_EQ(eventLog, (std::vector<std::string>{"a" + code, "b" + code}));
}

TEST_F(WindowEvents, WhatTheWindowDoesNotTakeGoesToItsCurrentChild) {
  const int32_t unknown = 5000;
  // With no current child there is nobody to pass the code to, so the answer is -2 and no object
  // sees it.
  EXPECT_EQ(Send(unknown), -2);
  EXPECT_TRUE(eventLog.empty());
  window.current = b;
  b->takes = unknown;
  b->answer = 3;
  // Now the child's own answer comes back, and the log shows that a was not asked.
  EXPECT_EQ(Send(unknown), 3);
  EXPECT_EQ(eventLog, std::vector<std::string>{"b 5000"});
}

TEST_F(WindowEvents, ShowStateRequestsSetTheFlags) {
  struct Case {
    uint8_t maximized;
    uint8_t minimized;
    int32_t code;
    uint8_t maximizedAfter;
    uint8_t minimizedAfter;
  };
  const Case cases[] = {
      {0, 0, S_MAXIMIZE, 1, 0}, {0, 0, S_MINIMIZE, 0, 1}, {1, 0, S_RESTORE, 0, 0},
      {0, 1, S_RESTORE, 0, 0},  {1, 1, S_RESTORE, 0, 1},  // a maximized window is restored first
  };
  for (const Case& c : cases) {
    // Both flags are set anew for each row, since the request before has changed them.
    window.maximized = c.maximized;
    window.minimized = c.minimized;
    EXPECT_EQ(Send(c.code), c.code);
    EXPECT_EQ(window.maximized, c.maximizedAfter) << c.code;
    EXPECT_EQ(window.minimized, c.minimizedAfter) << c.code;
  }
}

TEST_F(WindowEvents, NativeWindowsAreMadeHiddenAndShownAsTheWindowWants) {
  // Set before the native window exists, to check that making it keeps the flag.
  window.maximized = 1;
  EXPECT_EQ(Send(S_MAKE_NATIVE_WINDOW), S_MAKE_NATIVE_WINDOW);
  EXPECT_NE(window.osHandle, nullptr);
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(window.maximized, 1);
  for (LoggingObject* o : {geometry, border, a, b}) EXPECT_NE(o->osHandle, nullptr) << o->stringID;
  // The client area is kept in pixels from then on (a maximized window's
  // is the screen's).
  EXPECT_EQ(window.clientRegion.coordinateType, 2);
  // The release must reach the support objects and the children too, not just the window itself.
  Send(S_RELEASE_NATIVE_WINDOW);
  for (LoggingObject* o : {geometry, border, a, b}) EXPECT_EQ(o->osHandle, nullptr) << o->stringID;
  EXPECT_EQ(window.osHandle, nullptr);
}

TEST_F(WindowEvents, TheClientAreaKeepsItsSizeInPixels) {
  Send(S_MAKE_NATIVE_WINDOW);
  EXPECT_EQ(window.clientRegion.coordinateType, 2);
  // The window is 20 cells wide at 8 pixels each and its bounds are inclusive, so right minus left
  // is 159. In height, 10 cells of 20 pixels give 199.
  EXPECT_EQ(window.clientRegion.right - window.clientRegion.left, 20 * 8 - 1);
  EXPECT_EQ(window.clientRegion.bottom - window.clientRegion.top, 10 * 20 - 1);
  Send(S_RELEASE_NATIVE_WINDOW);
}

TEST_F(WindowEvents, AWindowDrawnIntoItsParentCarriesItsChildrensWindowsAlong) {
  HuxWindow holder(0, 0, 40, 20);
  holder.Add(&window);
  // Without a native window of its own, the window uses the holder's. a is set the same way, while
  // b keeps a window of its own; the move below treats the two differently.
  window.ownOSWindow = 0;
  a->ownOSWindow = 0;
  holder.SendSelf(S_MAKE_NATIVE_WINDOW);
  EXPECT_EQ(window.osHandle, holder.osHandle) << "the window shares its parent's";
  eventLog.clear();
  EXPECT_EQ(Send(S_MOVED), S_MOVED);
  // The native messages of b's own window aside, and what its window tells
  // it of the move on Windows.
  eventLog.erase(std::remove(eventLog.begin(), eventLog.end(), "b 1"), eventLog.end());
#ifdef _WIN32
  eventLog.erase(std::remove(eventLog.begin(), eventLog.end(), "b " + std::to_string(S_MOVED)), eventLog.end());
#endif
  // a has no native window, so it is only told of the move. b's own window has to be placed again,
  // because it lies in the holder's and does not follow by itself.
  EXPECT_EQ(eventLog, (std::vector<std::string>{"a " + std::to_string(S_MOVED), "b placed"}));
  window.ownOSWindow = 1;
  eventLog.clear();
  EXPECT_EQ(Send(S_MOVED), S_MOVED);
  EXPECT_TRUE(eventLog.empty()) << "a window of its own moves its children's with it";
  // Only the flag was switched for the check above, not the native windows, so it is put back
  // before they are released.
  window.ownOSWindow = 0;
  holder.SendSelf(S_RELEASE_NATIVE_WINDOW);
  // window is a member of the fixture, so it must leave the holder before the holder is destroyed.
  holder.Subtract(&window);
}

TEST_F(WindowEvents, APlacedSupportWindowTakesItsRegionInPixels) {
  HuxWindow holder(0, 0, 40, 20);
  auto* bar = new HuxWindow(0, 0, 40, 1);
  bar->supportObject = 1;
  holder.Add(bar);
  holder.SendSelf(S_MAKE_NATIVE_WINDOW);
  // The region is given in cells with inclusive bounds: columns 0 to 39 and rows 0 to 1, which is
  // 40 by 2 cells.
  HuxEventStruct place(S_SET_REGION, 0u, 0, 0, 0, 39, 1);
  EXPECT_EQ(bar->HandleEvent(place), S_SET_REGION);
  EXPECT_EQ(bar->region.coordinateType, 2);
  EXPECT_EQ(bar->region.right, 40 * 8 - 1);
  // A cell object keeps the space above and below its line inside.
  EXPECT_EQ(bar->region.top, 2);
  // Two rows of 20 pixels cover 0 to 39; 2 pixels kept free at each end leave 2 to 37.
  EXPECT_EQ(bar->region.bottom, 2 * 20 - 1 - 2);
  holder.SendSelf(S_RELEASE_NATIVE_WINDOW);
}

TEST_F(WindowEvents, ScrollRequestsGoToTheWindowsScrolling) {
  // Takes the place of the real scrolling: it records each code and answers 11, so the test sees
  // that the window hands back Scroll's own answer.
  struct Scrolling : HuxWindow {
    Scrolling() : HuxWindow(0, 0, 10, 10) {}
    int32_t Scroll(HuxEventStruct& event) override {
      scrolled.push_back(event.type);
      return 11;
    }
    std::vector<int32_t> scrolled;
  } scrolling;
  const std::vector<int32_t> codes = {-300, -301, -304, -305, -306, -307, -3506, -3507};
  for (int32_t code : codes) {
    HuxEventStruct event(code, 0);
    EXPECT_EQ(scrolling.HandleEvent(event), 11) << code;
  }
  // Codes lying between or next to the scroll codes must not reach Scroll, or the recorded list
  // would be longer than the expected one.
  for (int32_t other : {-302, -303, -308}) {
    HuxEventStruct event(other, 0);
    scrolling.HandleEvent(event);
  }
  EXPECT_EQ(scrolling.scrolled, codes);
}

}  // namespace
