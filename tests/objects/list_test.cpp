// The list windows alike: automatic sorting and sorting, the settings they
// pin, the rows their colours and font are written to, their maps, drag
// flags, copies and the horizontal list's cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "list_test_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects_test_support.hpp"

using listtest::Item;
using listtest::ItemsOf;
using listtest::Kind;
using listtest::kKinds;
using listtest::MakeList;
using listtest::NameOf;
using listtest::Texts;
using objecttest::FakeHandle;
using Strings = std::vector<std::string>;

namespace {

using ListTest = listtest::ListFixture;

// Passes the two items on in swapped places, which turns the text order round. Its address differs
// from that of HuxWindow::CompareByText, so the tests can tell a function set by the application
// from the one automatic sorting installs.
int ReverseByText(HuxElement* a, HuxElement* b) { return HuxWindow::CompareByText(b, a); }

// ---------------------------------------------------------------- sorting

TEST_F(ListTest, AutoSortOrdersTheItemsByTheBytesOfTheirTexts) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    for (const char* text : {"b", "A", static_cast<const char*>(nullptr), "a"}) list->Add(Item(text));
    EXPECT_EQ(Texts(ItemsOf(*list)), (Strings{"b", "A", "(none)", "a"})) << "added in order while unsorted";
    EXPECT_EQ(list->SetAutoSort(1), 1);
    // An item without text comes first; then the byte values decide, so the capital A (65) stands
    // before a (97) and b (98).
    EXPECT_EQ(Texts(ItemsOf(*list)), (Strings{"(none)", "A", "a", "b"}));
    EXPECT_EQ(ItemsOf(*list).GetCompareFunction(), &HuxWindow::CompareByText);
    // With the sort in force each Add finds its place: B (66) goes between A and a, and 0 (48)
    // after the item without text but before A.
    list->Add(Item("B"));
    list->Add(Item("0"));
    EXPECT_EQ(Texts(ItemsOf(*list)), (Strings{"(none)", "0", "A", "B", "a", "b"})) << "each added lands in order";
  }
}

// Switching automatic sorting off removes the compare function when it is still the text order and
// leaves a different one in place. The first half checks the removal; the second puts
// ReverseByText over the text order before switching off.
TEST_F(ListTest, ClearingAutoSortTakesOnlyTheTextOrderAway) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    list->SetAutoSort(1);
    EXPECT_EQ(list->SetAutoSort(0), 0);
    EXPECT_EQ(ItemsOf(*list).GetCompareFunction(), nullptr);

    list->SetAutoSort(1);
    ItemsOf(*list).SetCompareFunction(ReverseByText);
    EXPECT_EQ(list->SetAutoSort(0), 0);
    EXPECT_EQ(ItemsOf(*list).GetCompareFunction(), &ReverseByText) << "the application's own stays";
  }
}

// A list whose native list counts its rebuilds.
template <class List>
class RebuildCounter : public List {
 public:
  using List::List;
  // Counts the call and builds nothing, so the tests need no native window. The inherited
  // constructors let the counter stand in for each list class with that class's own arguments.
  int32_t RebuildNativeList() override {
    ++rebuilds;
    return 0;
  }
  int rebuilds = 0;
};

// Fills the list, sorts it once by an application's function and once by switching automatic
// sorting on, and compares both the order of the items and the number of rebuilds. The caller
// passes a new list, since the counts start from zero.
template <class List>
void ExpectSortRebuilds(RebuildCounter<List>& list) {
  for (const char* text : {"c", "a", "b"}) list.Add(Item(text));
  // For a combo box this is the embedded list, not the window itself, so the later checks show
  // that sorting the window reaches the list that holds the items.
  HuxList& items = ItemsOf(list);
  items.SetCompareFunction(ReverseByText);
  // Sort is called through the HuxList base, as code that knows the window just as a list would
  // do. The exact count of 1 also shows that neither the three Add calls nor SetCompareFunction
  // rebuilt anything.
  static_cast<HuxList&>(list).Sort();
  EXPECT_EQ(Texts(items), (Strings{"c", "b", "a"})) << "the window's list base sorts the items";
  EXPECT_EQ(list.rebuilds, 1);
  list.SetAutoSort(1);
  EXPECT_EQ(Texts(items), (Strings{"a", "b", "c"}));
  EXPECT_GE(list.rebuilds, 2) << "switching auto sort on refills the native list";
  const int afterSwitch = list.rebuilds;
  list.SetAutoSort(1);
  EXPECT_EQ(list.rebuilds, afterSwitch) << "the flag in force changes nothing";
}

