#include "foundation/HuxMouseData.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "platform/HuxDisplay.hpp"

HUX_DEFINE_CLASS(HuxMouseData, HuxImageData, 3114, "HuxMouseData")

namespace {
HuxDataPersistence* EnterLevel(HuxDataPersistence* persistence) {
  return persistence != nullptr
             ? persistence->PushLevel(HuxMouseData::className, HuxMouseData::classID, 0)
             : nullptr;
}
}  // namespace

HuxMouseStruct::HuxMouseStruct(int32_t width, int32_t height, const uint8_t* pixels,
                               int32_t hotSpotX, int32_t hotSpotY, uint8_t staticArray)
    : hotSpotX(hotSpotX), hotSpotY(hotSpotY) {
  this->width = width;
  this->height = height;
  // A borrowed array is only ever read; an owned one is the filler's.
  array = const_cast<uint8_t*>(pixels);
  this->staticArray = staticArray;
}

HuxMouseData::HuxMouseData(const HuxImageStruct& source) {
  SetImage(image, source);
  image.hotSpotX = 0;
  image.hotSpotY = 0;
  image.staticHandle = 0;
  image.ResetOSHandles();
}

HuxMouseData::HuxMouseData(const HuxMouseStruct& source) {
  SetImage(image, source);
  image.hotSpotX = source.hotSpotX;
  image.hotSpotY = source.hotSpotY;
  image.staticHandle = source.staticHandle;
  image.ResetOSHandles();
}

HuxMouseData::HuxMouseData(const HuxMouseData& other) : HuxImageData(other) {
  SetHotSpot(other.image.hotSpotX, other.image.hotSpotY);
  SetMouse(other.image);
}

HuxMouseData::HuxMouseData(const char* name, HuxDataPersistence* persistence)
    : HuxImageData(name, EnterLevel(persistence)) {
  ClearImage(image);
  image.staticHandle = 0;
  image.hotSpotX = 0;
  image.hotSpotY = 0;
  image.ResetOSHandles();
  if (persistence == nullptr) return;
  HuxFile* stream = persistence->GetCurrentStream();
  if (persistence->error == 0 && stream != nullptr) {
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    stream->Read(width);
    stream->Read(height);
    stream->Read(x);
    stream->Read(y);
    if (ReadPixels(stream, image, width, height)) {
      image.hotSpotX = x;
      image.hotSpotY = y;
    }
  }
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
}

HuxMouseData::~HuxMouseData() {
  if (globalDisplay != nullptr) {
    if (image.staticHandle == 0) globalDisplay->DestroyOSMouse(image);
    if (image.staticArray == 0) globalDisplay->DestroyMouseArray(image);
  }
  ReleaseArray(image);  // what no display released
}

HuxData* HuxMouseData::Duplicate() const { return new HuxMouseData(*this); }

int32_t HuxMouseData::Write(HuxDataPersistence* persistence) {
  if (persistence == nullptr) return SetError(HUX_FILE_ERROR_OPEN);
  persistence->PushLevel(className, classID, 0);
  HuxFile* stream = HuxImageData::Write(persistence) == 0 ? persistence->GetCurrentStream() : nullptr;
  if (stream != nullptr) {
    int32_t width;
    int32_t height;
    RecordSize(image, width, height);
    stream->Write(width);
    stream->Write(height);
    stream->Write(image.hotSpotX);
    stream->Write(image.hotSpotY);
    WritePixels(stream, image);
  }
  persistence->PopLevel();
  if (persistence->error != 0) SetError(persistence->error);
  return persistence->error;
}

void HuxMouseData::Clear() {
  BeginUpdate();
  if (globalDisplay != nullptr) {
    globalDisplay->DestroyOSMouse(image);
    globalDisplay->DestroyMouseArray(image);
  }
  ReleaseArray(image);
  error = 0;
  EndUpdate(1);
}

HuxDataReadFunction HuxMouseData::GetReadFunction() const { return Read; }

int32_t HuxMouseData::SetHotSpot(int32_t x, int32_t y) {
  image.hotSpotX = x;
  image.hotSpotY = y;
  return 0;
}

int32_t HuxMouseData::SetMouse(int32_t width, int32_t height, const uint8_t* pixels) {
  if (globalDisplay != nullptr) globalDisplay->DestroyOSMouse(image);
  BeginUpdate();
  SetImage(image, width, height, pixels);
  EndUpdate(1);
  return 0;
}

int32_t HuxMouseData::SetMouse(const HuxMouseStruct& source) {
  // The source may be this very description: take what is needed first.
  HuxMouseStruct from = source;
  if (globalDisplay != nullptr) globalDisplay->DestroyOSMouse(image);
  BeginUpdate();
  SetImage(image, from);
  image.staticHandle = from.staticHandle;
  if (image.staticHandle != 0) image.CopyOSHandles(from);
  EndUpdate(1);
  return 0;
}

HuxData* HuxMouseData::Read(const char* name, HuxDataPersistence* persistence) {
  return new HuxMouseData(name, persistence);
}
