// The tree list on a real window with real input from the X side
// (xdotool): a click on an item's glyph expands it and its sub-items are
// drawn; an item dragged onto another becomes its sub-item, and a drop on
// the dragged item's own descendant is refused; keys move the current item
// and scroll the rows and the bar; the connecting lines and glyphs as a
// screen shows them, kept as a screenshot. The test pumps the messages itself, as the main
// loop's dispatch does, and every wait has a deadline.
#include <gtest/gtest.h>

#include <string>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "x_side_support.hpp"

using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 420, kHeight = 340;
constexpr DWORD kWait = 8000;

int actions = 0;

int32_t CountAction(HuxWindowObject*, HuxEventStruct&, int32_t code) {
  if (code == 1002) ++actions;
  return 0;
}

HuxTreeItem* Item(HuxWindow& parent, const char* text, bool expandable = false) {
  auto* item = new HuxTreeItem(nullptr, nullptr, text);
  item->SetUserFunction(CountAction);
  item->SetStringID(text);
  item->SetExpandable(expandable);
  parent.Add(item);
  return item;
}

HuxTreeItem* Find(HuxTreeList& list, const char* name) {
  return static_cast<HuxTreeItem*>(list.FindByStringID(name));
}

std::string Name(HuxTreeItem* item) { return item != nullptr ? item->GetText() : "-"; }

using realinput::StartOnXSide;

// The shot kept as screenshots/<name>.png beside the tests' directory.
bool Keep(const shownwindow::Shot& shot, const std::string& name) {
  return xside::KeepAsPng(name, shot.pixels.data(), shot.width, shot.height);
}

bool IsDark(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }
bool IsLight(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
bool IsGrey(COLORREF c) {
  return GetRValue(c) > 90 && GetRValue(c) < 200 && GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

class TreeWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    StartOnXSide("xdotool mouseup 1 mousemove 1200 1000");
    Pump(200);
    ShownWindowTest::TearDown();
  }

  // A list 240 by 200 pixels at (20, 20) of the window, with the items the
  // build function adds, shown.
  template <class Build>
  HuxTreeList* Shown(Build build, bool withBar = false) {
    auto* list = Placed(new HuxTreeList(0, 0, 1, 1), 20, 20, 259, 219);
    list->SetMoveDraggable(1);
    if (withBar) list->Add(new HuxScrollBar(HuxScrollBar::kVertical));
    build(*list);
    Add(list);
    Pump(200);
    return list;
  }
  // A point of the list's client area on the screen.
  static POINT OnScreen(HuxTreeList& list, int x, int y) {
    POINT point = {x, y};
    ClientToScreen(AsWindow(list.osHandle), &point);
    return point;
  }
  static POINT TextOf(HuxTreeList& list, HuxTreeItem& item) {
    return OnScreen(list, item.textRegion.left + 6, (item.region.top + item.region.bottom) / 2);
  }
  static std::string At(POINT point) { return std::to_string(point.x) + " " + std::to_string(point.y); }
  // A press at one point, the pointer moved in two steps to the other, a
  // release there.
  static bool Drag(POINT from, POINT to) {
    const POINT halfway = {(from.x + to.x) / 2, (from.y + to.y) / 2 + 3};
    return StartOnXSide("xdotool mousemove --sync " + At(from) + " mousedown 1 sleep 0.3 mousemove --sync " +
                        At(halfway) + " sleep 0.3 mousemove --sync " + At(to) + " sleep 0.3 mouseup 1");
  }
};

