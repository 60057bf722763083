// The table record: construction, input, navigation between its fields,
// in-place editing and its stored record.
#include "objects/HuxTableRecord.hpp"

#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxLatin1.hpp"
#include "objects/HuxTable.hpp"
#include "objects/HuxTableCodes.hpp"

// Runs one table row as a window whose children are its fields. HandleEvent maps each event to a
// logical code: navigation codes go to Navigate, which picks a field and hands it to Target, while
// a press or a printable key starts editing by giving a field its own native window. NotifyFocus
// ends that editing when the focus moves and tells the table which field has it. These paths share
// two pieces of state, the current child and the fields' ownOSWindow flags, so a change to one
// path has to keep both in step for the others.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTableRecord, HuxWindow, 1014, "HuxTableRecord", 2)

using namespace HuxTableCodes;

namespace {
constexpr uint32_t kDown0 = HUX_KEY_PRESSED;
constexpr uint32_t kShiftDown = HUX_KEY_PRESSED | HUX_SHIFT_HELD;

// The range test relies on the numeric order of the codes from kUp to kNextField. kUp passes here
// although Navigate has no case for it, so it is answered with -1.
bool IsNavigationCode(int32_t code) {
  return code == kEnter || (code >= kUp && code <= kNextField) || code == kHome || code == kEnd;
}
}  // namespace

// The modifier column is what tells Shift+Tab (kPreviousField) from Tab (kNextField). The closing
// row carries kNoMatch, the value MapClassEvent tests for.
const HuxEventMapStruct HuxTableRecord::eventMap[] = {
    {kHome, HUX_KEYBOARD_DEVICE, 0x24, kDown0},         {kHome, HUX_KEYBOARD_DEVICE, 0x24, kDown0},
    {kEnd, HUX_KEYBOARD_DEVICE, 0x23, kDown0},          {kEnd, HUX_KEYBOARD_DEVICE, 0x23, kDown0},
    {kPreviousField, HUX_KEYBOARD_DEVICE, 0x09, kShiftDown},
    {kLeft, HUX_KEYBOARD_DEVICE, 0x25, kDown0},         {kLeft, HUX_KEYBOARD_DEVICE, 0x25, kDown0},
    {kRight, HUX_KEYBOARD_DEVICE, 0x27, kDown0},        {kRight, HUX_KEYBOARD_DEVICE, 0x27, kDown0},
    {kNextField, HUX_KEYBOARD_DEVICE, 0x09, kDown0},    {kEnter, HUX_KEYBOARD_DEVICE, 0x0D, kDown0},
    {kDown, HUX_KEYBOARD_DEVICE, 0x28, kDown0},         {kDown, HUX_KEYBOARD_DEVICE, 0x28, kDown0},
    {kUp, HUX_KEYBOARD_DEVICE, 0x26, kDown0},           {kUp, HUX_KEYBOARD_DEVICE, 0x26, kDown0},
    {kNoMatch, 0, 0, 0},
};

// The record's own keys are looked up first, so they win over the window's meaning for the same
// key.
int32_t HuxTableRecord::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(eventMap, event);
  return logical != kNoMatch ? logical : HuxWindow::MapClassEvent(object, event);
}

HuxTableRecord::HuxTableRecord(int32_t width, int32_t height) : HuxWindow(0, 0, width, height) {
  PinRecord();
  HuxWindow::SetParentDrawFocus(1);
  HuxWindow::SetSelectionType(1);
}

// rowIndex is not taken from the source: its initializer leaves it at -1 until the table fills the
// copy.
HuxTableRecord::HuxTableRecord(const HuxTableRecord& source) : HuxWindow(source) {
  PinRecord();
  HuxWindow::SetSelectionType(1);
}

// Both constructors and FinishReading end up here, so a copied or stored record gets the same
// fixed values whatever its source held.
void HuxTableRecord::PinRecord() {
  destroyable = moveable = sizeable = locked = maximized = minimized = modal = plainHotKeys = temporary = 0;
  acceptDrop = bordered = disabled = noncurrent = supportObject = 0;
  regionType = 0;
}

HuxWindowObject* HuxTableRecord::Duplicate() const { return new HuxTableRecord(*this); }

// The fields get the same two settings that Add gives, so a field read back behaves like one added
// by hand.
void HuxTableRecord::FinishReading(HuxObjectPersistence*) {
  rowIndex = -1;
  PinRecord();
  for (HuxWindowObject* field : Children()) {
    field->SetOwnOSWindow(0);
    field->SetParentDrawFocus(1);
  }
}

// The class is checked before the cast because a record can have another kind of parent or none;
// callers must test for null.
HuxTable* HuxTableRecord::Table() const {
  return parent != nullptr && parent->IsA(HuxTable::classID) ? static_cast<HuxTable*>(parent) : nullptr;
}

