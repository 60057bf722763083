// The table: its record position, the copies it lays out (only those that
// fit, only changed rows filled), scrolling, inserting and deleting rows,
// navigation at the edges, storing and the rule that nothing is filled or
// stored on a row the position could not reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxTableHeader.hpp"
#include "table_test_support.hpp"

using tabletest::DataTable;
using tabletest::Press;
using tabletest::ScrollBy;
using Calls = std::vector<std::string>;
using Rows = std::vector<int32_t>;

namespace {

// Checks which rows of a table have copies on show, and which rows are filled or stored as the
// position moves. Most tests show a DataTable, clear its calls, act on it through an event or a
// direct call, then compare ShownRows and calls. Each entry in calls carries the recordOffset of
// that moment, so the list proves both the order of the work and the row the position stood on.
// The copies are reused while scrolling, which is why some tests hold on to a pointer and look for
// it at a new index. The position arithmetic is tested on a plain table without a native window.
class TableTest : public objecttest::ObjectTest {
 protected:
  // A field's text starts the internationalisation service.
  void TearDown() override { i18ntest::ResetI18n(); }
};

// ---------------------------------------------------------------- record position

struct OffsetCase {
  const char* what;
  int32_t start;
  int32_t (*step)(HuxTable&);
  // 0 means the position reached the row; 1 means the move was refused, and then the offset must
  // be the one it started from.
  int32_t answer;
  int32_t offset;
};

// The table has rows 0 to 9. The second argument of SeekRecord picks the origin: 0 counts from row
// 0, 1 from the current row, 2 from the last. So SeekRecord(-4, 1) from row 3 aims at row -1 and
// is refused, and SeekRecord(1, 2) aims at row 10 and is refused too.
const OffsetCase kOffsetCases[] = {
    {"next inside", 3, [](HuxTable& t) { return t.NextRecord(); }, 0, 4},
    {"next at the last row stays", 9, [](HuxTable& t) { return t.NextRecord(); }, 1, 9},
    {"previous inside", 3, [](HuxTable& t) { return t.PreviousRecord(); }, 0, 2},
    {"previous at row 0 stays", 0, [](HuxTable& t) { return t.PreviousRecord(); }, 1, 0},
    {"seek absolute", 3, [](HuxTable& t) { return t.SeekRecord(7, 0); }, 0, 7},
    {"seek relative", 3, [](HuxTable& t) { return t.SeekRecord(-2, 1); }, 0, 1},
    {"seek to the last row", 3, [](HuxTable& t) { return t.SeekRecord(0, 2); }, 0, 9},
    {"seek past the last row", 3, [](HuxTable& t) { return t.SeekRecord(1, 2); }, 1, 3},
    {"seek below row 0", 3, [](HuxTable& t) { return t.SeekRecord(-4, 1); }, 1, 3},
    {"move one down", 3, [](HuxTable& t) { return t.MoveToRecord(4); }, 0, 4},
    {"move one up", 3, [](HuxTable& t) { return t.MoveToRecord(2); }, 0, 2},
    {"move far", 3, [](HuxTable& t) { return t.MoveToRecord(8); }, 0, 8},
    {"move past the last row", 9, [](HuxTable& t) { return t.MoveToRecord(10); }, 1, 9},
    {"move to where it is", 5, [](HuxTable& t) { return t.MoveToRecord(5); }, 0, 5},
};

TEST_F(TableTest, TheRecordPositionStaysOnTheRows) {
  for (const OffsetCase& c : kOffsetCases) {
    HuxTable table(0, 0, 10, 5, 0, 0, 1);
    // Takes the offset of the last row, not a count: 9 gives ten rows.
    table.SetMaxRecords(9);
    table.recordOffset = c.start;
    EXPECT_EQ(c.step(table), c.answer) << c.what;
    EXPECT_EQ(table.GetRecordOffset(), c.offset) << c.what;
  }
}

// ---------------------------------------------------------------- layout and scrolling

TEST_F(TableTest, OnlyTheCopiesThatFitAreMadeAndFilled) {
  DataTable table(101);
  table.Show();
  EXPECT_EQ(table.ShownRows(), (Rows{0, 1, 2}));
  EXPECT_EQ(table.calls, (Calls{"fill 0", "fill 1", "fill 2"}));
  EXPECT_EQ(table.RecordAt(1)->region.top, 12);
  // The client area ends at pixel 40. After a third copy ending at 32, a fourth of ten pixels
  // would reach 42, so three is the limit.
  EXPECT_EQ(table.RecordAt(2)->region.bottom, 32);
  table.Hide();
}

TEST_F(TableTest, AScrollByOneMovesTheFirstCopyToTheEndAndFillsOnlyIt) {
  DataTable table(101);
  table.Show();
  // Kept to show that scrolling reuses this object for another row instead of making a new one.
  HuxTableRecord* firstCopy = table.RecordAt(0);
  table.calls.clear();
  ScrollBy(table, 1);
  EXPECT_EQ(table.ShownRows(), (Rows{1, 2, 3}));
  EXPECT_EQ(table.RecordAt(2), firstCopy);
  // Fill writes the position's row into the first field, so the "3" proves that the position had
  // moved before the filling.
  EXPECT_STREQ(firstCopy->FieldAt(0)->GetText(), "3");
  EXPECT_EQ(table.calls, (Calls{"fill 3"}));
  table.calls.clear();
  ScrollBy(table, -1);
  EXPECT_EQ(table.ShownRows(), (Rows{0, 1, 2}));
  EXPECT_EQ(table.calls, (Calls{"fill 0"}));
  table.Hide();
}

// With three copies over rows 0 to 100 the top row can be 98 at most. Scrolling by 1000 from the
// top therefore ends at 98 to 100, and scrolling by 1 from 98 changes nothing and fills nothing.
TEST_F(TableTest, ScrollsAreClampedToTheRows) {
  struct Case {
    int32_t top;
    int32_t rows;
    Rows shown;
    Calls fills;
  } cases[] = {
      {0, 5, {5, 6, 7}, {"fill 5", "fill 6", "fill 7"}},  // more than shown: every copy again
      {0, -1, {0, 1, 2}, {}},
      {0, 1000, {98, 99, 100}, {"fill 98", "fill 99", "fill 100"}},
      {98, 1, {98, 99, 100}, {}},
      {50, -1000, {0, 1, 2}, {"fill 0", "fill 1", "fill 2"}},
  };
  for (const Case& c : cases) {
    DataTable table(101);
    table.Show();
    ScrollBy(table, c.top);
    // Drops the fills made by showing the table and by reaching the starting row.
    table.calls.clear();
    ScrollBy(table, c.rows);
    EXPECT_EQ(table.ShownRows(), c.shown) << c.top << " by " << c.rows;
    EXPECT_EQ(table.calls, c.fills) << c.top << " by " << c.rows;
    EXPECT_EQ(table.ShownCount(), 3);
    table.Hide();
  }
}

TEST_F(TableTest, TheTopRecordAtTheLastRowLeavesNoEmptySpace) {
  DataTable table(101);
  table.Show();
  // Row 100 at the top would leave room for two more copies with no rows, so the answer is the top
  // row actually taken: 100 - 2 = 98.
  EXPECT_EQ(table.SetTopRecord(100), 98);
  EXPECT_EQ(table.ShownRows(), (Rows{98, 99, 100}));
  EXPECT_EQ(table.SetBottomRecord(10), 10);
  EXPECT_EQ(table.ShownRows(), (Rows{8, 9, 10}));
  // The answer is again the top row in force, 8 from the call before, and not an error code.
  EXPECT_EQ(table.SetTopRecord(101), 8) << "a row past the last changes nothing";
  table.Hide();
}

TEST_F(TableTest, RowLabelsFollowTheirCopies) {
  DataTable table(101, 30);
  table.Show();
  HuxTableHeader* rows = table.FindRowHeader();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->Count(), 3);
  HuxElement* firstLabel = rows->first;
  ScrollBy(table, 1);
  // The first copy went to the end to stand for row 3, and its label must make the same move, or
  // labels and records would no longer pair up by index.
  EXPECT_EQ(rows->last, firstLabel);
  EXPECT_EQ(table.LabelOf(table.RecordAt(2)), firstLabel);
  table.Hide();
}

