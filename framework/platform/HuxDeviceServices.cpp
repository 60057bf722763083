// The devices' system calls on Windows.
#include "objects/HuxDeviceServices.hpp"

#include "platform/HuxWindows.hpp"

// Passes pointer, caret and timer requests straight to the Windows user interface calls, keeping
// no state of its own.
int32_t HuxShowPointer(bool show) { return ShowCursor(show ? TRUE : FALSE); }

void HuxShowCaret(bool show) {
  if (show)
    ShowCaret(nullptr);
  else
    HideCaret(nullptr);
}

void HuxMovePointer(int32_t x, int32_t y) { SetCursorPos(x, y); }

void HuxSetPointer(HuxNativeHandle cursor) { SetCursor(static_cast<HCURSOR>(cursor)); }

HuxNativeHandle HuxLoadSystemPointer(int32_t identifier) {
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(identifier));
}

uint32_t HuxGetCaretBlinkTime() { return GetCaretBlinkTime(); }

void HuxSetCaretBlinkTime(uint32_t milliseconds) { SetCaretBlinkTime(milliseconds); }

uint32_t HuxTickCount() { return GetTickCount(); }

uint32_t HuxStartTimer(uint32_t milliseconds) {
  // With no window the system picks the identifier, which HuxStopTimer needs later; with no
  // callback, the ticks arrive as WM_TIMER messages in the calling thread's queue.
  return static_cast<uint32_t>(SetTimer(nullptr, 0, milliseconds, nullptr));
}

void HuxStopTimer(uint32_t timer) { KillTimer(nullptr, timer); }
