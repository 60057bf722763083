#include "core/BmpFile.hpp"

#include <vector>

#include "core/BmpHeaders.hpp"
#include "core/ImageFile.hpp"
#include "foundation/HuxDiskFile.hpp"

namespace {
constexpr int32_t firstColorTableOffset = HUX_BMP_FILE_HEADER_SIZE + HUX_BMP_INFO_HEADER_SIZE;

// The colour-table entries of a file: as many as its colours-used field
// gives, or all that its bits per pixel can number.
int32_t ColorTableEntries(const HuxBmpInfoHeader& info) {
  uint32_t all = 1u << info.bitsPerPixel;
  return static_cast<int32_t>(info.colorsUsed >= 1 && info.colorsUsed <= all ? info.colorsUsed : all);
}

void TranslateRow(const uint8_t* row, uint8_t* pixels, int32_t width, int32_t bitsPerPixel,
                  const uint8_t* translation) {
  for (int32_t x = 0; x < width; ++x) {
    uint8_t byte = row[x * bitsPerPixel / 8];
    int32_t colour = bitsPerPixel == 4 ? (x % 2 == 0 ? byte >> 4 : byte & 0x0F) : (byte >> (7 - x % 8)) & 1;
    pixels[x] = translation[colour];
  }
}

// Reads what the headers describe. The headers are taken only as far as
// the file holds them: the colour table lies after the information header
// (whatever its size), the rows at the data offset, and both must lie
// within the file before anything is allocated.
int32_t ReadBmpFile(HuxDiskFile& file, HuxImageStruct& image) {
  HuxBmpFileHeader header;
  if (file.error != 0 || ReadBmpFileHeader(file, header) != 0) return bmpErrorFileHeader;
  HuxBmpInfoHeader info;
  if (HuxReadBmpInfoHeader(file, info) != 0) return bmpErrorInfoHeader;
  if ((info.bitsPerPixel != 1 && info.bitsPerPixel != 4) || info.compression != 0 ||
      info.headerSize < static_cast<uint32_t>(HUX_BMP_INFO_HEADER_SIZE))
    return bmpErrorInfoHeader;
  if (!IsImageSize(info.width, info.height)) return bmpErrorSize;

  HuxBmpLayout layout;
  if (!HuxPlaceBmp(header, info, ColorTableEntries(info), file.GetLength(), layout)) return HUX_FILE_ERROR_READ;
  int64_t rowBytes = layout.rowBytes;

  uint8_t translation[16] = {};
  file.Seek(static_cast<int32_t>(layout.tableStart), 0);
  for (int32_t i = 0; i < layout.colorEntries; ++i) {
    BmpPaletteEntry entry;
    if (ReadPaletteEntry(file, entry) != 0) return file.error;
    translation[i] = static_cast<uint8_t>(FindNearestColor(entry));
  }
  file.Seek(static_cast<int32_t>(header.dataOffset), 0);
  if (file.error != 0) return file.error;

  if (!MakeImagePixels(image, info.width, info.height)) return bmpErrorSize;
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  for (int32_t fileRow = 0; fileRow < info.height; ++fileRow) {
    file.Read(row.data(), 1, static_cast<int32_t>(rowBytes));
    if (file.error != 0) return file.error;
    uint8_t* pixels = image.array + static_cast<size_t>(info.height - 1 - fileRow) * info.width;
    TranslateRow(row.data(), pixels, info.width, info.bitsPerPixel, translation);
  }
  return 0;
}

// The headers with the values a 4-bit file of the standard colours has,
// the standard colours, then the rows from the bottom.
void WriteBmpFile(HuxDiskFile& file, const HuxImageStruct& image) {
  int32_t dataBytes = (image.width + 1) / 2;
  int32_t rowBytes = static_cast<int32_t>(HuxBmpRowBytes(image.width, 4));
  uint32_t imageSize = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(image.height);
  HuxBmpFileHeader header;
  header.signature = HUX_BMP_SIGNATURE;
  header.fileSize = firstColorTableOffset + standardColorCount * HUX_BMP_COLOR_ENTRY_SIZE + imageSize;
  header.dataOffset = firstColorTableOffset + standardColorCount * HUX_BMP_COLOR_ENTRY_SIZE;
  HuxBmpInfoHeader info;
  info.headerSize = HUX_BMP_INFO_HEADER_SIZE;
  info.width = image.width;
  info.height = image.height;
  info.planes = 1;
  info.bitsPerPixel = 4;
  info.imageSize = imageSize;
  info.colorsImportant = standardColorCount;
  HuxWriteBmpFileHeader(file, header);
  HuxWriteBmpInfoHeader(file, info);
  for (const BmpPaletteEntry& entry : bmpPalette) WritePaletteEntry(file, entry);

  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  for (int32_t y = image.height - 1; y >= 0 && file.error == 0; --y) {
    const uint8_t* pixels = image.array + static_cast<size_t>(y) * image.width;
    for (int32_t k = 0; k < dataBytes; ++k) {
      uint8_t low = 2 * k + 1 < image.width ? pixels[2 * k + 1] & 0x0F : 0;
      row[k] = static_cast<uint8_t>((pixels[2 * k] & 0x0F) << 4 | low);
    }
    file.Write(row.data(), 1, rowBytes);
  }
}
}  // namespace

int32_t ReadBmp(const char* path, HuxImageStruct& image) { return ReadImageFile(path, image, ReadBmpFile); }

int32_t WriteBmp(const char* path, const HuxImageStruct& image) {
  return WriteImageFile(path, image, WriteBmpFile);
}
