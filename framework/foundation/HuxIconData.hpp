// An icon picture, with the native icon that the display makes for it.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

struct HuxIconStruct : HuxImageStruct {
  HuxNativeHandle iconHandle = nullptr;
  uint8_t staticHandle = 0;  // the handle is borrowed

  HuxIconStruct() = default;
  // The handle and staticHandle cleared.
  HuxIconStruct(int32_t width, int32_t height, const uint8_t* pixels, uint8_t staticArray);

  // Platform hooks: clear the native handle, or take it from another.
  int32_t ResetOSHandles();
  int32_t CopyOSHandles(const HuxIconStruct& other);
};

class HuxIconData : public HuxImageData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxIconData);

 public:
  // Read and written directly by window objects and the display.
  HuxIconStruct image;

  // Both start with staticHandle 0 and no handle.
  explicit HuxIconData(const HuxImageStruct& source);
  explicit HuxIconData(const HuxIconStruct& source);
  // A borrowed array stays shared, an owned one is copied; staticHandle
  // (and with it the handle) comes along.
  HuxIconData(const HuxIconData& other);
  ~HuxIconData() override;

  HuxData* Duplicate() const override;
  // Releases the handle and the pixels; the size stays.
  void Clear() override;

  // The native icon goes first; then the pixels are set. Answer 0.
  virtual int32_t SetIcon(int32_t width, int32_t height, const uint8_t* pixels);
  virtual int32_t SetIcon(const HuxIconStruct& source);

 protected:
  // The shared picture record (HuxImageData).
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
};
