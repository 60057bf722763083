// The optional 3-D control library: loaded only where the system does not
// draw 3-D controls itself, reached by ordinals, and used only when it has
// all five entry points.
#pragma once

#include <cstdint>

#include "objects/HuxPlatformState.hpp"

// Its entry points in the order they are taken.
constexpr int kControls3DOrdinals[5] = {12, 5, 16, 13, 3};

// The system calls the library is reached through (LoadLibraryA,
// GetProcAddress by ordinal, FreeLibrary, and a call of an entry point with
// the argument that ordinal takes: none for 5, a handle for the others).
struct HuxLibraryCalls {
  void* (*load)(const char* name);
  void* (*entry)(void* library, int ordinal);
  void (*release)(void* library);
  int32_t (*call)(void* entry, int ordinal, void* argument);
};

struct HuxControls3D {
  void* library = nullptr;
  void* entries[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // in ordinal order above
  void* Entry(int ordinal) const;
};

// Sets the state's 3-D flag and library from the system's drawing and what
// the library answers; answers the library's entry points (none when no
// library is used).
HuxControls3D HuxStartControls3D(HuxPlatformState& state, const HuxLibraryCalls& calls);
// While the library is in use: its ordinal 13 with the instance, then it is
// freed. A library that turned 3-D drawing down stays loaded.
void HuxStopControls3D(const HuxPlatformState& state, const HuxControls3D& library,
                       const HuxLibraryCalls& calls);
