// The scroll bar: its type and support form as the type, the support flag
// and a parent meet; the window's finders; its scroll data's notices and the
// events that set or step its values; its pinned settings and stored record.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrollMapping.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

using objecttest::FakeHandle;
using objecttest::StoredObjects;
using storagetest::VrnBuilder;

namespace {

class ScrollBar : public objecttest::ObjectTest {};

// The fields that change together when a bar becomes or stops being a support object; the tests
// compare them as one, so a change that leaves one behind shows.
struct Form {
  uint8_t supportObject;
  int16_t numberID;
  const char* name;  // null for none
  int32_t regionType;
  uint8_t noncurrent;
  uint8_t ownOSWindow;
};

// Compares the whole form. Without a name stringID must be a null pointer, so an empty string
// fails here too.
void ExpectForm(const HuxScrollBar& bar, const Form& form) {
  EXPECT_EQ(bar.supportObject, form.supportObject);
  EXPECT_EQ(bar.numberID, form.numberID);
  if (form.name == nullptr)
    EXPECT_EQ(bar.stringID, nullptr);
  else
    EXPECT_STREQ(bar.stringID, form.name);
  EXPECT_EQ(bar.regionType, form.regionType);
  EXPECT_EQ(bar.noncurrent, form.noncurrent);
  EXPECT_EQ(bar.ownOSWindow, form.ownOSWindow);
}

// What a slider has from the start and what a support bar falls back to: no number, no name,
// region type 0 and a window of its own.
const Form kOrdinary = {0, 0, nullptr, 0, 0, 1};

TEST_F(ScrollBar, EachTypeIsBuiltInItsForm) {
  struct Case {
    int32_t type;
    Form form;
  };
  // The numbers do not follow the order of the types: type 1 has -6, type 2 has -7 and type 0 has
  // -8. Support bars have no window of their own.
  const Case cases[] = {
      {0, {1, -8, "HUX_CORNER_SCROLL", 2, 1, 0}},
      {1, {1, -6, "HUX_HORIZONTAL_SCROLL", 2, 1, 0}},
      {2, {1, -7, "HUX_VERTICAL_SCROLL", 2, 1, 0}},
      {3, kOrdinary},
      {4, kOrdinary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    HuxScrollBar bar(c.type);
    EXPECT_EQ(bar.scrollType, c.type);
    ExpectForm(bar, c.form);
    ASSERT_NE(bar.scrollData, nullptr);
    // A bar built from its type alone still gets scroll data, with a maximum of 100 and steps of
    // 1.
    EXPECT_EQ(bar.scrollData->scroll.maximum, 100);
    EXPECT_EQ(bar.scrollData->scroll.delta, 1);
    EXPECT_EQ(bar.autoSize, 1);
  }
}

// The support flag asked for, for every type, without and with a parent:
// only a bar without parent changes, and a slider never becomes one.
TEST_F(ScrollBar, TheSupportFormChangesOnlyWithoutParentAndNeverForASlider) {
  struct Case {
    int32_t type;
    uint8_t flag;
    bool inWindow;
    uint8_t expected;
  };
  // Type 2 asked for 0 gives 0 alone but stays 1 in a window, while type 3 asked for 1 gives 0 in
  // both places. The setter returns the flag that holds afterwards, not the one asked for.
  const Case cases[] = {
      {2, 0, false, 0}, {2, 0, true, 1}, {1, 0, false, 0}, {0, 0, true, 1},
      {3, 1, false, 0}, {4, 1, false, 0}, {3, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.inWindow ? " in a window" : " alone") + " asked " +
                 std::to_string(c.flag));
    HuxWindow window(0, 0, 20, 10);
    auto* bar = new HuxScrollBar(c.type);
    if (c.inWindow) window.Add(bar);
    EXPECT_EQ(bar->SetSupportObject(c.flag), c.expected);
    // The two flags are opposites after each call, also when the request was refused.
    EXPECT_EQ(bar->ownOSWindow, !c.expected);
    // A bar that was added belongs to the window, which frees it; only a bar left alone is deleted
    // here.
    if (!c.inWindow) delete bar;
  }
  // Off and on again must bring back number, name and region type in full, worked out anew from
  // the type, which the flag does not touch.
  HuxScrollBar bar(1);
  bar.SetSupportObject(0);
  ExpectForm(bar, kOrdinary);
  bar.SetSupportObject(1);
  ExpectForm(bar, {1, -6, "HUX_HORIZONTAL_SCROLL", 2, 1, 0});
}

TEST_F(ScrollBar, BecomingASliderMakesASupportBarAnOrdinaryObject) {
  HuxScrollBar bar(2);
  EXPECT_EQ(bar.SetScrollType(3), 3);
  ExpectForm(bar, kOrdinary);
  // Going back to type 1 does not bring the support form back: the flag was cleared on the way
  // through type 3 and would have to be set again.
  EXPECT_EQ(bar.SetScrollType(1), 1);
  ExpectForm(bar, kOrdinary);

  HuxScrollBar fixed(2);
  // With a handle set both setters refuse and return the value they keep: type 2 and auto size 1.
  FakeHandle handle(fixed);
  EXPECT_EQ(fixed.SetScrollType(4), 2) << "fixed once there is a native window";
  EXPECT_EQ(fixed.SetAutoSize(0), 1);
  EXPECT_EQ(fixed.supportObject, 1);
}

TEST_F(ScrollBar, AWindowFindsItsBarsByTheirNumbers) {
  HuxWindow window(0, 0, 20, 10);
  EXPECT_EQ(window.FindVerticalScrollBar(), nullptr);
  auto* corner = new HuxScrollBar(0);
  auto* horizontal = new HuxScrollBar(1);
  auto* vertical = new HuxScrollBar(2);
  window.Add(corner);
  window.Add(horizontal);
  window.Add(vertical);
  EXPECT_EQ(window.FindCornerScrollBar(), corner);
  EXPECT_EQ(window.FindHorizontalScrollBar(), horizontal);
  EXPECT_EQ(window.FindVerticalScrollBar(), vertical);

  // The first support object of the number counts, whatever its class.
  HuxWindow other(0, 0, 20, 10);
  // A plain object with the vertical bar's number and the support flag, added ahead of the real
  // bar. The search stops at it, and as it is no scroll bar the answer is null; the real bar
  // behind it is not looked for.
  auto* impostor = new HuxWindowObject(0, 0, 3, 1);
  impostor->numberID = -7;
  impostor->supportObject = 1;
  other.Add(impostor);
  other.Add(new HuxScrollBar(2));
  EXPECT_EQ(other.FindVerticalScrollBar(), nullptr);
}

// A bar that notes what reaches its native half.
class NotedBar : public HuxScrollBar {
 public:
  using HuxScrollBar::HuxScrollBar;
  // Both overrides only note the call and return 0, so the tests need no native bar.
  int32_t ReadNativePosition() override {
    notes.push_back("read");
    return 0;
  }
  int32_t UpdateNativeScroll() override {
    notes.push_back("update");
    return 0;
  }
  // The calls in the order they came; comparing the whole vector also rules out extra calls.
  std::vector<std::string> notes;
};

TEST_F(ScrollBar, ItsScrollDataReachesTheNativeBar) {
  NotedBar bar(0, 0, 10, 1, 0, 50, 5, 1, 10, 1);
  // Drops whatever was noted so far, so that the next comparison sees the calls of one step alone.
  bar.notes.clear();
  // The change is made on the data, not on the bar: the bar hears of it as an observer and updates
  // its native half once, without reading the position back.
  bar.scrollData->SetCurrent(7);
  EXPECT_EQ(bar.notes, std::vector<std::string>{"update"});
  bar.notes.clear();
  bar.SetScrollData(nullptr);
  EXPECT_EQ(bar.notes, std::vector<std::string>{"update"});
  ASSERT_NE(bar.scrollData, nullptr) << "null is replaced by an empty one";
  // The replacement has a maximum of 0, unlike the 100 of a bar built from its type alone.
  EXPECT_EQ(bar.scrollData->scroll.maximum, 0);
}

TEST_F(ScrollBar, EventsSetAndStepItsValues) {
  // The constructor takes minimum, maximum, current, delta, showing; the events below carry
  // current, minimum, maximum, showing, delta. The last two are swapped between them.
  HuxScrollBar bar(0, 0, 10, 1, 0, 100, 50, 1, 10, 3);
  HuxEventStruct set(-302, 0u, 5, 0, 20, 4, 2);
  EXPECT_EQ(bar.HandleEvent(set), -302);
  EXPECT_EQ(bar.scrollData->scroll.current, 5);
  EXPECT_EQ(bar.scrollData->scroll.maximum, 20);
  EXPECT_EQ(bar.scrollData->scroll.showing, 4);
  EXPECT_EQ(bar.scrollData->scroll.delta, 2);

  // The step is the fifth value of the event, 3, and not the bar's own delta, which is 2 by now: 5
  // + 3 = 8.
  HuxEventStruct step(-300, 0u, 0, 0, 0, 0, 3);
  EXPECT_EQ(bar.HandleEvent(step), -300);
  EXPECT_EQ(bar.scrollData->scroll.current, 8);

  // A delta that would carry the value past 32 bits stops at the range.
  HuxScrollBar wide(0, 0, 10, 1, INT_MIN, INT_MAX, INT_MAX - 1, 1, 1, 3);
  // Adding INT_MAX to INT_MAX - 1 overflows a signed 32-bit sum, so the bar has to limit the
  // result without adding in 32 bits first. The same type of bar takes -301 as well as -300.
  HuxEventStruct far(-301, 0u, 0, 0, 0, 0, INT_MAX);
  EXPECT_EQ(wide.HandleEvent(far), -301);
  EXPECT_EQ(wide.scrollData->scroll.current, INT_MAX);
}

// A bar takes the system's thickness, a slider 23 pixels, the corner piece
// and a bar that is not auto-sized keep theirs.
TEST_F(ScrollBar, AnAutoSizedBarTakesTheSystemsThickness) {
  struct Case {
    int32_t type;
    uint8_t autoSize;
    // The expected far edges, inclusive, so a thickness t from 20 ends at 20 + t - 1. A slider 23
    // thick ends at 42 below a top of 20, and at 32 to the right of a left edge of 10.
    int32_t right, bottom;
  };
  // Asked from the bar's own function, since the thickness depends on the system: false gives the
  // height of a horizontal bar, true the width of a vertical one.
  const int32_t high = HuxScrollBar::SystemThickness(false);
  const int32_t wide = HuxScrollBar::SystemThickness(true);
  // Each bar lies at (10, 20) to (109, 69) before it computes its size.
  const Case cases[] = {
      {HuxScrollBar::kHorizontal, 1, 109, 20 + high - 1}, {HuxScrollBar::kVertical, 1, 10 + wide - 1, 69},
      {HuxScrollBar::kHorizontalSlider, 1, 109, 42},      {HuxScrollBar::kVerticalSlider, 1, 32, 69},
      {HuxScrollBar::kCorner, 1, 109, 69},                {HuxScrollBar::kVerticalSlider, 0, 109, 69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.autoSize ? " auto" : " fixed"));
    HuxScrollBar bar(c.type);
    // Puts types 0 to 2 in the same ordinary form as the sliders, so that only type and auto size
    // differ between the cases.
    bar.SetSupportObject(0);
    bar.SetAutoSize(c.autoSize);
    // Type 2 is pixels. It is set before the region, whose edges are then taken as pixels like the
    // expected ones.
    bar.SetCoordinateType(2);
    bar.SetRegion(HuxPixelRegion(10, 20, 109, 69));
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    EXPECT_EQ(bar.HandleEvent(compute), S_COMPUTE_SIZE);
    // The near corner must stay; the size is changed by moving the right or the bottom edge only.
    EXPECT_EQ(bar.region.left, 10);
    EXPECT_EQ(bar.region.top, 20);
    EXPECT_EQ(bar.region.right, c.right);
    EXPECT_EQ(bar.region.bottom, c.bottom);
  }
}

