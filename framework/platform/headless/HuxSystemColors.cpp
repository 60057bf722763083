// Headless: no system colours. Each number answers a colour of its own
// (0x5C00 plus the number), so tests can tell which one was taken.
#include "objects/HuxSystemColors.hpp"

uint32_t HuxGetSystemColor(int32_t index) { return 0x5C00u + static_cast<uint32_t>(index); }
