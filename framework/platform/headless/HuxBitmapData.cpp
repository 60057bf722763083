// Headless stand-in: the same hooks as on MS-Windows.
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
