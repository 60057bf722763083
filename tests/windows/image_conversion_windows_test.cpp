// Pictures through native bitmaps, icons and cursors: colours that come
// back as they went, masks that let the screen show through, handles that
// are made and destroyed, and failures that leave the picture alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplay.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Sends pixel arrays of colour numbers through the display's conversions to native bitmaps, icons
// and cursors, and checks what comes back, what is drawn and which handles survive. Arrays and
// handles each carry a static flag: what is marked static is borrowed, and the destroy calls then
// only forget it. The tests draw into an off-screen canvas and ask the system itself whether a
// handle is still alive.
constexpr uint8_t T = HUX_TRANSPARENT_PIXEL;

// Colours 0 to 16 and transparent pixels, 6 by 3 (width not a multiple of 4).
std::vector<uint8_t> StandardPixels() {
  std::vector<uint8_t> pixels;
  for (uint8_t i = 0; i <= 16; ++i) pixels.push_back(i);
  pixels.push_back(T);
  // Replaces colour 7, the second pixel of the second row, so transparency is tested inside the
  // picture as well as at its last pixel. The 17 colours and one more pixel make 18, which is 6 by
  // 3.
  pixels[7] = T;
  return pixels;
}

// A memory context over a white bitmap, for the display to draw into.
class Canvas {
 public:
  explicit Canvas(int size) : size_(size) {
    HDC screen = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen);
    // Compatible with the screen: a new memory context alone is monochrome and would lose the
    // colours.
    bitmap_ = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(memory_, bitmap_);
    PatBlt(memory_, 0, 0, size, size, WHITENESS);
  }
  ~Canvas() {
    // The bitmap has to leave the context before it can be deleted.
    SelectObject(memory_, old_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
  }
  HDC get() const { return memory_; }
  COLORREF At(int x, int y) const { return GetPixel(memory_, x, y); }

 private:
  int size_;
  HDC memory_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// Whether the system still knows the icon or cursor, and its info then.
bool Known(HuxNativeHandle handle, ICONINFO& info) {
  info = {};
  // GetIconInfo hands out new copies of the bitmaps, which the caller must delete. Afterwards only
  // the plain values in info, such as fIcon and the hot spot, may be used.
  if (!GetIconInfo(static_cast<HICON>(handle), &info)) return false;
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return true;
}

// Clears the top byte, which is not part of the colour, so the entry compares equal to what
// GetPixel answers.
COLORREF Entry(int32_t index) { return HuxDisplay::colorTable.entries[index] & 0x00FFFFFF; }

class ImageConversionWindows : public ::testing::Test {
 protected:
  HuxDisplay display;
};

TEST_F(ImageConversionWindows, StandardColoursRoundTripWithOrWithoutAContext) {
  for (bool attached : {false, true}) {
    SCOPED_TRACE(attached ? "context attached" : "no context");
    Canvas canvas(8);
    // The conversion has to work both with this context attached and with none.
    if (attached) display.BeginDraw(canvas.get(), nullptr, nullptr, nullptr);
    std::vector<uint8_t> pixels = StandardPixels();
    HuxBitmapStruct image(6, 3, pixels.data(), 1);
    ASSERT_EQ(display.ConvertBitmapToOS(image), 0);
    ASSERT_NE(image.bitmapHandle, nullptr);
    ASSERT_NE(image.maskHandle, nullptr);
    // Forgets the array and the size, so that what is read back can only come from the two
    // handles.
    image.array = nullptr;
    image.width = image.height = 0;
    ASSERT_EQ(display.ConvertBitmapFromOS(image), 0);
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 3);
    // The array is now one the display made, no longer the test's vector, so DestroyBitmapArray
    // has to free it.
    EXPECT_EQ(image.staticArray, 0);
    ASSERT_NE(image.array, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(image.array, image.array + 18), pixels);
    EXPECT_EQ(display.DestroyOSBitmap(image), 0);
    EXPECT_EQ(image.bitmapHandle, nullptr);
    EXPECT_EQ(image.maskHandle, nullptr);
    EXPECT_EQ(display.DestroyBitmapArray(image), 0);
    EXPECT_EQ(image.array, nullptr);
    if (attached) display.EndDraw();
  }
}

