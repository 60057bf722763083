// The tree list and its items: the walks on one fixed tree, the kept count
// of visible items, sorting at every depth, the boxes inside a row, the
// layout of the shown rows, paging, scrolling, hit tests and drops.
#include <gtest/gtest.h>

#include <string>

#include "../objects/button_test_support.hpp"
#include "tree_test_support.hpp"

using treetest::Child;
using treetest::Item;
using treetest::NameOf;
using treetest::TreeTest;
using treetest::Visible;
using treetest::Walk;

namespace {

// ---------------------------------------------------------------- walks

struct WalkCase {
  // Items are given by name, and "-" is what NameOf writes for a null answer.
  const char* item;
  // The visible walks skip whatever lies inside a collapsed item; next and previous below go
  // through hidden items too.
  const char* nextVisible;
  const char* previousVisible;
  const char* next;
  const char* previous;
  // Both descendant walks answer the item itself when there is nothing further down, so neither
  // expects a null here.
  const char* lastVisibleDescendant;
  const char* lastDescendant;
  int32_t depth;
};

// A2 is collapsed, which is where the walks part: its next visible item is A3, but its next item
// is the hidden A2a. Backwards from A3 it is the same, A2 against A2a. Hidden items can be asked
// as well: from A2a the next visible item is A3, and from C1 the previous visible one is C.
constexpr WalkCase kWalks[] = {
    {"A", "A1", "-", "A1", "-", "A3a", "A3a", 0},
    {"A1", "A2", "A", "A2", "A", "A1", "A1", 1},
    {"A2", "A3", "A1", "A2a", "A1", "A2", "A2a", 1},
    {"A2a", "A3", "A2", "A3", "A2", "A2a", "A2a", 2},
    {"A3", "A3a", "A2", "A3a", "A2a", "A3a", "A3a", 1},
    {"A3a", "B", "A3", "B", "A3", "A3a", "A3a", 2},
    {"B", "C", "A3a", "C", "A3a", "B", "B", 0},
    {"C", "-", "B", "C1", "B", "C", "C1", 0},
    {"C1", "-", "C", "-", "C", "C1", "C1", 1},
};

// The name lookup is asserted before use, because a null item would crash the remaining checks
// instead of reporting a failed case.
TEST_F(TreeTest, EachWalkOfTheFixedTreeAnswersItsNeighbour) {
  BuildFixedTree();
  for (const WalkCase& c : kWalks) {
    SCOPED_TRACE(c.item);
    HuxTreeItem* item = At(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(NameOf(item->GetNextVisibleItem()), c.nextVisible);
    EXPECT_EQ(NameOf(item->GetPreviousVisibleItem()), c.previousVisible);
    EXPECT_EQ(NameOf(item->GetNextItem()), c.next);
    EXPECT_EQ(NameOf(item->GetPreviousItem()), c.previous);
    EXPECT_EQ(NameOf(item->GetLastVisibleDescendant()), c.lastVisibleDescendant);
    EXPECT_EQ(NameOf(item->GetLastDescendant()), c.lastDescendant);
    EXPECT_EQ(item->GetDepth(), c.depth);
    EXPECT_EQ(item->GetTreeList(), &list);
  }
}

// The empty list is asked first, as each query must cope with having no first item. Afterwards the
// two ends differ: C is collapsed, so the last item is C1 while the last visible one is C, and 9
// items in all leave 7 visible.
TEST_F(TreeTest, TheListWalksFromItsFirstItem) {
  EXPECT_EQ(list.GetFirstItem(), nullptr);
  EXPECT_EQ(list.GetLastItem(), nullptr);
  EXPECT_EQ(list.GetLastVisibleItem(), nullptr);
  EXPECT_EQ(list.CountVisibleItems(), 0);
  BuildFixedTree();
  EXPECT_EQ(Visible(list), "A A1 A2 A3 A3a B C");
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "A A1 A2 A2a A3 A3a B C C1");
  EXPECT_EQ(NameOf(list.GetLastItem()), "C1");
  EXPECT_EQ(NameOf(list.GetLastVisibleItem()), "C");
  EXPECT_EQ(list.CountVisibleItems(), 7);
}

// The current sub-items form a chain, here A to A2 to A2a. The full walk follows it to its end,
// while the visible one stops at the first collapsed item on the way. An item with no current
// sub-item answers itself.
TEST_F(TreeTest, CurrentDescendantsFollowTheCurrentSubItems) {
  BuildFixedTree();
  HuxTreeItem* a = At("A");
  a->current = At("A2");
  At("A2")->current = At("A2a");
  EXPECT_EQ(NameOf(a->GetCurrentDescendant()), "A2a");
  EXPECT_EQ(NameOf(a->GetVisibleCurrentDescendant()), "A2") << "A2 is collapsed";
  EXPECT_EQ(NameOf(At("B")->GetCurrentDescendant()), "B");
}

// Depth counts the tree items above, so it needs no list: the loose item is at 0 and its sub-item
// at 1. The visible walk still respects the collapsed state outside a list.
TEST_F(TreeTest, AnItemOutsideATreeListHasNoListAndDepthZero) {
  std::unique_ptr<HuxTreeItem> loose(Item("loose", true));
  HuxTreeItem* sub = Child(*loose, "sub");
  EXPECT_EQ(loose->GetTreeList(), nullptr);
  EXPECT_EQ(loose->GetDepth(), 0);
  EXPECT_EQ(sub->GetDepth(), 1);
  EXPECT_EQ(NameOf(loose->GetNextVisibleItem()), "-") << "collapsed: its sub-item is skipped";
  EXPECT_EQ(NameOf(loose->GetNextItem()), "sub");
}

// ---------------------------------------------------------------- the kept count

// Whatever the order of building and changing, the kept count is the one a
// walk finds.
TEST_F(TreeTest, TheVisibleCountFollowsEveryChange) {
  BuildFixedTree();
  // The kept count is read into a variable before the recount runs, so the recount cannot
  // influence the value it is compared with.
  auto expectCounted = [&](const char* step) {
    SCOPED_TRACE(step);
    int32_t kept = list.CountVisibleItems();
    EXPECT_EQ(kept, list.RecountVisibleItems());
  };
  // The visible count should run 7, 8 with C expanded, 8 after the hidden A2b, 9 with C2, 5 once A
  // hides A1, A2, A3 and A3a, 5 after the hidden A3b, 10 when A expands again, 7 without A3 and
  // its two sub-items, 9 with D and D1, and 6 without A, A1 and A2.
  expectCounted("built");
  At("C")->SetExpanded(1);
  expectCounted("C expanded");
  Child(*At("A2"), "A2b");
  expectCounted("added inside a collapsed item");
  Child(*At("C"), "C2", true);
  expectCounted("added inside an expanded item");
  At("A")->SetExpanded(0);
  expectCounted("A collapsed");
  Child(*At("A3"), "A3b");
  expectCounted("added below a collapsed ancestor");
  At("A")->SetExpanded(1);
  expectCounted("A expanded again");
  // Subtract hands the detached item back and the test deletes it, so the count must already be
  // right when the whole subtree leaves at once.
  delete At("A")->Subtract(At("A3"));
  expectCounted("A3 removed");
  // D is expanded before it belongs to any list, so adding it must bring in its visible sub-item
  // as well: the count rises by 2, not by 1.
  HuxTreeItem* built = Item("D", true);
  Child(*built, "D1");
  built->SetExpanded(1);
  list.Add(built);
  expectCounted("a subtree built outside added");
  delete list.Subtract(At("A"));
  expectCounted("A removed");
  EXPECT_EQ(Visible(list), "B C C1 C2 D D1");
  list.DeleteAll();
  EXPECT_EQ(list.CountVisibleItems(), 0);
}

// The setters answer the state in force afterwards, not whether they succeeded: B cannot expand
// and answers 0, while C toggles to 1 and back to 0.
TEST_F(TreeTest, OnlyAnExpandableItemExpands) {
  BuildFixedTree();
  EXPECT_EQ(At("B")->SetExpanded(1), 0);
  EXPECT_EQ(At("C")->ToggleExpanded(), 1);
  EXPECT_EQ(Visible(list), "A A1 A2 A3 A3a B C C1");
  EXPECT_EQ(At("C")->ToggleExpanded(), 0);
  EXPECT_EQ(list.CountVisibleItems(), 7);
}

// A refused Add still returns the object it was given, so the return value does not show the
// refusal; only the parent left null does. The test therefore keeps ownership of the object.
TEST_F(TreeTest, AnItemTakesOnlyTreeItems) {
  BuildFixedTree();
  auto other = std::make_unique<HuxWindowObject>(0, 0, 5, 1);
  EXPECT_EQ(At("A")->Add(other.get()), other.get());
  EXPECT_EQ(other->parent, nullptr);
}

// The path names one item per level, joined by "~", so "A~A2" leads to the A2 below A.
TEST_F(TreeTest, AddItemFindsItsParentByName) {
  BuildFixedTree();
  HuxTreeItem* sub = Item("A2b");
  EXPECT_EQ(list.AddItem("A~A2", sub), sub);
  EXPECT_EQ(sub->parent, At("A2"));
  HuxTreeItem* top = Item("E");
  EXPECT_EQ(list.AddItem("", top), top);
  EXPECT_EQ(top->parent, &list);
  HuxTreeItem* byList = Item("F");
  list.SetStringID("tree");
  EXPECT_EQ(list.AddItem("tree", byList), byList) << "the name of the list itself";
  EXPECT_EQ(byList->parent, &list);
  // When no parent is found the answer is null and the item stays with the caller, which is why
  // this one is held by a unique_ptr while the added ones are not.
  std::unique_ptr<HuxTreeItem> lost(Item("lost"));
  EXPECT_EQ(list.AddItem("nowhere", lost.get()), nullptr);
  EXPECT_EQ(lost->parent, nullptr);
}

// A current item may be lost because an ancestor is removed. The replacement is then sought from
// the removed item, not from the current one: with A3a current and A3 removed, A3 has no next
// sibling, so the walk goes on past its subtree to B.
TEST_F(TreeTest, TheFirstItemAddedBecomesCurrentAndARemovedCurrentIsReplaced) {
  BuildFixedTree();
  EXPECT_EQ(NameOf(list.GetCurrentItem()), "A");
  list.SetCurrentItem(At("A3a"));
  delete At("A")->Subtract(At("A3"));
  EXPECT_EQ(NameOf(list.GetCurrentItem()), "B") << "no next sibling: the item after its subtree";
  list.SetCurrentItem(At("A1"));
  delete At("A")->Subtract(At("A1"));
  EXPECT_EQ(NameOf(list.GetCurrentItem()), "A2") << "the next sibling";
  // The current item is hidden in the collapsed A2 and two levels below the item removed; A's next
  // sibling B still takes over.
  list.SetCurrentItem(At("A2a"));
  delete list.Subtract(At("A"));
  EXPECT_EQ(NameOf(list.GetCurrentItem()), "B");
}

// ---------------------------------------------------------------- sorting

TEST_F(TreeTest, AutoSortKeepsEveryDepthInTextOrder) {
  // Switching the sorting on orders what is already there at both depths; later additions are then
  // put in their sorted place.
  HuxTreeItem* b = Child(list, "b", true);
  Child(*b, "y");
  Child(*b, "x");
  Child(list, "a");
  list.SetAutoSort(1);
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "a b x y");
  Child(list, "B");
  Child(*b, "w");
  Child(*b, nullptr);
  // This item joins after the sorting was switched on, yet its own sub-items are sorted too, so an
  // added item must take over the compare function.
  HuxTreeItem* c = Child(*b, "c", true);
  Child(*c, "2");
  Child(*c, "1");
  // Byte order: capitals first; an item without text before every other.
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "B a b (none) c 1 2 w x y");
}

