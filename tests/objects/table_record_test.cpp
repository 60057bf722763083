// The table record and header: moving between a record's fields and
// editing one in place, the header types, and what tables, headers and
// records keep when they are stored and read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxTableHeader.hpp"
#include "table_test_support.hpp"

using objecttest::StoredObjects;
using tabletest::DataTable;

namespace {

// Drives records, headers and whole tables with events and direct calls, then writes tables out
// and reads them back by name. The key tests work on a lone record with one event each; the press
// on a label needs laid-out rows, so it puts a DataTable between Show and Hide. The stored tests
// register the classes, write from an inner scope, call SaveAndReopen, register again and read, so
// what they compare comes from the storage and not from a live table. After each test the
// internationalisation service is reset.
class TableRecordTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

HuxWindowObject* Child(HuxElement* element) { return static_cast<HuxWindowObject*>(element); }

// A record of three fields; the start field -1 means no current field.
std::unique_ptr<HuxTableRecord> RecordOfThree(int32_t start, bool editing) {
  auto record = std::make_unique<HuxTableRecord>(30, 1);
  for (const char* text : {"a", "b", "c"}) record->Add(new HuxString(0, 0, 10, text));
  if (start >= 0) {
    // The field is made current by hand, so no key handling runs before the event under test.
    // Editing is set up only inside this branch: a case with start -1 begins without it, whatever
    // its flag says.
    record->current = record->GetAt(start);
    if (editing) record->ActivateField(record->FieldAt(start));
  }
  return record;
}

struct MoveCase {
  const char* what;
  int32_t start;
  bool editing;
  int32_t key;
  // A key the record uses is answered with the key's own code; -1 means it is left to the table.
  int32_t answer;
  int32_t field;      // the current field afterwards
  bool editingAfter;  // the current field has its own native window
};

// Fields count from 0 to 2 and moves wrap at both ends. In the third case field 1 is already being
// edited, so Enter closes it, moves on to field 2 and leaves that one without a native window.
const MoveCase kMoveCases[] = {
    {"Enter without a field takes the first", -1, false, 1002, 1002, 0, false},
    {"Enter starts editing", 1, false, 1002, 1002, 1, true},
    {"Enter again ends editing and moves on", 1, true, 1002, 1002, 2, false},
    {"Enter on the last field moves to the first", 2, true, 1002, 1002, 0, false},
    {"Tab on the last field stays in the record", 2, false, 1055, 1055, 0, false},
    {"Shift+Tab on the first field goes to the last", 0, false, 1054, 1054, 2, false},
    {"Tab ends editing", 0, true, 1055, 1055, 1, false},
    {"Right on the last wraps to the first", 2, false, 1053, 1053, 0, false},
    {"Left without a field takes the last", -1, false, 1052, 1052, 2, false},
    {"Home takes the first", 2, false, 1117, 1117, 0, false},
    {"End takes the last", 0, false, 1118, 1118, 2, false},
    {"Up passes to the table", 1, false, 1050, -1, 1, false},
    {"Down passes to the table", 1, false, 1051, -1, 1, false},
};

TEST_F(TableRecordTest, KeysMoveBetweenTheFieldsOfOneRecord) {
  for (const MoveCase& c : kMoveCases) {
    // A fresh record for each case, since the event changes both the current field and the editing
    // state.
    auto record = RecordOfThree(c.start, c.editing);
    HuxEventStruct key(c.key, 0);
    EXPECT_EQ(record->HandleEvent(key), c.answer) << c.what;
    ASSERT_NE(record->CurrentField(), nullptr) << c.what;
    EXPECT_EQ(record->IndexOf(record->current), c.field) << c.what;
    EXPECT_EQ(record->IsEditing(), c.editingAfter) << c.what;
  }
}

TEST_F(TableRecordTest, FieldsOfARecordShareItsWindowUntilEdited) {
  auto record = RecordOfThree(-1, false);
  HuxWindowObject* field = record->FieldAt(0);
  EXPECT_EQ(field->ownOSWindow, 0);
  EXPECT_EQ(field->parentDrawFocus, 1);
  EXPECT_EQ(record->ActivateField(field), 1);
  EXPECT_EQ(record->DeactivateField(field), 0);
  EXPECT_EQ(record->SetRowIndex(7), 7);
  std::unique_ptr<HuxWindowObject> copy(record->Duplicate());
  // The copy brings the three fields but not the row: the original stands for row 7, the copy for
  // none, which is -1.
  EXPECT_EQ(static_cast<HuxTableRecord*>(copy.get())->rowIndex, -1);
  EXPECT_EQ(static_cast<HuxTableRecord*>(copy.get())->Count(), 3);
}

TEST_F(TableRecordTest, AHeaderTypeGivesItsNumberAndName) {
  HuxTableHeader header(10, 2, -1);
  EXPECT_EQ(header.SetHeaderType(1), 1);
  EXPECT_EQ(header.numberID, -14);
  EXPECT_STREQ(header.stringID, "HUX_COLUMN_HEADER");
  // From here on the type and the name disagree: headerType holds 5 while number and name are
  // still those of type 1.
  EXPECT_EQ(header.SetHeaderType(5), 5);
  EXPECT_EQ(header.numberID, -14) << "other types are only stored";
  EXPECT_STREQ(header.stringID, "HUX_COLUMN_HEADER");
  EXPECT_EQ(header.SetFocus(1), 0);
  EXPECT_EQ(header.supportObject, 1);
  EXPECT_EQ(header.noncurrent, 1);
}

TEST_F(TableRecordTest, APressOnARowLabelSelectsItsRecord) {
  DataTable table(101, 30);
  table.Show();
  HuxTableHeader* rows = table.FindRowHeader();
  // The second copy starts at pixel row 12, so a y of 14 falls beside it, and the press must mark
  // both the label and the record with index 1.
  HuxEventStruct press(1003, 0, 2, 5, 14);  // pixels, inside the second label
  rows->HandleEvent(press);
  EXPECT_EQ(Child(rows->GetAt(1))->selected, 1);
  EXPECT_EQ(table.RecordAt(1)->selected, 1);
  EXPECT_EQ(table.RecordAt(0)->selected, 0);
  table.Hide();
}

// ---------------------------------------------------------------- stored

class StoredTable : public TableRecordTest {
 protected:
  // Gives the persistence the Read function of each class a stored table is made of here, so that
  // its headers, template and fields can be built again. Call it before writing and once more
  // after SaveAndReopen, ahead of the first read.
  void KnowClasses() {
    HuxObjectPersistence& persistence = stored.persistence();
    persistence.AddObjectClass(HuxString::className, HuxString::classID, &HuxString::Read);
    persistence.AddObjectClass(HuxTable::className, HuxTable::classID, &HuxTable::Read);
    persistence.AddObjectClass(HuxTableHeader::className, HuxTableHeader::classID, &HuxTableHeader::Read);
    persistence.AddObjectClass(HuxTableRecord::className, HuxTableRecord::classID, &HuxTableRecord::Read);
  }
  StoredObjects stored;
};

TEST_F(StoredTable, ATableComesBackWithItsTemplateAndHeadersButNoCopies) {
  KnowClasses();
  {
    DataTable table(101, 30);
    table.SetStringID("people");
    table.Show();
    // Three copies must exist at this point, or finding none after the read would prove nothing.
    ASSERT_EQ(table.ShownCount(), 3);
    table.Hide();
    ASSERT_EQ(stored.Write(table), 0);
  }
  stored.SaveAndReopen();
  KnowClasses();
  // This constructor reads the table by the name it was stored under. It can give no answer, so a
  // failed read has to be looked for in error.
  std::unique_ptr<HuxTable> read(new HuxTable("people", &stored.persistence()));
  EXPECT_EQ(read->error, 0);
  EXPECT_EQ(read->ShownCount(), 0);
  EXPECT_EQ(read->maxOffset, 100);
  EXPECT_EQ(read->drawGrid, 1);
  ASSERT_NE(read->virtualRecord, nullptr);
  EXPECT_STREQ(read->virtualRecord->stringID, "virtualRecord");
  EXPECT_EQ(read->virtualRecord->rowIndex, -1);
  EXPECT_EQ(read->virtualRecord->parent, read.get());
  ASSERT_EQ(read->virtualRecord->Count(), 3);
  EXPECT_STREQ(Child(read->virtualRecord->last)->GetText(), "c");
  EXPECT_EQ(Child(read->virtualRecord->first)->ownOSWindow, 0);
  HuxTableHeader* rows = read->FindRowHeader();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Count(), 0) << "labels are not stored";
  // Labels go with the copies of the shown rows, but the field they are made from must come back
  // with the header.
  ASSERT_NE(rows->virtualField, nullptr);
  EXPECT_EQ(rows->virtualField->parent, rows);
}

