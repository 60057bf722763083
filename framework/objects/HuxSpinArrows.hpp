// Where a spin control's arrows lie, in pixels: they take the rightmost
// three quarters of its height, the field the rest. The native half places
// the system's up-down control there, or, without a native window of its
// own, draws the two arrow boxes and their triangles itself.
#pragma once

#include <cstdint>

#include "foundation/HuxRegion.hpp"

struct HuxSpinArrows {
  // The arrows' width for the spin control's height.
  static int32_t Width(int32_t height);
  // The field's region inside a spin control of that size (from 0, 0).
  static HuxRegionStruct FieldRegion(int32_t width, int32_t height);
  // Where the up-down control lies: its left, top, width and height.
  struct Place {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
  };
  static Place ControlPlace(int32_t width, int32_t height);

  // The arrows drawn into a drawing region: the two boxes, a triangle in
  // each (tip last), and what is left for the field's drawing.
  struct Point {
    int32_t x;
    int32_t y;
  };
  struct Drawn {
    HuxRegionStruct upBox;
    HuxRegionStruct downBox;
    Point up[3];
    Point down[3];
    HuxRegionStruct rest;
  };
  static Drawn Layout(const HuxRegionStruct& drawing);
};