// Switching off clears only the list's own compare function. Items that received one keep it, so z
// and m under b still come out sorted, while a new top-level item is simply appended.
TEST_F(TreeTest, AutoSortOffLeavesTheItemsTheirCompare) {
  HuxTreeItem* b = Child(list, "b", true);
  list.SetAutoSort(1);
  list.SetAutoSort(0);
  EXPECT_EQ(list.compareFunction, nullptr);
  EXPECT_EQ(b->compareFunction, &HuxWindow::CompareByText);
  Child(*b, "z");
  Child(*b, "m");
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "b m z");
  Child(list, "a");
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "b m z a") << "the list itself no longer sorts";
}

// The new item is added last and sorted to the front, so the top-level items change position while
// the current item, two levels down, must stay the same object.
TEST_F(TreeTest, SortingKeepsTheCurrentItem) {
  BuildFixedTree();
  list.SetCurrentItem(At("A3a"));
  Child(list, "0");
  list.SetAutoSort(1);
  EXPECT_EQ(NameOf(list.GetCurrentItem()), "A3a");
  EXPECT_EQ(Visible(list), "0 A A1 A2 A3 A3a B C");
}

// ---------------------------------------------------------------- boxes

struct BoxCase {
  const char* what;
  int32_t depth;
  bool expandable;
  int32_t bitmapWidth;  // 0: no bitmap
  int32_t bitmapHeight;
  int32_t textWidth;
  // Left, top, right and bottom, all inclusive. The box is 13 by 13 pixels for an expandable item;
  // for a plain one it shrinks to a single point, which still marks where the next box starts.
  const char* glyph;
  // All four corners are -1 when the item has no bitmap.
  const char* bitmap;
  // A text of width 0 has its right edge one less than its left, as in 41 to 40.
  const char* text;
};

