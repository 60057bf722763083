// Notebooks and scrolled windows on real windows with real input (SendInput:
// the pointer moved on the screen, its button and keys pressed; Ctrl held on
// the X server with xdotool): a click on a tab replaces the old page's
// native windows with the new page's, whose own scroll bar works; hot keys
// and the page keys select pages; the row's ">" and "<" buttons scroll a row
// that does not fit; the tabs are read back off the screen; and a scrolled
// window's bar moves its children's windows.
//
// The system's scroll bar follows a pressed button in a loop of its own, so
// the clicks on a bar come from a second thread while this one pumps.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "foundation/HuxScrollData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxNotebook.hpp"
#include "objects/HuxNotebookTab.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrolledWindow.hpp"
#include "platform/HuxWindows.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "x_side_support.hpp"

using shownwindow::ClickAt;
using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::ClickFromAThread;
using shownwindow::Tap;
using shownwindow::TapWith;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 640, kHeight = 460;

// A page whose title becomes its tab's text, holding one object.
HuxWindow* Page(const char* title, HuxWindowObject* content) {
  auto* page = new HuxWindow(0, 0, 1, 1);
  page->AddDecorations(new HuxStringData(title));
  if (content != nullptr) page->Add(content);
  return page;
}

HuxWindowObject* Field() { return Placed(new HuxWindowObject(0, 0, 1, 1), 10, 10, 109, 29); }

// The screen point of a pixel of an object's own native window.
POINT OnScreen(HuxWindowObject& object, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(AsWindow(object.osHandle), &point);
  return point;
}

POINT TabCentre(HuxNotebook& notebook, int32_t index) {
  const HuxRegionStruct& tab = notebook.GetTab(index)->region;
  return OnScreen(notebook, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
}

void ClickOn(POINT point) { ClickAt(point.x, point.y); }

// A notebook takes the space its window leaves unless it is told its place.
HuxNotebook* PlacedNotebook(int left, int top, int right, int bottom) {
  auto* notebook = Placed(new HuxNotebook(0, 0, 1, 1), left, top, right, bottom);
  notebook->SetRegionType(0);
  return notebook;
}

bool Shown(HuxWindowObject* object) {
  return object->osHandle != nullptr && IsWindowVisible(AsWindow(object->osHandle));
}

int Brightness(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

class NotebookWindowTest : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    ShownWindowTest::TearDown();
  }

  // A notebook of three pages at 10, 10, 400 by 300 pixels: "Alpha" with a
  // field, "Bravo" with a field, its own vertical scroll bar and a geometry
  // manager that centres the field across the page, "Delta" with a field;
  // hot keys A, B and D.
  HuxNotebook* ThreePages() {
    HuxNotebook* notebook = PlacedNotebook(10, 10, 409, 309);
    alphaField = Field();
    bravoField = Field();
    deltaField = Field();
    bravoBar = new HuxScrollBar(HuxScrollBar::kVertical);
    bravoBar->scrollData->SetScroll(0, 1000, 0, 10, 100);
    notebook->Add(Page("Alpha", alphaField));
    HuxWindow* bravo = Page("Bravo", bravoField);
    bravo->Add(bravoBar);
    auto* manager = new HuxGeometryManager();
    bravo->Add(manager);
    auto* middle = new HuxRelativeConstraint(bravoField, 0);
    middle->SetOffset(50);
    middle->SetCentre(1);
    manager->Add(middle);
    notebook->Add(bravo);
    notebook->Add(Page("Delta", deltaField));
    notebook->SetTabHotKey(0, 'a', 0);
    notebook->SetTabHotKey(1, 'b', 0);
    notebook->SetTabHotKey(2, 'd', 0);
    Add(notebook);
    Pump(200);
    return notebook;
  }

  HuxWindowObject* alphaField = nullptr;
  HuxWindowObject* bravoField = nullptr;
  HuxWindowObject* deltaField = nullptr;
  HuxScrollBar* bravoBar = nullptr;
};

