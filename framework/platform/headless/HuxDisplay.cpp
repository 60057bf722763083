// Headless stand-in: no screen. The image operations make counted fake
// handles (HuxHeadless.hpp); the metrics are the portable ones, which tests
// set as they need them.
#include "platform/HuxDisplay.hpp"

#include <cstdint>
#include <cstdlib>
#include <set>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace HuxHeadless {
HuxHeadlessImageCounts imageCounts;
}  // namespace HuxHeadless

namespace {

std::set<HuxNativeHandle>& LiveHandles() {
  static std::set<HuxNativeHandle> live;
  return live;
}

HuxNativeHandle MakeHandle(int& made) {
  static uintptr_t next = 0x10000;
  next += 16;
  auto* handle = reinterpret_cast<HuxNativeHandle>(next);
  LiveHandles().insert(handle);
  ++made;
  return handle;
}

// Destroys and clears a handle unless the description borrows it; the
// field is cleared in either case.
void DestroyHandle(HuxNativeHandle& handle, uint8_t borrowed, int& destroyed) {
  if (handle != nullptr && borrowed == 0) {
    if (LiveHandles().erase(handle) == 0) ++HuxHeadless::imageCounts.strayDestroys;
    ++destroyed;
  }
  handle = nullptr;
}

bool HasPixels(const HuxImageStruct& image) {
  return image.array != nullptr && HuxImageData::PixelCount(image.width, image.height) > 0;
}

void FreeArray(HuxImageStruct& image) {
  if (image.array != nullptr && image.staticArray == 0) {
    std::free(image.array);
    ++HuxHeadless::imageCounts.arraysFreed;
  }
  image.array = nullptr;
}

}  // namespace

int HuxHeadless::LiveImageHandles() { return static_cast<int>(LiveHandles().size()); }

int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct& image) {
  if (!HasPixels(image)) return 0;
  image.bitmapHandle = MakeHandle(HuxHeadless::imageCounts.bitmapsMade);
  int32_t count = HuxImageData::PixelCount(image.width, image.height);
  bool transparent = false;
  for (int32_t i = 0; i < count && !transparent; ++i)
    transparent = image.array[i] == HUX_TRANSPARENT_PIXEL;
  image.maskHandle = transparent ? MakeHandle(HuxHeadless::imageCounts.masksMade) : nullptr;
  return 0;
}

int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct& image) {
  DestroyHandle(image.bitmapHandle, image.staticHandle, HuxHeadless::imageCounts.bitmapsDestroyed);
  DestroyHandle(image.maskHandle, image.staticHandle, HuxHeadless::imageCounts.masksDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct& image) {
  if (HasPixels(image)) image.iconHandle = MakeHandle(HuxHeadless::imageCounts.iconsMade);
  return 0;
}

int32_t HuxDisplay::DestroyOSIcon(HuxIconStruct& image) {
  DestroyHandle(image.iconHandle, image.staticHandle, HuxHeadless::imageCounts.iconsDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyIconArray(HuxIconStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::ConvertMouseToOS(HuxMouseStruct& image) {
  if (HasPixels(image)) image.cursorHandle = MakeHandle(HuxHeadless::imageCounts.cursorsMade);
  return 0;
}

int32_t HuxDisplay::DestroyOSMouse(HuxMouseStruct& image) {
  DestroyHandle(image.cursorHandle, image.staticHandle, HuxHeadless::imageCounts.cursorsDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyMouseArray(HuxMouseStruct& image) {
  FreeArray(image);
  return 0;
}
