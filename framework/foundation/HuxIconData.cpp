#include "foundation/HuxIconData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "platform/HuxDisplay.hpp"

HUX_DEFINE_CLASS(HuxIconData, HuxImageData, 3113, "HuxIconData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr
             ? persistence->PushLevel(HuxIconData::className, HuxIconData::classID, 0)
             : nullptr;
}
}  // namespace

HuxIconStruct::HuxIconStruct(int32_t width, int32_t height, const uint8_t* pixels,
                             uint8_t staticArray) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

HuxIconData::HuxIconData(const HuxImageStruct& source) {
  SetImage(image, source);
  image.staticHandle = 0;
  image.ResetOSHandles();
}

// An icon never takes the static-handle flag of a description it is made from.
HuxIconData::HuxIconData(const HuxIconStruct& source) {
  SetImage(image, source);
  image.staticHandle = 0;
  image.ResetOSHandles();
}

HuxIconData::HuxIconData(const HuxIconData& other) : HuxImageData(other) {
  SetIcon(other.image);
}

HuxIconData::HuxIconData(const char* name, HuxDataPersistence* persistence)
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

HuxIconData::~HuxIconData() {
  if (globalDisplay != nullptr) {
    if (image.staticHandle == 0) globalDisplay->DestroyOSIcon(image);
    if (image.staticArray == 0) globalDisplay->DestroyIconArray(image);
  }
  ReleaseArray(image);  // what no display released
}

HuxData* HuxIconData::Duplicate() const { return new HuxIconData(*this); }

int32_t HuxIconData::Write(HuxDataPersistence* persistence) {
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

void HuxIconData::Clear() {
  BeginUpdate();
  if (globalDisplay != nullptr) {
    globalDisplay->DestroyOSIcon(image);
    globalDisplay->DestroyIconArray(image);
  }
  ReleaseArray(image);
  error = 0;
  EndUpdate(1);
}

HuxDataReadFunction HuxIconData::GetReadFunction() const { return Read; }

int32_t HuxIconData::SetIcon(int32_t width, int32_t height, const uint8_t* pixels) {
  if (globalDisplay != nullptr) globalDisplay->DestroyOSIcon(image);
  BeginUpdate();
  SetImage(image, width, height, pixels);
  EndUpdate(1);
  return 0;
}

int32_t HuxIconData::SetIcon(const HuxIconStruct& source) {
  // The source may be this very description: take what is needed first.
  HuxIconStruct from = source;
  if (globalDisplay != nullptr) globalDisplay->DestroyOSIcon(image);
  BeginUpdate();
  SetImage(image, from);
  image.staticHandle = from.staticHandle;
  if (image.staticHandle != 0) image.CopyOSHandles(from);
  EndUpdate(1);
  return 0;
}

HuxData* HuxIconData::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxIconData(name, persistence);
}
