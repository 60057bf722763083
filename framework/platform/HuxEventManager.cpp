// Get on Windows: system messages enter the queue here as type-1 events.
#include "foundation/HuxEventManager.hpp"

#include <cstddef>
#include <cstring>

#include "platform/HuxWindows.hpp"

static_assert(sizeof(MSG) == sizeof(HuxNativeMessage), "MSG is the 28-byte native message");
static_assert(offsetof(MSG, message) == offsetof(HuxNativeMessage, message), "MSG layout");
static_assert(offsetof(MSG, wParam) == offsetof(HuxNativeMessage, wParam), "MSG layout");
static_assert(offsetof(MSG, lParam) == offsetof(HuxNativeMessage, lParam), "MSG layout");
static_assert(offsetof(MSG, time) == offsetof(HuxNativeMessage, time), "MSG layout");
static_assert(offsetof(MSG, pt) == offsetof(HuxNativeMessage, x), "MSG layout");

int32_t HuxEventManager::Get(HuxEventStruct& event, int32_t flags) {
  for (;;) {
    if (!(flags & HUX_GET_QUEUE_ONLY)) {
      // Wait for a message only when waiting is allowed and nothing is
      // queued; otherwise read one only when it can be stored, so a full
      // queue leaves messages in the system's queue.
      bool read = !(flags & HUX_GET_NO_WAIT) && queue.first == nullptr;
      if (!read && queue.freeList.first != nullptr) {
        MSG peeked;
        read = PeekMessageA(&peeked, nullptr, 0, 0, PM_NOREMOVE) != 0;
      }
      if (read) {
        MSG msg;
        // WM_QUIT (answer 0) is queued like any other message; -1 means
        // nothing was read.
        if (GetMessageA(&msg, nullptr, 0, 0) != -1) {
          HuxNativeMessage native;
          std::memcpy(&native, &msg, sizeof(native));
          Put(HuxEventStruct(1, &native), HUX_GET_NEWEST);
        }
      }
      PollDevices();
    }
    if (TakeQueued(event, flags)) return 0;
    if (flags & HUX_GET_NO_WAIT) return -2;
    // Without system messages and polling nothing can ever fill the queue.
    if (flags & HUX_GET_QUEUE_ONLY) return -2;
  }
}
