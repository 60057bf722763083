// The system colours a window object's palette takes where its colours say
// "system": which of the system's colours belongs to each palette type and
// state, chosen the same on every platform; only reading a colour is native.
//
// Only a colour whose index is -3 (the palette's literal colour) and whose
// literal value is still -1 (unset) is filled. The light edge's background
// is the 3-D light colour and the dark edge's the 3-D dark shadow only on
// Windows 95 and on Windows NT 4.0 or later; older systems have neither and
// use the button face and button shadow.
#pragma once

#include <cstdint>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxPlatformState.hpp"

// The system's colour numbers.
constexpr int32_t HUX_SYSTEM_WINDOW_TEXT = 8;
constexpr int32_t HUX_SYSTEM_APP_WORKSPACE = 12;
constexpr int32_t HUX_SYSTEM_BUTTON_FACE = 15;
constexpr int32_t HUX_SYSTEM_BUTTON_SHADOW = 16;
constexpr int32_t HUX_SYSTEM_BUTTON_HIGHLIGHT = 20;
constexpr int32_t HUX_SYSTEM_3D_DARK_SHADOW = 21;
constexpr int32_t HUX_SYSTEM_3D_LIGHT = 22;

struct HuxSystemColorChoice {
  int32_t foreground;
  int32_t background;
};

// The system colours for the palette type (2 background, 4 border, 8 text,
// 32 light edge, 64 dark edge, 128 focus) and state (0x10 disabled) on the
// platform; false for a type that takes none.
bool HuxChooseSystemColors(uint16_t type, uint16_t state, const HuxPlatformState& platform,
                           HuxSystemColorChoice& choice);

// Fills the palette's unset literal system colours for the platform in effect.
void HuxFillSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state);
// Fills the palette's unset literal colours, foreground and background, with
// the system colours of the two numbers.
void HuxFillSystemColors(HuxPaletteStruct& palette, const HuxSystemColorChoice& choice);

// Native half: framework/platform/HuxSystemColors.cpp (GetSysColor); the
// headless stand-in answers a made-up colour that names the number.
uint32_t HuxGetSystemColor(int32_t index);
