#include "objects/HuxKeyboard.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"

HUX_DEFINE_CLASS(HuxKeyboard, HuxDevice, 3002, "HuxKeyboard")

HuxKeyboard::HuxKeyboard(int32_t initialState) : HuxDevice(HUX_KEYBOARD_DEVICE, initialState) {
  SetStringID(className);
  SetNumberID(classID);
}

int32_t HuxKeyboard::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_DEVICE_STATE: return state;
    case S_DEVICE_ON:
    case S_DEVICE_OFF: state = event.type; break;
    default: break;
  }
  return event.type;
}

void HuxKeyboard::Poll() { HuxDropInputWhileOff(*this); }

void HuxDropInputWhileOff(const HuxDevice& device) {
  HuxEventManager* manager = HuxEventManager::eventManager;
  if (device.state != S_DEVICE_OFF || manager == nullptr) return;
  // Only a look at the queue: no system message is read and no device is
  // polled, and an empty queue answers at once rather than waiting.
  HuxEventStruct front;
  if (manager->Get(front, HUX_GET_NO_WAIT | HUX_GET_KEEP | HUX_GET_QUEUE_ONLY) != 0) return;
  if (ClassifyEvent(front, 0) != device.deviceType) return;
  HuxEventStruct dropped;
  manager->Get(dropped, HUX_GET_QUEUE_ONLY);
}