TEST_F(NotebookWindowTest, AClickOnATabGivesItsPageTheNativeWindowsAndTakesTheOldPagesAway) {
  HuxNotebook* notebook = ThreePages();
  ASSERT_EQ(notebook->currentPage, 0);
  auto* alpha = static_cast<HuxWindowObject*>(notebook->GetAt(0));
  auto* bravo = static_cast<HuxWindowObject*>(notebook->GetAt(1));
  ASSERT_TRUE(Shown(alpha));
  ASSERT_TRUE(Shown(alphaField));
  EXPECT_EQ(bravo->osHandle, nullptr) << "only the current page has native windows";
  HWND oldPage = AsWindow(alpha->osHandle);
  HWND oldField = AsWindow(alphaField->osHandle);

  ClickOn(TabCentre(*notebook, 1));
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 1; }, 3000));
  EXPECT_FALSE(IsWindow(oldPage)) << "the old page's window is gone";
  EXPECT_FALSE(IsWindow(oldField));
  EXPECT_EQ(alpha->osHandle, nullptr);
  ASSERT_TRUE(Shown(bravo));
  EXPECT_TRUE(Shown(bravoField));
  // The page lies in the page area, below the tabs inside the frame.
  RECT page;
  GetWindowRect(AsWindow(bravo->osHandle), &page);
  const POINT areaCorner = OnScreen(*notebook, 6, 28);
  EXPECT_EQ(page.left, areaCorner.x);
  EXPECT_EQ(page.top, areaCorner.y);
  EXPECT_EQ(page.right - page.left, 400 - 12);
  // Its geometry manager has moved the field to the middle of its width.
  RECT field;
  GetWindowRect(AsWindow(bravoField->osHandle), &field);
  EXPECT_NEAR((field.left + field.right) / 2, (page.left + page.right) / 2, 1);

  // Its own scroll bar is the page window's: a click on its down arrow
  // moves its value by one step.
  HWND pageWindow = AsWindow(bravo->osHandle);
  ASSERT_TRUE(GetWindowLongA(pageWindow, GWL_STYLE) & WS_VSCROLL);
  SCROLLBARINFO bar = {};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(pageWindow, OBJID_VSCROLL, &bar));
  ClickFromAThread({(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2, bar.rcScrollBar.bottom - 4});
  EXPECT_EQ(bravoBar->scrollData->scroll.current, 10);
  EXPECT_EQ(GetScrollPos(pageWindow, SB_VERT), -32767 + 10);

  // A click on the current tab changes nothing.
  ClickOn(TabCentre(*notebook, 1));
  EXPECT_EQ(notebook->currentPage, 1);
  EXPECT_EQ(AsWindow(bravo->osHandle), pageWindow);
}

TEST_F(NotebookWindowTest, HotKeysAndPageKeysSelectPages) {
  HuxNotebook* notebook = ThreePages();
  ClickOn(TabCentre(*notebook, 0));  // the keys go to the notebook's window now
  TapWith(VK_MENU, 'D', 40, 150);
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 2; }, 3000)) << "Alt+D";
  EXPECT_TRUE(Shown(deltaField));
  TapWith(VK_MENU, 'B', 40, 150);
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 1; }, 3000)) << "Alt+B";

  // The page keys in a page's field that leaves them: no wrap-around.
  ClickOn(TabCentre(*notebook, 1));
  Tap(VK_NEXT, 30, 150);
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 2; }, 3000)) << "Page Down";
  Tap(VK_NEXT, 30, 150);
  EXPECT_EQ(notebook->currentPage, 2) << "Page Down on the last page";
  Tap(VK_PRIOR, 30, 150);
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 1; }, 3000)) << "Page Up";

  ASSERT_TRUE(realinput::HoldOnTheXServer("ctrl", true));
  TapWith(VK_CONTROL, VK_TAB, 40, 150);
  const bool next = PumpUntil([&] { return notebook->currentPage == 2; }, 3000);
  ASSERT_TRUE(realinput::HoldOnTheXServer("ctrl", false));
  Pump(100);
  EXPECT_TRUE(next) << "Ctrl+Tab";
}

TEST_F(NotebookWindowTest, TheRowsButtonsScrollTabsThatDoNotFit) {
  // 150 pixels for four tabs of about 60: the row does not fit.
  HuxNotebook* notebook = PlacedNotebook(10, 10, 159, 209);
  for (const char* title : {"Alpha", "Bravo", "Delta", "Gamma"}) notebook->Add(Page(title, nullptr));
  Add(notebook);
  Pump(200);
  HuxButton* back = notebook->tabBackButton;
  HuxButton* forward = notebook->tabForwardButton;
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  ASSERT_TRUE(Shown(forward));
  ASSERT_TRUE(Shown(back));
  EXPECT_FALSE(IsWindowEnabled(AsWindow(back->osHandle))) << "nothing to scroll back to yet";
  EXPECT_TRUE(IsWindowEnabled(AsWindow(forward->osHandle)));
  RECT place;
  GetWindowRect(AsWindow(forward->osHandle), &place);
  const POINT corner = OnScreen(*notebook, 150 - 19, 2);
  EXPECT_EQ(place.left, corner.x);
  EXPECT_EQ(place.top, corner.y);

  RECT button;
  GetWindowRect(AsWindow(forward->osHandle), &button);
  ClickAt((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  ASSERT_TRUE(PumpUntil([&] { return notebook->tabRow.firstShown == 1; }, 3000));
  EXPECT_EQ(notebook->GetTab(1)->region.left, 0) << "the second tab starts the row";
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(AsWindow(back->osHandle)) != FALSE; }, 2000));

  // A click on the tab now first selects its page.
  ClickOn(TabCentre(*notebook, 1));
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 1; }, 3000));

  GetWindowRect(AsWindow(back->osHandle), &button);
  ClickAt((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  ASSERT_TRUE(PumpUntil([&] { return notebook->tabRow.firstShown == 0; }, 3000));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(AsWindow(back->osHandle)) == FALSE; }, 2000));
}