HuxWindowObject* HuxTableRecord::FieldAt(int32_t position) const {
  return position < 0 ? nullptr : AsObject(GetAt(position));
}

bool HuxTableRecord::IsEditing() const { return current != nullptr && CurrentField()->ownOSWindow; }

// An object that already has a parent is handed back untouched, not moved here. Support objects
// keep their own window settings.
HuxWindowObject* HuxTableRecord::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (object == nullptr || object->parent != nullptr) return object;
  if (!object->supportObject) {
    object->SetOwnOSWindow(0);
    object->SetParentDrawFocus(1);
  }
  return HuxWindow::Add(object, position);
}

uint8_t HuxTableRecord::ActivateField(HuxWindowObject* field) {
  return field != nullptr ? field->SetOwnOSWindow(1) : 0;
}

// The focus flag is read before the native window goes and put back afterwards, so that losing the
// window does not lose the focus.
uint8_t HuxTableRecord::DeactivateField(HuxWindowObject* field) {
  if (field == nullptr) return 0;
  uint8_t hadFocus = field->focus;
  field->SetOwnOSWindow(0);
  field->SetFocus(hadFocus);
  return field->ownOSWindow;
}

int32_t HuxTableRecord::SetRowIndex(int32_t row) { return rowIndex = row; }

// Gaining the focus marks the record first and then passes it on to the current field; with no
// current field the record keeps it alone.
uint8_t HuxTableRecord::SetFocus(uint8_t flag) {
  if (!flag) return HuxWindow::SetFocus(0);
  HuxWindowObject::SetFocus(1);
  if (current != nullptr) CurrentField()->SetFocus(1);
  return focus;
}

// The fields follow the state the base answers, not the flag asked for.
uint8_t HuxTableRecord::SetSelected(uint8_t flag) {
  uint8_t state = HuxWindowObject::SetSelected(flag);
  for (HuxWindowObject* field : Children()) field->SetSelected(state);
  return state;
}

// The table draws a record's focus lines.
int32_t HuxTableRecord::DrawFocus(HuxRegionStruct&, int32_t code) { return code; }

void HuxTableRecord::ConvertRegion(HuxRegionStruct& target, int32_t type) { target.ConvertCoordinates(type); }

// On every platform a record has no native window: it draws into the table's.
HuxNativeHandle HuxTableRecord::CreateOSWindow() { return nullptr; }

// ---------------------------------------------------------------- input

void HuxTableRecord::FollowTemplate() {
  HuxTable* table = Table();
  if (table == nullptr || table->virtualRecord == nullptr) return;
  HuxElement* model = table->virtualRecord->first;
  // Edges are inclusive: top 40 and bottom 59 give a height of 20, and the fields then run from 0
  // to 19.
  const int32_t height = region.bottom - region.top + 1;
  // Fields and template fields are paired by position; the walk ends with the shorter list.
  for (HuxElement* e = first; e != nullptr && model != nullptr; e = e->next, model = model->next) {
    HuxRegionStruct place = AsObject(e)->region;
    // The type is copied along with left and right, since those numbers only mean something in the
    // template's coordinates.
    place.coordinateType = AsObject(model)->region.coordinateType;
    place.left = AsObject(model)->region.left;
    place.right = AsObject(model)->region.right;
    place.top = 0;
    place.bottom = height - 1;
    AsObject(e)->SetRegion(place);
  }
}

void HuxTableRecord::Leaving() {
  HuxTable* table = Table();
  // The store's answer is not used: the default store answers 1 for
  // "nothing stored".
  if (table != nullptr && IsChanged()) table->StoreRecord(this);
}

int32_t HuxTableRecord::HandleEvent(HuxEventStruct& event) {
  const int32_t logical = MapClassEvent(this, event);
  if (IsNavigationCode(logical)) {
    // A copy carries the logical code, so the caller's event keeps its original type.
    HuxEventStruct mapped = event;
    mapped.type = logical;
    return Navigate(mapped);
  }
  switch (logical) {
    case kPress:
      return Pressed(event);
    case 1004:
    case 1005:
      return current != nullptr ? CurrentField()->HandleEvent(event) : -1;
    case S_SIZED:
      // The fields get their new places before the window handles the new size.
      FollowTemplate();
      return HuxWindow::HandleEvent(event);
    case S_OBJECT_LEAVING:
      Leaving();
      return HuxWindow::HandleEvent(event);
    case -28:
    case S_REDISPLAY:
    case S_REDISPLAY_DATA:
      return HuxWindowObject::HandleEvent(event);
    case S_PREPARE_OBJECT: {
      int32_t answer = HuxWindow::HandleEvent(event);
      // Once the base has prepared the record, each field gives up its last line in coordinate
      // type 2: a bottom of 19 becomes 18.
      for (HuxWindowObject* field : Children()) {
        HuxRegionStruct shorter = field->region;
        shorter.ConvertCoordinates(2);
        shorter.bottom -= 1;
        field->region = shorter;
      }
      return answer;
    }
    default:
      break;
  }
  const uint32_t keyState = static_cast<uint32_t>(event.payload.values[0]);
  // Ctrl and Alt combinations are kept out so that they do not start editing, and a field already
  // being edited is left alone.
  if (ClassifyEvent(event, 0) == HUX_KEYBOARD_DEVICE && event.modifiers == HUX_KEY_PRESSED &&
      (keyState & (HUX_CTRL_HELD | HUX_ALT_HELD)) == 0 && IsLatin1Print(event.payload.bytes[4]) &&
      current != nullptr && !CurrentField()->ownOSWindow) {
    // Typing on a field starts editing it.
    HuxWindowObject* field = CurrentField();
    ActivateField(field);
    field->SetFocus(1);
    if (HuxTable* table = Table()) table->SendSelf(kHorizontalCheck);
    // The key can be passed on only now, because the field's native window exists only after
    // ActivateField.
    PassKeyTo(*field, event);
  }
  return HuxWindow::HandleEvent(event);
}

