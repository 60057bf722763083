// The lists and the combo box on real windows with real input (SendInput):
// the "LISTBOX" and "COMBOBOX" controls filled from the items and kept in
// step with them, clicks and shift-clicks turned into one action per
// changed item, a double click, a horizontal list's columns on the
// screen, a combo box dropped, chosen from and typed into, and Return and
// Escape while its list is dropped. The test pumps the messages itself, as
// the main loop's dispatch does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../objects/objects_test_support.hpp"
#include "real_input_support.hpp"
#include "shown_window_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxHzList.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxVtList.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxNativeList.hpp"
#include "platform/HuxWindows.hpp"

using shownwindow::Placed;
using shownwindow::Pump;
using shownwindow::PumpUntil;
using shownwindow::Shot;
using windowtest::AsWindow;

namespace {

constexpr int kLeft = 100, kTop = 100, kWidth = 560, kHeight = 420;

struct Heard {
  std::string item;
  int32_t code;
  bool operator==(const Heard& other) const { return item == other.item && code == other.code; }
};

void PrintTo(const Heard& heard, std::ostream* out) { *out << heard.item << " " << heard.code; }

std::vector<Heard> heard;
// What an item's user function does besides being heard.
void (*sideEffect)(HuxWindowObject& item) = nullptr;

int32_t Record(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  // A string field's validation when it loses the focus is no action.
  if (code != 1002 && code != 1012) return 0;
  heard.push_back({object->GetText(), code});
  if (sideEffect != nullptr) sideEffect(*object);
  return 0;
}

HuxString* Item(const char* text) {
  auto* item = new HuxString(0, 0, 10, text);
  item->SetUserFunction(Record);
  return item;
}

LRESULT Send(const HuxWindowObject& object, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageA(AsWindow(object.osHandle), message, wParam, lParam);
}

std::vector<std::string> Entries(const HuxWindowObject& list, bool comboBox) {
  std::vector<std::string> texts;
  const auto count = static_cast<int>(Send(list, comboBox ? CB_GETCOUNT : LB_GETCOUNT));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    Send(list, comboBox ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}

std::vector<int> NativeSelection(const HuxWindowObject& list) {
  std::vector<int> indexes;
  const auto count = static_cast<int>(Send(list, LB_GETCOUNT));
  for (int i = 0; i < count; ++i)
    if (Send(list, LB_GETSEL, static_cast<WPARAM>(i)) > 0) indexes.push_back(i);
  return indexes;
}

std::vector<int> ItemSelection(HuxWindow& list) {
  std::vector<int> indexes;
  int i = 0;
  for (HuxElement* e = list.first; e != nullptr; e = e->next, ++i)
    if (static_cast<HuxWindowObject*>(e)->selected) indexes.push_back(i);
  return indexes;
}

HuxWindowObject* At(HuxWindow& list, int index) { return static_cast<HuxWindowObject*>(list.GetAt(index)); }

// The centre of a list box's entry on the screen.
POINT EntryCentre(const HuxWindowObject& list, int index) {
  RECT box = {};
  Send(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&box));
  POINT centre = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  ClientToScreen(AsWindow(list.osHandle), &centre);
  return centre;
}

class ListWindows : public shownwindow::ShownWindowTest<kLeft, kTop, kWidth, kHeight> {
 protected:
  void SetUp() override {
    heard.clear();
    sideEffect = nullptr;
    ShownWindowTest::SetUp();
  }
  void TearDown() override {
    shownwindow::LetGoOfThePointer();
    sideEffect = nullptr;
    window->SetDefaultButton(nullptr, 1);
    window->SetDefaultButton(nullptr, 0);
    Pump(50);
    ShownWindowTest::TearDown();
  }

  HuxVtList* VerticalList(int32_t selectionType, std::initializer_list<const char*> texts, int left = 20,
                          int top = 20) {
    auto* list = Placed(new HuxVtList(0, 0, 1, 1), left, top, left + 159, top + 199);
    list->SetSelectionType(selectionType);
    for (const char* text : texts) list->Add(Item(text));
    return Add(list);
  }
  void Click(POINT at) { shownwindow::ClickAt(at.x, at.y); }
  void ShiftClick(POINT at) {
    ASSERT_TRUE(realinput::HoldOnTheXServer("shift", true)) << "xdotool could not be started";
    Pump(50);
    Click(at);
    realinput::HoldOnTheXServer("shift", false);
    Pump(50);
  }
  void DoubleClick(POINT at) {
    realinput::MovePointer(at.x, at.y);
    Pump(50);
    for (int i = 0; i < 2; ++i) {
      realinput::PressLeftButton(true);
      Pump(20);
      realinput::PressLeftButton(false);
      Pump(20);
    }
    Pump(150);
  }
  void Key(WORD key) { shownwindow::Tap(key, 30, 100); }

