/*
 * Reads and writes the two BMP headers and loads a whole bitmap once its headers have passed the
 * checks. One field list per header serves both directions, through a Reader or a Writer that
 * hands each field to the file. HuxReadBmpImage reads both headers, lets HuxCheckBmp test the
 * values and HuxPlaceBmp work out the layout, and only then sizes its buffers from that layout.
 * Sizes are computed in 64 bits because the largest accepted picture has more bytes than a signed
 * 32-bit number holds.
 */
#include "foundation/HuxBmpFormat.hpp"

#include <algorithm>
#include <utility>
#include <cstdlib>

#include "foundation/HuxFile.hpp"

namespace {
constexpr int32_t kReadPiece = 8192;
constexpr int64_t kMostColorEntries = 256;

// Reads and writes run through the same field lists.
template <class File, class Header>
void FileHeaderFields(File& file, Header& header) {
  // The order of these calls is the order of the fields in the file, so moving one changes both
  // reading and writing.
  file(header.signature);
  file(header.fileSize);
  file(header.reserved1);
  file(header.reserved2);
  file(header.dataOffset);
}

template <class File, class Header>
void InfoHeaderFields(File& file, Header& header) {
  file(header.headerSize);
  file(header.width);
  file(header.height);
  file(header.planes);
  file(header.bitsPerPixel);
  file(header.compression);
  file(header.imageSize);
  file(header.horizontalResolution);
  file(header.verticalResolution);
  file(header.colorsUsed);
  file(header.colorsImportant);
}

struct Reader {
  HuxFile& file;
  template <class T>
  void operator()(T& value) { file.Read(value); }
};

struct Writer {
  HuxFile& file;
  template <class T>
  void operator()(const T& value) { file.Write(value); }
};

bool IsShownBitCount(uint16_t bits) {
  switch (bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return true;
    default:
      return false;
  }
}

// Takes 64 bits because the caller passes the absolute value of the height, and that of the lowest
// 32-bit number does not fit 32 bits.
bool IsShownSide(int64_t side) { return side >= 1 && side <= HUX_BMP_MAXIMUM_SIDE; }

// Reads size bytes at offset into the buffer, in pieces.
bool ReadAt(HuxFile& file, int64_t offset, std::vector<uint8_t>& buffer) {
  file.Seek(static_cast<int32_t>(offset), 0);
  // A failed read ends the loop through the error test, although done has already moved on; the
  // answer therefore rests on the error alone. An empty buffer reads nothing.
  for (size_t done = 0; done < buffer.size() && file.error == 0;) {
    int32_t piece = static_cast<int32_t>(std::min<size_t>(kReadPiece, buffer.size() - done));
    file.Read(buffer.data() + done, 1, piece);
    done += static_cast<size_t>(piece);
  }
  return file.error == 0;
}
}  // namespace

int32_t HuxReadBmpFileHeader(HuxFile& file, HuxBmpFileHeader& header) {
  Reader read{file};
  FileHeaderFields(read, header);
  return file.error;
}

int32_t HuxReadBmpInfoHeader(HuxFile& file, HuxBmpInfoHeader& header) {
  Reader read{file};
  InfoHeaderFields(read, header);
  return file.error;
}

int32_t HuxWriteBmpFileHeader(HuxFile& file, const HuxBmpFileHeader& header) {
  Writer write{file};
  FileHeaderFields(write, header);
  return file.error;
}

int32_t HuxWriteBmpInfoHeader(HuxFile& file, const HuxBmpInfoHeader& header) {
  Writer write{file};
  InfoHeaderFields(write, header);
  return file.error;
}

int64_t HuxBmpRowBytes(int64_t width, int32_t bitsPerPixel) {
  // Bits are rounded up to bytes, then bytes to a multiple of 4: 5 pixels of 24 bits are 120 bits,
  // 15 bytes, stored as 16.
  int64_t data = (width * bitsPerPixel + 7) / 8;
  return (data + 3) / 4 * 4;
}

