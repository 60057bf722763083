/*
 * Adapts the shared picture routines to mouse pointers. Each operation passes on the picture, with
 * the HuxScreenDevice functions that destroy its cursor or pixels where something must be
 * released. The hot spot is set, copied and stored separately.
 */
#include "foundation/HuxMouseData.hpp"

#include "foundation/HuxImageDataSteps.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxMouseData, HuxImageData, 3114, "HuxMouseData", 0)

HuxMouseStruct::HuxMouseStruct(int32_t width, int32_t height, const uint8_t* pixels,
                               int32_t hotSpotX, int32_t hotSpotY, uint8_t staticArray)
    : hotSpotX(hotSpotX), hotSpotY(hotSpotY) {
  // These are fields of the base structure, which the initializer list cannot set; this-> is
  // needed because the parameters have the same names.
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

// They change nothing: the display clears the cursor handle when it destroys
// the cursor, and a copy never shares a cursor.
int32_t HuxMouseStruct::ResetOSHandles() { return 0; }

int32_t HuxMouseStruct::CopyOSHandles(const HuxMouseStruct&) { return 0; }

HuxMouseData::HuxMouseData(const HuxImageStruct& source) {
  StartImage(image, source, 0);
  image.hotSpotX = 0;
  image.hotSpotY = 0;
}

HuxMouseData::HuxMouseData(const HuxMouseStruct& source) {
  StartImage(image, source, source.staticHandle);
  image.hotSpotX = source.hotSpotX;
  image.hotSpotY = source.hotSpotY;
}

HuxMouseData::HuxMouseData(const HuxMouseData& other) : HuxImageData(other) {
  // The hot spot is copied on its own because SetMouse does not take it from the description.
  SetHotSpot(other.image.hotSpotX, other.image.hotSpotY);
  SetMouse(other.image);
}

void HuxMouseData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  int32_t hotSpot[2] = {0, 0};
  // The hot spot is read into locals and taken over only when the whole picture was read, so a
  // failed read leaves the old one.
  if (ReadImage(stream, image, hotSpot, 2)) {
    image.hotSpotX = hotSpot[0];
    image.hotSpotY = hotSpot[1];
  }
}

HuxMouseData::~HuxMouseData() {
  DestroyImage(image, &HuxScreenDevice::DestroyOSMouse, &HuxScreenDevice::DestroyMouseArray);
}

HuxData* HuxMouseData::Duplicate() const { return new HuxMouseData(*this); }

// The hot spot follows the size.
void HuxMouseData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  const int32_t hotSpot[2] = {image.hotSpotX, image.hotSpotY};
  WriteImage(stream, image, hotSpot, 2);
}

void HuxMouseData::Clear() {
  ReleaseImage(image, &HuxScreenDevice::DestroyOSMouse, &HuxScreenDevice::DestroyMouseArray);
}

int32_t HuxMouseData::SetHotSpot(int32_t x, int32_t y) {
  image.hotSpotX = x;
  image.hotSpotY = y;
  return 0;
}

int32_t HuxMouseData::SetMouse(int32_t width, int32_t height, const uint8_t* pixels) {
  // The destroy function goes along because a cursor made from the old pixels would no longer
  // match the new ones.
  return ReplacePixels(image, width, height, pixels, &HuxScreenDevice::DestroyOSMouse);
}

int32_t HuxMouseData::SetMouse(const HuxMouseStruct& source) {
  return ReplaceImage(image, source, &HuxScreenDevice::DestroyOSMouse);
}
