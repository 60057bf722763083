// The 16 standard colours that image pixels index (0 black to 15 white), as
// red, green and blue. This is the one table of them: the image files take
// their palettes from it, and it depends on nothing of the designer, so the
// window layer can take it over as it stands.
#pragma once

#include <cstdint>

struct StandardColor {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

constexpr int32_t standardColorCount = 16;

inline constexpr StandardColor standardColors[standardColorCount] = {
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
};