// Rows (0, 40, 99, 59); 18 pixels a level.
constexpr BoxCase kBoxes[] = {
    {"top, expandable, bitmap", 0, true, 16, 16, 30, "5,43,17,55", "22,42,37,57", "42,40,71,59"},
    {"top, plain", 0, false, 0, 0, 30, "5,49,5,49", "-1,-1,-1,-1", "5,40,34,59"},
    {"depth 1, plain, bitmap of odd height", 1, false, 9, 9, 10, "23,49,23,49", "23,45,31,53", "36,40,45,59"},
    {"depth 2, expandable", 2, true, 0, 0, 1, "41,43,53,55", "-1,-1,-1,-1", "58,40,58,59"},
    {"depth 2, no text", 2, false, 0, 0, 0, "41,49,41,49", "-1,-1,-1,-1", "41,40,40,59"},
};

std::string Corners(const HuxRegionStruct& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// In the first case the glyph box spans 5 to 17, the bitmap starts at 17 + 5 = 22 and ends at 37,
// and the text starts at 37 + 5 = 42. At depth 1 all of it moves 18 to the right. A plain item has
// no gap after its point, so its bitmap or text starts right there. An odd height is centred
// rounding down: (20 - 9) / 2 = 5 puts the bitmap at 45.
TEST_F(TreeTest, BoxesInARowFollowDepthGlyphAndBitmap) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.what);
    HuxWindow* parent = &list;
    // Nests one expandable parent per level, so the item's depth equals the case's depth.
    for (int32_t d = 0; d < c.depth; ++d) parent = Child(*parent, "level", true);
    HuxTreeItem* item = Child(*parent, "item", c.expandable);
    if (c.bitmapWidth > 0) item->SetNormalBitmap(buttontest::Bitmap(c.bitmapWidth, c.bitmapHeight));
    HuxRegionStruct row;
    row.left = 0;
    row.top = 40;
    row.right = 99;
    row.bottom = 59;
    // The row is passed in and kept whole as the item's region at every depth; only the boxes
    // inside it are indented.
    item->PlaceInRow(row, c.textWidth);
    EXPECT_EQ(Corners(item->region), "0,40,99,59");
    EXPECT_EQ(Corners(item->glyphRegion), c.glyph);
    EXPECT_EQ(Corners(item->bitmapRegion), c.bitmap);
    EXPECT_EQ(Corners(item->textRegion), c.text);
    // Each case builds its chain from the list itself, so the items of the last one are cleared
    // away; the item pointer must not be used after this.
    list.DeleteAll();
  }
}

