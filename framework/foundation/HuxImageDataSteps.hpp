// The display steps of the bitmap, icon and mouse data, written once for
// their three descriptions. Only those classes include this.
#pragma once

#include "foundation/HuxImageData.hpp"
#include "foundation/HuxScreenDevice.hpp"

// Starts a description whose old contents don't matter: nothing the image held before is freed
// here.
template <class Image>
void HuxImageData::StartImage(Image& image, const HuxImageStruct& source, uint8_t staticHandle) {
  SetImage(image, source);
  image.staticHandle = staticHandle;
  // SetImage sees only the common part of a description, which has no handle fields, so the
  // handles are cleared separately.
  image.ResetOSHandles();
}

template <class Image>
void HuxImageData::DestroyImage(Image& image, DisplayOperation<Image> destroyOS,
                                DisplayOperation<Image> destroyArray) {
  if (HuxScreenDevice* display = HuxScreenDevice::InUse()) {
    // The two flags are tested apart because a picture can borrow its handles and own its pixels,
    // or the reverse.
    if (image.staticHandle == 0) (display->*destroyOS)(image);
    if (image.staticArray == 0) (display->*destroyArray)(image);
  }
  ReleaseArray(image);  // what no display released
}

template <class Image>
void HuxImageData::ReleaseImage(Image& image, DisplayOperation<Image> destroyOS,
                                DisplayOperation<Image> destroyArray) {
  BeginUpdate();
  if (HuxScreenDevice* display = HuxScreenDevice::InUse()) {
    (display->*destroyOS)(image);
    (display->*destroyArray)(image);
  }
  ReleaseArray(image);
  error = 0;
  EndUpdate(1);
}

template <class Image>
int32_t HuxImageData::ReplacePixels(Image& image, int32_t width, int32_t height,
                                    const uint8_t* pixels, DisplayOperation<Image> destroyOS) {
  // The old native picture goes while the description still holds its handles; the new pixels are
  // set only afterwards.
  if (HuxScreenDevice* display = HuxScreenDevice::InUse()) (display->*destroyOS)(image);
  BeginUpdate();
  SetImage(image, width, height, pixels);
  EndUpdate(1);
  return 0;
}

template <class Image>
int32_t HuxImageData::ReplaceImage(Image& image, const Image& source,
                                   DisplayOperation<Image> destroyOS) {
  // The source may be this very description: take what is needed first.
  Image from = source;
  if (HuxScreenDevice* display = HuxScreenDevice::InUse()) (display->*destroyOS)(image);
  BeginUpdate();
  SetImage(image, from);
  image.staticHandle = from.staticHandle;
  // Handles are shared only when the source itself borrows them. Copying handles that the source
  // owns would leave two descriptions each destroying the same native picture.
  if (image.staticHandle != 0) image.CopyOSHandles(from);
  EndUpdate(1);
  return 0;
}
