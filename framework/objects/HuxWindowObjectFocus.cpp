// The focus and selection protocols, the user function, and changing between
// an own and a shared native window.
#include "objects/HuxWindowObject.hpp"

namespace {
// Answers of S_OBJECT_LEAVING that let the focus go.
bool LetsFocusGo(int32_t answer) { return answer == 0 || answer == 12; }

// The window that decides about the object's focus: its parent, or the
// window manager for a top-level object (none while there is no manager).
HuxWindowObject* FocusOwner(HuxWindowObject* object) {
  if (object->parent != nullptr) return object->parent;
  return rootWindowManager != object ? rootWindowManager : nullptr;
}
}  // namespace

int32_t HuxWindowObject::DispatchUserFunction(HuxEventStruct& event, int32_t code) {
  if (userFunction == nullptr) return 0;
  HuxEventStruct copy = event;  // the callback's changes stay its own
  return userFunction(this, copy, code);
}

HuxWindowObject* HuxWindowObject::NotifyFocus(HuxWindowObject*, uint8_t gaining) {
  if (gaining) {
    HuxWindowObject* owner = FocusOwner(this);
    HuxWindowObject* refusal = owner != nullptr ? owner->NotifyFocus(this, 1) : nullptr;
    if (refusal == nullptr && osHandle != nullptr) {
      SendSelf(S_FOCUS_GAINED);
      SendSelf(S_OBJECT_ENTERED);
    }
    return refusal;
  }
  if (LetsFocusGo(SendSelf(S_OBJECT_LEAVING))) {
    SendSelf(S_FOCUS_LOST);
    return nullptr;
  }
  SetFocus(1);
  return this;
}

HuxWindowObject* HuxWindowObject::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  return parent != nullptr ? parent->NotifySelection(object, flag) : nullptr;
}

// An object with its own window follows the system focus: giving its window
// the focus runs the protocol (the native focus message). An object that
// shares its parent's window runs the protocol itself.
uint8_t HuxWindowObject::SetFocus(uint8_t flag) {
  if (KeepPinned(HuxSetting::focus, focus)) return focus;
  if (IsDisabled(this, 1) || IsNoncurrent(this)) flag = 0;
  if (osHandle == nullptr) return focus;
  if (flag == focus) {
    if (flag) SetOSFocus();
    return focus;
  }
  if (ownOSWindow) {
    if (flag) {
      SetOSFocus();
    } else if (parent != nullptr && NotifyFocus(parent, 0) == nullptr && parent->osHandle != nullptr) {
      parent->SetOSFocus();
    }
    return focus;
  }
  if (flag && !HasOSFocus()) SetOSFocus();
  NotifyFocus(flag ? this : parent, flag);
  return focus;
}

uint8_t HuxWindowObject::SetSelected(uint8_t flag) {
  if (KeepPinned(HuxSetting::selected, selected)) return selected;
  if (IsDisabled(this, 1)) flag = 0;
  if (flag == selected) return selected;
  selected = flag;
  if (osHandle != nullptr) SetChanged(1);
  if (parent != nullptr && parent->IsA(1007)) parent->NotifySelection(this, flag);
  return selected;
}

uint8_t HuxWindowObject::ToggleSelected() { return SetSelected(!selected); }

uint8_t HuxWindowObject::SetOwnOSWindow(uint8_t flag) {
  if (flag == ownOSWindow) return ownOSWindow;
  if (osHandle == nullptr) return ownOSWindow = flag;
  if (parent != nullptr && parent->osHandle != nullptr) parent->SetOSRedraw(0);
  SendSelf(S_RELEASE_NATIVE_WINDOW);
  ownOSWindow = flag;
  SendSelf(S_ATTACH_NATIVE_WINDOW);
  if (ownOSWindow) {
    previousRegion = UnsetRegion();
    ApplyRegion();
  }
  if (parent != nullptr) {
    if (parent->automaticUpdate && parent->osHandle != nullptr) parent->SetOSRedraw(1);
    HuxEventStruct redraw(S_REDISPLAY_REGION, 0u, region.coordinateType, region.left, region.top,
                          region.right, region.bottom);
    parent->HandleEvent(redraw);
  }
  return ownOSWindow;
}
