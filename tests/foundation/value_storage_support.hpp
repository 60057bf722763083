// Helpers for the tests of value objects kept in a real storage data file:
// written through a persistence, saved and opened again, read back, and
// records put in place byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "file_test_support.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "storage_test_support.hpp"

namespace valuetest {

using storagetest::VrnBuilder;

class StoredValues {
 public:
  StoredValues() : fileName(temp.Path("values.vrn")) {
    storage.reset(new HuxStorage(fileName.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE));
  }

  // Answers the object's Write; the object's error must agree.
  int32_t Write(HuxData& data) {
    HuxDataPersistence persistence(storage.get());
    int32_t answer = data.Write(&persistence);
    EXPECT_EQ(data.error, answer);
    return answer;
  }

  // Saves the data file and opens it again for reading only.
  void SaveAndReopen() {
    ASSERT_EQ(storage->Save(0), 0);
    storage.reset();
    storage.reset(new HuxStorage(fileName.c_str(), HUX_STORAGE_READ));
    ASSERT_EQ(storage->error, 0);
  }

  // The object made by the class's read function, as a persistence reading
  // the data file would make it.
  template <typename T>
  std::unique_ptr<T> Read(const char* name) {
    HuxDataPersistence persistence(storage.get());
    HuxData* data = T::Read(name, &persistence);
    EXPECT_EQ(persistence.level, 0);
    return std::unique_ptr<T>(static_cast<T*>(data));
  }

  // Puts the bytes where an object of that class and level type named so
  // keeps its record, exactly as its own Write would open the stream.
  void WriteRecord(const char* className, int16_t classID, int32_t type, const char* name,
                   const std::string& bytes) {
    HuxDataPersistence persistence(storage.get());
    persistence.PushLevel(className, classID, type);
    ASSERT_EQ(persistence.OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    persistence.GetCurrentStream()->WriteData(bytes.data(), static_cast<int32_t>(bytes.size()));
    persistence.PopLevel();
    ASSERT_EQ(persistence.error, 0);
  }

  std::optional<std::string> Bytes(const std::string& path) {
    return storagetest::ReadStream(*storage, path);
  }

  filetest::TempDirectory temp;
  std::string fileName;
  std::unique_ptr<HuxStorage> storage;
};

// Little-endian 32-bit values.
inline std::string I32s(std::initializer_list<int32_t> values) {
  VrnBuilder b;
  for (int32_t v : values) b.I32(v);
  return b.bytes;
}

}  // namespace valuetest
