// An input device owned by the event manager (keyboard, mouse, caret, help
// tips). Devices see requests through HandleEvent and the queue through Poll.
#pragma once

#include <cstdint>

#include "foundation/HuxElement.hpp"
#include "foundation/HuxEvent.hpp"

class HuxDevice : public HuxElement {
  HUX_DECLARE_CLASS();

 public:
  int32_t deviceType;  // HUX_KEYBOARD_DEVICE, ... (foundation/HuxInputCodes.hpp)
  int32_t state;       // S_DEVICE_ON or S_DEVICE_OFF, or a value of the device's own

  HuxDevice(int32_t deviceType, int32_t state);

  virtual int32_t HandleEvent(HuxEventStruct& event) = 0;
  // Called on every pass of the event manager's Get.
  virtual void Poll() = 0;
  // Stores the state and answers it.
  virtual int32_t SetState(int32_t newState);
};
