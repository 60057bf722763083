// Headless stand-in: no screen. A display of 640 by 480 pixels whose
// colours are the standard ones unchanged and whose fonts and patterns are
// fake handles; the primitives draw nothing, and text is a cell wide per
// character and a cell high. The image operations make counted fake
// handles (HuxHeadless.hpp); the metrics are the portable ones, which tests
// set as they need them.
#include "objects/HuxDisplay.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "objects/HuxImageConversion.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

// Stands in for the screen with invented handles and counters instead of drawing. Image
// conversions and destroys go through one make and destroy pair, whose live set in
// HuxHeadless::state tells a proper destroy from a stray one; fonts made by MakeFont have a live
// set of their own. Drawing a bitmap or icon without a handle converts it first. Pixel arrays and
// native handles are released separately, each under its own static flag.
HuxHeadlessImageCounts& Counts() { return HuxHeadless::state.imageCounts; }

HuxNativeHandle MakeHandle(int& made) { return HuxHeadlessMakeImageHandle(made); }

void DestroyHandle(HuxNativeHandle& handle, uint8_t borrowed, int& destroyed) {
  HuxHeadlessDestroyImageHandle(handle, borrowed, destroyed);
}

void FreeArray(HuxImageStruct& image) {
  // An array marked static is left to its owner; another must come from malloc or its kin, because
  // std::free releases it.
  if (image.array != nullptr && image.staticArray == 0) {
    std::free(image.array);
    ++Counts().arraysFreed;
  }
  // Cleared in both cases, so a second call frees and counts nothing.
  image.array = nullptr;
}

// Handles the display's fonts and patterns stand for; never dereferenced.
void* FakeHandle() {
  // Image handles count up from 0x10000 in the same steps of 16, so the first 8192 of them stay
  // below the values made here.
  static uintptr_t next = 0x30000;
  next += 16;
  return reinterpret_cast<void*>(next);
}

}  // namespace

HuxNativeHandle HuxHeadlessMakeImageHandle(int& made) {
  // The counter is not part of the state, so it runs on when a scope starts a clean record and a
  // new test does not get an earlier test's handles again.
  static uintptr_t next = 0x10000;
  next += 16;
  auto* handle = reinterpret_cast<HuxNativeHandle>(next);
  HuxHeadless::state.liveImageHandles.insert(handle);
  ++made;
  return handle;
}

void HuxHeadlessDestroyImageHandle(HuxNativeHandle& handle, uint8_t borrowed, int& destroyed) {
  if (handle != nullptr && borrowed == 0) {
    // Erase answers 0 when the handle is not live, for example when a copy of it was destroyed
    // before. Such a destroy counts as stray and, below, as destroyed as well.
    if (HuxHeadless::state.liveImageHandles.erase(handle) == 0) ++Counts().strayDestroys;
    ++destroyed;
  }
  // A borrowed handle is only forgotten here; it stays in the live set for its owner to destroy.
  handle = nullptr;
}

HuxDisplay::HuxDisplay(int, char**) {
  columns = 640;
  lines = 480;
  bool fillsFonts = StartDevice();
  // The standard colours go in before the palette is rebuilt from the same table.
  for (int32_t i = 0; i < HUX_STANDARD_COLOR_COUNT; ++i) colorTable.entries[i] = huxStandardColors[i];
  RebuildColorPalette();
  if (fillsFonts) {
    // Only this font is made by MakeFont and so is counted and live. The others are bare fake
    // handles, which DeleteFont would count as stray.
    void* small = MakeFont("", 8, 0, 0);
    fontTable.Set(0, small, true);
    // Slot 1 shares the font of slot 0 unless the platform kind is 2, so the two slots may hold
    // one handle; slots 2 and 3 do so in any case.
    fontTable.Set(1, HuxGetPlatformState().kind == 2 ? FakeHandle() : small, false);
    void* system = FakeHandle();
    fontTable.Set(2, system, false);
    fontTable.Set(3, system, false);
    fontTable.Set(4, FakeHandle(), false);
  }
  lineStyles[0] = 0;
  lineStyles[1] = 1;
  patternBitmaps[0] = FakeHandle();
  patternBitmaps[1] = FakeHandle();
}

void HuxDisplay::ReleaseNativeObjects() {}
void HuxDisplay::SaveContext() {}
void HuxDisplay::RestoreContext() {}
void HuxDisplay::SetTransparentBackground() {}
void HuxDisplay::ApplyTextColor(uint32_t) {}
void HuxDisplay::ApplyBackColor(uint32_t) {}
void HuxDisplay::SelectHandle(void*) {}
void HuxDisplay::ApplyDrawMode(int32_t) {}
void HuxDisplay::ApplyClip(const HuxRegionStruct&) {}
// The device flag is a number; any value but 0 asks for the palette form.
void HuxDisplay::RebuildColorPalette() { colorTable.Rebuild(paletteDevice != 0); }
void* HuxDisplay::WindowContext(void*) { return FakeHandle(); }
void HuxDisplay::ReleaseWindowContext(void*, void*) {}

