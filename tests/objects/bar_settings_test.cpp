// What the status bar and the tool bar do alike with their regions and
// colours: the pixels a bar in cells keeps below its cells when it is
// converted, and its background in the button face.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxStatusBar.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxToolBar.hpp"
#include "objects_test_support.hpp"

namespace {

// The status bar's grip starts the internationalisation service.
class BarSettingsTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

enum class Kind { kStatus, kTool };

std::unique_ptr<HuxWindow> MakeBar(Kind kind) {
  if (kind == Kind::kStatus) return std::make_unique<HuxStatusBar>(0, 3, 40, 1);
  return std::make_unique<HuxToolBar>(0, 3, 40, 1);
}

std::string Text(const HuxRegionStruct& r) {
  return std::to_string(r.coordinateType) + ":" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
}

// The palette's two literal colours (its fields are packed: read by value).
std::string Rgb(const HuxPaletteStruct& palette) {
  const int32_t foreground = palette.rgbForeground;
  const int32_t background = palette.rgbBackground;
  return std::to_string(foreground) + "/" + std::to_string(background);
}
std::string Rgb(int32_t both) { return std::to_string(both) + "/" + std::to_string(both); }

// A bar of 40 by 1 cells at line 3 (cells of 8 by 20 pixels, the display's
// default space of 2 pixels below a line). A bordered tool bar takes its
// edge below its cells; a bordered status bar draws its line inside the
// space its cells keep, an unbordered one gives that space up.
TEST_F(BarSettingsTest, ABarInCellsKeepsItsEdgeBelowItsCellsAndComesBackTheSame) {
  struct {
    Kind kind;
    uint8_t bordered;
    const char* pixels;
  } cases[] = {{Kind::kTool, 1, "2:0,60,319,81"},
               {Kind::kTool, 0, "2:0,60,319,79"},
               {Kind::kStatus, 1, "2:0,60,319,79"},
               {Kind::kStatus, 0, "2:0,60,319,77"}};
  for (const auto& c : cases) {
    std::unique_ptr<HuxWindow> bar = MakeBar(c.kind);
    bar->SetBordered(c.bordered);
    HuxRegionStruct target = bar->region;
    bar->ConvertRegion(target, 2);
    EXPECT_EQ(Text(target), c.pixels) << static_cast<int>(c.kind) << " bordered " << int{c.bordered};
    bar->ConvertRegion(target, 0);
    EXPECT_EQ(Text(target), Text(bar->region)) << "and back, " << static_cast<int>(c.kind);
    HuxRegionStruct same = target;
    bar->ConvertRegion(same, 0);
    EXPECT_EQ(Text(same), Text(target)) << "no change of type changes nothing";
  }
}

// The pixels come off before a conversion to cells; they are added after
// one only for a bar whose own region is in cells.
TEST_F(BarSettingsTest, ABarInPixelsTakesTheEdgeOffWhenARegionBecomesCells) {
  for (Kind kind : {Kind::kStatus, Kind::kTool}) {
    std::unique_ptr<HuxWindow> bar = MakeBar(kind);
    bar->SetCoordinateType(2);
    HuxRegionStruct target = HuxPixelRegion(0, 60, 319, 81);
    bar->ConvertRegion(target, 0);
    HuxRegionStruct cells = HuxPixelRegion(0, 60, 319, kind == Kind::kTool ? 79 : 81);
    cells.ConvertCoordinates(0);
    EXPECT_EQ(Text(target), Text(cells)) << static_cast<int>(kind);
  }
}

// Literal colours (-3) of the background: the tool bar fills the unset
// ones with the button face, the status bar takes the button face for both
// whatever they were. Other palettes are the window's.
TEST_F(BarSettingsTest, TheBackgroundIsTheButtonFace) {
  const auto face = static_cast<int32_t>(HuxGetSystemColor(HUX_SYSTEM_BUTTON_FACE));
  const int32_t given = 0x123456;
  struct {
    Kind kind;
    uint16_t type;
    int32_t rgbBefore;
    int32_t rgbAfter;
  } cases[] = {{Kind::kTool, 2, -1, face},
               {Kind::kTool, 2, given, given},
               {Kind::kStatus, 2, -1, face},
               {Kind::kStatus, 2, given, face}};
  for (const auto& c : cases) {
    std::unique_ptr<HuxWindow> bar = MakeBar(c.kind);
    HuxPaletteStruct palette;
    palette.colorForeground = palette.colorBackground = -3;
    palette.rgbForeground = palette.rgbBackground = c.rgbBefore;
    bar->MapSystemColors(palette, c.type, 0);
    EXPECT_EQ(Rgb(palette), Rgb(c.rgbAfter)) << static_cast<int>(c.kind) << " from " << c.rgbBefore;
  }
  for (Kind kind : {Kind::kStatus, Kind::kTool}) {
    std::unique_ptr<HuxWindow> bar = MakeBar(kind);
    for (uint16_t type : {uint16_t{8}, uint16_t{32}, uint16_t{64}}) {
      HuxPaletteStruct own;
      own.colorForeground = own.colorBackground = -3;
      own.rgbForeground = own.rgbBackground = given;
      HuxPaletteStruct window = own;
      bar->MapSystemColors(own, type, 0);
      bar->HuxWindowObject::MapSystemColors(window, type, 0);
      EXPECT_EQ(Rgb(own), Rgb(window)) << static_cast<int>(kind) << " type " << type;
    }
  }
}

}  // namespace
