// The window manager's native half: posting the quit, the pointer during a
// drag, and the dispatch step of the system messages the main loop gets.
#include "objects/HuxWindowManager.hpp"

#include <cstring>

#include "platform/HuxNativeList.hpp"
#include "platform/HuxWindowBinding.hpp"

static_assert(HUX_QUIT_MESSAGE == WM_QUIT, "the quit message is the system's");

void HuxWindowManager::PostQuit() { PostQuitMessage(0); }

void HuxWindowManager::RefreshPointer() {
  POINT at;
  if (GetCursorPos(&at)) SetCursorPos(at.x, at.y);
}

int32_t HuxWindowManager::DispatchOSEvent(HuxEventStruct& event) {
  HuxNativeMessage& native = event.message;
  // The pointer-leave poll's timer has no window: it is never dispatched.
  if (HuxPollPointerLeave(native)) return 1;
  // A press elsewhere closes a dropped combo list, and is still dispatched.
  HuxCloseOpenComboList(native);
  MSG message;
  static_assert(sizeof message == sizeof native, "the native message is the system's");
  std::memcpy(&message, &native, sizeof message);
  if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) {
    // The framework's windows translate their keys themselves.
    HWND window = message.hwnd;
    if (window != nullptr && IsWindow(window) && HuxObjectOfWindow(window) == nullptr) TranslateMessage(&message);
  }
  return static_cast<int32_t>(DispatchMessageA(&message));
}
