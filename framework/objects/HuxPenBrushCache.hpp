// The one cache of pens and brushes behind the display (32 objects). A key's
// low byte is the kind (1 pen, 2 brush); a pen key holds the width in bits
// 8 to 15 and the pen style from bit 16, with the colour as value; a brush
// key holds the fill pattern in bits 16 to 23, with the colour of a solid
// brush (pattern 0) or the pattern bitmap's handle as value.
#pragma once

#include <cstdint>

#include "objects/HuxCache.hpp"

constexpr int32_t HUX_CACHE_PEN = 1;
constexpr int32_t HUX_CACHE_BRUSH = 2;

constexpr int32_t HuxPenKey(int32_t width, int32_t style) {
  return HUX_CACHE_PEN | (width & 0xFF) << 8 | style << 16;
}
constexpr int32_t HuxBrushKey(int32_t pattern) { return HUX_CACHE_BRUSH | (pattern & 0xFF) << 16; }

extern HuxCache penBrushCache;

// Native half: framework/platform/HuxPenBrushCache.cpp, and the headless
// stand-in's counted fake objects.
// Kind 1: a pen (a width of 0 makes a null pen); kind 2: a pattern brush
// of the bitmap for a pattern other than 0, else a solid brush; any other
// kind answers null.
void* CreatePenOrBrush(int32_t key, int32_t value);
void DeleteGDIObject(int32_t key, int32_t value, void* object);
