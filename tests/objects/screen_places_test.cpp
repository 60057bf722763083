// Screen places for test logs: where an object lies, right and bottom
// exclusive; natively every client area lies at the screen's origin.
// Natively only: a fake handle stands for the shown window.
#ifndef _WIN32
#include <gtest/gtest.h>

#include "../objects/button_test_support.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowObject.hpp"
#include "objects_test_support.hpp"

namespace {

class ScreenPlacesTest : public objecttest::ObjectTest {};

TEST_F(ScreenPlacesTest, AnObjectIsPlacedByItsRegionInPixelsOnceItIsShown) {
  struct Case {
    int32_t coordinateType;
    uint8_t ownWindow;
    HuxScreenBox box;
  } cases[] = {
      {2, 1, {3, 4, 13, 9}},     // pixels: 10 by 5 at 3, 4
      {2, 0, {3, 4, 13, 9}},     // drawn in its parent's window
      {0, 0, {24, 80, 104, 180}},  // cells of 8 by 20
  };
  for (const Case& c : cases) {
    HuxWindowObject object(3, 4, 10, 5);
    object.SetCoordinateType(c.coordinateType);
    object.ownOSWindow = c.ownWindow;
    HuxScreenBox box;
    EXPECT_FALSE(HuxScreenBoxOf(object, box)) << "not shown";
    objecttest::FakeHandle shown(object);
    ASSERT_TRUE(HuxScreenBoxOf(object, box));
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
  }
}

// A menu that opened is found by its handle among the window's menus, at
// any depth; natively it is never on the screen, so the answer is "ask
// again later" (false) exactly when the menu was found, and the hook is
// never told.
class MenuShownTest : public buttontest::ButtonTest {
 protected:
  void SetUp() override {
    buttontest::ButtonTest::SetUp();
    file = new HuxPullDownItem("File");
    auto* recent = new HuxPopUpItem("Recent");
    recent->Add(new HuxPopUpItem("One"));
    file->Add(recent);
    file->Add(new HuxPopUpItem("Exit"));
    auto* bar = new HuxPullDownMenu();
    bar->Add(file);
    window.AddDecorations(nullptr, bar);
    file->menu.osHandle = &fileMenu;
    recent->menu.osHandle = &recentMenu;
    this->recent = recent;
  }
  void TearDown() override {
    file->menu.osHandle = nullptr;
    recent->menu.osHandle = nullptr;
    huxMenuShown = nullptr;
    buttontest::ButtonTest::TearDown();
  }
  static void Told(HuxWindow&, HuxMenuItem&) { ++told; }
  static inline int told = 0;
  HuxWindow window{0, 0, 40, 20};
  HuxPullDownItem* file = nullptr;
  HuxMenuItem* recent = nullptr;
  char fileMenu = 0, recentMenu = 0, other = 0;
};

TEST_F(MenuShownTest, TheMenuThatOpenedIsFoundAmongTheWindowsMenus) {
  struct Case {
    const char* what;
    HuxMenuShownHook hook;
    void* handle;
    bool answer;
  } cases[] = {
      {"nobody to tell", nullptr, &fileMenu, true},
      {"the bar's entry", &Told, &fileMenu, false},
      {"an entry's own menu", &Told, &recentMenu, false},
      {"a menu of no item of the window", &Told, &other, true},
      {"no handle", &Told, nullptr, true},
  };
  for (const Case& c : cases) {
    huxMenuShown = c.hook;
    told = 0;
    EXPECT_EQ(HuxTellMenuShown(window, c.handle), c.answer) << c.what;
    EXPECT_EQ(told, 0) << c.what;
    HuxScreenBox box;
    EXPECT_FALSE(HuxOpenMenuEntryBox(*file, 0, box)) << c.what;
  }
}

}  // namespace

#endif  // _WIN32
