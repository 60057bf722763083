// Stored menus: the items' records with their submenus, empty and unnamed
// submenus, typed items that take the current language's text when read,
// long names read whole and cut records refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu_test_support.hpp"

using objecttest::StoredFields;
using objecttest::StoredObjects;

namespace {

using MenuRecordTest = buttontest::ButtonTest;

// Saves what was written, reopens it and reads the object back through Item's own Read. The caller
// owns the result. Item must be the class stored under the name, because the final cast is not
// checked.
template <typename Item>
std::unique_ptr<Item> ReadBack(StoredObjects& stored, const char* name) {
  stored.SaveAndReopen();
  // Fetched after the reopen, so that the item classes are registered with the persistence the
  // read goes through.
  HuxObjectPersistence& persistence = stored.persistence();
  persistence.AddObjectClass(HuxPullDownItem::className, HuxPullDownItem::classID, HuxPullDownItem::Read);
  persistence.AddObjectClass(HuxPopUpItem::className, HuxPopUpItem::classID, HuxPopUpItem::Read);
  HuxElement* read = Item::Read(name, &persistence);
  // Level 0 shows that the read left every storage level it entered, those of nested submenus
  // included.
  EXPECT_EQ(stored.persistence().level, 0);
  EXPECT_NE(read, nullptr);
  return std::unique_ptr<Item>(static_cast<Item*>(read));
}

// Walks the sibling list, counting from 0. An empty menu or an index past the end gives null, so a
// caller has to check the result before using it.
HuxWindowObject* Child(HuxWindow& menu, int index) {
  HuxElement* e = menu.first;
  for (int i = 0; i < index && e != nullptr; ++i) e = e->next;
  return static_cast<HuxWindowObject*>(e);
}

TEST_F(MenuRecordTest, AnItemWithAnEmptySubmenuReadsBackEmptyAndUnnamed) {
  StoredObjects stored;
  HuxPullDownItem item("Help");
  item.SetStringID("help");
  ASSERT_EQ(stored.Write(item), 0);
  auto read = ReadBack<HuxPullDownItem>(stored, "help");
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->menu.first, nullptr);
  // A new item's submenu is named "menu", but an empty submenu does not get that name back: it is
  // read with no name at all.
  EXPECT_EQ(read->menu.stringID, nullptr);
  EXPECT_EQ(read->menu.parent, read.get());
  EXPECT_STREQ(read->GetText(), "Help");
}

TEST_F(MenuRecordTest, ASubmenuTreeReadsBackWithItsItemsTypesAndNames) {
  StoredObjects stored;
  HuxPullDownItem file("File");
  file.SetStringID("file");
  file.menu.SetStringID(nullptr);  // named "menu" when written
  auto* exit = new HuxPopUpItem("Leave", HuxPopUpItem::kExit);
  exit->SetStringID("exit");
  auto* recent = new HuxPopUpItem("Recent");
  recent->SetStringID("recent");
  const std::string longName(63, 'n');  // the longest name a storage keeps
  recent->menu.SetStringID(longName.c_str());
  auto* first = new HuxPopUpItem("first.vrn");
  first->SetStringID("first");
  recent->Add(first);
  file.Add(recent);
  file.Add(exit);
  ASSERT_EQ(stored.Write(file), 0);
  // Writing changes the written object too: the null name is replaced in the submenu itself, not
  // just in the record.
  EXPECT_STREQ(file.menu.stringID, "menu");

  auto read = ReadBack<HuxPullDownItem>(stored, "file");
  EXPECT_EQ(read->error, 0);
  EXPECT_STREQ(read->menu.stringID, "menu");
  // A second item implies a first, so this one check covers both lookups below.
  ASSERT_NE(Child(read->menu, 1), nullptr);
  // The cast is a checked one because each item must come back as its own class; an object of a
  // base class would give null here.
  auto* readRecent = dynamic_cast<HuxPopUpItem*>(Child(read->menu, 0));
  auto* readExit = dynamic_cast<HuxPopUpItem*>(Child(read->menu, 1));
  ASSERT_NE(readRecent, nullptr);
  ASSERT_NE(readExit, nullptr);
  EXPECT_EQ(StoredFields(*readRecent), StoredFields(*recent));
  EXPECT_EQ(readExit->menuType, HuxPopUpItem::kExit);
  EXPECT_EQ(readExit->value, S_EXIT);
  EXPECT_EQ(readExit->parent, &read->menu);
  EXPECT_EQ(readRecent->menu.stringID, longName) << "the longest name is read whole";
  ASSERT_NE(readRecent->menu.first, nullptr);
  EXPECT_STREQ(static_cast<HuxWindowObject*>(readRecent->menu.first)->GetText(), "first.vrn");
  // The search starts at the top item and has to pass through its submenu into the submenu of
  // "recent", two levels down.
  EXPECT_EQ(read->FindByStringID("first"), readRecent->menu.first) << "found through the read tree";
}

