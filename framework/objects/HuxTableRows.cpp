// The table's rows: the record position of the data source, filling and
// storing copies, the rows shown, and inserting and deleting rows.
#include <algorithm>

#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"

namespace {
// Keeps the table's position in its data source, recordOffset, and moves data between the source
// and the record copies on show. FillRecord and StoreRecord first bring the position to the row
// and only then call the table's fill or store function, so that function finds the position
// already there. Moves answer 0 on success and nonzero on failure. Inserting and deleting change
// maxOffset, mark the copies from that row on with -1 and leave it to LayOutRecords to arrange the
// rows again.
constexpr int32_t kVerticalCompute = -306;
}  // namespace

int32_t HuxTable::DefaultRowFunction(HuxTableRecord*, HuxWindowObject*) { return 1; }

// ---------------------------------------------------------------- record position

// At the last row there is no next one: the position stays on a row.
int32_t HuxTable::NextRecord() {
  // maxOffset is the index of the last row, not the number of rows.
  if (recordOffset >= maxOffset) return 1;
  ++recordOffset;
  return 0;
}

int32_t HuxTable::PreviousRecord() {
  if (recordOffset <= 0) return 1;
  --recordOffset;
  return 0;
}

int32_t HuxTable::SeekRecord(int32_t offset, int32_t origin) {
  // The sum is made in 64 bits so that a large offset cannot wrap before the range check. Origin 1
  // counts from the position and 2 from the last row: with maxOffset 9, offset -2 from origin 2
  // gives row 7.
  int64_t target = offset;
  if (origin == 1) target += recordOffset;
  if (origin == 2) target += maxOffset;
  if (target < 0 || target > maxOffset) return 1;
  recordOffset = static_cast<int32_t>(target);
  return 0;
}

int32_t HuxTable::GetRecordOffset() { return recordOffset; }

// From row 4, rows 5 and 3 take a single step, while row 8 needs a seek.
int32_t HuxTable::MoveToRecord(int32_t row) {
  if (recordOffset == row) return 0;
  if (row == recordOffset + 1) return NextRecord();
  if (row == recordOffset - 1) return PreviousRecord();
  return SeekRecord(row, 0);
}

int32_t HuxTable::FillRecord(HuxTableRecord* record, int32_t row) {
  const int32_t moved = MoveToRecord(row);
  if (moved != 0) {
    // The copy stands for the row, so the layout stays whole; its fields
    // are not filled from another row.
    record->SetRowIndex(row);
    return moved;
  }
  record->SetRowIndex(recordOffset);
  return (this->*fillFunction)(record, LabelOf(record));
}

int32_t HuxTable::StoreRecord(HuxTableRecord* record) {
  // A copy showing no row has index -1; with the position on a row that move fails and nothing is
  // stored.
  const int32_t moved = MoveToRecord(record->rowIndex);
  if (moved != 0) return moved;
  return (this->*storeFunction)(record, LabelOf(record));
}

int32_t HuxTable::RefreshRecords(int32_t row) {
  // Row -1 rebuilds all copies from row 0. For another row only a copy on show is filled again;
  // otherwise there is nothing to do.
  if (row == -1) {
    DeleteAll();
    LayOutRecords(0);
    return 0;
  }
  HuxTableRecord* record = FindRecord(row);
  if (record == nullptr) return 0;
  return FillRecord(record, row);
}

int32_t HuxTable::StoreRecords(int32_t row) {
  for (HuxTableRecord* record : Children<HuxTableRecord>()) {
    if (!record->IsChanged() || (row != -1 && record->rowIndex != row)) continue;
    // The first failure ends the walk, leaving later changed records unstored.
    if (int32_t answer = StoreRecord(record)) return answer;
  }
  return 0;
}

// ---------------------------------------------------------------- rows shown

int32_t HuxTable::SetTopRecord(int32_t row) {
  // The answer is the top row actually reached, which may differ from the one asked for.
  if (row <= maxOffset && first != nullptr) ScrollRows(row - FirstRecord()->rowIndex);
  return first != nullptr ? FirstRecord()->rowIndex : -1;
}

int32_t HuxTable::SetBottomRecord(int32_t row) {
  if (row <= maxOffset && first != nullptr) ScrollRows(row - LastRecord()->rowIndex);
  return first != nullptr ? LastRecord()->rowIndex : -1;
}

