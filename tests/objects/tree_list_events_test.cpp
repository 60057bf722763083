// A shown tree list's events: keys moving the current item and scrolling
// it into view, clicks on rows and glyphs, the action and double click,
// one selected item, the scroll bars' values, rows kept filled as items
// come, and items dragged and dropped inside the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxPointerObjects.hpp"
#ifndef _WIN32
#include "platform/headless/HuxHeadless.hpp"
#endif
#include "tree_shown_support.hpp"

using treetest::NameOf;
using treetest::Send;
using treetest::ShownTree;
using treetest::Visible;

// Over the headless stand-in's windows (fake handles, text a cell wide a
// character); on real windows under Wine the same behaviour is tested by
// tests/windows/tree_windows_test.cpp.
#ifndef _WIN32
namespace {

std::vector<std::string> heard;

int32_t Record(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code == 1002 || code == 1012) heard.push_back(std::string(object->GetText()) + " " + std::to_string(code));
  return 0;
}

class TreeEvents : public ShownTree {
 protected:
  void SetUp() override {
    ShownTree::SetUp();
    heard.clear();
  }
  // The fixed tree shown, every item heard, the list holding the focus.
  void ShowFixedTree(int32_t height) {
    BuildFixedTree();
    for (HuxTreeItem* item = list.GetFirstItem(); item != nullptr; item = item->GetNextItem())
      item->SetUserFunction(Record);
    Show(height);
    list.SendSelf(S_FOCUS_GAINED);
  }
  void Click(int32_t x, int32_t y) {
    Send(list, 1003, x, y);
    Send(list, 1005, x, y);
  }
  std::string Current() { return NameOf(list.GetCurrentItem()); }
  std::string Top() { return NameOf(list.topItem); }
};

// ---------------------------------------------------------------- keys

struct KeyStep {
  int32_t key;
  const char* current;
  const char* top;
};

// Three rows of the seven visible items A A1 A2 A3 A3a B C.
constexpr KeyStep kKeySteps[] = {
    {1051, "A1", "A"},   // Down
    {1059, "A2", "A"},   // Page Down to the last row shown
    {1059, "A3a", "A2"}, // Page Down again: two rows further, brought into view
    {1051, "B", "A3"},   // Down past the bottom scrolls by one row
    {1057, "C", "A3a"},  // End
    {1050, "B", "A3a"},  // Up inside the rows shown
    {1058, "A3a", "A3a"},// Page Up to the first row shown
    {1058, "A2", "A2"},  // Page Up again: two rows back, brought into view
    {1056, "A", "A"},    // Home
    {1050, "A", "A"},    // Up from the first item stays
};

TEST_F(TreeEvents, KeysMoveTheCurrentItemAndBringItIntoView) {
  ShowFixedTree(60);
  ASSERT_EQ(Current(), "A");
  for (const KeyStep& step : kKeySteps) {
    SCOPED_TRACE(std::to_string(step.key) + " to " + step.current);
    EXPECT_EQ(Send(list, step.key), step.key);
    EXPECT_EQ(Current(), step.current);
    EXPECT_EQ(Top(), step.top);
    EXPECT_TRUE(list.IsItemLaidOut(list.GetCurrentItem()));
    // With selection type 0 the current item is the one selected.
    EXPECT_TRUE(list.GetCurrentItem()->selected);
  }
  EXPECT_EQ(Send(list, 1055), -2);  // Tab goes on to the window
  EXPECT_EQ(Send(list, 1054), -2);
}

TEST_F(TreeEvents, AnEmptyListAnswersTheMovesWithMinusOne) {
  Show(60);
  for (int32_t key : {1050, 1051, 1056, 1057, 1058, 1059}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Send(list, key), -1);
  }
}

// ---------------------------------------------------------------- pointer

TEST_F(TreeEvents, AClickOnAGlyphExpandsTheItemAndActsOnIt) {
  ShowFixedTree(200);
  // C's row is the seventh (120 to 139); its glyph box 5..17 by 123..135.
  Click(10, 128);
  EXPECT_EQ(Current(), "C");
  EXPECT_TRUE(At("C")->expanded);
  EXPECT_EQ(Visible(list), "A A1 A2 A3 A3a B C C1");
  EXPECT_TRUE(list.IsItemLaidOut(At("C1")));
  EXPECT_EQ(heard, (std::vector<std::string>{"C 1002"}));
  // A release on the text still acts, without toggling.
  Click(60, 128);
  EXPECT_TRUE(At("C")->expanded);
  EXPECT_EQ(heard.size(), 2u);
  // The click selected C and took the selection from A.
  EXPECT_TRUE(At("C")->selected);
  EXPECT_FALSE(At("A")->selected);
}

