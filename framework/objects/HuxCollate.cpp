#include "objects/HuxCollate.hpp"

#include <cstring>

int32_t CollateCompare(const char* a, const char* b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  // strcmp orders by unsigned bytes, and the empty text first.
  return std::strcmp(a, b);
}
