// A bitmap picture, with the native bitmap and transparency mask that the
// display makes for it.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

struct HuxBitmapStruct : HuxImageStruct {
  HuxNativeHandle bitmapHandle = nullptr;
  HuxNativeHandle maskHandle = nullptr;  // only when some pixel is transparent
  uint8_t staticHandle = 0;              // the handles are borrowed

  HuxBitmapStruct() = default;
  // The handles and staticHandle cleared.
  HuxBitmapStruct(int32_t width, int32_t height, const uint8_t* pixels, uint8_t staticArray);

  // Platform hooks: clear the native handles, or take them from another.
  int32_t ResetOSHandles();
  int32_t CopyOSHandles(const HuxBitmapStruct& other);
};

class HuxBitmapData : public HuxImageData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxBitmapData);

 public:
  // Read and written directly by window objects and the display.
  HuxBitmapStruct image;

  // staticHandle 0; no handles.
  explicit HuxBitmapData(const HuxImageStruct& source);
  // staticHandle from the description, but not its handles.
  explicit HuxBitmapData(const HuxBitmapStruct& source);
  // A borrowed array stays shared, an owned one is copied; staticHandle
  // (and with it the handles) comes along.
  HuxBitmapData(const HuxBitmapData& other);
  ~HuxBitmapData() override;

  HuxData* Duplicate() const override;
  // Releases the handles and the pixels; the size stays.
  void Clear() override;

  // The native bitmap goes first; then the pixels are set. Answer 0.
  virtual int32_t SetBitmap(int32_t width, int32_t height, const uint8_t* pixels);
  virtual int32_t SetBitmap(const HuxBitmapStruct& source);

 protected:
  // The shared picture record (HuxImageData).
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
};
