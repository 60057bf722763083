// The help tips over a fake clock and a scripted event queue: the delay, the
// continue time, presses and keys, moves, leaving; the tip's box and its
// place on the screen; the three styles and the help bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxHelpTips.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxTipBox.hpp"
#include "help_bar_support.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::HelpBar;
using objecttest::StandInWindow;

namespace {

// Left is x and top is y + below. A box past the right or bottom edge is pushed back, such as to
// 640 - 48 = 592, and after that nothing may start below 0. In that order a box 700 wide goes to
// -60 and then to 0, and runs off at the right instead of the left.
TEST(TipPlacement, TheBoxHasExactlyItsSizeAndStaysOnTheScreen) {
  struct Case {
    const char* what;
    int32_t x, y, below, width, height;
    int32_t left, top, right, bottom;
  };
  // A screen of 640 by 480; boxes of 48 by 24.
  const Case cases[] = {
      {"below the pointer", 100, 100, 16, 48, 24, 100, 116, 147, 139},
      {"a field's, nearer", 100, 100, 8, 48, 24, 100, 108, 147, 131},
      {"ending on the last column", 592, 100, 16, 48, 24, 592, 116, 639, 139},
      {"past the right edge", 620, 100, 16, 48, 24, 592, 116, 639, 139},
      {"past the bottom edge", 100, 470, 16, 48, 24, 100, 456, 147, 479},
      {"in the bottom right corner", 639, 479, 16, 48, 24, 592, 456, 639, 479},
      {"left of the left edge", -30, 100, 16, 48, 24, 0, 116, 47, 139},
      {"above the top edge", 100, -40, 16, 48, 24, 100, 0, 147, 23},
      {"wider than the screen", 100, 100, 16, 700, 24, 0, 116, 699, 139},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HuxRegionStruct r = HuxPlaceTip(c.x, c.y, c.below, c.width, c.height, 640, 480);
    EXPECT_EQ(r.left, c.left);
    EXPECT_EQ(r.top, c.top);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.bottom, c.bottom);
    EXPECT_EQ(r.coordinateType, 2);
  }
}

// The device's tests read what the headless stand-in records of its timers
// and tip windows.
#ifndef _WIN32

constexpr uint32_t kMove = 0x200;
// Windows' own numbers for a mouse move and a timer message, written out because this part is
// built without its headers.
constexpr uint32_t kTimer = 0x113;

// A native message packs the position in one value, y in the upper 16 bits and x in the lower:
// 30,40 becomes 0x0028001E. Masking x keeps the sign bits of a negative one out of y.
HuxEventStruct Native(uint32_t number, int32_t x = 0, int32_t y = 0, uint32_t wParam = 0) {
  HuxNativeMessage message{};
  message.message = number;
  message.wParam = wParam;
  message.lParam = static_cast<int32_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFF));
  return HuxEventStruct(1, &message);
}

// An object with tips that can pass for another class.
class Tipped : public HuxWindowObject {
 public:
  // The two tips are separate: the quick tip goes into the box at the pointer, the other into the
  // help bar. Either may be null.
  explicit Tipped(const char* tip, const char* barTip = nullptr, int16_t kind = 0)
      : HuxWindowObject(1, 1, 4, 1), kind(kind) {
    SetQuickTip(tip);
    SetHelpObjectTip(barTip);
  }
  // A kind of 0 means no other class, so it must not make the object answer yes to an id of 0.
  bool IsA(int16_t id) const override { return (kind != 0 && id == kind) || HuxWindowObject::IsA(id); }

 private:
  int16_t kind;
};

uint32_t now = 0;
// The device's clock is a plain function pointer, which is why the time is a global: a lambda that
// captured the fixture would not fit.
uint32_t Now() { return now; }