TEST_F(StoredTable, ATemplateOfALongNameIsFoundByItsWholeName) {
  const std::string name(100, 'r');
  KnowClasses();
  {
    DataTable table(5);
    table.SetStringID("long");
    // The stored table has to find its template again by this name, so a name cut short on either
    // side would match no record.
    table.virtualRecord->SetStringID(name.c_str());
    table.virtualRecord->SendSelf(S_PREPARE_OBJECT);  // names its fields
    ASSERT_EQ(stored.Write(table), 0);
  }
  stored.SaveAndReopen();
  KnowClasses();
  std::unique_ptr<HuxTable> read(new HuxTable("long", &stored.persistence()));
  ASSERT_NE(read->virtualRecord, nullptr);
  EXPECT_EQ(std::string(read->virtualRecord->stringID), name);
  EXPECT_EQ(read->virtualRecord->Count(), 3);
}

TEST_F(StoredTable, AColumnHeaderKeepsItsTitles) {
  KnowClasses();
  {
    HuxTable table(0, 0, 100, 5, 0, 2, 1);
    table.SetStringID("titled");
    // Field text and title differ, so a title wrongly taken from the field would show up as "x"
    // after the read.
    table.AddWithHeader(new HuxString(0, 0, 10, "x"), "Name", nullptr);
    table.AddWithHeader(new HuxString(0, 0, 6, "y"), "Age", nullptr);
    ASSERT_EQ(stored.Write(table), 0);
  }
  stored.SaveAndReopen();
  KnowClasses();
  std::unique_ptr<HuxTable> read(new HuxTable("titled", &stored.persistence()));
  HuxTableHeader* titles = read->FindColumnHeader();
  ASSERT_NE(titles, nullptr);
  EXPECT_EQ(titles->headerType, 1);
  ASSERT_EQ(titles->Count(), 2);
  EXPECT_STREQ(Child(titles->first)->GetText(), "Name");
  EXPECT_STREQ(Child(titles->first->next)->GetText(), "Age");
  EXPECT_EQ(Child(titles->first)->parentDrawBorder, 1);
  ASSERT_NE(read->virtualRecord, nullptr);
  EXPECT_EQ(read->virtualRecord->Count(), 2);
}

}  // namespace