  objecttest::GlobalsScope globals;
};

TEST_F(ListWindows, AListBoxShowsItsItemsAndFollowsTheirChanges) {
  HuxVtList* list = VerticalList(0, {"b", "a", "c"});
  auto* secret = Item("hidden");
  secret->SetPassword(1);
  list->Add(secret);
  char name[16] = {};
  GetClassNameA(AsWindow(list->osHandle), name, sizeof name);
  EXPECT_STREQ(name, "ListBox");
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"b", "a", "c", "******"}));
  list->SetAutoSort(1);
  // A password field's entry sorts by its text, which it never shows.
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"a", "b", "c", "******"}));
  delete list->Subtract(At(*list, 1));
  list->Add(Item("ab"));
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"a", "ab", "c", "******"}));
  At(*list, 2)->SetText("cc");
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"a", "ab", "cc", "******"}));
  // An item of another list has no entry here: taking it out changes nothing.
  HuxVtList other(0, 0, 10, 5);
  HuxWindowObject* foreign = other.Add(Item("x"));
  EXPECT_EQ(list->Subtract(foreign), foreign);
  EXPECT_EQ(foreign->parent, &other);
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"a", "ab", "cc", "******"}));
  // Selecting an item moves the control's selection there.
  At(*list, 2)->SetSelected(1);
  EXPECT_EQ(Send(*list, LB_GETCURSEL), 2);
}

// An extended-selection list with item 7 selected and item 4 disabled: a
// click on entry 2 and a shift-click on entry 5 give one action to each
// item whose flag changed; the disabled item keeps its flag and hears
// nothing. A double click then gives the current item its double action
// after the selection's actions.
TEST_F(ListWindows, AShiftClickActsOncePerChangedItemAndADoubleClickAfterwards) {
  HuxVtList* list = VerticalList(2, {"i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7"});
  At(*list, 7)->SetSelected(1);
  At(*list, 4)->SetDisabled(1);
  EXPECT_EQ(NativeSelection(*list), std::vector<int>{7});
  Click(EntryCentre(*list, 2));
  EXPECT_EQ(heard, (std::vector<Heard>{{"i2", 1002}, {"i7", 1002}}));
  heard.clear();
  ShiftClick(EntryCentre(*list, 5));
  EXPECT_EQ(heard, (std::vector<Heard>{{"i3", 1002}, {"i5", 1002}}));
  EXPECT_EQ(ItemSelection(*list), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(list->current, At(*list, 5));
  heard.clear();
  DoubleClick(EntryCentre(*list, 5));
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), (Heard{"i5", 1012}));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), Heard{"i5", 1012}), 1);
}

// Item 2's action takes item 4 out of the list and deletes it: the rest of
// the shift-click's walk goes on without it, and the control follows.
TEST_F(ListWindows, AnActionRemovingAnItemDoesNotBreakTheSelectionWalk) {
  HuxVtList* list = VerticalList(2, {"i0", "i1", "i2", "i3", "i4", "i5"});
  Click(EntryCentre(*list, 0));
  heard.clear();
  sideEffect = [](HuxWindowObject& item) {
    if (std::string(item.GetText()) != "i2") return;
    auto* owner = static_cast<HuxWindow*>(item.parent);
    delete owner->Subtract(static_cast<HuxWindowObject*>(owner->GetAt(4)));
  };
  ShiftClick(EntryCentre(*list, 5));
  EXPECT_EQ(heard, (std::vector<Heard>{{"i1", 1002}, {"i2", 1002}, {"i3", 1002}, {"i5", 1002}}));
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"i0", "i1", "i2", "i3", "i5"}));
}

// An item added selected is selected in the control at its own entry,
// which it has only once it is in the list: no other entry is selected.
TEST_F(ListWindows, AnItemAddedSelectedIsSelectedAtItsOwnEntry) {
  HuxVtList* list = VerticalList(2, {"i0", "i1", "i2"});
  auto* added = Item("new");
  added->SetSelected(1);
  list->Add(added, At(*list, 0));
  EXPECT_EQ(Entries(*list, false), (std::vector<std::string>{"new", "i0", "i1", "i2"}));
  EXPECT_EQ(ItemSelection(*list), std::vector<int>{0});
  EXPECT_EQ(NativeSelection(*list), std::vector<int>{0});
}

