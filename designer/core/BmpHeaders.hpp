// The two headers of a BMP file and its colour-table entries, read and
// written field by field with the typed (little-endian) file operations.
// Every function answers the file's error code; ReadBmpFileHeader answers 1
// when a header it read fails its checks.
#pragma once

#include <cstdint>

#include "core/ImageColors.hpp"

class HuxFile;

constexpr uint16_t bmpSignature = 0x4D42;  // "BM"
constexpr int32_t bmpFileHeaderSize = 14;
constexpr int32_t bmpInfoHeaderSize = 40;
constexpr int32_t bmpPaletteEntrySize = 4;

struct BmpFileHeader {
  uint16_t signature = 0;
  uint32_t fileSize = 0;
  uint16_t reserved1 = 0;
  uint16_t reserved2 = 0;
  uint32_t dataOffset = 0;
};

struct BmpInfoHeader {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // rows bottom-up when positive
  uint16_t planes = 0;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  int32_t horizontalResolution = 0;  // pixels per metre
  int32_t verticalResolution = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;
};

// The checks: the signature, reserved fields 0, and a file size other than
// 26, 40, 78 and 92.
int32_t ReadBmpFileHeader(HuxFile& file, BmpFileHeader& header);
int32_t ReadBmpInfoHeader(HuxFile& file, BmpInfoHeader& header);
int32_t ReadPaletteEntry(HuxFile& file, BmpPaletteEntry& entry);
int32_t WriteBmpFileHeader(HuxFile& file, const BmpFileHeader& header);
int32_t WriteBmpInfoHeader(HuxFile& file, const BmpInfoHeader& header);
int32_t WritePaletteEntry(HuxFile& file, const BmpPaletteEntry& entry);