TEST_F(ImageConversionWindows, NoMaskWithoutTransparentPixels) {
  uint8_t pixels[4] = {1, 2, 3, 4};
  HuxBitmapStruct image(2, 2, pixels, 1);
  display.ConvertBitmapToOS(image);
  EXPECT_NE(image.bitmapHandle, nullptr);
  EXPECT_EQ(image.maskHandle, nullptr);
  display.DestroyOSBitmap(image);
}

TEST_F(ImageConversionWindows, ReadingBackWithoutABitmapOrWhenTheSystemFails) {
  HuxBitmapStruct none;
  // 11 means there was no handle to read from; a failing system call gives -1 further down.
  EXPECT_EQ(display.ConvertBitmapFromOS(none), 11);
  HuxIconStruct noIcon;
  EXPECT_EQ(display.ConvertIconFromOS(noIcon), 11);

  // A mask the system no longer knows cannot be read: the picture stays.
  std::vector<uint8_t> pixels = StandardPixels();
  HuxBitmapStruct image(6, 3, pixels.data(), 1);
  display.ConvertBitmapToOS(image);
  DeleteObject(static_cast<HGDIOBJ>(image.maskHandle));
  // Creating a bitmap and deleting it at once gives a handle that was real but is no longer valid.
  image.maskHandle = CreateBitmap(1, 1, 1, 1, nullptr);
  HGDIOBJ stale = image.maskHandle;
  DeleteObject(stale);
  EXPECT_EQ(display.ConvertBitmapFromOS(image), -1);
  // On failure the caller's own array and its static flag are still in place.
  EXPECT_EQ(image.array, pixels.data());
  EXPECT_EQ(image.staticArray, 1);
  // The stale handle is taken out, so that only the bitmap is left to destroy.
  image.maskHandle = nullptr;
  display.DestroyOSBitmap(image);
}

