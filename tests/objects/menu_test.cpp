// The menus' portable behaviour: fixed settings, menu types, entries, finds
// through the submenus, the highlight tracking and the focus events, a new
// item of a live empty submenu, help-bar texts and the free-standing pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxEventManager.hpp"
#include "menu_test_support.hpp"
#include "objects/HuxWindowManager.hpp"

using menutest::Heard;
using menutest::MenuTest;

namespace {

using MenuSettingTest = buttontest::ButtonTest;

// ---------------------------------------------------------------- fixed settings

struct Pin {
  const char* name;
  std::function<int32_t(int32_t)> set;  // the setter with the value given
  // What the setter must answer whatever it is given. It need not be 0: a menu's SetBordered is
  // fixed at 1.
  int32_t fixed;
};

// No fixed value equals more than one of 0, 1 and 5, so a setter that simply stores what it is
// given fails at least twice. Only the answers are compared, not the fields behind them.
void ExpectPinned(const std::vector<Pin>& pins) {
  for (const Pin& pin : pins)
    for (int32_t given : {0, 1, 5}) EXPECT_EQ(pin.set(given), pin.fixed) << pin.name << " given " << given;
}

// The pins that both kinds of menu share; those they answer differently are added by the test. The
// lambdas hold the menu by reference, so the list must not be run after the menu is gone.
template <typename Menu>
std::vector<Pin> MenuPins(Menu& m) {
  // Narrows the value for the setters that take a flag. The lambdas below capture it by value,
  // because this local no longer exists when the list is run.
  auto u8 = [](int32_t v) { return static_cast<uint8_t>(v); };
  return {
      {"SetAcceptDrop", [&m, u8](int32_t v) { return m.SetAcceptDrop(u8(v)); }, 0},
      {"SetBordered", [&m, u8](int32_t v) { return m.SetBordered(u8(v)); }, 1},
      {"SetDisabled", [&m, u8](int32_t v) { return m.SetDisabled(u8(v)); }, 0},
      {"SetNoncurrent", [&m, u8](int32_t v) { return m.SetNoncurrent(u8(v)); }, 0},
      {"SetParentPalette", [&m, u8](int32_t v) { return m.SetParentPalette(u8(v)); }, 0},
      {"SetDestroyable", [&m, u8](int32_t v) { return m.SetDestroyable(u8(v)); }, 0},
      {"SetLocked", [&m, u8](int32_t v) { return m.SetLocked(u8(v)); }, 0},
      {"SetMaximized", [&m, u8](int32_t v) { return m.SetMaximized(u8(v)); }, 0},
      {"SetMinimized", [&m, u8](int32_t v) { return m.SetMinimized(u8(v)); }, 0},
      {"SetModal", [&m, u8](int32_t v) { return m.SetModal(u8(v)); }, 0},
      {"SetMoveable", [&m, u8](int32_t v) { return m.SetMoveable(u8(v)); }, 0},
      {"SetPlainHotKeys", [&m, u8](int32_t v) { return m.SetPlainHotKeys(u8(v)); }, 1},
      {"SetSizeable", [&m, u8](int32_t v) { return m.SetSizeable(u8(v)); }, 0},
  };
}

// The pins that hold for both kinds of item. Settings a pop-up item leaves free, such as SetValue,
// are not listed here and are pinned by the test for the pull-down item alone.
template <typename Item>
std::vector<Pin> ItemPins(Item& i) {
  auto u8 = [](int32_t v) { return static_cast<uint8_t>(v); };
  return {
      {"SetAcceptDrop", [&i, u8](int32_t v) { return i.SetAcceptDrop(u8(v)); }, 0},
      {"SetBordered", [&i, u8](int32_t v) { return i.SetBordered(u8(v)); }, 0},
      {"SetCopyDraggable", [&i, u8](int32_t v) { return i.SetCopyDraggable(u8(v)); }, 0},
      {"SetLinkDraggable", [&i, u8](int32_t v) { return i.SetLinkDraggable(u8(v)); }, 0},
      {"SetMoveDraggable", [&i, u8](int32_t v) { return i.SetMoveDraggable(u8(v)); }, 0},
      {"SetParentDrawBorder", [&i, u8](int32_t v) { return i.SetParentDrawBorder(u8(v)); }, 0},
      {"SetParentDrawFocus", [&i, u8](int32_t v) { return i.SetParentDrawFocus(u8(v)); }, 0},
      {"SetParentPalette", [&i, u8](int32_t v) { return i.SetParentPalette(u8(v)); }, 0},
      {"SetRegionType", [&i](int32_t v) { return i.SetRegionType(v); }, 0},
      {"SetSupportObject", [&i, u8](int32_t v) { return i.SetSupportObject(u8(v)); }, 0},
      {"SetAllowDefault", [&i, u8](int32_t v) { return i.SetAllowDefault(u8(v)); }, 0},
      {"SetAutoRepeat", [&i, u8](int32_t v) { return i.SetAutoRepeat(u8(v)); }, 0},
      {"SetAutoSize", [&i, u8](int32_t v) { return i.SetAutoSize(u8(v)); }, 0},
      {"SetButtonType", [&i](int32_t v) { return i.SetButtonType(v); }, HuxButton::kFlat},
      {"SetPressed", [&i, u8](int32_t v) { return i.SetPressed(u8(v)); }, 0},
      {"SetDepth", [&i](int32_t v) { return i.SetDepth(v); }, 0},
      {"SetHzJustify", [&i](int32_t v) { return i.SetHzJustify(v); }, 0},
      {"SetSendOnDoubleClick", [&i, u8](int32_t v) { return i.SetSendOnDoubleClick(u8(v)); }, 0},
      {"SetSendOnDownClick", [&i, u8](int32_t v) { return i.SetSendOnDownClick(u8(v)); }, 0},
      {"SetVtJustify", [&i](int32_t v) { return i.SetVtJustify(v); }, 2},
  };
}

TEST_F(MenuSettingTest, EveryFixedSettingOfAMenuAnswersItsValue) {
  HuxPullDownMenu bar;
  std::vector<Pin> pins = MenuPins(bar);
  // Kept out of MenuPins because the two menus differ: the bar answers 2 and the pop-up menu below
  // 0.
  pins.push_back({"SetRegionType", [&](int32_t v) { return bar.SetRegionType(v); }, 2});
  pins.push_back({"SetSupportObject", [&](int32_t v) { return bar.SetSupportObject(static_cast<uint8_t>(v)); }, 1});
  pins.push_back({"SetSelectionType", [&](int32_t v) { return bar.SetSelectionType(v); }, 0});
  pins.push_back({"SetTemporary", [&](int32_t v) { return bar.SetTemporary(static_cast<uint8_t>(v)); }, 0});
  ExpectPinned(pins);

  HuxPopUpMenu popUp(3, 4);
  // Replaces the whole list, so no lambda bound to the bar runs a second time.
  pins = MenuPins(popUp);
  pins.push_back({"SetRegionType", [&](int32_t v) { return popUp.SetRegionType(v); }, 0});
  pins.push_back({"SetTemporary", [&](int32_t v) { return popUp.SetTemporary(static_cast<uint8_t>(v)); }, 1});
  ExpectPinned(pins);
  EXPECT_EQ(popUp.SetSelectionType(1), 1) << "a pop-up menu's selection type stays free";
}

TEST_F(MenuSettingTest, EveryFixedSettingOfAnItemAnswersItsValue) {
  HuxPullDownItem pullDown("File");
  std::vector<Pin> pins = ItemPins(pullDown);
  pins.push_back({"SetAllowToggling", [&](int32_t v) { return pullDown.SetAllowToggling(static_cast<uint8_t>(v)); }, 0});
  pins.push_back({"SetSelected", [&](int32_t v) { return pullDown.SetSelected(static_cast<uint8_t>(v)); }, 0});
  pins.push_back({"SetSendMessage", [&](int32_t v) { return pullDown.SetSendMessage(static_cast<uint8_t>(v)); }, 0});
  pins.push_back({"SetValue", [&](int32_t v) { return pullDown.SetValue(v); }, 0});
  ExpectPinned(pins);
  // A text setter refuses by answering null, and the field is checked as well to show that no copy
  // was kept.
  EXPECT_EQ(pullDown.SetSendMessageText("x"), nullptr);
  EXPECT_EQ(pullDown.sendMessageText, nullptr);

  HuxPopUpItem popUp("Open");
  ExpectPinned(ItemPins(popUp));
  EXPECT_EQ(popUp.SetAllowToggling(1), 1) << "a pop-up item can carry a check mark";
  EXPECT_EQ(popUp.SetValue(-7), -7) << "and its value is the event it sends";

  // An item keeps no bitmap and does not take the data.
  HuxBitmapData* bitmap = buttontest::Bitmap(4, 4);
  for (HuxMenuItem* item : std::vector<HuxMenuItem*>{&pullDown, &popUp}) {
    // The answer is the pointer value 1, neither null nor the bitmap passed in. It says that the
    // setting is fixed and must not be dereferenced.
    EXPECT_EQ(item->SetBitmapData(bitmap), reinterpret_cast<HuxBitmapData*>(1));
    EXPECT_EQ(item->bitmapData, nullptr);
  }
  delete bitmap;
}

TEST_F(MenuSettingTest, ConstructionGivesTheNamesAndShapesOfMenusAndItems) {
  HuxPullDownMenu bar;
  EXPECT_EQ(bar.numberID, -11);
  EXPECT_STREQ(bar.stringID, "HUX_NUMID_PULL_DOWN_MENU");
  EXPECT_EQ(bar.supportObject, 1);
  EXPECT_EQ(bar.regionType, 2);

  HuxPullDownItem item("Window");
  // Region edges are inclusive, hence the + 1: "Window" has six letters, so right is left + 5.
  EXPECT_EQ(item.region.right - item.region.left + 1, 6) << "as wide as its text in characters";
  EXPECT_EQ(item.buttonType, HuxButton::kFlat);
  EXPECT_EQ(item.menu.parent, &item);
  EXPECT_STREQ(item.menu.stringID, "menu");
  EXPECT_EQ(item.menu.temporary, 1);
  HuxPullDownItem empty(static_cast<const char*>(nullptr));
  // A null text gives a width of one cell, not zero.
  EXPECT_EQ(empty.region.right - empty.region.left + 1, 1);

  // A copy has its own submenu with copies of the items.
  item.Add(new HuxPopUpItem("Tile"));
  HuxPullDownItem copy(item);
  // The submenu is a member of its item, so a copy has to set this pointer anew; taken over as it
  // stands, it would lead back to the original item.
  EXPECT_EQ(copy.menu.parent, &copy);
  ASSERT_NE(copy.menu.first, nullptr);
  // Different pointers with the same text show that the items were duplicated and not shared
  // between the two menus.
  EXPECT_NE(copy.menu.first, item.menu.first);
  EXPECT_STREQ(static_cast<HuxWindowObject*>(copy.menu.first)->GetText(), "Tile");
}

TEST_F(MenuSettingTest, TheMenuBarIsFoundAmongTheSupportObjects) {
  HuxWindow window(0, 0, 10, 10);
  EXPECT_EQ(HuxPullDownMenu::Find(window), nullptr);
  auto* impostor = new HuxWindowObject(0, 0, 1, 1);
  // The number and the support flag both match the bar's and only the class differs, so Find
  // cannot go by the number alone.
  impostor->numberID = -11;
  impostor->SetSupportObject(1);
  window.Add(impostor);
  EXPECT_EQ(HuxPullDownMenu::Find(window), nullptr) << "number -11 on another class is no menu bar";
  // A second window keeps the impostor out of this search, which has only the real bar to find.
  HuxWindow other(0, 0, 10, 10);
  auto* bar = new HuxPullDownMenu();
  other.Add(bar);
  EXPECT_EQ(HuxPullDownMenu::Find(other), bar);
}

// ---------------------------------------------------------------- menu types

struct TypeCase {
  int32_t type;
  int32_t value;      // 99: unchanged
  const char* text;   // the text afterwards
  uint8_t hotKey;
  int32_t hotKeyIndex;
  // True if the item's userFunctionDispatcher must be HuxButton::SendMessageDispatcher once the
  // type is set.
  bool sends;         // the send-message dispatcher
};

TEST_F(MenuSettingTest, EachMenuTypeGivesItsValueTextAndHotKey) {
  // Types 2 and 10 to 13 replace the text and the value, types 3 to 6 and 8 the value alone. Types
  // 0, 1, 7, 9 and 42 leave both as they were. 42 lies outside the run of the others and is still
  // stored as the type.
  const TypeCase cases[] = {
      {0, 99, "Item", 0, -1, false},          {1, 99, "Item", 0, -1, false},
      {2, S_CLOSE, "Close", 'C', 0, true},    {3, S_MAXIMIZE, "Item", 0, -1, true},
      {4, S_MINIMIZE, "Item", 0, -1, true},   {5, -35, "Item", 0, -1, true},
      {6, S_RESTORE, "Item", 0, -1, true},    {7, 99, "Item", 0, -1, false},
      {8, -36, "Item", 0, -1, true},          {9, 99, "Item", 0, -1, false},
      {10, S_EXIT, "Exit", 'X', 1, true},     {11, -31, "Copy\tCtl+C", 0, -1, true},
      {12, -29, "Cut\tCtl+X", 0, -1, true},   {13, -30, "Paste\tCtl+V", 0, -1, true},
      {42, 99, "Item", 0, -1, false},
  };
  // The item's field has the general dispatcher type, so the button's dispatcher is converted to
  // it before the two are compared.
  const auto sendDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher);
  for (const TypeCase& c : cases) {
    // A new item for each row, so nothing is left over from the type before.
    HuxPopUpItem item("Item");
    // Marks the value beforehand: a row that expects 99 says that its type leaves the value alone.
    item.SetValue(99);
    int notices = 0;
    item.stringData->AddObserver(&notices, [](void* count, int32_t) { return ++*static_cast<int*>(count); }, 3);
    EXPECT_EQ(item.SetMenuType(c.type), c.type) << c.type;
    EXPECT_EQ(item.menuType, c.type);
    EXPECT_EQ(item.value, c.value) << c.type;
    EXPECT_STREQ(item.GetText(), c.text) << c.type;
    EXPECT_EQ(item.hotKeyChar, c.hotKey) << c.type;
    EXPECT_EQ(item.hotKeyIndex, c.hotKeyIndex) << c.type;
    // Sending is switched on by exchanging the dispatcher, so sendMessage is no guide to whether a
    // typed item sends its value.
    EXPECT_EQ(item.userFunctionDispatcher == sendDispatcher, c.sends) << c.type;
    EXPECT_EQ(item.sendMessage, 0) << "the flag itself stays";
    // Of all the rows, only type 7 makes the item one that cannot be chosen: it is both disabled
    // and noncurrent.
    EXPECT_EQ(item.disabled, c.type == 7 ? 1 : 0) << c.type;
    EXPECT_EQ(item.noncurrent, c.type == 7 ? 1 : 0) << c.type;
    item.stringData->RemoveObserver(&notices, nullptr);
  }
}