// ---------------------------------------------------------------- layout and paging

int32_t TextLength(HuxTreeItem& item) { return static_cast<int32_t>(NameOf(&item).size()) * 10; }

// Rows are 20 pixels high, so a height of 50 holds two whole rows and 10 pixels of a third. The
// cut row is laid out and becomes the bottom item, but RowsShown leaves it out.
TEST_F(TreeTest, TheLayoutGivesRowsOnlyToTheItemsThatFit) {
  BuildFixedTree();
  SetClientHeight(50);
  list.LayOutItems(nullptr, TextLength);
  EXPECT_EQ(NameOf(list.topItem), "A");
  EXPECT_EQ(NameOf(list.bottomItem), "A2") << "the third row is cut by the bottom";
  EXPECT_EQ(list.rowsLaidOut, 3);
  EXPECT_EQ(Corners(At("A2")->region), "0,40,99,59");
  // A2 is at depth 1, so its glyph box starts at 18 + 5 = 23 and its text 17 further on at 40.
  // TextLength gives 10 pixels a character, 20 for "A2", which ends the box at 59.
  EXPECT_EQ(At("A2")->textRegion.right, 18 + 5 + 17 + 20 - 1);
  EXPECT_TRUE(list.IsItemLaidOut(At("A1")));
  EXPECT_FALSE(list.IsItemLaidOut(At("A3")));
  EXPECT_EQ(list.RowsShown(), 2);
  // From a shown row, only the rows below it are given again.
  list.LayOutItems(At("A1"), TextLength);
  // The counter adds up over all layouts: 3 rows from the first, then A1 and A2 again.
  EXPECT_EQ(list.rowsLaidOut, 5);
  EXPECT_EQ(Corners(At("A1")->region), "0,20,99,39");
}

