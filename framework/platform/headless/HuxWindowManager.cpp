// The headless native half of the window manager: the posted quit comes back
// through the queue as a type-1 quit message, so the way out of the main loop
// runs as on Windows; there are no pointers, timers or windows to dispatch to.
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxWindowManager.hpp"

void HuxWindowManager::PostQuit() {
  if (windowObjectEventManager == nullptr) return;
  HuxNativeMessage quit{};
  quit.message = HUX_QUIT_MESSAGE;
  windowObjectEventManager->Put(HuxEventStruct(1, &quit), HUX_GET_NEWEST);
}

void HuxWindowManager::RefreshPointer() {}

int32_t HuxWindowManager::DispatchOSEvent(HuxEventStruct& event) {
  DispatchOSMessage(event);
  return 0;
}
