// The headless native half of every window object: a counted fake handle
// where a native window is expected; native messages are ignored and
// nothing is drawn.
#include <cstdint>

#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {
// Fake handles are never null and never used; they lie apart from the
// display's fake image handles.
HuxNativeHandle MakeFakeWindow() {
  static uintptr_t next = 0x20000000;
  next += 16;
  return reinterpret_cast<HuxNativeHandle>(next);
}
}  // namespace

HuxNativeHandle HuxWindowObject::CreateOSWindow() {
  HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  osHandle = MakeFakeWindow();
  ++counts.windowsMade;
  counts.liveWindows.insert(osHandle);
  return osHandle;
}

void HuxWindowObject::DestroyOSWindow() {
  HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  ++counts.windowsDestroyed;
  counts.liveWindows.erase(GetOSHandle(2));
}

int32_t HuxWindowObject::HandleOSEvent(HuxEventStruct&) { return -2; }
void HuxWindowObject::ShowOSWindow(uint8_t) {}
void HuxWindowObject::EnableOSWindow(uint8_t) {}
void HuxWindowObject::SetOSRedraw(uint8_t) {}
void HuxWindowObject::SetOSFocus() {}
void HuxWindowObject::UpdateOSWindow() {}
bool HuxPollPointerLeave(const HuxNativeMessage&) { return false; }