// What the user's scrolling reports: a support bar its change to its
// parent, any other bar the logical event to its user function.
struct Heard {
  int32_t type;
  int32_t code;
  // In order: current, minimum, maximum, showing, and last the delta in a logical event or the
  // signed change in a notice to the parent.
  int32_t values[5];
};
// Shared by the tests because HearBar is a plain function without an object to keep notes in; the
// fixture's SetUp empties it before each test.
std::vector<Heard> heard;
// Copies the values out, as the event is only lent for the call. It serves both as user function
// and as the note taker of ListeningWindow.
int32_t HearBar(HuxWindowObject*, HuxEventStruct& event, int32_t code) {
  const int32_t* v = event.payload.values;
  heard.push_back({event.type, code, {v[0], v[1], v[2], v[3], v[4]}});
  return 0;
}

// A parent that notes the two change notices, with code 0, before the ordinary window handles
// them, so that the window's own handling cannot hide or alter them.
class ListeningWindow : public HuxWindow {
 public:
  ListeningWindow() : HuxWindow(0, 0, 40, 20) {}
  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == -3506 || event.type == -3507) HearBar(this, event, 0);
    return HuxWindow::HandleEvent(event);
  }
};

class UserScrolling : public objecttest::ObjectTest {
 protected:
  void SetUp() override { heard.clear(); }
};

