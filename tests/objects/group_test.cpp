// The group: its children inside the frame (origin and client region), its
// hot key, auto select, its pinned settings, its title marked for the
// system control, and the frame the framework draws with the title's gap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxGroup.hpp"
#include "button_test_support.hpp"
#include "label_test_support.hpp"
#include "recording_display.hpp"

using buttontest::ButtonTest;
using buttontest::Pixels;
using buttontest::Text;
using labeltest::HotKey;
using objecttest::FakeHandle;

namespace {

// Cells of 8 by 16 pixels: the children start 2 right and 12 down.
class GroupTest : public ButtonTest {
 protected:
  // The cell height is set before the group gets its region, because the frame metrics come from
  // the cell. Coordinate type 2 means pixels and edges are inclusive, so 10,10 to 209,109 is a
  // group of 200 by 100 pixels.
  GroupTest() {
    HuxDisplay::cellHeight = 16;
    group.SetCoordinateType(2);
    group.SetRegion(Pixels(10, 10, 209, 109));
  }
  HuxGroup group{0, 0, 1, 1, "Colours"};
};

// ---------------------------------------------------------------- geometry

TEST_F(GroupTest, ABorderedGroupPlacesAChildAtItsOriginInsideTheFrame) {
  // The test does not delete the child: once added, it belongs to the group's list.
  auto* child = new HuxButton(0, 0, 1, 1, "Red", nullptr, HuxButton::kRadioButton);
  child->SetCoordinateType(2);
  child->SetRegion(Pixels(0, 0, 59, 19));
  group.Add(child);
  // The conversion adds the frame's offset to both corners: 0 + 2, 0 + 12, 59 + 2 and 19 + 12 give
  // 2,12,61,31. FromOSRegion below must take exactly the same offset away, or a child would creep
  // with each notice from the system.
  EXPECT_EQ(Text(child->ToOSRegion(child, nullptr)), "2,12,61,31");
  // The system's notice of where the child's window went gives its region
  // back, through whichever object converts it.
  HuxRegionStruct placed = Pixels(2, 12, 61, 31);
  EXPECT_EQ(Text(group.FromOSRegion(child, &placed)), "0,0,59,19");
  EXPECT_EQ(Text(child->FromOSRegion(child, &placed)), "0,0,59,19");

  // The field is written directly, with no new layout: the conversion reads bordered at each call,
  // so the offset is gone at once.
  group.bordered = 0;
  EXPECT_EQ(Text(child->ToOSRegion(child, nullptr)), "0,0,59,19") << "no frame, no offset";
}

// A group drawn in its parent's window: its place and its frame both count.
TEST_F(GroupTest, AGroupWithoutAWindowOfItsOwnAddsItsPlaceAndItsFrame) {
  HuxWindow window(0, 0, 400, 300);
  auto* inner = new HuxGroup(0, 0, 1, 1, "Inner");
  inner->SetCoordinateType(2);
  inner->SetRegion(Pixels(20, 30, 219, 129));
  // Without a native window of its own the group is no origin for its child. Native positions then
  // count from the window around it, and the group's own place has to be added.
  inner->ownOSWindow = 0;
  window.Add(inner);
  auto* child = new HuxButton(0, 0, 1, 1, "Blue", nullptr, HuxButton::kCheckBox);
  child->SetCoordinateType(2);
  child->SetRegion(Pixels(5, 5, 54, 24));
  inner->Add(child);
  // Left is 5 + 20 + 2 = 27 and top is 5 + 30 + 12 = 47; the far corner moves by the same 22 and
  // 42, from 54,24 to 76,66.
  EXPECT_EQ(Text(child->ToOSRegion(child, nullptr)), "27,47,76,66");
  HuxRegionStruct placed = Pixels(27, 47, 76, 66);
  EXPECT_EQ(Text(child->FromOSRegion(child, &placed)), "5,5,54,24");
}

// The children's region is inset by the frame on every side: 2 pixels
// from the left, the right and the bottom edge, below the title at the top.
TEST_F(GroupTest, TheClientRegionIsInsetOnEverySideTheBottomToo) {
  // The group's last offsets are 199 and 99. Across, 2 pixels go on each side, which leaves 195;
  // down, 12 go at the top and 2 at the bottom, which leaves 85.
  EXPECT_EQ(Text(group.GetClientRegion(nullptr)), "0,0,195,85");
  const HuxGroup::Frame frame = HuxGroup::FrameMetrics();
  // This is the last offset, 99, and not the count of 100 rows, because the client region's bottom
  // is an inclusive offset too.
  const int32_t height = 109 - 10;
  EXPECT_EQ(group.GetClientRegion(nullptr).bottom + frame.childTop, height - 2);
  EXPECT_EQ(group.GetClientRegion(nullptr).right + frame.childLeft, 199 - 2);
  group.bordered = 0;
  EXPECT_EQ(Text(group.GetClientRegion(nullptr)), "0,0,199,99");
}

// A data redisplay reaches every object inside the group.
TEST_F(GroupTest, ADataRedisplayGoesOnToEveryObjectInside) {
  auto* child = new objecttest::StandInWindow();
  group.Add(child);
  HuxEventStruct redisplay(S_REDISPLAY_DATA, 0);
  EXPECT_EQ(group.HandleEvent(redisplay), S_REDISPLAY_DATA);
  EXPECT_EQ(child->events, std::vector<int32_t>{S_REDISPLAY_DATA});
}

// The metrics need no group, only the cell of 8 by 16. The line runs at half the cell height, and
// the title starts 4 pixels above it and one cell right of where the gap begins.
TEST_F(GroupTest, TheFrameMetricsFollowTheCell) {
  const HuxGroup::Frame frame = HuxGroup::FrameMetrics();
  EXPECT_EQ(frame.childLeft, 2);
  EXPECT_EQ(frame.childTop, 12);
  EXPECT_EQ(frame.lineTop, 8);
  EXPECT_EQ(frame.titleLeft, 16);
  EXPECT_EQ(frame.titleTop, 4);
  EXPECT_EQ(frame.gapLeft, 8);
}

// ---------------------------------------------------------------- hot key, auto select

#ifndef _WIN32
// The headless stand-in's native windows: the focus comes at once (the Wine
// tests show the same with real windows).

class GroupFocus : public GroupTest {
 protected:
  // Everything is put together before any native window exists, since the group's hot key can no
  // longer be changed afterwards.
  GroupFocus() {
    outer.Add(outside);
    outer.Add(&group);
    group.Add(red);
    group.Add(green);
    group.SetHotKey('c', 0);
  }
  // Kept out of the constructor so that a test can first set auto select or the selection type.
  // The native windows must exist before the focus is given; it then lands on the outer window's
  // first child, the button outside the group.
  void Realize() {
    HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
    outer.HandleEvent(make);
    outer.SetFocus(1);
  }
  // The group is a member of the base fixture and outlives outer, which goes first. Taking it out
  // here keeps outer from finding it among its children when it is destroyed.
  ~GroupFocus() override { outer.Subtract(&group); }
  HuxWindow outer{0, 0, 400, 300};
  HuxButton* outside = new HuxButton(30, 1, 10, 1, "Outside");
  HuxButton* red = new HuxButton(1, 0, 10, 1, "Red", nullptr, HuxButton::kRadioButton);
  HuxButton* green = new HuxButton(1, 1, 10, 1, "Green", nullptr, HuxButton::kRadioButton);
};

// The key was set as 'c' and is found as 'C', because the group keeps its hot key in upper case.
// Red was added first and is the group's current child, so it gets the focus.
TEST_F(GroupFocus, ItsHotKeyGivesTheFocusToItsCurrentChild) {
  Realize();
  ASSERT_EQ(outside->focus, 1);
  HuxEventStruct key = HotKey('C');
  EXPECT_EQ(group.HandleEvent(key), HuxGroup::kHotKey);
  EXPECT_EQ(red->focus, 1);
  EXPECT_EQ(outside->focus, 0);
}

TEST_F(GroupFocus, AnotherCharacterGoesToTheWindowsHandling) {
  green->SetHotKey('g', 0);
  Realize();
  // 'X' belongs neither to the group nor to a child. The answer -2 tells that nobody took it, and
  // the focus must not have moved on the way.
  HuxEventStruct other = HotKey('X');
  EXPECT_EQ(group.HandleEvent(other), -2);
  EXPECT_EQ(outside->focus, 1);
  HuxEventStruct childKey = HotKey('G');
  EXPECT_EQ(group.HandleEvent(childKey), HuxButton::kHotKey) << "offered to the children";
}

// Selection follows the focus here with no click or key. When green gains it, red must lose its
// mark as well, because the group's selection type is still single.
TEST_F(GroupFocus, WithAutoSelectTheChildThatGainsTheFocusIsSelected) {
  group.SetAutoSelect(1);
  Realize();
  red->SetFocus(1);
  EXPECT_EQ(red->selected, 1);
  green->SetFocus(1);
  EXPECT_EQ(green->selected, 1);
  EXPECT_EQ(red->selected, 0) << "single selection keeps one";
}

TEST_F(GroupFocus, WithoutAutoSelectTheFocusMovesWithoutSelecting) {
  Realize();
  green->SetFocus(1);
  EXPECT_EQ(green->focus, 1);
  EXPECT_EQ(green->selected, 0);
}

// With several selections allowed, passing through the children with the focus must not change
// what is selected, so auto select is without effect even though it is on.
TEST_F(GroupFocus, WithMultipleSelectionAutoSelectSelectsNothing) {
  group.SetAutoSelect(1);
  group.SetSelectionType(1);
  Realize();
  green->SetFocus(1);
  EXPECT_EQ(green->selected, 0);
}

#endif

// ---------------------------------------------------------------- settings and title

TEST_F(GroupTest, ItsPinnedSettingsIgnoreTheirArgument) {
  EXPECT_EQ(group.SetAcceptDrop(1), 0);
  EXPECT_EQ(group.SetDestroyable(1), 0);
  EXPECT_EQ(group.SetLocked(1), 0);
  EXPECT_EQ(group.SetMaximized(1), 0);
  EXPECT_EQ(group.SetMinimized(1), 0);
  EXPECT_EQ(group.SetModal(1), 0);
  EXPECT_EQ(group.SetMoveable(1), 0);
  EXPECT_EQ(group.SetSizeable(1), 0);
  EXPECT_EQ(group.SetTemporary(1), 0);
  // These flags are 0 or 1, so a sum of 0 means that each of the nine is 0. The setters' answers
  // alone would not show that the fields stayed untouched.
  EXPECT_EQ(group.acceptDrop + group.destroyable + group.locked + group.maximized + group.minimized + group.modal +
                group.moveable + group.sizeable + group.temporary,
            0);
  EXPECT_EQ(group.bordered, 1);
}

TEST_F(GroupTest, AutoSelectAndTheHotKeyChangeOnlyWithoutANativeWindow) {
  // The setter answers with the character it stored. 0xE9 becomes 0xC9, so letters beyond ASCII
  // are put in upper case too.
  EXPECT_EQ(group.SetHotKey(0xE9, 1), 0xC9);
  // A character of 0 removes the hot key, yet the index given with it is still stored.
  EXPECT_EQ(group.SetHotKey(0, 2), 0);
  EXPECT_EQ(group.hotKeyIndex, 2);
  // From here to the end of the scope the group looks as if it had a native window. Both setters
  // then answer with the value they kept, and the index stays 2 although 0 was passed.
  FakeHandle live(group);
  EXPECT_EQ(group.SetAutoSelect(1), 0);
  EXPECT_EQ(group.SetHotKey('a', 0), 0);
  EXPECT_EQ(group.hotKeyIndex, 2);
}

TEST_F(GroupTest, TheBackgroundIsTheParentsWhateverTheState) {
  const HuxPaletteStruct* background = group.MapPalette(2, 0);
  ASSERT_NE(background, nullptr);
  // The palette is packed: its members are read by value.
  const int32_t foreground = background->colorForeground;
  // EXPECT_EQ takes its arguments by reference, and a reference cannot be bound safely to a member
  // of a packed structure, hence the local copies.
  const int32_t behind = background->colorBackground;
  const int32_t literal = background->rgbBackground;
  EXPECT_EQ(foreground, -4);
  EXPECT_EQ(behind, -4);
  EXPECT_EQ(literal, 0);
}

struct TitleCase {
  const char* title;
  int32_t index;
  const char* marked;
};

class GroupTitle : public GroupTest, public ::testing::WithParamInterface<TitleCase> {};

// The hot key 'x' occurs in none of the titles, so the mark's place can only come from the index.
TEST_P(GroupTitle, IsMarkedForTheSystemControl) {
  const TitleCase& c = GetParam();
  group.SetText(c.title);
  group.SetHotKey('x', c.index);
  EXPECT_EQ(group.ControlText(), c.marked);
}

// An ampersand of the title is doubled so that the control shows it, and a single one goes before
// the hot key: "&" at index 0 becomes one mark and two for itself. Index 7 is just past the seven
// letters of "Colours", 4 is past "R&D" and -1 is before the start, so those titles get no mark.
INSTANTIATE_TEST_SUITE_P(Titles, GroupTitle,
                         ::testing::Values(TitleCase{"R&D", 0, "&R&&D"}, TitleCase{"&", 0, "&&&"},
                                           TitleCase{"Colours", 7, "Colours"}, TitleCase{"R&D", 4, "R&&D"},
                                           TitleCase{"Size", -1, "Size"}));

#ifndef _WIN32
// The headless stand-in's native windows: the texts given to controls are
// recorded and the focus comes at once (the Wine tests show the same with
// real windows).
TEST_F(GroupTest, ANewTitleReachesTheLiveControlAtOnce) {
  // A reference and not a copy, so that texts recorded later in the test are seen through it.
  const std::vector<std::string>& texts = HuxHeadless::state.windowCounts.controlTexts;
  group.SetHotKey('r', 0);
  HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
  group.HandleEvent(make);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "&Colours");
  // The control gets the marked text while GetText keeps answering with the plain title, so the
  // marks never enter the stored string.
  group.SetText("R&D");
  EXPECT_EQ(texts.back(), "&R&&D");
  EXPECT_STREQ(group.GetText(), "R&D");
}

