// A shown tree list's drawing: the connecting lines of each row on a fixed
// tree, the glyphs, only the laid-out rows that meet the region drawn, the
// background below them, no lines when they are off, and rows scrolled
// left by the horizontal bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/HuxSystemColors.hpp"
#include "tree_shown_support.hpp"

using treetest::ShownTree;
using Line = HuxTreeItem::Line;

// Over the headless stand-in's windows (fake handles, text a cell wide a
// character); on real windows under Wine the same behaviour is tested by
// tests/windows/tree_windows_test.cpp.
#ifndef _WIN32
// Found beside the line's class, so that a failure shows the coordinates.
static void PrintTo(const Line& line, std::ostream* out) {
  *out << "{" << line.x1 << "," << line.y1 << "," << line.x2 << "," << line.y2 << "}";
}

namespace {

struct LinesCase {
  const char* item;
  std::vector<Line> lines;
};

// The fixed tree with A2 expanded too: A (A1, A2 (A2a), A3 (A3a)), B, C.
// Rows of 20 pixels; a top item's glyph centre lies at 11, a sub-item's at
// 29; a non-expandable sub-item's box starts at 23, a second level's at 41.
const std::vector<LinesCase> kLines = {
    {"A", {{11, 15, 11, 19}}},
    {"A1", {{11, 29, 22, 29}, {11, 20, 11, 39}}},
    {"A2", {{29, 55, 29, 59}, {11, 49, 22, 49}, {11, 40, 11, 59}}},
    // A2 has a next sibling inside A: A's line runs through A2a's row.
    {"A2a", {{29, 69, 40, 69}, {29, 60, 29, 68}, {11, 60, 11, 79}}},
    {"A3", {{29, 95, 29, 99}, {11, 89, 22, 89}, {11, 80, 11, 88}}},
    {"A3a", {{29, 109, 40, 109}, {29, 100, 29, 108}}},
    {"B", {}},
    {"C", {}},
};

TEST_F(ShownTree, EachRowJoinsItsParentAndTheSiblingsBelow) {
  BuildFixedTree();
  At("A2")->SetExpanded(1);
  Show(200);
  for (const LinesCase& c : kLines) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(At(c.item)->ConnectingLines(0), c.lines);
    // Scrolled left, every line moves with the row.
    std::vector<Line> shifted = c.lines;
    for (Line& line : shifted) {
      line.x1 -= 7;
      line.x2 -= 7;
    }
    EXPECT_EQ(At(c.item)->ConnectingLines(-7), shifted);
  }
}

TEST_F(ShownTree, ALineToAParentAboveTheRowsShownStartsWhereItsDepthPutsItsBox) {
  BuildFixedTree();
  Show(60);  // A, A1, A2: A3 has never been given a row
  HuxEventStruct down(-300, 0u, 0, 0, 0, 0, 4);
  list.HandleEvent(down);
  ASSERT_EQ(list.topItem, At("A3a"));
  EXPECT_EQ(At("A3a")->ConnectingLines(0), (std::vector<Line>{{29, 9, 40, 9}, {29, 0, 29, 8}}));
}

TEST_F(ShownTree, TheLinesDrawnAreTheRowsLinesAndNoneWhenTheyAreOff) {
  BuildFixedTree();
  At("A2")->SetExpanded(1);
  Show(200);
  display.drawn.clear();
  HuxEventStruct redraw(S_REDISPLAY, 0u);
  list.Draw(redraw, S_REDISPLAY);
  EXPECT_EQ(objecttest::WithoutColours(Drawn("line 11,60,11,79")), std::vector<std::string>{"line 11,60,11,79 w1"});
  EXPECT_EQ(Drawn("line").size(), 14u);

  HuxTreeList plain(0, 0, 20, 10);
  plain.SetDrawLines(0);
  HuxTreeItem* top = treetest::Child(plain, "top", true);
  treetest::Child(*treetest::Child(*top, "under", true), "deep");
  top->SetExpanded(1);
  static_cast<HuxTreeItem*>(top->first)->SetExpanded(1);
  plain.SendSelf(S_MAKE_NATIVE_WINDOW);
  plain.clientRegion = HuxPixelRegion(0, 0, 99, 99);
  plain.SendSelf(S_SIZED);
  display.drawn.clear();
  plain.Draw(redraw, S_REDISPLAY);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"top", "under", "deep"}));
  EXPECT_TRUE(Drawn("line").empty());
}

