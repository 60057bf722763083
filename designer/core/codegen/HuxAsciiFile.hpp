// A disk file for generated sources: opened to read and write and emptied,
// neither raw nor text. Its WriteData takes a NUL-terminated text and drops
// every carriage return, so that each line end comes out as the system's.
#pragma once

#include <cstdint>

#include "foundation/HuxDiskFile.hpp"

class HuxAsciiFile : public HuxDiskFile {
 public:
  static constexpr uint16_t openMode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE;

  explicit HuxAsciiFile(const char* name) : HuxDiskFile(name, openMode) {}

  // The size is ignored: the buffer is a NUL-terminated text. Answers the
  // bytes written (carriage returns not counted).
  int32_t WriteData(const void* buffer, int32_t size) override;
};
