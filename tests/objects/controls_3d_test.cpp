// Whether the 3-D control library is loaded, what it is asked, and that a
// library without all its entry points is let go.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "objects/HuxControls3D.hpp"

namespace {

// A pretend library: which calls reached it, what ordinal 5 answers and
// which ordinal it lacks.
struct FakeLibrary {
  // Holds the calls in order: "load" with the name, the number of each ordinal called, and "free".
  // Looking up an entry point is not noted.
  std::vector<std::string> calls;
  int32_t enabledAnswer = 1;
  int missingOrdinal = 0;
  bool loads = true;
  // Counts only loads that succeed, while a failed try still appears in calls.
  int loaded = 0;
  int released = 0;
};
// The callbacks in kCalls capture nothing, so they reach the current test's library through this
// pointer, which the fixture sets and clears.
FakeLibrary* fake = nullptr;
char libraryHandle;
// Each entry point is the address of its ordinal's slot.
char entryPoints[17];
void* const kInstance = &entryPoints[0];

// In order: load the library, find an entry point, free the library, call an entry point.
const HuxLibraryCalls kCalls = {
    [](const char* name) -> void* {
      fake->calls.push_back(std::string("load ") + name);
      if (!fake->loads) return nullptr;
      ++fake->loaded;
      return &libraryHandle;
    },
    [](void*, int ordinal) -> void* {
      // The slots run from 0 to 16, so the highest ordinal called here, 16, still has an address
      // of its own.
      return ordinal == fake->missingOrdinal ? nullptr : &entryPoints[ordinal];
    },
    [](void*) {
      fake->calls.push_back("free");
      ++fake->released;
    },
    [](void* entry, int ordinal, void* argument) -> int32_t {
      EXPECT_EQ(entry, &entryPoints[ordinal]);
      // Ordinal 5 is called without an argument, and the others get the program's instance.
      EXPECT_EQ(argument, ordinal == 5 ? nullptr : kInstance) << ordinal;
      fake->calls.push_back(std::to_string(ordinal));
      return ordinal == 5 ? fake->enabledAnswer : 0;
    },
};

class Controls3D : public ::testing::Test {
 protected:
  FakeLibrary library;
  Controls3D() { fake = &library; }
  ~Controls3D() override { fake = nullptr; }

  static HuxPlatformState Platform(uint32_t id, uint32_t major, uint32_t minor) {
    return HuxMakePlatformState(kInstance, id, major, minor);
  }
};

TEST_F(Controls3D, OnlySystemsThatDoNotDrawThemLoadTheLibrary) {
  struct Case {
    const char* name;
    uint32_t id, major, minor;
    bool loads;
  };
  const Case cases[] = {
      {"Windows NT 3.51", 2, 3, 51, false}, {"Windows NT 3.50", 2, 3, 50, true},
      {"Windows 95", 1, 4, 0, false},       {"Win32s 1.02", 0, 1, 2, true},
      {"Win32s 1.03", 0, 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning resets the fake in place, so its address stays the same and the global pointer
    // remains valid.
    library = FakeLibrary();
    HuxPlatformState state = Platform(c.id, c.major, c.minor);
    HuxControls3D entries = HuxStartControls3D(state, kCalls);
    // The value is 1 in every row, whether the system draws the controls itself or the library
    // does. LibraryInUse tells the two apart.
    EXPECT_EQ(state.controls3D, 1);
    EXPECT_EQ(library.loaded, c.loads ? 1 : 0);
    EXPECT_EQ(state.LibraryInUse(), c.loads);
    EXPECT_EQ(entries.library != nullptr, c.loads);
    HuxStopControls3D(state, entries, kCalls);
    if (c.loads)
      EXPECT_EQ(library.calls, (std::vector<std::string>{"load ctl3d32.dll", "12", "5", "16", "13", "free"}));
    else
      EXPECT_TRUE(library.calls.empty());
  }
}

// Ordinal 5 answering 0 ends the start early: 16 is not called, nor is 13 at the stop, which pairs
// with a start that went through. The library is not freed either.
TEST_F(Controls3D, ALibraryThatTurnsDrawingDownIsKeptButNotUsed) {
  library.enabledAnswer = 0;
  HuxPlatformState state = Platform(2, 3, 50);
  HuxControls3D entries = HuxStartControls3D(state, kCalls);
  EXPECT_EQ(state.controls3D, 0);
  EXPECT_FALSE(state.LibraryInUse());
  EXPECT_EQ(state.library3DEntry3, nullptr);
  HuxStopControls3D(state, entries, kCalls);
  EXPECT_EQ(library.calls, (std::vector<std::string>{"load ctl3d32.dll", "12", "5"}));
  EXPECT_EQ(library.released, 0);
}

// Each ordinal is left out in turn. The log must go straight from load to free, so every entry
// point has to be found before the first is called. Both pointers in the state are null
// afterwards, and stopping must not free the library again.
TEST_F(Controls3D, ALibraryLackingAnEntryPointIsFreedAndNeverCalled) {
  for (int missing : kControls3DOrdinals) {
    SCOPED_TRACE(missing);
    library = FakeLibrary();
    library.missingOrdinal = missing;
    HuxPlatformState state = Platform(2, 3, 50);
    HuxControls3D entries = HuxStartControls3D(state, kCalls);
    EXPECT_EQ(state.controls3D, 0);
    EXPECT_EQ(state.library3D, nullptr);
    EXPECT_EQ(state.library3DEntry3, nullptr);
    EXPECT_EQ(entries.library, nullptr);
    HuxStopControls3D(state, entries, kCalls);
    EXPECT_EQ(library.calls, (std::vector<std::string>{"load ctl3d32.dll", "free"}));
  }
}

TEST_F(Controls3D, NoLibraryMeansPlainControls) {
  library.loads = false;
  HuxPlatformState state = Platform(2, 3, 50);
  HuxControls3D entries = HuxStartControls3D(state, kCalls);
  EXPECT_EQ(state.controls3D, 0);
  EXPECT_EQ(state.library3D, nullptr);
  HuxStopControls3D(state, entries, kCalls);
  // A load that failed gave no handle, so there is nothing to free at the stop.
  EXPECT_EQ(library.released, 0);
}

TEST_F(Controls3D, TheWindowEntryIsOrdinalThree) {
  HuxPlatformState state = Platform(2, 3, 50);
  HuxControls3D entries = HuxStartControls3D(state, kCalls);
  // Checked before the stop, while the library is in use. The slot's address shows that the entry
  // was looked up under ordinal 3 and not another.
  EXPECT_EQ(state.library3DEntry3, &entryPoints[3]);
  EXPECT_EQ(state.library3D, &libraryHandle);
  HuxStopControls3D(state, entries, kCalls);
}

}  // namespace
