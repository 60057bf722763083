// Helpers of the status-bar and tool-bar tests: a window that leaves its
// support objects a fixed area, and the bars' background row.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxWindow.hpp"

namespace bartest {

class AreaWindow : public HuxWindow {
 public:
  explicit AreaWindow(const HuxRegionStruct& area) : HuxWindow(0, 0, 80, 25), area(area) {}
  HuxRegionStruct GetClientRegion(HuxWindowObject*, int32_t) override { return area; }
  HuxRegionStruct area;
};

// The background is the system's button face; other types are the window
// object's.
inline void ExpectButtonFaceBackground(HuxWindow& bar, int8_t monoForeground, int8_t monoBackground, int8_t font) {
  const HuxPaletteStruct* background = bar.MapPalette(2, 0);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->colorForeground, -3);
  EXPECT_EQ(background->colorBackground, -3);
  EXPECT_EQ(background->monoForeground, monoForeground);
  EXPECT_EQ(background->monoBackground, monoBackground);
  EXPECT_EQ(background->font, font);
  EXPECT_EQ(bar.MapPalette(8, 0), bar.HuxWindowObject::MapPalette(8, 0));
}

}  // namespace bartest
