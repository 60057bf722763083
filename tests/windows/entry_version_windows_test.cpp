// The platform application's record under the versions Wine reports for the
// program (display_version_windows_test.sh runs each group under its own).
#include <gtest/gtest.h>

#include "objects/HuxPlatformState.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The record the platform application keeps, read from the system afresh.
HuxPlatformState Started() {
  HuxSetPlatformState(HuxReadPlatformState());
  HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
  return HuxGetPlatformState();
}

// Each of these systems draws 3-D controls itself: no library is loaded.
void ExpectSystemDrawn(int32_t kind, int32_t version) {
  HuxPlatformState state = Started();
  EXPECT_EQ(state.kind, kind);
  EXPECT_EQ(state.version, version);
  EXPECT_EQ(state.systemDraws3D, 1);
  EXPECT_EQ(state.controls3D, 1);
  EXPECT_EQ(state.library3D, nullptr);
}

TEST(Windows95, TheSystemDrawsThreeDControls) { ExpectSystemDrawn(2, 400); }

TEST(WindowsNT351, TheSystemDrawsThreeDControls) { ExpectSystemDrawn(3, 351); }

TEST(Windows31, IsWin32sThatDrawsThreeDControls) { ExpectSystemDrawn(1, 310); }

}  // namespace
