// A mouse-pointer picture with its hot spot, and the native cursor that the
// display makes for it.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

struct HuxMouseStruct : HuxImageStruct {
  int32_t hotSpotX = 0;  // pixels from the picture's top left corner
  int32_t hotSpotY = 0;
  HuxNativeHandle cursorHandle = nullptr;
  uint8_t staticHandle = 0;  // the handle is borrowed

  HuxMouseStruct() = default;
  // The handle and staticHandle cleared.
  HuxMouseStruct(int32_t width, int32_t height, const uint8_t* pixels, int32_t hotSpotX,
                 int32_t hotSpotY, uint8_t staticArray);

  // Platform hooks for the native cursor.
  int32_t ResetOSHandles();
  int32_t CopyOSHandles(const HuxMouseStruct& other);
};

class HuxMouseData : public HuxImageData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxMouseData);

 public:
  // Read and written directly by window objects and the display.
  HuxMouseStruct image;

  // Hot spot (0, 0), staticHandle 0.
  explicit HuxMouseData(const HuxImageStruct& source);
  // Hot spot and staticHandle from the description, but not its handle.
  explicit HuxMouseData(const HuxMouseStruct& source);
  // The hot spot, then the picture as SetMouse takes it.
  HuxMouseData(const HuxMouseData& other);
  ~HuxMouseData() override;

  HuxData* Duplicate() const override;
  // Releases the handle and the pixels; the size stays.
  void Clear() override;

  // Stores the hot spot without telling the observers; a cursor already
  // made keeps its old hot spot until it is made again. Answers 0.
  virtual int32_t SetHotSpot(int32_t x, int32_t y);
  // The native cursor goes first; then the pixels are set. Answer 0.
  virtual int32_t SetMouse(int32_t width, int32_t height, const uint8_t* pixels);
  // The hot spot is not taken from the description.
  virtual int32_t SetMouse(const HuxMouseStruct& source);

 protected:
  // The shared picture record with the hot spot after the size.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
};
