// One shown framework window for all the tests of a suite under Wine: Wine
// takes long to take a shown top-level window off the screen, so a suite
// makes it once, with the display, and lets both go at its end.
#pragma once

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxDisplay.hpp"

namespace shownwindow {

// The display, with cells of 8 pixels by the height given, and the window
// at the pixel place, shown.
inline void Make(HuxDisplay*& display, HuxWindow*& window, int left, int top, int width, int height,
                 int cellHeight) {
  display = new HuxDisplay();
  HuxDisplay::cellWidth = 8;
  HuxDisplay::cellHeight = cellHeight;
  window = new HuxWindow(0, 0, 1, 1);
  window->SetCoordinateType(2);
  window->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
  window->SendSelf(S_MAKE_NATIVE_WINDOW);
}

inline void Release(HuxDisplay*& display, HuxWindow*& window) {
  delete window;
  window = nullptr;
  i18ntest::ResetI18n();
  delete display;
  display = nullptr;
}

}  // namespace shownwindow
