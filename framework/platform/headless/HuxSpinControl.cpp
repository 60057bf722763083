// The headless native half of the spin control: the window object's fake
// native window, no up-down control, and the window's messages.
#include "objects/HuxSpinControl.hpp"

HuxNativeHandle HuxSpinControl::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxSpinControl::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }
void HuxSpinControl::PlaceOSArrows(int32_t, int32_t, int32_t, int32_t) {}
