/*
 * Turns pointer movement into enter and leave events for window objects, using one shared record.
 * Moves arrive through HuxPointerMovedOver and departures through HuxPointerLeft, which the poll
 * tick also calls. The record changes before an object is told, so a handler that reads it finds
 * the new state.
 */
#include "objects/HuxPointerObjects.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxWindowObject.hpp"

HuxPointerObjects huxPointerObjects;

namespace {
void Tell(HuxWindowObject& object, const HuxEventStruct& event, int32_t code) {
  HuxEventStruct copy = event;
  copy.type = code;
  copy.text = nullptr;  // the text stays with the event it came in
  object.HandleEvent(copy);
}
}  // namespace

bool HuxPointerMovedOver(HuxWindowObject& object, const HuxEventStruct& event) {
  HuxWindowObject* previous = huxPointerObjects.pointerObject;
  // Further moves over the same object stop here, so it is not told again that the pointer
  // entered.
  if (previous == &object) return false;
  huxPointerObjects.pointerObject = &object;
  if (previous != nullptr) Tell(*previous, event, S_POINTER_LEFT);
  Tell(object, event, S_POINTER_ENTERED);
  return true;
}

void HuxPointerLeft(const HuxEventStruct& event) {
  HuxWindowObject* left = huxPointerObjects.pointerObject;
  if (left == nullptr) return;
  // Forgotten first: what the object does on being told may move the
  // pointer again.
  huxPointerObjects.pointerObject = nullptr;
  Tell(*left, event, S_POINTER_LEFT);
}

bool HuxPointerLeavePollTick(bool stillOver) {
  if (huxPointerObjects.pointerObject != nullptr && stillOver) return true;
  // Does nothing when no pointer object is left; the false answer then just ends the polling.
  HuxPointerLeft(HuxEventStruct(S_POINTER_LEFT, 0));
  return false;
}

// Compares addresses only and sends no event, so an object being destroyed is not called.
void HuxForgetPointerObject(const HuxWindowObject* object) {
  if (huxPointerObjects.pointerObject == object) huxPointerObjects.pointerObject = nullptr;
  if (huxPointerObjects.dragObject == object) huxPointerObjects.dragObject = nullptr;
  if (huxPointerObjects.helpObject == object) huxPointerObjects.helpObject = nullptr;
}

void HuxSetPointerImage(int32_t image) {
  if (windowObjectEventManager != nullptr) windowObjectEventManager->SendDeviceEvent(HUX_MOUSE_DEVICE, image);
}
