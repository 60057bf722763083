// MS-Windows hooks of the icon description: the icon handle.
#include "foundation/HuxIconData.hpp"

int32_t HuxIconStruct::ResetOSHandles() {
  iconHandle = nullptr;
  return 0;
}

int32_t HuxIconStruct::CopyOSHandles(const HuxIconStruct& other) {
  iconHandle = other.iconHandle;
  return 0;
}
