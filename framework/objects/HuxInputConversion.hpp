// Turning a native key or mouse message into the raw code and modifier word
// that the event maps match. The key states come from a provider: the
// Windows half reads GetKeyState for key input and GetAsyncKeyState for
// mouse input; tests script them.
//
// Num Lock, Caps Lock and Insert add their bits while the key is held down,
// never because the lock is switched on: a map row for Shift+key matches
// whatever the keyboard lights show.
#pragma once

#include <cstdint>

#include "foundation/HuxEvent.hpp"

constexpr uint16_t HUX_KEY_HELD = 0x8000;
constexpr uint16_t HUX_KEY_TOGGLED = 0x0001;

class HuxKeyStateProvider {
 public:
  virtual ~HuxKeyStateProvider() = default;
  // The state of a key or button (a virtual-key code) as the system gives
  // it: HUX_KEY_HELD while it is down, HUX_KEY_TOGGLED for a lock that is on.
  virtual uint16_t KeyState(int32_t virtualKey) = 0;
  // True when the system swaps the left and right mouse buttons.
  virtual bool AreButtonsSwapped() { return false; }
};

// Native half: framework/platform/HuxInputConversion.cpp; headless nothing
// is held and every client area lies at the screen's origin.
// The platform's key states: key input's when asynchronous is false, mouse
// input's when true.
HuxKeyStateProvider& HuxSystemKeyStates(bool asynchronous);
// A point in a native window's client area (pixels) moved onto the screen.
void HuxClientToScreen(void* window, int32_t& x, int32_t& y);

// While it lives, input conversion reads the given provider instead of the
// platform's; the previous one comes back when it ends.
class HuxKeyStateScope {
 public:
  explicit HuxKeyStateScope(HuxKeyStateProvider& provider);
  ~HuxKeyStateScope();
  HuxKeyStateScope(const HuxKeyStateScope&) = delete;
  HuxKeyStateScope& operator=(const HuxKeyStateScope&) = delete;

 private:
  HuxKeyStateProvider* saved_;
};

// The provider input conversion reads: a scope's, else the platform's.
HuxKeyStateProvider& HuxInputKeyStates(bool asynchronous);

struct HuxConvertedInput {
  uint32_t rawCode;
  uint32_t modifiers;
};

// Key messages (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP): the
// virtual key and Shift 3, Ctrl 4, Alt 8, Num Lock 0x20, Caps Lock 0x40,
// Insert 0x80 held, plus 0x200 for a key going down, else 0x400.
HuxConvertedInput HuxConvertKey(uint32_t message, uint32_t wParam, HuxKeyStateProvider& keys);
// Mouse messages, client and non-client: the buttons held (0x100 left,
// 0x200 right, 0x400 middle) and the one that changed (0x1000, 0x2000,
// 0x4000); a double click adds 0x800 to Shift 3, Ctrl 4 and Alt 8.
HuxConvertedInput HuxConvertMouse(uint32_t message, uint32_t wParam, HuxKeyStateProvider& keys);
bool HuxIsNonClientMouse(uint32_t message);
// The pointer of a mouse message on the screen (pixels): lParam's signed
// halves, moved from the message's window's client area unless it is a
// non-client message, which carries screen positions already.
void HuxMouseScreenPosition(const HuxNativeMessage& message, int32_t& x, int32_t& y);

// Fills a key event's raw code and modifiers, and its payload: the
// modifiers without the down and up bits as word 0, then the low byte of
// the virtual key.
void HuxFillKeyEvent(HuxEventStruct& event, HuxKeyStateProvider& keys);
