// The built-in images' pictures are drawn one character a pixel: D dark
// grey, K black, L light grey, W white, any other character transparent.
// The images made of them borrow their pixels, are never destroyed by their
// users and are deleted only at shut-down.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxImageData.hpp"

// A class-wide image over borrowed pixels.
inline HuxBitmapData* HuxMakeBuiltInImage(int32_t width, int32_t height, const uint8_t* pixels) {
  HuxBitmapStruct image(width, height, pixels, 1);
  image.staticHandle = 1;
  auto* data = new HuxBitmapData(image);
  data->destroyable = 0;
  return data;
}

// Deletes the images (none are made yet when the first is null).
inline void HuxDeleteBuiltInImages(HuxBitmapData** images, size_t count) {
  if (images[0] == nullptr) return;
  for (size_t i = 0; i < count; ++i) {
    images[i]->image.staticHandle = 0;
    delete images[i];
    images[i] = nullptr;
  }
}

inline uint8_t HuxPixelColorOf(char c) {
  switch (c) {
    case 'D': return 8;
    case 'K': return 0;
    case 'L': return 7;
    case 'W': return 15;
    default: return HUX_TRANSPARENT_PIXEL;
  }
}