TEST_F(UserScrolling, AnOrdinaryBarTellsItsUserFunctionTheLogicalEvent) {
  HuxScrollBar bar(0, 0, 10, 1, 0, 100, 50, 3, 10, HuxScrollBar::kHorizontalSlider);
  bar.SetUserFunction(HearBar);
  EXPECT_TRUE(bar.UserScrolled(HUX_SB_PAGEDOWN, 0));
  // A page is the showing value, 10, not the delta, 3: 50 + 10 = 60.
  EXPECT_EQ(bar.scrollData->scroll.current, 60);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].type, 1059);
  EXPECT_EQ(heard[0].code, 1002);
  // The event already carries the new value, 60, and its last value is the bar's delta of 3, not
  // the change of 10.
  EXPECT_EQ(std::vector<int32_t>(heard[0].values, heard[0].values + 5), (std::vector<int32_t>{60, 0, 100, 10, 3}));
}

// A click on an arrow at the end of the range, or the end of a scrolling,
// changes nothing and tells nobody.
TEST_F(UserScrolling, NoChangeTellsNobody) {
  // The bar starts at its minimum: a line up would give -3 and is held at 0, and -32767 is the
  // lowest native position, which also means 0. In each case the value stays and the answer is
  // false.
  HuxScrollBar bar(0, 0, 10, 1, 0, 100, 0, 3, 10, HuxScrollBar::kHorizontalSlider);
  bar.SetUserFunction(HearBar);
  EXPECT_FALSE(bar.UserScrolled(HUX_SB_LINEUP, 0));
  EXPECT_FALSE(bar.UserScrolled(HUX_SB_ENDSCROLL, 0));
  EXPECT_FALSE(bar.UserScrolled(HUX_SB_THUMBTRACK, -32767));
  EXPECT_EQ(bar.scrollData->scroll.current, 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(UserScrolling, ASupportBarTellsItsParentTheChange) {
  struct Case {
    int32_t type;
    int32_t event;
  };
  for (const Case& c : {Case{HuxScrollBar::kVertical, -3506}, Case{HuxScrollBar::kHorizontal, -3507}}) {
    SCOPED_TRACE(c.type);
    heard.clear();
    ListeningWindow window;
    auto* bar = new HuxScrollBar(0, 0, 10, 1, 0, 100, 50, 3, 10, c.type);
    // A user function is set although it must stay silent: were it called as well, two notes would
    // be heard instead of one.
    bar->SetUserFunction(HearBar);
    window.Add(bar);
    EXPECT_TRUE(bar->UserScrolled(HUX_SB_LINEUP, 0));
    ASSERT_EQ(heard.size(), 1u) << "the parent only";
    EXPECT_EQ(heard[0].type, c.event);
    // A line up takes the delta away: 50 - 3 = 47. The fifth value is then -3, where a logical
    // event would carry the delta, 3.
    EXPECT_EQ(heard[0].values[0], 47);
    EXPECT_EQ(heard[0].values[4], -3) << "the change";
  }
}

// The thumb dragged across the widest range changes the value by more than
// 32 bits hold: the change reported stops at their end.
TEST_F(UserScrolling, TheChangeOfTheWidestRangeStaysIn32Bits) {
  ListeningWindow window;
  auto* bar = new HuxScrollBar(0, 0, 10, 1, INT_MIN, INT_MAX, INT_MIN, 1, 1, HuxScrollBar::kVertical);
  window.Add(bar);
  // From INT_MIN to INT_MAX is a change of 4294967295. The new value is exact; only the reported
  // change is cut to INT_MAX, so a parent must not rebuild the value by adding changes.
  EXPECT_TRUE(bar->UserScrolled(HUX_SB_BOTTOM, 0));
  EXPECT_EQ(bar->scrollData->scroll.current, INT_MAX);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].values[4], INT_MAX);
  // The lowest native position maps back to INT_MIN, and the change is cut at the negative end.
  EXPECT_TRUE(bar->UserScrolled(HUX_SB_THUMBTRACK, -32767));
  EXPECT_EQ(bar->scrollData->scroll.current, INT_MIN);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].values[4], INT_MIN);
}