TEST_F(MenuSettingTest, AMenuTypeIsRefusedOnceTheEntryExists) {
  HuxPopUpItem item("Quit");
  EXPECT_EQ(item.menuType, 0);
  EXPECT_EQ(item.SetMenuType(0), 0);
  EXPECT_EQ(item.userFunctionDispatcher, &HuxWindowObject::DispatchUserFunction) << "type 0 keeps the plain dispatcher";
  {
    objecttest::FakeHandle live(item);
    // While the handle exists, the call answers the current type 0 and touches neither text nor
    // value. The same call after the block goes through, so the refusal hangs on the handle alone.
    EXPECT_EQ(item.SetMenuType(10), 0);
    EXPECT_STREQ(item.GetText(), "Quit");
    EXPECT_EQ(item.value, 0);
  }
  EXPECT_EQ(item.SetMenuType(10), 10);
  EXPECT_STREQ(item.GetText(), "Exit");
  EXPECT_EQ(item.SetMenuType(10), 10) << "the same type again changes nothing";

  // Made with a type, an item takes it at once.
  HuxPopUpItem typed("anything", HuxPopUpItem::kClose);
  EXPECT_STREQ(typed.GetText(), "Close");
  EXPECT_EQ(typed.value, S_CLOSE);
  // A copy keeps the type without applying it again.
  typed.stringData->SetText("Shut");
  HuxPopUpItem copy(typed);
  EXPECT_EQ(copy.menuType, HuxPopUpItem::kClose);
  EXPECT_STREQ(copy.GetText(), "Shut");
}

