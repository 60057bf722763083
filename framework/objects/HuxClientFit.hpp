// Keeping a top-level window's client area its size while its frame is
// placed: the frame grows by what the client area lacks and is placed again,
// for as long as the client area still changes. A frame whose client area
// swings between sizes (a menu bar that wraps and unwraps) would be placed
// for ever; the tries are bounded.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/HuxRegion.hpp"

struct HuxClientSize {
  int32_t width;
  int32_t height;
  bool operator==(const HuxClientSize& other) const { return width == other.width && height == other.height; }
  bool operator!=(const HuxClientSize& other) const { return !(*this == other); }
};

// How many times the frame is placed again at most.
constexpr int32_t HUX_CLIENT_FIT_TRIES = 8;

// The frame (pixels) is placed, then measured: place and measure are the
// native window's. Answers true when the client area reached the wanted
// size; false when it stopped changing, or kept changing, short of it.
bool HuxFitClientSize(HuxRegionStruct& frame, HuxClientSize wanted,
                      const std::function<void(const HuxRegionStruct&)>& place,
                      const std::function<HuxClientSize()>& measure);
