// The spin control: construction, its field and delta, stepping the field,
// its events, and the settings it passes on to its field. Its layout and
// drawing are in HuxSpinControlDraw.cpp, the stored record in
// HuxSpinControlRecord.cpp.
#include "objects/HuxSpinControl.hpp"

#include "foundation/HuxData.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxScrollMapping.hpp"
#include "objects/HuxString.hpp"

namespace {
constexpr int32_t kAction = 1002;
}  // namespace

// The background takes the literal colours the platform gives it.
const HuxPaletteMapStruct HuxSpinControl::paletteMap[] = {
    {0x2, 0, HuxPaletteRow(0, 0, -3, -3, 2, 2, 1)},
    {0, 0, HuxPaletteStruct()},
};

HuxSpinControl::HuxSpinControl(int32_t left, int32_t top, int32_t width, HuxData* delta)
    : HuxWindow(left, top, width, 1) {
  if (delta != nullptr) SetDeltaData(delta);
  PinSpin();
}

// The delta is duplicated because each spin control releases its own in the destructor; a shared
// one could be deleted twice. deltaData and arrowsHandle start null here from their member
// defaults, so the copy does not take over the source's native arrows.
HuxSpinControl::HuxSpinControl(const HuxSpinControl& source)
    : HuxWindow(source), viewOnly(source.viewOnly), wrappedData(source.wrappedData) {
  if (source.deltaData != nullptr) SetDeltaData(source.deltaData->Duplicate());
  PinSpin();
}

HuxSpinControl::~HuxSpinControl() { SetDeltaData(nullptr); }

HuxWindowObject* HuxSpinControl::Duplicate() const { return new HuxSpinControl(*this); }

void HuxSpinControl::PinSpin() {
  SetDestroyable(0);
  SetMoveable(0);
  SetSizeable(0);
}

HuxWindowObject* HuxSpinControl::Field() const { return static_cast<HuxWindowObject*>(first); }

int32_t HuxSpinControl::ForwardAction(HuxWindowObject* field, HuxEventStruct& event, int32_t code) {
  // A field can keep this function after it has moved elsewhere, so its parent is checked before
  // the action is passed on; other codes and a field without a parent end here.
  if (code != 1002 || field == nullptr || field->parent == nullptr ||
      !field->parent->IsA(HuxSpinControl::classID))
    return 0;
  HuxWindowObject& spin = *field->parent;
  HuxUserFunctionDispatcher dispatch = spin.userFunctionDispatcher;
  (spin.*dispatch)(event, 1002);
  return 0;
}

// ---------------------------------------------------------------- the field

HuxWindowObject* HuxSpinControl::Add(HuxWindowObject* object, HuxWindowObject* position) {
  if (osHandle != nullptr) return Field();
  // Taking out the field held first would delete the very object added, or
  // lose the field for an object the window refuses anyway.
  if (object == nullptr || object == this || object->parent != nullptr) return object;
  // A native window was ruled out above, so Subtract is not refused here and the held field is
  // detached before it is deleted.
  if (HuxWindowObject* held = Field()) delete Subtract(held);
  // Done before the window takes the object, so it joins with its palette and user function
  // already set; an action raised before then finds no parent and is dropped by ForwardAction.
  Adopt(*object);
  return HuxWindow::Add(object, position);
}

void HuxSpinControl::Adopt(HuxWindowObject& field) {
  if (field.userFunction == nullptr) field.SetUserFunction(ForwardAction);
  field.SetParentPalette(1);
  bordered = field.bordered;
}

HuxWindowObject* HuxSpinControl::Subtract(HuxWindowObject* object) {
  if (osHandle != nullptr) return Field();
  return HuxWindow::Subtract(object);
}

// ---------------------------------------------------------------- stepping

HuxString* HuxSpinControl::SteppedField() const {
  // The class is checked before the cast; a field of another class can still be held and take
  // text, but the arrows leave it alone.
  HuxWindowObject* field = Field();
  return field != nullptr && field->IsA(HuxString::classID) ? static_cast<HuxString*>(field) : nullptr;
}

int32_t HuxSpinControl::ArrowDirection(uint32_t notification, uint32_t position) {
  // The end of scrolling is tested first because it comes with a position too, which could
  // otherwise count as another step. The position is unsigned, so below 1 means 0: 0 steps down, 1
  // is rest, 2 steps up.
  if (notification == HUX_SB_ENDSCROLL || position == 1) return 0;
  return position < 1 ? -1 : +1;
}

int32_t HuxSpinControl::StepField(int32_t direction) {
  HuxString* field = SteppedField();
  if (field == nullptr) return HuxString::kNoStepping;
  // A direction that is not positive steps down, 0 included, so callers sort out 0 first, as
  // ArrowClicked does.
  return direction > 0 ? field->Increment(deltaData, wrappedData) : field->Decrement(deltaData, wrappedData);
}

bool HuxSpinControl::ArrowClicked(HuxEventStruct& event, uint32_t notification, uint32_t position) {
  const int32_t direction = ArrowDirection(notification, position);
  if (direction == 0 || SteppedField() == nullptr) return false;
  // The step comes before the user function, so that function finds the new value in the field.
  StepField(direction);
  HuxUserFunctionDispatcher dispatch = userFunctionDispatcher;
  (this->*dispatch)(event, kAction);
  return true;
}