void* HuxDisplay::MakeFont(const char*, int32_t, int32_t, int32_t) {
  ++HuxHeadless::state.fontsMade;
  void* font = FakeHandle();
  HuxHeadless::state.liveFonts.insert(font);
  return font;
}

void HuxDisplay::DeleteFont(void* font) {
  // Nothing is released: a font leaves the live set, and one not found there, such as a second
  // delete, is counted as stray.
  if (HuxHeadless::state.liveFonts.erase(font) == 0) ++HuxHeadless::state.strayFontDeletes;
}

HuxRegionStruct HuxDisplay::GetClipRegion() const { return clipRegion; }

int32_t HuxDisplay::DrawText(int32_t, int32_t, int32_t, int32_t, const char*, int32_t, int32_t, int32_t,
                             int32_t, int32_t) {
  return 0;
}

void HuxDisplay::MeasureText(const char*, int32_t length, int32_t& width, int32_t& height) {
  // The text itself is not read, so the length has to be the real character count: 5 characters in
  // cells 8 wide give 40.
  width = length * cellWidth;
  height = cellHeight;
}

int32_t HuxDisplay::DrawEllipse(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return 0;
}
int32_t HuxDisplay::DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t HuxDisplay::DrawPixel(int32_t, int32_t, int32_t) { return 0; }
int32_t HuxDisplay::DrawPolygon(int32_t, const int32_t*, int32_t, int32_t, int32_t) { return 0; }
int32_t HuxDisplay::DrawRectangle(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t HuxDisplay::CopyRectangle(const HuxRegionStruct&, int32_t, int32_t) { return 0; }
int32_t HuxDisplay::DrawXorFrames(const HuxRegionStruct*, const HuxRegionStruct*) { return 0; }

// The fake handles carry no pixels: reading one back keeps the picture's.
int32_t HuxDisplay::DrawBitmap(int32_t, int32_t, HuxBitmapStruct& image) {
  // Converting only when there is no handle keeps repeated draws from making and counting a new
  // one each time.
  if (image.bitmapHandle == nullptr) ConvertBitmapToOS(image);
  return 0;
}

// There is no picture to read back, so success means only that a handle exists; without one the
// answer is 11 and the image is unchanged.
int32_t HuxDisplay::ConvertBitmapFromOS(HuxBitmapStruct& image) { return image.bitmapHandle == nullptr ? 11 : 0; }

int32_t HuxDisplay::DrawIcon(int32_t, int32_t, HuxIconStruct& image) {
  if (image.iconHandle == nullptr) ConvertIconToOS(image);
  return 0;
}

int32_t HuxDisplay::ConvertIconFromOS(HuxIconStruct& image) { return image.iconHandle == nullptr ? 11 : 0; }
int32_t HuxDisplay::DrawMouse(HuxMouseStruct&) { return 0; }
int32_t HuxDisplay::ConvertMouseFromOS(HuxMouseStruct&) { return 0; }

int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct& image) {
  // An image without pixels still answers 0 and keeps the handles it had, so a draw of it succeeds
  // with nothing made.
  if (!HuxHasPixels(image)) return 0;
  // A handle already in the field is overwritten, not destroyed; destroy it first when converting
  // again, or it stays in the live set.
  image.bitmapHandle = MakeHandle(Counts().bitmapsMade);
  int32_t count = HuxImageData::PixelCount(image.width, image.height);
  bool transparent = false;
  // The scan stops at the first transparent pixel, as one is enough to need a mask. A 2 by 2
  // picture with one such pixel counts one bitmap and one mask; an opaque one counts no mask.
  for (int32_t i = 0; i < count && !transparent; ++i)
    transparent = image.array[i] == HUX_TRANSPARENT_PIXEL;
  image.maskHandle = transparent ? MakeHandle(Counts().masksMade) : nullptr;
  return 0;
}

int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct& image) {
  // One flag covers both handles, so bitmap and mask are borrowed or owned together. A null mask
  // is skipped without being counted.
  DestroyHandle(image.bitmapHandle, image.staticHandle, Counts().bitmapsDestroyed);
  DestroyHandle(image.maskHandle, image.staticHandle, Counts().masksDestroyed);
  return 0;
}

int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct& image) {
  // An icon gets a single handle whether or not it has transparent pixels; no mask is counted for
  // it.
  if (HuxHasPixels(image)) image.iconHandle = MakeHandle(Counts().iconsMade);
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
  if (HuxHasPixels(image)) image.cursorHandle = MakeHandle(Counts().cursorsMade);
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