// ---------------------------------------------------------------- entries

TEST_F(MenuSettingTest, EntryFlagsFollowTheItemsState) {
  struct Case {
    const char* name;
    std::function<void(HuxMenuItem&)> state;
    uint32_t pullDown;
    uint32_t popUp;
  };
  // A disabled pull-down item is only grayed, while a disabled pop-up item is grayed and disabled.
  // The check mark belongs to pop-up items: a selected pull-down item gets no flag for it.
  const Case cases[] = {
      {"plain", [](HuxMenuItem&) {}, 0, 0},
      {"submenu", [](HuxMenuItem& i) { i.Add(new HuxPopUpItem("sub")); }, HUX_MF_POPUP, HUX_MF_POPUP},
      {"disabled", [](HuxMenuItem& i) { i.SetDisabled(1); }, HUX_MF_GRAYED, HUX_MF_GRAYED | HUX_MF_DISABLED},
      {"selected", [](HuxMenuItem& i) { i.selected = 1; }, 0, HUX_MF_CHECKED},
  };
  for (const Case& c : cases) {
    HuxPullDownItem pullDown("p");
    HuxPopUpItem popUp("q");
    c.state(pullDown);
    c.state(popUp);
    EXPECT_EQ(pullDown.EntryFlags(), c.pullDown) << c.name;
    EXPECT_EQ(popUp.EntryFlags(), c.popUp) << c.name;
  }
  HuxPopUpItem separator("-", HuxPopUpItem::kSeparator);
  // Nobody disabled this item. Its type did so, which is why the two flags of a disabled item join
  // the separator's own.
  EXPECT_EQ(separator.EntryFlags(), HUX_MF_SEPARATOR | HUX_MF_GRAYED | HUX_MF_DISABLED);
}