TEST_F(TreeEvents, ADoubleClickActsWithoutTogglingAndSpaceToggles) {
  ShowFixedTree(200);
  Click(60, 128);  // C current, collapsed
  heard.clear();
  EXPECT_EQ(Send(list, 1012, 60, 128), 1012);
  EXPECT_FALSE(At("C")->expanded);
  Send(list, 1012, 60, 190);  // below every row: not on the item
  EXPECT_EQ(heard, (std::vector<std::string>{"C 1012"}));
  EXPECT_EQ(Send(list, 1002), 1002);
  EXPECT_TRUE(At("C")->expanded);
  EXPECT_EQ(heard.back(), "C 1002");
}

TEST_F(TreeEvents, AHorizontallyScrolledListHitsClicksWithTheSameShift) {
  HuxScrollBar* bar = AddBar(HuxScrollBar::kHorizontal);
  ShowFixedTree(200);
  Click(2, 128);  // left of C's glyph
  EXPECT_FALSE(At("C")->expanded);
  HuxEventStruct scroll(-302, 0u, 8, 0, 40, 100, 8);
  bar->HandleEvent(scroll);
  Click(2, 128);  // 2 + 8 lies in the glyph
  EXPECT_TRUE(At("C")->expanded);
}

TEST_F(TreeEvents, ThePressMakesTheHitItemCurrentOnlyWhileTheButtonDrags) {
  ShowFixedTree(200);
  list.SendSelf(S_FOCUS_LOST);
  // Without the focus a move or release over another row changes nothing.
  Send(list, 1004, 60, 30);
  Send(list, 1005, 60, 30);
  EXPECT_EQ(Current(), "A");
  EXPECT_TRUE(heard.empty());
}

// ---------------------------------------------------------------- focus

TEST_F(TreeEvents, TheCurrentItemGainsAndLosesTheFocusWithTheList) {
  ShowFixedTree(200);
  EXPECT_TRUE(At("A")->focus);
  Click(60, 30);  // A1
  EXPECT_FALSE(At("A")->focus);
  EXPECT_TRUE(At("A1")->focus);
  list.SendSelf(S_FOCUS_LOST);
  EXPECT_FALSE(At("A1")->focus);
  // The focus bit of the palette state is the current item's alone.
  list.SendSelf(S_FOCUS_GAINED);
  EXPECT_NE(At("A1")->GetPaletteState() & 2, 0);
  At("B")->focus = 1;
  EXPECT_EQ(At("B")->GetPaletteState() & 2, 0);
}

// ---------------------------------------------------------------- scrolling

TEST_F(TreeEvents, TheVerticalBarFollowsTheRowsShown) {
  HuxScrollBar* bar = AddBar(HuxScrollBar::kVertical);
  ShowFixedTree(60);
  const HuxScrollStruct& values = bar->scrollData->scroll;
  EXPECT_EQ(values.current, 0);
  EXPECT_EQ(values.maximum, 4);  // seven visible, three shown
  EXPECT_EQ(values.showing, 3);
  Send(list, 1057);  // End
  EXPECT_EQ(values.current, 4);
  At("C")->SetExpanded(1);
  EXPECT_EQ(values.maximum, 5);
  // The bar's own scroll moves the rows.
  HuxEventStruct up(-3506, 0u, 0, 0, 0, 0, -2);
  EXPECT_EQ(list.HandleEvent(up), -3506);
  EXPECT_EQ(Top(), "A2");
  HuxEventStruct none(-300, 0u, 0, 0, 0, 0, 0);
  EXPECT_EQ(list.HandleEvent(none), -1);
  HuxEventStruct other(-305, 0u);
  EXPECT_EQ(list.HandleEvent(other), -1);
}

TEST_F(TreeEvents, CollapsingTheParentOfTheTopRowMakesItTheTopRow) {
  ShowFixedTree(60);
  HuxEventStruct down(-300, 0u, 0, 0, 0, 0, 2);
  list.HandleEvent(down);
  ASSERT_EQ(Top(), "A2");
  At("A")->SetExpanded(0);
  EXPECT_EQ(Top(), "A");
  EXPECT_EQ(NameOf(list.bottomItem), "C");
}

