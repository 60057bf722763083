// The platform application's record under the versions Wine reports for the
// program (display_version_windows_test.sh runs each group under its own).
#include <gtest/gtest.h>

#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxPlatformState.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The record the platform application keeps, read from the system afresh.
HuxPlatformState Started() {
  HuxSetPlatformState(HuxReadPlatformState());
  HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
  return HuxGetPlatformState();
}

TEST(Windows95, TheSystemDrawsThreeDControls) {
  HuxPlatformState state = Started();
  EXPECT_EQ(state.kind, 2);
  EXPECT_EQ(state.version, 400);
  EXPECT_EQ(state.systemDraws3D, 1);
  EXPECT_EQ(state.controls3D, 1);
  EXPECT_EQ(state.library3D, nullptr);
}

TEST(WindowsNT351, TheSystemDrawsThreeDControls) {
  HuxPlatformState state = Started();
  EXPECT_EQ(state.kind, 3);
  EXPECT_EQ(state.version, 351);
  EXPECT_EQ(state.systemDraws3D, 1);
  EXPECT_EQ(state.controls3D, 1);
  EXPECT_EQ(state.library3D, nullptr);
}

TEST(Windows31, IsWin32s) {
  HuxPlatformState state = Started();
  EXPECT_EQ(state.kind, 1);
  EXPECT_EQ(state.version, 310);
  EXPECT_EQ(state.systemDraws3D, 1);
  EXPECT_EQ(state.library3D, nullptr);
}

}  // namespace
