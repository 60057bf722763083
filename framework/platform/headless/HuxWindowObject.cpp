// The headless native half of every window object: a counted fake handle
// where a native window is expected; native messages are ignored and
// nothing is drawn.
#include <cstdint>
#include <vector>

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

// A live window goes, and with it every window made inside it; a window
// already gone with its parent is not counted again.
void DestroyFakeWindow(HuxHeadlessWindowCounts& counts, void* window) {
  if (window == nullptr || counts.liveWindows.erase(window) == 0) return;
  ++counts.windowsDestroyed;
  counts.parentWindows.erase(window);
  std::vector<void*> inside;
  for (const auto& entry : counts.parentWindows)
    if (entry.second == window) inside.push_back(entry.first);
  for (void* child : inside) DestroyFakeWindow(counts, child);
}
}  // namespace

HuxNativeHandle HuxWindowObject::CreateOSWindow() {
  HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  osHandle = MakeFakeWindow();
  ++counts.windowsMade;
  counts.liveWindows.insert(osHandle);
  for (HuxWindowObject* p = parent; p != nullptr; p = p->parent)
    if (p->osHandle != nullptr && p->ownOSWindow) {
      counts.parentWindows[osHandle] = p->osHandle;
      break;
    }
  return osHandle;
}

void HuxWindowObject::DestroyOSWindow() {
  DestroyFakeWindow(HuxHeadless::state.windowCounts, GetOSHandle(2));
}

int32_t HuxWindowObject::HandleOSEvent(HuxEventStruct&) { return -2; }
void HuxWindowObject::ShowOSWindow(uint8_t) {}
void HuxWindowObject::EnableOSWindow(uint8_t) {}
void HuxWindowObject::SetOSRedraw(uint8_t) {}
// The system's focus message comes at once, to an object's own window.
void HuxWindowObject::SetOSFocus() {
  if (ownOSWindow && !focus) NotifyFocus(this, 1);
}
uint8_t HuxWindowObject::HasOSFocus() { return 0; }
void HuxWindowObject::UpdateOSWindow() {}
bool HuxPollPointerLeave(const HuxNativeMessage&) { return false; }
