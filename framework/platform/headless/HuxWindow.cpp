// The headless native half of the window: one counted fake handle as any
// window object's, no frame, and native messages ignored.
#include "objects/HuxWindow.hpp"

HuxNativeHandle HuxWindow::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
HuxNativeHandle HuxWindow::GetOSHandle(int32_t) { return osHandle; }
int32_t HuxWindow::HandleWindowMessage(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
int32_t HuxWindow::PassSystemKey(HuxEventStruct&) { return -2; }
HuxRegionStruct HuxWindow::MeasureFrameClient() { return HuxWindowObject::GetClientRegion(this); }
void HuxWindow::LayOutFrame() {}
void HuxWindow::ShowFrame(int32_t) {}
void HuxWindow::LetActivationGo() {}
void HuxWindow::EnableOuterWindow(HuxWindowObject&, uint8_t) {}
HuxPositionStruct HuxWindow::ClientOffset() { return HuxPositionStruct(); }
