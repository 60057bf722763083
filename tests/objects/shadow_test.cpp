// The rings of a 3-D edge: the lines each ring draws, their palettes, and
// what is left of the region.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "../foundation/region_test_support.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxShadow.hpp"
#include "objects_test_support.hpp"

using regiontest::Region;
using P = HuxShadowPalette;

namespace {

// The palettes of one ring: bottom-right, then top-left.
struct RingCase {
  const char* name;
  int32_t depth;
  // One pair per ring, the outermost first. The size of this list is also the number of rings the
  // test expects, with four lines and one pixel of shrinkage per side for each.
  std::vector<std::pair<P, P>> rings;
};

// The number of rings does not follow from the depth alone: depth 0 expects two. A raised edge has
// its Dark and Light pair innermost, a sunken one its Light and Dark pair outermost, and from the
// second sunken ring on the background pair repeats.
const RingCase kRings[] = {
    {"Raised2", 2, {{P::DarkBackground, P::LightBackground}, {P::Dark, P::Light}}},
    {"Raised1", 1, {{P::Dark, P::Light}}},
    {"Etched0", 0, {{P::Light, P::Dark}, {P::Dark, P::Light}}},
    {"Sunken2", -2, {{P::Light, P::Dark}, {P::LightBackground, P::DarkBackground}}},
    {"Sunken3", -3, {{P::Light, P::Dark}, {P::LightBackground, P::DarkBackground}, {P::LightBackground, P::DarkBackground}}},
};

class ShadowRings : public ::testing::TestWithParam<RingCase> {};

// Over a 10 by 10 region each ring draws its outline once, every pixel of
// it exactly one time, and the region shrinks by one on each side per ring.
TEST_P(ShadowRings, EachRingCoversItsOutlineOnceWithItsPalettes) {
  const RingCase& c = GetParam();
  HuxRegionStruct region = Region(2, 0, 0, 9, 9);
  std::vector<HuxShadowLine> lines = HuxShadowRings(region, c.depth);
  const int32_t rings = static_cast<int32_t>(c.rings.size());
  // This has to stop the test, since the loop below indexes the lines by ring * 4 + i and would
  // read past the end of a shorter vector.
  ASSERT_EQ(lines.size(), c.rings.size() * 4);
  EXPECT_EQ(region, Region(2, rings, rings, 9 - rings, 9 - rings));
  for (int32_t ring = 0; ring < rings; ++ring) {
    // Counts are kept per pixel, so a corner drawn by two lines shows up as 2 and differs from the
    // 1 in the outline.
    std::map<std::pair<int32_t, int32_t>, int> drawn;
    for (int32_t i = 0; i < 4; ++i) {
      const HuxShadowLine& line = lines[ring * 4 + i];
      EXPECT_EQ(line.palette, i < 2 ? c.rings[ring].first : c.rings[ring].second) << ring << "/" << i;
      // The loops below visit the whole rectangle between the two ends, which is the line itself
      // only when it is horizontal or vertical. They run upwards, so a line with its ends swapped
      // would count no pixel and fail the comparison.
      ASSERT_TRUE(line.x1 == line.x2 || line.y1 == line.y2);
      for (int32_t x = line.x1; x <= line.x2; ++x)
        for (int32_t y = line.y1; y <= line.y2; ++y) ++drawn[{x, y}];
    }
    // Ring 0 spans 0 to 9 and has 36 outline pixels, ring 1 spans 1 to 8 and has 28.
    const int32_t low = ring, high = 9 - ring;
    std::map<std::pair<int32_t, int32_t>, int> outline;
    for (int32_t x = low; x <= high; ++x)
      for (int32_t y = low; y <= high; ++y)
        if (x == low || x == high || y == low || y == high) outline[{x, y}] = 1;
    EXPECT_EQ(drawn, outline) << "ring " << ring;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, ShadowRings, ::testing::ValuesIn(kRings),
                         [](const auto& info) { return std::string(info.param.name); });

// The bottom line first, then the right one above it, then the top and left.
TEST(Shadow, LinesOfTheOuterRingInDrawingOrder) {
  HuxRegionStruct region = Region(2, 0, 0, 9, 9);
  std::vector<HuxShadowLine> lines = HuxShadowRings(region, -2);
  struct Line {
    int32_t x1, y1, x2, y2;
  };
  // Both ends are inclusive and each corner belongs to one line: the bottom takes both of its
  // corners, the right line stops at 8, the top stops short of the right line, and the left starts
  // at 1 and ends at 8. That gives 10 + 9 + 9 + 8 = 36 pixels.
  const Line expected[] = {{0, 9, 9, 9}, {9, 0, 9, 8}, {0, 0, 8, 0}, {0, 1, 0, 8}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].x1, expected[i].x1) << i;
    EXPECT_EQ(lines[i].y1, expected[i].y1) << i;
    EXPECT_EQ(lines[i].x2, expected[i].x2) << i;
    EXPECT_EQ(lines[i].y2, expected[i].y2) << i;
  }
}

