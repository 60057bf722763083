/*
 * Registers an in-memory stream with its storage on construction, unregisters it on destruction,
 * and notes in between whether bytes were written.
 */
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

int32_t HuxStorageFile::WriteData(const void* data, int32_t size) {
  int32_t written = HuxMemoryFile::WriteData(data, size);
  // A failed or empty write leaves the flag alone, so an earlier successful one still counts.
  if (written > 0) modified = 1;
  return written;
}