TEST_F(ListWindows, ASingleSelectionClickSelectsOneItem) {
  HuxVtList* list = VerticalList(0, {"one", "two", "three"});
  Click(EntryCentre(*list, 1));
  EXPECT_EQ(heard, (std::vector<Heard>{{"two", 1002}}));
  EXPECT_EQ(ItemSelection(*list), std::vector<int>{1});
  At(*list, 2)->SetSelected(1);
  EXPECT_EQ(Send(*list, LB_GETCURSEL), 2);
  EXPECT_EQ(ItemSelection(*list), std::vector<int>{2});
}

// The arrow keys move the list box's own selection: the item hears its
// action and the focus stays in the list. Tab goes on to the window.
TEST_F(ListWindows, TheArrowKeysMoveTheSelectionAndTabLeavesTheList) {
  HuxVtList* list = VerticalList(0, {"one", "two", "three"});
  auto* after = Placed(new HuxString(0, 0, 10, "after"), 200, 20, 299, 43);
  Add(after);
  Click(EntryCentre(*list, 0));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == AsWindow(list->osHandle); }, 1000));
  heard.clear();
  Key(VK_DOWN);
  EXPECT_EQ(heard, (std::vector<Heard>{{"two", 1002}}));
  EXPECT_EQ(ItemSelection(*list), std::vector<int>{1});
  EXPECT_EQ(GetFocus(), AsWindow(list->osHandle));
  Key(VK_TAB);
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == AsWindow(after->osHandle); }, 1000));
}

// A vertical scroll-bar support object gives the list box its scroll bar.
TEST_F(ListWindows, AScrollBarSupportObjectGivesTheListItsBar) {
  auto* plain = Placed(new HuxVtList(0, 0, 1, 1), 20, 20, 119, 99);
  auto* scrolled = Placed(new HuxVtList(0, 0, 1, 1), 140, 20, 239, 99);
  scrolled->Add(new HuxScrollBar(HuxScrollBar::kVertical));
  for (HuxVtList* list : {plain, scrolled})
    for (int i = 0; i < 20; ++i) list->Add(Item("entry"));
  Add(plain);
  Add(scrolled);
  EXPECT_EQ(GetWindowLongA(AsWindow(plain->osHandle), GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_NE(GetWindowLongA(AsWindow(scrolled->osHandle), GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(Send(*scrolled, LB_GETCOUNT), 20);
}

// Cells of 10 by 1 cells (80 by 20 pixels): the list box's columns are the
// cells, and each column shows its entries' text on the screen.
TEST_F(ListWindows, AHorizontalListsColumnsAreItsCells) {
  // In cells: 16, 240 to 295, 319 in pixels.
  auto* list = new HuxHzList(2, 12, 35, 4, 10, 1);
  for (const char* text : {"WWWW", "MMMM", "WWWW", "MMMM", "WWWW", "MMMM", "WWWW"}) list->Add(Item(text));
  Add(list);
  Pump(200);
  RECT client;
  GetClientRect(AsWindow(list->osHandle), &client);
  const int rows = static_cast<int>(client.bottom / Send(*list, LB_GETITEMHEIGHT));
  ASSERT_GT(rows, 0);
  RECT first = {}, nextColumn = {};
  Send(*list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  Send(*list, LB_GETITEMRECT, static_cast<WPARAM>(rows), reinterpret_cast<LPARAM>(&nextColumn));
  EXPECT_EQ(first.right - first.left, 80);
  EXPECT_EQ(nextColumn.left - first.left, 80);
  // On the screen: every column has dark text pixels, and nothing of it
  // lies outside the columns the entries fill.
  const int columns = (7 + rows - 1) / rows;
  Shot shot(AsWindow(list->osHandle));
  POINT origin = {0, 0};
  ClientToScreen(AsWindow(list->osHandle), &origin);
  const int dx = origin.x - shot.place.left, dy = origin.y - shot.place.top;
  auto darkIn = [&](int left, int right) {
    int dark = 0;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = left; x < right && x < client.right; ++x) {
        COLORREF c = shot.At(x + dx, y + dy);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
      }
    return dark;
  };
  for (int column = 0; column < columns; ++column) {
    SCOPED_TRACE(column);
    EXPECT_GT(darkIn(column * 80, column * 80 + 79), 10);
  }
  EXPECT_EQ(darkIn(columns * 80, client.right), 0);
}

// The heights the system is asked to give a window.
std::vector<int> heights;
LRESULT CALLBACK RecordHeight(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code >= 0 && call->message == WM_WINDOWPOSCHANGING)
    heights.push_back(reinterpret_cast<const WINDOWPOS*>(call->lParam)->cy);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Owner drawn, each entry's data is its item, which draws itself there;
// the horizontal list measures every entry as one cell: 10 by 1 cells are
// 80 by 20 pixels.
TEST_F(ListWindows, OwnerDrawnEntriesAreTheirItems) {
  auto* list = Placed(new HuxVtList(0, 0, 1, 1), 20, 20, 179, 219);
  list->SetOSDraw(0);
  for (const char* text : {"WWWW", "MMMM"}) list->Add(Item(text));
  Add(list);
  auto* cells = new HuxHzList(24, 12, 20, 3, 10, 1);
  cells->SetOSDraw(0);
  cells->Add(Item("WWWW"));
  Add(cells);
  Pump(200);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Send(*list, LB_GETITEMDATA, static_cast<WPARAM>(i)), reinterpret_cast<LRESULT>(At(*list, i)));
  EXPECT_EQ(Send(*cells, LB_GETITEMHEIGHT), 20);
  RECT box = {};
  Send(*list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&box));
  POINT origin = {box.left, box.top};
  ClientToScreen(AsWindow(list->osHandle), &origin);
  Shot shot(AsWindow(list->osHandle));
  int dark = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      COLORREF c = shot.At(x + origin.x - box.left - shot.place.left, y + origin.y - box.top - shot.place.top);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
    }
  EXPECT_GT(dark, 10) << "the item drew its text in its entry";
}

class ComboWindows : public ListWindows {
 protected:
  HuxComboBox* Combo(uint8_t viewOnly) {
    auto* combo = Placed(new HuxComboBox(0, 0, 1, 1), 300, 20, 459, 43);
    combo->list->SetCoordinateType(2);
    combo->list->SetRegion(HuxPixelRegion(0, 0, 159, 119));
    combo->SetViewOnly(viewOnly);
    for (const char* text : {"apple", "banana", "cherry"}) combo->Add(Item(text));
    return Add(combo);
  }
  // The arrow button at the right of the closed box.
  POINT Arrow(const HuxComboBox& combo) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    GetComboBoxInfo(AsWindow(combo.osHandle), &info);
    POINT centre = {(info.rcButton.left + info.rcButton.right) / 2, (info.rcButton.top + info.rcButton.bottom) / 2};
    ClientToScreen(AsWindow(combo.osHandle), &centre);
    return centre;
  }
  bool Dropped(const HuxComboBox& combo) { return Send(combo, CB_GETDROPPEDSTATE) != 0; }
  HWND DroppedList(const HuxComboBox& combo) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    GetComboBoxInfo(AsWindow(combo.osHandle), &info);
    return info.hwndList;
  }
};

