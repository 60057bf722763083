// The screen device. The foundation reads only its class-wide metrics (for
// coordinate conversion) and the global display; the device itself is made by
// the application object.
#pragma once

#include <cstdint>

class HuxDisplay {
 public:
  static int32_t cellWidth;   // pixels per horizontal cell
  static int32_t cellHeight;  // pixels per vertical cell
  static int32_t pixelsPerInchX;
  static int32_t pixelsPerInchY;
  static int32_t miniNumeratorX;
  static int32_t miniDenominatorX;
  static int32_t miniNumeratorY;
  static int32_t miniDenominatorY;
};

// The display the program draws with; null while none exists.
extern HuxDisplay* globalDisplay;
