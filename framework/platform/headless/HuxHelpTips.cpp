// Headless stand-in: the tip's window is a counted fake handle, drawn once
// when it is shown, as the system would have it paint.
#include "objects/HuxHelpTips.hpp"

#include "platform/headless/HuxHeadless.hpp"

HuxNativeHandle HuxShowTipWindow(HuxHelpTips& tips, const HuxRegionStruct& region) {
  HuxHeadlessDeviceCalls& calls = HuxHeadless::state.deviceCalls;
  ++calls.tipWindowsShown;
  calls.tipWindowRegion = region;
  tips.DrawTip(nullptr);
  return &calls.tipWindowsShown;
}

void HuxHideTipWindow(HuxNativeHandle& window) {
  if (window != nullptr) ++HuxHeadless::state.deviceCalls.tipWindowsHidden;
  window = nullptr;
}
