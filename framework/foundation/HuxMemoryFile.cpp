/*
 * Keeps a file's bytes in one growing heap block. Reads and writes share a single position, and 0
 * <= position <= length <= capacity holds between calls. Writing and filling both obtain room from
 * Reserve before they touch the bytes.
 */
#include "foundation/HuxMemoryFile.hpp"

#include <cstdlib>
#include <cstring>

HuxMemoryFile::HuxMemoryFile() : HuxMemoryFile(HUX_FILE_READ_WRITE) {}

HuxMemoryFile::HuxMemoryFile(uint16_t fileMode) : HuxFile(fileMode) {
  buffer = static_cast<uint8_t*>(std::malloc(initialCapacity));
  // When the allocation fails the capacity stays 0; Reserve then tries again later, since realloc
  // of a null pointer allocates.
  if (buffer != nullptr) capacity = initialCapacity;
}

HuxMemoryFile::~HuxMemoryFile() { std::free(buffer); }

bool HuxMemoryFile::Reserve(int64_t needed) {
  if (needed <= capacity) return true;
  if (needed > INT32_MAX) return false;
  // Doubling in 64 bits cannot overflow here: from 60, a need of 200 gives 120, then 240.
  int64_t grown = capacity > 0 ? capacity : initialCapacity;
  while (grown < needed) grown *= 2;
  if (grown > INT32_MAX) grown = needed;  // the last doubling would not fit an i32
  // realloc moves the held bytes (a large block by remapping its pages).
  auto* moved = static_cast<uint8_t*>(std::realloc(buffer, static_cast<size_t>(grown)));
  // A failed realloc leaves the old block valid, so buffer is replaced only after success.
  if (moved == nullptr) return false;
  buffer = moved;
  capacity = static_cast<int32_t>(grown);
  return true;
}

int32_t HuxMemoryFile::Seek(int32_t offset, int32_t origin) {
  int64_t from;
  switch (origin) {
    case 0: from = 0; break;
    case 1: from = position; break;
    case 2: from = length; break;
    default: error = HUX_FILE_ERROR_SEEK; return -1;
  }
  int64_t target = from + offset;
  position = static_cast<int32_t>(target < 0 ? 0 : target > length ? length : target);
  return 0;
}

int32_t HuxMemoryFile::ReadData(void* data, int32_t size) {
  if (data == nullptr || size <= 0) return 0;
  // A read near the end is cut short: with length 10 and position 8, a request for 5 gives 2.
  int32_t count = length - position < size ? length - position : size;
  if (count <= 0) return 0;
  std::memcpy(data, buffer + position, static_cast<size_t>(count));
  position += count;
  return count;
}

int32_t HuxMemoryFile::WriteData(const void* data, int32_t size) {
  if (size == 0) return 0;
  int64_t end = static_cast<int64_t>(position) + size;
  if (data == nullptr || size < 0 || !Reserve(end)) {
    error = HUX_FILE_ERROR_WRITE;
    return 0;
  }
  std::memcpy(buffer + position, data, static_cast<size_t>(size));
  position = static_cast<int32_t>(end);
  if (position > length) length = position;
  return size;
}

void HuxMemoryFile::Reset() { position = length = 0; }

bool HuxMemoryFile::Fill(HuxFile* source, int32_t offset, int32_t count) {
  length = position = 0;
  if (source == nullptr || offset < 0 || count < 0) return false;
  if (count == 0) return true;
  if (!Reserve(count) || source->Seek(offset, 0) != 0) return false;
  // The length is still 0 here, so a short read leaves the file empty.
  if (source->ReadData(buffer, count) != count) return false;
  length = count;
  return true;
}