// Seven rows take 140 of the 400 pixels, so the layout runs out of items before it runs out of
// room and there is nothing to scroll.
TEST_F(TreeTest, AShortTreeEndsTheLayoutAtItsLastVisibleItem) {
  BuildFixedTree();
  SetClientHeight(400);
  list.LayOutItems(nullptr);
  EXPECT_EQ(NameOf(list.bottomItem), "C");
  EXPECT_EQ(list.rowsLaidOut, 7);
  EXPECT_EQ(list.ComputeVerticalScroll().maximum, 0);
}

// Without a top row each of these calls must answer null or 0 instead of following a null item.
TEST_F(TreeTest, AnEmptyListLaysOutNothingAndHasNoPageTarget) {
  SetClientHeight(50);
  list.LayOutItems(nullptr);
  EXPECT_EQ(list.topItem, nullptr);
  EXPECT_EQ(list.bottomItem, nullptr);
  EXPECT_EQ(list.PageTarget(1), nullptr);
  EXPECT_EQ(list.ScrollRows(3), 0);
  EXPECT_EQ(list.HitTest(5, 5), nullptr);
}

struct PageCase {
  const char* current;
  // Non-zero pages down, 0 pages up.
  uint8_t forward;
  const char* target;
};

// Rows shown: 3 (60 pixels), laid out A A1 A2; a page moves 2 items.
constexpr PageCase kPages[] = {
    {"A", 1, "A2"},  {"A1", 1, "A2"}, {"A2", 1, "A3a"}, {"A1", 0, "A"},
    {"A", 0, "A"},   {"A2", 0, "A"},
};

// From A or A1 a page down stops at A2, the last row shown. From A2 itself it goes two visible
// items further, over A3 to A3a. A page up from the first item stays there.
TEST_F(TreeTest, PagingMovesToTheEdgeRowFirstThenAPageOn) {
  BuildFixedTree();
  SetClientHeight(60);
  list.LayOutItems(nullptr);
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(std::string(c.current) + (c.forward ? " down" : " up"));
    list.SetCurrentItem(At(c.current));
    EXPECT_EQ(NameOf(list.PageTarget(c.forward)), c.target);
  }
  // Four rows down makes A3a the top row, so A3a, B and C fill the 60 pixels and C is both the
  // last row and the last item.
  list.ScrollRows(4);
  list.SetCurrentItem(At("C"));
  EXPECT_EQ(NameOf(list.bottomItem), "C");
  EXPECT_EQ(NameOf(list.PageTarget(1)), "C") << "a page down stops at the last item";
}

// ---------------------------------------------------------------- scrolling

TEST_F(TreeTest, TheRowScrollClampsItsDeltaSoTheFirstShownItemIsNeverNull) {
  // The answer is the distance really scrolled. Seven visible items allow at most 6 rows down,
  // which leaves C alone at the top with empty space below it; the way back is limited to -6 in
  // the same manner.
  BuildFixedTree();
  SetClientHeight(40);
  list.LayOutItems(nullptr);
  EXPECT_EQ(list.ScrollRows(100), 6);
  ASSERT_NE(list.topItem, nullptr);
  EXPECT_EQ(NameOf(list.topItem), "C");
  EXPECT_EQ(NameOf(list.bottomItem), "C");
  EXPECT_EQ(list.ScrollRows(1), 0) << "nothing is below the last item";
  EXPECT_EQ(list.ScrollRows(-100), -6);
  EXPECT_EQ(NameOf(list.topItem), "A");
  EXPECT_EQ(list.ScrollRows(-1), 0);
  EXPECT_EQ(list.ScrollRows(0), 0);
}

TEST_F(TreeTest, ARowScrollLaysOutOnlyTheShownRows) {
  BuildFixedTree();
  SetClientHeight(40);
  list.LayOutItems(nullptr);
  // The counter is never reset, so only its growth shows the cost of the scroll: two rows for a
  // client of 40 pixels, however many items were passed over.
  int64_t before = list.rowsLaidOut;
  EXPECT_EQ(list.ScrollRows(2), 2);
  EXPECT_EQ(list.rowsLaidOut - before, 2);
  EXPECT_EQ(NameOf(list.topItem), "A2");
  EXPECT_EQ(NameOf(list.bottomItem), "A3");
  EXPECT_EQ(Corners(At("A2")->region), "0,0,99,19");
}