TEST_F(TreeEvents, AnItemAddedAtTheEndKeepsTheRowsFilledFromTheBottom) {
  for (const char* name : {"i1", "i2", "i3", "i4", "i5"}) treetest::Child(list, name);
  Show(60);
  HuxEventStruct toLast(-300, 0u, 0, 0, 0, 0, 4);
  list.HandleEvent(toLast);
  ASSERT_EQ(Top(), "i5");
  treetest::Child(list, "i6");
  EXPECT_EQ(Top(), "i4");
  EXPECT_EQ(NameOf(list.bottomItem), "i6");
}

TEST_F(TreeEvents, RemovingTheCurrentItemMakesItsReplacementCurrentAndSelected) {
  ShowFixedTree(200);
  Click(60, 100);  // B
  delete list.Subtract(At("B"));
  EXPECT_EQ(Current(), "C");
  EXPECT_TRUE(At("C")->selected);
  EXPECT_EQ(NameOf(list.bottomItem), "C");
  Click(60, 80);  // A3a
  delete At("A3")->Subtract(At("A3a"));
  EXPECT_EQ(Current(), "C");
  EXPECT_TRUE(At("C")->selected);
  EXPECT_EQ(Visible(list), "A A1 A2 A3 C");
}

TEST_F(TreeEvents, ARedisplayedItemMarksItsOwnRowOnlyWhileItIsShown) {
  ShowFixedTree(200);
  std::vector<std::string>& marked = HuxHeadless::state.windowCounts.invalidated;
  marked.clear();
  // A sub-item's row lies in the list's pixels, not below its parent's.
  At("A3a")->SendSelf(S_REDISPLAY);
  EXPECT_EQ(marked, std::vector<std::string>{"0,80,99,99"});
  marked.clear();
  At("C1")->SendSelf(S_REDISPLAY);  // inside the collapsed C
  At("A2a")->SendSelf(S_REDISPLAY);  // inside the collapsed A2
  EXPECT_TRUE(marked.empty());
  // An item added inside a collapsed one marks nothing either.
  treetest::Child(*At("C"), "C2");
  EXPECT_TRUE(marked.empty());
}

// ---------------------------------------------------------------- dragging

TEST_F(TreeEvents, ADroppedItemBecomesASubItemOfTheRowUnderThePointer) {
  list.SetMoveDraggable(1);
  ShowFixedTree(200);
  Click(60, 100);  // B
  EXPECT_EQ(Send(list, S_BEGIN_DRAG), S_BEGIN_DRAG);
  ASSERT_EQ(huxPointerObjects.dragObject, At("B"));
  EXPECT_EQ(Send(list, S_DROP_DEFAULT, 60, 30), S_DROP_MOVE);  // onto A1
  EXPECT_EQ(At("B")->parent, At("A1"));
  // A drop below every row puts it back at the top level, last.
  huxPointerObjects.dragObject = At("B");
  EXPECT_EQ(Send(list, S_DROP_MOVE, 60, 190), S_DROP_MOVE);
  EXPECT_EQ(At("B")->parent, &list);
  EXPECT_EQ(list.last, At("B"));
}

TEST_F(TreeEvents, ADropOnTheDraggedItemOrItsOwnDescendantIsRefused) {
  list.SetMoveDraggable(1);
  ShowFixedTree(200);
  huxPointerObjects.dragObject = At("A");
  EXPECT_EQ(Send(list, S_DROP_MOVE, 60, 90), -1);  // A3a, inside A
  EXPECT_EQ(Send(list, S_DROP_MOVE, 60, 10), -1);  // A itself
  EXPECT_EQ(At("A")->parent, &list);
  EXPECT_EQ(Visible(list), "A A1 A2 A3 A3a B C");
  // A copy lands as a duplicate and leaves the item where it was.
  huxPointerObjects.dragObject = At("A1");
  EXPECT_EQ(Send(list, S_DROP_COPY, 60, 120), S_DROP_COPY);  // onto C
  EXPECT_EQ(At("A1")->parent, At("A"));
  ASSERT_NE(At("C")->first, nullptr);
  EXPECT_EQ(NameOf(static_cast<HuxTreeItem*>(At("C")->last)), "A1");
  // Anything but a tree item is no drop for the tree.
  HuxTreeList other(0, 0, 5, 5);
  huxPointerObjects.dragObject = &other;
  EXPECT_EQ(Send(list, S_DROP_MOVE, 60, 10), S_DROP_MOVE);
  EXPECT_EQ(Visible(list), "A A1 A2 A3 A3a B C");
  huxPointerObjects.dragObject = nullptr;
}

}  // namespace
#endif  // _WIN32
