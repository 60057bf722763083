// The system calls the keyboard, mouse, caret and help-tips devices make. Windows
// passes them to the system; the headless stand-in records them.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

// Shows (true) or hides the pointer one step; answers the system's display
// count, at 0 or above the pointer is visible.
int32_t HuxShowPointer(bool show);
// Shows or hides the caret of the window that has it.
void HuxShowCaret(bool show);
// Moves the pointer to a screen position in pixels.
void HuxMovePointer(int32_t x, int32_t y);
// Makes the native cursor the one shown.
void HuxSetPointer(HuxNativeHandle cursor);
// The system's own cursor of an IDC_ identifier; borrowed, never destroyed.
HuxNativeHandle HuxLoadSystemPointer(int32_t identifier);
// The caret's blink time in milliseconds.
uint32_t HuxGetCaretBlinkTime();
void HuxSetCaretBlinkTime(uint32_t milliseconds);

// The help tips' system calls.
// A millisecond count that only ever goes up (it wraps after 49.7 days).
uint32_t HuxTickCount();
// A timer of the thread, without a window, whose messages come every
// period; answers its identifier (0 when none could be made). Stop takes
// that identifier.
uint32_t HuxStartTimer(uint32_t milliseconds);
void HuxStopTimer(uint32_t timer);
