// The headless MDI window: one fake window as any window, and the requests
// to its MDI client recorded.
#include "objects/HuxMDIWindow.hpp"
#include "platform/headless/HuxHeadless.hpp"

HuxNativeHandle HuxMDIWindow::CreateOSWindow() { return HuxWindow::CreateOSWindow(); }
int32_t HuxMDIWindow::HandleOSEvent(HuxEventStruct& event) { return HuxWindow::HandleOSEvent(event); }
void HuxMDIWindow::SendToClient(HuxNativeHandle, ClientRequest request, HuxNativeHandle child) {
  HuxHeadless::state.windowCounts.mdiClientRequests.emplace_back(static_cast<int32_t>(request), child);
}
