// The system calls the keyboard, mouse and caret devices make. Windows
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