// ---------------------------------------------------------------- inserting and deleting

TEST_F(TableTest, AnEmptyTableMakesNoCopyUntilItsFirstRowIsInserted) {
  // No rows means a last offset of -1, which the first insertion raises to 0.
  DataTable table(0);
  table.Show();
  EXPECT_EQ(table.ShownCount(), 0);
  EXPECT_TRUE(table.calls.empty());
  EXPECT_EQ(table.InsertRecord(0), 1);
  EXPECT_EQ(table.maxOffset, 0);
  EXPECT_EQ(table.ShownRows(), (Rows{0}));
  EXPECT_EQ(table.calls, (Calls{"fill 0"}));
  EXPECT_EQ(table.CurrentRecord(), table.RecordAt(0));
  // The answer is 1 here as well as for the row that was added, so maxOffset is what tells the two
  // apart.
  EXPECT_EQ(table.InsertRecord(5), 1) << "a row past the end is refused";
  EXPECT_EQ(table.maxOffset, 0);
  table.Hide();
}

TEST_F(TableTest, InsertingInsideTheShownRowsFillsTheCopiesFromThatRowOn) {
  DataTable table(101);
  table.Show();
  table.calls.clear();
  EXPECT_EQ(table.InsertRecord(1), 1);
  EXPECT_EQ(table.maxOffset, 101);
  // Inserting at row 1 pushes the later rows down by one, so the copies for rows 1 and 2 now stand
  // for other data. Row 0 is untouched and is not filled again.
  EXPECT_EQ(table.calls, (Calls{"fill 1", "fill 2"}));
  table.Hide();
}

