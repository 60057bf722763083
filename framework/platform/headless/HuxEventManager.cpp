// Get without a windowing system: there are no system messages, so only the
// devices can add to the queue. It never waits; an empty queue answers -2.
#include "foundation/HuxEventManager.hpp"

int32_t HuxEventManager::Get(HuxEventStruct& event, int32_t flags) {
  if (!(flags & HUX_GET_QUEUE_ONLY)) PollDevices();
  return TakeQueued(event, flags) ? 0 : -2;
}
