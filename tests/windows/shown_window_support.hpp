// What the tests with real input under Wine share: the messages pumped as
// the main loop's dispatch does, and one shown framework window kept for a
// whole suite (Wine takes long to take a shown top-level window off the
// screen).
#pragma once

#include <functional>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

namespace shownwindow {

// Dispatches the messages until done answers true (answers true) or the
// time has passed (answers false).
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (done()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

inline void Pump(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

// A display with cells of 8 by 20 pixels and a framework window at the
// pixels given, shown; Close ends both.
struct SharedWindow {
  HuxDisplay* display = nullptr;
  HuxWindow* window = nullptr;

  void Open(int left, int top, int width, int height) {
    display = new HuxDisplay();
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    window = new HuxWindow(0, 0, 1, 1);
    window->SetCoordinateType(2);
    window->SetRegion(HuxPixelRegion(left, top, left + width - 1, top + height - 1));
    window->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  void Close() {
    delete window;
    window = nullptr;
    i18ntest::ResetI18n();
    delete display;
    display = nullptr;
  }
};

}  // namespace shownwindow
