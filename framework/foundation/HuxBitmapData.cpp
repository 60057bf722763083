/*
 * Ties a picture's pixels to the native bitmap and mask that go with them. The two constructors
 * that take a description fill image through StartImage, while copying goes through SetBitmap;
 * reading, writing, replacing and releasing also rest on the shared image steps. This class adds
 * the HuxScreenDevice functions that those steps are given to free its handles and its pixel
 * array.
 */
#include "foundation/HuxBitmapData.hpp"

#include "foundation/HuxImageDataSteps.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxBitmapData, HuxImageData, 3112, "HuxBitmapData", 0)

HuxBitmapStruct::HuxBitmapStruct(int32_t width, int32_t height, const uint8_t* pixels,
                                 uint8_t staticArray) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

int32_t HuxBitmapStruct::ResetOSHandles() {
  bitmapHandle = nullptr;
  maskHandle = nullptr;
  return 0;
}

// Nothing is duplicated: both structures then name the same native objects, and staticHandle is
// not touched.
int32_t HuxBitmapStruct::CopyOSHandles(const HuxBitmapStruct& other) {
  bitmapHandle = other.bitmapHandle;
  maskHandle = other.maskHandle;
  return 0;
}

HuxBitmapData::HuxBitmapData(const HuxImageStruct& source) { StartImage(image, source, 0); }

HuxBitmapData::HuxBitmapData(const HuxBitmapStruct& source) {
  StartImage(image, source, source.staticHandle);
}

// A virtual call during construction runs this class's SetBitmap, whatever a derived class
// overrides. The handles in image are still null then.
HuxBitmapData::HuxBitmapData(const HuxBitmapData& other) : HuxImageData(other) {
  SetBitmap(other.image);
}

void HuxBitmapData::ReadRecord(HuxFile& stream, HuxDataPersistence&) { ReadImage(stream, image, nullptr, 0); }

HuxBitmapData::~HuxBitmapData() {
  DestroyImage(image, &HuxScreenDevice::DestroyOSBitmap, &HuxScreenDevice::DestroyBitmapArray);
}

HuxData* HuxBitmapData::Duplicate() const { return new HuxBitmapData(*this); }

void HuxBitmapData::WriteRecord(HuxFile& stream, HuxDataPersistence&) { WriteImage(stream, image, nullptr, 0); }

void HuxBitmapData::Clear() {
  ReleaseImage(image, &HuxScreenDevice::DestroyOSBitmap, &HuxScreenDevice::DestroyBitmapArray);
}

int32_t HuxBitmapData::SetBitmap(int32_t width, int32_t height, const uint8_t* pixels) {
  return ReplacePixels(image, width, height, pixels, &HuxScreenDevice::DestroyOSBitmap);
}

int32_t HuxBitmapData::SetBitmap(const HuxBitmapStruct& source) {
  return ReplaceImage(image, source, &HuxScreenDevice::DestroyOSBitmap);
}