TEST_F(MenuSettingTest, AnEntryIsKnownByItsSubmenusHandleElseItsNumber) {
  HuxPopUpItem item("x");
  item.numberID = -5;
  // The number passes through intptr_t first, so the upper bits are filled with ones: with 64-bit
  // pointers -5 becomes 0xFFFFFFFFFFFFFFFB and not 0x00000000FFFFFFFB.
  EXPECT_EQ(item.EntryIdentifier(), static_cast<uintptr_t>(static_cast<intptr_t>(-5))) << "sign-extended";
  objecttest::FakeHandle submenu(item.menu);
  // The submenu's handle wins over the number as soon as there is one, so an identifier taken
  // before the submenu was made no longer names the entry.
  EXPECT_EQ(item.EntryIdentifier(), reinterpret_cast<uintptr_t>(item.menu.osHandle));
}

TEST_F(MenuSettingTest, AnEntrysTextMarksTheHotKeyAndDoublesAmpersands) {
  struct Case {
    const char* text;
    int32_t index;
    const char* marked;
  };
  // The index counts characters of the plain text, before any ampersand is doubled. In "R&D" index
  // 2 is the D: the text's own ampersand becomes two and the mark adds a third, giving "R&&&D". An
  // index of -1, or one past the end such as 9 in "Open", marks nothing.
  const Case cases[] = {
      {"Save", 0, "&Save"}, {"Save as", 5, "Save &as"}, {"R&D", -1, "R&&D"},
      {"R&D", 2, "R&&&D"},  {"Open", 9, "Open"},         {"", 0, ""},
  };
  for (const Case& c : cases) {
    HuxPopUpItem item(c.text);
    item.hotKeyIndex = c.index;
    EXPECT_EQ(item.EntryText(), c.marked) << c.text << " at " << c.index;
  }
  HuxPopUpItem none(static_cast<const char*>(nullptr));
  // Goes further than a null text: without any string data the entry's text is still an empty
  // string.
  none.SetStringData(nullptr);
  EXPECT_EQ(none.EntryText(), "");
}

