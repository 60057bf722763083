// The image's native half under Wine: a bitmap resource of the program
// loads before any file, with its size and pixels; a name that is neither a
// resource nor a file loads nothing.
#include <gtest/gtest.h>

#include "objects/HuxDisplay.hpp"
#include "objects/HuxImage.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// The colour of a pixel of the image's native bitmap.
COLORREF PixelOf(const HuxImage& image, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(memory, static_cast<HGDIOBJ>(image.osBitmap));
  COLORREF color = GetPixel(memory, x, y);
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return color;
}

TEST(ImageWindows, LoadsABitmapResourceOfTheProgram) {
  HuxDisplay display;
  HuxImage image(0, 0, 1, 1, "QUARTERS", 0);
  EXPECT_EQ(image.error, 0);
  ASSERT_NE(image.osBitmap, nullptr);
  EXPECT_EQ(image.imageWidth, 2);
  EXPECT_EQ(image.imageHeight, 2);
  EXPECT_EQ(image.osPalette, nullptr) << "no palette on a screen of true colours";
  EXPECT_EQ(PixelOf(image, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(image, 1, 0), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(image, 0, 1), RGB(0, 255, 0));
  EXPECT_EQ(PixelOf(image, 1, 1), RGB(0, 0, 0));
  EXPECT_EQ(image.SetPathID(4), 11);
}

TEST(ImageWindows, ANameThatIsNeitherAResourceNorAFileLoadsNothing) {
  HuxDisplay display;
  HuxImage image(0, 0, 1, 1, "NO_SUCH_BITMAP", 0);
  EXPECT_EQ(image.error, 13);
  EXPECT_EQ(image.osBitmap, nullptr);
  EXPECT_EQ(image.SetPath("QUARTERS"), 0) << "the resource loads: the old path's failure is gone";
  EXPECT_NE(image.osBitmap, nullptr);
  EXPECT_EQ(image.SetPath("ALSO_MISSING"), 2);
  EXPECT_EQ(image.osBitmap, nullptr);
}

}  // namespace