TEST_F(TreeWindows, AClickOnAGlyphExpandsTheItemAndDrawsItsSubItems) {
  HuxTreeList* list = Shown([](HuxTreeList& tree) {
    HuxTreeItem* a = Item(tree, "Alpha", true);
    Item(*a, "Alpha one");
    Item(tree, "Beta");
    HuxTreeItem* c = Item(tree, "Gamma", true);
    Item(*c, "Gamma one");
    Item(*c, "Gamma two");
  });
  HuxTreeItem* gamma = Find(*list, "Gamma");
  ASSERT_TRUE(list->IsItemLaidOut(gamma));
  const HuxRegionStruct& glyph = gamma->glyphRegion;
  const POINT at = OnScreen(*list, (glyph.left + glyph.right) / 2, (glyph.top + glyph.bottom) / 2);
  ASSERT_TRUE(StartOnXSide("xdotool mousemove --sync " + At(at) + " click 1")) << "xdotool could not be started";
  EXPECT_TRUE(PumpUntil([&] { return gamma->expanded != 0; }, kWait));
  EXPECT_EQ(list->GetCurrentItem(), gamma);
  EXPECT_TRUE(list->focus);
  HuxTreeItem* two = Find(*list, "Gamma two");
  EXPECT_TRUE(list->IsItemLaidOut(two));
  EXPECT_EQ(two->region.top, 4 * HuxTreeList::rowHeight);
  // The new rows are on the screen: dark text in Gamma two's row.
  Pump(300);
  shownwindow::Shot shot(AsWindow(list->osHandle));
  int dark = 0;
  for (int y = two->region.top; y <= two->region.bottom; ++y)
    for (int x = two->textRegion.left; x <= two->textRegion.right; ++x) dark += IsDark(shot.At(x, y)) ? 1 : 0;
  EXPECT_GT(dark, 10);
  // A second click on the glyph, late enough to be no double click,
  // collapses it again (the pointer moves on by a pixel: a move to where it
  // is already would wait for ever).
  Pump(700);
  const POINT again = {at.x + 1, at.y + 1};
  ASSERT_TRUE(StartOnXSide("xdotool mousemove --sync " + At(again) + " click 1"));
  EXPECT_TRUE(PumpUntil([&] { return gamma->expanded == 0; }, kWait));
  EXPECT_FALSE(list->IsItemLaidOut(two));
}

TEST_F(TreeWindows, AnItemDraggedOntoAnotherBecomesItsSubItemButNeverItsOwnDescendants) {
  HuxTreeList* list = Shown([](HuxTreeList& tree) {
    HuxTreeItem* a = Item(tree, "Alpha", true);
    Item(*a, "Alpha one");
    a->SetExpanded(1);
    Item(tree, "Beta");
    Item(tree, "Gamma", true);
  });
  HuxTreeItem* alpha = Find(*list, "Alpha");
  HuxTreeItem* beta = Find(*list, "Beta");
  HuxTreeItem* gamma = Find(*list, "Gamma");
  actions = 0;
  ASSERT_TRUE(Drag(TextOf(*list, *beta), TextOf(*list, *gamma))) << "xdotool could not be started";
  EXPECT_TRUE(PumpUntil([&] { return beta->parent == gamma; }, kWait));
  EXPECT_EQ(list->CountVisibleItems(), 3);  // Alpha, Alpha one, Gamma: Gamma is collapsed
  Pump(300);
  // The release that dropped Beta is no click on the row under it.
  EXPECT_EQ(actions, 0);

  // Alpha onto its own sub-item: refused, the tree stays as it is.
  HuxTreeItem* one = Find(*list, "Alpha one");
  ASSERT_TRUE(Drag(TextOf(*list, *alpha), TextOf(*list, *one)));
  PumpUntil([] { return false; }, 1500);
  EXPECT_EQ(alpha->parent, list);
  EXPECT_EQ(one->parent, alpha);
  EXPECT_EQ(list->GetFirstItem(), alpha);
}

