#include "foundation/HuxStorageFile.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxStorage.hpp"

HuxStorageFile::HuxStorageFile(uint16_t fileMode, HuxDirectoryElement* owner,
                               HuxStorage* holder)
    : HuxMemoryFile(fileMode), entry(owner), storage(holder) {
  if (storage != nullptr) storage->AttachStream(this);
}

HuxStorageFile::~HuxStorageFile() {
  if (storage != nullptr) storage->DetachStream(this);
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

int32_t HuxStorageFile::WriteData(const void* data, int32_t size) {
  int32_t written = HuxMemoryFile::WriteData(data, size);
  if (written > 0) modified = 1;
  return written;
}