// Drawn at (4, 4) into white, converted on the way: transparent pixels keep
// the white, an icon without any is a solid square; exclusive-or drawing
// inverts the white by the colours.
TEST_F(ImageConversionWindows, DrawnPicturesShowTheScreenOnlyWhereTransparent) {
  struct Probe {
    int x, y;
    int32_t colour;  // -1 white
  };
  struct Case {
    const char* name;
    bool icon;
    int32_t drawMode;
    int32_t size;
    std::vector<uint8_t> pixels;
    std::vector<Probe> probes;
  } cases[] = {
      {"bitmap", false, 0, 2, {12, T, 9, 12}, {{4, 4, 12}, {5, 4, -1}, {4, 5, 9}, {3, 4, -1}, {6, 6, -1}}},
      {"opaque bitmap", false, 0, 2, {12, 12, 9, 12}, {{5, 4, 12}, {4, 5, 9}, {6, 4, -1}}},
      {"icon", true, 0, 32, std::vector<uint8_t>(32 * 32, 9), {{4, 4, 9}, {35, 35, 9}, {3, 3, -1}, {36, 4, -1}}},
      {"bitmap exclusive-or", false, 1, 2, {12, T, 9, 12}, {{4, 4, 12}, {5, 4, -1}, {4, 5, 9}, {6, 4, -1}}},
      {"icon exclusive-or", true, 1, 32, std::vector<uint8_t>(32 * 32, 9), {{4, 4, 9}, {35, 35, 9}, {3, 3, -1}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(40);
    display.BeginDraw(canvas.get(), nullptr, nullptr, nullptr);
    display.SetDrawMode(c.drawMode);
    // Both structures are made but only one is drawn; the other keeps its null handle.
    HuxBitmapStruct bitmap(c.size, c.size, c.pixels.data(), 1);
    HuxIconStruct icon(c.size, c.size, c.pixels.data(), 1);
    if (c.icon) {
      EXPECT_EQ(display.DrawIcon(4, 4, icon), 0);
      EXPECT_NE(icon.iconHandle, nullptr);
    } else {
      EXPECT_EQ(display.DrawBitmap(4, 4, bitmap), 0);
      EXPECT_NE(bitmap.bitmapHandle, nullptr);
    }
    const COLORREF white = RGB(255, 255, 255);
    for (const Probe& probe : c.probes) {
      COLORREF shown = probe.colour < 0 ? 0 : Entry(probe.colour);
      // Exclusive-or turns white into the colour's complement: a pure red entry would show as
      // cyan. A probe of -1 uses 0, which leaves the white as it is.
      EXPECT_EQ(canvas.At(probe.x, probe.y), c.drawMode == 1 ? white ^ shown : (probe.colour < 0 ? white : shown))
          << probe.x << ", " << probe.y;
    }
    display.EndDraw();
    display.DestroyOSBitmap(bitmap);
    display.DestroyOSIcon(icon);
  }
}

TEST_F(ImageConversionWindows, IconMadeReadBackAndDestroyed) {
  std::vector<uint8_t> pixels(16 * 16, 12);
  pixels[0] = T;
  // Index 17 is row 1, column 1 at a width of 16; an odd colour off the edge would show a flipped
  // or shifted picture.
  pixels[17] = 9;
  HuxIconStruct icon(16, 16, pixels.data(), 1);
  ASSERT_EQ(display.ConvertIconToOS(icon), 0);
  ASSERT_NE(icon.iconHandle, nullptr);
  ICONINFO info;
  ASSERT_TRUE(Known(icon.iconHandle, info));
  EXPECT_TRUE(info.fIcon);

  HuxIconStruct back;
  back.iconHandle = icon.iconHandle;
  // Marks the handle as borrowed, since icon still owns it.
  back.staticHandle = 1;
  ASSERT_EQ(display.ConvertIconFromOS(back), 0);
  EXPECT_EQ(back.width, 16);
  EXPECT_EQ(back.height, 16);
  ASSERT_NE(back.array, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(back.array, back.array + 256), pixels);
  display.DestroyIconArray(back);
  EXPECT_EQ(back.array, nullptr);
  display.DestroyOSIcon(back);  // borrowed: still there
  EXPECT_EQ(back.iconHandle, nullptr);
  EXPECT_TRUE(Known(icon.iconHandle, info));

  // Kept aside because destroying sets the field to null, and the old handle is needed to ask the
  // system about it.
  HuxNativeHandle made = icon.iconHandle;
  EXPECT_EQ(display.DestroyOSIcon(icon), 0);
  EXPECT_EQ(icon.iconHandle, nullptr);
  EXPECT_FALSE(Known(made, info));
}

TEST_F(ImageConversionWindows, CursorMadeWithItsHotSpotAndDestroyed) {
  std::vector<uint8_t> pixels(16 * 16, 15);
  // The hot spot is given as 0, 0 and comes out as 8, 8, the middle of a 16 by 16 cursor.
  HuxMouseStruct mouse(16, 16, pixels.data(), 0, 0, 1);
  ASSERT_EQ(display.ConvertMouseToOS(mouse), 0);
  ASSERT_NE(mouse.cursorHandle, nullptr);
  ICONINFO info;
  ASSERT_TRUE(Known(mouse.cursorHandle, info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 8u);
  EXPECT_EQ(info.yHotspot, 8u);

  // The copy shares the cursor's handle; with the static flag set, destroying it must leave the
  // cursor alive for mouse.
  HuxMouseStruct borrowed = mouse;
  borrowed.staticHandle = 1;
  display.DestroyOSMouse(borrowed);
  EXPECT_EQ(borrowed.cursorHandle, nullptr);
  HuxNativeHandle made = mouse.cursorHandle;
  EXPECT_TRUE(Known(made, info));
  EXPECT_EQ(display.DestroyOSMouse(mouse), 0);
  EXPECT_EQ(mouse.cursorHandle, nullptr);
  EXPECT_FALSE(Known(made, info));
}

}  // namespace
