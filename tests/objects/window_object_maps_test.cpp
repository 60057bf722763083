// Event maps, palette maps, palette resolution and region conversion of a
// window object.
#include <gtest/gtest.h>

#include <string>

#include "../foundation/region_test_support.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects_test_support.hpp"

using objecttest::GlobalsScope;
using objecttest::StandInWindow;
using regiontest::Region;

namespace {

struct Mapping {
  const char* name;
  int32_t type;
  uint32_t rawCode;
  uint32_t modifiers;
  // The expected type after mapping. Where it equals the type above, the row expects no match and
  // the event keeps its code.
  int32_t mapped;
};

// Modifiers must match exactly: 0x200 turns F1 into 1009, while 0x203 leaves it at 10. Types other
// than 10 and 30 are not looked up, so -17 stays -17 although its raw code is that of a press.
const Mapping kMappings[] = {
    {"F1", 10, 0x70, 0x200, 1009},
    {"ShiftF1", 10, 0x70, 0x203, 10},
    {"EscapeReleased", 10, 0x1B, 0x400, 10},
    {"Press", 30, 0x1100, 0, 1003},
    {"DoubleClick", 30, 0x1100, 0x800, 1012},
    {"CtrlPress", 30, 0x1100, 4, 30},
    {"SecondaryPress", 30, 0x2200, 0, 1006},
    {"Release", 30, 0x1000, 0, 1005},
    {"Move", 30, 0, 0, 1001},
    {"MoveHoldingSecondary", 30, 0x200, 0, 1007},
    {"LogicalEvent", 1002, 0x1100, 0, 1002},
    {"SystemEvent", -17, 0x1100, 0, -17},
};

class WindowObjectEventMap : public ::testing::TestWithParam<Mapping> {};

TEST_P(WindowObjectEventMap, MapsRawInputByExactModifiers) {
  const Mapping& m = GetParam();
  HuxWindowObject object(0, 0, 1, 1);
  HuxEventStruct event(m.type, m.rawCode);
  event.modifiers = m.modifiers;
  EXPECT_EQ(HuxWindowObject::MapClassEvent(&object, event), m.mapped);
  // Raw input is tied to the object even when no row matches, as with ShiftF1; for other types the
  // route stays null.
  EXPECT_EQ(event.routeObject, m.type == 10 || m.type == 30 ? &object : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Input, WindowObjectEventMap, ::testing::ValuesIn(kMappings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowObjectMaps, UnmatchedSearchAnswers9999) {
  HuxWindowObject object(0, 0, 1, 1);
  HuxEventStruct event(30, 0x4400u);
  // The search itself reports a miss as 9999, whereas MapClassEvent leaves the event's type in
  // place, as CtrlPress shows with 30.
  EXPECT_EQ(object.SearchEventMap(HuxWindowObject::eventMap, event), 9999);
}

TEST(WindowObjectMaps, PaletteRowsMatchByTypeBitAndContainedState) {
  HuxPaletteStruct a, b, c;
  a.font = 1;
  b.font = 2;
  c.font = 3;
  // Rows are type bits, state bits and palette, tried in order up to the row with type 0. The
  // first one that shares a type bit and whose state bits are all set wins; type -1 fits every
  // type.
  const HuxPaletteMapStruct map[] = {{8, 1 | 32, a}, {8 | 2, 0, b}, {-1, 0, c}, {0, 0, HuxPaletteStruct()}};
  HuxWindowObject object(0, 0, 1, 1);
  struct Case {
    uint16_t type;
    uint16_t state;
    int8_t font;
  };
  // 97 is 64 + 32 + 1 and contains 33, so type 8 takes the first row; 96 lacks the 1 and falls to
  // the second. Type 2 shares no bit with the first row, and type 16 is left to the catch-all.
  for (Case k : {Case{8, 97, 1}, Case{8, 96, 2}, Case{2, 97, 2}, Case{16, 0, 3}, Case{0xFFFF, 33, 1}}) {
    const HuxPaletteStruct* found = object.SearchPaletteMap(map, k.type, k.state);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->font, k.font) << k.type << "/" << k.state;
  }
  const HuxPaletteMapStruct none[] = {{8, 0, a}, {0, 0, HuxPaletteStruct()}};
  // Without a catch-all row a search can fail, so a caller must expect null.
  EXPECT_EQ(object.SearchPaletteMap(none, 2, 97), nullptr);
}

// Puts the seven fields into one string, in the order line style, fill pattern, colour pair, mono
// pair, font, so that one comparison shows any difference.
std::string Members(const HuxPaletteStruct& p) {
  return std::to_string(p.lineStyle) + " " + std::to_string(p.fillPattern) + " " +
         std::to_string(p.colorForeground) + " " + std::to_string(p.colorBackground) + " " +
         std::to_string(p.monoForeground) + " " + std::to_string(p.monoBackground) + " " +
         std::to_string(p.font);
}

class WindowObjectPalette : public ::testing::Test {
 protected:
  void SetUp() override { object.parent = &window; }
  GlobalsScope globals;
  StandInWindow window;
  HuxWindowObject object{0, 0, 1, 1};
};

TEST_F(WindowObjectPalette, TextOfAPlainObjectStopsAtItsClassMap) {
  window.SetTextColor(4, 1);
  // The object's class map already settles all the fields, so the 4 set on the window is never
  // reached.
  EXPECT_EQ(Members(object.ResolvePalette(8, 97)), "0 0 -3 -3 0 2 1");
}

TEST_F(WindowObjectPalette, OwnPaletteDataComesBeforeTheClassMap) {
  object.SetTextColor(4, 1);
  HuxPaletteStruct p = object.ResolvePalette(8, 97);
  // Compared with the class map's result two fields differ: the foreground is 4 instead of -3 and
  // its mono value 1 instead of 0. The rest still comes from the class map.
  EXPECT_EQ(Members(p), "0 0 4 -3 1 2 1");
  int32_t literal = p.rgbForeground;  // packed: read out before comparing
  EXPECT_EQ(literal, -1) << "literal colours never come from rows";
}

TEST_F(WindowObjectPalette, ParentPaletteSkipsTheClassMap) {
  // Set this way, the object's class map no longer hides the window's text colour, and the 4 comes
  // through.
  object.parentPalette = 1;
  window.SetTextColor(4, 1);
  // The window's own data gives the text colours; its class map the rest.
  EXPECT_EQ(Members(object.ResolvePalette(8, 32)), "0 0 4 -3 1 2 1");
}

TEST_F(WindowObjectPalette, OnlyTheCatchAllRowPassesEverythingUpToANullRoot) {
  // Values still open in one source are looked for in the next. For type 16 no source here fills
  // them in, so the result is the same with a parent and without.
  EXPECT_EQ(Members(object.ResolvePalette(16, 97)), "-1 -1 -2 -2 -2 -2 -1");
  object.parent = nullptr;
  EXPECT_EQ(Members(object.ResolvePalette(16, 97)), "-1 -1 -2 -2 -2 -2 -1");
}

TEST_F(WindowObjectPalette, WindowManagerEndsTheSearch) {
  HuxPaletteData managerColors(uint8_t{0});
  // The data is a local, so the window that uses it must not delete it.
  managerColors.destroyable = 0;
  HuxPaletteStruct all;
  all.lineStyle = all.fillPattern = 0;
  all.colorForeground = all.colorBackground = all.monoForeground = all.monoBackground = -3;
  all.font = -2;
  // Type -1 covers type 16, and state 1 is contained in 97, so this row answers the search once it
  // gets to the window manager.
  managerColors.SetPalette(-1, 1, all);
  StandInWindow manager;
  manager.SetPaletteData(&managerColors);
  rootWindowManager = &manager;
  EXPECT_EQ(Members(object.ResolvePalette(16, 97)), "0 0 -3 -3 -3 -3 -2");
  // Detached while both locals still exist.
  manager.SetPaletteData(nullptr);
}

TEST_F(WindowObjectPalette, ColourGettersAnswerTheResolvedPlainState) {
  object.SetBackgroundColor(9, 1);
  int8_t color = 0, mono = 0;
  // The colour is both returned and written through the pointer; the text colour call below shows
  // that the pointer may be null.
  EXPECT_EQ(HuxWindowObject::GetBackgroundColor(&object, &color, &mono), 9);
  EXPECT_EQ(color, 9);
  EXPECT_EQ(mono, 1);
  EXPECT_EQ(HuxWindowObject::GetTextColor(&object, nullptr, &mono), -3);
  EXPECT_EQ(mono, 0);
}

TEST_F(WindowObjectPalette, StateBitsFollowFocusSelectionAndDisabling) {
  // Adds up to 228. Giving the window the focus swaps the 4 for a 1, which makes 97 + 128 = 225.
  EXPECT_EQ(object.GetPaletteState(), 4 + 128 + 64 + 32);
  window.focus = 1;
  EXPECT_EQ(object.GetPaletteState(), 97 + 128);
  object.focus = object.selected = 1;
  window.disabled = 1;
  // With the object focused and selected and its window disabled the sum is 27: the bits 32, 64
  // and 128 are gone.
  EXPECT_EQ(object.GetPaletteState(), 1 + 2 + 8 + 16);
}

using WindowObjectConversion = objecttest::ObjectTest;

// A cell object inside a window keeps 2 pixels above and below its line.
TEST_F(WindowObjectConversion, CellsOfAChildKeepTheirTextSpace) {
  StandInWindow window;
  HuxWindowObject child(2, 1, 3, 1);
  child.parent = &window;
  HuxRegionStruct cells = child.region;
  child.ConvertCoordinates(2);
  // Columns 2 to 4 become pixels 2 * 8 = 16 to 5 * 8 - 1 = 39. Row 1 covers 20 to 39, and the text
  // space narrows it to 22 to 37. Converting back must undo this to reach row 1 again.
  EXPECT_EQ(child.region, Region(2, 16, 22, 39, 37));
  child.ConvertCoordinates(0);
  EXPECT_EQ(child.region, cells);
  child.ConvertCoordinates(0);
  EXPECT_EQ(child.region, cells) << "a region of the type asked for stays as it is";
}

TEST_F(WindowObjectConversion, AvailableAndTopLevelObjectsHaveNoTextSpace) {
  StandInWindow window;
  HuxWindowObject available(2, 1, 3, 1);
  available.parent = &window;
  // Being a child is not enough for the text space: with region type 2 the full row from 20 to 39
  // is used, as for the object without a parent.
  available.regionType = 2;
  HuxWindowObject top(2, 1, 3, 1);
  for (HuxWindowObject* o : {&available, &top}) {
    o->ConvertCoordinates(2);
    EXPECT_EQ(o->region, Region(2, 16, 20, 39, 39));
    o->ConvertCoordinates(0);
    EXPECT_EQ(o->region, Region(0, 2, 1, 4, 1));
  }
}

// Positions go to the native window that shows the object: parents drawn
// into their own parent's window add their place, one with a window of its
// own ends the walk.
TEST_F(WindowObjectConversion, NativeRegionsAddThePlacesOfSharedParents) {
  StandInWindow outer;
  StandInWindow inner;
  inner.ownOSWindow = 0;
  inner.region = Region(2, 10, 5, 59, 44);
  inner.parent = &outer;
  outer.region = Region(2, 100, 100, 300, 300);
  HuxWindowObject child(0, 0, 1, 1);
  child.parent = &inner;
  HuxRegionStruct place = Region(2, 1, 2, 3, 4);
  // The inner window shares the outer one's, so its place is added: 1 + 10 = 11 and 2 + 5 = 7. The
  // outer window has its own, so its 100 is left out. FromOSRegion takes the same offsets off
  // again.
  EXPECT_EQ(child.ToOSRegion(&child, &place), Region(2, 11, 7, 13, 9));
  HuxRegionStruct native = Region(2, 11, 7, 13, 9);
  EXPECT_EQ(child.FromOSRegion(&child, &native), place);
  // The walk now ends at the direct parent and nothing is added.
  inner.ownOSWindow = 1;
  EXPECT_EQ(child.ToOSRegion(&child, &place), place);
}

TEST(SupportObjectIDs, ReservedNumbersHaveTheirNames) {
  EXPECT_STREQ(SupportObjectName(HUX_NUMID_BORDER), "HUX_NUMID_BORDER");
  EXPECT_STREQ(SupportObjectName(HUX_NUMID_GEOMETRY), "HUX_NUMID_GEOMETRY");
  EXPECT_STREQ(SupportObjectName(HUX_NUMID_PULL_DOWN_MENU), "HUX_NUMID_PULL_DOWN_MENU");
  EXPECT_STREQ(SupportObjectName(HUX_CORNER_HEADER), "HUX_CORNER_HEADER");
  // Negative numbers are not all reserved; for one without a name the answer is null, which a
  // caller must check before use.
  for (int16_t other : {int16_t{0}, int16_t{-10}, int16_t{-17}, int16_t{5}, int16_t{-32768}})
    EXPECT_EQ(SupportObjectName(other), nullptr) << other;
}

}  // namespace
