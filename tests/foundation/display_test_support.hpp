// A paint of twenty bordered objects with their text, as a window of
// framework-drawn objects paints: wide outlines and lines, an arc, text on
// a patterned background. Tests count the pens and brushes it makes.
#pragma once

#include "objects/HuxDisplay.hpp"

namespace displaytest {

inline void PaintBorderedObjects(HuxDisplay& display, void* context) {
  HuxPaletteStruct border = HuxDisplay::defaultPalette;
  border.colorForeground = 8;
  border.colorBackground = 7;
  HuxPaletteStruct text = border;
  text.colorForeground = 0;
  text.lineStyle = 1;
  text.fillPattern = 1;
  display.BeginDraw(context, nullptr, nullptr, nullptr);
  for (int object = 0; object < 20; ++object) {
    display.SetPalette(border);
    display.DrawRectangle(0, 0, 10, 10, 2, 1);
    display.DrawLine(0, 0, 10, 0, 3);
    display.DrawEllipse(0, 0, 10, 10, 0, 90, 2, 0);
    display.SetPalette(text);
    display.DrawText(0, 0, 10, 10, "OK", -1, 2, 2, 0, 1);
  }
  display.EndDraw();
}

}  // namespace displaytest