TEST_F(MenuTest, AnItemsPositionIsItsIndexInItsMenu) {
  EXPECT_EQ(file->Position(), 0);
  EXPECT_EQ(edit->Position(), 1);
  EXPECT_EQ(two->Position(), 1);
  HuxPopUpItem loose("loose");
  // An item in no menu answers -1, because 0 is the position of a first item.
  EXPECT_EQ(loose.Position(), -1);
}

// ---------------------------------------------------------------- finds

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, FindsReachTheItemsOfEverySubmenu) {
  MakeNative();
  // The list mixes depths: file and edit are on the bar, open and recent in the submenu of file,
  // and two in the submenu of recent. One search from the window has to reach them all.
  for (HuxWindowObject* item : std::vector<HuxWindowObject*>{file, open, recent, one, two, edit, cut}) {
    // Checked first, because a search for number 0 would prove nothing about the item.
    ASSERT_NE(item->numberID, 0) << item->stringID << " is numbered when prepared";
    EXPECT_EQ(window->FindByNumberID(item->numberID), item) << item->stringID;
    EXPECT_EQ(window->FindByStringID(item->stringID), item) << item->stringID;
  }
  EXPECT_EQ(window->FindByStringID("recentMenu"), &recent->menu);
  EXPECT_EQ(file->FindByStringID("two"), two);
  // A search from an item stays below that item: "two" lies under file, so edit must not find it.
  EXPECT_EQ(edit->FindByStringID("two"), nullptr);
}
#endif

TEST_F(MenuTest, TheFocusObjectIsTheDeepestHighlightedOne) {
  EXPECT_EQ(file->GetFocusObject(), nullptr);
  file->focus = 1;
  EXPECT_EQ(file->GetFocusObject(), file);
  file->menu.focus = 1;
  EXPECT_EQ(file->GetFocusObject(), &file->menu) << "a submenu without a current item";
  // The way down is file, its submenu, then the submenu's current item. Here recent becomes that
  // item and gets the focus, so the answer moves one level deeper.
  file->menu.current = recent;
  recent->focus = 1;
  EXPECT_EQ(file->GetFocusObject(), recent);
}