// The control is as tall as the box and its 120-pixel list; the combo
// box's region keeps the closed height.
TEST_F(ComboWindows, AComboBoxIsFilledAndTallWithItsList) {
  HuxComboBox* combo = Combo(0);
  char name[16] = {};
  GetClassNameA(AsWindow(combo->osHandle), name, sizeof name);
  EXPECT_STREQ(name, "ComboBox");
  EXPECT_EQ(Entries(*combo, true), (std::vector<std::string>{"apple", "banana", "cherry"}));
  EXPECT_EQ(combo->region.bottom - combo->region.top + 1, 24);
  // Moved again: the control is given the height with the list's (the
  // system then keeps the closed part's own height for the box).
  heights.clear();
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordHeight, nullptr, GetCurrentThreadId());
  combo->SetRegion(HuxPixelRegion(300, 30, 459, 53));
  combo->ApplyRegion();
  UnhookWindowsHookEx(hook);
  EXPECT_NE(std::find(heights.begin(), heights.end(), 24 + 120), heights.end());
  EXPECT_EQ(combo->region.bottom - combo->region.top + 1, 24);
  // An item's new text is its entry's, through the combo box's requests.
  At(*combo->list, 1)->SetText("blueberry");
  EXPECT_EQ(Entries(*combo, true), (std::vector<std::string>{"apple", "blueberry", "cherry"}));
  delete combo->Subtract(At(*combo->list, 0));
  EXPECT_EQ(Entries(*combo, true), (std::vector<std::string>{"blueberry", "cherry"}));
}