int32_t HuxTableRecord::Pressed(HuxEventStruct& event) {
  HuxPositionStruct at = HuxTable::PressPosition(event);
  // The press comes in the table's coordinates; the fields lie in the record's.
  const HuxRegionStruct own(region, 2);
  at.column -= own.left;
  at.line -= own.top;
  for (HuxWindowObject* field : Children()) {
    const HuxRegionStruct place(field->region, 2);
    if (at.column < place.left || at.column > place.right || at.line < place.top || at.line > place.bottom) continue;
    ActivateField(field);
    // This must follow ActivateField, which creates the window that is to receive the click.
    PassPressOn(event);
    return kPress;
  }
  if (!focus) SetFocus(1);
  return kPress;
}

// A field stops being edited when the record loses the focus or another of
// its fields takes it; the table remembers the field that has it.
HuxWindowObject* HuxTableRecord::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  // Read before the base call, which may change the current field.
  HuxWindowObject* before = CurrentField();
  HuxWindowObject* answer = HuxWindow::NotifyFocus(object, gaining);
  if (osHandle == nullptr) return answer;
  if (before != nullptr && (!gaining || before != CurrentField())) {
    if (before->ownOSWindow) DeactivateField(before);
    before->SendSelf(S_REDISPLAY);
  }
  HuxTable* table = Table();
  if (gaining && current != nullptr && table != nullptr) {
    // Set only on gaining, so the table still knows the column after the focus has gone;
    // ShowRecord uses it to return there.
    table->currentFieldIndex = IndexOf(current);
    CurrentField()->SendSelf(S_REDISPLAY);
  }
  return answer;
}

// ---------------------------------------------------------------- navigation

int32_t HuxTableRecord::Target(HuxWindowObject* field, int32_t answer) {
  // This is where an empty record ends up: first and last are null, and the answer is -1.
  if (field == nullptr) return -1;
  current = field;
  field->SetFocus(1);
  if (HuxTable* table = Table()) table->SendSelf(kHorizontalCheck);
  return answer;
}

int32_t HuxTableRecord::Navigate(HuxEventStruct& event) {
  const int32_t code = event.type;
  HuxWindowObject* field = CurrentField();
  // Wraps around: after the last of three fields comes the first again, and preceding does the
  // reverse.
  auto following = [&](HuxWindowObject* from) {
    return AsObject(from != nullptr && from->next != nullptr ? from->next : first);
  };
  auto preceding = [&](HuxWindowObject* from) {
    return AsObject(from != nullptr && from->previous != nullptr ? from->previous : last);
  };
  switch (code) {
    case kEnter:
      if (field == nullptr) return Target(AsObject(first), code);
      // Enter works in two steps: on an idle field it starts editing, and on an edited one it
      // finishes and moves on. The field sees the key while it still has its window.
      if (field->ownOSWindow) {
        field->HandleEvent(event);
        DeactivateField(field);
        return Target(following(field), code);
      }
      ActivateField(field);
      return Target(field, code);
    case kLeft:
    case kRight:
    case kHome:
    case kEnd:
      if (field == nullptr) return Target(AsObject(code == kLeft || code == kEnd ? last : first), code);
      // While a field is being edited these keys belong to it and do not change fields.
      if (field->ownOSWindow) return field->HandleEvent(event);
      if (code == kLeft) return Target(preceding(field), code);
      if (code == kRight) return Target(following(field), code);
      return Target(AsObject(code == kHome ? first : last), code);
    case kPreviousField:
    case kNextField:
      if (field == nullptr) return Target(AsObject(code == kPreviousField ? last : first), code);
      // Editing ends before the move, and the field reached is focused but not opened for editing.
      if (field->ownOSWindow) DeactivateField(field);
      return Target(code == kPreviousField ? preceding(field) : following(field), code);
    default:
      return -1;
  }
}
