// MS-Windows hooks of the bitmap description: the bitmap and its mask.
#include "foundation/HuxBitmapData.hpp"

int32_t HuxBitmapStruct::ResetOSHandles() {
  bitmapHandle = nullptr;
  maskHandle = nullptr;
  return 0;
}

int32_t HuxBitmapStruct::CopyOSHandles(const HuxBitmapStruct& other) {
  bitmapHandle = other.bitmapHandle;
  maskHandle = other.maskHandle;
  return 0;
}
