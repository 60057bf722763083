#include "foundation/HuxStorageFile.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxStorage.hpp"

HuxStorageFile::HuxStorageFile(uint16_t fileMode, HuxDirectoryElement* owner,
                               HuxStorage* holder)
    : HuxFile(fileMode), entry(owner), storage(holder) {
  buffer = static_cast<uint8_t*>(std::malloc(initialCapacity));
  if (buffer != nullptr) capacity = initialCapacity;
  if (storage != nullptr) storage->AttachStream(this);
}

HuxStorageFile::~HuxStorageFile() {
  if (storage != nullptr) storage->DetachStream(this);
  std::free(buffer);
}

bool HuxStorageFile::Reserve(int32_t needed) {
  if (needed <= capacity) return true;
  int32_t grown = capacity > 0 ? capacity : initialCapacity;
  while (grown < needed) grown = grown > INT32_MAX / 2 ? needed : grown * 2;
  auto* larger = static_cast<uint8_t*>(std::realloc(buffer, static_cast<size_t>(grown)));
  if (larger == nullptr) return false;
  buffer = larger;
  capacity = grown;
  return true;
}

bool HuxStorageFile::Fill(HuxFile* source, int32_t offset, int32_t count) {
  length = position = 0;
  if (source == nullptr || offset < 0 || count < 0) return false;
  if (count == 0) return true;
  if (!Reserve(count) || source->Seek(offset, 0) != 0) return false;
  if (source->ReadData(buffer, count) != count) return false;
  length = count;
  return true;
}

int32_t HuxStorageFile::Seek(int32_t offset, int32_t origin) {
  int64_t base;
  switch (origin) {
    case 0: base = 0; break;
    case 1: base = position; break;
    case 2: base = length; break;
    default:
      error = HUX_FILE_ERROR_SEEK;
      return -1;
  }
  int64_t target = base + offset;
  if (target < 0) target = 0;
  if (target > length) target = length;
  position = static_cast<int32_t>(target);
  return 0;
}

int32_t HuxStorageFile::ReadData(void* data, int32_t size) {
  if (data == nullptr || size <= 0) return 0;
  int32_t available = length - position;
  int32_t moved = size < available ? size : available;
  if (moved <= 0) return 0;
  std::memcpy(data, buffer + position, static_cast<size_t>(moved));
  position += moved;
  return moved;
}

int32_t HuxStorageFile::WriteData(const void* data, int32_t size) {
  if (size == 0) return 0;
  if (data == nullptr || size < 0 || size > INT32_MAX - position || !Reserve(position + size)) {
    error = HUX_FILE_ERROR_WRITE;
    return 0;
  }
  std::memcpy(buffer + position, data, static_cast<size_t>(size));
  position += size;
  if (position > length) length = position;
  modified = 1;
  return size;
}
