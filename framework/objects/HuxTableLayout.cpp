// The table's layout: placing the copies one under the other, laying them
// out from a row (only as many as fit, only the changed ones filled),
// scrolling by rotating them, and the scroll bars' data.
#include <algorithm>

#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"

namespace {
// Shows a long run of rows through a small set of record copies, as many as fit in the client
// area, and reuses them as the rows move. LayOutRecords is the centre: it places the copies from a
// given row, fills those that hold another row, drops the surplus and adds what is missing.
// ScrollRows turns the list before calling it, while ScrollColumns shifts the template's fields
// and lets sizing do the rest. Row labels are matched to records by position, so both lists have
// to be moved and shortened together.
constexpr int32_t kRedrawRegion = -28;
constexpr int32_t kFocusErase = -13;
constexpr int32_t kFocusDraw = -204;
constexpr int32_t kColumnsScroll = -301;
constexpr int32_t kVerticalCompute = -306;

HuxTableRecord* AsRecord(HuxElement* element) { return static_cast<HuxTableRecord*>(element); }

// Moves the list's first element to its end (or its last to the front).
void Rotate(HuxList& list, bool forward) {
  HuxElement* moved = forward ? list.first : list.last;
  if (moved == nullptr || list.first == list.last) return;
  list.Remove(moved);
  list.Add(moved, forward ? nullptr : list.first);
}
}  // namespace

// The record between the rows, across the template's columns; its label
// covers the grid gap below it (the first label from the header's top).
void HuxTable::PlaceBetween(HuxTableRecord* record, HuxWindowObject* label, int32_t top, int32_t bottom) {
  HuxRegionStruct& place = record->region;
  place.coordinateType = 2;
  if (virtualRecord != nullptr) {
    HuxRegionStruct model(virtualRecord->region, 2);
    place.left = model.left;
    place.right = model.right;
  }
  place.top = top;
  place.bottom = bottom;
  if (label == nullptr) return;
  HuxRegionStruct& slot = label->region;
  slot.coordinateType = 2;
  slot.left = 0;
  slot.top = label->previous == nullptr ? 0 : top;
  slot.right = GetRowHeaderWidth() - 1;
  slot.bottom = bottom + 1;
}

// top comes in as this record's first line and goes out as the next one's: with height 20 and
// gridWidth 1, 1 becomes 22. PlaceRecordAbove does the same upwards.
void HuxTable::PlaceRecord(HuxTableRecord* record, HuxWindowObject* label, int32_t& top) {
  PlaceBetween(record, label, top, top + recordHeight - 1);
  top = record->region.bottom + gridWidth + 1;
}

void HuxTable::PlaceRecordAbove(HuxTableRecord* record, HuxWindowObject* label, int32_t& bottom) {
  PlaceBetween(record, label, bottom - recordHeight + 1, bottom);
  bottom = record->region.top - gridWidth - 1;
}

void HuxTable::RemoveRecord(HuxTableRecord* record, HuxElement* label) {
  if (record->region.top < clientRegion.bottom - clientRegion.top) record->SendSelf(S_REDISPLAY);
  delete Subtract(record);
  if (label != nullptr) {
    HuxTableHeader* rows = FindRowHeader();
    delete rows->Subtract(AsObject(label));
  }
}

void HuxTable::SettleRecordsFrom(HuxTableRecord* record) {
  HuxTableHeader* rows = FindRowHeader();
  HuxTableRecord* before = AsRecord(record->previous);
  int32_t y = before != nullptr ? before->region.bottom + gridWidth + 1 : gridWidth;
  // Rows are counted on from the record before: when the copy of row 5 has been taken out between
  // 4 and 6, the copy holding 6 is now expected to show 5 and has to be filled again.
  int32_t expected = before != nullptr ? before->rowIndex + 1 : 0;
  HuxElement* label = rows != nullptr ? rows->GetAt(IndexOf(record)) : nullptr;
  for (HuxElement* e = record; e != nullptr; e = e->next, ++expected) {
    HuxTableRecord* settled = AsRecord(e);
    PlaceRecord(settled, AsObject(label), y);
    settled->SendSelf(S_SIZED);
    // A fill whose row cannot be reached is not made.
    if (settled->rowIndex != expected) FillRecord(settled, expected);
    if (label != nullptr) label = label->next;
  }
}

