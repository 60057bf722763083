// One stream of a storage, held wholly in memory while it is open. The
// storage writes it back when it is closed (HuxStorage::CloseObject).
#pragma once

#include <cstdint>

#include "foundation/HuxFile.hpp"

class HuxDirectoryElement;
class HuxStorage;

class HuxStorageFile : public HuxFile {
 public:
  static constexpr int32_t initialCapacity = 60;

  uint8_t modified = 0;   // set by every non-empty write
  uint8_t* buffer = nullptr;
  int32_t capacity = 0;
  int32_t length = 0;
  int32_t position = 0;   // always from 0 to length
  // The entry whose data it holds; null once that entry was removed or
  // replaced, or its storage destroyed, so that closing writes nothing.
  HuxDirectoryElement* entry = nullptr;

  // An empty stream of the entry, known to the storage until it is deleted.
  HuxStorageFile(uint16_t mode, HuxDirectoryElement* entry, HuxStorage* storage);
  ~HuxStorageFile() override;

  // Replaces the bytes with count bytes of the source from offset; false
  // (and the stream left empty) when they cannot all be read.
  bool Fill(HuxFile* source, int32_t offset, int32_t count);

  int32_t GetLength() override { return length; }
  // Clamps the new position to 0 to length; origins other than 0, 1 and 2
  // are refused with error 15.
  int32_t Seek(int32_t offset, int32_t origin) override;
  int32_t Tell() override { return position; }
  int32_t ReadData(void* data, int32_t size) override;
  // A write that would pass 2 GiB or cannot get memory writes nothing and
  // sets error 17.
  int32_t WriteData(const void* data, int32_t size) override;

 private:
  friend class HuxStorage;
  HuxStorage* storage;  // null once the storage is gone

  bool Reserve(int32_t needed);
};
