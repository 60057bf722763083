// Small BMP files made by the tests: a well-formed file of a bit count and
// size, whose header fields a test may change before it is written out.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace bmptest {

struct BmpFields {
  uint16_t signature = 0x4D42;
  uint32_t fileSize = 0;  // 0: the real size
  uint32_t dataOffset = 0;  // 0: right after the colour table
  uint32_t headerSize = 40;
  int32_t width = 2;
  int32_t height = 2;
  uint16_t planes = 1;
  uint16_t bitsPerPixel = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  // Entries written into the colour table: -1 as many as the bit count
  // numbers (none above 8 bits).
  int64_t tableEntries = -1;
  // Bytes cut from the end of the rows (or added when negative).
  int64_t cut = 0;
  uint8_t fill = 0x5A;  // every byte of the rows
};

inline void Put(std::string& bytes, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline int64_t RowBytes(int64_t width, int bits) { return ((width * bits + 7) / 8 + 3) / 4 * 4; }

// The file's bytes. Rows are sized from the fields, so a huge size makes
// no rows at all (the file then holds only its headers), and so does a
// data offset far past them.
inline std::string Bytes(const BmpFields& f) {
  int64_t entries = f.tableEntries >= 0 ? f.tableEntries : f.bitsPerPixel <= 8 ? (int64_t{1} << f.bitsPerPixel) : 0;
  int64_t height = f.height < 0 ? -int64_t{f.height} : f.height;
  int64_t rows = RowBytes(f.width, f.bitsPerPixel) * height;
  if (rows < 0 || rows > (1 << 24)) rows = 0;
  rows -= f.cut;
  if (rows < 0) rows = 0;
  uint32_t offset = f.dataOffset != 0 ? f.dataOffset : static_cast<uint32_t>(14 + 40 + entries * 4);
  std::string bytes;
  Put(bytes, f.signature, 2);
  Put(bytes, f.fileSize != 0 ? f.fileSize : static_cast<uint32_t>(offset + rows), 4);
  Put(bytes, 0, 4);
  Put(bytes, offset, 4);
  Put(bytes, f.headerSize, 4);
  Put(bytes, static_cast<uint32_t>(f.width), 4);
  Put(bytes, static_cast<uint32_t>(f.height), 4);
  Put(bytes, f.planes, 2);
  Put(bytes, f.bitsPerPixel, 2);
  Put(bytes, f.compression, 4);
  Put(bytes, static_cast<uint32_t>(rows), 4);
  Put(bytes, 0, 4);
  Put(bytes, 0, 4);
  Put(bytes, f.colorsUsed, 4);
  Put(bytes, 0, 4);
  for (int64_t i = 0; i < entries; ++i) Put(bytes, static_cast<uint32_t>(i * 0x010101), 4);
  // A gap up to a data offset the test set, unless it lies far off.
  if (offset > bytes.size() && offset < (1u << 24)) bytes.resize(offset, '\0');
  bytes.append(static_cast<size_t>(rows), static_cast<char>(f.fill));
  return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bmptest