#endif

TEST_F(GroupTest, AGroupWithoutATitleHasNoTextAndGetsOneWhenSet) {
  // The cast picks the constructor that takes characters; a bare nullptr would fit the one for
  // string data just as well.
  HuxGroup untitled(0, 0, 10, 5, static_cast<const char*>(nullptr));
  EXPECT_EQ(untitled.stringData, nullptr);
  EXPECT_EQ(untitled.GetText(), nullptr);
  // Where GetText answers null, the text for the control is empty, so a caller can pass it on
  // without a check. SetText then has to make the string data that is missing.
  EXPECT_EQ(untitled.ControlText(), "");
  EXPECT_EQ(untitled.SetText("Later"), 0);
  EXPECT_STREQ(untitled.GetText(), "Later");
}

TEST_F(GroupTest, ACopyHasItsOwnTitleAndTheGroupsFields) {
  auto* shared = new HuxStringData("Shared");
  // Not destroyable, so the group does not delete it and the test has to. The copy must still get
  // string data of its own.
  shared->destroyable = 0;
  HuxGroup source(0, 0, 10, 5, shared);
  source.SetAutoSelect(1);
  source.SetHotKey('s', 0);
  source.reserved = 3;
  std::unique_ptr<HuxGroup> copy(static_cast<HuxGroup*>(source.Duplicate()));
  ASSERT_NE(copy->stringData, nullptr);
  EXPECT_NE(copy->stringData, shared);
  EXPECT_STREQ(copy->GetText(), "Shared");
  EXPECT_EQ(copy->autoSelect, 1);
  EXPECT_EQ(copy->hotKeyChar, 'S');
  EXPECT_EQ(copy->reserved, 3);
  EXPECT_EQ(copy->destroyable, 0);
  // The source outlives the shared string, so it has to let go of it before the delete.
  source.SetStringData(nullptr);
  delete shared;
}

