// The system's key states for input conversion: GetKeyState for key input,
// which follows the message queue, and GetAsyncKeyState for mouse input;
// client points on the screen.
#include "objects/HuxInputConversion.hpp"
#include "platform/HuxWindows.hpp"

namespace {
class SystemKeyStates : public HuxKeyStateProvider {
 public:
  explicit SystemKeyStates(bool asynchronous) : asynchronous_(asynchronous) {}
  uint16_t KeyState(int32_t virtualKey) override {
    SHORT state = asynchronous_ ? GetAsyncKeyState(virtualKey) : GetKeyState(virtualKey);
    return static_cast<uint16_t>(state);
  }
  bool AreButtonsSwapped() override { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

 private:
  bool asynchronous_;
};
}  // namespace

HuxKeyStateProvider& HuxSystemKeyStates(bool asynchronous) {
  static SystemKeyStates queued(false);
  static SystemKeyStates current(true);
  return asynchronous ? current : queued;
}

void HuxClientToScreen(void* window, int32_t& x, int32_t& y) {
  POINT point = {x, y};
  ClientToScreen(static_cast<HWND>(window), &point);
  x = point.x;
  y = point.y;
}
