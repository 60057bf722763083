// The headless native half of drawing, coordinates, lists and edit mode:
// the native window lies at the screen's origin and its outer rectangle is
// the object's region; edit-mode contexts are counted fakes; there is no
// capture to lose and no native message to pass on.
#include <cstdint>
#include <string>

#include "objects/HuxWindowObject.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {
void* MakeFakeContext() {
  static uintptr_t next = 0x40000000;
  next += 16;
  return reinterpret_cast<void*>(next);
}
}  // namespace

// The system's notice of the move makes the region the applied one.
void HuxWindowObject::MoveOSWindow(const HuxRegionStruct&) {
  previousRegion = region;
  ConvertRegion(previousRegion, 2);
}

void HuxWindowObject::InvalidateOSRegion(const HuxRegionStruct* pixels) {
  std::string place = "all";
  if (pixels != nullptr)
    place = std::to_string(pixels->left) + "," + std::to_string(pixels->top) + "," + std::to_string(pixels->right) +
            "," + std::to_string(pixels->bottom);
  HuxHeadless::state.windowCounts.invalidated.push_back(place);
}

void* HuxWindowObject::GetEditDrawContext() {
  void* context = MakeFakeContext();
  HuxHeadless::state.windowCounts.editContextsTaken.push_back(context);
  return context;
}

void HuxWindowObject::ReleaseEditDrawContext(void* context) {
  HuxHeadless::state.windowCounts.editContextsReleased.push_back(context);
}

HuxPositionStruct HuxWindowObject::MapOSPosition(const HuxPositionStruct& pixels, uint8_t) { return pixels; }
void HuxWindowObject::SetOSFont(void*) {}
void HuxWindowObject::ReplaceOSListEntry(uint8_t, int32_t, const char*) {}
uint8_t HuxWindowObject::OSPointerPosition(const HuxEventStruct&, HuxPositionStruct&) { return 0; }

HuxRegionStruct HuxWindowObject::GetOSWindowOutline() {
  HuxRegionStruct outline = region;
  ConvertRegion(outline, 2);
  outline.right -= outline.left;
  outline.bottom -= outline.top;
  outline.left = outline.top = 0;
  return outline;
}

void HuxWindowObject::SetOSCapture(HuxNativeHandle) {}
void HuxWindowObject::ReleaseOSCapture() {}
uint8_t HuxWindowObject::HoldsOSCapture() { return 1; }
int32_t HuxWindowObject::PassToClassProcedure(HuxEventStruct&) { return -2; }
void HuxWindowObject::DispatchOSMessage(HuxEventStruct&) {}
