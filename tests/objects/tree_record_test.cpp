// The stored tree list and its items, written through the framework's own
// persistence into a storage data file and read back: flags, the items at
// every depth, their text and bitmaps observed again, and names of any
// length.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../objects/button_test_support.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxStringData.hpp"
#include "tree_test_support.hpp"

using objecttest::StoredObjects;
using treetest::Child;
using treetest::Find;
using treetest::TreeTest;
using treetest::Visible;
using treetest::Walk;

namespace {

// Every round trip here runs in one order: write, SaveAndReopen, KnowClasses, then ReadList. The
// list that was read is kept in the fixture rather than in the test, so TearDown decides when it
// goes.
class StoredTree : public TreeTest {
 protected:
  // Reading a list makes its items through the class table, so HuxTreeItem's read function must be
  // entered before ReadList. The list needs no entry because ReadList calls its read function
  // directly.
  void KnowClasses() {
    stored.persistence().AddObjectClass(HuxTreeItem::className, HuxTreeItem::classID, &HuxTreeItem::Read);
  }
  // Level 0 after the read shows that every nested read was closed again. Ownership moves into the
  // typed pointer by an unchecked cast, and a failed read gives an empty pointer, so callers
  // assert on it first.
  std::unique_ptr<HuxTreeList> ReadList(const char* name) {
    std::unique_ptr<HuxElement> read(HuxTreeList::Read(name, &stored.persistence()));
    EXPECT_EQ(stored.persistence().level, 0);
    return std::unique_ptr<HuxTreeList>(static_cast<HuxTreeList*>(read.release()));
  }
  // The read items have texts that use the internationalisation service, so they must be destroyed
  // before the base class resets it.
  void TearDown() override {
    readBack.reset();
    TreeTest::TearDown();
  }
  StoredObjects stored;
  std::unique_ptr<HuxTreeList> readBack;
};

TEST_F(StoredTree, ATreeComesBackWithItsItemsFlagsAndCount) {
  BuildFixedTree();
  list.SetStringID("tree");
  list.SetAutoSort(1);
  list.SetDrawLines(0);
  // A2 gets its own auto sort, apart from the list's, because the last step of the test adds a
  // child to A2 after reading.
  At("A2")->SetAutoSort(1);
  ASSERT_EQ(stored.Write(list), 0);
  stored.SaveAndReopen();
  KnowClasses();
  readBack = ReadList("tree");
  ASSERT_NE(readBack, nullptr);
  HuxTreeList& read = *readBack;
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.autoSort, 1);
  EXPECT_EQ(read.drawLines, 0);
  EXPECT_EQ(read.compareFunction, &HuxWindow::CompareByText);
  // The full walk enters collapsed items and meets nine. The visible walk leaves out A2a and C1,
  // which lie under the collapsed A2 and C, and so gives seven.
  EXPECT_EQ(Walk(read, &HuxTreeItem::GetNextItem), "A A1 A2 A2a A3 A3a B C C1");
  EXPECT_EQ(Visible(read), "A A1 A2 A3 A3a B C");
  EXPECT_EQ(read.CountVisibleItems(), 7);
  EXPECT_EQ(read.topItem, nullptr);
  HuxTreeItem* a2 = Find(read, "A2");
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2->expandable, 1);
  EXPECT_EQ(a2->expanded, 0);
  EXPECT_EQ(a2->autoSort, 1);
  EXPECT_EQ(a2->compareFunction, &HuxWindow::CompareByText);
  for (HuxTreeItem* item = read.GetFirstItem(); item != nullptr; item = item->GetNextItem()) {
    SCOPED_TRACE(item->GetText());
    EXPECT_EQ(item->ownOSWindow, 0);
    EXPECT_EQ(item->parentPalette, 1);
    EXPECT_EQ(item->error, 0);
  }
  // Sorting still holds for items added after reading.
  Child(*a2, "A2");
  // The new child sorts before A2a, so the second A2 in the line is the child and the first its
  // parent. Plain appending would give "A2 A2a A2".
  EXPECT_EQ(Walk(read, &HuxTreeItem::GetNextItem), "A A1 A2 A2 A2a A3 A3a B C C1");
}

