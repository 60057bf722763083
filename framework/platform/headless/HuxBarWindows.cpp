// The headless native halves of the status bar and the tool bar: the
// window object's fake native window and the window's messages.
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxToolBar.hpp"

#define HUX_HEADLESS_BAR(Bar)                                                                  \
  HuxNativeHandle Bar::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }         \
  int32_t Bar::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }

HUX_HEADLESS_BAR(HuxStatusBar)
HUX_HEADLESS_BAR(HuxToolBar)
