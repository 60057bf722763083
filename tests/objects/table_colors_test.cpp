// The table's system colours: text and background follow the selection,
// the outline the focus whatever colours it had, the dark edge is always
// the button face, and other palettes are left to the window.
#include <gtest/gtest.h>

#include "objects/HuxTableColors.hpp"

namespace {

HuxPaletteStruct Unset() {
  HuxPaletteStruct palette;
  palette.colorForeground = palette.colorBackground = -3;
  return palette;
}

HuxPaletteStruct Literal() {
  HuxPaletteStruct palette = Unset();
  palette.rgbForeground = 0x123456;
  palette.rgbBackground = 0x654321;
  return palette;
}

struct ColorCase {
  const char* what;
  uint16_t type;
  uint16_t state;
  HuxPaletteStruct palette;
  int32_t foreground;  // system colour numbers
  int32_t background;
};

TEST(TableColors, EachPaletteTakesItsSystemColours) {
  const ColorCase cases[] = {
      {"selected text", 8, 0x8, Unset(), 14, 13},
      {"unselected text", 8, 0, Unset(), HUX_SYSTEM_WINDOW_TEXT, 5},
      {"selected border", 4, 0x8, Unset(), 14, 13},
      {"selected background", 2, 0x8, Unset(), 13, 13},
      {"background", 2, 0, Unset(), 5, 5},
      {"outline with the focus", 1, 0x2, Literal(), HUX_SYSTEM_WINDOW_TEXT, HUX_SYSTEM_WINDOW_TEXT},
      {"outline without it", 1, 0, Literal(), HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE},
      {"dark edge", 64, 0x8, Literal(), HUX_SYSTEM_BUTTON_FACE, HUX_SYSTEM_BUTTON_FACE},
  };
  for (const ColorCase& c : cases) {
    HuxPaletteStruct palette = c.palette;
    EXPECT_TRUE(HuxFillTableColors(palette, c.type, c.state)) << c.what;
    const int32_t foreground = palette.rgbForeground;  // the palette is packed
    const int32_t background = palette.rgbBackground;
    EXPECT_EQ(foreground, static_cast<int32_t>(HuxGetSystemColor(c.foreground))) << c.what;
    EXPECT_EQ(background, static_cast<int32_t>(HuxGetSystemColor(c.background))) << c.what;
  }
}

TEST(TableColors, LiteralColoursOfTextStayAndOtherTypesAreTheWindows) {
  HuxPaletteStruct text = Literal();
  EXPECT_TRUE(HuxFillTableColors(text, 8, 0x8));
  const int32_t foreground = text.rgbForeground;
  const int32_t background = text.rgbBackground;
  EXPECT_EQ(foreground, 0x123456);
  EXPECT_EQ(background, 0x654321);
  HuxPaletteStruct light = Unset();
  EXPECT_FALSE(HuxFillTableColors(light, 32, 0));
  const int32_t untouched = light.rgbForeground;
  EXPECT_EQ(untouched, -1);
}

}  // namespace
