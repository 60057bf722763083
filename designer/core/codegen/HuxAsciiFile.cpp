#include "core/codegen/HuxAsciiFile.hpp"

#include <cstring>
#include <string>

int32_t HuxAsciiFile::WriteData(const void* buffer, int32_t) {
  if (buffer == nullptr) return HuxDiskFile::WriteData(buffer, -1);
  // The runs between carriage returns are put together and written in one
  // piece, since a generated source has many short lines.
  const char* text = static_cast<const char*>(buffer);
  std::string runs;
  runs.reserve(std::strlen(text));
  while (*text != '\0') {
    const size_t run = std::strcspn(text, "\r");
    runs.append(text, run);
    text += run;
    if (*text == '\r') ++text;
  }
  return HuxDiskFile::WriteData(runs.data(), static_cast<int32_t>(runs.size()));
}