TEST_F(ScrollBar, CopiesAndSharesAsItsScrollDataAllows) {
  HuxScrollData shared(0, 10, 5, 1, 1);
  // The data lives on the stack, so no bar may delete it. With the flag cleared the bars leave it
  // alone, and a copy shares it instead of duplicating it.
  shared.destroyable = 0;
  {
    HuxScrollBar bar(0, 0, 10, 1, &shared, 2);
    std::unique_ptr<HuxWindowObject> copy(bar.Duplicate());
    auto* copied = static_cast<HuxScrollBar*>(copy.get());
    EXPECT_EQ(copied->scrollData, &shared);
    EXPECT_EQ(copied->scrollType, 2);
    EXPECT_EQ(copied->numberID, -7);
    EXPECT_EQ(copied->ownOSWindow, 0);
  }
  // Both bars ended with the block above. Each must have taken itself off the observers, or the
  // data would go on telling bars that are gone.
  EXPECT_EQ(shared.CountObservers(), 0);
  HuxScrollBar own(4);
  std::unique_ptr<HuxWindowObject> copy(own.Duplicate());
  // Data the bar made for itself is duplicated, so that each bar can free its own.
  EXPECT_NE(static_cast<HuxScrollBar*>(copy.get())->scrollData, own.scrollData);
}