TEST_F(TableTest, DeletingTheLastRowsTakesTheirCopiesAway) {
  DataTable table(3);
  table.Show();
  table.calls.clear();
  EXPECT_EQ(table.DeleteRecord(2), 1);
  EXPECT_EQ(table.maxOffset, 1);
  EXPECT_EQ(table.ShownRows(), (Rows{0, 1}));
  // The rows before the deleted one keep their data, so their copies need no filling.
  EXPECT_TRUE(table.calls.empty());
  EXPECT_EQ(table.DeleteRecord(5), 1) << "a row past the end is refused";
  EXPECT_EQ(table.maxOffset, 1);
  // Deleting from the end down makes each row the last one at its turn; the table ends empty, with
  // maxOffset back at -1.
  table.DeleteRecord(1);
  table.DeleteRecord(0);
  EXPECT_EQ(table.maxOffset, -1);
  EXPECT_EQ(table.ShownCount(), 0);
  table.Hide();
}

// ---------------------------------------------------------------- navigation

struct EdgeCase {
  const char* what;
  int32_t top;           // first shown row before
  // Counted among the three copies, so the current row is top plus this index: 98 and 2 give row
  // 100.
  int32_t currentIndex;  // index of the current copy
  int32_t key;
  Rows shown;
  int32_t currentRow;
};

// Page keys move by two rows, not three, so that one row stays in view: Page Down from rows 0 to 2
// shows 2 to 4 and makes row 4 current. At the edges the move is cut short, as in Page Up from top
// row 1, which ends at row 0.
const EdgeCase kEdgeCases[] = {
    {"Page Up on the first page", 0, 0, 1058, {0, 1, 2}, 0},
    {"Up on row 0", 0, 0, 1050, {0, 1, 2}, 0},
    {"Down on the last row", 98, 2, 1051, {98, 99, 100}, 100},
    {"Page Down on the last page", 98, 2, 1059, {98, 99, 100}, 100},
    {"Down on the last copy", 0, 2, 1051, {1, 2, 3}, 3},
    {"Up on the first copy", 5, 0, 1050, {4, 5, 6}, 4},
    {"Page Down on the last copy", 0, 2, 1059, {2, 3, 4}, 4},
    {"Page Up near the top", 1, 0, 1058, {0, 1, 2}, 0},
    {"Ctrl+End", 0, 0, 1057, {98, 99, 100}, 100},
    {"Ctrl+Home", 50, 2, 1056, {0, 1, 2}, 0},
    {"Down inside", 0, 0, 1051, {0, 1, 2}, 1},
};

