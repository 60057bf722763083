// The headless native half of the string field: the window object's fake
// native window, and no control to show or read a text.
#include "objects/HuxString.hpp"

int32_t HuxString::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxString::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
void HuxString::SelectAllOSText() {}
void HuxString::PlaceOSCaret(int32_t) {}
void HuxString::SetOSText(const char*) {}
bool HuxString::ReadOSText(std::string&) { return false; }
void HuxString::SendOSClipboard(int32_t) {}