// Read off the screen: the current tab reaches the row's top with its light
// edge and joins the page frame, the others stand lower; the row around the
// tabs has the notebook's background.
TEST_F(NotebookWindowTest, TheTabsOnTheScreen) {
  HuxNotebook* notebook = ThreePages();
  ClickOn(TabCentre(*notebook, 1));
  ASSERT_TRUE(PumpUntil([&] { return notebook->currentPage == 1; }, 3000));
  Pump(300);
  const shownwindow::Shot shot(AsWindow(notebook->osHandle));
  const HuxRegionStruct first = notebook->GetTab(0)->region;
  const HuxRegionStruct current = notebook->GetTab(1)->region;
  const HuxRegionStruct last = notebook->GetTab(2)->region;
  const int middle = (current.left + current.right) / 2;
  const int firstMiddle = (first.left + first.right) / 2;
  const COLORREF row = shot.At(last.right + 20, 5);
  const COLORREF light = shot.At(middle, 0);
  EXPECT_NE(light, row) << "the current tab's light top edge at the row's top";
  EXPECT_EQ(shot.At(firstMiddle, 0), row) << "above a lower tab: the row's background";
  EXPECT_EQ(shot.At(firstMiddle, 2), light) << "the lower tab's top edge";
  EXPECT_NE(shot.At(current.right, 10), shot.At(current.right - 5, 10)) << "the current tab's dark right edge";
  // The frame's top edge runs under the other tabs but not under the
  // current one, which opens onto the page.
  EXPECT_EQ(shot.At(first.left + 6, 22), light);
  EXPECT_NE(shot.At(current.left + 6, 22), light);
  EXPECT_EQ(shot.At(current.left + 6, 22), shot.At(current.left + 6, 18));
  bool textShown = false;
  for (int x = current.left + 6; x < current.right - 6 && !textShown; ++x)
    for (int y = 6; y < 20 && !textShown; ++y) textShown = Brightness(shot.At(x, y)) < Brightness(row) / 2;
  EXPECT_TRUE(textShown) << "the current tab's title";
  EXPECT_TRUE(xside::KeepAsPng("notebook_tabs", shot.pixels.data(), shot.width, shot.height));
}

// ---------------------------------------------------------------- scrolled window

TEST_F(NotebookWindowTest, AScrolledWindowsBarsMoveItsChildrensWindows) {
  // 200 by 150 pixels over an area of 600 by 500, a field at 40, 60 of it.
  auto* scrolled = Placed(new HuxScrolledWindow(0, 0, 1, 1, 600, 500, 0, 0), 420, 10, 619, 159);
  scrolled->virtualRegion = HuxPixelRegion(0, 0, 599, 499);
  scrolled->Add(new HuxScrollBar(HuxScrollBar::kHorizontal));
  auto* down = new HuxScrollBar(HuxScrollBar::kVertical);
  scrolled->Add(down);
  HuxWindowObject* field = Placed(new HuxWindowObject(0, 0, 1, 1), 40, 60, 139, 79);
  scrolled->Add(field);
  Add(scrolled);
  Pump(200);
  HWND own = AsWindow(scrolled->osHandle);
  ASSERT_TRUE(GetWindowLongA(own, GWL_STYLE) & WS_VSCROLL);
  ASSERT_NE(field->osHandle, nullptr);
  auto fieldTop = [&] {
    RECT place;
    GetWindowRect(AsWindow(field->osHandle), &place);
    POINT corner = {place.left, place.top};
    ScreenToClient(own, &corner);
    return corner.y;
  };
  EXPECT_EQ(fieldTop(), 60);
  RECT client;
  GetClientRect(own, &client);
  EXPECT_EQ(down->scrollData->scroll.maximum, 500 - client.bottom) << "the bar fitted to the area";

  SCROLLBARINFO bar = {};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(own, OBJID_VSCROLL, &bar));
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  ClickFromAThread({x, bar.rcScrollBar.bottom - 4});  // the down arrow: one cell
  EXPECT_EQ(down->scrollData->scroll.current, 20);
  EXPECT_EQ(scrolled->GetVerticalOffset(), 20);
  EXPECT_EQ(fieldTop(), 40) << "the field's window moved up with the area";
  EXPECT_EQ(HuxRegionStruct(field->region, 2).top, 60) << "its place in the area stays";

  ClickFromAThread({x, bar.rcScrollBar.bottom - bar.dxyLineButton - 6});  // the trough below the thumb: a page
  EXPECT_EQ(down->scrollData->scroll.current, 20 + client.bottom);
  EXPECT_EQ(fieldTop(), 40 - client.bottom);

  ClickFromAThread({x, bar.rcScrollBar.top + 4});  // the up arrow
  EXPECT_EQ(scrolled->GetVerticalOffset(), client.bottom);
  EXPECT_EQ(fieldTop(), 60 - client.bottom);
}

}  // namespace
