// The focus and selection protocols of a window: which child is current,
// which holds the focus, and which stay selected.
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"

namespace {
// Tracks three separate things for a window: the current child, the focus and the default button.
// Focus requests go down through SetFocus to the current child, and changes are reported through
// NotifyFocus, which sets the current child and moves the default button along. The default button
// lives only in the top-level window, as a declared button and a current one that may differ while
// another button has the focus. Selection is settled among the children of a single window.
constexpr int16_t kMenuBarClassID = 1004;
}  // namespace

// Follows the current child of each level down as long as that child has the focus. The window
// itself is the answer when it has the focus but its current child does not; null means the focus
// is not here.
HuxWindowObject* HuxWindow::GetFocusObject() {
  auto* child = AsObject(current);
  if (child != nullptr && child->focus) return child->GetFocusObject();
  return focus ? this : nullptr;
}

// A non-null answer to a gain is a refusal. The window first gains the focus itself, then the old
// current child gives it up, and current changes only when neither refused. On a loss the current
// child is asked before the window, and its non-null answer is returned at once.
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
  FollowFocusWithDefault(object);
  // A menu bar hands the focus back to the child that had it.
  if (object != nullptr && object->IsA(kMenuBarClassID)) object->userObject = child;
  return refusal;
}

HuxWindowObject* HuxWindow::NotifySelection(HuxWindowObject* object, uint8_t flag) {
  if (object == nullptr || object->supportObject || selectionType != 0) return object;
  if (flag) {
    for (HuxWindowObject* child : Children())
      if (child != object && child->selected) child->SetSelected(0);
    current = object;
    return object;
  }
  // Deselecting is accepted only while another child is selected. With only A selected,
  // deselecting A finds no other and sets its flag again.
  for (HuxWindowObject* child : Children())
    if (child != object && child->selected) return object;
  // A single-selection window always keeps one child selected.
  object->selected = 1;
  return object;
}

// The focus of a window lies with its current child; a window without one
// makes the first child that can take it current.
uint8_t HuxWindow::SetFocus(uint8_t flag) {
  if (KeepPinned(HuxSetting::focus, focus)) return focus;
  if (osHandle != nullptr) {
    if (current == nullptr) current = FindTabTarget(0);
    if (flag && current != nullptr) {
      AsObject(current)->SetFocus(1);
      return focus;
    }
    // A top-level window losing the focus lets go of the activation instead. A nested window that
    // loses it, or a window without a native window or a child to focus, goes on to the base
    // operation.
    if (!flag && parent == nullptr) {
      LetActivationGo();
      return focus;
    }
  }
  return HuxWindowObject::SetFocus(flag);
}

// ---------------------------------------------------------------- default button

namespace {
HuxWindow* TopLevelWindow(HuxWindow& window) {
  auto* root = dynamic_cast<HuxWindow*>(window.GetRootWindow());
  return root != nullptr ? root : &window;
}

void DefaultStateChanged(HuxButton* button) {
  if (button != nullptr) button->SendSelf(HuxButton::kDefaultChanged);
}
}  // namespace

// The fields change before the buttons are told, so that each draws its
// new state.
HuxButton* HuxWindow::SetDefaultButton(HuxButton* button, uint8_t declared) {
  HuxWindow* root = TopLevelWindow(*this);
  // The fields of the top-level window are the ones that count, so a nested window hands the
  // request up.
  if (root != this) return root->SetDefaultButton(button, declared);
  HuxButton* previous = currentDefaultButton;
  if (declared) {
    if (button == declaredDefaultButton) return declaredDefaultButton;
    // This has to be worked out before the declared button changes, as it compares with the old
    // one. If OK is declared, current and unfocused, declaring Apply makes Apply current too; if
    // the focus has made Cancel current, only the declaration changes.
    bool follows = previous == nullptr || (previous == declaredDefaultButton && !previous->focus);
    declaredDefaultButton = button;
    if (follows) {
      currentDefaultButton = button;
      DefaultStateChanged(previous);
      DefaultStateChanged(button);
    }
    return declaredDefaultButton;
  }
  if (button == previous) return currentDefaultButton;
  currentDefaultButton = button;
  // Only the declared button is told when it loses or regains the default state; a button that is
  // current merely through the focus gets no message here.
  if (previous == declaredDefaultButton) DefaultStateChanged(previous);
  if (button == declaredDefaultButton) DefaultStateChanged(button);
  return currentDefaultButton;
}

// Both fields are checked, since one button may be declared and current at once. No message is
// sent to the button.
void HuxWindow::ForgetDefaultButton(HuxButton* button) {
  HuxWindow* root = TopLevelWindow(*this);
  if (root->currentDefaultButton == button) root->currentDefaultButton = nullptr;
  if (root->declaredDefaultButton == button) root->declaredDefaultButton = nullptr;
}

// With OK declared, focusing Cancel makes Cancel current and tells OK. Moving on to an object that
// is no button, or one without allowDefault, makes OK current again. Without a declared button
// nothing follows the focus.
void HuxWindow::FollowFocusWithDefault(HuxWindowObject* object) {
  HuxWindow* root = TopLevelWindow(*this);
  if (root->declaredDefaultButton == nullptr) return;
  auto* button = object != nullptr && object->IsA(HuxButton::classID) ? static_cast<HuxButton*>(object) : nullptr;
  if (button == nullptr || !button->allowDefault) {
    root->SetDefaultButton(root->declaredDefaultButton, 0);
    return;
  }
  HuxButton* previous = root->currentDefaultButton;
  root->currentDefaultButton = button;
  if (previous == root->declaredDefaultButton && previous != button) DefaultStateChanged(previous);
}

int32_t HuxWindow::PressDefaultButton() {
  HuxWindow* root = TopLevelWindow(*this);
  // HandleOSEvent reads -2 as not taken and goes on to treat Return as an ordinary key; 0 ends the
  // key there.
  if (root->declaredDefaultButton == nullptr) return -2;
  HuxButton* button = root->currentDefaultButton != nullptr ? root->currentDefaultButton : root->declaredDefaultButton;
  button->SendSelf(HuxButton::kAction);
  return 0;
}
