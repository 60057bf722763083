// The 3-D control library as the program uses it, on a Windows NT 3.50 put
// in place of the system's version: the project's stand-in library lies
// beside this program (controls3d_windows_test.sh), either whole or lacking
// an entry point, and logs the ordinals it is called with.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindows.hpp"

namespace {

std::vector<int> LoggedCalls() {
  std::vector<int> calls;
  if (FILE* log = std::fopen(std::getenv("VORN_CTL3D_LOG"), "r")) {
    int ordinal;
    while (std::fscanf(log, "%d", &ordinal) == 1) calls.push_back(ordinal);
    std::fclose(log);
  }
  return calls;
}

class Library3D : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("VORN_CTL3D_LOG"), nullptr) << "run by controls3d_windows_test.sh";
    std::remove(std::getenv("VORN_CTL3D_LOG"));
    saved = HuxSetPlatformState(HuxMakePlatformState(nullptr, 2, 3, 50));
  }
  void TearDown() override { HuxSetPlatformState(saved); }

  // Two bordered objects, a plain one and two buttons (one of them drawn by
  // the framework) get native windows in a frame.
  void MakeWindows() {
    HWND frame = CreateWindowExA(0, "HuxWindow", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    HuxWindowObject parent(0, 0, 40, 20);
    parent.osHandle = frame;
    HuxWindowObject first(0, 0, 5, 2), second(0, 3, 5, 2), plain(0, 6, 5, 2);
    HuxButton push(0, 9, 5, 2, "Push"), drawn(6, 9, 5, 2, "Drawn", nullptr, HuxButton::k3D);
    drawn.SetOSDraw(0);
    first.bordered = 1;
    second.bordered = 1;
    for (HuxWindowObject* object : {&first, &second, &plain, static_cast<HuxWindowObject*>(&push),
                                    static_cast<HuxWindowObject*>(&drawn)}) {
      object->parent = &parent;
      HuxEventStruct make(S_MAKE_NATIVE_WINDOW, 0);
      object->HandleEvent(make);
      EXPECT_NE(object->osHandle, nullptr);
    }
    for (HuxWindowObject* object : {&first, &second, &plain, static_cast<HuxWindowObject*>(&push),
                                    static_cast<HuxWindowObject*>(&drawn)}) {
      HuxEventStruct release(S_RELEASE_NATIVE_WINDOW, 0);
      object->HandleEvent(release);
    }
    parent.osHandle = nullptr;
    DestroyWindow(frame);
  }

  HuxPlatformState saved;
};

TEST_F(Library3D, IsCalledAtStartForEachBorderedObjectAndEveryButtonAndAtExit) {
  {
    HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
    const HuxPlatformState& state = HuxGetPlatformState();
    ASSERT_NE(state.library3D, nullptr) << "the stand-in library was not loaded";
    EXPECT_EQ(state.controls3D, 1);
    EXPECT_TRUE(state.LibraryInUse());
    MakeWindows();
  }
  EXPECT_EQ(LoggedCalls(), (std::vector<int>{12, 5, 16, 3, 3, 3, 3, 13}));
  EXPECT_EQ(GetModuleHandleA("ctl3d32.dll"), nullptr) << "freed at exit";
}

// The same library without its ordinal 16.
class LibraryLacking : public Library3D {};

TEST_F(LibraryLacking, AnEntryPointIsFreedAndNeverCalled) {
  {
    HuxMSWindowsApp platform(GetModuleHandleA(nullptr));
    const HuxPlatformState& state = HuxGetPlatformState();
    EXPECT_EQ(state.library3D, nullptr);
    EXPECT_EQ(state.controls3D, 0);
    EXPECT_FALSE(state.LibraryInUse());
    EXPECT_EQ(GetModuleHandleA("ctl3d32.dll"), nullptr);
    MakeWindows();
  }
  EXPECT_TRUE(LoggedCalls().empty());
}

}  // namespace
