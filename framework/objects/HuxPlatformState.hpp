// The facts of the system the program runs on, read once and shared by every
// native half: which platform and version, and how 3-D controls are drawn.
// The record is read from the system the first time it is asked for; tests
// put another in its place to reach platforms the test system never reports.
// Beside the facts it keeps the pointer's state the native halves share
// while the program runs: a pending drag and the pointer-leave timer.
#pragma once

#include <cstdint>

struct HuxPlatformState {
  void* instance = nullptr;  // the program's instance handle
  // 1 Win32s, 2 Windows 95, 3 Windows NT; 0 for any other platform.
  int32_t kind = 0;
  // major x 100 + (minor mod 100): Windows NT 3.51 gives 351.
  int32_t version = 0;
  // 1 when the system draws 3-D controls itself.
  uint8_t systemDraws3D = 0;
  // 1 when 3-D controls are drawn at all, by the system or by the library.
  uint8_t controls3D = 0;
  // The 3-D control library, or null when none is loaded.
  void* library3D = nullptr;

  // The library's entry point 3: given each new native window of a bordered
  // object or a button while the library is in use. A stdcall function of
  // one handle; null when the library has none.
  void* library3DEntry3 = nullptr;

  // A button went down on a draggable object and the pointer has not yet
  // moved far enough to drag; the press in client pixels.
  uint8_t dragPending = 0;
  int16_t dragStartX = 0;
  int16_t dragStartY = 0;
  // The system's identifier of the running pointer-leave timer; 0 for none.
  uintptr_t pointerLeaveTimer = 0;

  // The library draws the controls: 3-D drawing is on, the system's is not.
  bool LibraryInUse() const { return controls3D != 0 && systemDraws3D == 0; }
};

// The record for a system's platform identifier (0 Win32s, 1 Windows 95,
// 2 Windows NT) and version numbers; no library is loaded here, so 3-D
// controls are drawn only when the system draws them.
HuxPlatformState HuxMakePlatformState(void* instance, uint32_t platformId, uint32_t major,
                                      uint32_t minor);

// The record in effect, read from the system on first use.
const HuxPlatformState& HuxGetPlatformState();
// The record in effect, for the pointer's state to change.
HuxPlatformState& HuxChangePlatformState();
// Puts a record in place of the system's (tests); answers the one it replaced.
HuxPlatformState HuxSetPlatformState(const HuxPlatformState& state);

// Native half: framework/platform/HuxPlatformState.cpp (GetVersionExA) and
// the headless stand-in's fixed Windows NT 10.0.
HuxPlatformState HuxReadPlatformState();
