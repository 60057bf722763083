// The focus and selection protocols of a window: which child is current,
// which holds the focus, and which stay selected.
#include "objects/HuxWindow.hpp"

namespace {
HuxWindowObject* AsObject(HuxElement* element) { return static_cast<HuxWindowObject*>(element); }
constexpr int16_t kMenuBarClassID = 1004;
}  // namespace

HuxWindowObject* HuxWindow::GetFocusObject() {
  auto* child = AsObject(current);
  if (child != nullptr && child->focus) return child->GetFocusObject();
  return focus ? this : nullptr;
}

// The default button follows the focus once buttons exist.
HuxWindowObject* HuxWindow::NotifyFocus(HuxWindowObject* object, uint8_t gaining) {
  if (object == this) return HuxWindowObject::NotifyFocus(object, gaining);
  auto* child = AsObject(current);
  if (!gaining) {
    HuxWindowObject* keeper = child != nullptr ? child->NotifyFocus(object, 0) : nullptr;
    return keeper != nullptr ? keeper : HuxWindowObject::NotifyFocus(this, 0);
  }
  HuxWindowObject* refusal = focus ? nullptr : HuxWindowObject::NotifyFocus(this, 1);
  if (refusal == nullptr && child != nullptr && child != object) refusal = child->NotifyFocus(object, 0);
  if (refusal == nullptr) current = object;
  // A menu bar hands the focus back to the child that had it.
  if (object != nullptr && object->IsA(kMenuBarClassID)) object->userObject = child;
  return refusal;
}

HuxWindowObject* HuxWindow::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  if (object == nullptr || object->supportObject || selectionType != 0) return object;
  if (flag) {
    for (HuxElement* e = first; e != nullptr; e = e->next)
      if (e != object && AsObject(e)->selected) AsObject(e)->SetSelected(0);
    current = object;
    return object;
  }
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (e != object && AsObject(e)->selected) return object;
  // A single-selection window always keeps one child selected.
  object->selected = 1;
  return object;
}

// The focus of a window lies with its current child; a window without one
// makes the first child that can take it current.
uint8_t HuxWindow::SetFocus(uint8_t flag) {
  if (osHandle != nullptr) {
    if (current == nullptr) current = FindTabTarget(0);
    if (flag && current != nullptr) {
      AsObject(current)->SetFocus(1);
      return focus;
    }
    if (!flag && parent == nullptr) {
      LetActivationGo();
      return focus;
    }
  }
  return HuxWindowObject::SetFocus(flag);
}
