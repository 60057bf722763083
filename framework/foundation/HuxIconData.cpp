/*
 * Keeps an icon's pixels and its native handle together in one struct and leaves the work on them
 * to shared picture steps. The steps that release or replace the picture are handed the
 * HuxScreenDevice members that destroy an icon. The record holds size and pixels only, so the
 * native handle is not stored.
 */
#include "foundation/HuxIconData.hpp"

#include "foundation/HuxImageDataSteps.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxIconData, HuxImageData, 3113, "HuxIconData", 0)

HuxIconStruct::HuxIconStruct(int32_t width, int32_t height, const uint8_t* pixels,
                             uint8_t staticArray) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

// Only forgets the handle; a native icon still owned has to be destroyed before this.
int32_t HuxIconStruct::ResetOSHandles() {
  iconHandle = nullptr;
  return 0;
}

// Both structs name the same native icon afterwards; staticHandle is not copied with it.
int32_t HuxIconStruct::CopyOSHandles(const HuxIconStruct& other) {
  iconHandle = other.iconHandle;
  return 0;
}

HuxIconData::HuxIconData(const HuxImageStruct& source) { StartImage(image, source, 0); }

// An icon never takes the static-handle flag of a description it is made from.
HuxIconData::HuxIconData(const HuxIconStruct& source) { StartImage(image, source, 0); }

HuxIconData::HuxIconData(const HuxIconData& other) : HuxImageData(other) {
  // Inside a constructor this virtual call runs HuxIconData's own SetIcon, even when a derived
  // object is being built.
  SetIcon(other.image);
}

void HuxIconData::ReadRecord(HuxFile& stream, HuxDataPersistence&) { ReadImage(stream, image, nullptr, 0); }

HuxIconData::~HuxIconData() {
  DestroyImage(image, &HuxScreenDevice::DestroyOSIcon, &HuxScreenDevice::DestroyIconArray);
}

HuxData* HuxIconData::Duplicate() const { return new HuxIconData(*this); }

void HuxIconData::WriteRecord(HuxFile& stream, HuxDataPersistence&) { WriteImage(stream, image, nullptr, 0); }

void HuxIconData::Clear() {
  ReleaseImage(image, &HuxScreenDevice::DestroyOSIcon, &HuxScreenDevice::DestroyIconArray);
}

int32_t HuxIconData::SetIcon(int32_t width, int32_t height, const uint8_t* pixels) {
  return ReplacePixels(image, width, height, pixels, &HuxScreenDevice::DestroyOSIcon);
}

int32_t HuxIconData::SetIcon(const HuxIconStruct& source) {
  return ReplaceImage(image, source, &HuxScreenDevice::DestroyOSIcon);
}