#ifndef _WIN32
// Natively only: the headless display's cells and text sizes are the
// tests' (the label screen test checks the drawn frame under Wine).
// ---------------------------------------------------------------- frame

// The recording display with the polygons too.
class FrameDisplay : public objecttest::RecordingDisplay {
 public:
  // The count is of points, each taking two entries: point i has its x at 2 * i and its y right
  // after it.
  int32_t DrawPolygon(int32_t count, const int32_t* points, int32_t width, int32_t fill, int32_t close) override {
    std::string line = "polygon";
    for (int32_t i = 0; i < count; ++i)
      line += " " + std::to_string(points[2 * i]) + "," + std::to_string(points[2 * i + 1]);
    line += " w" + std::to_string(width) + " fill" + std::to_string(fill) + " close" + std::to_string(close);
    drawn.push_back(line);
    return 0;
  }
};

class GroupFrame : public GroupTest {
 protected:
  GroupFrame() { group.SetOSDraw(0); }
  // The group has a native window only while it draws, and the old record is dropped first, so the
  // result holds just what this one event painted.
  std::vector<std::string> DrawnFor(int32_t code) {
    display.drawn.clear();
    FakeHandle live(group);
    HuxEventStruct event(code, 0);
    EXPECT_EQ(group.Draw(event, code), code);
    return display.drawn;
  }
  // Keeps the lines that begin with the word and cuts each before its colours. A line without "
  // fg" stays whole, since find then answers npos and substr takes everything.
  static std::vector<std::string> Starting(const std::vector<std::string>& drawn, const std::string& word) {
    std::vector<std::string> kept;
    for (const std::string& line : drawn)
      if (line.compare(0, word.size(), word) == 0) kept.push_back(line.substr(0, line.find(" fg")));
    return kept;
  }
  FrameDisplay display;
};

