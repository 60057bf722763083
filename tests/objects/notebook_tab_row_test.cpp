// The notebook's tab row: the tabs' boxes from their texts or a fixed width,
// the buttons that show when the row does not fit, scrolling by one tab, and
// the row scrolling back when the notebook grows.
#include <gtest/gtest.h>

#include <vector>

#include "objects/HuxNotebookTabRow.hpp"

namespace {

constexpr int32_t kCell = 8;

// The left edges in row order. A negative one belongs to a tab scrolled out on the left, so these
// lists show the scroll position as well as the spacing.
std::vector<int32_t> Lefts(const HuxNotebookTabRow& row) {
  std::vector<int32_t> lefts;
  for (const HuxRegionStruct& tab : row.tabs) lefts.push_back(tab.left);
  return lefts;
}

TEST(NotebookTabRow, TabsAreTheirTextPlusTwoCellsAndOverlapByFour) {
  HuxNotebookTabRow row;
  // The next tab starts at text width plus two cells, 30 + 16 = 46, while the box runs 3 pixels
  // further, to 49. Right edges are inclusive, so neighbours share the 4 pixels 46 to 49.
  row.Place({30, 10}, 0, 0, kCell);
  ASSERT_EQ(row.tabs.size(), 2u);
  const HuxRegionStruct& first = row.tabs[0];
  EXPECT_EQ(first.coordinateType, 2);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.right, 30 + 16 + 3) << "text, two cells and 4 pixels wide";
  EXPECT_EQ(first.top, 0);
  EXPECT_EQ(first.bottom, 23) << "the row is 24 pixels high by default";
  EXPECT_EQ(row.tabs[1].left, 46);
  EXPECT_EQ(row.tabs[1].right, 46 + 26 + 3);
}

TEST(NotebookTabRow, AFixedWidthAndHeightApplyToEveryTab) {
  HuxNotebookTabRow row;
  // With a fixed width the texts no longer count: the 300 pixel text still gets a tab that starts
  // at 50 and ends at 50 + 50 + 3.
  row.Place({30, 300}, 50, 30, kCell);
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{0, 50}));
  EXPECT_EQ(row.tabs[1].right, 103);
  EXPECT_EQ(row.tabs[1].bottom, 29);
}

// One width to fit the row into. forwardEnabled is compared only where shown is true.
struct FitCase {
  const char* name;
  int32_t width;
  bool shown;
  bool forwardEnabled;
};

class NotebookTabRowFit : public ::testing::TestWithParam<FitCase> {};

// Three tabs of 56 (+4) pixels: the last ends at 171.
TEST_P(NotebookTabRowFit, ShowsTheButtonsOnlyWhenTheRowDoesNotFit) {
  const FitCase& c = GetParam();
  HuxNotebookTabRow row;
  row.Place({40, 40, 40}, 0, 0, kCell);
  HuxNotebookTabRow::Buttons buttons = row.Fit(c.width);
  EXPECT_EQ(buttons.shown, c.shown);
  EXPECT_FALSE(buttons.backEnabled) << "nothing to scroll back to";
  if (!c.shown) return;
  EXPECT_EQ(buttons.forwardEnabled, c.forwardEnabled);
  EXPECT_EQ(buttons.forward.left, c.width - 19);
  EXPECT_EQ(buttons.forward.right, c.width - 1);
  EXPECT_EQ(buttons.back.left, c.width - 38);
  EXPECT_EQ(buttons.back.right, c.width - 20);
  EXPECT_EQ(buttons.back.top, 2);
  EXPECT_EQ(buttons.back.bottom, 20);
}

// The limit lies between 169 and 170 although the last right edge is 171, so one pixel of overrun
// still counts as fitting.
INSTANTIATE_TEST_SUITE_P(Widths, NotebookTabRowFit,
                         ::testing::Values(FitCase{"all fit", 200, false, false},
                                           FitCase{"just fit", 170, false, false},
                                           FitCase{"one pixel short", 169, true, true},
                                           FitCase{"narrow", 100, true, true}));

