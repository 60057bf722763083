// The headless native half of the group: the window's fake window; native
// messages are ignored.
#include "objects/HuxGroup.hpp"

int32_t HuxGroup::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxGroup::CreateOSWindow() {
  HuxWindowObject::CreateOSWindow();
  UpdateListItem();
  return osHandle;
}
