#include "core/codegen/HuxAsciiFile.hpp"

#include <cstring>

int32_t HuxAsciiFile::WriteData(const void* buffer, int32_t) {
  if (buffer == nullptr) return HuxDiskFile::WriteData(buffer, -1);
  const char* text = static_cast<const char*>(buffer);
  int32_t written = 0;
  while (*text != '\0') {
    const size_t run = std::strcspn(text, "\r");
    if (run > 0) {
      const int32_t moved = HuxDiskFile::WriteData(text, static_cast<int32_t>(run));
      written += moved;
      if (moved < static_cast<int32_t>(run)) return written;
    }
    text += run;
    if (*text == '\r') ++text;
  }
  return written;
}
