// The table's input: its event map, the events it answers, navigation
// between records (when the current record's own navigation passes), the
// mouse, focus and selection, and the focus lines of a record.
#include <algorithm>

#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableCodes.hpp"
#include "objects/HuxTableHeader.hpp"
#include "objects/HuxTableRecord.hpp"

using namespace HuxTableCodes;

namespace {
// Turns device events into logical codes and carries them out on the table. Navigation codes go to
// the current record first and reach the table's own Navigate when the record does not deal with
// them. Navigate chooses a target record and field, scrolling when the row is not among the copies
// shown, and ends in FocusTarget, which moves the focus. The current record and currentRecordIndex
// are kept in step, but the index also outlasts a record that has been scrolled out of view.
constexpr int32_t kHotKey = -120;
constexpr int32_t kFocusErase = -13;
constexpr int32_t kFocusDraw = -204;
constexpr int32_t kHorizontalCompute = -307;
constexpr uint32_t kPressed = HUX_KEY_PRESSED;
constexpr uint32_t kCtrl = HUX_KEY_PRESSED | HUX_CTRL_HELD;
constexpr uint32_t kCtrlShift = HUX_KEY_PRESSED | HUX_CTRL_HELD | HUX_SHIFT_HELD;

HuxTableRecord* AsRecord(HuxElement* element) { return static_cast<HuxTableRecord*>(element); }

// The ranges lean on the numeric order of the codes, so a new code placed between two of these
// would be passed on as well. HandleEvent adds kNextField itself.
bool PassesToRecord(int32_t code) {
  return code == kEnter || (code >= kUp && code <= kPreviousField) || (code >= kFirstRow && code <= kPageDown) ||
         code == kHome || code == kEnd;
}
}  // namespace

const HuxEventMapStruct HuxTable::eventMap[] = {
    {kEnter, HUX_KEYBOARD_DEVICE, 0x0D, kPressed},       {kDown, HUX_KEYBOARD_DEVICE, 0x28, kPressed},
    {kDown, HUX_KEYBOARD_DEVICE, 0x28, kPressed},        {kFirstRow, HUX_KEYBOARD_DEVICE, 0x24, kCtrl},
    {kFirstRow, HUX_KEYBOARD_DEVICE, 0x24, kCtrl},       {kHome, HUX_KEYBOARD_DEVICE, 0x24, kPressed},
    {kHome, HUX_KEYBOARD_DEVICE, 0x24, kPressed},        {kLastRow, HUX_KEYBOARD_DEVICE, 0x23, kCtrl},
    {kLastRow, HUX_KEYBOARD_DEVICE, 0x23, kCtrl},        {kEnd, HUX_KEYBOARD_DEVICE, 0x23, kPressed},
    {kEnd, HUX_KEYBOARD_DEVICE, 0x23, kPressed},         {kLeft, HUX_KEYBOARD_DEVICE, 0x25, kPressed},
    {kLeft, HUX_KEYBOARD_DEVICE, 0x25, kPressed},        {kPageDown, HUX_KEYBOARD_DEVICE, 0x22, kPressed},
    {kPageDown, HUX_KEYBOARD_DEVICE, 0x22, kPressed},    {kPageUp, HUX_KEYBOARD_DEVICE, 0x21, kPressed},
    {kPageUp, HUX_KEYBOARD_DEVICE, 0x21, kPressed},      {kRight, HUX_KEYBOARD_DEVICE, 0x27, kPressed},
    {kRight, HUX_KEYBOARD_DEVICE, 0x27, kPressed},       {kUp, HUX_KEYBOARD_DEVICE, 0x26, kPressed},
    {kUp, HUX_KEYBOARD_DEVICE, 0x26, kPressed},          {kNextField, HUX_KEYBOARD_DEVICE, 0x09, kCtrl},
    {kPreviousField, HUX_KEYBOARD_DEVICE, 0x09, kCtrlShift}, {kNoMatch, 0, 0, 0},
};

