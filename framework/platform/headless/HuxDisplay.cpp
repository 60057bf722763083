// Headless stand-in: no screen. The image operations make counted fake
// handles (HuxHeadless.hpp); the metrics are the portable ones, which tests
// set as they need them.
#include "platform/HuxDisplay.hpp"

#include <cstdint>
#include <cstdlib>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

HuxHeadlessImageCounts& Counts() { return HuxHeadless::state.imageCounts; }

HuxNativeHandle MakeHandle(int& made) {
  static uintptr_t next = 0x10000;
  next += 16;
  auto* handle = reinterpret_cast<HuxNativeHandle>(next);
  HuxHeadless::state.liveImageHandles.insert(handle);
  ++made;
  return handle;
}

// Destroys and clears a handle unless the description borrows it; the
// field is cleared in either case.
void DestroyHandle(HuxNativeHandle& handle, uint8_t borrowed, int& destroyed) {
  if (handle != nullptr && borrowed == 0) {
    if (HuxHeadless::state.liveImageHandles.erase(handle) == 0) ++Counts().strayDestroys;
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
    ++Counts().arraysFreed;
  }
  image.array = nullptr;
}

}  // namespace

int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct& image) {
  if (!HasPixels(image)) return 0;
  image.bitmapHandle = MakeHandle(Counts().bitmapsMade);
  int32_t count = HuxImageData::PixelCount(image.width, image.height);
  bool transparent = false;
  for (int32_t i = 0; i < count && !transparent; ++i)
    transparent = image.array[i] == HUX_TRANSPARENT_PIXEL;
  image.maskHandle = transparent ? MakeHandle(Counts().masksMade) : nullptr;
  return 0;
}

int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct& image) {
  DestroyHandle(image.bitmapHandle, image.staticHandle, Counts().bitmapsDestroyed);
  DestroyHandle(image.maskHandle, image.staticHandle, Counts().masksDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct& image) {
  if (HasPixels(image)) image.iconHandle = MakeHandle(Counts().iconsMade);
  return 0;
}

int32_t HuxDisplay::DestroyOSIcon(HuxIconStruct& image) {
  DestroyHandle(image.iconHandle, image.staticHandle, Counts().iconsDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyIconArray(HuxIconStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::ConvertMouseToOS(HuxMouseStruct& image) {
  if (HasPixels(image)) image.cursorHandle = MakeHandle(Counts().cursorsMade);
  return 0;
}

int32_t HuxDisplay::DestroyOSMouse(HuxMouseStruct& image) {
  DestroyHandle(image.cursorHandle, image.staticHandle, Counts().cursorsDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyMouseArray(HuxMouseStruct& image) {
  FreeArray(image);
  return 0;
}
