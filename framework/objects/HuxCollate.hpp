// The text order of sorted lists: bytes compared as unsigned values, an
// empty (or null) text before every other.
#pragma once

#include <cstdint>

int32_t CollateCompare(const char* a, const char* b);