TEST_F(ShownTree, AnExpandedItemShowsCompressAndACollapsedOneExpandCentredInTheirBoxes) {
  BuildFixedTree();
  Show(200);
  display.drawn.clear();
  HuxEventStruct redraw(S_REDISPLAY, 0u);
  list.Draw(redraw, S_REDISPLAY);
  // A's box: 5..17 across, 3..15 down its row; A2's: 23..35, row 2.
  const std::vector<std::string> glyphs = Drawn("compress");
  EXPECT_EQ(glyphs, (std::vector<std::string>{"compress 7,5", "compress 25,65"}));
  EXPECT_EQ(Drawn("expand"), (std::vector<std::string>{"expand 25,45", "expand 7,125"}));
}

TEST_F(ShownTree, OnlyTheLaidOutRowsThatMeetTheRegionAreDrawnThenTheSpaceBelow) {
  BuildFixedTree();
  Show(100);  // five rows: A to A3a
  display.drawn.clear();
  const int64_t before = list.rowsDrawn;
  // A paint of rows 1 and 2 only.
  HuxEventStruct paint(S_REDISPLAY, 0u, 2, 0, 25, 99, 45);
  list.Draw(paint, S_REDISPLAY);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(list.rowsDrawn - before, 2);

  // Rows that end above the bottom leave the rest to the background.
  At("A")->SetExpanded(0);  // A, B, C: 60 pixels of 100
  display.drawn.clear();
  HuxEventStruct whole(S_REDISPLAY, 0u);
  list.Draw(whole, S_REDISPLAY);
  EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_FALSE(display.drawn.empty());
  EXPECT_EQ(objecttest::WithoutColours({display.drawn.back()}), std::vector<std::string>{"rect 0,60,99,99 w0 fill1"});
}

TEST_F(ShownTree, ANewTextIsDrawnInItsRowOnlyWhileTheRowIsShown) {
  BuildFixedTree();
  Show(60);  // A, A1, A2
  display.drawn.clear();
  At("A1")->SetText("First");
  EXPECT_EQ(TextsDrawn(), std::vector<std::string>{"First"});
  // Only the text part is drawn again: its old place refilled, no glyph,
  // no line.
  EXPECT_TRUE(Drawn("line").empty());
  ASSERT_FALSE(Drawn("rect").empty());
  EXPECT_EQ(objecttest::WithoutColours(Drawn("rect"))[0], "rect 22,20,99,39 w0 fill1");
  display.drawn.clear();
  At("B")->SetText("Second");
  EXPECT_TRUE(display.drawn.empty());
}

TEST_F(ShownTree, AnEmptyListDrawsOnlyItsBackground) {
  Show(100);
  display.drawn.clear();
  HuxEventStruct redraw(S_REDISPLAY, 0u);
  list.Draw(redraw, S_REDISPLAY);
  EXPECT_EQ(objecttest::WithoutColours(display.drawn), std::vector<std::string>{"rect 0,0,99,99 w0 fill1"});
}

TEST_F(ShownTree, AHorizontallyScrolledRowDrawsItsTextShiftedLeft) {
  HuxScrollBar* bar = AddBar(HuxScrollBar::kHorizontal);
  treetest::Child(list, "only");
  Show(100);
  display.drawn.clear();
  HuxEventStruct redraw(S_REDISPLAY, 0u);
  list.Draw(redraw, S_REDISPLAY);
  // The text box starts at 5, widened one pixel left; the text is a cell
  // (8 pixels) a character and a cell (20) high.
  ASSERT_EQ(Drawn("text").size(), 1u);
  EXPECT_EQ(Drawn("text")[0].substr(0, 20), "text 4,0,36,19 \"only");
  HuxEventStruct scroll(-302, 0u, 3, 0, 40, 100, 8);
  bar->HandleEvent(scroll);
  display.drawn.clear();
  list.Draw(redraw, S_REDISPLAY);
  EXPECT_EQ(Drawn("text")[0].substr(0, 20), "text 1,0,33,19 \"only");
}

TEST_F(ShownTree, ASelectedItemIsDrawnInTheHighlightColours) {
  treetest::Child(list, "one");
  treetest::Child(list, "two");
  Show(100);
  const HuxPaletteStruct selected = At("one")->ResolvePalette(8, At("one")->GetPaletteState());
  const HuxPaletteStruct plain = At("two")->ResolvePalette(8, At("two")->GetPaletteState());
  // The first item is current and selected with selection type 0.
  EXPECT_TRUE(At("one")->selected);
  EXPECT_FALSE(At("two")->selected);
  const int32_t colours[4] = {selected.rgbForeground, selected.rgbBackground, plain.rgbForeground,
                              plain.rgbBackground};
  const int32_t expected[4] = {static_cast<int32_t>(HuxGetSystemColor(14)), static_cast<int32_t>(HuxGetSystemColor(13)),
                               static_cast<int32_t>(HuxGetSystemColor(8)), static_cast<int32_t>(HuxGetSystemColor(5))};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(colours[i], expected[i]) << i;
}

}  // namespace
#endif  // _WIN32