TEST_F(ScrollBar, SettingsABarDoesNotTakeArePinned) {
  HuxScrollBar bar(3);
  EXPECT_EQ(bar.destroyable, 0);
  EXPECT_EQ(bar.moveable, 0);
  EXPECT_EQ(bar.sizeable, 0);
  using Setter = uint8_t (HuxScrollBar::*)(uint8_t);
  // Each of these setters is asked for 1 and must answer 0, the pinned value, rather than echo the
  // request.
  for (Setter setter : std::initializer_list<Setter>{
           &HuxScrollBar::SetAcceptDrop, &HuxScrollBar::SetBordered, &HuxScrollBar::SetParentPalette,
           &HuxScrollBar::SetDestroyable, &HuxScrollBar::SetLocked, &HuxScrollBar::SetMaximized,
           &HuxScrollBar::SetMinimized, &HuxScrollBar::SetModal, &HuxScrollBar::SetMoveable,
           &HuxScrollBar::SetPlainHotKeys, &HuxScrollBar::SetSizeable, &HuxScrollBar::SetTemporary})
    EXPECT_EQ((bar.*setter)(1), 0);
  EXPECT_EQ(bar.SetSelectionType(2), 0);
  EXPECT_TRUE(bar.IsA(1005));
  EXPECT_TRUE(bar.IsA(1007));
  EXPECT_TRUE(bar.IsAByName(HuxWindow::className));
}

class StoredScrollBar : public objecttest::ObjectTest {
 protected:
  // Reads a bar by name and hands it over to the caller. Level 0 afterwards means that everything
  // opened during the read was closed again, also when the record is damaged.
  std::unique_ptr<HuxScrollBar> Read(const char* name) {
    std::unique_ptr<HuxElement> read(HuxScrollBar::Read(name, &stored.persistence()));
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxScrollBar>(static_cast<HuxScrollBar*>(read.release()));
  }
  StoredObjects stored;
};

