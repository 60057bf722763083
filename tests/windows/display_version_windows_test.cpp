// The display on the platforms Wine reports for a program under a version
// override; display_version_windows_test.sh runs each group under its own.
#include <gtest/gtest.h>

#include "platform/HuxDisplay.hpp"
#include "platform/HuxPlatformState.hpp"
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

}  // namespace
