// The numbers that raw input carries through the framework: the device types,
// the modifier and state bits of key and mouse events (every event map
// matches them exactly), and the system's message numbers that portable code
// reads from a native message to tell keys from the mouse.
#pragma once

#include <cstdint>

// Device types.
constexpr int32_t HUX_KEYBOARD_DEVICE = 10;
constexpr int32_t HUX_MOUSE_DEVICE = 30;
constexpr int32_t HUX_CARET_DEVICE = 50;
constexpr int32_t HUX_HELP_TIPS_DEVICE = 71;

// Modifier and state bits of an input event.
constexpr uint32_t HUX_SHIFT_HELD = 0x03;
constexpr uint32_t HUX_CTRL_HELD = 0x04;
constexpr uint32_t HUX_ALT_HELD = 0x08;
constexpr uint32_t HUX_KEY_PRESSED = 0x200;
constexpr uint32_t HUX_KEY_RELEASED = 0x400;
constexpr uint32_t HUX_DOUBLE_CLICK = 0x800;

// System message numbers.
constexpr uint32_t HUX_MESSAGE_KEY_DOWN = 0x100;
constexpr uint32_t HUX_MESSAGE_KEY_UP = 0x101;
constexpr uint32_t HUX_MESSAGE_SYSTEM_KEY_DOWN = 0x104;
constexpr uint32_t HUX_MESSAGE_SYSTEM_KEY_UP = 0x105;
constexpr uint32_t HUX_MESSAGE_FIRST_MOUSE = 0x200;  // also the pointer's move
constexpr uint32_t HUX_MESSAGE_LAST_MOUSE = 0x209;
constexpr uint32_t HUX_MESSAGE_FIRST_NONCLIENT_MOUSE = 0xA0;  // also the move outside the client area
constexpr uint32_t HUX_MESSAGE_LAST_NONCLIENT_MOUSE = 0xA9;