TEST_F(ListTest, SortingRefillsTheNativeList) {
  {
    RebuildCounter<HuxVtList> list(0, 0, 10, 5);
    ExpectSortRebuilds(list);
  }
  {
    RebuildCounter<HuxHzList> list(0, 0, 10, 5, 4, 1);
    ExpectSortRebuilds(list);
  }
  {
    RebuildCounter<HuxComboBox> combo(0, 0, 10, 5);
    ExpectSortRebuilds(combo);
  }
}

// ---------------------------------------------------------------- pinned settings

TEST_F(ListTest, SettingsNoListCanHaveArePinned) {
  using Setter = uint8_t (HuxWindow::*)(uint8_t);
  struct Case {
    const char* name;
    Setter setter;
    uint8_t HuxWindow::*flag;
  };
  const Case cases[] = {
      {"SetDestroyable", &HuxWindow::SetDestroyable, &HuxWindow::destroyable},
      {"SetLocked", &HuxWindow::SetLocked, &HuxWindow::locked},
      {"SetMaximized", &HuxWindow::SetMaximized, &HuxWindow::maximized},
      {"SetMinimized", &HuxWindow::SetMinimized, &HuxWindow::minimized},
      {"SetModal", &HuxWindow::SetModal, &HuxWindow::modal},
      {"SetMoveable", &HuxWindow::SetMoveable, &HuxWindow::moveable},
      {"SetPlainHotKeys", &HuxWindow::SetPlainHotKeys, &HuxWindow::plainHotKeys},
      {"SetSizeable", &HuxWindow::SetSizeable, &HuxWindow::sizeable},
  };
  for (Kind kind : kKinds) {
    auto list = MakeList(kind);
    EXPECT_EQ(list->destroyable + list->moveable + list->sizeable, 0) << NameOf(kind) << " from the start";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(NameOf(kind)) + " " + c.name);
      // The field is set behind the setter's back first. A setter that merely ignored its argument
      // would leave the 1 standing; the pin has to write 0 as well as return it.
      list.get()->*c.flag = 1;
      EXPECT_EQ((list.get()->*c.setter)(1), 0);
      EXPECT_EQ(list.get()->*c.flag, 0);
    }
  }
}

TEST_F(ListTest, TheComboBoxAlsoPinsTemporaryAndSelectionAndIsAlwaysBordered) {
  HuxComboBox combo(0, 0, 10, 5);
  EXPECT_EQ(combo.SetTemporary(1), 0);
  EXPECT_EQ(combo.temporary, 0);
  // The embedded list starts from 2 so that the 0 found afterwards must have been written through
  // the combo box's setter.
  combo.list->selectionType = 2;
  EXPECT_EQ(combo.SetSelectionType(2), 0);
  EXPECT_EQ(combo.selectionType, 0);
  EXPECT_EQ(combo.list->selectionType, 0) << "and on its list";
  EXPECT_EQ(combo.SetBordered(0), 1);
  EXPECT_EQ(combo.bordered, 1);

  HuxVtList list(0, 0, 10, 5);
  EXPECT_EQ(list.bordered, 1);
  EXPECT_EQ(list.SetTemporary(1), 1) << "a list box may be temporary";
  EXPECT_EQ(list.SetSelectionType(2), 2) << "and select several items";
}

TEST_F(ListTest, CopiesCarryTheFlagsOfTheirSource) {
  for (Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    // Written straight to the fields, since the setters would pin them to 0. The copy must
    // therefore take over the fields as they are; sizeable was left at 0 and has to arrive as 0.
    list->destroyable = list->moveable = 1;
    std::unique_ptr<HuxWindowObject> copy(list->Duplicate());
    auto* window = static_cast<HuxWindow*>(copy.get());
    EXPECT_EQ(window->destroyable, 1);
    EXPECT_EQ(window->moveable, 1);
    EXPECT_EQ(window->sizeable, 0);
  }
}

// ---------------------------------------------------------------- palette rows

