#include "core/persistence/DesignerNames.hpp"

#include <cstring>

bool IsSingleEntryName(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strchr(name, '~') == nullptr;
}