// ---------------------------------------------------------------- highlight tracking

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, HighlightsGiveTheFocusEventsInOrder) {
  MakeNative();
  ASSERT_NE(bar->osHandle, nullptr);
  ASSERT_NE(recent->menu.osHandle, nullptr);
  struct Step {
    const char* what;
    // The item's position in its menu if the flags have HUX_MF_POPUP, else the low word of its
    // number.
    uint32_t identifier;
    uint32_t flags;
    // The menu that holds the highlighted entry, not the submenu the entry opens.
    HuxNativeHandle menu;
    // The expected notices, each an object's name and an event code: -3502 on gaining the focus,
    // -3503 on losing it.
    std::vector<std::string> heard;
  };
  const uint32_t popUpEntry = HUX_MF_HILITE | HUX_MF_POPUP;
  // Each step starts from the highlight the one before it left, so their order matters. Moving
  // within a menu swaps two items; entering a submenu adds the submenu and then its item. Going
  // back from "two" to "open" first lets go of two, recentMenu and recent, deepest first, and only
  // then does open gain the focus.
  const std::vector<Step> steps = {
      {"File on the bar", 0, popUpEntry, bar->osHandle, {"bar:-3502", "file:-3502"}},
      {"Edit on the bar", 1, popUpEntry, bar->osHandle, {"file:-3503", "edit:-3502"}},
      {"File again", 0, popUpEntry, bar->osHandle, {"edit:-3503", "file:-3502"}},
      {"Open in File's menu", static_cast<uint16_t>(open->numberID), HUX_MF_HILITE, file->menu.osHandle,
       {"fileMenu:-3502", "open:-3502"}},
      {"Recent opens its submenu", 1, popUpEntry, file->menu.osHandle, {"open:-3503", "recent:-3502"}},
      {"Two in Recent's menu", static_cast<uint16_t>(two->numberID), HUX_MF_HILITE, recent->menu.osHandle,
       {"recentMenu:-3502", "two:-3502"}},
      {"back on Open", static_cast<uint16_t>(open->numberID), HUX_MF_HILITE, file->menu.osHandle,
       {"two:-3503", "recentMenu:-3503", "recent:-3503", "open:-3502"}},
      {"an unknown menu", 7, HUX_MF_HILITE, reinterpret_cast<HuxNativeHandle>(0x1234), {}},
  };
  for (const Step& step : steps) {
    Heard().clear();
    // The unknown menu is answered with 1 as well, though nothing is heard. The highlight stays
    // where it was, as the check after the loop shows.
    EXPECT_EQ(bar->TrackHighlight(step.identifier, step.flags, step.menu), 1) << step.what;
    EXPECT_EQ(Heard(), step.heard) << step.what;
  }
  EXPECT_EQ(file->GetFocusObject(), open);

  // The menu closes: every level lets the focus go, deepest first.
  Heard().clear();
  bar->SendSelf(S_FOCUS_LOST);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"open:-3503", "fileMenu:-3503", "file:-3503", "bar:-3503"}));
  // Cleared along with the focus, so that the next time the menu opens there is no old item to
  // take the focus from.
  EXPECT_EQ(bar->current, nullptr);
  EXPECT_FALSE(bar->focus || file->focus || file->menu.focus || open->focus);
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, TheSelectedItemIsFoundByPositionForASubmenuElseByNumber) {
  MakeNative();
  // With HUX_MF_POPUP the 1 is a position, which is recent's; without the flag the same item is
  // looked up by its number.
  EXPECT_EQ(file->menu.FindSelectedItem(1, HUX_MF_POPUP), recent);
  EXPECT_EQ(file->menu.FindSelectedItem(static_cast<uint16_t>(recent->numberID), 0), recent);
  // A position with no item gives null and not the nearest item.
  EXPECT_EQ(file->menu.FindSelectedItem(5, HUX_MF_POPUP), nullptr);
  // Identifiers come as the low word, unsigned.
  open->numberID = -3;
  // As a 16-bit word -3 is 0xFFFD. The comparison has to use the low word of the item's number, or
  // an item with a negative number would never be found.
  EXPECT_EQ(file->menu.FindSelectedItem(0xFFFD, HUX_MF_HILITE), open);
}
#endif