TEST_F(StoredScrollBar, TypeAutoSizeAndScrollDataComeBack) {
  // The data gets a name of its own because the bar's record refers to it by that name.
  auto* data = new HuxScrollData(-5, 40, 30, 2, 3);
  data->SetStringID("values");
  HuxScrollBar bar(0, 0, 10, 1, data, 4);
  bar.SetStringID("slider");
  bar.SetAutoSize(0);
  ASSERT_EQ(stored.Write(bar), 0);
  std::string record = *stored.Bytes("~slider~objectData");
  // The bar's own part ends the record: auto size, type, then the name of the data. Only this tail
  // is compared, so the window's part before it may have any length.
  std::string tail = VrnBuilder().U16(0).U16(4).Text("values").bytes;
  // Guards the next line: with a shorter record the unsigned difference would wrap around and
  // substr would throw.
  ASSERT_GE(record.size(), tail.size());
  EXPECT_EQ(record.substr(record.size() - tail.size()), tail);

  stored.SaveAndReopen();
  auto read = Read("slider");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->scrollType, 4);
  EXPECT_EQ(read->autoSize, 0);
  ExpectForm(*read, {0, 0, "slider", 0, 0, 1});
  ASSERT_NE(read->scrollData, nullptr);
  EXPECT_STREQ(read->scrollData->stringID, "values");
  EXPECT_EQ(read->scrollData->scroll.minimum, -5);
  EXPECT_EQ(read->scrollData->scroll.current, 30);
  // Exactly one: the bar that was read has registered itself, and no reader's leftover is still
  // attached.
  EXPECT_EQ(read->scrollData->CountObservers(), 1);
}

TEST_F(StoredScrollBar, ASupportBarComesBackAsOne) {
  HuxScrollBar bar(2);
  ASSERT_EQ(stored.Write(bar), 0);
  stored.SaveAndReopen();
  // No name was set on the bar; the fixed name of its support form serves as the record's name.
  auto read = Read("HUX_VERTICAL_SCROLL");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ExpectForm(*read, {1, -7, "HUX_VERTICAL_SCROLL", 2, 1, 0});
  EXPECT_EQ(read->scrollData->scroll.maximum, 100);
}

// The record gives at most 63 characters of name; a longer one is taken as
// a damaged record, and the bar keeps an empty scroll data.
TEST_F(StoredScrollBar, AScrollDataNameLongerThanARecordGivesIsRefused) {
  auto* data = new HuxScrollData(0, 10, 5, 1, 1);
  data->SetStringID("d");
  HuxScrollBar bar(0, 0, 10, 1, data, 3);
  bar.SetStringID("bar");
  ASSERT_EQ(stored.Write(bar), 0);
  std::string record = *stored.Bytes("~bar~objectData");
  const std::string tail = VrnBuilder().U16(1).U16(3).Text("d").bytes;
  // Makes sure that what is cut off really is the bar's own part, so that the head can be reused
  // with another name behind it.
  ASSERT_EQ(record.substr(record.size() - tail.size()), tail);
  const std::string head = record.substr(0, record.size() - tail.size());
  // 64 is the first length past the limit of 63; 5000 is far beyond it.
  for (size_t length : {size_t{64}, size_t{5000}}) {
    SCOPED_TRACE(length);
    stored.PutRecord("bar", head + VrnBuilder().U16(1).U16(3).Text(std::string(length, 'n')).bytes);
    auto read = Read("bar");
    ASSERT_NE(read, nullptr);
    // A damaged record still gives a bar, with its error set, instead of null.
    EXPECT_NE(read->error, 0);
    ASSERT_NE(read->scrollData, nullptr);
    // 0 and not the 5 that was written: the refused name leads to no stored data.
    EXPECT_EQ(read->scrollData->scroll.current, 0);
    // Cleared by hand so that the second length starts without the error of the first.
    stored.persistence().error = 0;
  }
}

}  // namespace