// ---------------------------------------------------------------- events

int32_t HuxSpinControl::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_SIZED:
      // The window's handling is not run for a new size; the field and the arrows are placed here
      // alone.
      LayOut();
      return event.type;
    case S_ATTACH_NATIVE_WINDOW: {
      int32_t answer = HuxWindow::HandleEvent(event);
      if (HuxWindowObject* field = Field()) field->SetParentPalette(1);
      return answer;
    }
    case S_NATIVE_WINDOW_GONE:
      // Cleared before the window's handling, so that nothing called from there finds the handle
      // of arrows already gone.
      arrowsHandle = nullptr;
      return HuxWindow::HandleEvent(event);
    default:
      return HuxWindow::HandleEvent(event);
  }
}


// ---------------------------------------------------------------- delta and flags

int32_t HuxSpinControl::SetDeltaData(HuxData* data) {
  HuxData* old = deltaData;
  deltaData = data;
  // Setting the delta already held must not delete it, hence the comparison; the new pointer is in
  // place before the old object goes.
  if (old != nullptr && old != data) HuxData::DeleteIfUnused(old);
  return 0;
}

uint8_t HuxSpinControl::SetWrappedData(uint8_t flag) { return wrappedData = flag; }

uint8_t HuxSpinControl::SetViewOnly(uint8_t flag) {
  if (flag == viewOnly || osHandle != nullptr) return viewOnly;
  viewOnly = flag;
  HuxWindowObject* field = Field();
  if (field != nullptr && field->IsA(HuxString::classID)) static_cast<HuxString*>(field)->SetViewOnly(flag);
  return viewOnly;
}

// ---------------------------------------------------------------- passed to the field

const char* HuxSpinControl::GetText() {
  HuxWindowObject* field = Field();
  return field != nullptr ? field->GetText() : nullptr;
}

int32_t HuxSpinControl::SetText(const char* text) {
  if (HuxWindowObject* field = Field()) field->SetText(text);
  return 0;
}

uint8_t HuxSpinControl::IsChanged() {
  HuxWindowObject* field = Field();
  return field != nullptr ? field->IsChanged() : changed;
}

// Both objects get the text, but the answer is the spin control's alone; the field's is dropped.
// The next two setters work the same way.
const char* HuxSpinControl::SetHelpObjectTip(const char* text) {
  const char* own = HuxWindowObject::SetHelpObjectTip(text);
  if (HuxWindowObject* field = Field()) field->SetHelpObjectTip(text);
  return own;
}

const char* HuxSpinControl::SetHelpContext(const char* text) {
  const char* own = HuxWindowObject::SetHelpContext(text);
  if (HuxWindowObject* field = Field()) field->SetHelpContext(text);
  return own;
}

const char* HuxSpinControl::SetQuickTip(const char* text) {
  const char* own = HuxWindowObject::SetQuickTip(text);
  if (HuxWindowObject* field = Field()) field->SetQuickTip(text);
  return own;
}

// The field decides: its answer, rather than the flag asked for, is stored so that both agree, and
// the base setter runs only without a field. The four setters after this one follow the same path.
uint8_t HuxSpinControl::SetBordered(uint8_t flag) {
  if (HuxWindowObject* field = Field()) return bordered = field->SetBordered(flag);
  return HuxWindowObject::SetBordered(flag);
}

uint8_t HuxSpinControl::SetChanged(uint8_t flag) {
  if (HuxWindowObject* field = Field()) return changed = field->SetChanged(flag);
  return HuxWindowObject::SetChanged(flag);
}

uint8_t HuxSpinControl::SetCopyDraggable(uint8_t flag) {
  if (HuxWindowObject* field = Field()) return copyDraggable = field->SetCopyDraggable(flag);
  return HuxWindowObject::SetCopyDraggable(flag);
}

uint8_t HuxSpinControl::SetLinkDraggable(uint8_t flag) {
  if (HuxWindowObject* field = Field()) return linkDraggable = field->SetLinkDraggable(flag);
  return HuxWindowObject::SetLinkDraggable(flag);
}

uint8_t HuxSpinControl::SetMoveDraggable(uint8_t flag) {
  if (HuxWindowObject* field = Field()) return moveDraggable = field->SetMoveDraggable(flag);
  return HuxWindowObject::SetMoveDraggable(flag);
}

uint8_t HuxSpinControl::SetNoncurrent(uint8_t flag) {
  uint8_t own = HuxWindowObject::SetNoncurrent(flag);
  // Here the spin control decides and the field follows: if the base answers 0 to a flag of 1, the
  // field is given 0.
  if (HuxWindowObject* field = Field()) field->SetNoncurrent(own);
  return own;
}

uint8_t HuxSpinControl::SetOwnOSWindow(uint8_t flag) {
  uint8_t own = HuxWindowObject::SetOwnOSWindow(flag);
  if (HuxWindowObject* field = Field()) field->SetOwnOSWindow(own);
  return own;
}

const HuxPaletteStruct* HuxSpinControl::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(paletteMap, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

int32_t HuxSpinControl::WriteSupportObjects(HuxObjectPersistence*) { return 0; }
