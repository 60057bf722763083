// The rows of palette maps, and changing one row of a window object's own
// palette data, which the object is given first when it has none (its
// class's map is never changed).
#pragma once

#include <cstdint>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxWindowObject.hpp"

// A row of a class's palette map: the members given and no literal
// colours (a map never gives them).
inline HuxPaletteStruct HuxPaletteRow(int8_t line, int8_t fill, int8_t colorFg, int8_t colorBg, int8_t monoFg,
                                      int8_t monoBg, int8_t font) {
  HuxPaletteStruct p;
  p.lineStyle = line;
  p.fillPattern = fill;
  p.colorForeground = colorFg;
  p.colorBackground = colorBg;
  p.monoForeground = monoFg;
  p.monoBackground = monoBg;
  p.font = font;
  p.rgbForeground = p.rgbBackground = 0;
  return p;
}

// Plain line and fill, the colours given and font 1.
inline HuxPaletteStruct HuxPaletteRow(int8_t colorFg, int8_t colorBg, int8_t monoFg, int8_t monoBg) {
  return HuxPaletteRow(0, 0, colorFg, colorBg, monoFg, monoBg, 1);
}

template <typename Change>
void HuxChangePaletteRow(HuxWindowObject& object, int16_t type, int16_t state, Change change) {
  if (object.paletteData == nullptr) object.SetPaletteData(new HuxPaletteData(uint8_t{0}));
  HuxPaletteStruct palette = object.paletteData->GetPalette(type, state);
  change(palette);
  object.paletteData->SetPalette(type, state, palette);
}
