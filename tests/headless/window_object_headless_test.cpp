// The headless native half of the window objects: counted fake handles,
// recorded destruction, and counts that each test's scope starts clean.
#include <gtest/gtest.h>

#include "objects/HuxWindowObject.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace {

TEST(HeadlessWindows, FakeHandlesAreCountedAndEveryScopeStartsClean) {
  HuxHeadlessScope outer;
  const HuxHeadlessWindowCounts& counts = HuxHeadless::state.windowCounts;
  HuxWindowObject first(0, 0, 1, 1);
  HuxWindowObject second(0, 0, 1, 1);
  HuxNativeHandle a = first.CreateOSWindow();
  HuxNativeHandle b = second.CreateOSWindow();
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(counts.windowsMade, 2);
  {
    // Opening a scope starts the state afresh and closing it brings the outer one back: two
    // windows, none, then two again.
    HuxHeadlessScope inner;
    EXPECT_EQ(HuxHeadless::state.windowCounts.windowsMade, 0);
    EXPECT_TRUE(HuxHeadless::state.windowCounts.liveWindows.empty());
  }
  EXPECT_EQ(counts.liveWindows.size(), 2u);
  HuxEventStruct native(1, 0);
  EXPECT_EQ(first.HandleOSEvent(native), -2) << "native messages are ignored";
  // Releasing destroys the handle of the first window only, so a leaves the live set and b stays
  // in it.
  HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
  first.HandleEvent(release);
  EXPECT_EQ(counts.windowsDestroyed, 1);
  EXPECT_EQ(counts.liveWindows.count(b), 1u);
  EXPECT_EQ(counts.liveWindows.count(a), 0u);
  // Here the handle is already gone, so the window just forgets it and the count of destroyed
  // windows stays at 1.
  HuxEventStruct gone(S_NATIVE_WINDOW_GONE, 0);
  second.HandleEvent(gone);
  EXPECT_EQ(second.osHandle, nullptr);
  EXPECT_EQ(counts.windowsDestroyed, 1) << "a window the system took is not destroyed again";
}

}  // namespace
