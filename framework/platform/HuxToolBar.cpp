// The Windows half of the tool bar: its child window in the window's frame,
// which clips the children's windows laid out in it, and its messages.
#include "objects/HuxToolBar.hpp"
#include "platform/HuxBarWindows.hpp"

HuxNativeHandle HuxToolBar::CreateOSWindow() { return HuxCreateBarWindow(*this, WS_CLIPCHILDREN); }

int32_t HuxToolBar::HandleOSEvent(HuxEventStruct& event) { return HuxHandleBarMessage(*this, event); }
