// The keyboard device. While switched off it takes key input off the front
// of the event queue, so none reaches a window.
#pragma once

#include <cstdint>

#include "foundation/HuxDevice.hpp"

class HuxKeyboard : public HuxDevice {
  HUX_DECLARE_CLASS();

 public:
  explicit HuxKeyboard(int32_t state);

  int32_t HandleEvent(HuxEventStruct& event) override;
  void Poll() override;
};

// While the device is off: when the queue's front event is input of the
// device's type, it is taken off and dropped, one per call. Shared by the
// keyboard and the mouse.
void HuxDropInputWhileOff(const HuxDevice& device);