bool HuxPlaceBmp(const HuxBmpFileHeader& header, const HuxBmpInfoHeader& info, int32_t colorEntries,
                 int64_t fileLength, HuxBmpLayout& layout) {
  int64_t tableStart = int64_t{HUX_BMP_FILE_HEADER_SIZE} + info.headerSize;
  int64_t tableEnd = tableStart + int64_t{colorEntries} * HUX_BMP_COLOR_ENTRY_SIZE;
  int64_t rowBytes = HuxBmpRowBytes(info.width, info.bitsPerPixel);
  int64_t bitsSize = rowBytes * std::llabs(int64_t{info.height});
  // The table is tested first, then the start of the rows against its end, then the end of the
  // rows. The layout is filled in only when all three hold, so a refused file leaves it untouched.
  if (tableEnd > fileLength || header.dataOffset < tableEnd || header.dataOffset + bitsSize > fileLength)
    return false;
  layout.tableStart = tableStart;
  layout.colorEntries = colorEntries;
  layout.rowBytes = rowBytes;
  layout.bitsSize = bitsSize;
  return true;
}

int64_t HuxBmpColorEntries(const HuxBmpInfoHeader& info) {
  if (info.colorsUsed != 0) return info.colorsUsed;
  return info.bitsPerPixel <= 8 ? int64_t{1} << info.bitsPerPixel : 0;
}

bool HuxCheckBmp(const HuxBmpFileHeader& header, const HuxBmpInfoHeader& info, int64_t fileLength,
                 HuxBmpLayout& layout) {
  if (header.signature != HUX_BMP_SIGNATURE || header.fileSize < header.dataOffset) return false;
  if (info.headerSize != static_cast<uint32_t>(HUX_BMP_INFO_HEADER_SIZE) || info.planes != 1 ||
      !IsShownBitCount(info.bitsPerPixel) || info.compression != 0)
    return false;
  if (!IsShownSide(info.width) || !IsShownSide(std::llabs(int64_t{info.height}))) return false;
  int64_t entries = HuxBmpColorEntries(info);
  // With 4 bits per pixel at most 16 entries pass, so a colorsUsed of 17 is refused. Above 8 bits
  // a table is optional and may have up to 256.
  int64_t most = info.bitsPerPixel <= 8 ? int64_t{1} << info.bitsPerPixel : kMostColorEntries;
  if (entries > std::min(most, kMostColorEntries)) return false;
  // The entry count is at most 256 by now, so narrowing it loses nothing; colorsUsed itself could
  // exceed a signed 32-bit number.
  return HuxPlaceBmp(header, info, static_cast<int32_t>(entries), fileLength, layout);
}

bool HuxReadBmpImage(HuxFile& file, HuxBmpImage& image) {
  image = HuxBmpImage();
  HuxBmpFileHeader header;
  HuxBmpInfoHeader info;
  HuxBmpLayout layout;
  file.Seek(0, 0);
  if (HuxReadBmpFileHeader(file, header) != 0 || HuxReadBmpInfoHeader(file, info) != 0 ||
      !HuxCheckBmp(header, info, file.GetLength(), layout))
    return false;
  // Filled apart from the caller's image and moved over at the end, so a read that fails halfway
  // leaves the caller with an empty one.
  HuxBmpImage read;
  read.info = info;
  read.colorEntries = layout.colorEntries;
  // A full table of 256 entries gives 40 + 256 x 4 = 1064 bytes. The information header is read a
  // second time here, as raw bytes together with the table that follows it.
  read.header.resize(static_cast<size_t>(HUX_BMP_INFO_HEADER_SIZE + layout.colorEntries * HUX_BMP_COLOR_ENTRY_SIZE));
  read.bits.resize(static_cast<size_t>(layout.bitsSize));
  if (!ReadAt(file, HUX_BMP_FILE_HEADER_SIZE, read.header) || !ReadAt(file, header.dataOffset, read.bits))
    return false;
  image = std::move(read);
  return true;
}
