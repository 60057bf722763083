// The 16 standard colours that image pixels index (0 black to 15 white), as
// red, green and blue bytes: the first sixteen entries of the display's one
// table of them, taken apart for the image files.
#pragma once

#include <array>
#include <cstdint>

#include "objects/HuxDisplayTables.hpp"

struct StandardColor {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

constexpr int32_t standardColorCount = 16;

constexpr std::array<StandardColor, standardColorCount> MakeStandardColors() {
  std::array<StandardColor, standardColorCount> colors{};
  for (int32_t i = 0; i < standardColorCount; ++i) {
    uint32_t rgb = huxStandardColors[i];
    colors[i] = {static_cast<uint8_t>(rgb & 0xFF), static_cast<uint8_t>(rgb >> 8 & 0xFF),
                 static_cast<uint8_t>(rgb >> 16 & 0xFF)};
  }
  return colors;
}

inline constexpr std::array<StandardColor, standardColorCount> standardColors = MakeStandardColors();