TEST_F(TableTest, NavigationStaysInsideTheRows) {
  for (const EdgeCase& c : kEdgeCases) {
    DataTable table(101);
    table.Show();
    ScrollBy(table, c.top);
    // Takes a row number, not a copy's index. The row is already on show, so this makes it current
    // without disturbing the top row.
    table.ShowRecord(c.top + c.currentIndex);
    Press(table, c.key);
    EXPECT_EQ(table.ShownRows(), c.shown) << c.what;
    ASSERT_NE(table.CurrentRecord(), nullptr) << c.what;
    EXPECT_EQ(table.CurrentRecord()->rowIndex, c.currentRow) << c.what;
    // Despite its name this holds a row number: after Ctrl+End it is 100 although there are three
    // copies.
    EXPECT_EQ(table.currentRecordIndex, c.currentRow) << c.what;
    table.Hide();
  }
}

// ---------------------------------------------------------------- storing

TEST_F(TableTest, AChangedRecordIsStoredAtItsRowBeforeTheNextRowIsFilled) {
  DataTable table(101);
  table.Show();
  HuxTableRecord* leaving = table.RecordAt(2);
  // Row 2 becomes current so that the Down key leaves it, which is what brings on the storing.
  table.ShowRecord(2);
  leaving->FieldAt(0)->SetChanged(1);
  table.calls.clear();
  Press(table, 1051);
  // The position must stand on row 2 while the changed record is stored and move to row 3 only
  // then. In the other order the old record's data would go to the new row.
  EXPECT_EQ(table.calls, (Calls{"store 2", "fill 3"}));
  table.Hide();
}

TEST_F(TableTest, StoreRecordsStoresOnlyChangedCopies) {
  DataTable table(101);
  table.Show();
  table.RecordAt(1)->FieldAt(2)->SetChanged(1);
  table.calls.clear();
  // With -1 the changed copy is found without naming its row. The later call names row 2, which is
  // unchanged, so nothing is stored.
  EXPECT_EQ(table.StoreRecords(-1), 0);
  EXPECT_EQ(table.calls, (Calls{"store 1"}));
  table.calls.clear();
  EXPECT_EQ(table.StoreRecords(2), 0);
  EXPECT_TRUE(table.calls.empty());
  table.Hide();
}

TEST_F(TableTest, TheDefaultFunctionsAnswerOneForTheFirstRecordTouched) {
  HuxTable table(0, 0, 100, 5, 0, 0, 1);
  table.AddWithHeader(new HuxString(0, 0, 10, "a"), nullptr, nullptr);
  table.SetRecordHeight(10, 2);
  table.SetMaxRecords(9);
  table.clientRegion = HuxPixelRegion(0, 0, 99, 40);
  // A plain HuxTable has no Show, so the handle is made here. Declared after the table, it is
  // destroyed before it.
  objecttest::FakeHandle handle(table);
  table.SendSelf(S_SIZED);
  EXPECT_EQ(table.ShownCount(), 3);
  EXPECT_EQ(table.RefreshRecords(1), 1);
  // StoreRecords passes over unchanged copies, so without this mark the default store function
  // would not be reached.
  static_cast<HuxWindowObject*>(table.first)->SetChanged(1);
  EXPECT_EQ(table.StoreRecords(-1), 1);
}

TEST_F(TableTest, AChangedRecordIsStoredWhenTheNativeWindowGoes) {
  DataTable table(101);
  table.Show();
  table.RecordAt(1)->FieldAt(0)->SetChanged(1);
  table.calls.clear();
  table.SendSelf(S_NATIVE_WINDOW_GONE);
  EXPECT_EQ(table.calls, (Calls{"store 1"}));
  // Storing clears the mark, so a later pass does not store the same change twice.
  EXPECT_EQ(table.RecordAt(1)->IsChanged(), 0);
  table.Hide();
}

// ---------------------------------------------------------------- a position that cannot move

