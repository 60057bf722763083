// The headless native half of the icon: the window object's; a frame icon
// goes nowhere.
#include "objects/HuxIcon.hpp"

int32_t HuxIcon::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxIcon::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
void HuxIcon::ShowAsFrameIcon() {}
