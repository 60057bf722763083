// Headless stand-in: the same hooks as on MS-Windows.
#include "foundation/HuxMouseData.hpp"

int32_t HuxMouseStruct::ResetOSHandles() { return 0; }

int32_t HuxMouseStruct::CopyOSHandles(const HuxMouseStruct&) { return 0; }
