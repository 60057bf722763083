// How a window object draws itself through the display: the steps of Draw
// in order with the palettes they use, the focus rectangle, borders drawn by
// the parent, the drawing region, the edit-mode device context, the system
// colours by platform, and the entry of a system-drawn list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/region_test_support.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects_test_support.hpp"
#include "recording_display.hpp"

using objecttest::FakeHandle;
using objecttest::RecordingDisplay;
using objecttest::StandInWindow;
using regiontest::Position;
using regiontest::Region;

namespace {

// The literal colour a system colour fills in (headless 0x5C00 + n).
std::string System(int32_t n) { return "#" + std::to_string(static_cast<int32_t>(HuxGetSystemColor(n))); }
// The same colour as a number, for comparing with the literal fields of a palette; System gives
// the text form used in the recorded drawing lines.
int32_t SystemLiteral(int32_t n) { return static_cast<int32_t>(HuxGetSystemColor(n)); }
// These strings are built at start-up in the order they are written. They must stay above
// kSunkenEdge and kDrawCases, which join them into expected lines: a table placed higher would
// read strings not yet constructed.
const std::string kFace = System(HUX_SYSTEM_BUTTON_FACE);
const std::string kText = System(HUX_SYSTEM_WINDOW_TEXT);
const std::string kShadow = System(HUX_SYSTEM_BUTTON_SHADOW);
const std::string kHighlight = System(HUX_SYSTEM_BUTTON_HIGHLIGHT);
const std::string kDarkShadow = System(HUX_SYSTEM_3D_DARK_SHADOW);
const std::string kLight = System(HUX_SYSTEM_3D_LIGHT);

// An object of 10 by 10 pixels with a text, and what it asks of its parent.
class Drawn : public HuxWindowObject {
 public:
  // The region replaces the cells given to the base. Its edges are inclusive pixels, so 10 to 19
  // is ten pixels wide, and in a window of its own the object draws in 0,0,9,9.
  Drawn() : HuxWindowObject(0, 0, 1, 1) { region = Region(2, 10, 20, 19, 29); }
  const char* GetText() override { return text; }
  // The request is noted before the base class handles it, so the log holds the region as it was
  // passed in and not as drawing leaves it. A Drawn can serve as the object under test or as the
  // parent that is asked.
  int32_t DrawBorder(HuxRegionStruct& area, int32_t code) override {
    asked.push_back("border " + std::to_string(area.left) + "," + std::to_string(area.top) + " " +
                    std::to_string(code));
    return HuxWindowObject::DrawBorder(area, code);
  }
  int32_t DrawFocus(HuxRegionStruct& area, int32_t code) override {
    asked.push_back("focus " + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                    std::to_string(area.right) + "," + std::to_string(area.bottom) + " " + std::to_string(code));
    return HuxWindowObject::DrawFocus(area, code);
  }
  // Tests replace this pointer to change the text; null stands for an object without one.
  const char* text = "ab";
  std::vector<std::string> asked;
};

// Members are destroyed in reverse order, so the handle goes before the object it was built on,
// and the display outlives both.
class WindowObjectDraw : public objecttest::ObjectTest {
 protected:
  RecordingDisplay display;
  Drawn object;
  FakeHandle handle{object};
};

// The sunken edge of a bordered object in the system's colours.
const std::vector<std::string> kSunkenEdge = {
    "line 0,9,9,9 w1 fg " + kHighlight, "line 9,0,9,8 w1 fg " + kHighlight, "line 0,0,8,0 w1 fg " + kShadow,
    "line 0,1,0,8 w1 fg " + kShadow,    "line 1,8,8,8 w1 fg " + kLight,     "line 8,1,8,7 w1 fg " + kLight,
    "line 1,1,7,1 w1 fg " + kDarkShadow, "line 1,2,1,7 w1 fg " + kDarkShadow,
};

struct DrawCase {
  const char* name;
  uint8_t bordered;
  uint8_t focus;
  int32_t code;
  // When set, kSunkenEdge is put in front of the lines in `then`, which lists only what follows
  // the edge.
  bool edge;  // the sunken edge first
  std::vector<std::string> then;
};

// The edge takes two pixels on each side, so 0,0,9,9 becomes 2,2,7,7 for everything drawn inside a
// bordered object. Text and focus frame get the same rectangle: the frame does not narrow the
// text. The background comes before the text because it is filled and would cover it.
const DrawCase kDrawCases[] = {
    {"BorderedFocusedRedisplay", 1, 1, S_REDISPLAY, true,
     {"rect 2,2,7,7 w0 fill1 bg " + kFace, "text 2,2,7,7 \"ab\" -1 00 -1 fill0 fg " + kText,
      "xor 2,2,7,7 over - fg " + kFace}},
    {"PlainRegionWithoutFocus", 0, 0, S_REDISPLAY_REGION, false,
     {"rect 0,0,9,9 w0 fill1 bg " + kFace, "text 0,0,9,9 \"ab\" -1 00 -1 fill0 fg " + kText}},
    // New data: no edge and no focus rectangle, but the inside is drawn
    // where the edge leaves it.
    {"BorderedData", 1, 1, S_REDISPLAY_DATA, false,
     {"rect 2,2,7,7 w0 fill1 bg " + kFace, "text 2,2,7,7 \"ab\" -1 00 -1 fill0 fg " + kText}},
    {"FocusGainedOnlyFramesIt", 1, 1, S_FOCUS_GAINED, false, {"xor 2,2,7,7 over - fg " + kFace}},
    {"FocusLostRemovesTheFrame", 0, 0, S_FOCUS_LOST, false, {"xor 0,0,9,9 over - fg " + kFace}},
};

class WindowObjectDrawSteps : public WindowObjectDraw, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(WindowObjectDrawSteps, DrawsEdgeBackgroundTextAndFocusInOrder) {
  const DrawCase& c = GetParam();
  object.bordered = c.bordered;
  object.focus = c.focus;
  HuxEventStruct event(c.code, 0);
  // Draw answers with the code it was given, also for the focus codes that draw no background or
  // text.
  EXPECT_EQ(object.Draw(event, c.code), c.code);
  std::vector<std::string> expected = c.edge ? kSunkenEdge : std::vector<std::string>{};
  expected.insert(expected.end(), c.then.begin(), c.then.end());
  EXPECT_EQ(display.drawn, expected);
  EXPECT_EQ(display.drawLevel, 0) << "every BeginDraw was finished";
}

// The case name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, WindowObjectDrawSteps, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours set by index are recorded as the bare number, as in "bg 12", while literal colours carry
// a "#". With a null text the background is still filled and only the text step is left out.
TEST_F(WindowObjectDraw, ObjectsOwnColoursAndNoTextWithoutOne) {
  object.SetBackgroundColor(12, 0);
  object.SetTextColor(9, 0);
  HuxEventStruct event(S_REDISPLAY, 0);
  object.Draw(event, S_REDISPLAY);
  EXPECT_EQ(display.drawn, (std::vector<std::string>{"rect 0,0,9,9 w0 fill1 bg 12",
                                                     "text 0,0,9,9 \"ab\" -1 00 -1 fill0 fg 9"}));
  // The recorder keeps adding to its list, so it is emptied before the second drawing to compare
  // that one alone.
  display.drawn.clear();
  object.text = nullptr;
  object.Draw(event, S_REDISPLAY);
  EXPECT_EQ(display.drawn, std::vector<std::string>{"rect 0,0,9,9 w0 fill1 bg 12"});
}

struct FocusCase {
  const char* name;
  uint8_t focus;
  int32_t code;
  // Whether the exclusive-or frame is expected. The region shrinks by one pixel on each side
  // either way.
  bool framed;
};

// A redisplay frames only an object whose focus flag is set. Gaining and losing the focus frame it
// whatever the flag says, and both record the same line: drawing the same exclusive-or frame a
// second time restores the pixels, so the loss erases what the gain drew.
const FocusCase kFocusCases[] = {
    {"RedisplayWithoutFocusOnlyShrinks", 0, S_REDISPLAY, false},
    {"RegionWithoutFocusOnlyShrinks", 0, S_REDISPLAY_REGION, false},
    {"RedisplayWithFocus", 1, S_REDISPLAY, true},
    {"RegionWithFocus", 1, S_REDISPLAY_REGION, true},
    {"GainedEvenBeforeTheFlag", 0, S_FOCUS_GAINED, true},
    {"LostAfterTheFlag", 0, S_FOCUS_LOST, true},
    {"DataNever", 1, S_REDISPLAY_DATA, false},
    {"OtherCodesNever", 1, 1002, false},
};

class WindowObjectFocusFrame : public WindowObjectDraw, public ::testing::WithParamInterface<FocusCase> {};

// The frame lies on the region as it came in, 3,4,12,14, and only then is the region reduced to
// 4,5,11,13 for the caller. The reduction does not depend on a frame being drawn, so what is
// placed inside keeps its position when the focus comes or goes.
TEST_P(WindowObjectFocusFrame, FramesOnlyWhatTheCodeAndFocusAskAndAlwaysShrinks) {
  const FocusCase& c = GetParam();
  object.focus = c.focus;
  HuxRegionStruct area = Region(2, 3, 4, 12, 14);
  EXPECT_EQ(object.DrawFocus(area, c.code), c.code);
  EXPECT_EQ(area, Region(2, 4, 5, 11, 13));
  std::vector<std::string> expected;
  if (c.framed) expected.push_back("xor 3,4,12,14 over - fg " + kFace);
  EXPECT_EQ(display.drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(States, WindowObjectFocusFrame, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A parent that draws its objects' focus and borders gets the object's
// whole drawing region; an object without the focus asks it to draw none.
TEST_F(WindowObjectDraw, ParentDrawsFocusAndBorderWhenAsked) {
  Drawn window;
  window.region = Region(2, 0, 0, 99, 99);
  object.parent = &window;
  // Without a native window of its own the object draws in its parent's, so its drawing region is
  // 10,20,19,29 there and not 0,0,9,9.
  object.ownOSWindow = 0;
  object.parentDrawFocus = 1;
  object.parentDrawBorder = 1;
  HuxRegionStruct area = Region(2, 10, 20, 19, 29);
  object.DrawFocus(area, S_REDISPLAY);
  object.focus = 1;
  object.DrawFocus(area, S_REDISPLAY_REGION);
  object.DrawFocus(area, S_FOCUS_LOST);
  // The first request carries code 0 in place of the redisplay code because the focus flag was
  // still clear; the next two pass their codes on. All three name the object's whole region
  // although `area` had already shrunk between the calls.
  EXPECT_EQ(window.asked, (std::vector<std::string>{"focus 10,20,19,29 0", "focus 10,20,19,29 -28",
                                                    "focus 10,20,19,29 -13"}));
  EXPECT_EQ(area, Region(2, 13, 23, 16, 26)) << "the object's own region shrinks each time";
  window.asked.clear();
  object.DrawBorder(area, S_REDISPLAY);
  // Unlike the focus request, the border request passes on the region it was handed, here 13,23
  // after three shrinks by one, together with the unchanged code.
  EXPECT_EQ(window.asked, std::vector<std::string>{"border 13,23 -17"});
  // The parent is a local that dies at the end of this body, while the object lives on in the
  // fixture until teardown, so the link must be cut here.
  object.parent = nullptr;
}

// Eight lines are two rings of four sides, each one pixel wide, so 0,0,9,9 ends as 2,2,7,7 for
// raised, sunken and zero depth alike. The region also shrinks under codes that draw no ring,
// which keeps later steps in the same place when only the data is redrawn.
TEST_F(WindowObjectDraw, ShadowDepthsLeaveTheRegionInsideTheirRings) {
  struct Case {
    int32_t depth;
    int32_t code;
    size_t lines;
  };
  for (Case c : {Case{2, S_REDISPLAY, 8}, Case{0, S_REDISPLAY_REGION, 8}, Case{-2, S_REDISPLAY, 8},
                 Case{-2, S_REDISPLAY_DATA, 0}, Case{2, S_FOCUS_GAINED, 0}}) {
    display.drawn.clear();
    HuxRegionStruct area = Region(2, 0, 0, 9, 9);
    EXPECT_EQ(object.DrawShadow(area, c.depth, c.code), c.code);
    EXPECT_EQ(area, Region(2, 2, 2, 7, 7)) << c.depth << " " << c.code;
    EXPECT_EQ(display.drawn.size(), c.lines) << c.depth << " " << c.code;
  }
}

// The shared region adds up the corners from the object to the window drawn into: 30 + 10 = 40 and
// 40 + 20 = 60. The outer corner at 100,100 is left out, since drawing there is relative to that
// window itself. A part is measured from the object's corner, so 1,2 becomes 41,62.
TEST_F(WindowObjectDraw, DrawingRegionIsInTheWindowTheObjectDrawsInto) {
  StandInWindow outer;
  StandInWindow inner;
  outer.region = Region(2, 100, 100, 299, 299);
  inner.region = Region(2, 30, 40, 89, 99);
  inner.parent = &outer;
  inner.ownOSWindow = 0;
  object.parent = &inner;
  HuxRegionStruct part = Region(2, 1, 2, 3, 4);
  EXPECT_EQ(object.GetDrawRegion(nullptr), Region(2, 0, 0, 9, 9)) << "its own window: its size at 0, 0";
  EXPECT_EQ(object.GetDrawRegion(&part), part);
  object.ownOSWindow = 0;
  EXPECT_EQ(object.GetDrawRegion(nullptr), Region(2, 40, 60, 49, 69)) << "shared: moved by the shared parent";
  EXPECT_EQ(object.GetDrawRegion(&part), Region(2, 41, 62, 43, 64)) << "a part of it: from its own corner";
  object.parent = nullptr;
}

#ifndef _WIN32
// In edit mode the outermost drawing takes a context of its own and gives
// exactly that one back. Drawing inside another drawing (a paint) takes
// none: giving back the context in use would release the paint's.
TEST_F(WindowObjectDraw, EditModeContextIsTakenAndGivenBackOnlyByTheOutermostDrawing) {
  // A reference to the shared counters, so each later check sees the current numbers without
  // reading them again.
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  object.editMode = 1;
  // Makes the recorder append the context in use to each line, as " on " and its address as a
  // number.
  display.withContext = true;
  HuxEventStruct event(S_FOCUS_GAINED, 0);
  object.Draw(event, S_FOCUS_GAINED);
  ASSERT_EQ(counts.editContextsTaken.size(), 1u);
  EXPECT_EQ(counts.editContextsReleased, counts.editContextsTaken);
  const std::string own = std::to_string(reinterpret_cast<uintptr_t>(counts.editContextsTaken[0]));
  EXPECT_EQ(display.drawn, std::vector<std::string>{"xor 0,0,9,9 over - fg " + kFace + " on " + own});

  int paint = 0;
  display.drawn.clear();
  // Opens an outer drawing with a context already supplied. The address only has to be distinct
  // from the one taken before; the EndDraw below closes this level once the nested Draw is done.
  display.BeginDraw(&paint, nullptr, nullptr, nullptr);
  object.Draw(event, S_FOCUS_GAINED);
  EXPECT_EQ(display.GetDeviceContext(), &paint) << "the paint still draws into its context";
  display.EndDraw();
  EXPECT_EQ(counts.editContextsTaken.size(), 1u);
  EXPECT_EQ(counts.editContextsReleased.size(), 1u);
  EXPECT_EQ(display.drawn, std::vector<std::string>{"xor 0,0,9,9 over - fg " + kFace + " on " +
                                                    std::to_string(reinterpret_cast<uintptr_t>(&paint))});

  object.editMode = 0;
  object.Draw(event, S_FOCUS_GAINED);
  EXPECT_EQ(counts.editContextsTaken.size(), 1u) << "outside edit mode the display gets the window's context";
}
#endif

// The shadow takes two pixels on each side and the focus frame one, so 0,0,9,9 goes through
// 2,2,7,7 to 3,3,6,6. The codes are answered as usual, so callers need no special case for a
// missing display.
TEST_F(WindowObjectDraw, WithoutADisplayNothingIsDrawnAndRegionsStillShrink) {
  globalDisplay = nullptr;
  HuxRegionStruct area = Region(2, 0, 0, 9, 9);
  object.focus = 1;
  EXPECT_EQ(object.DrawShadow(area, -2, S_REDISPLAY), S_REDISPLAY);
  EXPECT_EQ(object.DrawFocus(area, S_REDISPLAY), S_REDISPLAY);
  EXPECT_EQ(area, Region(2, 3, 3, 6, 6));
  HuxEventStruct event(S_REDISPLAY, 0);
  EXPECT_EQ(object.Draw(event, S_REDISPLAY), S_REDISPLAY);
  EXPECT_TRUE(display.drawn.empty());
}

#ifndef _WIN32
TEST_F(WindowObjectDraw, ScreenPositionsGoThroughTheSharedParents) {
  StandInWindow window;
  window.region = Region(2, 30, 40, 89, 99);
  window.ownOSWindow = 0;
  object.parent = &window;
  // Headless the native window lies at the screen's origin.
  EXPECT_EQ(object.PositionToScreen(Position(2, 5, 6)), Position(2, 35, 46));
  EXPECT_EQ(object.PositionFromScreen(Position(2, 35, 46)), Position(2, 5, 6));
  // A cell is 8 by 20 pixels, so cell 1,1 is pixel 8,20, and the parent's corner at 30,40 makes it
  // 38,60. The object's own corner is not added.
  EXPECT_EQ(object.PositionToScreen(Position(0, 1, 1)), Position(2, 38, 60)) << "cells become pixels";
  object.parent = nullptr;
}
#endif

// The text palette's font goes to a window the system draws; every object
// with a native window is redisplayed, and the answer is 0.
TEST_F(WindowObjectDraw, PaletteChangeRedisplaysAndAnswersZero) {
  // The answer is 0 whether or not anything was redrawn, so redisplay requests are counted on
  // their way to the base class.
  struct Counting : HuxWindowObject {
    Counting() : HuxWindowObject(0, 0, 1, 1) {}
    int32_t HandleEvent(HuxEventStruct& event) override {
      if (event.type == S_REDISPLAY) ++redisplays;
      return HuxWindowObject::HandleEvent(event);
    }
    int redisplays = 0;
  } counting;
  EXPECT_EQ(counting.UpdatePalette(0xFFFF, 0xFFFF), 0);
  EXPECT_EQ(counting.redisplays, 0) << "nothing without a native window";
  FakeHandle countingHandle(counting);
  EXPECT_EQ(counting.UpdatePalette(0xFFFF, 0xFFFF), 0);
  // Covers an object the system does not draw, and the second way of changing the palette;
  // together with the call before it this makes two redisplays.
  counting.osDraw = 0;
  EXPECT_EQ(counting.SetPaletteData(nullptr), 0);
  EXPECT_EQ(counting.redisplays, 2);
}

// A list stand-in: 1001 is a list, 1008 a combo box (also a list).
class List : public HuxWindowObject {
 public:
  explicit List(bool combo) : HuxWindowObject(0, 0, 10, 5), combo(combo) {}
  bool IsA(int16_t id) const override { return id == 1001 || (combo && id == 1008) || HuxWindowObject::IsA(id); }
  bool combo;
};

TEST_F(WindowObjectDraw, OnlyAnEntryOfASystemDrawnListRewritesItself) {
  struct Case {
    const char* name;
    bool hasParent;
    bool listParent;
    uint8_t parentOSDraw;
    bool handle;
    int32_t answer;
  };
  // The first case meets all the conditions: a list as parent, that list drawn by the system, and
  // a native window for the entry. Each later case drops one of them and gets 1.
  for (Case c : {Case{"entry of a list", true, true, 1, true, 0},
                 Case{"list the framework draws", true, true, 0, true, 1},
                 Case{"no native window yet", true, true, 1, false, 1},
                 Case{"in a plain window", true, false, 1, true, 1}, Case{"top level", false, false, 1, true, 1}}) {
    List list(false);
    HuxWindowObject plain(0, 0, 10, 5);
    HuxWindowObject entry(0, 0, 10, 1);
    HuxWindowObject* parent = c.listParent ? static_cast<HuxWindowObject*>(&list) : &plain;
    parent->osDraw = c.parentOSDraw;
    if (c.hasParent) entry.parent = parent;
    // Its address serves as a handle that is not null; no real window stands behind it, so it is
    // taken out again before the entry is destroyed.
    static char window;
    if (c.handle) entry.osHandle = &window;
    EXPECT_EQ(entry.UpdateListItem(), c.answer) << c.name;
    entry.osHandle = nullptr;
  }
}

// The older systems have no 3-D light and dark shadow colours.
struct PlatformCase {
  const char* name;
  int32_t kind;
  int32_t version;
  int32_t lightBackground;
  int32_t darkBackground;
};

// Kind and version decide together: kind 3 has the newer colours at 400 but not at 351, and kind 0
// lacks them even at 1000. The fallbacks are the button face for the light edge and the button
// shadow for the dark one.
const PlatformCase kPlatforms[] = {
    {"Windows95", 2, 400, HUX_SYSTEM_3D_LIGHT, HUX_SYSTEM_3D_DARK_SHADOW},
    {"NT40", 3, 400, HUX_SYSTEM_3D_LIGHT, HUX_SYSTEM_3D_DARK_SHADOW},
    {"NT10", 3, 1000, HUX_SYSTEM_3D_LIGHT, HUX_SYSTEM_3D_DARK_SHADOW},
    {"NT351", 3, 351, HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_SHADOW},
    {"Win32s", 1, 130, HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_SHADOW},
    {"Unknown", 0, 1000, HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_SHADOW},
};

class SystemColorsByPlatform : public objecttest::ObjectTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(SystemColorsByPlatform, EdgeBackgroundsFollowThePlatform) {
  const PlatformCase& c = GetParam();
  HuxPlatformState platform;
  platform.kind = c.kind;
  platform.version = c.version;
  struct Row {
    uint16_t type;
    uint16_t state;
    int32_t foreground;
    int32_t background;
  };
  // Only types 32 and 64 take their background from the platform. Type 8 shows that the state
  // matters too: 0x20 gives window text on the button face, 0x10 gives shadow on highlight.
  const Row rows[] = {
      {2, 0x20, HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE},
      {128, 0x10, HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE},
      {4, 0x10, HUX_SYSTEM_WINDOW_TEXT, HUX_SYSTEM_BUTTON_FACE},
      {8, 0x20, HUX_SYSTEM_WINDOW_TEXT, HUX_SYSTEM_BUTTON_FACE},
      {8, 0x10, HUX_SYSTEM_BUTTON_SHADOW, HUX_SYSTEM_BUTTON_HIGHLIGHT},
      {32, 0x20, HUX_SYSTEM_BUTTON_HIGHLIGHT, c.lightBackground},
      {64, 0x10, HUX_SYSTEM_BUTTON_SHADOW, c.darkBackground},
  };
  for (const Row& row : rows) {
    // Starts from -1 in both fields, so that one left unfilled shows up in the comparison.
    HuxSystemColorChoice choice = {-1, -1};
    ASSERT_TRUE(HuxChooseSystemColors(row.type, row.state, platform, choice)) << row.type;
    EXPECT_EQ(choice.foreground, row.foreground) << row.type << "/" << row.state;
    EXPECT_EQ(choice.background, row.background) << row.type << "/" << row.state;
  }
  HuxSystemColorChoice none;
  // Types without a system colour pair answer false, and the choice is then not to be used.
  EXPECT_FALSE(HuxChooseSystemColors(1, 0x20, platform, none));
  EXPECT_FALSE(HuxChooseSystemColors(256, 0x20, platform, none));

  // Through the platform record in effect, as the object's palette takes them.
  const HuxPlatformState previous = HuxSetPlatformState(platform);
  HuxWindowObject object(0, 0, 1, 1);
  HuxPaletteStruct dark;
  // Index -3 leaves the colour to the system's literal value. MapSystemColors fills it only while
  // the literal is still unset, which it is in a new palette.
  dark.colorForeground = dark.colorBackground = -3;
  object.MapSystemColors(dark, 64, 0x20);
  HuxSetPlatformState(previous);
  const int32_t foreground = dark.rgbForeground, background = dark.rgbBackground;
  EXPECT_EQ(foreground, SystemLiteral(HUX_SYSTEM_BUTTON_SHADOW));
  EXPECT_EQ(background, SystemLiteral(c.darkBackground));
}

INSTANTIATE_TEST_SUITE_P(Platforms, SystemColorsByPlatform, ::testing::ValuesIn(kPlatforms),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a literal colour still unset is the system's to fill.
TEST_F(WindowObjectDraw, SystemColoursFillOnlyUnsetLiteralColours) {
  struct Case {
    int8_t index;
    int32_t literal;
    int32_t filled;
  };
  // Both conditions are needed: index -3 with literal -1 is filled, a literal of 0x123456 is kept,
  // and indexes 7 and -2 stay at -1 although their literal is unset. Type 8 in state 0x20 is used
  // because its foreground is the window text colour.
  for (Case c : {Case{-3, -1, SystemLiteral(HUX_SYSTEM_WINDOW_TEXT)}, Case{-3, 0x123456, 0x123456}, Case{7, -1, -1},
                 Case{-2, -1, -1}}) {
    HuxPaletteStruct text;
    text.colorForeground = c.index;
    text.rgbForeground = c.literal;
    object.MapSystemColors(text, 8, 0x20);
    const int32_t filled = text.rgbForeground;
    // The index is widened to int because a stream would print an 8-bit integer as a character.
    EXPECT_EQ(filled, c.filled) << int(c.index) << " " << c.literal;
  }
}

}  // namespace