// ---------------------------------------------------------------- live changes

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, TheFirstItemOfALiveEmptySubmenuGetsItsEntry) {
  // Added before the native menus are made, so that its entry exists while its submenu is still
  // empty.
  auto* help = new HuxPullDownItem("Help");
  bar->Add(help);
  MakeNative();
  ASSERT_NE(help->osHandle, nullptr) << "the item's entry exists";
  EXPECT_EQ(help->menu.osHandle, nullptr) << "an empty submenu has no handle";
  // Without a submenu handle this is the item's number; it is kept to show that the entry is known
  // by something else later.
  const uintptr_t before = help->EntryIdentifier();

  auto* about = new HuxPopUpItem("About");
  EXPECT_EQ(help->Add(about), about);
  EXPECT_NE(help->menu.osHandle, nullptr) << "the submenu is made";
  // An item has no handle of its own: its osHandle is that of the menu it sits in. Sharing the
  // submenu's handle is therefore the sign that its entry was made.
  EXPECT_EQ(about->osHandle, help->menu.osHandle) << "the new item has its entry";
  EXPECT_NE(help->EntryIdentifier(), before) << "the owning entry now opens the submenu";
  EXPECT_EQ(help->EntryFlags() & HUX_MF_POPUP, HUX_MF_POPUP);

  // A second item goes into the live submenu the ordinary way.
  auto* more = new HuxPopUpItem("More");
  help->Add(more);
  EXPECT_EQ(more->osHandle, help->menu.osHandle);
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, ReleasingTheMenuBarClearsEveryHandleBelowIt) {
  MakeNative();
  // Held by reference, so the checks at the end see the counts as they are by then.
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  // Only the bar is released here and the window stays up, so the handles checked next must be
  // cleared by the bar's own way down through the submenus.
  bar->SendSelf(S_RELEASE_NATIVE_WINDOW);
  for (HuxWindowObject* object :
       std::vector<HuxWindowObject*>{bar, file, &file->menu, open, recent, &recent->menu, one, edit, cut})
    EXPECT_EQ(object->osHandle, nullptr) << object->stringID;
  // The window has to go too before the counts can balance.
  window->SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_TRUE(counts.liveWindows.empty());
  EXPECT_EQ(counts.windowsMade, counts.windowsDestroyed);
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, AnItemTakenOutOfALiveMenuLetsGoOfItsEntryAndSubmenu) {
  MakeNative();
  // The answer is the item itself, now out of the menu but not deleted.
  EXPECT_EQ(file->Subtract(recent), recent);
  EXPECT_EQ(recent->osHandle, nullptr);
  EXPECT_EQ(recent->menu.osHandle, nullptr);
  // This item sits inside the submenu of recent. Its handle has to go along with that submenu's,
  // or it would name a menu that is gone.
  EXPECT_EQ(one->osHandle, nullptr);
  // No menu holds the item any more, so the test has to free it.
  delete recent;
  window->SendSelf(S_RELEASE_NATIVE_WINDOW);
  EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(MenuTest, DeletingALiveWindowLeavesNoMenuHandle) {
  MakeNative();
  delete window;
  // Cleared so that nothing run after this test body uses the deleted window.
  window = nullptr;
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  EXPECT_TRUE(counts.liveWindows.empty());
  EXPECT_EQ(counts.windowsMade, counts.windowsDestroyed);
}
#endif

// ---------------------------------------------------------------- choice and help bar

TEST_F(MenuTest, AChoiceReachesTheChosenItemAsItsAction) {
  one->SetAllowToggling(1);
  recent->menu.SetSelectionType(1);
  Heard().clear();
  one->SendSelf(1002);
  // The whole list is compared, so the choice must be heard by the item alone and by nothing above
  // it.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"one:1002"}));
  EXPECT_EQ(one->selected, 1) << "a toggling pop-up item takes the check mark";
  file->SendSelf(1002);
  // The list was not cleared since the first choice, so only its newest notice is looked at.
  EXPECT_EQ(Heard().back(), "file:1002");
}

class HelpBarTest : public MenuTest {
 protected:
  HelpBarTest() : events(8), tips(new objecttest::DeviceRecorder(71)) {
    events.AddDevice(tips, nullptr);
    // The objects reach the recorder through this global pointer, so it has to lead to this
    // fixture's event manager for the length of the test.
    windowObjectEventManager = &events;
    // Drops whatever the recorder took while it was being added, so the tests count only their own
    // codes.
    tips->codes.clear();
  }
  // The destructor's body runs before the members are destroyed, so the global pointer is cleared
  // while the event manager it names still exists.
  ~HelpBarTest() override { windowObjectEventManager = nullptr; }
  HuxEventManager events;
  objecttest::DeviceRecorder* tips;
};

TEST_F(HelpBarTest, AHighlightedPopUpItemShowsItsTipWhileItsWindowHasTheFocus) {
  open->SetHelpObjectTip("Opens a file");
  file->SetHelpObjectTip("never shown");
  // The tip depends on this flag: the same highlight is repeated further down with the flag off
  // and must then send nothing.
  window->focus = 1;
  open->SendSelf(S_OBJECT_ENTERED);
  open->SendSelf(S_OBJECT_LEAVING);
  file->SendSelf(S_OBJECT_ENTERED);
  cut->SendSelf(S_OBJECT_ENTERED);  // no tip
  // Four sends give two codes: open entering and open leaving send one each, while file is a
  // pull-down item and cut has no tip.
  EXPECT_EQ(tips->codes, (std::vector<int32_t>{-3301, -3301})) << "pull-down items send no help-bar text";
  tips->codes.clear();
  window->focus = 0;
  open->SendSelf(S_OBJECT_ENTERED);
  EXPECT_TRUE(tips->codes.empty()) << "no tip while the window is inactive";
}

// ---------------------------------------------------------------- free-standing pop-up

#ifndef _WIN32
class FreePopUpTest : public MenuSettingTest {
 protected:
  FreePopUpTest() : events(20) {
    windowObjectEventManager = &events;
    // Made after the global pointer is set, so that anything queued while the manager starts goes
    // to this fixture's queue.
    manager.reset(new HuxWindowManager());
  }
  ~FreePopUpTest() override {
    // The manager goes while the queue still exists. The loop after it then empties the queue, so
    // no event of this test is left waiting.
    manager.reset();
    HuxEventStruct event;
    while (events.Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) {
    }
  }
  // Empties the queue and answers the codes in the order they were waiting. HUX_GET_NO_WAIT makes
  // Get answer nonzero at the end of the queue instead of waiting for more. A test may also call
  // it just to discard what its preparation queued.
  std::vector<int32_t> Queued() {
    std::vector<int32_t> codes;
    HuxEventStruct event;
    while (events.Get(event, HUX_GET_NO_WAIT | HUX_GET_QUEUE_ONLY) == 0) codes.push_back(event.type);
    return codes;
  }
  HuxEventManager events;
  std::unique_ptr<HuxWindowManager> manager;
};
#endif

#ifndef _WIN32  // the headless handles
TEST_F(FreePopUpTest, APopUpOverAWindowIsClosedAfterItsChoice) {
  manager->Add(new HuxWindow(0, 0, 20, 10));
  // Discards what adding the window queued, so the later check sees only what the pop-up menu
  // caused.
  Queued();
  auto* popUp = new HuxPopUpMenu(5, 5);
  // The menu needs an item, because an empty pop-up menu gets no handle.
  popUp->Add(new HuxPopUpItem("Copy", HuxPopUpItem::kCopy));
  manager->Add(popUp);
  EXPECT_NE(popUp->osHandle, nullptr);
  // Exactly one event may wait, the request to close the temporary window. The next test has no
  // window behind its menu and finds the queue empty.
  EXPECT_EQ(Queued(), (std::vector<int32_t>{S_CLOSE_TEMPORARY}));
  HuxEventStruct query(S_QUERY_CLOSE, 0);
  EXPECT_EQ(popUp->HandleEvent(query), 0) << "a pop-up menu always agrees to close";
  // A pop-up menu is not destroyable: its maker deletes it.
  manager->Subtract(popUp);
  delete popUp;
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(FreePopUpTest, APopUpWithoutAWindowBehindItIsBuiltButNotShown) {
  auto* popUp = new HuxPopUpMenu(5, 5);
  popUp->Add(new HuxPopUpItem("Paste", HuxPopUpItem::kPaste));
  manager->Add(popUp);
  // The handle is there in this case too, so it does not tell whether the menu was shown; the
  // empty queue does.
  EXPECT_NE(popUp->osHandle, nullptr);
  EXPECT_EQ(Queued(), std::vector<int32_t>{});
  manager->Subtract(popUp);
  // Deleted only after it is out of the manager, which would otherwise still hold a freed menu.
  delete popUp;
}
#endif

#ifndef _WIN32  // the headless handles
TEST_F(MenuSettingTest, AnEmptyPopUpMenuHasNoHandle) {
  HuxPopUpMenu popUp(0, 0);
  // The request passes without effect: no handle is stored in the menu and no live window is
  // counted.
  popUp.SendSelf(S_MAKE_NATIVE_WINDOW);
  EXPECT_EQ(popUp.osHandle, nullptr);
  EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
}
#endif

// ---------------------------------------------------------------- the window's focus

TEST_F(MenuTest, AMenuBarTakingTheFocusRemembersTheChildThatHadIt) {
  auto* field = new HuxWindowObject(0, 0, 5, 1);
  window->Add(field);
  window->current = field;
  // The window's current child has to be field before this call, because that is where the
  // remembered object comes from.
  window->NotifyFocus(bar, 1);
  // The bar's userObject is used for this, so a value kept there by other code would be lost when
  // the bar takes the focus.
  EXPECT_EQ(bar->userObject, field);
}

}  // namespace
