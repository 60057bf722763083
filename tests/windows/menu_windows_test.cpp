// Menus on real windows under Wine: the menu bar given to the frame and taken
// back, entries with the flags, identifiers and texts of their items, grey
// and check marks kept in step, a text change rewriting its entry, the
// frame's menu-select and command messages reaching the items, and an entry
// that opens a submenu removed with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../objects/menu_test_support.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "platform/HuxWindows.hpp"
#include "window_test_support.hpp"

using menutest::Heard;

namespace {

HMENU AsMenu(HuxNativeHandle handle) { return static_cast<HMENU>(handle); }

std::string EntryText(HMENU menu, UINT position) {
  char text[64] = {};
  GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
  return text;
}

class MenuWindows : public menutest::MenuTest {
 protected:
  void SetUp() override {
    window->Add(windowtest::Decoration(HUX_NUMID_BORDER));
    MakeNative();
    frame = windowtest::AsWindow(window->GetOSHandle(2));
    ASSERT_NE(frame, nullptr);
    Heard().clear();
  }
  // The frame's procedure, as the system calls it.
  LRESULT ToFrame(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageA(frame, message, wParam, lParam); }

  HuxDisplay display;
  HWND frame = nullptr;
};

TEST_F(MenuWindows, TheFrameShowsTheMenuBarUntilItIsReleased) {
  HMENU menuBar = AsMenu(bar->osHandle);
  EXPECT_EQ(GetMenu(frame), menuBar);
  EXPECT_EQ(GetMenuItemCount(menuBar), 2);
  bar->SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_EQ(GetMenu(frame), nullptr);
  EXPECT_FALSE(IsMenu(menuBar));
  EXPECT_EQ(file->menu.osHandle, nullptr);
}

TEST_F(MenuWindows, EntriesTakeTheItemsFlagsIdentifiersAndTexts) {
  HMENU menuBar = AsMenu(bar->osHandle);
  EXPECT_EQ(GetSubMenu(menuBar, 0), AsMenu(file->menu.osHandle)) << "File opens its submenu";
  EXPECT_EQ(EntryText(menuBar, 1), "Edit");
  HMENU fileMenu = AsMenu(file->menu.osHandle);
  EXPECT_EQ(GetMenuItemID(fileMenu, 0), static_cast<UINT>(open->numberID));
  EXPECT_EQ(GetSubMenu(fileMenu, 1), AsMenu(recent->menu.osHandle));
  EXPECT_EQ(EntryText(AsMenu(recent->menu.osHandle), 1), "Two");

  // Grey and check marks follow the items at once.
  open->SetDisabled(1);
  EXPECT_TRUE(GetMenuState(fileMenu, 0, MF_BYPOSITION) & MF_GRAYED);
  open->SetDisabled(0);
  EXPECT_FALSE(GetMenuState(fileMenu, 0, MF_BYPOSITION) & MF_GRAYED);
  file->menu.SetSelectionType(1);
  open->SetSelected(1);
  EXPECT_TRUE(GetMenuState(fileMenu, 0, MF_BYPOSITION) & MF_CHECKED);
  edit->SetDisabled(1);
  EXPECT_TRUE(GetMenuState(menuBar, 1, MF_BYPOSITION) & MF_GRAYED);

  // A new text rewrites the entry and keeps its state and submenu.
  recent->hotKeyIndex = 0;
  recent->stringData->SetText("Last & first");
  EXPECT_EQ(EntryText(fileMenu, 1), "&Last && first");
  EXPECT_EQ(GetSubMenu(fileMenu, 1), AsMenu(recent->menu.osHandle));
  open->stringData->SetText("Open...");
  EXPECT_TRUE(GetMenuState(fileMenu, 0, MF_BYPOSITION) & MF_CHECKED);
}

TEST_F(MenuWindows, ASeparatorItemIsASeparatorEntry) {
  auto* line = new HuxPopUpItem("-", HuxPopUpItem::kSeparator);
  file->Add(line, recent);
  HMENU fileMenu = AsMenu(file->menu.osHandle);
  ASSERT_EQ(GetMenuItemCount(fileMenu), 3);
  EXPECT_TRUE(GetMenuState(fileMenu, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetSubMenu(fileMenu, 2), AsMenu(recent->menu.osHandle)) << "inserted at its position";
}

TEST_F(MenuWindows, ScriptedHighlightsReachTheMenusLevelByLevel) {
  const WPARAM popUp = MF_HILITE | MF_POPUP;
  ToFrame(WM_MENUSELECT, MAKEWPARAM(0, popUp), reinterpret_cast<LPARAM>(bar->osHandle));
  ToFrame(WM_MENUSELECT, MAKEWPARAM(1, popUp), reinterpret_cast<LPARAM>(file->menu.osHandle));
  ToFrame(WM_MENUSELECT, MAKEWPARAM(static_cast<uint16_t>(two->numberID), MF_HILITE),
          reinterpret_cast<LPARAM>(recent->menu.osHandle));
  // Not highlighted: the frame passes it on to nobody.
  ToFrame(WM_MENUSELECT, MAKEWPARAM(static_cast<uint16_t>(one->numberID), 0),
          reinterpret_cast<LPARAM>(recent->menu.osHandle));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"bar:-3502", "file:-3502", "fileMenu:-3502", "recent:-3502",
                                               "recentMenu:-3502", "two:-3502"}));
  Heard().clear();
  ToFrame(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"two:-3503", "recentMenu:-3503", "recent:-3503", "fileMenu:-3503",
                                               "file:-3503", "bar:-3503"}));
}

TEST_F(MenuWindows, ACommandReachesTheChosenItemNotItsOwner) {
  ToFrame(WM_COMMAND, MAKEWPARAM(static_cast<uint16_t>(two->numberID), 0), 0);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"two:1002"}));
  // A pull-down item takes no system command; a pop-up item does.
  HuxNativeMessage native = {frame, WM_SYSCOMMAND, static_cast<uint32_t>(static_cast<uint16_t>(one->numberID)), 0,
                             0, 0, 0};
  HuxEventStruct system(1, &native);
  EXPECT_EQ(file->HandleEvent(system), -2);
  EXPECT_EQ(one->HandleEvent(system), 1);
  EXPECT_EQ(Heard().back(), "one:1002");
}

TEST_F(MenuWindows, AnEntryThatOpensASubmenuIsRemovedWithIt) {
  HMENU fileMenu = AsMenu(file->menu.osHandle);
  HMENU submenu = AsMenu(recent->menu.osHandle);
  EXPECT_EQ(file->Subtract(recent), recent);
  EXPECT_EQ(GetMenuItemCount(fileMenu), 1);
  EXPECT_EQ(GetMenuItemID(fileMenu, 0), static_cast<UINT>(open->numberID)) << "the other entry stays";
  EXPECT_FALSE(IsMenu(submenu));
  delete recent;
}

TEST_F(MenuWindows, TheFirstItemOfALiveEmptySubmenuOpensIt) {
  auto* help = new HuxPullDownItem("Help");
  bar->Add(help);
  HMENU menuBar = AsMenu(bar->osHandle);
  ASSERT_EQ(GetMenuItemCount(menuBar), 3);
  EXPECT_EQ(GetSubMenu(menuBar, 2), nullptr);
  help->Add(new HuxPopUpItem("About"));
  ASSERT_NE(GetSubMenu(menuBar, 2), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(menuBar, 2)), 1);
  EXPECT_EQ(EntryText(menuBar, 2), "Help");
}

}  // namespace
