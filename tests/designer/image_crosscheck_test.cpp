// BMP files agree with another program both ways: ImageMagick's convert
// reads the files written here with the same colours, and the 1-bit and
// 4-bit files it writes read here with the right colour indexes. Natively
// only, and skipped when convert is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/BmpFile.hpp"
#include "core/StandardColors.hpp"
#include "image_file_test_support.hpp"

using imagetest::Picture;
using imagetest::ReadWith;
using imagetest::TempDirectory;

namespace {
bool HaveConvert() {
#ifdef _WIN32
  return false;
#else
  return std::system("convert -version >/dev/null 2>&1") == 0;
#endif
}

// The paths are those of the test's own directory; quoted all the same.
bool Convert(const std::string& arguments) {
  return std::system(("convert " + arguments + " 2>/dev/null").c_str()) == 0;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// A binary PPM of the picture's standard colours.
std::string PpmOf(const Picture& picture) {
  std::string bytes = "P6 " + std::to_string(picture.width) + " " + std::to_string(picture.height) + " 255\n";
  for (uint8_t index : picture.pixels) {
    const StandardColor& c = standardColors[index];
    bytes += std::string{static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
  }
  return bytes;
}
}  // namespace

#define SKIP_WITHOUT_CONVERT() \
  if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed: no cross-check"

TEST(ImageCrossCheck, ConvertReadsTheWrittenBmpWithTheSameColours) {
  SKIP_WITHOUT_CONVERT();
  TempDirectory directory;
  Picture picture{17, 3, {}};
  for (int32_t i = 0; i < 17 * 3; ++i)
    picture.pixels.push_back(i % 17 == 16 ? HUX_TRANSPARENT_PIXEL : static_cast<uint8_t>((i % 17 + i / 17) % 16));
  HuxImageStruct image = picture.View();
  std::string bmp = directory.Path("a.bmp");
  std::string rgb = directory.Path("a.rgb");
  ASSERT_EQ(WriteBmp(bmp.c_str(), image), 0);
  ASSERT_TRUE(Convert(Quoted(bmp) + " -depth 8 rgb:" + Quoted(rgb)));
  std::string expected;
  for (uint8_t index : imagetest::WithTransparentAs(picture.pixels, 15)) {
    const StandardColor& c = standardColors[index];
    expected += std::string{static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
  }
  EXPECT_EQ(filetest::ReadFile(rgb), expected);
}

TEST(ImageCrossCheck, BmpsWrittenByConvertReadWithTheRightIndexes) {
  SKIP_WITHOUT_CONVERT();
  struct Case {
    const char* format;  // convert's output format: its own header, or the 40-byte one
    std::vector<uint8_t> colours;
    int bitsPerPixel;
  };
  const Case cases[] = {
      {"BMP", {14, 9}, 1},
      {"BMP3", {14, 9}, 1},
      {"BMP", {0, 1, 2, 4, 7, 12, 10, 14, 9, 15}, 4},
      {"BMP3", {0, 1, 2, 4, 7, 12, 10, 14, 9, 15}, 4},
      {"BMP3", {3, 5, 6, 8, 11, 13}, 4},
  };
  for (const Case& c : cases) {
    TempDirectory directory;
    Picture picture{13, 5, {}};
    for (int32_t i = 0; i < 13 * 5; ++i) picture.pixels.push_back(c.colours[(i * 7 + i / 13) % c.colours.size()]);
    directory.WriteFile("a.ppm", PpmOf(picture));
    std::string bmp = directory.Path("a.bmp");
    ASSERT_TRUE(Convert(Quoted(directory.Path("a.ppm")) + " -type palette " + c.format + ":" + Quoted(bmp)));
    std::string file = filetest::ReadFile(bmp);
    ASSERT_GT(file.size(), 30u);
    ASSERT_EQ(file[28], c.bitsPerPixel) << c.format << " wrote another depth";
    auto read = ReadWith(ReadBmp, bmp);
    ASSERT_EQ(read.answer, 0) << c.format << " " << c.bitsPerPixel;
    EXPECT_EQ(read.picture.width, 13);
    EXPECT_EQ(read.picture.height, 5);
    EXPECT_EQ(read.picture.pixels, picture.pixels) << c.format << " " << c.bitsPerPixel;
  }
}
