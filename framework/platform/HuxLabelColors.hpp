// What a label's system control (a prompt's "STATIC", a group's group box)
// is given: the font it shows its text in, and the colours it paints with,
// answered to its WM_CTLCOLOR message (Windows only).
#pragma once

#include "foundation/HuxPaletteData.hpp"
#include "platform/HuxWindows.hpp"

class HuxWindowObject;

// The font of the object's text palette in the state of an enabled object
// in the active window, given to its native window without a redraw.
void HuxGiveControlFont(HuxWindowObject& object);

// The context gets the display's colour palette (not forced to the
// background), the text palette's foreground as text colour and the
// background palette's background as background colour; the answer is the
// background palette's brush from the pen and brush cache, given back at
// once so that it stays cached while the control paints. 0 without a display.
LRESULT HuxPaintLabelColors(HDC context, const HuxPaletteStruct& text, const HuxPaletteStruct& background);