int32_t HuxTable::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(eventMap, event);
  return logical != kNoMatch ? logical : HuxWindow::MapClassEvent(object, event);
}

int32_t HuxTable::HandleEvent(HuxEventStruct& event) {
  if (editMode && ClassifyEvent(event, 0) == HUX_MOUSE_DEVICE) return HuxWindowObject::HandleEvent(event);
  const int32_t logical = MapClassEvent(this, event);
  // The raw event is kept beside the mapped copy: Navigate switches on the logical type, while the
  // handlers below are given the event as it came.
  HuxEventStruct mapped = event;
  mapped.type = logical;
  if (logical == kNextField && (static_cast<uint32_t>(event.payload.values[0]) & HUX_CTRL_HELD) != 0)
    return LeaveTable();
  if (PassesToRecord(logical) || logical == kNextField) {
    HuxTableRecord* record = CurrentRecord();
    // An answer of -1 means the record has not dealt with the code, and a missing current record
    // counts the same; then the table navigates.
    int32_t answer = record != nullptr ? record->Navigate(mapped) : -1;
    return answer != -1 ? answer : Navigate(mapped);
  }
  switch (logical) {
    case kPress:
      return Pressed(event);
    case 1004:
    case 1005:
      if (editMode) return HuxWindowObject::HandleEvent(event);
      return CurrentRecord() != nullptr ? CurrentRecord()->HandleEvent(event) : -1;
    case S_SIZED:
      return Sized();
    case kHotKey:
      return -2;
    case -28:
    case S_REDISPLAY:
      return HuxWindowObject::HandleEvent(event);
    case S_REDISPLAY_DATA: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      if (HuxTableHeader* rows = FindRowHeader()) rows->HandleEvent(event);
      return answer;
    }
    case S_NATIVE_WINDOW_GONE:
      return NativeWindowGone(event);
    case S_PREPARE_OBJECT: {
      int32_t answer = HuxWindow::HandleEvent(event);
      if (virtualRecord != nullptr) {
        // The test makes the adjustment happen once: at a second prepare the region is already of
        // type 2 and does not lose another 4 from its bottom.
        if (virtualRecord->region.coordinateType != 2) {
          const bool cells = virtualRecord->coordinateType == 0;
          virtualRecord->region.ConvertCoordinates(2);
          if (cells) virtualRecord->region.bottom -= 4;
        }
        virtualRecord->HandleEvent(event);
      }
      return answer;
    }
    default:
      return HuxWindow::HandleEvent(event);
  }
}

int32_t HuxTable::Sized() {
  if (virtualRecord != nullptr) {
    virtualRecord->region.ConvertCoordinates(2);
    virtualRecord->region.right = clientRegion.right - clientRegion.left;
    // The height has to be known before LayOutRecords, which uses it to decide how many copies
    // fit.
    recordHeight = GetRecordHeight();
  }
  LayOutRecords(first != nullptr ? FirstRecord()->rowIndex : 0);
  SendSelf(kHorizontalCompute);
  return S_SIZED;
}

// The store's answer does not decide: the default store answers 1 for
// "nothing stored", so the records are marked unchanged in every case.
int32_t HuxTable::NativeWindowGone(HuxEventStruct& event) {
  int32_t answer = HuxWindow::HandleEvent(event);
  for (HuxTableRecord* record : Children<HuxTableRecord>()) {
    HuxWindowObject* label = LabelOf(record);
    if (!record->IsChanged() && (label == nullptr || !label->IsChanged())) continue;
    StoreRecord(record);
    record->SetChanged(0);
    record->SetSelected(0);
    if (label != nullptr) {
      label->SetChanged(0);
      label->SetSelected(0);
    }
  }
  return answer;
}

HuxPositionStruct HuxTable::PressPosition(const HuxEventStruct& event) {
  HuxPositionStruct at;
  at.coordinateType = event.payload.values[0];
  at.column = event.payload.values[1];
  at.line = event.payload.values[2];
  // Records are placed in coordinate type 2, so the press has to be converted before its line is
  // compared with theirs.
  at.ConvertCoordinates(2);
  return at;
}

