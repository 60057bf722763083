// Headless stand-in: always Windows NT 10.0, which draws 3-D controls itself.
#include "objects/HuxPlatformState.hpp"

HuxPlatformState HuxReadPlatformState() { return HuxMakePlatformState(nullptr, 2, 10, 0); }
