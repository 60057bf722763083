// The stored lists and combo box, written through the framework's own
// persistence into a storage data file and read back from it: their own
// records, their items, and the combo box's embedded list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_test_support.hpp"

using listtest::Item;
using listtest::Texts;
using objecttest::EndsWith;
using objecttest::StoredObjects;
using Strings = std::vector<std::string>;

namespace {

// Stores vertical lists, horizontal lists and combo boxes, then reads them back and checks their
// own fields, items and embedded list. The written object lives in an inner block and is destroyed
// before the read, so what comes back can only stem from storage. Classes are registered after the
// file is reopened and before the read, because items and embedded lists are created through the
// persistence's class table. Leaving the list classes out of that table is how one test makes a
// stored embedded list unreadable.
class StoredList : public listtest::ListFixture {
 protected:
  // The classes a program that reads lists knows.
  void KnowClasses(bool lists = true) {
    HuxObjectPersistence& persistence = stored.persistence();
    persistence.AddObjectClass(HuxString::className, HuxString::classID, &HuxString::Read);
    if (!lists) return;
    persistence.AddObjectClass(HuxVtList::className, HuxVtList::classID, &HuxVtList::Read);
    persistence.AddObjectClass(HuxHzList::className, HuxHzList::classID, &HuxHzList::Read);
  }
  template <class List>
  std::unique_ptr<List> Read(const char* name) {
    // Held as an element until the level is checked, then released into the typed pointer, so
    // there is one owner throughout. The cast is unchecked: the name must belong to a stored List.
    std::unique_ptr<HuxElement> read(List::Read(name, &stored.persistence()));
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<List>(static_cast<List*>(read.release()));
  }
  // Items of a read list must have no window of their own and use their parent's palette. An empty
  // list passes without a check, so callers compare the texts as well.
  static void ExpectDrawnAsEntries(const HuxList& items) {
    for (HuxElement* e = items.first; e != nullptr; e = e->next) {
      EXPECT_EQ(static_cast<HuxWindowObject*>(e)->ownOSWindow, 0);
      EXPECT_EQ(static_cast<HuxWindowObject*>(e)->parentPalette, 1);
    }
  }
  StoredObjects stored;
};

TEST_F(StoredList, AVerticalListComesBackWithItsItemsInOrder) {
  {
    HuxVtList list(1, 2, 20, 8);
    list.SetStringID("names");
    // Set before the items are added, so "b", "a", "c" are already in sorted order when written.
    list.SetAutoSort(1);
    for (const char* text : {"b", "a", "c"}) list.Add(Item(text));
    ASSERT_EQ(stored.Write(list), 0);
  }
  // The list's own part is a flags word, 1 for auto sort, low byte first. The explicit length 2 is
  // needed because a string built from the literal alone would stop at the zero byte.
  EXPECT_TRUE(EndsWith(*stored.Bytes("~names~objectData"), std::string("\x01\x00", 2)));
  stored.SaveAndReopen();
  KnowClasses();
  auto read = Read<HuxVtList>("names");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->autoSort, 1);
  // A function's address means nothing in a file, so reading has to set it again for an
  // auto-sorted list. The horizontal list below, without auto sort, gets null.
  EXPECT_EQ(read->compareFunction, &HuxWindow::CompareByText);
  EXPECT_EQ(Texts(*read), (Strings{"a", "b", "c"}));
  ExpectDrawnAsEntries(*read);
  EXPECT_EQ(read->destroyable + read->moveable + read->sizeable, 0);
}

TEST_F(StoredList, AHorizontalListComesBackWithItsCells) {
  {
    HuxHzList list(1, 2, 30, 4, 10, 2);
    list.SetStringID("cells");
    list.Add(Item("one"));
    ASSERT_EQ(stored.Write(list), 0);
  }
  // Two flag bytes, then 10 and 2 as four-byte numbers with the low byte first.
  const std::string tail("\x00\x00\x0A\x00\x00\x00\x02\x00\x00\x00", 10);
  EXPECT_TRUE(EndsWith(*stored.Bytes("~cells~objectData"), tail)) << "flags, cell width, cell height";
  stored.SaveAndReopen();
  KnowClasses();
  auto read = Read<HuxHzList>("cells");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->autoSort, 0);
  EXPECT_EQ(read->compareFunction, nullptr);
  EXPECT_EQ(read->cellWidth, 10);
  EXPECT_EQ(read->cellHeight, 2);
  EXPECT_EQ(Texts(*read), (Strings{"one"}));
  ExpectDrawnAsEntries(*read);
}