TEST_F(ListTest, ColoursAndFontGoToTheRowsTheEntriesDrawWith) {
  struct Row {
    int16_t type;
    int16_t state;
  };
  for (Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    ASSERT_EQ(list->paletteData, nullptr);
    EXPECT_EQ(list->SetBackgroundColor(4, 1), 4);
    ASSERT_NE(list->paletteData, nullptr) << "a palette data of its own";
    EXPECT_EQ(list->SetTextColor(9, 2), 9);
    EXPECT_EQ(list->SetFont(5), 5);
    const HuxPaletteData& data = *list->paletteData;
    HuxPaletteStruct p = data.GetPalette(2, 64);
    EXPECT_EQ(p.colorBackground, 4) << "plain background";
    EXPECT_EQ(p.monoBackground, 1);
    // Selection swaps the pair: background 4/1 is the foreground of row 8/40, and text 9/2 is the
    // background of row 2/8.
    p = data.GetPalette(8, 40);
    EXPECT_EQ(p.colorForeground, 4) << "a selected entry's text takes the background colour";
    EXPECT_EQ(p.monoForeground, 1);
    p = data.GetPalette(8, 96);
    EXPECT_EQ(p.colorForeground, 9) << "plain text";
    EXPECT_EQ(p.monoForeground, 2);
    p = data.GetPalette(2, 8);
    EXPECT_EQ(p.colorBackground, 9) << "a selected entry's background takes the text colour";
    EXPECT_EQ(p.monoBackground, 2);
    for (Row row : {Row{8, 96}, Row{8, 40}, Row{8, 0}})
      EXPECT_EQ(data.GetPalette(row.type, row.state).font, 5) << row.type << "/" << row.state;
    EXPECT_EQ(list->ResolvePalette(8, 40).colorForeground, 4) << "what a selected entry's text is drawn in";
  }
}

// ---------------------------------------------------------------- maps

TEST_F(ListTest, PaletteMapsGiveTheListRows) {
  struct Case {
    uint16_t type;
    uint16_t state;
    int8_t colorForeground;  // of the list's own row
    int8_t font;
  };
  const Case rows[] = {{8, 8, -3, 1}, {2, 0, -3, 3}, {128, 0, 15, 3}};
  for (Kind kind : kKinds) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    for (const Case& c : rows) {
      SCOPED_TRACE(c.type);
      const HuxPaletteStruct* row = list->MapPalette(c.type, c.state);
      ASSERT_NE(row, nullptr);
      // The horizontal list has no row of its own for type 128. Pointers are compared, so it must
      // be the very row a plain window maps to, not one with equal values.
      if (kind == Kind::horizontal && c.type == 128) {
        EXPECT_EQ(row, HuxWindow(0, 0, 1, 1).MapPalette(c.type, c.state)) << "the window's row";
        continue;
      }
      EXPECT_EQ(row->colorForeground, c.colorForeground);
      EXPECT_EQ(row->font, c.font);
    }
  }
}

TEST_F(ListTest, ListBoxesMapTheirKeysBeforeTheWindows) {
  struct Case {
    uint32_t key;
    int32_t logical;
  };
  const Case cases[] = {{0x24, 1056}, {0x22, 1059}, {0x21, 1058}, {0x20, 1002}, {0x28, 1051}, {0x1B, 1010}};
  HuxHzList list(0, 0, 10, 5, 2, 1);
  for (const Case& c : cases) {
    HuxEventStruct event(HUX_KEYBOARD_DEVICE, c.key);
    event.modifiers = HUX_KEY_PRESSED;
    EXPECT_EQ(HuxListBox::MapClassEvent(&list, event), c.logical) << c.key;
  }
}

// ---------------------------------------------------------------- drag flags

TEST_F(ListTest, ListBoxesStoreTheirDragFlags) {
  // The combo box is left out because its flags are answered differently, as the next two tests
  // show.
  for (Kind kind : {Kind::vertical, Kind::horizontal}) {
    SCOPED_TRACE(NameOf(kind));
    auto list = MakeList(kind);
    EXPECT_EQ(list->SetCopyDraggable(1), 1);
    EXPECT_EQ(list->SetLinkDraggable(1), 1);
    EXPECT_EQ(list->SetMoveDraggable(1), 1);
    EXPECT_EQ(list->IsCopyDraggable() + list->IsLinkDraggable() + list->IsMoveDraggable(), 3);
  }
}

TEST_F(ListTest, TheEmbeddedListAnswersTheComboBoxsDragFlags) {
  HuxComboBox combo(0, 0, 10, 5);
  EXPECT_EQ(combo.SetMoveDraggable(1), 1);
  EXPECT_EQ(combo.list->moveDraggable, 1) << "the list takes the combo box's flag";
  // The list's own fields are now the reverse of the combo box's flags: move 0 against 1, copy 1
  // against 0. The answers 1 and 0 below can thus come from the combo box alone.
  combo.list->moveDraggable = 0;
  combo.list->copyDraggable = 1;
  EXPECT_EQ(combo.list->IsMoveDraggable(), 1) << "answered by the combo box";
  EXPECT_EQ(combo.list->IsCopyDraggable(), 0);
  EXPECT_EQ(combo.list->IsDraggable(), 1);

  HuxVtList alone(0, 0, 10, 5);
  alone.SetTemporary(1);
  alone.copyDraggable = 1;
  EXPECT_EQ(alone.IsCopyDraggable(), 1) << "without a parent its own flags";
}

TEST_F(ListTest, AComboBoxsDragFlagsAreItsFirstChildsAnswer) {
  HuxComboBox combo(0, 0, 10, 5);
  HuxButton* child = nullptr;
  // The qualified call skips the combo box's own Add, which would put the button among the items
  // of the embedded list; here it must become a child of the combo box itself.
  ASSERT_EQ(combo.HuxWindow::Add(child = new HuxButton(0, 0, 4, 1, "x")), child);
  EXPECT_EQ(combo.SetCopyDraggable(1), child->copyDraggable);
  EXPECT_EQ(combo.list->copyDraggable, combo.copyDraggable);
}

// ---------------------------------------------------------------- copies and cells

TEST_F(ListTest, ACopiedListHoldsCopiesOfItsItemsDrawnAsEntries) {
  HuxVtList list(0, 0, 10, 5);
  list.SetAutoSort(1);
  for (const char* text : {"b", "a"}) list.Add(Item(text));
  std::unique_ptr<HuxWindowObject> duplicate(list.Duplicate());
  auto& copy = static_cast<HuxVtList&>(*duplicate);
  EXPECT_EQ(copy.autoSort, 1);
  EXPECT_EQ(Texts(copy), (Strings{"a", "b"}));
  for (HuxElement* e = copy.first; e != nullptr; e = e->next) {
    auto* item = static_cast<HuxWindowObject*>(e);
    EXPECT_NE(item, list.first);
    EXPECT_EQ(item->parent, &copy);
    EXPECT_EQ(item->ownOSWindow, 0);
    EXPECT_EQ(item->parentPalette, 1);
  }
}

TEST_F(ListTest, CellSizesAreFixedOnceTheNativeWindowExists) {
  HuxHzList list(0, 0, 30, 5, 10, 1);
  std::unique_ptr<HuxWindowObject> duplicate(list.Duplicate());
  EXPECT_EQ(static_cast<HuxHzList&>(*duplicate).cellWidth, 10);
  EXPECT_EQ(static_cast<HuxHzList&>(*duplicate).cellHeight, 1);
  EXPECT_EQ(list.SetCellWidth(12), 12);
  EXPECT_EQ(list.SetCellHeight(2), 2);
  // From here the list passes for one with a native window: the setters refuse 20 and 3 and return
  // the sizes in force, 12 and 2. Being declared after the list, the handle is destroyed before
  // it.
  FakeHandle handle(list);
  EXPECT_EQ(list.SetCellWidth(20), 12);
  EXPECT_EQ(list.SetCellHeight(3), 2);
}

TEST_F(ListTest, EveryListIsAListWindowAndAWindow) {
  for (Kind kind : kKinds) {
    auto list = MakeList(kind);
    for (int16_t id : {int16_t{1001}, int16_t{1007}, int16_t{18}, int16_t{0}})
      EXPECT_TRUE(list->IsA(id)) << NameOf(kind) << " " << id;
    // Just the vertical list may claim this id. For the vertical kind the condition is false
    // whatever IsA answers, so the check bears on the other two.
    EXPECT_FALSE(list->IsA(HuxVtList::classID) && kind != Kind::vertical) << NameOf(kind);
    EXPECT_TRUE(list->IsAByName(HuxWindow::className));
  }
}

}  // namespace