int32_t HuxTable::Pressed(HuxEventStruct& event) {
  const HuxPositionStruct at = PressPosition(event);
  int32_t answer = kPress;
  if (at.line >= 0 && at.line <= clientRegion.bottom - clientRegion.top)
    for (HuxTableRecord* record : Children<HuxTableRecord>()) {
      if (at.line < record->region.top || at.line > record->region.bottom) continue;
      // The focus moves first, so that the record left behind can be stored before the pressed one
      // reacts.
      FocusTarget(record, -1);
      answer = record->HandleEvent(event);
      break;
    }
  if (!focus) SetFocus(1);
  return answer;
}

int32_t HuxTable::LeaveTable() {
  auto* window = parent != nullptr && parent->IsA(HuxWindow::classID) ? static_cast<HuxWindow*>(parent) : nullptr;
  if (window == nullptr) return kNextField;
  // The search goes once round the window's children, starting after the table and wrapping to the
  // first. It stops on reaching the table again, so with no sibling able to take the focus nothing
  // changes.
  for (HuxElement* e = next != nullptr ? next : window->first; e != nullptr && e != this;
       e = e->next != nullptr ? e->next : window->first) {
    HuxWindowObject* sibling = AsObject(e);
    if (!IsDisabled(sibling, 1) && !IsNoncurrent(sibling)) {
      sibling->SetFocus(1);
      break;
    }
  }
  return kNextField;
}

// ---------------------------------------------------------------- navigation

void HuxTable::FocusTarget(HuxTableRecord* target, int32_t fieldPosition) {
  HuxWindowObject* field = target->FieldAt(fieldPosition);
  HuxTableRecord* before = CurrentRecord();
  // Making the target current first would keep the record left behind from
  // hearing that it loses the focus (a changed one would never be stored):
  // it loses it first; one that keeps it keeps the table where it is.
  if (before != nullptr && before != target && before->focus && before->osHandle != nullptr) {
    before->SetFocus(0);
    if (before->focus) return;
  }
  // Both are set before the focus moves, so that NotifyFocus and other code run by SetFocus find
  // the new record as the current one.
  current = target;
  currentRecordIndex = target->rowIndex;
  if (field != nullptr) {
    target->current = field;
    field->SetFocus(1);
  } else {
    target->SetFocus(1);
  }
  // Comes last because the check looks at the field that is current now and scrolls the columns if
  // it lies outside the view.
  SendSelf(kHorizontalCheck);
}

void HuxTable::ScrollToFirst(int32_t row) {
  if (first != nullptr) ScrollRows(row - FirstRecord()->rowIndex);
}

void HuxTable::ScrollToLast(int32_t row) {
  if (first != nullptr) ScrollRows(row - LastRecord()->rowIndex);
}

