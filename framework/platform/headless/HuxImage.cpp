// The headless native half of the image: no resources; a bitmap read from
// a file becomes a counted fake handle (and a fake palette on a palette
// display); nothing is drawn.
#include "foundation/HuxBmpFormat.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxImage.hpp"
#include "platform/headless/HuxHeadless.hpp"

int32_t HuxImage::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }

bool HuxImage::LoadBitmapResource() { return false; }

void HuxImage::MakeOSImage(const HuxBmpImage& bitmap) {
  HuxHeadlessImageCounts& counts = HuxHeadless::state.imageCounts;
  uint8_t paletteDevice = globalDisplay != nullptr ? globalDisplay->paletteDevice : 0;
  if (PaletteEntries(bitmap.colorEntries, paletteDevice) > 0)
    osPalette = HuxHeadlessMakeImageHandle(counts.palettesMade);
  osBitmap = HuxHeadlessMakeImageHandle(counts.bitmapsMade);
}

void HuxImage::DestroyOSImage() {
  HuxHeadlessImageCounts& counts = HuxHeadless::state.imageCounts;
  HuxHeadlessDestroyImageHandle(osBitmap, 0, counts.bitmapsDestroyed);
  HuxHeadlessDestroyImageHandle(osPalette, 0, counts.palettesDestroyed);
}

void HuxImage::BlitOSImage(const HuxRegionStruct&) {}
