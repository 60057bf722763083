// The platform record: kind and version from the system's numbers, and who
// draws 3-D controls.
#include <gtest/gtest.h>

#include "objects/HuxPlatformState.hpp"

namespace {

// Builds platform records from a platform id and a major and minor number, then checks the kind,
// version and 3-D flags that result. The first two tests work on local records. The third replaces
// the record that HuxGetPlatformState returns, so it keeps the system's own record first and sets
// it again at the end.
TEST(PlatformState, KindVersionAndThreeDimensionalDrawing) {
  struct Case {
    const char* name;
    uint32_t platformId, major, minor;
    int32_t kind, version;
    uint8_t systemDraws3D;
  } cases[] = {
      {"Win32s 1.02", 0, 1, 2, 1, 102, 0},
      {"Win32s 1.03", 0, 1, 3, 1, 103, 1},
      {"Windows 95", 1, 4, 0, 2, 400, 1},
      {"Windows 98", 1, 4, 10, 2, 410, 1},
      {"Windows NT 3.50", 2, 3, 50, 3, 350, 0},
      {"Windows NT 3.51", 2, 3, 51, 3, 351, 1},
      {"Windows NT 10.0", 2, 10, 0, 3, 1000, 1},
      {"minor above 99", 2, 5, 123, 3, 523, 1},
      {"unknown platform", 3, 10, 0, 0, 1000, 0},
  };
  for (const Case& c : cases) {
    HuxPlatformState state = HuxMakePlatformState(nullptr, c.platformId, c.major, c.minor);
    EXPECT_EQ(state.kind, c.kind) << c.name;
    // The version is major times 100 plus the last two digits of minor: 3.51 gives 351, and 5.123
    // gives 500 + 23 = 523.
    EXPECT_EQ(state.version, c.version) << c.name;
    // The cases sit on both sides of each limit: 102 against 103 for platform 0, 350 against 351
    // for platform 2. An unknown platform gets 0 even at version 1000.
    EXPECT_EQ(state.systemDraws3D, c.systemDraws3D) << c.name;
    // No library is loaded: controls are 3-D only where the system draws them.
    EXPECT_EQ(state.controls3D, c.systemDraws3D) << c.name;
    EXPECT_FALSE(state.LibraryInUse()) << c.name;
  }
}

TEST(PlatformState, TheLibraryIsInUseOnlyWhereTheSystemDoesNotDraw) {
  HuxPlatformState state = HuxMakePlatformState(nullptr, 2, 3, 50);
  state.controls3D = 1;
  EXPECT_TRUE(state.LibraryInUse());
  state.systemDraws3D = 1;
  EXPECT_FALSE(state.LibraryInUse());
}

TEST(PlatformState, ASetRecordStandsUntilTheNextIsSet) {
  HuxPlatformState system = HuxGetPlatformState();
  EXPECT_EQ(system.kind, 3) << "the systems the tests run on report Windows NT";
  EXPECT_EQ(system.systemDraws3D, 1);
  HuxPlatformState old = HuxMakePlatformState(nullptr, 2, 3, 50);
  HuxPlatformState replaced = HuxSetPlatformState(old);
  EXPECT_EQ(replaced.version, system.version);
  EXPECT_EQ(HuxGetPlatformState().version, 350);
  EXPECT_EQ(HuxGetPlatformState().systemDraws3D, 0);
  // Without this, later readers in the same process would still get version 350.
  HuxSetPlatformState(system);
  EXPECT_EQ(HuxGetPlatformState().version, system.version);
}

}  // namespace
