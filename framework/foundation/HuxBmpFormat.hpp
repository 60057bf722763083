// Windows bitmap files: their two headers, read and written field by field
// with the typed (little-endian) file operations, where a file's colour
// table and rows lie, and the reader of the bitmaps the framework shows.
//
// A BMP file is outside input: the reader checks every header field it
// relies on, and that the colour table and the rows lie inside the real
// file (sizes taken in 64 bits), before it allocates anything. Rows are
// padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

class HuxFile;

constexpr uint16_t HUX_BMP_SIGNATURE = 0x4D42;  // "BM"
constexpr int32_t HUX_BMP_FILE_HEADER_SIZE = 14;
constexpr int32_t HUX_BMP_INFO_HEADER_SIZE = 40;
constexpr int32_t HUX_BMP_COLOR_ENTRY_SIZE = 4;  // blue, green, red, 0
// The widest and highest bitmap the framework shows.
constexpr int32_t HUX_BMP_MAXIMUM_SIDE = 32767;

struct HuxBmpFileHeader {
  uint16_t signature = 0;
  uint32_t fileSize = 0;
  uint16_t reserved1 = 0;
  uint16_t reserved2 = 0;
  uint32_t dataOffset = 0;
};

struct HuxBmpInfoHeader {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // rows bottom-up when positive, top-down when negative
  uint16_t planes = 0;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t imageSize = 0;
  int32_t horizontalResolution = 0;  // pixels per metre
  int32_t verticalResolution = 0;
  uint32_t colorsUsed = 0;
  uint32_t colorsImportant = 0;
};

// Each answers the file's error code.
int32_t HuxReadBmpFileHeader(HuxFile& file, HuxBmpFileHeader& header);
int32_t HuxReadBmpInfoHeader(HuxFile& file, HuxBmpInfoHeader& header);
int32_t HuxWriteBmpFileHeader(HuxFile& file, const HuxBmpFileHeader& header);
int32_t HuxWriteBmpInfoHeader(HuxFile& file, const HuxBmpInfoHeader& header);

// The stored bytes of one row of width pixels, padded to a multiple of 4.
int64_t HuxBmpRowBytes(int64_t width, int32_t bitsPerPixel);

// Where the parts of a file lie: the colour table right after the
// information header (whatever its size), the rows at the data offset.
struct HuxBmpLayout {
  int64_t tableStart = 0;
  int32_t colorEntries = 0;
  int64_t rowBytes = 0;
  int64_t bitsSize = 0;  // rowBytes x the number of rows
};

// The layout of a file of fileLength bytes whose colour table has
// colorEntries entries; false unless the table ends inside the file, the
// data offset lies at or after its end and every row inside the file.
bool HuxPlaceBmp(const HuxBmpFileHeader& header, const HuxBmpInfoHeader& info, int32_t colorEntries,
                 int64_t fileLength, HuxBmpLayout& layout);

// The colour-table entries of a bitmap: colorsUsed when not 0, else 2 to
// the power of the bit count for 8 bits or fewer, else none.
int64_t HuxBmpColorEntries(const HuxBmpInfoHeader& info);

// Whether the headers describe a bitmap the framework shows, inside a file
// of fileLength bytes: the signature, a 40-byte information header, one
// plane, 1, 4, 8, 16, 24 or 32 bits per pixel, no compression, a colour
// table of at most 2 to the power of the bit count and at most 256 entries,
// a width and height from 1 to HUX_BMP_MAXIMUM_SIDE (the height of either
// sign), a file size not below the data offset, and the layout above.
bool HuxCheckBmp(const HuxBmpFileHeader& header, const HuxBmpInfoHeader& info, int64_t fileLength,
                 HuxBmpLayout& layout);

// A bitmap as the system takes it: the information header followed by the
// colour table, as the file stores them, and the rows.
struct HuxBmpImage {
  HuxBmpInfoHeader info;
  int32_t colorEntries = 0;
  std::vector<uint8_t> header;  // information header and colour table
  std::vector<uint8_t> bits;
};

// Reads the bitmap file open in file (positioned anywhere); false, the
// image left empty, when HuxCheckBmp refuses its headers or a read fails.
// The rows are read in pieces of at most 8192 bytes.
bool HuxReadBmpImage(HuxFile& file, HuxBmpImage& image);
