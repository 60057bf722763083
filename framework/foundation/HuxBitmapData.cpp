#include "foundation/HuxBitmapData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "platform/HuxDisplay.hpp"

HUX_DEFINE_CLASS(HuxBitmapData, HuxImageData, 3112, "HuxBitmapData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr
             ? persistence->PushLevel(HuxBitmapData::className, HuxBitmapData::classID, 0)
             : nullptr;
}
}  // namespace

HuxBitmapStruct::HuxBitmapStruct(int32_t width, int32_t height, const uint8_t* pixels,
                                 uint8_t staticArray) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

HuxBitmapData::HuxBitmapData(const HuxImageStruct& source) {
  SetImage(image, source);
  image.staticHandle = 0;
  image.ResetOSHandles();
}

HuxBitmapData::HuxBitmapData(const HuxBitmapStruct& source) {
  SetImage(image, source);
  image.staticHandle = source.staticHandle;
  image.ResetOSHandles();
}

HuxBitmapData::HuxBitmapData(const HuxBitmapData& other) : HuxImageData(other) {
  SetBitmap(other.image);
}

HuxBitmapData::HuxBitmapData(const char* name, HuxDataPersistence* persistence)
    : HuxImageData(name, EnterLevel(persistence)) {
  ClearImage(image);
  image.staticHandle = 0;
  image.ResetOSHandles();
  if (persistence == nullptr) return;
  HuxFile* stream = persistence->GetCurrentStream();
  if (persistence->error == 0 && stream != nullptr) {
    int32_t width = 0;
    int32_t height = 0;
    stream->Read(width);
    stream->Read(height);
    ReadPixels(stream, image, width, height);
  }
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

HuxBitmapData::~HuxBitmapData() {
  if (globalDisplay != nullptr) {
    if (image.staticHandle == 0) globalDisplay->DestroyOSBitmap(image);
    if (image.staticArray == 0) globalDisplay->DestroyBitmapArray(image);
  }
  ReleaseArray(image);  // what no display released
}

HuxData* HuxBitmapData::Duplicate() const { return new HuxBitmapData(*this); }

int32_t HuxBitmapData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 0);
  HuxFile* stream = HuxImageData::Write(persistence) == 0 ? persistence->GetCurrentStream() : nullptr;
  if (stream != nullptr) {
    int32_t width;
    int32_t height;
    RecordSize(image, width, height);
    stream->Write(width);
    stream->Write(height);
    WritePixels(stream, image);
  }
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}

void HuxBitmapData::Clear() {
  BeginUpdate();
  if (globalDisplay != nullptr) {
    globalDisplay->DestroyOSBitmap(image);
    globalDisplay->DestroyBitmapArray(image);
  }
  ReleaseArray(image);
  error = 0;
  EndUpdate(1);
}

HuxDataReadFunction HuxBitmapData::GetReadFunction() const { return Read; }

int32_t HuxBitmapData::SetBitmap(int32_t width, int32_t height, const uint8_t* pixels) {
  if (globalDisplay != nullptr) globalDisplay->DestroyOSBitmap(image);
  BeginUpdate();
  SetImage(image, width, height, pixels);
  EndUpdate(1);
  return 0;
}

int32_t HuxBitmapData::SetBitmap(const HuxBitmapStruct& source) {
  // The source may be this very description: take what is needed first.
  HuxBitmapStruct from = source;
  if (globalDisplay != nullptr) globalDisplay->DestroyOSBitmap(image);
  BeginUpdate();
  SetImage(image, from);
  image.staticHandle = from.staticHandle;
  if (image.staticHandle != 0) image.CopyOSHandles(from);
  EndUpdate(1);
  return 0;
}

HuxData* HuxBitmapData::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxBitmapData(name, persistence);
}