void HuxTable::LayOutRecords(int32_t row) {
  HuxTableHeader* rows = FindRowHeader();
  HuxElement* label = rows != nullptr ? rows->first : nullptr;
  int32_t y = gridWidth;
  const int32_t limit = clientRegion.bottom - clientRegion.top;
  int32_t r = row;
  HuxElement* e = first;
  // A copy is kept only if it fits whole. With limit 99, height 20 and gridWidth 1, tops 1, 22, 43
  // and 64 pass, and 85 fails since it would need 105.
  for (; e != nullptr && limit >= y + recordHeight && r <= maxOffset; e = e->next, ++r) {
    HuxTableRecord* record = AsRecord(e);
    PlaceRecord(record, AsObject(label), y);
    if (osHandle != nullptr) record->SendSelf(S_SIZED);
    // ScrollRows may have cleared current; the record is found again by its row index, which does
    // not depend on a particular copy.
    if (r == currentRecordIndex) {
      current = record;
      if (currentFieldIndex != -1) record->current = record->GetAt(currentFieldIndex);
    }
    if (record->rowIndex != r) FillRecord(record, r);
    if (label != nullptr && y < limit) label = label->next;
  }
  // The copies that no longer fit go with their labels.
  while (e != nullptr) {
    HuxElement* following = e->next;
    HuxElement* nextLabel = label != nullptr ? label->next : nullptr;
    RemoveRecord(AsRecord(e), label);
    e = following;
    label = nextLabel;
  }
  if (label != nullptr && rows != nullptr)
    while (label != nullptr) {
      HuxElement* nextLabel = label->next;
      delete rows->Subtract(AsObject(label));
      label = nextLabel;
    }
  // New copies while they fit. The running top is the one placing gives,
  // so a layout after a scroll keeps exactly the copies it had.
  r = last != nullptr ? LastRecord()->rowIndex + 1 : 0;
  if (last != nullptr) y = LastRecord()->region.bottom + gridWidth + 1;
  while (virtualRecord != nullptr && limit >= y + recordHeight && r <= maxOffset) {
    auto* record = static_cast<HuxTableRecord*>(virtualRecord->Duplicate());
    Add(record);
    if (osHandle == nullptr) {
      // Without a native window adding places nothing: the layout does.
      HuxWindowObject* newLabel = LabelOf(record);
      int32_t top = y;
      PlaceRecord(record, newLabel, top);
      FillRecord(record, r);
    }
    if (r == currentRecordIndex) {
      // The current row has come into view in a new copy, so it gets the focus again, in the same
      // field. An index of -1 means no field was current, and the table takes the focus itself.
      if (HuxWindowObject* field = record->FieldAt(currentFieldIndex)) {
        record->current = field;
        current = record;
        field->SetFocus(1);
      } else if (currentFieldIndex == -1) {
        current = record;
        HuxWindowObject::SetFocus(1);
      }
    }
    y = record->region.bottom + gridWidth + 1;
    HuxEventStruct redraw(kRedrawRegion, 0, 2, record->region.left, record->region.top, record->region.right,
                          record->region.bottom);
    HuxWindowObject::HandleEvent(redraw);
    ++r;
  }
  SendSelf(kVerticalCompute);
}

// ---------------------------------------------------------------- scrolling

void HuxTable::DrawRecordFocus(HuxTableRecord* record, int32_t code) {
  if (record == nullptr) return;
  HuxRegionStruct place = record->region;
  DrawFocus(place, code);
}

int32_t HuxTable::ScrollRows(int32_t rows) {
  if (rows == 0 || first == nullptr) return 0;
  HuxTableRecord* before = CurrentRecord();
  if (before != nullptr) {
    DrawRecordFocus(before, kFocusErase);
    // Editing has to end while the copy still holds its row; the layout may fill it with another.
    if (before->IsEditing()) before->DeactivateField(before->CurrentField());
  }
  const int32_t top = FirstRecord()->rowIndex;
  // With rows 3 to 12 shown and maxOffset 20 the range is -3 to 8, so a request for -10 becomes
  // -3. std::clamp needs its bounds in order, which holds while the shown rows lie within 0 to
  // maxOffset.
  const int64_t clamped = std::clamp<int64_t>(rows, -int64_t{top}, int64_t{maxOffset} - LastRecord()->rowIndex);
  const int32_t n = static_cast<int32_t>(clamped);
  const int32_t count = ShownCount();
  HuxTableHeader* labels = FindRowHeader();
  bool cleared = false;
  // Turning the lists lets the copies that stay in view keep their data: rows 10 to 14 scrolled by
  // 2 stand as 12, 13, 14, 10, 11, and the layout from 12 fills just the last two, with 15 and 16.
  if (n > 0 && n < count) {
    for (int32_t i = 0; i < n; ++i) {
      Rotate(*this, true);
      if (labels != nullptr) Rotate(*labels, true);
    }
  } else if (n < 0 && -n < count) {
    for (int32_t i = 0; i < -n; ++i) {
      Rotate(*this, false);
      if (labels != nullptr) Rotate(*labels, false);
    }
  } else if (n != 0) {
    // Every copy shows a new row.
    current = nullptr;
    cleared = true;
  }
  // The old record loses the focus before the layout fills its copy with another row.
  if (cleared && before != nullptr) before->SetFocus(0);
  const uint8_t drawing = automaticUpdate;
  // Automatic updating is held back while copies move and fill; the S_REDISPLAY_DATA at the end
  // shows the result in one go.
  SetAutomaticUpdate(0);
  LayOutRecords(top + n);
  SetAutomaticUpdate(drawing);
  if (HuxTableRecord* now = CurrentRecord()) {
    if (before != nullptr)
      DrawRecordFocus(now, kFocusDraw);
    else
      now->SetFocus(1);
  }
  SendSelf(S_REDISPLAY_DATA);
  return n;
}

