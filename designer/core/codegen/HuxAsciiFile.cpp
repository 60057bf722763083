#include "core/codegen/HuxAsciiFile.hpp"

#include <cstring>

int32_t HuxAsciiFile::WriteData(const void* buffer, int32_t) {
  if (buffer == nullptr) return HuxDiskFile::WriteData(buffer, -1);
  // The runs between carriage returns are gathered into blocks, one write a
  // block, since a generated source has many short lines.
  char block[16384];
  size_t used = 0;
  int32_t written = 0;
  auto flush = [&]() {
    const int32_t moved = used > 0 ? HuxDiskFile::WriteData(block, static_cast<int32_t>(used)) : 0;
    written += moved;
    const bool whole = moved == static_cast<int32_t>(used);
    used = 0;
    return whole;
  };
  const char* text = static_cast<const char*>(buffer);
  while (*text != '\0') {
    size_t run = std::strcspn(text, "\r");
    while (run > 0) {
      const size_t take = run < sizeof block - used ? run : sizeof block - used;
      std::memcpy(block + used, text, take);
      used += take;
      text += take;
      run -= take;
      if (used == sizeof block && !flush()) return written;
    }
    if (*text == '\r') ++text;
  }
  flush();
  return written;
}
