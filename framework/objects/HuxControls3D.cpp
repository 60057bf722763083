/*
 * Settles whether controls are drawn in 3-D, loading a helper library where the system does not do
 * so itself. The start records the outcome in the platform state. The entry points it answers are
 * to be kept for the stop, which does nothing without them.
 */
#include "objects/HuxControls3D.hpp"

void* HuxControls3D::Entry(int ordinal) const {
  for (int i = 0; i < 5; ++i)
    if (kControls3DOrdinals[i] == ordinal) return entries[i];
  return nullptr;
}

HuxControls3D HuxStartControls3D(HuxPlatformState& state, const HuxLibraryCalls& calls) {
  HuxControls3D found;
  state.library3D = nullptr;
  state.library3DEntry3 = nullptr;
  if (state.systemDraws3D != 0) {
    state.controls3D = 1;
    return found;
  }
  state.controls3D = 0;
  void* library = calls.load("ctl3d32.dll");
  if (library == nullptr) return found;
  for (int i = 0; i < 5; ++i) {
    found.entries[i] = calls.entry(library, kControls3DOrdinals[i]);
    // A library without one of them is not the one the program knows.
    if (found.entries[i] == nullptr) {
      // Answers a fresh, empty set, so no entry point of the freed library gets out.
      calls.release(library);
      return HuxControls3D();
    }
  }
  found.library = library;
  state.library3D = library;
  calls.call(found.Entry(12), 12, state.instance);
  // Only a non-zero answer turns 3-D on; otherwise the library stays recorded but the flag stays
  // 0.
  if (calls.call(found.Entry(5), 5, nullptr) != 0) {
    state.controls3D = 1;
    calls.call(found.Entry(16), 16, state.instance);
    state.library3DEntry3 = found.Entry(3);
  }
  return found;
}

void HuxStopControls3D(const HuxPlatformState& state, const HuxControls3D& library,
                       const HuxLibraryCalls& calls) {
  if (!state.LibraryInUse() || library.library == nullptr) return;
  calls.call(library.Entry(13), 13, state.instance);
  calls.release(library.library);
}
