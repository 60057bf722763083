// The headless native halves of the notebook and the scrolled window: the
// plain window's native window and messages, and no native scrolling.
#include "objects/HuxNotebook.hpp"
#include "objects/HuxScrolledWindow.hpp"

HuxNativeHandle HuxNotebook::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxNotebook::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }
void HuxScrolledWindow::ScrollOSWindow(int32_t, int32_t) {}
