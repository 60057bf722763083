// A user's change of a native list's selection carried over to the items:
// one action per item whose flag changes, the focus to the caret's item,
// and a walk that survives user functions changing the list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxListSelection.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxWindow.hpp"
#include "objects_test_support.hpp"

namespace {

struct Heard {
  std::string item;
  int32_t code;
  uint8_t selected;
  bool operator==(const Heard& other) const {
    return item == other.item && code == other.code && selected == other.selected;
  }
};

void PrintTo(const Heard& heard, std::ostream* out) {
  *out << heard.item << " " << heard.code << (heard.selected ? " selected" : " not selected");
}

std::vector<Heard> heard;
// What an item's user function does to the list besides being heard.
HuxWindowObject* (*sideEffect)(HuxWindowObject* item) = nullptr;

// The actions; a string field's validation on losing the focus is not one.
int32_t Record(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  if (code != 1002 && code != 1012) return 0;
  heard.push_back({object->GetText(), code, object->selected});
  if (sideEffect != nullptr) sideEffect(object);
  return 0;
}

// A list window that reports the items it lets go as the native list
// windows do.
class WalkedList : public HuxWindow {
 public:
  WalkedList() : HuxWindow(0, 0, 20, 10) {}
  HuxWindowObject* Subtract(HuxWindowObject* object) override {
    HuxWindowObject* gone = HuxWindow::Subtract(object);
    HuxListSelectionWalk::ItemRemoved(*this, gone);
    return gone;
  }
};

class ListSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    sideEffect = nullptr;
    list.SetSelectionType(2);
    for (const char* text : {"i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7"}) {
      auto* item = new HuxString(0, 0, 10, text);
      item->SetUserFunction(Record);
      list.Add(item);
    }
  }
  void TearDown() override {
    sideEffect = nullptr;
    i18ntest::ResetI18n();
  }

  HuxWindowObject* Item(int index) { return static_cast<HuxWindowObject*>(list.GetAt(index)); }
  std::vector<int> SelectedIndexes() {
    std::vector<int> indexes;
    for (int i = 0; i < list.Count(); ++i)
      if (Item(i)->selected) indexes.push_back(i);
    return indexes;
  }

  objecttest::GlobalsScope globals;
  WalkedList list;
  HuxEventStruct event{S_REDISPLAY, 0};
};

// A shift-click from entry 2 to 5 with 1 and 6 selected before and 3
// disabled: one action for each item whose flag changed, in item order.
TEST_F(ListSelection, ExtendedSelectionActsOncePerChangedItemAndLeavesDisabledOnesOut) {
  Item(1)->SetSelected(1);
  Item(6)->SetSelected(1);
  Item(3)->SetDisabled(1);
  HuxListSelectionWalk(list, event).FollowSelection(5, {5, 2, 3, 4}, true);
  const std::vector<Heard> expected = {
      {"i1", 1002, 0}, {"i2", 1002, 1}, {"i4", 1002, 1}, {"i5", 1002, 1}, {"i6", 1002, 0}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(SelectedIndexes(), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(list.current, Item(5));
}

// The horizontal list treats a disabled item as the others: it refuses the
// flag but still hears that the user chose it.
TEST_F(ListSelection, WithoutLeavingOutADisabledItemHearsItButStaysUnselected) {
  Item(3)->SetDisabled(1);
  HuxListSelectionWalk(list, event).FollowSelection(3, {3}, false);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].item, "i3");
  EXPECT_EQ(Item(3)->selected, 0);
}

TEST_F(ListSelection, AnUnchangedSelectionActsOnNothing) {
  Item(2)->SetSelected(1);
  HuxListSelectionWalk(list, event).FollowSelection(2, {2}, true);
  EXPECT_TRUE(heard.empty());
}

// Item 2's user function takes item 4 out of the list and deletes it, then
// adds a new item (which the allocator may well place at the deleted one's
// address): the walk goes on over what is left, never touches the deleted
// item (the address sanitizer would stop the test) and does not take the
// new one for it.
TEST_F(ListSelection, AUserFunctionRemovingAndAddingItemsCannotBreakTheWalk) {
  sideEffect = [](HuxWindowObject* item) -> HuxWindowObject* {
    auto* window = static_cast<HuxWindow*>(item->parent);
    if (std::string(item->GetText()) != "i2") return nullptr;
    delete window->Subtract(static_cast<HuxWindowObject*>(window->GetAt(4)));
    auto* added = new HuxString(0, 0, 10, "new");
    added->SetUserFunction(Record);
    return window->Add(added);
  };
  HuxListSelectionWalk(list, event).FollowSelection(6, {2, 3, 4, 5, 6}, true);
  const std::vector<Heard> expected = {{"i2", 1002, 1}, {"i3", 1002, 1}, {"i5", 1002, 1}, {"i6", 1002, 1}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(list.Count(), 8);
}

// The same object at the same address, back at the end of the list: the
// selection the control told was of its old entry, not of this one.
TEST_F(ListSelection, AnItemTakenOutAndAddedAgainIsNotTakenForItsOldPlace) {
  sideEffect = [](HuxWindowObject* item) -> HuxWindowObject* {
    auto* window = static_cast<HuxWindow*>(item->parent);
    if (std::string(item->GetText()) != "i2") return nullptr;
    return window->Add(window->Subtract(static_cast<HuxWindowObject*>(window->GetAt(4))));
  };
  HuxListSelectionWalk(list, event).FollowSelection(5, {2, 3, 4, 5}, true);
  const std::vector<Heard> expected = {{"i2", 1002, 1}, {"i3", 1002, 1}, {"i5", 1002, 1}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(static_cast<HuxWindowObject*>(list.last)->selected, 0);
}

// The list changed between the notification and the walk (as a focus
// change may do): an item gone from it is left alone.
TEST_F(ListSelection, AnItemRemovedBeforeItsTurnIsLeftOut) {
  HuxListSelectionWalk walk(list, event);
  HuxWindowObject* leaving = list.Subtract(Item(3));
  walk.FollowSelection(3, {3}, true);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(leaving->selected, 0);
  delete leaving;
}

TEST_F(ListSelection, SingleSelectionSelectsAndFocusesTheItemAtTheIndex) {
  list.SetSelectionType(0);
  Item(1)->SetSelected(1);
  HuxListSelectionWalk(list, event).FollowCurrent(4);
  EXPECT_EQ(heard, (std::vector<Heard>{{"i4", 1002, 1}}));
  EXPECT_EQ(SelectedIndexes(), (std::vector<int>{4}));
  EXPECT_EQ(list.current, Item(4));
  heard.clear();
  // The same choice told again is no change.
  HuxListSelectionWalk(list, event).FollowCurrent(4);
  for (int32_t outside : {-1, 8}) HuxListSelectionWalk(list, event).FollowCurrent(outside);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ListSelection, ADoubleClickGivesTheCurrentItemItsDoubleAction) {
  HuxListSelectionWalk::DoubleClicked(list, event);
  EXPECT_TRUE(heard.empty());
  list.current = Item(2);
  HuxListSelectionWalk::DoubleClicked(list, event);
  EXPECT_EQ(heard, (std::vector<Heard>{{"i2", 1012, 0}}));
}

}  // namespace
