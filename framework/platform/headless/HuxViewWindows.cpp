// The headless native half of the notebook: the plain window's native
// window and messages.
#include "objects/HuxNotebook.hpp"

HuxNativeHandle HuxNotebook::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxNotebook::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }
