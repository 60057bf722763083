// The keyboard and mouse devices against the real system: the pointer's
// display count, the system cursors, and key messages that a switched-off
// keyboard keeps from the windows as they come out of the system's queue.
#include <gtest/gtest.h>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxKeyboard.hpp"
#include "objects/HuxMouse.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The pointer's display count as the system keeps it, left unchanged.
int PointerCount() {
  ShowCursor(TRUE);
  return ShowCursor(FALSE);
}

TEST(MouseDevice, OffTwiceOnOnceLeavesThePointerHidden) {
  const int start = PointerCount();
  {
    HuxMouse mouse(S_DEVICE_ON, -3202);
    HuxEventStruct off(S_DEVICE_OFF, 0), on(S_DEVICE_ON, 0);
    mouse.HandleEvent(off);
    mouse.HandleEvent(off);
    mouse.HandleEvent(on);
    EXPECT_EQ(PointerCount(), start - 1);
    mouse.HandleEvent(on);
    EXPECT_EQ(PointerCount(), start);
  }
  HuxMouse::FreeMouseImageTable(1);
}

TEST(MouseDevice, ImageCodesShowTheSystemsCursors) {
  HuxMouse mouse(S_DEVICE_ON, -3202);
  HuxEventStruct beam(-3201, 0);
  mouse.HandleEvent(beam);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)));
  HuxEventStruct none(-3214, 0);
  mouse.HandleEvent(none);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, MAKEINTRESOURCEA(32513))) << "a code without a row";
  HuxMouse::FreeMouseImageTable(1);
}

TEST(KeyboardDevice, KeyMessagesNeverComeOutWhileItIsOff) {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  MSG stale;
  while (PeekMessageA(&stale, nullptr, 0, 0, PM_REMOVE)) {
  }
  {
    HuxEventManager manager(100);
    manager.AddDevice(new HuxKeyboard(S_DEVICE_OFF), nullptr);
    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    PostMessageA(window, WM_KEYUP, 'A', 0);
    PostMessageA(window, WM_USER + 7, 0, 0);
    // Each pass of Get reads one message; a pass whose key was dropped
    // finds the queue empty and answers -2.
    HuxEventStruct event;
    bool reached = false;
    for (int pass = 0; pass < 10 && !reached; ++pass) {
      if (manager.Get(event, HUX_GET_NO_WAIT) != 0) continue;
      EXPECT_EQ(event.type, 1);
      EXPECT_NE(event.message.message, static_cast<uint32_t>(WM_KEYDOWN));
      EXPECT_NE(event.message.message, static_cast<uint32_t>(WM_KEYUP));
      reached = event.message.message == WM_USER + 7;
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(manager.queue.first, nullptr) << "no key is left queued";
  }
  DestroyWindow(window);
}

}  // namespace