struct CheckCase {
  const char* current;
  // Rows to scroll, negative for upwards, and 0 when the item is already shown whole or lies
  // inside a collapsed one.
  int32_t delta;
};

// Client of 50 pixels with A1 first: A1, A2 shown whole, A3 cut.
constexpr CheckCase kChecks[] = {
    {"A1", 0}, {"A2", 0}, {"A3", 1}, {"C", 4}, {"A", -1}, {"A2a", 0},
};

// Two whole rows fit. C is the seventh visible item, so B, the sixth, has to be on top to show it;
// from A1, the second, that is 4 rows. The check only reports its delta, so every case is measured
// from the same top row.
TEST_F(TreeTest, TheScrollCheckBringsTheCurrentItemIntoView) {
  BuildFixedTree();
  SetClientHeight(50);
  list.LayOutItems(nullptr);
  list.ScrollRows(1);
  ASSERT_EQ(NameOf(list.topItem), "A1");
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.current);
    list.SetCurrentItem(At(c.current));
    EXPECT_EQ(list.ScrollCheckDelta(), c.delta);
  }
}

// The maximum is the visible count less the whole rows shown: 7 - 2 = 5 at first, and 3 - 2 = 1
// once A is collapsed.
TEST_F(TreeTest, TheVerticalBarFollowsTheRowsAndTheCount) {
  BuildFixedTree();
  SetClientHeight(50);
  list.LayOutItems(nullptr);
  HuxTreeList::VerticalScroll values = list.ComputeVerticalScroll();
  EXPECT_EQ(values.current, 0);
  EXPECT_EQ(values.showing, 2) << "the cut row does not count";
  EXPECT_EQ(values.maximum, 5);
  list.ScrollRows(3);
  EXPECT_EQ(list.ComputeVerticalScroll().current, 3);
  At("A")->SetExpanded(0);
  EXPECT_EQ(NameOf(list.topItem), "A") << "collapsing the parent of the top row makes it the top row";
  // The collapse has already corrected the top row, but the rows must be laid out again before the
  // bar's values are read.
  list.LayOutItems(nullptr);
  values = list.ComputeVerticalScroll();
  EXPECT_EQ(values.current, 0);
  EXPECT_EQ(values.maximum, 3 - 2);
}

TEST_F(TreeTest, ACollapseForgetsTheRowsItHides) {
  BuildFixedTree();
  SetClientHeight(50);
  list.LayOutItems(nullptr);
  ASSERT_EQ(NameOf(list.bottomItem), "A2");
  At("A")->SetExpanded(0);
  // Null here means that the end of the layout is unknown, so B does not count as laid out,
  // although it is now the second visible item, until the next layout.
  EXPECT_EQ(list.bottomItem, nullptr) << "the bottom row was inside the collapsed item";
  EXPECT_FALSE(list.IsItemLaidOut(At("B")));
  // A kept its row at 0 to 19, so the layout can resume at B, which takes 20 to 39.
  list.LayOutItems(At("B"));
  EXPECT_EQ(Visible(list), "A B C");
  EXPECT_EQ(NameOf(list.bottomItem), "C");
  EXPECT_EQ(Corners(At("B")->region), "0,20,99,39");
}

TEST_F(TreeTest, TheHorizontalMaximumIsTheWidestShownTextBeyondTheClient) {
  BuildFixedTree();
  SetClientHeight(400);
  // Among the visible items only A3a is at depth 2. A2a would be as wide, but it is hidden in the
  // collapsed A2 and must not count.
  list.LayOutItems(nullptr, [](HuxTreeItem& item) { return item.GetDepth() == 2 ? 100 : 10; });
  // A3a: 36 + 5 + 100 - 1 = 140 against a width of 100.
  EXPECT_EQ(list.HorizontalScrollMaximum(), 41);
}

// ---------------------------------------------------------------- pointer

TEST_F(TreeTest, AHitFindsTheLaidOutRowUnderThePoint) {
  BuildFixedTree();
  SetClientHeight(50);
  list.LayOutItems(nullptr);
  EXPECT_EQ(NameOf(list.HitTest(50, 0)), "A");
  EXPECT_EQ(NameOf(list.HitTest(50, 39)), "A1");
  EXPECT_EQ(NameOf(list.HitTest(0, 45)), "A2");
  EXPECT_EQ(list.HitTest(50, 60), nullptr) << "below the last laid-out row";
  EXPECT_EQ(list.HitTest(100, 5), nullptr);
  EXPECT_TRUE(HuxTreeList::HitsGlyph(*At("A"), 5, 3));
  EXPECT_TRUE(HuxTreeList::HitsGlyph(*At("A"), 17, 15));
  EXPECT_FALSE(HuxTreeList::HitsGlyph(*At("A"), 18, 10));
  // The point asked for is exactly the single-pixel glyph region of the plain A1, so the answer
  // must come from the item not being expandable, not from the region alone.
  EXPECT_FALSE(HuxTreeList::HitsGlyph(*At("A1"), 23, 29)) << "an item that cannot expand has no glyph";
}