int32_t HuxTable::ShowRecord(int32_t row) {
  if (row > maxOffset) return currentRecordIndex;
  if (first != nullptr) {
    // Scrolls no further than needed: with rows 5 to 9 on show, row 2 scrolls by -3 to become the
    // first and row 12 by 3 to become the last.
    if (row < FirstRecord()->rowIndex) ScrollRows(row - FirstRecord()->rowIndex);
    else if (row > LastRecord()->rowIndex) ScrollRows(row - LastRecord()->rowIndex);
  }
  if (HuxTableRecord* record = FindRecord(row)) {
    HuxWindowObject* field = record->FieldAt(currentFieldIndex);
    FocusTarget(record, field != nullptr ? currentFieldIndex : -1);
  }
  return currentRecordIndex;
}

int32_t HuxTable::SetCurrentRecord(int32_t row) {
  if (osHandle == nullptr) return recordOffset = row;
  HuxTableRecord* record = FindRecord(row);
  if (record == nullptr) {
    currentRecordIndex = row;
    int32_t start = recordOffset;
    // Keeps the last page full: position 8, 5 rows shown and maxOffset 10 give a start of 6, so
    // rows 6 to 10 show. With fewer rows than fit, the start would be negative and is raised to 0.
    if (recordOffset + ShownCount() >= maxOffset) start = maxOffset - ShownCount() + 1;
    LayOutRecords(std::max(start, 0));
  } else {
    FocusTarget(record, -1);
  }
  return recordOffset;
}

// ---------------------------------------------------------------- inserting and deleting

void HuxTable::DeactivateRow(int32_t row) {
  HuxTableRecord* record = FindRecord(row);
  if (record != nullptr && record->IsEditing()) record->DeactivateField(record->CurrentField());
}

// The copies from the row on show other rows now: they are filled again.
int32_t HuxTable::InsertRecord(int32_t row) {
  if (row > maxOffset + 1) return 1;
  ++maxOffset;
  if (first != nullptr) {
    // Must come before the copies are renumbered, since the row is looked up by its number.
    DeactivateRow(row);
    const int32_t top = FirstRecord()->rowIndex;
    if (row >= top) {
      for (HuxTableRecord* record : Children<HuxTableRecord>()) {
        if (record->rowIndex == row) currentRecordIndex = row;
        if (record->rowIndex >= row) record->SetRowIndex(-1);
      }
    }
    // Inserting above the rows on show moves them down by one: with top 10 and a new row 4, the
    // same data now starts at 11.
    LayOutRecords(row < top ? top + 1 : top);
    if (HuxTableRecord* record = CurrentRecord()) record->SendSelf(S_REDISPLAY);
  } else if (maxOffset == 0) {
    // maxOffset has just risen from -1 to 0, so this is the first row of an empty table.
    LayOutRecords(0);
    if (HuxTableRecord* record = FirstRecord()) {
      if (focus)
        record->SetFocus(1);
      else
        current = record;
      record->SendSelf(S_REDISPLAY);
    }
  }
  SendSelf(kVerticalCompute);
  return 1;
}

int32_t HuxTable::DeleteRecord(int32_t row) {
  if (row > maxOffset) return 1;
  if (row == maxOffset) {
    // The focus moves to the row before while the old numbering still holds.
    if (HuxTableRecord* before = FindRecord(row - 1))
      FocusTarget(before, -1);
    else if (maxOffset == 0 && first != nullptr)
      DrawRecordFocus(FirstRecord(), -13);
  }
  --maxOffset;
  if (first != nullptr) {
    DeactivateRow(row);
    const int32_t top = FirstRecord()->rowIndex;
    if (row >= top)
      for (HuxTableRecord* record : Children<HuxTableRecord>())
        if (record->rowIndex >= row) record->SetRowIndex(-1);
    // Deleting above the rows on show pulls the top up by one, from 10 to 9, but not below 0.
    LayOutRecords(std::max(row < top ? top - 1 : top, 0));
    if (HuxTableRecord* record = CurrentRecord()) record->SendSelf(S_REDISPLAY);
  }
  SendSelf(kVerticalCompute);
  return 1;
}
