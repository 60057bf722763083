// The Windows half of the status bar: its child window in the window's
// frame, where it draws the objects it holds, and its messages.
#include "objects/HuxStatusBar.hpp"
#include "platform/HuxBarWindows.hpp"

HuxNativeHandle HuxStatusBar::CreateOSWindow() { return HuxCreateBarWindow(*this, 0); }

int32_t HuxStatusBar::HandleOSEvent(HuxEventStruct& event) { return HuxHandleBarMessage(*this, event); }