TEST_F(StoredList, ARecordCutShortSetsTheErrorAndTakesNothing) {
  {
    HuxHzList list(1, 2, 30, 4, 10, 2);
    list.SetStringID("cells");
    list.SetAutoSort(1);
    ASSERT_EQ(stored.Write(list), 0);
  }
  std::string record = *stored.Bytes("~cells~objectData");
  // Removes half of the cell height, the last field. The flags and the width in front of it are
  // still complete, yet neither may be taken.
  stored.PutRecord("cells", record.substr(0, record.size() - 2));
  KnowClasses();
  auto read = Read<HuxHzList>("cells");
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read->error, 0);
  EXPECT_EQ(read->autoSort, 0);
  EXPECT_EQ(read->cellWidth, 0) << "not the width read before the record ended";
}

TEST_F(StoredList, AComboBoxComesBackWithItsListAndNoChildren) {
  {
    HuxComboBox combo(1, 2, 20, 6);
    combo.SetStringID("choice");
    combo.SetViewOnly(1);
    combo.SetAutoSort(1);
    for (const char* text : {"b", "a"}) combo.Add(Item(text));
    ASSERT_EQ(stored.Write(combo), 0);
  }
  // View only and auto sort were both set, but the combo box's own flags word is just 1. Auto sort
  // is checked on the embedded list after reading.
  EXPECT_TRUE(EndsWith(*stored.Bytes("~choice~objectData"), std::string("\x01\x00", 2)));
  EXPECT_TRUE(stored.Bytes("~choice~list~objectData").has_value()) << "the list is an object of its directory";
  stored.SaveAndReopen();
  KnowClasses();
  auto read = Read<HuxComboBox>("choice");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->viewOnly, 1);
  EXPECT_EQ(read->first, nullptr) << "the stored list is taken out of the children";
  ASSERT_NE(read->list, nullptr);
  // The list is no longer among the children but still points to the combo box as its parent, and
  // the path "list~a" below must still lead through it.
  EXPECT_EQ(read->list->parent, read.get());
  EXPECT_STREQ(read->list->stringID, "list");
  EXPECT_EQ(read->list->temporary, 1);
  EXPECT_EQ(read->list->autoSort, 1);
  EXPECT_EQ(Texts(*read->list), (Strings{"a", "b"}));
  EXPECT_EQ(read->FindByStringID("list~a"), read->list->first);
}

TEST_F(StoredList, AComboBoxReadWithoutAStoredListGetsAnEmptyOne) {
  {
    HuxComboBox combo(1, 2, 20, 6);
    combo.SetStringID("choice");
    combo.Add(Item("a"));
    ASSERT_EQ(stored.Write(combo), 0);
  }
  stored.SaveAndReopen();
  KnowClasses(false);  // the stored list is of a class this program cannot read
  auto read = Read<HuxComboBox>("choice");
  ASSERT_NE(read, nullptr);
  // A stored list of an unknown class is passed over without an error, and the combo box makes a
  // new one in its place.
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->list, nullptr);
  EXPECT_EQ(read->list->first, nullptr);
  EXPECT_EQ(read->list->parent, read.get());
  EXPECT_STREQ(read->list->stringID, "list");
  EXPECT_EQ(read->list->temporary, 1);
  EXPECT_EQ(read->list->destroyable, 0);
  // The new list is one pixel narrower than the combo box, counting both edges. For a combo box
  // from 0 to 99, the right side gives 99, so the list's edges must lie 98 apart.
  EXPECT_EQ(read->list->region.right - read->list->region.left + 1, read->region.right - read->region.left);
  EXPECT_EQ(read->selectionType, 0);
}

}  // namespace
