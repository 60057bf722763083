/*
 * Chooses the table's own system colours by palette type and state, and writes them into a
 * palette. The choice also says whether to overwrite: if not, the work goes to
 * HuxFillSystemColors, which touches unset colours only.
 */
#include "objects/HuxTableColors.hpp"

namespace {
constexpr int32_t kSystemWindow = 5;
constexpr int32_t kSystemHighlight = 13;
constexpr int32_t kSystemHighlightText = 14;
constexpr uint16_t kFocusState = 0x2;
constexpr uint16_t kSelectedState = 0x8;
}  // namespace

bool HuxChooseTableColors(uint16_t type, uint16_t state, HuxTableColorChoice& choice) {
  const bool selected = (state & kSelectedState) != 0;
  // The whole type is compared, not its bits: 12 is neither 8 nor 4 and is left to the window.
  switch (type) {
    case 8:
    case 4:
      choice = {selected ? HuxSystemColorChoice{kSystemHighlightText, kSystemHighlight}
                         : HuxSystemColorChoice{HUX_SYSTEM_WINDOW_TEXT, kSystemWindow},
                false};
      return true;
    case 2: {
      const int32_t color = selected ? kSystemHighlight : kSystemWindow;
      choice = {{color, color}, false};
      return true;
    }
    case 1: {
      const int32_t color = (state & kFocusState) != 0 ? HUX_SYSTEM_WINDOW_TEXT : HUX_SYSTEM_BUTTON_FACE;
      choice = {{color, color}, true};
      return true;
    }
    case 64:
      choice = {{HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE}, true};
      return true;
    default:
      return false;
  }
}

bool HuxFillTableColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  HuxTableColorChoice choice;
  if (!HuxChooseTableColors(type, state, choice)) return false;
  // A literal colour already present is replaced for types 1 and 64 but kept for 2, 4 and 8. True
  // is answered even when nothing needed filling, which stops the table from asking the window.
  if (choice.always) {
    palette.colorForeground = palette.colorBackground = -3;
    palette.rgbForeground = static_cast<int32_t>(HuxGetSystemColor(choice.colors.foreground));
    palette.rgbBackground = static_cast<int32_t>(HuxGetSystemColor(choice.colors.background));
  } else {
    HuxFillSystemColors(palette, choice.colors);
  }
  return true;
}
