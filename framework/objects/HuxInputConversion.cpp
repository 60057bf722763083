#include "objects/HuxInputConversion.hpp"

#include "foundation/HuxInputCodes.hpp"

namespace {
// The button bits of a mouse message and the virtual keys that only the
// conversion reads.
constexpr uint32_t kMkLeft = 0x01;
constexpr uint32_t kMkRight = 0x02;
constexpr uint32_t kMkMiddle = 0x10;
constexpr int32_t kVkLeftButton = 0x01;
constexpr int32_t kVkRightButton = 0x02;
constexpr int32_t kVkMiddleButton = 0x04;

constexpr uint32_t kLeftHeld = 0x100;
constexpr uint32_t kRightHeld = 0x200;
constexpr uint32_t kMiddleHeld = 0x400;

struct KeyBit {
  int32_t virtualKey;
  uint32_t bits;
};
constexpr KeyBit kPointerModifiers[] = {{0x10, 0x03}, {0x11, 0x04}, {0x12, 0x08}};  // Shift, Ctrl, Alt
constexpr KeyBit kLockKeys[] = {{0x90, 0x20}, {0x14, 0x40}, {0x2D, 0x80}};          // Num, Caps, Insert

// Only the held bit counts: a lock key that is switched on is not held.
bool IsHeld(HuxKeyStateProvider& keys, int32_t virtualKey) {
  return (keys.KeyState(virtualKey) & HUX_KEY_HELD) != 0;
}

template <size_t N>
uint32_t HeldBits(const KeyBit (&table)[N], HuxKeyStateProvider& keys) {
  uint32_t bits = 0;
  for (const KeyBit& key : table)
    if (IsHeld(keys, key.virtualKey)) bits |= key.bits;
  return bits;
}

// Button messages in their order after the move message: down, up, double
// click for left, right and middle.
constexpr HuxConvertedInput kButtons[] = {
    {0x1100, 0}, {0x1000, 0}, {0x1100, HUX_DOUBLE_CLICK}, {0x2200, 0}, {0x2000, 0},
    {0x2200, HUX_DOUBLE_CLICK}, {0x4400, 0}, {0x4000, 0}, {0x4400, HUX_DOUBLE_CLICK},
};

HuxKeyStateProvider* installed = nullptr;
}  // namespace

HuxKeyStateScope::HuxKeyStateScope(HuxKeyStateProvider& provider) : saved_(installed) { installed = &provider; }
HuxKeyStateScope::~HuxKeyStateScope() { installed = saved_; }

HuxKeyStateProvider& HuxInputKeyStates(bool asynchronous) {
  return installed != nullptr ? *installed : HuxSystemKeyStates(asynchronous);
}

bool HuxIsNonClientMouse(uint32_t message) {
  return message >= HUX_MESSAGE_FIRST_NONCLIENT_MOUSE && message <= HUX_MESSAGE_LAST_NONCLIENT_MOUSE;
}

void HuxMouseScreenPosition(const HuxNativeMessage& message, int32_t& x, int32_t& y) {
  x = static_cast<int16_t>(message.lParam & 0xFFFF);
  y = static_cast<int16_t>((static_cast<uint32_t>(message.lParam) >> 16) & 0xFFFF);
  if (!HuxIsNonClientMouse(message.message)) HuxClientToScreen(message.window, x, y);
}

HuxConvertedInput HuxConvertKey(uint32_t message, uint32_t wParam, HuxKeyStateProvider& keys) {
  uint32_t modifiers = HeldBits(kPointerModifiers, keys) | HeldBits(kLockKeys, keys);
  modifiers |= message == HUX_MESSAGE_KEY_DOWN || message == HUX_MESSAGE_SYSTEM_KEY_DOWN ? HUX_KEY_PRESSED : HUX_KEY_RELEASED;
  return {wParam, modifiers};
}

HuxConvertedInput HuxConvertMouse(uint32_t message, uint32_t wParam, HuxKeyStateProvider& keys) {
  uint32_t modifiers = HeldBits(kPointerModifiers, keys);
  bool nonClient = HuxIsNonClientMouse(message);
  uint32_t offset = message - (nonClient ? HUX_MESSAGE_FIRST_NONCLIENT_MOUSE : HUX_MESSAGE_FIRST_MOUSE);
  if (!nonClient && (message < HUX_MESSAGE_FIRST_MOUSE || message > HUX_MESSAGE_LAST_MOUSE)) return {0, modifiers};
  if (offset > 0) {
    HuxConvertedInput button = kButtons[offset - 1];
    return {button.rawCode, modifiers | button.modifiers};
  }
  uint32_t held = 0;
  if (message == HUX_MESSAGE_FIRST_MOUSE) {
    if (wParam & kMkLeft) held |= kLeftHeld;
    if (wParam & kMkRight) held |= kRightHeld;
    if (wParam & kMkMiddle) held |= kMiddleHeld;
  } else {
    // Outside the client area the buttons are read as they are: the
    // physical left one is the logical right one when they are swapped.
    bool swapped = keys.AreButtonsSwapped();
    if (IsHeld(keys, kVkLeftButton)) held |= swapped ? kRightHeld : kLeftHeld;
    if (IsHeld(keys, kVkRightButton)) held |= swapped ? kLeftHeld : kRightHeld;
    if (IsHeld(keys, kVkMiddleButton)) held |= kMiddleHeld;
  }
  return {held, modifiers};
}

void HuxFillKeyEvent(HuxEventStruct& event, HuxKeyStateProvider& keys) {
  HuxConvertedInput key = HuxConvertKey(event.message.message, event.message.wParam, keys);
  event.rawCode = key.rawCode;
  event.modifiers = key.modifiers;
  event.payload.values[0] = static_cast<int32_t>(key.modifiers & ~(HUX_KEY_PRESSED | HUX_KEY_RELEASED));
  event.payload.bytes[4] = static_cast<uint8_t>(key.rawCode & 0xFF);
}
