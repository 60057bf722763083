// What the benchmarks' native phases share (Windows build, under Wine): a
// display and a framework window shown at the pixels given, and the
// messages pumped as the main loop's dispatch does.
#pragma once

#include "objects/HuxDisplay.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

namespace benchwindow {

inline void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

struct ShownWindow {
  HuxDisplay display;
  HuxWindow window{0, 0, 1, 1};

  ShownWindow(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    window.SetCoordinateType(2);
    window.SetRegion(HuxPixelRegion(left, top, right, bottom));
    window.SendSelf(S_MAKE_NATIVE_WINDOW);
    Pump();
  }
};

}  // namespace benchwindow