int32_t HuxTable::Navigate(HuxEventStruct& event) {
  const int32_t code = event.type;
  HuxTableRecord* record = CurrentRecord();
  // The field's place is carried over to the target, so moving up or down stays in the same
  // column; -1 stands for no current field.
  const int32_t before = record != nullptr && record->current != nullptr ? record->IndexOf(record->current) : -1;
  int32_t position = before;
  HuxTableRecord* target = nullptr;
  const int32_t shown = ShownCount();
  // Used before a scroll from an edge record: ScrollRows reuses the copies for other rows, so a
  // changed record must have lost the focus, and been stored, before its copy is filled again.
  auto loseFocus = [&] {
    if (record != nullptr) record->SetFocus(0);
  };
  switch (code) {
    case kUp:
    case kPreviousField:
      if (record != nullptr && record->previous != nullptr) {
        target = AsRecord(record->previous);
        if (code == kPreviousField) position = target->Count() - 1;
      } else if (record == nullptr) {
        // With no current record the remembered row is out of view. Its index is used instead, the
        // row is scrolled back in, and FindRecord then gets the copy that shows it.
        if (code == kUp) {
          currentRecordIndex = std::max(currentRecordIndex - 1, 0);
          position = currentFieldIndex;
        } else {
          // From field 0 this goes to the last field, from field 2 to field 1; the row index stays
          // as it is.
          position = currentFieldIndex < 1 && last != nullptr ? LastRecord()->Count() - 1 : currentFieldIndex - 1;
        }
        ScrollToFirst(currentRecordIndex);
        target = FindRecord(currentRecordIndex);
      } else if (record->rowIndex != 0) {
        loseFocus();
        ScrollRows(-1);
        target = FirstRecord();
        if (code == kPreviousField) position = target->Count() - 1;
      }
      break;
    case kDown:
    case kNextField:
      if (record != nullptr && record->next != nullptr) {
        target = AsRecord(record->next);
        if (code == kNextField) position = 0;
      } else if (record == nullptr) {
        if (code == kDown) {
          currentRecordIndex = std::min(currentRecordIndex + 1, maxOffset);
          position = currentFieldIndex;
        } else {
          const bool atLast = last != nullptr && currentFieldIndex >= LastRecord()->Count() - 1;
          position = atLast ? 0 : currentFieldIndex + 1;
        }
        ScrollToLast(currentRecordIndex);
        target = FindRecord(currentRecordIndex);
      } else if (record->rowIndex < maxOffset) {
        loseFocus();
        ScrollRows(1);
        target = LastRecord();
        if (code == kNextField) position = 0;
      }
      break;
    case kFirstRow:
      if (first != nullptr) ScrollRows(-FirstRecord()->rowIndex);
      target = FirstRecord();
      break;
    case kLastRow:
      if (first != nullptr) ScrollRows(maxOffset - LastRecord()->rowIndex);
      target = LastRecord();
      break;
    case kPageUp:
      if (record == nullptr) {
        currentRecordIndex = std::max(currentRecordIndex - (shown - 1), 0);
        position = currentFieldIndex;
        ScrollToFirst(currentRecordIndex);
      } else if (record == FirstRecord()) {
        loseFocus();
        // One row stays in view across a page: with 5 shown from row 12, max(-4, -12) scrolls by
        // -4 to rows 8 to 12, while from row 2 the scroll is just -2.
        ScrollRows(std::max(1 - shown, -FirstRecord()->rowIndex));
      }
      target = FirstRecord();
      break;
    case kPageDown:
      if (record == nullptr) {
        currentRecordIndex = std::min(currentRecordIndex + (shown - 1), maxOffset);
        position = currentFieldIndex;
        ScrollToLast(currentRecordIndex);
      } else if (record == LastRecord()) {
        loseFocus();
        ScrollRows(std::min(shown - 1, maxOffset - LastRecord()->rowIndex));
      }
      target = LastRecord();
      break;
    default:
      return code;
  }
  // Moving up from row 0 or down from maxOffset leaves no target, so the focus stays where it is.
  if (target == nullptr || (target == record && position == before)) return code;
  FocusTarget(target, position);
  return code;
}

// ---------------------------------------------------------------- focus and selection

HuxWindowObject* HuxTable::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  // Taken before the base runs, which may change the current record; without it the old record's
  // focus lines could not be found and erased.
  HuxTableRecord* before = CurrentRecord();
  HuxWindowObject* answer = HuxWindow::NotifyFocus(object, gaining);
  if (osHandle != nullptr && CurrentRecord() != nullptr) {
    currentRecordIndex = CurrentRecord()->rowIndex;
    if (before != nullptr && before != CurrentRecord()) DrawRecordFocus(before, kFocusErase);
    DrawRecordFocus(CurrentRecord(), gaining ? kFocusDraw : kFocusErase);
  }
  return answer;
}

HuxWindowObject* HuxTable::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  HuxWindowObject* answer = HuxWindow::NotifySelection(object, flag);
  if (object != nullptr && object->selected == flag) object->SendSelf(S_REDISPLAY_DATA);
  return answer;
}
