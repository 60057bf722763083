// The system colours of a table's palettes: which of the system's colours
// a text, background, outline or dark-edge palette takes in a state (bit 2
// the focus, bit 8 selected), and whether it replaces literal colours the
// palette already has. The same on every platform; only reading a colour
// is native (HuxGetSystemColor).
#pragma once

#include <cstdint>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxSystemColors.hpp"

struct HuxTableColorChoice {
  HuxSystemColorChoice colors;
  bool always;  // filled even where the palette has a literal colour
};

// False for a type the table leaves to the window's colours.
bool HuxChooseTableColors(uint16_t type, uint16_t state, HuxTableColorChoice& choice);

// Fills the palette as the choice says; answers false, filling nothing,
// for a type the table leaves to the window.
bool HuxFillTableColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state);