// "Colours" is 56 pixels wide: the top line leaves out 8 to 8 + 56 + 16.
TEST_F(GroupFrame, ATitledFrameLeavesAGapInItsTopLineForTheTitle) {
  group.SetHotKey('c', 0);
  std::vector<std::string> drawn = DrawnFor(S_REDISPLAY);
  // The title takes 7 cells of 8 pixels from 16 on, up to 71. The outline therefore starts at 80,
  // goes round clockwise and stops at 8, and is left open. The lines checked next repeat it one
  // pixel further right and down.
  EXPECT_EQ(Starting(drawn, "polygon"),
            (std::vector<std::string>{"polygon 80,8 198,8 198,98 0,98 0,8 8,8 w1 fill0 close0"}));
  EXPECT_EQ(Starting(drawn, "line"),
            (std::vector<std::string>{"line 1,9,8,9 w1", "line 80,9,197,9 w1", "line 1,9,1,97 w1",
                                      "line 199,8,199,99 w1", "line 0,99,198,99 w1"}));
  EXPECT_EQ(Starting(drawn, "text"), (std::vector<std::string>{"text 16,4,71,19 \"Colours\" -1 00 0 fill0"}));
}

TEST_F(GroupFrame, AnUntitledFrameHasNoGapAndNoText) {
  group.SetStringData(nullptr);
  std::vector<std::string> drawn = DrawnFor(S_REDISPLAY);
  // Without a title the gap has no width: the outline starts and ends at 8,8, and the top line is
  // whole.
  EXPECT_EQ(Starting(drawn, "polygon"),
            (std::vector<std::string>{"polygon 8,8 198,8 198,98 0,98 0,8 8,8 w1 fill0 close0"}));
  EXPECT_TRUE(Starting(drawn, "text").empty());
}

TEST_F(GroupFrame, ADataRedisplayPaintsOnlyTheTitlesStrip) {
  std::vector<std::string> drawn = DrawnFor(S_REDISPLAY_DATA);
  ASSERT_FALSE(drawn.empty());
  // The strip is the group's full width and one cell high, rows 0 to 15. The comparison stops
  // after "fill", so the kind of fill does not matter here.
  EXPECT_EQ(drawn[0].substr(0, 23), "rect 0,0,199,15 w0 fill");
}

#endif

}  // namespace