TEST_F(TableTest, NothingIsFilledOrStoredWhenThePositionCannotReachTheRow) {
  DataTable table(101);
  table.Show();
  table.RecordAt(0)->FieldAt(0)->SetChanged(1);
  // Row 50 is far from the shown rows 0 to 2, so no fill or store can be right without a move
  // first. Going ahead regardless would put row 50's data in another row's copy, or write a copy's
  // data over row 50.
  table.recordOffset = 50;
  table.failMoves = true;
  table.calls.clear();

  EXPECT_EQ(table.RefreshRecords(1), 1);
  EXPECT_EQ(table.StoreRecords(-1), 1);
  table.RecordAt(0)->SendSelf(S_OBJECT_LEAVING);
  table.SendSelf(S_NATIVE_WINDOW_GONE);
  ScrollBy(table, 10);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(table.calls.empty()) << table.calls.front();
  EXPECT_EQ(table.recordOffset, 50);
  EXPECT_EQ(table.ShownRows(), (Rows{10, 11, 12})) << "the copies still stand for their rows";
  // Row 11 is on show, so this would normally fill the copies for rows 11 and 12; with the
  // position stuck it must fill neither.
  EXPECT_EQ(table.InsertRecord(11), 1);
  EXPECT_TRUE(table.calls.empty());
  table.Hide();
}

// ---------------------------------------------------------------- construction and columns

TEST_F(TableTest, HeadersAndColumnsComeWithTheTable) {
  HuxTable table(0, 0, 100, 5, 30, 2, 1);
  ASSERT_NE(table.FindCornerHeader(), nullptr);
  ASSERT_NE(table.FindColumnHeader(), nullptr);
  ASSERT_NE(table.FindRowHeader(), nullptr);
  EXPECT_STREQ(table.FindColumnHeader()->stringID, "HUX_COLUMN_HEADER");
  EXPECT_EQ(table.GetRowHeaderWidth(), 30);
  ASSERT_NE(table.FindRowHeader()->virtualField, nullptr);
  // The field comes back from the call with the template record as its parent, not the table. That
  // is why adding columns leaves ShownCount at 0.
  EXPECT_EQ(table.AddWithHeader(new HuxString(0, 0, 10, "own"), "Name", nullptr)->parent, table.virtualRecord);
  // Without a title the column takes the field's own text, here "City".
  table.AddWithHeader(new HuxString(0, 0, 10, "City"), nullptr, nullptr);
  HuxTableHeader* titles = table.FindColumnHeader();
  ASSERT_EQ(titles->Count(), 2);
  EXPECT_STREQ(static_cast<HuxWindowObject*>(titles->first)->GetText(), "Name");
  EXPECT_STREQ(static_cast<HuxWindowObject*>(titles->last)->GetText(), "City");
  EXPECT_EQ(static_cast<HuxWindowObject*>(table.virtualRecord->first)->bordered, 0);
  EXPECT_EQ(table.SetColumnText(1, "Town"), 0);
  EXPECT_STREQ(static_cast<HuxWindowObject*>(titles->last)->GetText(), "Town");
  // The columns are numbered 0 and 1, so 2 is past the last and is refused with 1.
  EXPECT_EQ(table.SetColumnText(2, "none"), 1);
  EXPECT_EQ(table.ShownCount(), 0) << "columns are no copies";
}

TEST_F(TableTest, ACopiedTableHasTheTemplateButNoCopies) {
  DataTable table(101, 30);
  table.Show();
  std::unique_ptr<HuxWindowObject> copy(table.Duplicate());
  auto* duplicate = static_cast<HuxTable*>(copy.get());
  EXPECT_EQ(duplicate->ShownCount(), 0);
  EXPECT_EQ(duplicate->FindRowHeader()->Count(), 0);
  ASSERT_NE(duplicate->virtualRecord, nullptr);
  // The copy needs a template of its own; sharing one would tie the two tables' columns and
  // lifetimes together.
  EXPECT_NE(duplicate->virtualRecord, table.virtualRecord);
  EXPECT_EQ(duplicate->virtualRecord->Count(), 3);
  EXPECT_EQ(duplicate->maxOffset, 100);
  // The last row's offset is copied but the position is not: -1 stands on no row.
  EXPECT_EQ(duplicate->recordOffset, -1);
  table.Hide();
}

}  // namespace
