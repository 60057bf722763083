// The button's portable layout and settings: text and bitmap arranged by the
// justifications, the automatic height, which buttons the system control
// draws and with which styles, the settings a live button keeps, copies,
// and the built-in images of check boxes and radio buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxWindow.hpp"
#include "button_test_support.hpp"

using buttontest::Bitmap;
using buttontest::ButtonTest;
using buttontest::Pixels;
using buttontest::Text;
using objecttest::FakeHandle;

namespace {

// Regions include their right and bottom edges, so Size(16, 16) is 0,0,15,15. A size of 0 gives
// the empty region 0,0,-1,-1, which the tables use for a missing text or bitmap.
HuxRegionStruct Size(int32_t width, int32_t height) { return Pixels(0, 0, width - 1, height - 1); }

// ---------------------------------------------------------------- arranging

struct ArrangeCase {
  // Names the row in the trace of a failed expectation.
  const char* name;
  // 0 puts the content left or top, 1 right or bottom, 2 in the centre. The pair also decides
  // whether text and bitmap stand side by side or are stacked.
  int32_t hz, vt;
  HuxRegionStruct area;
  HuxRegionStruct bitmap, text;
  // Expected results as left,top,right,bottom. The content region counts from 1, so its right and
  // bottom are the width and height of the whole block: 1,1,60,16 is 60 by 16.
  const char *bitmapAt, *textAt, *areaAfter, *content;
};

// Beside each other, the 16-wide bitmap, the gap of 4 and the 40-wide text make a block 60 wide
// and as high as the taller part, and the lower part is centred against it: in the right, top row
// the text starts at (16 - 10) / 2 = 3. Stacked, the heights add up to 16 + 4 + 10 = 30 and each
// part is centred across the area by itself, the bitmap at (100 - 16) / 2 = 42.
TEST_F(ButtonTest, ArrangesTextAndBitmapByTheJustifications) {
  const ArrangeCase cases[] = {
      {"left, centred: the bitmap at the edge, the text after the gap", 0, 2, Pixels(0, 0, 99, 29), Size(16, 16),
       Size(40, 10), "0,7,15,22", "20,10,59,19", "0,0,99,29", "1,1,60,16"},
      {"right, top: the text first, the block at the right edge", 1, 0, Pixels(0, 0, 99, 29), Size(16, 16),
       Size(40, 10), "84,0,99,15", "40,3,79,12", "0,0,99,29", "1,1,60,16"},
      {"centre, centre: the bitmap stacked over the text", 2, 2, Pixels(0, 0, 99, 29), Size(16, 16), Size(40, 10),
       "42,0,57,15", "30,20,69,29", "0,0,99,29", "1,1,40,30"},
      {"centre, bottom: the text over the bitmap at the bottom", 2, 1, Pixels(0, 0, 99, 39), Size(16, 16),
       Size(40, 10), "42,24,57,39", "30,10,69,19", "0,0,99,39", "1,1,40,30"},
      {"the text alone takes no gap", 0, 0, Pixels(0, 0, 99, 29), Size(0, 0), Size(40, 10), "0,5,-1,4",
       "0,0,39,9", "0,0,99,29", "1,1,40,10"},
      {"the bitmap alone, centred in an area away from the origin", 2, 2, Pixels(10, 20, 59, 49), Size(16, 16),
       Size(0, 0), "27,27,42,42", "35,43,34,42", "10,20,59,49", "1,1,16,16"},
      {"an empty area takes the content's size", 0, 2, Pixels(5, 5, 4, 4), Size(13, 13), Size(30, 12),
       "5,5,17,17", "22,5,51,16", "5,5,51,17", "1,1,47,13"},
      {"a justification past the known ones leaves the left edges", 3, 2, Pixels(0, 0, 99, 29),
       Pixels(7, 0, 22, 15), Pixels(9, 0, 48, 9), "7,7,22,22", "9,10,48,19", "0,0,99,29", "1,1,60,16"},
  };
  for (const ArrangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The call moves bitmap and text in place and fills in an empty area, so each row works on
    // copies and the table stays as written.
    HuxRegionStruct area = c.area, bitmap = c.bitmap, text = c.text;
    HuxRegionStruct content = HuxButton::ArrangeTextAndBitmap(area, bitmap, text, HuxButton::kGap, c.hz, c.vt);
    EXPECT_EQ(Text(bitmap), c.bitmapAt);
    EXPECT_EQ(Text(text), c.textAt);
    EXPECT_EQ(Text(area), c.areaAfter);
    EXPECT_EQ(Text(content), c.content);
  }
}

// ---------------------------------------------------------------- automatic size

struct SizeCase {
  const char* name;
  int32_t type;
  // Also used as the switch for making a bitmap at all; its width is 16 in every row that has one.
  int32_t bitmapHeight;  // 0: none
  HuxRegionStruct textBox;
  int32_t hz;
  const char* sized;
};

// Push buttons keep the bottom edge and move the top: 16 + 6 + 2 x 2 = 26 rows ending at 39 start
// at 14. Stacking adds the gap and the text, 16 + 4 + 13 + 10 = 43, so the top may leave the given
// region and reach -3. Check boxes and radio buttons are centred in the given height instead, 13
// rows in 10 to 39 giving 19 to 31. Left and right edges stay as given.
TEST_F(ButtonTest, TakesItsHeightFromItsContent) {
  const HuxRegionStruct given = Pixels(0, 10, 99, 39);
  const SizeCase cases[] = {
      {"a push button without a bitmap is 23 high whatever its text", 0, 0, Size(50, 40), 2, "0,17,99,39"},
      {"a 16-pixel bitmap in a native button: 16 + 6 + 2 x 2", 0, 16, Size(0, 0), 2, "0,14,99,39"},
      {"the same in a 3-D button", 3, 16, Size(0, 0), 2, "0,14,99,39"},
      {"a tool-bar button adds no depth", 5, 16, Size(0, 0), 2, "0,18,99,39"},
      {"a flat button adds no depth", 4, 16, Size(0, 0), 2, "0,18,99,39"},
      {"centred, the text is stacked under the bitmap with the gap", 0, 16, Size(40, 13), 2, "0,-3,99,39"},
      {"left, the text stands beside the bitmap", 0, 16, Size(40, 13), 0, "0,14,99,39"},
      {"a check box centres its image and text in the given height", 2, 0, Size(40, 13), 0, "0,19,99,31"},
      {"a check box without a text is its image's height", 2, 0, Size(0, 0), 0, "0,19,99,31"},
      {"a radio button with a tall text takes the text's height", 1, 0, Size(40, 20), 0, "0,15,99,34"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast picks the constructor that takes a text; a bare null would fit the one taking
    // string data as well. The bitmap is handed over and goes with the button.
    HuxButton button(0, 0, 1, 1, static_cast<const char*>(nullptr), c.bitmapHeight ? Bitmap(16, c.bitmapHeight) : nullptr,
                     c.type);
    button.SetHzJustify(c.hz);
    EXPECT_EQ(Text(button.AutoSizedRegion(given, c.textBox)), c.sized);
  }
}

// The growth comes after the automatic height: 23 rows ending at 39 start at 17, and five more on
// each side give 5,12,94,44. Both the default setting and edit mode are needed, as the first
// expectation shows with edit mode still off.
TEST_F(ButtonTest, InEditModeADefaultCapableButtonGrowsByFiveOnEverySide) {
  HuxButton button(0, 0, 1, 1, "OK");
  const HuxRegionStruct given = Pixels(10, 10, 89, 39);
  button.SetAllowDefault(1);
  EXPECT_EQ(Text(button.AutoSizedRegion(given, Size(20, 13))), "10,17,89,39") << "not in edit mode";
  button.SetEditMode(1);
  EXPECT_EQ(Text(button.AutoSizedRegion(given, Size(20, 13))), "5,12,94,44");
  button.SetAutoSize(0);
  EXPECT_EQ(Text(button.AutoSizedRegion(given, Size(20, 13))), "5,5,94,44") << "the frame without the auto size";
}

// Each computation starts from the region the button was given, so asking
// again does not shrink or move it further.
TEST_F(ButtonTest, ComputingTheSizeAgainStartsFromTheGivenRegion) {
  HuxButton button(0, 0, 1, 1, "OK");
  button.SetCoordinateType(2);
  button.SetRegion(Pixels(10, 10, 89, 59));
  button.SetAllowDefault(1);
  button.SetEditMode(1);
  // The second round is the real check. Had it started from the shown 5,32,94,64, the height would
  // be taken from the bottom 64 and the frame added again, giving 0,37,99,69.
  for (int i = 0; i < 2; ++i) {
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    EXPECT_EQ(button.HandleEvent(compute), S_COMPUTE_SIZE);
    EXPECT_EQ(Text(button.region), "5,32,94,64");
  }
  EXPECT_EQ(Text(button.GetRegion()), "10,10,89,59") << "the given region stays";
}

// The move-or-size loop of edit mode sets the region it ends with; the
// size computed next keeps the button there.
TEST_F(ButtonTest, ARegionSetFromOutsideIsTheOneItIsGivenFromThenOn) {
  struct Case {
    const char* name;
    uint8_t allowDefault;
    // Both regions are set so that the button without its frame is 23 high, the automatic height,
    // and the size computed afterwards has nothing to change.
    HuxRegionStruct set;
    // The region the button keeps as given, without the default frame, and the one it shows, with
    // it.
    const char *given, *shown;
  };
  const Case cases[] = {
      {"a plain button", 0, Pixels(30, 40, 109, 62), "30,40,109,62", "30,40,109,62"},
      {"the default frame round a button is not its own", 1, Pixels(25, 35, 114, 67), "30,40,109,62",
       "25,35,114,67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HuxButton button(0, 0, 1, 1, "OK");
    button.SetCoordinateType(2);
    button.SetRegion(Pixels(10, 10, 89, 32));
    button.SetAllowDefault(c.allowDefault);
    button.SetEditMode(1);
    // Makes the button count as live while the region is set.
    FakeHandle live(button);
    // With the default frame, the region set is the outer one, so five is taken off each side
    // before it is kept: 25,35,114,67 becomes 30,40,109,62. Keeping it whole would let the next
    // computation add the frame a second time.
    HuxEventStruct set(S_SET_REGION, 0u, 2, c.set.left, c.set.top, c.set.right, c.set.bottom);
    EXPECT_EQ(button.HandleEvent(set), S_SET_REGION);
    EXPECT_EQ(Text(button.GetRegion()), c.given);
    EXPECT_EQ(Text(button.region), c.shown);
    // Asks for the size once more, to show that the kept region leads back to the same shown one.
    HuxEventStruct compute(S_COMPUTE_SIZE, 0);
    button.HandleEvent(compute);
    EXPECT_EQ(Text(button.region), c.shown) << "computed again, it stays";
  }
}

// ---------------------------------------------------------------- drawing kind

struct KindCase {
  const char* name;
  int32_t type;
  int32_t hz, vt;
  // Flags that can rule out the system control. For push buttons any one of them does; for check
  // boxes and radio buttons only edit mode counts.
  uint8_t toggling, bitmap, palette, editMode;
  uint8_t systemDrawn;
};

// Push, 3-D and tool-bar buttons need text centred both ways, no toggling, no bitmap and no
// palette data. Check boxes and radio buttons need left text, centred vertically, and stay with
// the system even when they toggle or hold a bitmap and palette data. Each refused row departs
// from an accepted one in a single respect, so a failure points at one condition.
TEST_F(ButtonTest, IsDrawnByTheSystemOnlyWhereTheControlCanShowIt) {
  const KindCase cases[] = {
      {"a plain push button", 0, 2, 2, 0, 0, 0, 0, 1},
      {"a 3-D button", 3, 2, 2, 0, 0, 0, 0, 1},
      {"a tool-bar button", 5, 2, 2, 0, 0, 0, 0, 1},
      {"a flat button never", 4, 2, 2, 0, 0, 0, 0, 0},
      {"a push button in edit mode", 0, 2, 2, 0, 0, 0, 1, 0},
      {"a push button with left text", 0, 0, 2, 0, 0, 0, 0, 0},
      {"a push button with top text", 0, 2, 0, 0, 0, 0, 0, 0},
      {"a toggling push button", 0, 2, 2, 1, 0, 0, 0, 0},
      {"a push button with a bitmap", 0, 2, 2, 0, 1, 0, 0, 0},
      {"a push button with palette data", 0, 2, 2, 0, 0, 1, 0, 0},
      {"a check box with left, centred text", 2, 0, 2, 0, 0, 0, 0, 1},
      {"a toggling radio button with a bitmap", 1, 0, 2, 1, 1, 1, 0, 1},
      {"a check box with right text", 2, 1, 2, 0, 0, 0, 0, 0},
      {"a check box with top text", 2, 0, 0, 0, 0, 0, 0, 0},
      {"a radio button in edit mode", 1, 0, 2, 0, 0, 0, 1, 0},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxButton button(0, 0, 5, 1, "OK", c.bitmap ? Bitmap(4, 4) : nullptr, c.type);
    button.SetHzJustify(c.hz);
    button.SetVtJustify(c.vt);
    button.SetAllowToggling(c.toggling);
    // The button takes charge of the palette data; the test keeps no pointer to delete it by.
    if (c.palette) button.SetPaletteData(new HuxPaletteData(uint8_t{0}));
    button.SetEditMode(c.editMode);
    EXPECT_EQ(button.IsSystemDrawn(), c.systemDrawn);
    // The two answers agree as long as OS draw is on, which is how a button starts.
    EXPECT_EQ(button.DrawnBySystem(), c.systemDrawn);
    button.SetOSDraw(0);
    EXPECT_EQ(button.DrawnBySystem(), 0) << "without OS draw the framework draws it";
  }
}

struct StyleCase {
  const char* name;
  int32_t type;
  // The border row sets its flag with OS draw off and expects no border style, so the flag counts
  // just for a control the system draws.
  uint8_t osDraw, disabled, visible, bordered;
  // The whole style word is compared, so a stray extra bit fails as surely as a missing one.
  uint32_t style;
};

// The style follows the drawing decision: a button the system cannot show, or may not because OS
// draw is off, becomes owner drawn whatever its type. The visible, disabled and border bits are
// then added from the button's own fields.
TEST_F(ButtonTest, MakesItsControlWithTheStylesOfItsKind) {
  const uint32_t base = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS;
  // The system's style bit for a disabled window.
  const uint32_t disabledStyle = 0x08000000u;
  const StyleCase cases[] = {
      {"a push button", 0, 1, 0, 1, 0, base | HUX_WS_VISIBLE | HUX_BS_PUSHBUTTON},
      {"a check box", 2, 1, 0, 1, 0, base | HUX_WS_VISIBLE | HUX_BS_CHECKBOX},
      {"a radio button", 1, 1, 0, 1, 0, base | HUX_WS_VISIBLE | HUX_BS_RADIOBUTTON},
      {"owner drawn without OS draw, no border", 0, 0, 0, 1, 1, base | HUX_WS_VISIBLE | HUX_BS_OWNERDRAW},
      {"a flat button is owner drawn", 4, 1, 0, 0, 0, base | HUX_BS_OWNERDRAW},
      {"disabled and bordered", 0, 1, 1, 0, 1, base | disabledStyle | HUX_WS_BORDER | HUX_BS_PUSHBUTTON},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuxButton button(0, 0, 5, 1, "OK", nullptr, c.type);
    // With any other horizontal justification a check box or radio button would be owner drawn,
    // and its own style would not appear.
    if (button.IsCheckKind()) button.SetHzJustify(0);
    button.SetOSDraw(c.osDraw);
    button.SetBordered(c.bordered);
    button.disabled = c.disabled;
    button.visible = c.visible;
    HuxButtonStyles styles = button.CreationStyles();
    EXPECT_EQ(styles.style, c.style);
    EXPECT_EQ(styles.extendedStyle, HUX_WS_EX_NOPARENTNOTIFY);
  }
}

// The button's own disabled field stays 0 throughout, so the bit can come from the window alone.
TEST_F(ButtonTest, ADisabledParentDisablesTheControlButNotInEditMode) {
  HuxWindow window(0, 0, 40, 20);
  auto* button = new HuxButton(0, 0, 5, 1, "OK");
  // From here the button belongs to the window; the test does not delete it.
  window.Add(button);
  window.disabled = 1;
  EXPECT_NE(button->CreationStyles().style & 0x08000000u, 0u);
  button->SetEditMode(1);
  EXPECT_EQ(button->CreationStyles().style & 0x08000000u, 0u);
}

// ---------------------------------------------------------------- settings

TEST_F(ButtonTest, TheTypeSetsTheDepthAndAFlatButtonIsBuiltWithoutOne) {
  // Both tables are indexed by the type, 0 to 5.
  const int32_t depthFromSetter[] = {2, 0, 0, 2, 0, 0};
  const int32_t depthAtConstruction[] = {2, 2, 2, 2, 0, 2};
  for (int32_t type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    HuxButton built(0, 0, 5, 1, "OK", nullptr, type);
    EXPECT_EQ(built.depth, depthAtConstruction[type]);
    HuxButton set(0, 0, 5, 1, "OK");
    EXPECT_EQ(set.SetButtonType(type), type);
    EXPECT_EQ(set.depth, depthFromSetter[type]);
  }
}

// The setter answers the value in force, not the one asked for.
TEST_F(ButtonTest, NativeAndThreeDButtonsRefuseTheParentPalette) {
  const uint8_t allowed[] = {0, 1, 1, 0, 1, 1};
  for (int32_t type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    HuxButton button(0, 0, 5, 1, "OK", nullptr, type);
    // Turned on by hand first, so that a refusal has to clear the field and cannot pass by leaving
    // an initial 0 alone.
    button.parentPalette = 1;
    EXPECT_EQ(button.SetParentPalette(1), allowed[type]);
    EXPECT_EQ(button.parentPalette, allowed[type]);
  }
}

// The second key lies outside ASCII, where upper case is again 0x20 lower: 0xE9 - 0x20 = 0xC9. An
// ASCII conversion would leave it unchanged. The index is stored with the character, so the second
// call replaces 1 by 0.
TEST_F(ButtonTest, TheHotKeyIsKeptUpperCase) {
  HuxButton button(0, 0, 5, 1, "Ok");
  EXPECT_EQ(button.SetHotKey('k', 1), 'K');
  EXPECT_EQ(button.SetHotKey(0xE9, 0), 0xC9) << "e acute becomes E acute";
  EXPECT_EQ(button.hotKeyIndex, 0);
}

// A live button keeps what shapes its control and answers it unchanged; the
// value, the send-message text, the pressed look and the data change.
TEST_F(ButtonTest, ALiveButtonKeepsTheSettingsThatShapeItsControl) {
  HuxButton button(0, 0, 5, 1, "OK");
  FakeHandle live(button);
  EXPECT_EQ(button.SetAllowDefault(1), 0);
  EXPECT_EQ(button.SetAllowToggling(1), 0);
  EXPECT_EQ(button.SetAutoRepeat(1), 0);
  EXPECT_EQ(button.SetAutoSize(0), 1);
  EXPECT_EQ(button.SetButtonType(4), 0);
  // The type setter would have set the depth of a flat button to 0; a refusal must leave this too.
  EXPECT_EQ(button.depth, 2);
  EXPECT_EQ(button.SetDepth(5), 2);
  EXPECT_EQ(button.SetHotKey('x', 0), 0);
  EXPECT_EQ(button.hotKeyIndex, -1);
  EXPECT_EQ(button.SetHzJustify(0), 2);
  EXPECT_EQ(button.SetVtJustify(0), 2);
  EXPECT_EQ(button.SetSendOnDoubleClick(1), 0);
  EXPECT_EQ(button.SetSendOnDownClick(1), 0);
  EXPECT_EQ(button.SetSendMessage(1), 0);
  // The flag and the dispatcher belong together, so a refused mode must not exchange the function
  // either.
  EXPECT_EQ(button.userFunctionDispatcher, &HuxWindowObject::DispatchUserFunction);

  // From here on the setters take effect although the button is live.
  EXPECT_EQ(button.SetValue(-1998), -1998);
  EXPECT_STREQ(button.SetSendMessageText("go"), "go");
  button.selected = 1;  // a selected button is not drawn again
  EXPECT_EQ(button.SetPressed(1), 1);
}

// Switching the mode off puts back the inherited dispatcher, so the mode can be changed both ways
// before the button is live.
TEST_F(ButtonTest, SendMessageModeChoosesTheDispatcher) {
  HuxButton button(0, 0, 5, 1, "OK");
  EXPECT_EQ(button.SetSendMessage(1), 1);
  EXPECT_EQ(button.userFunctionDispatcher,
            static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher));
  EXPECT_EQ(button.SetSendMessage(0), 0);
  EXPECT_EQ(button.userFunctionDispatcher, &HuxWindowObject::DispatchUserFunction);
}

// A button made with a null text holds no string data and answers null. The first text set makes
// the data; later texts go into the same object, so a pointer to it stays good across a change of
// text.
TEST_F(ButtonTest, TheTextLivesInItsStringData) {
  HuxButton button(0, 0, 5, 1, static_cast<const char*>(nullptr));
  EXPECT_EQ(button.GetText(), nullptr);
  EXPECT_EQ(button.SetText("Go"), 0);
  ASSERT_NE(button.stringData, nullptr);
  EXPECT_STREQ(button.GetText(), "Go");
  HuxStringData* data = button.stringData;
  button.SetText("Stop");
  EXPECT_EQ(button.stringData, data) << "the same string data takes the new text";
  EXPECT_STREQ(data->text, "Stop");
}

// Letting go of data deletes it just when nobody else observes it. The observer stays registered
// through an explicit clear and through the button's destruction at the end of the inner block.
TEST_F(ButtonTest, SharedDataStaysWhileAnotherObjectObservesIt) {
  auto* shared = new HuxStringData("shared");
  int observer = 0;
  auto noticed = [](void*, int32_t) -> int32_t { return 0; };
  shared->AddObserver(&observer, noticed, 3);
  {
    HuxButton button(0, 0, 5, 1, shared, nullptr, 0);
    EXPECT_EQ(button.ClearStringData(), 0);
    EXPECT_EQ(button.stringData, nullptr);
    EXPECT_EQ(shared->CountObservers(), 1) << "the other observer keeps it";
    // Attached again so that the destructor has to let go as well.
    button.SetStringData(shared);
  }
  EXPECT_EQ(shared->CountObservers(), 1);
  // The test's own observer leaves first, because data that is still observed is kept.
  shared->RemoveObserver(&observer, noticed);
  HuxData::DeleteIfUnused(shared);
}

// A bitmap data that says when it goes.
class CountedBitmap : public HuxBitmapData {
 public:
  // The counter is the caller's and must outlive the object, since the destructor writes to it.
  explicit CountedBitmap(int* gone) : HuxBitmapData(HuxImageStruct()), gone(gone) {}
  ~CountedBitmap() override { ++*gone; }
  int* gone;
};

// A check box or radio button never shows its bitmap data; a destroyable
// one nobody else observes goes with the button like any other button's.
TEST_F(ButtonTest, EveryTypeLetsGoOfItsUnobservedBitmapData) {
  for (int32_t type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    int gone = 0;
    { HuxButton button(0, 0, 5, 1, "OK", new CountedBitmap(&gone), type); }
    EXPECT_EQ(gone, 1);
    int kept = 0;
    // This one lives on the stack, so a button deleting it would be an error. It is declared after
    // its counter and so goes before it, and that increment comes after the expectations.
    CountedBitmap fixed(&kept);
    // Must be cleared before a button gets the data, as the flag decides what the button does on
    // letting go.
    fixed.destroyable = 0;
    { HuxButton button(0, 0, 5, 1, "OK", &fixed, type); }
    EXPECT_EQ(kept, 0) << "a data object that is not destroyable stays";
    // The button withdrew as an observer even though it left the object alone.
    EXPECT_EQ(fixed.CountObservers(), 0);
  }
}

// The source's settings differ from what a new button has, so a field the copy constructor forgets
// shows up as a default. The depth of 3, for one, comes neither from construction nor from the
// type setter.
TEST_F(ButtonTest, ACopyHasEverySettingButThePressedLook) {
  auto* fixed = new HuxStringData("fixed");
  fixed->destroyable = 0;
  HuxButton source(1, 2, 5, 1, fixed, Bitmap(4, 4), 5);
  source.SetValue(77);
  source.SetSendMessageText("sent");
  source.SetSendMessage(1);
  source.SetAllowToggling(1);
  source.SetHotKey('a', 2);
  source.SetHzJustify(1);
  source.SetDepth(3);
  source.pressed = 1;
  source.region.top = 9;  // the shown region differs from the given one
  HuxButton copy(source);
  EXPECT_EQ(copy.pressed, 0);
  EXPECT_EQ(copy.value, 77);
  EXPECT_STREQ(copy.sendMessageText, "sent");
  // Equal texts at different addresses: each button owns its own, and neither is left with a
  // dangling pointer when the other goes.
  EXPECT_NE(copy.sendMessageText, source.sendMessageText);
  EXPECT_EQ(copy.userFunctionDispatcher, source.userFunctionDispatcher);
  EXPECT_EQ(copy.buttonType, 5);
  EXPECT_EQ(copy.depth, 3);
  EXPECT_EQ(copy.hotKeyChar, 'A');
  EXPECT_EQ(copy.hotKeyIndex, 2);
  EXPECT_EQ(copy.hzJustify, 1);
  EXPECT_EQ(copy.allowToggling, 1);
  EXPECT_EQ(Text(copy.givenRegion), Text(source.givenRegion));
  EXPECT_EQ(copy.stringData, fixed) << "a data object that is not destroyable is shared";
  ASSERT_NE(copy.bitmapData, nullptr);
  EXPECT_NE(copy.bitmapData, source.bitmapData) << "a destroyable one is copied";
  EXPECT_EQ(copy.bitmapData->image.width, 4);
  // Both buttons have to let go before the delete. Their destructors run later and would otherwise
  // reach a deleted object.
  copy.ClearStringData();
  source.ClearStringData();
  delete fixed;
}

// ---------------------------------------------------------------- images

TEST_F(ButtonTest, TheImagesAreSharedByAllButtonsAndReleasedOnlyAtShutDown) {
  HuxButton first(0, 0, 5, 1, "OK", nullptr, HuxButton::kCheckBox);
  HuxBitmapData* images[8];
  for (int i = 0; i < 8; ++i) {
    images[i] = HuxButton::buttonImages[i];
    ASSERT_NE(images[i], nullptr);
    EXPECT_EQ(images[i]->image.width, 13);
    EXPECT_EQ(images[i]->image.height, 13);
    EXPECT_EQ(images[i]->destroyable, 0);
    EXPECT_EQ(images[i]->image.staticHandle, 1);
  }
  HuxButton second(0, 0, 5, 1, "OK", nullptr, HuxButton::kRadioButton);
  EXPECT_EQ(HuxButton::buttonImages[0], images[0]) << "made once";

  bool registered = false;
  // The handler list ends with a row whose class is -1. Finding the release function in it shows
  // that the service will call it, without the buttons being asked.
  for (HuxI18nHandlerStruct* row = i18nHandlerList; row != nullptr && row->classID != -1; ++row)
    registered = registered || row->releaseFunction == &HuxButton::ReleaseButtonImages;
  EXPECT_TRUE(registered);

  HuxButton::ReleaseButtonImages(0);
  EXPECT_EQ(HuxButton::buttonImages[0], images[0]) << "a change of language keeps them";
  HuxButton::ReleaseButtonImages(1);
  for (HuxBitmapData* image : HuxButton::buttonImages) EXPECT_EQ(image, nullptr);
  HuxButton third(0, 0, 5, 1, "OK");
  EXPECT_NE(HuxButton::buttonImages[7], nullptr) << "the next button makes them again";
}

// An image holds one byte per pixel, 13 to a row without padding: row 7, column 5 is byte 7 x 13 +
// 5 = 96. The type must be 1 or 2, as a push button has no image to read, and the images must have
// been made before.
uint8_t PixelOf(int32_t type, uint8_t selected, uint8_t pressed, int32_t row, int32_t column) {
  return HuxButton::ImageFor(type, selected, pressed)->image.array[row * 13 + column];
}

TEST_F(ButtonTest, EachStateHasItsOwnImage) {
  // Needed for its side effect: its construction makes the images that are read below.
  HuxButton button(0, 0, 5, 1, "OK");
  struct PixelCase {
    const char* name;
    int32_t type;
    uint8_t selected, pressed;
    int32_t row, column;
    // An index into the colours, 0 black, 7 light grey, 8 dark grey and 15 white; 0xFF marks a
    // pixel that is not drawn.
    uint8_t pixel;
  };
  const PixelCase cases[] = {
      {"a check box's corner is dark grey", 2, 0, 0, 0, 0, 8},
      {"its inside is white", 2, 0, 0, 5, 5, 15},
      {"pressed, the inside is light grey", 2, 0, 1, 5, 5, 7},
      {"selected, the check mark is black", 2, 1, 0, 7, 5, 0},
      {"selected and pressed, the mark over grey", 2, 1, 1, 7, 5, 0},
      {"beside the mark it stays grey", 2, 1, 1, 7, 2, 7},
      {"a radio button's corner is clear", 1, 0, 0, 0, 0, 0xFF},
      {"its inside is white", 1, 0, 0, 6, 2, 15},
      {"pressed, light grey", 1, 0, 1, 6, 2, 7},
      {"selected, the dot is black", 1, 1, 0, 6, 6, 0},
      {"the dot leaves its rim white", 1, 1, 0, 4, 4, 15},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PixelOf(c.type, c.selected, c.pressed, c.row, c.column), c.pixel);
  }
  EXPECT_EQ(HuxButton::ImageFor(0, 0, 0), nullptr) << "push buttons show no built-in image";
  // Check boxes take slots 0 to 3 and radio buttons 4 to 7; selected adds 2 and pressed adds 1. A
  // selected and pressed radio button is thus 4 + 2 + 1 = 7.
  EXPECT_EQ(HuxButton::ImageFor(2, 1, 0), HuxButton::buttonImages[2]);
  EXPECT_EQ(HuxButton::ImageFor(1, 1, 1), HuxButton::buttonImages[7]);
}

}  // namespace