TEST(NotebookTabRow, ScrollsOneTabAtATime) {
  HuxNotebookTabRow row;
  row.Place({40, 40, 40}, 0, 0, kCell);
  EXPECT_FALSE(row.ScrollBack());
  EXPECT_TRUE(row.ScrollForward(100));
  EXPECT_EQ(row.firstShown, 1);
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{-56, 0, 56}));
  // The second step leaves the last tab at 0 to 59. No tab remains behind it, so the third call
  // fails and leaves the row as it is.
  EXPECT_TRUE(row.ScrollForward(100));
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{-112, -56, 0}));
  EXPECT_FALSE(row.ScrollForward(100)) << "the last tab is first already";
  EXPECT_FALSE(row.CanScrollForward(200)) << "the last tab ends before the buttons";
  EXPECT_TRUE(row.ScrollBack());
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{-56, 0, 56}));
}

TEST(NotebookTabRow, PlacingKeepsTheFirstShownTabAtTheStart) {
  HuxNotebookTabRow row;
  row.firstShown = 2;
  row.Place({40, 40, 40}, 0, 0, kCell);
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{-112, -56, 0}));
  // A first shown index can outlive the tabs it was set for. With two tabs left, 9 becomes 1, so
  // the row never starts beyond its last tab.
  row.firstShown = 9;
  row.Place({40, 40}, 0, 0, kCell);
  EXPECT_EQ(row.firstShown, 1) << "taken back to the last tab";
  EXPECT_EQ(row.tabs[1].left, 0);
}

TEST(NotebookTabRow, AWiderNotebookScrollsBackWhileTheEarlierTabFits) {
  HuxNotebookTabRow row;
  row.Place({40, 40, 40}, 0, 0, kCell);
  row.ScrollForward(100);
  row.ScrollForward(100);
  HuxNotebookTabRow::Buttons buttons = row.Fit(100);
  // The last tab now ends at 59 and the back button starts at 62. One step back would move that
  // end to 115, under the buttons.
  EXPECT_EQ(row.firstShown, 2) << "no earlier tab fits beside the last and the buttons";
  EXPECT_TRUE(buttons.shown);
  EXPECT_TRUE(buttons.backEnabled);
  EXPECT_FALSE(buttons.forwardEnabled);

  // One call goes back as many tabs as fit, here from 2 to 0, since the whole row ends at 171.
  buttons = row.Fit(300);
  EXPECT_EQ(row.firstShown, 0);
  EXPECT_EQ(Lefts(row), (std::vector<int32_t>{0, 56, 112}));
  EXPECT_FALSE(buttons.shown);
}

TEST(NotebookTabRow, FindsTheTabAtAPointButNotUnderTheBackButton) {
  HuxNotebookTabRow row;
  row.Place({40, 40, 40}, 0, 0, kCell);
  HuxNotebookTabRow::Buttons buttons = row.Fit(100);
  // At width 100 the back button covers 62 to 80, so 61 is the last pixel of the second tab that
  // can be hit beside it. Pixel 57 lies in both 0 to 59 and 56 to 115, and the lower index wins.
  EXPECT_EQ(row.TabAt(10, 5, buttons), 0);
  EXPECT_EQ(row.TabAt(57, 5, buttons), 0) << "the earlier of two overlapping tabs";
  EXPECT_EQ(row.TabAt(61, 5, buttons), 1);
  EXPECT_EQ(row.TabAt(65, 10, buttons), -1) << "the back button covers it";
  EXPECT_EQ(row.TabAt(10, 30, buttons), -1) << "below the row";
  HuxNotebookTabRow empty;
  EXPECT_FALSE(empty.Fit(100).shown);
  EXPECT_EQ(empty.TabAt(1, 1, HuxNotebookTabRow::Buttons()), -1);
}

}  // namespace