// A text given before the control exists is its first edit text; a text
// longer than 65,535 characters is read back whole.
TEST_F(ComboWindows, TheEditTextIsKeptAndReadWhole) {
  auto* combo = Placed(new HuxComboBox(0, 0, 1, 1), 300, 60, 459, 83);
  EXPECT_EQ(combo->SetText("preset"), 0);
  Add(combo);
  EXPECT_STREQ(combo->GetText(), "preset");
  char shown[32] = {};
  GetWindowTextA(AsWindow(combo->osHandle), shown, sizeof shown);
  EXPECT_STREQ(shown, "preset");
  const std::string longText(70000, 'x');
  EXPECT_EQ(combo->SetText(longText.c_str()), 0);
  EXPECT_EQ(std::string(combo->GetText()).size(), longText.size());
}

// Dropped by a click on its arrow, an entry chosen by a click: the item is
// selected and current and hears one action; then typed text is the
// combo box's text.
TEST_F(ComboWindows, ADroppedComboBoxIsChosenFromAndTypedInto) {
  HuxComboBox* combo = Combo(0);
  Click(Arrow(*combo));
  ASSERT_TRUE(PumpUntil([&] { return Dropped(*combo); }, 1000));
  EXPECT_EQ(openComboBox, combo->osHandle);
  HWND dropList = DroppedList(*combo);
  RECT box = {};
  SendMessageA(dropList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&box));
  POINT entry = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  ClientToScreen(dropList, &entry);
  Click(entry);
  ASSERT_TRUE(PumpUntil([&] { return !Dropped(*combo); }, 1000));
  EXPECT_EQ(openComboBox, nullptr);
  EXPECT_EQ(heard, (std::vector<Heard>{{"banana", 1002}}));
  EXPECT_EQ(combo->list->current, At(*combo->list, 1));
  EXPECT_EQ(At(*combo->list, 1)->selected, 1);
  EXPECT_STREQ(combo->GetText(), "banana");
  // Typed at the end of the chosen text.
  Key(VK_END);
  for (WORD key : {'S', 'X'}) Key(key);
  EXPECT_STREQ(combo->GetText(), "bananasx");
}

// The main loop's dispatch step closes a dropped list when a button goes
// down on another window of the program; a press on the combo box itself
// (its arrow) leaves it to the control.
TEST_F(ComboWindows, APressOnAnotherWindowClosesTheDroppedList) {
  HuxVtList* other = VerticalList(0, {"one", "two"});
  HuxComboBox* combo = Combo(0);
  auto press = [](HuxNativeHandle on, int x, int y) {
    HuxNativeMessage message = {};
    message.window = on;
    message.message = WM_LBUTTONDOWN;
    message.lParam = static_cast<int32_t>(MAKELPARAM(x, y));
    HuxCloseOpenComboList(message);
  };
  Send(*combo, CB_SHOWDROPDOWN, TRUE);
  ASSERT_TRUE(PumpUntil([&] { return Dropped(*combo); }, 1000));
  EXPECT_EQ(openComboBox, combo->osHandle);
  POINT arrow = Arrow(*combo);
  ScreenToClient(AsWindow(combo->osHandle), &arrow);
  press(combo->osHandle, arrow.x, arrow.y);
  Pump(50);
  EXPECT_TRUE(Dropped(*combo)) << "a press on the combo box's arrow is the control's";
  press(other->osHandle, 10, 10);
  ASSERT_TRUE(PumpUntil([&] { return !Dropped(*combo); }, 1000));
  EXPECT_EQ(openComboBox, nullptr);
}

// While the list is dropped Return and Escape only close it: the window's
// default button hears nothing. With the list closed Return goes on to
// the window and presses it.
TEST_F(ComboWindows, ReturnAndEscapeWhileDroppedOnlyCloseTheList) {
  auto* ok = Placed(new HuxButton(0, 0, 1, 1, "OK", nullptr, HuxButton::kNative), 20, 360, 119, 389);
  ok->SetAutoSize(0);
  ok->SetAllowDefault(1);
  ok->SetUserFunction([](HuxWindowObject*, HuxEventStruct&, int32_t code) -> int32_t {
    heard.push_back({"OK", code});
    return 0;
  });
  Add(ok);
  window->SetDefaultButton(ok, 1);
  HuxComboBox* combo = Combo(0);
  combo->SetFocus(1);
  Pump(50);
  for (WORD key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    Send(*combo, CB_SHOWDROPDOWN, TRUE);
    ASSERT_TRUE(PumpUntil([&] { return Dropped(*combo); }, 1000));
    Key(key);
    EXPECT_TRUE(PumpUntil([&] { return !Dropped(*combo); }, 1000));
    EXPECT_TRUE(heard.empty());
  }
  Key(VK_RETURN);
  EXPECT_EQ(heard, (std::vector<Heard>{{"OK", 1002}}));
}

}  // namespace