// The list's flags follow the window's record: bit 0 auto sort, bit 1 lines.
TEST_F(StoredTree, TheListWritesItsFlagsAfterTheWindowRecord) {
  list.SetStringID("tree");
  list.SetDrawLines(1);
  ASSERT_EQ(stored.Write(list), 0);
  // Lines on and auto sort off make the value 2, stored in two bytes with the low one first. The
  // explicit length keeps the zero byte, which would otherwise end the string.
  EXPECT_TRUE(objecttest::EndsWith(*stored.Bytes("~tree~objectData"), std::string("\x02\x00", 2)));
}

TEST_F(StoredTree, AnItemsTextAndBitmapsAreObservedAgainAfterReading) {
  HuxTreeItem* item = Child(list, "A", true);
  // The two bitmaps differ in size, so a mix-up on reading shows: width 3 belongs only to the
  // normal one and height 4 only to the selected one.
  item->SetNormalBitmap(buttontest::Bitmap(3, 2));
  item->SetSelectedBitmap(buttontest::Bitmap(5, 4));
  list.SetStringID("tree");
  ASSERT_EQ(stored.Write(list), 0);
  stored.SaveAndReopen();
  KnowClasses();
  readBack = ReadList("tree");
  ASSERT_NE(readBack, nullptr);
  HuxTreeItem* read = Find(*readBack, "A");
  ASSERT_NE(read, nullptr);
  ASSERT_NE(read->stringData, nullptr);
  ASSERT_NE(read->normalBitmap, nullptr);
  ASSERT_NE(read->selectedBitmap, nullptr);
  EXPECT_STREQ(read->GetText(), "A");
  EXPECT_EQ(read->normalBitmap->image.width, 3);
  EXPECT_EQ(read->selectedBitmap->image.height, 4);
  // A pointer to the data is not enough. Nonzero flags show that the read item itself is
  // registered as an observer of its text and of both bitmaps.
  EXPECT_NE(read->stringData->GetObserverFlags(read), 0);
  EXPECT_NE(read->normalBitmap->GetObserverFlags(read), 0);
  EXPECT_NE(read->selectedBitmap->GetObserverFlags(read), 0);
}

// Names longer than any fixed buffer would hold come back whole and find
// their data objects.
TEST_F(StoredTree, DataNamesOfAnyLengthAreReadWhole) {
  HuxTreeItem* item = Child(list, "A");
  const std::string textName(200, 't');
  const std::string bitmapName(100, 'b');
  // Only the data objects are renamed. The item keeps the stringID "A", which Find relies on after
  // reading.
  item->stringData->SetStringID(textName.c_str());
  item->SetNormalBitmap(buttontest::Bitmap(3, 2));
  item->normalBitmap->SetStringID(bitmapName.c_str());
  list.SetStringID("tree");
  ASSERT_EQ(stored.Write(list), 0);
  stored.SaveAndReopen();
  KnowClasses();
  readBack = ReadList("tree");
  ASSERT_NE(readBack, nullptr);
  HuxTreeItem* read = Find(*readBack, "A");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->error, 0);
  ASSERT_NE(read->stringData, nullptr);
  EXPECT_EQ(std::string(read->stringData->stringID), textName);
  EXPECT_STREQ(read->GetText(), "A");
  ASSERT_NE(read->normalBitmap, nullptr);
  EXPECT_EQ(std::string(read->normalBitmap->stringID), bitmapName);
  EXPECT_EQ(read->normalBitmap->image.width, 3);
}

TEST_F(StoredTree, ACutItemRecordKeepsTheDefaultsAndReportsTheError) {
  HuxTreeItem* item = Child(list, "A", true);
  item->SetStringID("item");
  ASSERT_EQ(stored.Write(*item), 0);
  // The record is taken as it was really written and loses only its last four bytes, so everything
  // before the cut is still valid.
  std::string bytes = *stored.Bytes("~item~objectData");
  // Cut inside the item's own record: its flags and the first name.
  stored.PutRecord("item", bytes.substr(0, bytes.size() - 4));
  stored.SaveAndReopen();
  // An item read by itself goes straight through its own read function, so this test has no need
  // of KnowClasses.
  std::unique_ptr<HuxElement> read(HuxTreeItem::Read("item", &stored.persistence()));
  ASSERT_NE(read, nullptr);
  auto* readItem = static_cast<HuxTreeItem*>(read.get());
  EXPECT_NE(readItem->error, 0);
  // The item was written as expandable, so 0 here is the default and not a value taken from the
  // cut record.
  EXPECT_EQ(readItem->expandable, 0);
  EXPECT_EQ(readItem->stringData, nullptr);
}

}  // namespace
