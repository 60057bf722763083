// The platform and version as the system reports them.
#include "objects/HuxPlatformState.hpp"

#include "platform/HuxWindows.hpp"

HuxPlatformState HuxReadPlatformState() {
  static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record the system fills");
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  // A system that cannot tell is no platform the program knows.
  if (GetVersionExA(&info) == 0) info.dwPlatformId = 0xFFFFFFFF;
  return HuxMakePlatformState(GetModuleHandleA(nullptr), info.dwPlatformId, info.dwMajorVersion,
                              info.dwMinorVersion);
}
