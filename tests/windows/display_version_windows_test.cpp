// The display on the platforms Wine reports for a program under a version
// override; display_version_windows_test.sh runs each group under its own.
#include <gtest/gtest.h>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Run as "win95".
TEST(Windows95, FontOneIsTheDefaultGuiFont) {
  const HuxPlatformState& platform = HuxGetPlatformState();
  ASSERT_EQ(platform.kind, 2) << "the program is not seen as Windows 95";
  EXPECT_EQ(platform.version, 400);
  EXPECT_EQ(platform.systemDraws3D, 1);
  HuxDisplay display;
  EXPECT_EQ(HuxDisplay::fontTable.handles[1], GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_NE(HuxDisplay::fontTable.handles[0], HuxDisplay::fontTable.handles[1]);
  EXPECT_FALSE(HuxDisplay::fontTable.owned[1]) << "a stock font is never deleted";
}

// Run as "nt351": the first Windows NT that draws 3-D controls itself.
TEST(WindowsNT351, FontOneIsTheSmallFont) {
  const HuxPlatformState& platform = HuxGetPlatformState();
  ASSERT_EQ(platform.kind, 3) << "the program is not seen as Windows NT";
  EXPECT_EQ(platform.version, 351);
  EXPECT_EQ(platform.systemDraws3D, 1);
  EXPECT_EQ(platform.controls3D, 1);
  HuxDisplay display;
  EXPECT_EQ(HuxDisplay::fontTable.handles[1], HuxDisplay::fontTable.handles[0]);
  EXPECT_NE(HuxDisplay::fontTable.handles[0], nullptr);
}

// The background of a window object's light and dark 3-D edges.
HuxPaletteStruct EdgePalette(uint16_t type) {
  HuxWindowObject object(0, 0, 1, 1);
  HuxPaletteStruct palette;
  palette.colorForeground = palette.colorBackground = -3;
  object.MapSystemColors(palette, type, 0x20);
  return palette;
}

// Windows 95 has the 3-D light and dark shadow colours.
TEST(Windows95, EdgesUseTheThreeDColors) {
  ASSERT_NE(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNSHADOW)) << "the colours must differ to tell";
  EXPECT_EQ(static_cast<COLORREF>(EdgePalette(64).rgbBackground), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(static_cast<COLORREF>(EdgePalette(32).rgbBackground), GetSysColor(COLOR_3DLIGHT));
}

// Windows NT 3.51 has neither: the button shadow and face stand in.
TEST(WindowsNT351, EdgesUseTheButtonColors) {
  ASSERT_NE(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNSHADOW)) << "the colours must differ to tell";
  EXPECT_EQ(static_cast<COLORREF>(EdgePalette(64).rgbBackground), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(static_cast<COLORREF>(EdgePalette(32).rgbBackground), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(static_cast<COLORREF>(EdgePalette(64).rgbForeground), GetSysColor(COLOR_BTNSHADOW));
}

}  // namespace
