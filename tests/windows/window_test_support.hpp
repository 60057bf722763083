// Helpers for the window tests under Wine: native handles as windows, and
// the support objects the system draws, which count only by their number.
#pragma once

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxWindow.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

namespace windowtest {

inline HWND AsWindow(HuxNativeHandle handle) { return static_cast<HWND>(handle); }

inline HuxWindowObject* Decoration(int16_t number) {
  auto* decoration = new HuxWindowObject(0, 0, 1, 1);
  decoration->supportObject = 1;
  decoration->ownOSWindow = 0;
  decoration->numberID = number;
  return decoration;
}

// A shown top-level window at a pixel place, with the display the framework
// draws with (cells of 8 by 20 pixels), kept for a whole test suite: Wine
// takes long to take a shown top-level window off the screen.
class ShownWindow {
 public:
  ShownWindow(int left, int top, int width, int height) : display(new HuxDisplay()) {
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    window = new HuxWindow(0, 0, 1, 1);
    window->SetCoordinateType(2);
    window->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
    window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;
  ~ShownWindow() {
    delete window;
    i18ntest::ResetI18n();
    delete display;
  }

  HuxDisplay* display;
  HuxWindow* window;
};

}  // namespace windowtest
