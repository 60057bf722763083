/*
 * Turns a palette's type, state and platform into a pair of system colour numbers, then reads
 * those colours into the palette. The fill by type and state asks the chooser first and hands its
 * pair to the other fill; when the chooser answers false, the palette stays as it was.
 */
#include "objects/HuxSystemColors.hpp"

namespace {
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;
constexpr uint16_t kDisabled = 0x10;

// Windows 95, and Windows NT from 4.0 on, have the two extra 3-D colours.
bool HasExtra3DColors(const HuxPlatformState& platform) {
  return platform.kind == 2 || (platform.kind == 3 && platform.version >= 400);
}
}  // namespace

bool HuxChooseSystemColors(uint16_t type, uint16_t state, const HuxPlatformState& platform,
                           HuxSystemColorChoice& choice) {
  const bool disabled = (state & kDisabled) != 0;
  const bool extra = HasExtra3DColors(platform);
  // The types are tested as bits and the first match wins: 10 (2 and 8 together) takes the button
  // face pair here and never reaches the text case, the one place where the disabled state counts.
  if (type & (2 | 128)) {
    choice = {HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE};
  } else if (type & 4) {
    choice = {HUX_SYSTEM_WINDOW_TEXT, HUX_SYSTEM_BUTTON_FACE};
  } else if (type & 8) {
    choice = disabled ? HuxSystemColorChoice{HUX_SYSTEM_BUTTON_SHADOW, HUX_SYSTEM_BUTTON_HIGHLIGHT}
                      : HuxSystemColorChoice{HUX_SYSTEM_WINDOW_TEXT, HUX_SYSTEM_BUTTON_FACE};
  } else if (type & 32) {
    choice = {HUX_SYSTEM_BUTTON_HIGHLIGHT, extra ? HUX_SYSTEM_3D_LIGHT : HUX_SYSTEM_BUTTON_FACE};
  } else if (type & 64) {
    choice = {HUX_SYSTEM_BUTTON_SHADOW, extra ? HUX_SYSTEM_3D_DARK_SHADOW : HUX_SYSTEM_BUTTON_SHADOW};
  } else {
    return false;
  }
  return true;
}

void HuxFillSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  HuxSystemColorChoice choice;
  if (HuxChooseSystemColors(type, state, HuxGetPlatformState(), choice)) HuxFillSystemColors(palette, choice);
}

void HuxFillSystemColors(HuxPaletteStruct& palette, const HuxSystemColorChoice& choice) {
  // Foreground and background are tested separately, so one can be filled while the other keeps
  // its colour. The index stays -3; only the literal value changes.
  if (palette.colorForeground == kLiteralColor && palette.rgbForeground == kUnset)
    palette.rgbForeground = static_cast<int32_t>(HuxGetSystemColor(choice.foreground));
  if (palette.colorBackground == kLiteralColor && palette.rgbBackground == kUnset)
    palette.rgbBackground = static_cast<int32_t>(HuxGetSystemColor(choice.background));
}
