// The text caret as a device: switched on it shows, off it hides.
#pragma once

#include <cstdint>

#include "foundation/HuxDevice.hpp"

class HuxCursor : public HuxDevice {
  HUX_DECLARE_CLASS();

 public:
  // The caret's blink time in milliseconds, for every caret; read from the
  // system whenever a caret device is made.
  static int32_t caretBlinkTime;

  int32_t imageCode;  // the current caret image code (-3100, -3101)
  int32_t reserved[4] = {0, 0, 0, 0};

  HuxCursor(int32_t state, int32_t imageCode);

  int32_t HandleEvent(HuxEventStruct& event) override;
  // The caret leaves the queue alone.
  void Poll() override;
  // Stores the code and answers it.
  virtual int32_t SetImage(int32_t code);

  // Sets the class-wide time and the system's; answers the new time.
  static int32_t SetCaretBlinkRate(int32_t milliseconds);
};