class HelpTips : public objecttest::ObjectTest {
 protected:
  // The real clock is saved before it is replaced. The delays are static and would carry over from
  // test to test, so both are set here. The manager needs the focus because the poll does nothing
  // without it.
  HelpTips() : savedClock(HuxHelpTips::milliseconds) {
    HuxHelpTips::milliseconds = Now;
    now = 100000;
    HuxHelpTips::armed = 0;
    HuxHelpTips::SetTipDelay(50);
    HuxHelpTips::SetTipContinueTime(50);
    rootWindowManager = applicationWindowManager = &manager;
    manager.focus = 1;
    windowObjectEventManager = &events;
    tips = new HuxHelpTips(S_DEVICE_ON, 2);
    events.AddDevice(tips, nullptr);
  }
  // The body runs before any member goes, so the pointer state lets go of the objects while they
  // still exist.
  ~HelpTips() override {
    huxPointerObjects = HuxPointerObjects();
    HuxHelpTips::milliseconds = savedClock;
    HuxHelpTips::armed = 0;
  }

  // The pointer moves over the object at (x, y) of its window.
  void Enter(HuxWindowObject& object, int32_t x = 30, int32_t y = 40) {
    HuxPointerMovedOver(object, Native(kMove, x, y));
  }
  void Leave() { HuxPointerLeft(HuxEventStruct(S_POINTER_LEFT, 0)); }
  // The device's poll with the event at the front of the queue, which is
  // taken out again afterwards.
  void PollWith(const HuxEventStruct& event) {
    // The poll only looks at the event and leaves it in the queue. It is taken out afterwards, or
    // the next poll would meet it again.
    events.Put(event, HUX_GET_NEWEST);
    tips->Poll();
    HuxEventStruct taken;
    while (events.Get(taken, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    }
  }
  // The message carries the id the device holds at this moment. With no timer running that is 0,
  // and such a message must not bring up a tip.
  void TimerComes() { PollWith(Native(kTimer, 0, 0, tips->timerID)); }
  bool TipOnScreen() const { return tips->tipWindow != nullptr; }
  // Windows shown less windows hidden: above 1 a tip was left behind, below 0 one was hidden
  // twice.
  int LiveScreens() const {
    return HuxHeadless::state.deviceCalls.tipWindowsShown - HuxHeadless::state.deviceCalls.tipWindowsHidden;
  }
  HuxHeadlessDeviceCalls& calls() { return HuxHeadless::state.deviceCalls; }

  // Declared before the event manager, so the display is still there when the event manager goes
  // and takes the device with it.
  objecttest::RecordingDisplay display;  // the global display
  StandInWindow manager;
  HuxEventManager events{8};
  HuxHelpTips* tips;  // the event manager's
  Tipped save{"Save"};
  Tipped open{"Open"};

 private:
  uint32_t (*savedClock)();
};

TEST_F(HelpTips, ATipShowsOnlyWhenItsOwnTimerComes) {
  Enter(save);
  EXPECT_EQ(HuxHelpTips::armed, 1);
  EXPECT_NE(tips->timerID, 0u);
  // The delay is set in hundredths of a second, so 50 starts a timer of 500 milliseconds.
  EXPECT_EQ(calls().timerDelay, 500u);
  EXPECT_EQ(tips->tipPosition.column, 30);
  EXPECT_EQ(tips->tipPosition.line, 40);
  EXPECT_EQ(static_cast<uint32_t>(tips->lastMoveTime), now);
  PollWith(Native(kTimer, 0, 0, tips->timerID + 1));  // another timer's
  EXPECT_EQ(tips->tipVisible, 0);
  EXPECT_TRUE(display.drawn.empty());
  TimerComes();
  EXPECT_EQ(tips->tipVisible, 1);
  EXPECT_EQ(tips->tipRecent, 1);
  // The id is cleared once the timer has come: one timer gives one tip.
  EXPECT_EQ(tips->timerID, 0u);
  EXPECT_TRUE(TipOnScreen());
  // "Save": 4 cells of 8 and a cell each side; a line of 20 and 2 above and
  // below; 16 pixels below the pointer. The window draws from its own origin.
  const HuxRegionStruct& shown = calls().tipWindowRegion;
  EXPECT_EQ((std::vector<int32_t>{shown.left, shown.top, shown.right, shown.bottom}),
            (std::vector<int32_t>{30, 56, 77, 79}));
  EXPECT_EQ(tips->tipRegion.left, 30);
  EXPECT_EQ(tips->tipRegion.bottom, 79);
  EXPECT_EQ(display.drawn.size(), 2u);
  // rfind from position 0 asks whether the line begins with this text; the colours after it are
  // left to another test. The calls of at() throw if a line is missing.
  EXPECT_EQ(display.drawn.at(0).rfind("rect 0,0,47,23 w1 fill1", 0), 0u) << display.drawn.at(0);
  EXPECT_EQ(display.drawn.at(1).rfind("text 0,0,47,23 \"Save\" 4 22 -1 fill0", 0), 0u) << display.drawn.at(1);
}

TEST_F(HelpTips, AMoveRestartsTheDelayBeforeTheTipAndMarksTheTimeWhileItShows) {
  Enter(save);
  const uint32_t started = calls().timersStarted;
  now += 300;
  // Before the tip a move starts the timer anew and takes the new position, so the tip comes where
  // the pointer rests. While it shows, only the time of the move is noted: no timer, and the
  // position stays at 50,60.
  PollWith(Native(kMove, 50, 60));
  EXPECT_EQ(calls().timersStarted, started + 1);
  EXPECT_EQ(tips->tipPosition.column, 50);
  EXPECT_EQ(tips->tipPosition.line, 60);
  EXPECT_EQ(static_cast<uint32_t>(tips->lastMoveTime), now);
  TimerComes();
  ASSERT_EQ(tips->tipVisible, 1);
  now += 200;
  PollWith(Native(kMove, 70, 80));
  EXPECT_EQ(calls().timersStarted, started + 1);
  EXPECT_EQ(tips->tipPosition.column, 50);
  EXPECT_EQ(static_cast<uint32_t>(tips->lastMoveTime), now);
  EXPECT_EQ(tips->tipVisible, 1);
}

TEST_F(HelpTips, APressOrAKeyHidesTheTipAndStopsWatching) {
  struct Case {
    const char* what;
    HuxEventStruct event;
  };
  const Case cases[] = {
      {"left button", Native(0x201)},      {"right button", Native(0x204)},
      {"middle button", Native(0x207)},    {"left button on the frame", Native(0xA1)},
      {"right button on the frame", Native(0xA4)}, {"key", Native(0x100)},
      {"system key", Native(0x104)},        {"keyboard event", HuxEventStruct(10, 'A')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaving first makes the next Enter a true entry, which arms the device again after the press
    // of the case before.
    Leave();
    Enter(save);
    TimerComes();
    ASSERT_TRUE(TipOnScreen());
    PollWith(c.event);
    EXPECT_EQ(tips->tipVisible, 0);
    EXPECT_FALSE(TipOnScreen());
    EXPECT_EQ(LiveScreens(), 0);
    // A press on a shown tip disarms the device, and without that the move that follows would
    // start a new delay.
    EXPECT_EQ(HuxHelpTips::armed, 0);
    // Nothing brings a tip back until the pointer enters an object.
    PollWith(Native(kMove, 90, 90));
    EXPECT_EQ(tips->timerID, 0u);
    TimerComes();
    EXPECT_EQ(tips->tipVisible, 0);
  }
}

TEST_F(HelpTips, APressBeforeTheTipOnlyStopsTheDelay) {
  Enter(save);
  PollWith(Native(0x201));
  EXPECT_EQ(tips->timerID, 0u);
  // Still armed, unlike after a press on a shown tip, so the next move starts the delay again.
  EXPECT_EQ(HuxHelpTips::armed, 1);
  PollWith(Native(kMove, 35, 45));
  EXPECT_NE(tips->timerID, 0u);
  TimerComes();
  EXPECT_EQ(tips->tipVisible, 1);
}

TEST_F(HelpTips, ThePollWaitsWhileTheWindowsHaveNoFocusOrTheDeviceIsOff) {
  Enter(save);
  manager.focus = 0;
  // The poll turns back before it looks at the event, so the timer's id is kept. That is why the
  // same timer can still bring the tip once the focus and the device are back.
  TimerComes();
  EXPECT_EQ(tips->tipVisible, 0);
  manager.focus = 1;
  HuxEventStruct off(S_DEVICE_OFF, 0);
  tips->HandleEvent(off);
  TimerComes();
  EXPECT_EQ(tips->tipVisible, 0);
  HuxEventStruct on(S_DEVICE_ON, 0);
  tips->HandleEvent(on);
  TimerComes();
  EXPECT_EQ(tips->tipVisible, 1);
}

TEST_F(HelpTips, LeavingPutsTheScreenBackAndDisarms) {
  Enter(save);
  TimerComes();
  ASSERT_TRUE(TipOnScreen());
  Leave();
  EXPECT_EQ(tips->tipVisible, 0);
  EXPECT_FALSE(TipOnScreen());
  EXPECT_EQ(LiveScreens(), 0);
  EXPECT_EQ(HuxHelpTips::armed, 0);
  // Leaving keeps the mark that a tip was shown lately, which lets the next object's tip come
  // without the delay.
  EXPECT_EQ(tips->tipRecent, 1);
}

TEST_F(HelpTips, TheNextObjectsTipShowsAtOnceWithinTheContinueTime) {
  Tipped plain(nullptr, "bar only");
  struct Case {
    const char* what;
    uint32_t shownAt;  // the clock when the first tip shows
    uint32_t later;    // milliseconds until the next object is entered
    bool nextHasTip;
    bool atOnce;
  };
  // The continue time of 50 is 500 milliseconds and the end does not count: 499 is inside, 500 is
  // not. In the last case the clock runs from 0xFFFFFF00 over to 0x50, and the unsigned difference
  // is still 0x150, or 336.
  const Case cases[] = {
      {"straight on", 100000, 0, true, true},
      {"just inside", 100000, 499, true, true},
      {"at the end", 100000, 500, true, false},
      {"long after", 100000, 5000, true, false},
      {"onto an object without a quick tip", 100000, 0, false, false},
      {"across the clock's wrap", 0xFFFFFF00u, 0x150, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Leave();
    // Cleared so that the first tip of each case has to wait for its timer and does not come at
    // once because of the case before.
    tips->tipRecent = 0;
    now = c.shownAt;
    Enter(save);
    TimerComes();
    ASSERT_EQ(tips->tipVisible, 1);
    now += c.later;
    Enter(c.nextHasTip ? open : plain);  // leaves save first
    EXPECT_EQ(tips->tipVisible, c.atOnce ? 1 : 0);
    EXPECT_EQ(TipOnScreen(), c.atOnce);
    // Either the tip is up or a delay is running, never both and never neither.
    EXPECT_EQ(tips->timerID != 0, !c.atOnce);
  }
}

// This tip came up without a timer, so it shows that watching for presses does not depend on the
// timer having come.
TEST_F(HelpTips, ATipShownAtOnceIsHiddenByAPressToo) {
  Enter(save);
  TimerComes();
  Enter(open);
  ASSERT_TRUE(TipOnScreen());
  PollWith(Native(0x201));
  EXPECT_FALSE(TipOnScreen());
  EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(HelpTips, AShownTipsWindowGoesWithTheDevice) {
  Enter(save);
  TimerComes();
  ASSERT_EQ(LiveScreens(), 1);
  // Once removed, the device is no longer the event manager's and the test has to delete it. The
  // tip's window must not outlive the device that would hide it.
  events.RemoveDevice(tips);
  delete tips;
  EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(HelpTips, TheDeviceGoingStopsTheDelay) {
  Enter(save);
  ASSERT_NE(tips->timerID, 0u);
  const int stops = calls().timersStopped;
  events.RemoveDevice(tips);
  // Being removed is enough to stop the timer, before the delete, so no timer message can come for
  // a device that has gone.
  EXPECT_EQ(tips->timerID, 0u);
  EXPECT_EQ(calls().timersStopped, stops + 1);
  delete tips;
}

TEST_F(HelpTips, FieldsAndTextsHaveTheirTipNearerThePointer) {
  struct Case {
    int16_t kind;
    int32_t top;
  };
  // Kinds 13 and 15 have the tip 8 pixels below the pointer, 40 + 8 = 48, and others 16 below, at
  // 56. Kind 14 lies between the two and shows that they are not taken as a range.
  for (Case c : {Case{0, 56}, Case{13, 48}, Case{15, 48}, Case{14, 56}}) {
    SCOPED_TRACE(c.kind);
    Tipped object("Name", nullptr, c.kind);
    Enter(object);
    TimerComes();
    EXPECT_EQ(tips->tipRegion.top, c.top);
    // The pointer leaves before the object goes out of scope, so that nothing points to it in the
    // next round.
    Leave();
  }
}

TEST_F(HelpTips, ATipOfSeveralLinesIsDrawnLineByLineFromTheLeft) {
  Tipped object("Open\nthe file");
  Enter(object, 10, 10);
  TimerComes();
  // Widest line 8 cells and a cell each side; two lines of 20, 2 above and below.
  EXPECT_EQ(tips->tipRegion.right - tips->tipRegion.left + 1, 8 * 8 + 16);
  EXPECT_EQ(tips->tipRegion.bottom - tips->tipRegion.top + 1, 2 * 20 + 4);
  ASSERT_EQ(display.drawn.size(), 3u);
  EXPECT_EQ(tips->tipRegion.left, 10);
  EXPECT_EQ(tips->tipRegion.top, 26);
  EXPECT_EQ(display.drawn[0].rfind("rect 0,0,79,43 w1 fill1", 0), 0u) << display.drawn[0];
  // Each line is drawn from where it begins in the whole text, with a length that stops before the
  // line break: 4 for "Open", 8 for the rest. The second is one line of 20 further down.
  EXPECT_EQ(display.drawn[1].rfind("text 8,2,71,21 \"Open\nthe file\" 4 00 -1 fill0", 0), 0u) << display.drawn[1];
  EXPECT_EQ(display.drawn[2].rfind("text 8,22,71,41 \"the file\" 8 00 -1 fill0", 0), 0u) << display.drawn[2];
}

TEST_F(HelpTips, TheTipTakesTheSystemsTipColours) {
  HuxEventStruct added(S_DEVICE_ADDED, 0);
  tips->HandleEvent(added);
  Enter(save);
  TimerComes();
  ASSERT_EQ(display.drawn.size(), 2u);
  const std::string text = std::to_string(0x5C00 + 23), back = std::to_string(0x5C00 + 24);
  EXPECT_NE(display.drawn[0].find("bg #" + back), std::string::npos) << display.drawn[0];
  EXPECT_NE(display.drawn[1].find("fg #" + text), std::string::npos) << display.drawn[1];
  const int32_t kept = tips->tipPalette.rgbForeground;
  EXPECT_EQ(kept, -1);  // filled anew for every tip
}

TEST_F(HelpTips, EachStyleShowsItsOwnTips) {
  struct Case {
    int32_t style;
    bool onScreen;
    std::vector<std::string> barTexts;  // while over the object, then after
  };
  const Case cases[] = {
      {0, true, {}},
      {1, false, {"Saves the document", "Ready"}},
      {2, true, {"Saves the document", "Ready"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    HelpBar bar;
    bar.SetText("Ready");
    // The bar's own text is dropped from the record. It had to be set before SetHelpObject, which
    // keeps it as the text to put back when the tip goes.
    bar.shown.clear();
    tips->SetHelpObject(&bar);
    tips->SetTipStyle(c.style);
    display.drawn.clear();
    Tipped object("Save", "Saves the document");
    Enter(object);
    TimerComes();
    // True for the help bar alone as well: the flag tells that a tip has been given and not that a
    // box is on the screen.
    EXPECT_EQ(tips->tipVisible, 1);
    EXPECT_EQ(TipOnScreen(), c.onScreen);
    EXPECT_EQ(display.drawn.empty(), !c.onScreen);
    Leave();
    EXPECT_EQ(bar.text, "Ready");
    EXPECT_EQ(bar.shown, c.barTexts);
    EXPECT_EQ(LiveScreens(), 0);
    // The bar ends with this round, so the device has to let go of it here.
    tips->SetHelpObject(nullptr);
  }
}

TEST_F(HelpTips, ATipDrawnBeforeTheStyleChangedStillGoes) {
  Enter(save);
  TimerComes();
  ASSERT_TRUE(TipOnScreen());
  // The new style has no box, so hiding must go by the window that is there and not by the style
  // now set.
  tips->SetTipStyle(1);
  Leave();
  EXPECT_FALSE(TipOnScreen());
  EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(HelpTips, SetHelpObjectMakesTheHelpBarAndKeepsItsText) {
  HelpBar bar;
  bar.SetText("Ready");
  // Without a window manager the call is ignored: neither the bar nor its text is taken.
  applicationWindowManager = nullptr;
  tips->SetHelpObject(&bar);
  EXPECT_EQ(huxPointerObjects.helpObject, nullptr);
  EXPECT_EQ(tips->helpObjectText, nullptr);
  applicationWindowManager = &manager;
  // The event does the same as SetHelpObject, with the bar as its payload.
  HuxEventStruct tipText(S_TIP_TEXT, 0);
  tipText.SetPayloadPointer(&bar);
  EXPECT_EQ(tips->HandleEvent(tipText), S_TIP_TEXT);
  EXPECT_EQ(huxPointerObjects.helpObject, &bar);
  EXPECT_STREQ(tips->helpObjectText, "Ready");
  // The help bar already: its text is not taken again.
  bar.SetText("Busy");
  tips->SetHelpObject(&bar);
  EXPECT_STREQ(tips->helpObjectText, "Ready");
  // None: the help bar is cleared, the text stays.
  tips->SetHelpObject(nullptr);
  EXPECT_EQ(huxPointerObjects.helpObject, nullptr);
  EXPECT_STREQ(tips->helpObjectText, "Ready");
}

TEST_F(HelpTips, AMenuItemsTipGoesToTheHelpBarWhileTheDeviceIsOn) {
  HelpBar bar;
  bar.SetText("Ready");
  tips->SetHelpObject(&bar);
  Tipped item(nullptr, "Quits the program");
  Tipped silent(nullptr);
  struct Case {
    int32_t state;
    int32_t style;
    HuxWindowObject* payload;
    const char* shown;
  };
  // Only the first case writes a tip. No object, or one without a help bar tip, gives the kept
  // text back; with style 0 or the device off, the bar is left alone.
  const Case cases[] = {
      {S_DEVICE_ON, 2, &item, "Quits the program"}, {S_DEVICE_ON, 1, nullptr, "Ready"},
      {S_DEVICE_ON, 2, &silent, "Ready"},           {S_DEVICE_ON, 0, &item, "Ready"},
      {S_DEVICE_OFF, 2, &item, "Ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    bar.SetText("Ready");
    tips->state = c.state;
    tips->SetTipStyle(c.style);
    HuxEventStruct event(S_HELP_OBJECT_TIP, 0);
    event.SetPayloadPointer(c.payload);
    EXPECT_EQ(tips->HandleEvent(event), S_HELP_OBJECT_TIP);
    EXPECT_EQ(bar.text, c.shown);
  }
}

#endif  // _WIN32

}  // namespace