TEST_F(TreeWindows, KeysMoveTheCurrentItemAndScrollTheRowsAndTheBar) {
  HuxTreeList* list = Shown(
      [](HuxTreeList& tree) {
        for (int i = 0; i < 30; ++i) Item(tree, ("Item " + std::to_string(100 + i)).c_str());
      },
      true);
  HuxScrollBar* bar = list->FindVerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  const int32_t shown = list->RowsShown();
  ASSERT_GT(shown, 3);
  HuxTreeItem* first = list->GetFirstItem();
  ASSERT_TRUE(StartOnXSide("xdotool mousemove --sync " + At(TextOf(*list, *first)) + " click 1"));
  ASSERT_TRUE(PumpUntil([&] { return list->focus != 0; }, kWait));
  ASSERT_TRUE(StartOnXSide("xdotool key --delay 120 Down Down"));
  EXPECT_TRUE(PumpUntil([&] { return Name(list->GetCurrentItem()) == "Item 102"; }, kWait));
  EXPECT_EQ(list->topItem, first);
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  GetScrollInfo(AsWindow(list->osHandle), SB_VERT, &info);
  const int atTheTop = info.nPos;
  ASSERT_TRUE(StartOnXSide("xdotool key End"));
  EXPECT_TRUE(PumpUntil([&] { return Name(list->GetCurrentItem()) == "Item 129"; }, kWait));
  EXPECT_TRUE(list->IsItemLaidOut(list->GetCurrentItem()));
  EXPECT_NE(list->topItem, first);
  // The bar's thumb follows the first row shown.
  EXPECT_EQ(bar->scrollData->scroll.current, list->VisibleIndexOf(list->topItem));
  GetScrollInfo(AsWindow(list->osHandle), SB_VERT, &info);
  EXPECT_GT(info.nPos, atTheTop);
  ASSERT_TRUE(StartOnXSide("xdotool key Home"));
  EXPECT_TRUE(PumpUntil([&] { return list->GetCurrentItem() == first; }, kWait));
  EXPECT_EQ(list->topItem, first);
  EXPECT_TRUE(first->selected);
}

TEST_F(TreeWindows, TheScreenShowsTheConnectingLinesAndGlyphs) {
  HuxTreeList* list = Shown([](HuxTreeList& tree) {
    HuxTreeItem* a = Item(tree, "Alpha", true);
    Item(*a, "Alpha one");
    Item(*a, "Alpha two");
    a->SetExpanded(1);
    Item(tree, "Beta", true);
  });
  Pump(300);
  // The list's window as the screen shows it, kept as tree_lines.png.
  shownwindow::Shot shot(AsWindow(list->osHandle));
  EXPECT_TRUE(Keep(shot, "tree_lines")) << "no screenshot directory or no X side";
  POINT inside = {0, 0};
  ClientToScreen(AsWindow(list->osHandle), &inside);
  const POINT origin = {inside.x - shot.place.left, inside.y - shot.place.top};
  auto at = [&](int x, int y) { return shot.At(origin.x + x, origin.y + y); };
  // Alpha's glyph (compress) in the box 5..17 by 3..15: its grey ring from
  // (7, 5), its black minus on row 9.
  EXPECT_TRUE(IsGrey(at(7, 5)));
  EXPECT_TRUE(IsDark(at(11, 9)));
  // The line down from Alpha's box, through Alpha one's row (it has a next
  // sibling), and the line across to Alpha one at its middle, up to the
  // pixel where the text's box (widened by one) begins.
  for (int y = 16; y <= 39; ++y) EXPECT_TRUE(IsDark(at(11, y))) << "x 11, y " << y;
  for (int x = 11; x <= 21; ++x) EXPECT_TRUE(IsDark(at(x, 29))) << "x " << x << ", y 29";
  // Alpha two is the last: its line stops at its middle.
  for (int y = 40; y <= 49; ++y) EXPECT_TRUE(IsDark(at(11, y))) << "x 11, y " << y;
  for (int y = 51; y <= 59; ++y) EXPECT_TRUE(IsLight(at(11, y))) << "x 11, y " << y;
  // Between the lines and the texts the window's colour shows; the top
  // items have no line across.
  EXPECT_TRUE(IsLight(at(16, 25)));
  EXPECT_TRUE(IsLight(at(2, 9)));
  // Beta, collapsed, shows expand: the plus's upright in column 11.
  EXPECT_TRUE(IsDark(at(11, 60 + 7)));
  EXPECT_TRUE(IsGrey(at(7, 60 + 5)));
}

}  // namespace
