// The combo box and the list it embeds: the list's settings, paths and
// numbers through its items, the focus object, what it passes on to its
// list and first child, broadcasts, and copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_test_support.hpp"
#include "objects/HuxButton.hpp"
#include "objects_test_support.hpp"

using listtest::Item;
using listtest::Texts;
using objecttest::FakeHandle;
using Strings = std::vector<std::string>;

namespace {

using ComboBoxTest = listtest::ListFixture;

// Returns the object it was given, so a call can sit inside Add and the test still gets the
// pointer. Without a number the object's numberID becomes 0.
HuxWindowObject* Named(HuxWindowObject* object, const std::string& name, int16_t number = 0) {
  object->SetStringID(name.c_str());
  object->numberID = number;
  return object;
}

// The width and height given to the constructor go to the embedded list, while the combo box
// itself stays one cell high. Adding an item makes the list its parent, so the combo box's own
// child chain stays empty.
TEST_F(ComboBoxTest, ItsItemsLiveInTheListItEmbeds) {
  HuxComboBox combo(1, 2, 20, 6);
  ASSERT_NE(combo.list, nullptr);
  HuxVtList& list = *combo.list;
  EXPECT_STREQ(list.stringID, "list");
  EXPECT_EQ(list.parent, &combo);
  EXPECT_EQ(list.destroyable, 0);
  EXPECT_EQ(list.temporary, 1);
  EXPECT_EQ(list.parentPalette, 1);
  // Both edges of a region belong to it, hence the + 1: a list 20 cells wide has right - left
  // equal to 19.
  EXPECT_EQ(list.region.right - list.region.left + 1, 20);
  EXPECT_EQ(list.region.bottom - list.region.top + 1, 6);
  EXPECT_EQ(combo.region.bottom, combo.region.top) << "one cell high";
  EXPECT_EQ(combo.viewOnly, 0);
  EXPECT_STREQ(combo.editText.text, "");

  HuxWindowObject* item = combo.Add(Item("one"));
  EXPECT_EQ(item->parent, &list);
  EXPECT_EQ(combo.first, nullptr) << "no child of the combo box's own";
  // Subtract unlinks the item and hands it back without deleting it, so the test has to delete it
  // below.
  EXPECT_EQ(combo.Subtract(item), item);
  EXPECT_EQ(list.first, nullptr);
  delete item;
}

// The calls go through a HuxList reference, yet they must act on the embedded list's items and
// settings.
TEST_F(ComboBoxTest, ItsListBaseActsOnTheItems) {
  HuxComboBox combo(0, 0, 20, 6);
  for (const char* text : {"b", "c", "a"}) combo.Add(Item(text));
  HuxList& base = combo;
  base.SetCompareFunction(HuxWindow::CompareByText);
  EXPECT_EQ(combo.list->compareFunction, &HuxWindow::CompareByText);
  EXPECT_EQ(base.GetCompareFunction(), &HuxWindow::CompareByText);
  base.Sort();
  EXPECT_EQ(Texts(*combo.list), (Strings{"a", "b", "c"}));
  base.DeleteAll();
  EXPECT_EQ(combo.list->first, nullptr);
  EXPECT_NE(combo.list, nullptr) << "the list itself stays";
}

// ---------------------------------------------------------------- paths and numbers

TEST_F(ComboBoxTest, PathsReachIntoTheListAndItsItems) {
  // The two names share their first 63 characters. If a path's head were cut to 63 before
  // comparing, the head of longName + "~x" would match the cut item, which is added first, and
  // give its "x" in place of longX.
  const std::string longName(70, 'n');
  const std::string cutName(63, 'n');
  HuxComboBox combo(0, 0, 20, 6);
  combo.SetStringID("combo");
  HuxWindowObject* item1 = combo.Add(Named(new HuxWindow(0, 0, 5, 1), "item1"));
  HuxWindowObject* x = static_cast<HuxWindow*>(item1)->Add(Named(new HuxWindowObject(0, 0, 1, 1), "x"));
  // A second item of the same name holds the "y" the first lacks.
  HuxWindowObject* second = combo.Add(Named(new HuxWindow(0, 0, 5, 1), "item1"));
  // The path "item1~y" first meets an item1 that has no "y", so the search must go on to the next
  // item of that name.
  HuxWindowObject* y = static_cast<HuxWindow*>(second)->Add(Named(new HuxWindowObject(0, 0, 1, 1), "y"));
  HuxWindowObject* cut = combo.Add(Named(new HuxWindow(0, 0, 5, 1), cutName));
  static_cast<HuxWindow*>(cut)->Add(Named(new HuxWindowObject(0, 0, 1, 1), "x"));
  HuxWindowObject* longItem = combo.Add(Named(new HuxWindow(0, 0, 5, 1), longName));
  HuxWindowObject* longX = static_cast<HuxWindow*>(longItem)->Add(Named(new HuxWindowObject(0, 0, 1, 1), "x"));

  struct Case {
    std::string path;
    HuxWindowObject* found;
  };
  // The part before the ~ picks an item, or the list itself by its name "list", and the rest is
  // looked up inside it. An empty rest, as in "item1~", gives the item. A path without a ~ matches
  // the combo box's own name alone, so even "list" finds nothing.
  const Case cases[] = {
      {"combo", &combo},
      {"list~item1", item1},
      {"item1", nullptr},  // not the combo box's own name
      {"item1~x", x},
      {"item1~y", y},
      {"item1~", item1},
      {"list", nullptr},
      {"list~nothing", nullptr},
      {"nothing~x", nullptr},
      {longName + "~x", longX},  // a head longer than 63 characters is compared whole
      {longName, nullptr},
      {cutName + "~x", static_cast<HuxWindowObject*>(static_cast<HuxWindow*>(cut)->first)},
  };
  for (const Case& c : cases) EXPECT_EQ(combo.FindByStringID(c.path.c_str()), c.found) << c.path;
  EXPECT_EQ(combo.FindByStringID(nullptr), nullptr);
}

// The combo box answers to its own number, 3, and its list's items are searched for others. A
// number that neither holds gives null.
TEST_F(ComboBoxTest, NumbersAreFoundAmongTheItemsToo) {
  HuxComboBox combo(0, 0, 20, 6);
  combo.numberID = 3;
  HuxWindowObject* item = combo.Add(Named(Item("seven"), "seven", 7));
  EXPECT_EQ(combo.FindByNumberID(3), &combo);
  EXPECT_EQ(combo.FindByNumberID(7), item);
  EXPECT_EQ(combo.FindByNumberID(8), nullptr);
}

// ---------------------------------------------------------------- focus, changes, settings

TEST_F(ComboBoxTest, TheFocusObjectIsTheListsCurrentItem) {
  // The answer moves inward one step at a time: null without focus, then the combo box, then its
  // focused list, then that list's current item. The flags are set by hand, so no focus events are
  // involved.
  HuxComboBox combo(0, 0, 20, 6);
  EXPECT_EQ(combo.GetFocusObject(), nullptr);
  combo.focus = 1;
  EXPECT_EQ(combo.GetFocusObject(), &combo);
  combo.list->focus = 1;
  EXPECT_EQ(combo.GetFocusObject(), combo.list) << "a focused list without a current item";
  HuxWindowObject* item = combo.Add(Item("one"));
  combo.list->current = item;
  EXPECT_EQ(combo.GetFocusObject(), item);
}

TEST_F(ComboBoxTest, OneChangedItemChangesTheComboBox) {
  HuxComboBox combo(0, 0, 20, 6);
  combo.Add(Item("one"));
  // The second item is the one marked, so a check that stopped at the first item would miss it.
  HuxWindowObject* two = combo.Add(Item("two"));
  EXPECT_EQ(combo.IsChanged(), 0);
  two->changed = 1;
  EXPECT_EQ(combo.IsChanged(), 1);
  EXPECT_EQ(combo.SetChanged(0), 0);
  EXPECT_EQ(two->changed, 0) << "clearing reaches the items through the list";
  EXPECT_EQ(combo.IsChanged(), 0);
}

TEST_F(ComboBoxTest, SettingsReachTheListAndTheFirstChild) {
  HuxComboBox combo(0, 0, 20, 6);
  HuxWindowObject* child = new HuxWindowObject(0, 0, 5, 1);
  // The qualified call makes the object a child of the combo box itself. A plain combo.Add would
  // put it in the list.
  ASSERT_EQ(combo.HuxWindow::Add(child), child);
  combo.SetHelpContext("topic");
  combo.SetQuickTip("tip");
  combo.SetHelpObjectTip("bar");
  EXPECT_STREQ(combo.helpContext, "topic");
  EXPECT_STREQ(child->helpContext, "topic");
  EXPECT_STREQ(child->quickTip, "tip");
  EXPECT_STREQ(child->helpObjectTip, "bar");
  EXPECT_EQ(combo.SetNoncurrent(1), 1);
  EXPECT_EQ(child->noncurrent, 1);

  EXPECT_EQ(combo.SetAutomaticUpdate(0), 0);
  EXPECT_EQ(combo.list->automaticUpdate, 0);
  EXPECT_EQ(combo.SetOSDraw(0), 0);
  EXPECT_EQ(combo.list->osDraw, 0);
  {
    // While the handle stands in for a native window, SetOSDraw(1) leaves the setting alone and
    // answers the value still in force, 0.
    FakeHandle handle(combo);
    EXPECT_EQ(combo.SetOSDraw(1), 0) << "fixed once the native window exists";
  }
}

TEST_F(ComboBoxTest, ViewOnlyIsTakenFromAStringFieldAsFirstChild) {
  HuxComboBox combo(0, 0, 20, 6);
  EXPECT_EQ(combo.SetViewOnly(1), 1);
  {
    FakeHandle handle(combo);
    EXPECT_EQ(combo.SetViewOnly(0), 1) << "fixed once the native window exists";
  }
  // The block above has ended and the fake handle with it, so the setting can change again.
  EXPECT_EQ(combo.SetViewOnly(0), 0);
  auto* field = new HuxString(0, 0, 5, "text");
  ASSERT_EQ(combo.HuxWindow::Add(field), field);
  // With a string field as first child, the answer must equal the field's own viewOnly, which the
  // next line shows has become 1.
  EXPECT_EQ(combo.SetViewOnly(1), field->viewOnly);
  EXPECT_EQ(field->viewOnly, 1);
}

// An object that notes the events it hears.
class Listener : public HuxWindowObject {
 public:
  // The listener keeps a reference to the vector, so the vector must outlive it. The test declares
  // it before the combo box for that reason.
  Listener(std::vector<std::string>& heard, const char* name) : HuxWindowObject(0, 0, 1, 1), heard(heard) {
    SetStringID(name);
  }
  // Returning the event's type rather than passing it to the base class counts the event as taken.
  // Each delivery adds one entry, so the vector shows both the order and any repeats.
  int32_t HandleEvent(HuxEventStruct& event) override {
    heard.push_back(stringID);
    return event.type;
  }
  std::vector<std::string>& heard;
};

TEST_F(ComboBoxTest, BroadcastsReachTheItemsThenTheChildrenButNotTheList) {
  std::vector<std::string> heard;
  HuxComboBox combo(0, 0, 20, 6);
  HuxWindowObject* a = combo.Add(new Listener(heard, "a"));
  combo.Add(new Listener(heard, "b"));
  combo.HuxWindow::Add(new Listener(heard, "child"));
  // The list would pass what it does not take on to its current item.
  combo.list->current = a;
  HuxEventStruct event(-5000, 0);
  combo.Broadcast(event, -1);
  EXPECT_EQ(heard, (Strings{"a", "b", "child"}));
}

// ---------------------------------------------------------------- copies

TEST_F(ComboBoxTest, ACopyHasNoChildrenAndACopyOfTheList) {
  HuxComboBox combo(0, 0, 20, 6);
  combo.SetViewOnly(1);
  // Set before the items are added, so "b" then "a" are kept as "a", "b". The copy's list must
  // carry over both the setting and the order.
  combo.SetAutoSort(1);
  for (const char* text : {"b", "a"}) combo.Add(Item(text));
  combo.HuxWindow::Add(new HuxWindowObject(0, 0, 1, 1));
  // The caller owns the duplicate. Its list must hold items of its own, as the last check shows,
  // or both combo boxes would share them.
  std::unique_ptr<HuxWindowObject> duplicate(combo.Duplicate());
  auto& copy = static_cast<HuxComboBox&>(*duplicate);
  EXPECT_EQ(copy.first, nullptr) << "the children the window's copy made are gone";
  EXPECT_EQ(copy.viewOnly, 1);
  ASSERT_NE(copy.list, nullptr);
  EXPECT_NE(copy.list, combo.list);
  EXPECT_EQ(copy.list->parent, &copy);
  EXPECT_STREQ(copy.list->stringID, "list");
  EXPECT_EQ(copy.list->temporary, 1);
  EXPECT_EQ(copy.list->autoSort, 1);
  EXPECT_EQ(Texts(*copy.list), (Strings{"a", "b"}));
  EXPECT_NE(copy.list->first, combo.list->first);
}

}  // namespace