// ---------------------------------------------------------------- drops

TEST_F(TreeTest, ADropOnTheDraggedItemOrItsOwnDescendantIsRefused) {
  BuildFixedTree();
  const std::string before = Walk(list, &HuxTreeItem::GetNextItem);
  for (const char* target : {"A", "A3", "A3a", "A2a"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(list.DropItem(At("A"), At(target), 0), nullptr);
    EXPECT_EQ(list.DropItem(At("A"), At(target), 1), nullptr);
  }
  EXPECT_FALSE(HuxTreeList::CanDropOn(*At("A3"), At("A3a")));
  // The other direction is allowed: a sub-item may be dropped on its own parent.
  EXPECT_TRUE(HuxTreeList::CanDropOn(*At("A3a"), At("A3")));
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), before);
  EXPECT_EQ(list.CountVisibleItems(), 7);
}

// A dropped item goes after the target's existing sub-items and takes its own along, so A3 lands
// behind C1 with A3a below it. Null and the list itself both mean the top level as a target.
TEST_F(TreeTest, AMoveOrCopyLandsOnTheTargetOrAtTheTopLevel) {
  BuildFixedTree();
  At("C")->SetExpanded(1);
  EXPECT_EQ(list.DropItem(At("A3"), At("C"), 0), At("A3"));
  EXPECT_EQ(Walk(list, &HuxTreeItem::GetNextItem), "A A1 A2 A2a B C C1 A3 A3a");
  HuxTreeItem* copy = list.DropItem(At("B"), nullptr, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, At("B"));
  EXPECT_EQ(copy->parent, &list);
  EXPECT_EQ(Visible(list), "A A1 A2 B C C1 A3 A3a B");
  // This item was hidden in the collapsed A2 and becomes visible by the move, so the kept count
  // has to grow although no item was added to the tree.
  EXPECT_EQ(list.DropItem(At("A2a"), &list, 0), At("A2a"));
  EXPECT_EQ(Visible(list), "A A1 A2 B C C1 A3 A3a B A2a");
  EXPECT_EQ(list.CountVisibleItems(), list.RecountVisibleItems());
}

// ---------------------------------------------------------------- settings and data

TEST_F(TreeTest, TheListAndItsItemsPinTheirSettings) {
  EXPECT_TRUE(list.IsA(HuxTreeList::listID));
  EXPECT_TRUE(list.IsA(HuxWindow::classID));
  EXPECT_EQ(list.bordered, 1);
  EXPECT_EQ(list.drawLines, 1);
  EXPECT_EQ(list.SetDestroyable(1), 0);
  EXPECT_EQ(list.SetSizeable(1), 0);
  EXPECT_EQ(list.SetMoveDraggable(1), 1) << "a tree list may be dragged";
  std::unique_ptr<HuxTreeItem> item(Item("x"));
  EXPECT_EQ(item->ownOSWindow, 0);
  EXPECT_EQ(item->SetBordered(1), 0);
  EXPECT_EQ(item->SetAcceptDrop(1), 0);
  EXPECT_EQ(item->SetParentDrawFocus(1), 1);
  EXPECT_EQ(item->IsMoveDraggable(), 0) << "no tree list to ask";
  // The list takes over the item here. It then answers as draggable only because the list was made
  // so above: the item asks its tree list and keeps no setting of its own.
  list.Add(item.release());
  EXPECT_EQ(At("x")->IsMoveDraggable(), 1);
}

// The two colours change places when the state contains 8: state 32 has 9 as foreground, while 40,
// which is 32 + 8, has 4. The background turns from 4 to 9 in the same way between states 0 and 8.
TEST_F(TreeTest, SelectedRowsTakeTheColoursTheOtherWayRound) {
  list.SetBackgroundColor(4, 1);
  list.SetTextColor(9, 0);
  ASSERT_NE(list.paletteData, nullptr);
  EXPECT_EQ(list.paletteData->GetPalette(2, 0).colorBackground, 4);
  EXPECT_EQ(list.paletteData->GetPalette(8, 40).colorForeground, 4);
  EXPECT_EQ(list.paletteData->GetPalette(8, 32).colorForeground, 9);
  EXPECT_EQ(list.paletteData->GetPalette(2, 8).colorBackground, 9);
}

