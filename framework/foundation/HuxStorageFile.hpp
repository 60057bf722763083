// One stream of a storage, held wholly in memory while it is open. The
// storage writes it back when it is closed (HuxStorage::CloseObject).
#pragma once

#include <cstdint>

#include "foundation/HuxMemoryFile.hpp"

class HuxDirectoryElement;
class HuxStorage;

class HuxStorageFile : public HuxMemoryFile {
 public:
  uint8_t modified = 0;   // set by every non-empty write
  // The entry whose data it holds; null once that entry was removed or
  // replaced, or its storage destroyed, so that closing writes nothing.
  HuxDirectoryElement* entry = nullptr;

  // An empty stream of the entry, known to the storage until it is deleted.
  HuxStorageFile(uint16_t mode, HuxDirectoryElement* entry, HuxStorage* storage);
  ~HuxStorageFile() override;

  // The memory file's write, marking the stream modified.
  int32_t WriteData(const void* data, int32_t size) override;

 private:
  friend class HuxStorage;
  HuxStorage* storage;  // null once the storage is gone
};
