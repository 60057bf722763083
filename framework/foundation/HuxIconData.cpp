#include "foundation/HuxIconData.hpp"

#include "foundation/HuxImageDataSteps.hpp"

HUX_DEFINE_CLASS(HuxIconData, HuxImageData, 3113, "HuxIconData")

HuxIconStruct::HuxIconStruct(int32_t width, int32_t height, const uint8_t* pixels,
                             uint8_t staticArray) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

int32_t HuxIconStruct::ResetOSHandles() {
  iconHandle = nullptr;
  return 0;
}

int32_t HuxIconStruct::CopyOSHandles(const HuxIconStruct& other) {
  iconHandle = other.iconHandle;
  return 0;
}

HuxIconData::HuxIconData(const HuxImageStruct& source) { StartImage(image, source, 0); }

// An icon never takes the static-handle flag of a description it is made from.
HuxIconData::HuxIconData(const HuxIconStruct& source) { StartImage(image, source, 0); }

HuxIconData::HuxIconData(const HuxIconData& other) : HuxImageData(other) {
  SetIcon(other.image);
}

HuxIconData::HuxIconData(const char* name, HuxDataPersistence* persistence)
    : HuxImageData(name, EnterClassLevel(persistence, className, classID)) {
  StartEmptyImage(image);
  ReadRecord(persistence, image, nullptr, 0);
}

HuxIconData::~HuxIconData() {
  DestroyImage(image, &HuxDisplay::DestroyOSIcon, &HuxDisplay::DestroyIconArray);
}

HuxData* HuxIconData::Duplicate() const { return new HuxIconData(*this); }

int32_t HuxIconData::Write(HuxDataPersistence* persistence) {
  return WriteRecord(persistence, className, classID, image, nullptr, 0);
}

void HuxIconData::Clear() {
  ReleaseImage(image, &HuxDisplay::DestroyOSIcon, &HuxDisplay::DestroyIconArray);
}

HuxDataReadFunction HuxIconData::GetReadFunction() const { return Read; }

int32_t HuxIconData::SetIcon(int32_t width, int32_t height, const uint8_t* pixels) {
  return ReplacePixels(image, width, height, pixels, &HuxDisplay::DestroyOSIcon);
}

int32_t HuxIconData::SetIcon(const HuxIconStruct& source) {
  return ReplaceImage(image, source, &HuxDisplay::DestroyOSIcon);
}

HuxData* HuxIconData::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxIconData(name, persistence);
}
