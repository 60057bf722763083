// The platform record's rules, the same on every platform; only the reading
// of the version numbers is native.
#include "objects/HuxPlatformState.hpp"

namespace {

HuxPlatformState current;
bool known = false;

int32_t KindOf(uint32_t platformId) {
  switch (platformId) {
    case 0: return 1;  // Win32s
    case 1: return 2;  // Windows 95
    case 2: return 3;  // Windows NT
    default: return 0;
  }
}

// Windows 95; Windows NT 3.51 on; Win32s 1.03 on.
bool SystemDraws3D(int32_t kind, int32_t version) {
  return kind == 2 || (kind == 3 && version >= 351) || (kind == 1 && version >= 103);
}

}  // namespace

HuxPlatformState HuxMakePlatformState(void* instance, uint32_t platformId, uint32_t major,
                                      uint32_t minor) {
  HuxPlatformState state;
  state.instance = instance;
  state.kind = KindOf(platformId);
  state.version = static_cast<int32_t>(major * 100 + minor % 100);
  state.systemDraws3D = SystemDraws3D(state.kind, state.version) ? 1 : 0;
  state.controls3D = state.systemDraws3D;
  return state;
}

const HuxPlatformState& HuxGetPlatformState() { return HuxChangePlatformState(); }

HuxPlatformState& HuxChangePlatformState() {
  if (!known) {
    current = HuxReadPlatformState();
    known = true;
  }
  return current;
}

HuxPlatformState HuxSetPlatformState(const HuxPlatformState& state) {
  HuxPlatformState previous = HuxGetPlatformState();
  current = state;
  return previous;
}
