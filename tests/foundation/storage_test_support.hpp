// Helpers for the storage tests: data files built byte by byte, streams
// written and read in one call, and the temporary files left in a directory.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStorageFile.hpp"

namespace storagetest {

namespace fs = filetest::fs;

// A data file built by hand, little-endian.
class VrnBuilder {
 public:
  std::string bytes;

  VrnBuilder& U8(uint8_t value) {
    bytes += static_cast<char>(value);
    return *this;
  }
  VrnBuilder& U16(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  VrnBuilder& I32(int32_t value) {
    auto raw = static_cast<uint32_t>(value);
    return U16(raw & 0xFFFF).U16(raw >> 16);
  }
  VrnBuilder& Text(const std::string& text) {
    U16(static_cast<uint16_t>(text.size()));
    bytes += text;
    return *this;
  }
  VrnBuilder& Raw(const std::string& raw) {
    bytes += raw;
    return *this;
  }
  // Signature, versions, magic number and the tree offset.
  VrnBuilder& Header(int32_t treeOffset, uint8_t major = 5, uint8_t minor = 0,
                     uint16_t magic = 1455) {
    std::string signature = std::string("Vorn Data File Version 5.0") + '\x1A';
    signature.resize(64, '\0');
    bytes += signature;
    return U8(major).U8(minor).U16(magic).I32(treeOffset);
  }
  // One entry record without its children and without the end of its list.
  VrnBuilder& Record(const std::string& name, const std::string& stringID, uint16_t numberID,
                     int32_t offset, int32_t length, uint16_t flags) {
    return Text(name).Text(stringID).U16(numberID).I32(offset).I32(length).U16(flags);
  }
  VrnBuilder& End() { return U16(0); }
  int32_t Size() const { return static_cast<int32_t>(bytes.size()); }
};

// A sound file: the stream "~d~s" holding "hello", in directory "d".
inline std::string SmallFile() {
  VrnBuilder b;
  b.Header(77).Raw("hello");
  b.Record("~", "", 0, -1, 0, 1);
  b.Record("d", "tag", 7, -1, 0, 1);
  b.Record("s", "", 0, 72, 5, 0).End();
  b.End();
  b.End();
  return b.bytes;
}

inline std::vector<uint8_t> ToBytes(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The names of the VTMP files in the directory.
inline std::vector<std::string> TempFilesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(directory)) {
    std::string name = item.path().filename().string();
    if (name.rfind("VTMP", 0) == 0) names.push_back(name);
  }
  return names;
}

// Writes the text as the stream at the path (mode 6: create); true when it
// was closed without error.
inline bool WriteStream(HuxStorage& storage, const std::string& path, const std::string& text,
                        uint16_t mode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE) {
  HuxFile* file = storage.OpenObject(path.c_str(), mode, nullptr, 0);
  if (file == nullptr) return false;
  file->WriteData(text.data(), static_cast<int32_t>(text.size()));
  return storage.CloseObject(file) == 0;
}

// The bytes of the stream at the path, or nothing when it does not open.
inline std::optional<std::string> ReadStream(HuxStorage& storage, const std::string& path) {
  HuxFile* file = storage.OpenObject(path.c_str(), HUX_FILE_READ, nullptr, 0);
  if (file == nullptr) return std::nullopt;
  std::string text(static_cast<size_t>(file->GetLength()), '\0');
  if (!text.empty()) file->ReadData(&text[0], static_cast<int32_t>(text.size()));
  storage.CloseObject(file);
  return text;
}

// The names of the entries that match the pattern, in their order.
inline std::vector<std::string> FindNames(HuxStorage& storage, const std::string& pattern,
                                          const char* stringID = nullptr, int16_t numberID = 0) {
  std::vector<std::string> names;
  HuxFindStruct record;
  for (int32_t found = storage.FindFirstEntry(&record, pattern.c_str(), stringID, numberID);
       found == 0; found = storage.FindNextEntry(&record, pattern.c_str(), stringID, numberID))
    names.push_back(record.name);
  storage.EndFind(&record);
  return names;
}

}  // namespace storagetest