TEST_F(MenuRecordTest, ATypedItemTakesTheCurrentLanguagesTextWhenRead) {
  StoredObjects stored;
  HuxPopUpItem item("Exit", HuxPopUpItem::kExit);
  item.SetStringID("exit");
  // Puts a text into the record that differs from the type's own "Exit". Only then can the checks
  // below tell which of the two the read took.
  item.stringData->SetText("Stored text");
  ASSERT_EQ(stored.Write(item), 0);
  auto read = ReadBack<HuxPopUpItem>(stored, "exit");
  EXPECT_EQ(read->menuType, HuxPopUpItem::kExit);
  EXPECT_STREQ(read->GetText(), "Exit");
  // The hot key comes with the type's text: index 1 is the x of "Exit".
  EXPECT_EQ(read->hotKeyIndex, 1);
}

TEST_F(MenuRecordTest, ACutItemRecordIsRefusedWithTheReadError) {
  StoredObjects stored;
  HuxPopUpItem item("Open");
  item.SetStringID("open");
  // The inner item makes the submenu worth naming: an empty one comes back unnamed, and the cuts
  // below need the name at the record's end.
  item.Add(new HuxPopUpItem("inner"));
  ASSERT_EQ(stored.Write(item), 0);
  stored.SaveAndReopen();
  std::string bytes = *stored.Bytes("~open~objectData");
  // The record ends with the submenu's name "menu" and its length word.
  ASSERT_EQ(bytes.substr(bytes.size() - 4), "menu");
  // The name takes 4 bytes and its length word 2, so 6 bytes come off here. Taking off 5 instead,
  // as the second record does, leaves one byte of the length word.
  const std::string stem = bytes.substr(0, bytes.size() - 6);
  const std::string longName(300, 'x');
  // 300 is 0x012C, so the length word is 2C 01 with the low byte first. It matches the 300 letters
  // that follow, which makes this record complete and only its name wrong.
  const std::string longRecord = stem + std::string{char(300 & 0xFF), char(300 >> 8)} + longName;
  // Without the name, with half of its length word, with a name that names
  // no stored submenu (read whole, then not found).
  for (const std::string& record : {stem, bytes.substr(0, bytes.size() - 5), longRecord}) {
    const size_t cut = record.size();
    StoredObjects damaged;
    // Each record gets a storage of its own, with the whole item written first. The submenu is
    // therefore stored intact, and only the item's record is replaced.
    ASSERT_EQ(damaged.Write(item), 0);
    damaged.SaveAndReopen();
    // PutRecord and Save need a storage opened for writing, so the reopened one is replaced.
    damaged.storage.reset(new HuxStorage(damaged.fileName.c_str(), HUX_STORAGE_WRITABLE));
    damaged.persistenceHeld.reset();
    damaged.PutRecord("open", record);
    ASSERT_EQ(damaged.storage->Save(0), 0);
    damaged.SaveAndReopen();
    std::unique_ptr<HuxElement> read(HuxPopUpItem::Read("open", &damaged.persistence()));
    auto* readItem = static_cast<HuxPopUpItem*>(read.get());
    EXPECT_NE(readItem->error, 0) << "record of " << cut << " bytes";
    // The long record has all its bytes, so it must fail too but not necessarily with the read
    // error.
    if (record != longRecord) {
      EXPECT_EQ(readItem->error, HUX_FILE_ERROR_READ) << "cut at " << cut;
    }
    EXPECT_EQ(readItem->menu.first, nullptr);
    // A refused read has to climb back as well; a level left open would misplace whatever is read
    // next.
    EXPECT_EQ(damaged.persistence().level, 0);
  }
}

TEST_F(MenuRecordTest, AMenuBarReadsBackAsAWindowWithItsItems) {
  StoredObjects stored;
  HuxPullDownMenu bar;
  auto* edit = new HuxPullDownItem("Edit");
  edit->SetStringID("edit");
  edit->Add(new HuxPopUpItem("Cut", HuxPopUpItem::kCut));
  bar.Add(edit);
  ASSERT_EQ(stored.Write(bar), 0);
  // The test never names the bar. Its constructor gives it this string ID, and that is the name it
  // is stored under.
  auto read = ReadBack<HuxPullDownMenu>(stored, "HUX_NUMID_PULL_DOWN_MENU");
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->numberID, -11);
  auto* readEdit = dynamic_cast<HuxPullDownItem*>(read->first);
  ASSERT_NE(readEdit, nullptr);
  ASSERT_NE(readEdit->menu.first, nullptr);
  // The item was made with the text "Cut"; its type put this one in its place, shortcut included.
  EXPECT_STREQ(static_cast<HuxWindowObject*>(readEdit->menu.first)->GetText(), "Cut\tCtl+X");
}

}  // namespace
