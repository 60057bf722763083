// Helpers for the image file tests: pictures that own their pixels, reading
// a file into one, and BMP files laid out byte by byte as other programs
// may write them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxImageData.hpp"

namespace imagetest {

using filetest::TempDirectory;

// The XPM files are formatted and parsed with the framework's engines, which
// start the locale service; each test releases it again.
class ImageFileTest : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }
};

struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;

  // The structure a writer reads; it borrows these pixels.
  HuxImageStruct View() {
    HuxImageStruct image;
    image.width = width;
    image.height = height;
    image.array = pixels.data();
    return image;
  }
};

// Random colour indexes 0-15, with transparent pixels among them when asked.
inline Picture RandomPicture(int32_t width, int32_t height, bool transparent, unsigned seed) {
  std::mt19937 random(seed);
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
  for (uint8_t& pixel : picture.pixels) {
    uint32_t value = random() % (transparent ? 17 : 16);
    pixel = value == 16 ? HUX_TRANSPARENT_PIXEL : static_cast<uint8_t>(value);
  }
  return picture;
}

// The same picture with transparent pixels as a file keeps them.
inline std::vector<uint8_t> WithTransparentAs(std::vector<uint8_t> pixels, uint8_t colour) {
  for (uint8_t& pixel : pixels)
    if (pixel == HUX_TRANSPARENT_PIXEL) pixel = colour;
  return pixels;
}

struct ReadResult {
  int32_t answer = -1;
  Picture picture;
  bool empty = false;  // no size, no pixels, not static: as a failed read leaves it
};

// Reads with the reader into a structure that held something before, and
// takes the pixels over.
inline ReadResult ReadWith(int32_t (*reader)(const char*, HuxImageStruct&), const std::string& path) {
  static uint8_t before[4] = {1, 2, 3, 4};
  HuxImageStruct image;
  image.width = 2;
  image.height = 2;
  image.array = before;
  image.staticArray = 1;
  ReadResult result;
  result.answer = reader(path.c_str(), image);
  result.empty = image.width == 0 && image.height == 0 && image.array == nullptr && image.staticArray == 0;
  result.picture.width = image.width;
  result.picture.height = image.height;
  if (image.array != nullptr && image.array != before) {
    result.picture.pixels.assign(image.array, image.array + static_cast<size_t>(image.width) * image.height);
    std::free(image.array);
  }
  return result;
}

struct Size {
  int32_t width;
  int32_t height;
};

// Random pictures of the sizes, with transparent pixels, written and read
// back: the same size and pixels, transparent ones as transparentAs.
inline void ExpectRoundTrips(int32_t (*write)(const char*, const HuxImageStruct&),
                             int32_t (*read)(const char*, HuxImageStruct&), const std::vector<Size>& sizes,
                             uint8_t transparentAs) {
  unsigned seed = 1;
  for (const Size& size : sizes) {
    TempDirectory directory;
    Picture picture = RandomPicture(size.width, size.height, true, seed++);
    HuxImageStruct image = picture.View();
    std::string path = directory.Path("a.img");
    ASSERT_EQ(write(path.c_str(), image), 0) << size.width << " x " << size.height;
    ReadResult result = ReadWith(read, path);
    ASSERT_EQ(result.answer, 0) << size.width << " x " << size.height;
    EXPECT_EQ(result.picture.width, size.width);
    EXPECT_EQ(result.picture.height, size.height);
    EXPECT_EQ(result.picture.pixels, WithTransparentAs(picture.pixels, transparentAs))
        << size.width << " x " << size.height;
  }
}

inline void PutLittleEndian(std::string& bytes, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// A BMP file; the sizes and offsets not given are those of a sound file.
struct BmpLayout {
  std::string signature = "BM";
  uint32_t fileSize = 0;      // 0: the bytes' count
  int64_t dataOffset = -1;    // -1: right after the colour table
  uint32_t headerSize = 40;   // the information header is padded with zeros to it
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitsPerPixel = 4;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<Rgb> palette;
  std::string rows;  // the pixel data as stored, rows bottom-up and padded
};

inline std::string BmpBytes(const BmpLayout& layout) {
  std::string info;
  PutLittleEndian(info, layout.headerSize, 4);
  PutLittleEndian(info, static_cast<uint32_t>(layout.width), 4);
  PutLittleEndian(info, static_cast<uint32_t>(layout.height), 4);
  PutLittleEndian(info, 1, 2);
  PutLittleEndian(info, layout.bitsPerPixel, 2);
  PutLittleEndian(info, layout.compression, 4);
  PutLittleEndian(info, static_cast<uint32_t>(layout.rows.size()), 4);
  PutLittleEndian(info, 0, 8);
  PutLittleEndian(info, layout.colorsUsed, 4);
  PutLittleEndian(info, 0, 4);
  if (info.size() < layout.headerSize) info.resize(layout.headerSize, '\0');
  std::string table;
  for (const Rgb& c : layout.palette) table += std::string{static_cast<char>(c.blue), static_cast<char>(c.green),
                                                           static_cast<char>(c.red), '\0'};
  uint32_t offset = static_cast<uint32_t>(layout.dataOffset >= 0 ? layout.dataOffset : 14 + info.size() + table.size());
  uint32_t size = static_cast<uint32_t>(14 + info.size() + table.size() + layout.rows.size());
  std::string bytes = layout.signature;
  PutLittleEndian(bytes, layout.fileSize != 0 ? layout.fileSize : size, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, offset, 4);
  return bytes + info + table + layout.rows;
}

}  // namespace imagetest