TEST_F(TreeTest, TheClassGlyphsAreABoxWithTheirSign) {
  std::unique_ptr<HuxTreeItem> item(Item("x"));
  ASSERT_NE(HuxTreeItem::expand, nullptr);
  ASSERT_NE(HuxTreeItem::compress, nullptr);
  // The glyphs are 9 pixels wide and stored row by row, so row 4, column 2 is entry 38.
  auto pixel = [](HuxBitmapData* glyph, int r, int c) { return glyph->image.array[r * 9 + c]; };
  // Both glyphs share the frame and the horizontal stroke, which spans columns 2 to 6 of row 4.
  // They are not destroyable because they belong to the class, so no single item may delete them.
  for (HuxBitmapData* glyph : {HuxTreeItem::expand, HuxTreeItem::compress}) {
    EXPECT_EQ(glyph->destroyable, 0);
    EXPECT_EQ(pixel(glyph, 0, 0), 8);
    EXPECT_EQ(pixel(glyph, 8, 4), 8);
    EXPECT_EQ(pixel(glyph, 1, 1), 0xFF);
    EXPECT_EQ(pixel(glyph, 4, 1), 0xFF);
    EXPECT_EQ(pixel(glyph, 4, 2), 0);
    EXPECT_EQ(pixel(glyph, 4, 6), 0);
    EXPECT_EQ(pixel(glyph, 4, 7), 0xFF);
  }
  // Only the vertical stroke in column 4 tells the two apart; it starts at row 2, leaving row 1
  // blank inside the frame.
  EXPECT_EQ(pixel(HuxTreeItem::expand, 2, 4), 0);
  EXPECT_EQ(pixel(HuxTreeItem::expand, 1, 4), 0xFF);
  EXPECT_EQ(pixel(HuxTreeItem::compress, 2, 4), 0xFF);
}

// Duplicating an item shares a bitmap marked as not destroyable but makes a new one of any other,
// along with its own string data and sub-items.
TEST_F(TreeTest, ACopySharesABitmapThatIsNotDestroyable) {
  HuxBitmapData* shared = buttontest::Bitmap(4, 4);
  shared->destroyable = 0;
  HuxBitmapData* own = buttontest::Bitmap(4, 4);
  auto item = std::make_unique<HuxTreeItem>(shared, own, "x");
  Child(*item, "sub");
  {
    // The copy is destroyed at the end of this block, before the shared bitmap is read again, so a
    // copy that deleted it would be noticed.
    std::unique_ptr<HuxWindowObject> copy(item->Duplicate());
    auto* copied = static_cast<HuxTreeItem*>(copy.get());
    EXPECT_EQ(copied->normalBitmap, shared);
    EXPECT_NE(copied->selectedBitmap, own);
    EXPECT_NE(copied->stringData, item->stringData);
    EXPECT_STREQ(copied->GetText(), "x");
    EXPECT_EQ(copied->Count(), 1);
  }
  EXPECT_EQ(shared->image.width, 4) << "the copy left the shared bitmap alone";
  // The item still points to the shared bitmap, so it has to go first; the other bitmap is left to
  // the item.
  item.reset();
  delete shared;
}

TEST_F(TreeTest, SettingsOfTheNativeWindowWaitForItsAbsence) {
  std::unique_ptr<HuxTreeItem> item(Item("x"));
  HuxBitmapData* bitmap = buttontest::Bitmap(2, 2);
  int dummy = 0;
  // Any non-null handle counts as an existing native window, so the address of a local is enough
  // to make the setters refuse.
  item->osHandle = &dummy;
  list.osHandle = &dummy;
  EXPECT_EQ(item->SetExpandable(1), 0);
  // A refused bitmap stays with the caller, which is why the test deletes it itself at the end.
  EXPECT_EQ(item->SetNormalBitmap(bitmap), 0);
  EXPECT_EQ(item->normalBitmap, nullptr);
  EXPECT_EQ(list.SetDrawLines(0), 1);
  // The handles are cleared before the objects are destroyed, so that no destructor finds the
  // address of a local where a window handle belongs.
  item->osHandle = nullptr;
  list.osHandle = nullptr;
  delete bitmap;
}

}  // namespace