TEST(Shadow, ShrinkMovesEverySide) {
  HuxRegionStruct region = Region(2, 5, 6, 20, 30);
  HuxShrinkRegion(region, 2);
  EXPECT_EQ(region, Region(2, 7, 8, 18, 28));
}

// Light edges have foreground 15 on background 7, dark ones 8 on 0.
class EdgeObject : public HuxWindowObject {
 public:
  EdgeObject() : HuxWindowObject(0, 0, 2, 1) {}
  // The base palette supplies the members not set here. The four colours differ from each other,
  // so a recorded colour tells both the edge and whether its foreground or background was used.
  HuxPaletteStruct ResolvePalette(uint16_t type, uint16_t state) override {
    HuxPaletteStruct palette = HuxWindowObject::ResolvePalette(type, state);
    bool light = type == 32;
    palette.colorForeground = light ? 15 : 8;
    palette.colorBackground = light ? 7 : 0;
    palette.rgbForeground = light ? 0xF : 0x8;
    palette.rgbBackground = light ? 0x7 : 0x0;
    return palette;
  }
};

class LineDisplay : public HuxDisplay {
 public:
  struct Line {
    int32_t x1, y1, x2, y2, width, color;
    int32_t rgb;
  };
  std::vector<Line> lines;
  // Colour and literal are read at the moment of the call, because the palette changes between the
  // lines of one shadow.
  int32_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) override {
    lines.push_back({x1, y1, x2, y2, width, GetForegroundColor(), GetPalette().rgbForeground});
    return 0;
  }
};

class DrawShadow : public objecttest::ObjectTest {
 protected:
  DrawShadow() { display.BeginDraw(&context, nullptr, nullptr, nullptr); }
  ~DrawShadow() override { display.EndDraw(); }
  int context = 0;
  LineDisplay display;
  EdgeObject object;
};

// A sunken edge of depth 2: dark over light outside, the backgrounds inside.
TEST_F(DrawShadow, RingsAreDrawnWithTheObjectsEdgePalettes) {
  HuxRegionStruct region = Region(2, 0, 0, 9, 9);
  EXPECT_EQ(HuxDrawShadow(object, display, region, -2, S_REDISPLAY), S_REDISPLAY);
  EXPECT_EQ(region, Region(2, 2, 2, 7, 7));
  // Per ring two light lines, bottom and right, then two dark ones, top and left. The outer ring
  // shows the foregrounds 15 and 8, the inner one the backgrounds 7 and 0.
  const int32_t colors[] = {15, 15, 8, 8, 7, 7, 0, 0};
  const int32_t literals[] = {0xF, 0xF, 0x8, 0x8, 0x7, 0x7, 0x0, 0x0};
  ASSERT_EQ(display.lines.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(display.lines[i].color, colors[i]) << i;
    EXPECT_EQ(display.lines[i].rgb, literals[i]) << i;
    EXPECT_EQ(display.lines[i].width, 1);
  }
  EXPECT_EQ(display.lines[0].y1, 9);
  EXPECT_EQ(display.lines[4].y1, 8);
}

TEST_F(DrawShadow, OtherCodesOnlyShrinkTheRegion) {
  for (int32_t code : {S_REDISPLAY_DATA, S_FOCUS_GAINED, 1002}) {
    HuxRegionStruct region = Region(2, 0, 0, 9, 9);
    EXPECT_EQ(HuxDrawShadow(object, display, region, 2, code), code);
    EXPECT_EQ(region, Region(2, 2, 2, 7, 7)) << code;
  }
  HuxRegionStruct region = Region(2, 0, 0, 9, 9);
  // Without drawing, the region shrinks by the depth itself, so depth 0 leaves it whole, although
  // the two rings of HuxShadowRings at depth 0 take two pixels per side.
  HuxDrawShadow(object, display, region, 0, S_FOCUS_LOST);
  EXPECT_EQ(region, Region(2, 0, 0, 9, 9));
  // The display has recorded since the start of the test, so this covers the loop above as well.
  EXPECT_TRUE(display.lines.empty());
  region = Region(2, 0, 0, 9, 9);
  HuxDrawShadow(object, display, region, 2, S_REDISPLAY_REGION);
  EXPECT_EQ(display.lines.size(), 8u);
}

}  // namespace
