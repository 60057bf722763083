// Changing one row of a window object's own palette data, which the object
// is given first when it has none (its class's map is never changed).
#pragma once

#include <cstdint>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxWindowObject.hpp"

template <typename Change>
void HuxChangePaletteRow(HuxWindowObject& object, int16_t type, int16_t state, Change change) {
  if (object.paletteData == nullptr) object.SetPaletteData(new HuxPaletteData(uint8_t{0}));
  HuxPaletteStruct palette = object.paletteData->GetPalette(type, state);
  change(palette);
  object.paletteData->SetPalette(type, state, palette);
}
