// Drops on the list windows: a dragged list's selected items copied or
// moved in order, another object's text as a new item, and the drops that
// are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxListDrop.hpp"
#include "objects/HuxString.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxVtList.hpp"
#include "objects_test_support.hpp"

namespace {

std::vector<std::string> Texts(HuxList& window) {
  std::vector<std::string> texts;
  for (HuxElement* e = window.first; e != nullptr; e = e->next) {
    const char* text = static_cast<HuxWindowObject*>(e)->GetText();
    texts.push_back(text != nullptr ? text : "");
  }
  return texts;
}

class ListDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    target.SetAcceptDrop(1);
    source.SetSelectionType(1);
    for (const char* text : {"a", "b", "c", "d"}) source.Add(new HuxString(0, 0, 10, text));
    for (int index : {1, 3}) static_cast<HuxWindowObject*>(source.GetAt(index))->SetSelected(1);
  }
  void TearDown() override { i18ntest::ResetI18n(); }

  int32_t Drop(int32_t code, HuxWindowObject& dragged) {
    huxPointerObjects.dragObject = &dragged;
    HuxEventStruct event(code, 0);
    return HuxDropOnList(target, event, true);
  }

  objecttest::GlobalsScope globals;
  HuxVtList target{0, 0, 20, 10};
  HuxVtList source{0, 0, 20, 10};
};

// Each selected item leaves the source as it is added here: the walk over
// the source goes on from the item that followed it.
TEST_F(ListDrop, AMoveTakesEverySelectedItemInOrder) {
  static_cast<HuxWindowObject*>(source.GetAt(2))->SetSelected(1);
  EXPECT_EQ(Drop(S_DROP_MOVE, source), S_DROP_MOVE);
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Texts(target), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(ListDrop, ACopyAddsDuplicatesAndTheSourceKeepsItsItems) {
  EXPECT_EQ(Drop(S_DROP_COPY, source), S_DROP_COPY);
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Texts(target), (std::vector<std::string>{"b", "d"}));
}

TEST_F(ListDrop, TheDefaultDropIsWhatTheDragObjectAllows) {
  struct Case {
    uint8_t move, copy;
    int32_t answer;
    size_t added;
  };
  const Case cases[] = {{1, 1, S_DROP_MOVE, 2}, {0, 1, S_DROP_COPY, 2}, {0, 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << int(c.move) << " copy " << int(c.copy));
    HuxVtList from(0, 0, 20, 10);
    from.SetSelectionType(1);
    for (const char* text : {"x", "y"}) from.Add(new HuxString(0, 0, 10, text))->SetSelected(1);
    from.moveDraggable = c.move;
    from.copyDraggable = c.copy;
    target.DeleteAll();
    EXPECT_EQ(Drop(S_DROP_DEFAULT, from), c.answer);
    EXPECT_EQ(Texts(target).size(), c.added);
    EXPECT_EQ(Texts(from).size(), c.answer == S_DROP_MOVE ? 0u : 2u);
  }
}

TEST_F(ListDrop, AnotherObjectsTextBecomesANewItem) {
  HuxString field(0, 0, 10, "moved");
  EXPECT_EQ(Drop(S_DROP_MOVE, field), S_DROP_MOVE);
  EXPECT_STREQ(field.GetText(), "");
  HuxString kept(0, 0, 10, "copied");
  EXPECT_EQ(Drop(S_DROP_COPY, kept), S_DROP_COPY);
  EXPECT_STREQ(kept.GetText(), "copied");
  EXPECT_EQ(Texts(target), (std::vector<std::string>{"moved", "copied"}));
  auto* item = static_cast<HuxString*>(target.first);
  EXPECT_EQ(item->bordered, 0);
  EXPECT_EQ(item->stringData->maxLength, -1);
}

// A combo box's items are those of its embedded list.
TEST_F(ListDrop, AComboBoxsItemsAreTakenFromItsList) {
  HuxComboBox combo(0, 0, 10, 5);
  for (const char* text : {"p", "q", "r"}) combo.Add(new HuxString(0, 0, 10, text));
  static_cast<HuxWindowObject*>(combo.list->GetAt(1))->SetSelected(1);
  EXPECT_EQ(Drop(S_DROP_MOVE, combo), S_DROP_MOVE);
  EXPECT_EQ(Texts(target), (std::vector<std::string>{"q"}));
  EXPECT_EQ(Texts(*combo.list), (std::vector<std::string>{"p", "r"}));
}

// A password field hands its text to nobody: not even a move empties it.
TEST_F(ListDrop, APasswordFieldGivesNoText) {
  HuxString secret(0, 0, 10, "hunter2");
  secret.SetPassword(1);
  EXPECT_EQ(Drop(S_DROP_MOVE, secret), -1);
  EXPECT_EQ(target.first, nullptr);
  EXPECT_STREQ(secret.stringData->text, "hunter2");
}

TEST_F(ListDrop, RefusedDrops) {
  HuxString empty(0, 0, 10, "");
  EXPECT_EQ(Drop(S_DROP_COPY, empty), -1);
  // On itself, and without accept drop: a list box refuses, a combo box
  // answers the code.
  for (bool codeWhenRefused : {false, true}) {
    huxPointerObjects.dragObject = &target;
    HuxEventStruct onItself(S_DROP_COPY, 0);
    EXPECT_EQ(HuxDropOnList(target, onItself, codeWhenRefused), codeWhenRefused ? S_DROP_COPY : -1);
  }
  target.SetAcceptDrop(0);
  EXPECT_EQ(Drop(S_DROP_COPY, source), S_DROP_COPY);
  target.SetAcceptDrop(1);
  target.SetDisabled(1);
  EXPECT_EQ(Drop(S_DROP_COPY, source), -1);
  EXPECT_EQ(target.first, nullptr);
  EXPECT_EQ(Texts(source).size(), 4u);
}

}  // namespace