int32_t HuxTable::ScrollColumns(int32_t fields) {
  if (fields == 0 || virtualRecord == nullptr || virtualRecord->first == nullptr) return 0;
  // The leftmost column in view is the one whose left is exactly 0; without such a field there is
  // nothing to count from and no scroll takes place.
  HuxElement* shown = virtualRecord->first;
  while (shown != nullptr && AsObject(shown)->region.left != 0) shown = shown->next;
  if (shown == nullptr) return 0;
  for (int32_t i = 0; i < fields && shown->next != nullptr; ++i) shown = shown->next;
  for (int32_t i = 0; i > fields && shown->previous != nullptr; --i) shown = shown->previous;
  // Moving to a field at 120 gives a shift of -120: that field lands on 0 and those before it
  // become negative. The loop moves just the template's fields; titles and records follow through
  // S_SIZED below.
  const int32_t shift = -AsObject(shown)->region.left;
  for (HuxWindowObject* field : virtualRecord->Children()) {
    field->region.left += shift;
    field->region.right += shift;
  }
  const uint8_t drawing = automaticUpdate;
  if (HuxTableHeader* titles = FindColumnHeader()) {
    titles->SetAutomaticUpdate(0);
    titles->SendSelf(S_SIZED);
    titles->SetAutomaticUpdate(drawing);
  }
  SetAutomaticUpdate(0);
  SendSelf(S_SIZED);
  SetAutomaticUpdate(drawing);
  return shift;
}

int32_t HuxTable::ComputeVerticalScroll() {
  HuxScrollBar* bar = FindVerticalScrollBar();
  if (bar == nullptr || first == nullptr) return kVerticalCompute;
  HuxScrollStruct values;
  values.current = FirstRecord()->rowIndex;
  values.minimum = 0;
  // The maximum is the last possible top row: with maxOffset 99 and 10 shown it is 90, so the
  // furthest view is rows 90 to 99.
  values.maximum = maxOffset - ShownCount() + 1;
  values.showing = ShownCount();
  values.delta = 1;
  bar->scrollData->SetScroll(values);
  return kVerticalCompute;
}

int32_t HuxTable::ComputeHorizontalScroll() {
  HuxScrollBar* bar = FindHorizontalScrollBar();
  if (bar == nullptr || virtualRecord == nullptr) return -307;
  HuxScrollStruct values;
  for (HuxWindowObject* field : virtualRecord->Children())
    if (field->region.left < 0) ++values.current;
  values.maximum = virtualRecord->Count() - 1;
  values.showing = 1;
  values.delta = 1;
  bar->scrollData->SetScroll(values);
  return -307;
}

int32_t HuxTable::CheckHorizontalScroll() {
  HuxTableRecord* record = CurrentRecord();
  HuxWindowObject* field = record != nullptr ? record->CurrentField() : nullptr;
  if (field == nullptr || field->region.left == 0 || virtualRecord == nullptr) return -305;
  int32_t n = 0;
  if (field->region.left < 0) {
    // Counts the steps from the field to the column at 0: with lefts -200, -100 and 0, the first
    // field gives -2.
    for (HuxElement* e = field; e != nullptr && AsObject(e)->region.left != 0; e = e->next) --n;
  } else {
    // A field ending at 350 in a view of 299 hangs over by 51. Columns are dropped from the left
    // until their widths, gaps included, cover that: a first one from 0 to 98 counts as 100, so n
    // becomes 1. Without an overhang n stays 0.
    const int32_t overhang = field->region.right - (clientRegion.right - clientRegion.left);
    HuxElement* e = virtualRecord->first;
    while (e != nullptr && AsObject(e)->region.left < 0) e = e->next;
    for (int32_t covered = 0; e != nullptr && covered < overhang; e = e->next, ++n)
      covered += AsObject(e)->region.right - AsObject(e)->region.left + 2;
  }
  if (n != 0) ScrollColumns(n);
  return -305;
}

int32_t HuxTable::Scroll(HuxEventStruct& event) {
  switch (event.type) {
    case -300:
    case HuxScrollBar::kUserScrolledVertically:
      ScrollRows(event.payload.values[4]);
      return event.type;
    case kColumnsScroll:
    case HuxScrollBar::kUserScrolledHorizontally:
      ScrollColumns(event.payload.values[4]);
      return event.type;
    case kVerticalCompute:
      return ComputeVerticalScroll();
    case -307:
      return ComputeHorizontalScroll();
    case -305:
      return CheckHorizontalScroll();
    case -304:
      return event.type;
    default:
      return -1;
  }
}
