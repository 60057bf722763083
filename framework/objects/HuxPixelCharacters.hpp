// The built-in images' pictures are drawn one character a pixel: D dark
// grey, K black, L light grey, W white, any other character transparent.
#pragma once

#include <cstdint>

#include "foundation/HuxImageData.hpp"

inline uint8_t HuxPixelColorOf(char c) {
  switch (c) {
    case 'D': return 8;
    case 'K': return 0;
    case 'L': return 7;
    case 'W': return 15;
    default: return HUX_TRANSPARENT_PIXEL;
  }
}
