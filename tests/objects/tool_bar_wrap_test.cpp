// The tool bar's layout arithmetic over a table of cases: every edge,
// bordered or not, children that fit, wrap or do not fit at all, and the
// bar's place along its edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/HuxToolBarWrap.hpp"

namespace {

// Corners are inclusive: a child 40 pixels wide placed at 2 ends at 41, so the next one in its row
// starts at 42.
std::string Text(const HuxRegionStruct& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Keeps the order of the regions, so comparing two lists of texts also checks which child got
// which place, and a failure prints readable corners.
std::vector<std::string> Texts(const std::vector<HuxRegionStruct>& places) {
  std::vector<std::string> texts;
  for (const HuxRegionStruct& place : places) texts.push_back(Text(place));
  return texts;
}

// One call and its answer. The length runs along the docked edge, so it is a width for docks 0
// (top) and 2 (bottom) and a height for 1 (left) and 3 (right); the thickness is measured across
// it.
struct WrapCase {
  const char* what;
  int32_t dock;
  bool bordered;
  int32_t length;
  std::vector<HuxToolSize> sizes;
  std::vector<std::string> places;
  int32_t thickness;
};

// In the first case the third child would end at 2 + 3 * 40 = 122, beyond 100 - 2 = 98, so it
// wraps to 2 + 20 + 2 = 24, and the thickness is 24 + 20 + 2 = 46. A bordered bottom or right bar
// starts at 4 instead of 2 and still adds 2 at the end, hence 50.
const WrapCase kWrapCases[] = {
    {"three 40-pixel children in a 100-pixel top bar: two in the first row, one in the second",
     0, false, 100, {{40, 20}, {40, 20}, {40, 20}}, {"2,2,41,21", "42,2,81,21", "2,24,41,43"}, 46},
    {"the same bar bordered: its edge adds 2 below the rows", 0, true, 100,
     {{40, 20}, {40, 20}, {40, 20}}, {"2,2,41,21", "42,2,81,21", "2,24,41,43"}, 48},
    {"a bordered bottom bar starts below its edge", 2, true, 100, {{40, 20}, {40, 20}, {40, 20}},
     {"2,4,41,23", "42,4,81,23", "2,26,41,45"}, 50},
    {"an unbordered bottom bar starts at 2", 2, false, 100, {{40, 20}}, {"2,2,41,21"}, 24},
    {"children are as high as the tallest; a row ends at the width - 2", 0, false, 84,
     {{40, 10}, {40, 16}, {1, 5}}, {"2,2,41,17", "42,2,81,17", "2,20,2,35"}, 38},
    {"a child that ends exactly at the width - 2 stays in the row", 0, false, 44, {{40, 8}}, {"2,2,41,9"}, 12},
    {"children without height are a pixel high", 0, false, 100, {{10, 0}}, {"2,2,11,2"}, 5},
    {"a left bar lays out columns down its height", 1, false, 100, {{20, 40}, {20, 40}, {20, 40}},
     {"2,2,21,41", "2,42,21,81", "24,2,43,41"}, 46},
    {"a bordered left bar starts at 2 across", 1, true, 100, {{20, 40}, {30, 40}},
     {"2,2,31,41", "2,42,31,81"}, 36},
    {"a bordered right bar starts beyond its edge", 3, true, 100, {{20, 40}, {20, 40}, {20, 40}},
     {"4,2,23,41", "4,42,23,81", "26,2,45,41"}, 50},
    {"an unbordered right bar", 3, false, 60, {{10, 30}}, {"2,2,11,31"}, 14},
    {"a child wider than the bar stands alone below an empty row", 0, false, 30, {{40, 20}},
     {"2,24,41,43"}, 46},
    {"an oversize child between two that fit", 0, false, 50, {{20, 10}, {60, 10}, {20, 10}},
     {"2,2,21,11", "2,14,61,23", "2,26,21,35"}, 38},
};

class ToolBarWrapCases : public ::testing::TestWithParam<WrapCase> {};

// Places are compared in the order of the sizes passed in, so a wrapped child must keep its index.
TEST_P(ToolBarWrapCases, PlacesTheChildrenAndTakesTheThickness) {
  const WrapCase& c = GetParam();
  HuxToolBarWrap wrap = HuxWrapToolBar(c.dock, c.bordered, c.length, c.sizes);
  EXPECT_EQ(Texts(wrap.places), c.places) << c.what;
  EXPECT_EQ(wrap.thickness, c.thickness) << c.what;
  // Text leaves the coordinate type out, so it needs a check of its own.
  for (const HuxRegionStruct& place : wrap.places) EXPECT_EQ(place.coordinateType, 2) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ToolBarWrapCases, ::testing::ValuesIn(kWrapCases));

// With no children even a bordered bar takes no room: the 2 pixels of its edge are not added to an
// empty layout.
TEST(ToolBarWrap, PlacesNothingWithoutChildrenOrAtAnEdgeThatIsNone) {
  EXPECT_TRUE(HuxWrapToolBar(0, true, 100, {}).places.empty());
  EXPECT_EQ(HuxWrapToolBar(0, true, 100, {}).thickness, 0);
  // Values on both sides of the range 0 to 3 give an empty result although there is a child to
  // place.
  for (int32_t dock : {-1, 4, 15}) {
    HuxToolBarWrap wrap = HuxWrapToolBar(dock, false, 100, {{10, 10}});
    EXPECT_TRUE(wrap.places.empty()) << dock;
    EXPECT_EQ(wrap.thickness, 0) << dock;
  }
}

// The area is 200 by 100 pixels and the bar 30 thick. With inclusive corners a bottom bar starts
// at 119 - 30 + 1 = 90 and a right bar at 209 - 30 + 1 = 180; a dock outside 0 to 3 gets the whole
// area.
TEST(ToolBarWrap, DocksTheBarAtItsEdgeOfTheArea) {
  const HuxRegionStruct area = HuxPixelRegion(10, 20, 209, 119);
  struct {
    int32_t dock;
    const char* placed;
  } cases[] = {{0, "10,20,209,49"}, {1, "10,20,39,119"}, {2, "10,90,209,119"}, {3, "180,20,209,119"},
               {7, "10,20,209,119"}};
  for (const auto& c : cases) {
    HuxRegionStruct placed = HuxDockToolBar(area, c.dock, 30);
    EXPECT_EQ(Text(placed), c.placed) << c.dock;
    EXPECT_EQ(placed.coordinateType, 2);
  }
}

// Where a bordered bar's edge lay and lies after a resize, in the bar's
// own pixels: at the far side of a top or left bar, at the near side of a
// bottom or right bar, where the old edge now lies as far in as it grew.
TEST(ToolBarWrap, TheEdgeIsRedrawnWhereItLayAndWhereItLies) {
  // Each band is 2 pixels thick and as long as the bar is now, the old edge listed first. A top
  // bar growing from 24 to 48 has bands at 22 and 46; a bottom bar's old edge moves in by 48 - 24
  // = 24. If the thickness stays the same there are no bands, even when the length changes.
  struct {
    int32_t dock;
    HuxToolSize before, now;
    std::vector<std::string> bands;
  } cases[] = {{0, {100, 24}, {100, 48}, {"0,22,99,23", "0,46,99,47"}},
               {0, {100, 48}, {160, 24}, {"0,46,159,47", "0,22,159,23"}},
               {2, {100, 24}, {100, 48}, {"0,24,99,25", "0,0,99,1"}},
               {1, {24, 100}, {48, 100}, {"22,0,23,99", "46,0,47,99"}},
               {3, {24, 100}, {48, 100}, {"24,0,25,99", "0,0,1,99"}},
               {0, {100, 24}, {160, 24}, {}},
               {1, {24, 100}, {24, 160}, {}},
               {5, {100, 24}, {100, 48}, {}}};
  for (const auto& c : cases) {
    const std::vector<HuxRegionStruct> bands = HuxToolBarEdgeBands(c.dock, c.before, c.now);
    EXPECT_EQ(Texts(bands), c.bands) << c.dock << " " << c.before.width << "x" << c.before.height;
  }
}

}  // namespace
