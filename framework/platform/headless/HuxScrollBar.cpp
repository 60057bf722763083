// The headless native half of the scroll bar: the window object's fake
// native window and no native bar, so its values stay where they are; the
// scroll-bar widths of a plain Windows screen.
#include "objects/HuxScrollBar.hpp"

HuxNativeHandle HuxScrollBar::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxScrollBar::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
int32_t HuxScrollBar::ReadNativePosition() { return 0; }
int32_t HuxScrollBar::UpdateNativeScroll() { return 0; }
int32_t HuxScrollBar::SystemThickness(bool) { return 16; }
