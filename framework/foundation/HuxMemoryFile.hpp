// A file in memory that grows as it is written: the template passes read and
// write through it, and every stream of a storage is one while it is open.
// The buffer starts at 60 bytes and doubles when a write does not fit.
#pragma once

#include <cstdint>

#include "foundation/HuxFile.hpp"

class HuxMemoryFile : public HuxFile {
 public:
  static constexpr int32_t initialCapacity = 60;

  uint8_t* buffer = nullptr;  // owned
  int32_t capacity = 0;       // 60 when made
  int32_t length = 0;         // bytes held
  int32_t position = 0;       // always from 0 to length

  HuxMemoryFile();
  ~HuxMemoryFile() override;

  int32_t GetLength() override { return length; }
  // The new position is clamped to 0 .. length; answers 0 (-1 and error 15
  // for an unknown origin).
  int32_t Seek(int32_t offset, int32_t origin) override;
  int32_t Tell() override { return position; }
  int32_t ReadData(void* data, int32_t size) override;
  // Answers size; 0 and error 17 when the bytes cannot be held, the write
  // would pass 2 GiB or no memory is left (the file is then as it was).
  int32_t WriteData(const void* data, int32_t size) override;

  void Reset();  // empty again; the buffer stays
  // Replaces the bytes with count bytes of the source from offset, in one
  // read; false (and the file left empty) when they cannot all be read.
  bool Fill(HuxFile* source, int32_t offset, int32_t count);

 protected:
  explicit HuxMemoryFile(uint16_t fileMode);
  // Room for needed bytes, doubling; false when there is none.
  bool Reserve(int64_t needed);
};
