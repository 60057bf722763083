// The display on the Windows graphics interface: what it measures, the
// colours the system gives the standard ones, and every primitive drawn
// into a bitmap whose pixels are then read back.
#include <gtest/gtest.h>

#include <cstdio>

#include "../foundation/display_test_support.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPenBrushCache.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Side of the test bitmap in pixels; valid coordinates run from 0 to 63.
constexpr int kSize = 64;

// Masks off the top byte of the table entry, which can hold palette flags. GetPixel answers plain
// 0x00BBGGRR values, so an unmasked entry could fail to match a pixel of the same colour.
COLORREF Entry(int32_t index) { return HuxDisplay::colorTable.entries[index] & 0x00FFFFFF; }

// A display drawing into a white 64 by 64 bitmap.
class DisplayCanvas : public ::testing::Test {
 protected:
  HuxDisplay display;
  HDC memory = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;

  void SetUp() override {
    HDC screen = GetDC(nullptr);
    memory = CreateCompatibleDC(screen);
    // Made compatible with the screen, not with the memory context: a new memory context holds a
    // monochrome bitmap, and one made to match it would have no colours to read back.
    bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
    ReleaseDC(nullptr, screen);
    oldBitmap = SelectObject(memory, bitmap);
    RECT all = {0, 0, kSize, kSize};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The bitmap must be selected and white before drawing begins. The palette set below gives the
    // tests their two colours: pens and text show Entry(12), brushes Entry(9).
    display.BeginDraw(memory, nullptr, nullptr, nullptr);
    HuxPaletteStruct palette = HuxDisplay::defaultPalette;
    palette.colorForeground = 12;  // red
    palette.colorBackground = 9;   // blue
    display.SetPalette(palette);
  }
  // Undoes SetUp in reverse. The display lets go of the context first, and the old bitmap is
  // selected back because GDI does not delete a bitmap that is still selected in a context.
  void TearDown() override {
    display.EndDraw();
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  COLORREF At(int x, int y) const { return GetPixel(memory, x, y); }
  void Clear() {
    RECT all = {0, 0, kSize, kSize};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  // Reads all 4096 pixels and counts exact matches only, so a pixel of a blended shade is not
  // counted.
  int Count(COLORREF colour) const {
    int count = 0;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y) count += At(x, y) == colour;
    return count;
  }
};

TEST(Display, MeasuresTheScreenAndItsSystemFont) {
  HuxDisplay display;
  EXPECT_EQ(display.columns, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(display.lines, GetSystemMetrics(SM_CYSCREEN));
  // Regions include their right and bottom edges, so a screen 1024 pixels wide ends at 1023.
  HuxRegionStruct whole = display.WholeScreen();
  EXPECT_EQ(whole.right, display.columns - 1);
  EXPECT_EQ(whole.bottom, display.lines - 1);
  HDC screen = GetDC(nullptr);
  // GetTextMetrics measures the font selected in the context, so the system font goes in first and
  // the former one back before the context is released.
  HGDIOBJ old = SelectObject(screen, GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics = {};
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, old);
  EXPECT_EQ(HuxDisplay::cellWidth, metrics.tmAveCharWidth + 1);
  // With a font of height 16, internal leading 3 and external leading 0 the cell is 16 + 3 + 0 + 8
  // = 27 pixels high; an average width of 7 makes it 8 wide.
  EXPECT_EQ(HuxDisplay::cellHeight, metrics.tmHeight + metrics.tmInternalLeading + metrics.tmExternalLeading + 8);
  EXPECT_EQ(HuxDisplay::pixelsPerInchX, GetDeviceCaps(screen, LOGPIXELSX));
  EXPECT_EQ(HuxDisplay::pixelsPerInchY, GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(HuxDisplay::miniNumeratorX, 1);
  EXPECT_EQ(HuxDisplay::miniDenominatorX, 10);
  EXPECT_EQ(HuxDisplay::miniNumeratorY, 1);
  EXPECT_EQ(HuxDisplay::miniDenominatorY, 10);
  EXPECT_EQ(display.paletteDevice, 0) << "a 24-bit screen has no palette";
  EXPECT_NE(display.colorPalette, nullptr);
  EXPECT_EQ(HuxDisplay::fontTable.handles[1], HuxDisplay::fontTable.handles[0])
      << "outside Windows 95 font 1 is the small font";
  EXPECT_EQ(HuxDisplay::fontTable.handles[4], GetStockObject(SYSTEM_FIXED_FONT));
}

// Each standard colour is the nearest colour of the system's default
// palette: the sixteen are in it; light grey (224, 224, 224) is not, and
// becomes the palette's cream.
TEST(Display, StandardColoursAreTheNearestOfTheDefaultPalette) {
  HuxDisplay display;
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(Entry(i), huxStandardColors[i]) << "colour " << i;
  COLORREF light = Entry(16);
  std::printf("colour 16 is (%u, %u, %u)\n", GetRValue(light), GetGValue(light), GetBValue(light));
  EXPECT_EQ(light, RGB(255, 251, 240));
}

TEST_F(DisplayCanvas, LinesReachTheirEndPoint) {
  // GDI's own LineTo leaves out the last pixel, so the end point needs extra care. One line runs
  // down and one to the left: the second ends at x = 20, and x = 19 must stay white.
  display.DrawLine(10, 10, 10, 20, 1);
  display.DrawLine(30, 5, 20, 5, 1);
  EXPECT_EQ(At(10, 10), Entry(12));
  EXPECT_EQ(At(10, 20), Entry(12)) << "the end point is drawn";
  EXPECT_EQ(At(10, 21), RGB(255, 255, 255));
  EXPECT_EQ(At(20, 5), Entry(12));
  EXPECT_EQ(At(19, 5), RGB(255, 255, 255));
  display.DrawLine(40, 40, 50, 40, 3);
  EXPECT_EQ(At(45, 41), Entry(12)) << "a wide line";
}

// The cache may delete a released pen: a wide line leaves none of its own
// selected, also when no current pen was selected before it.
TEST_F(DisplayCanvas, AWideLineGivesThePenItReplacedBack) {
  // Drawing starts afresh so that the first wide line meets the context before a colour call has
  // selected a pen. The second half covers the other case, where the display's current pen has to
  // come back.
  display.EndDraw();
  display.BeginDraw(memory, nullptr, nullptr, nullptr);
  HGDIOBJ before = GetCurrentObject(memory, OBJ_PEN);
  display.DrawLine(0, 0, 20, 0, 3);
  EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), before);
  display.SetForegroundColor(12);
  display.DrawLine(0, 0, 20, 0, 3);
  EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), display.pen);
}

TEST_F(DisplayCanvas, RectanglesAreInclusive) {
  // GDI rectangles stop short of their right and bottom edges. A blue pixel at (9, 9) shows that
  // the display makes up for this, and white at (10, 10) that it does not go too far.
  display.DrawRectangle(2, 2, 9, 9, 0, 0);  // width 0: filled with the brush
  EXPECT_EQ(At(2, 2), Entry(9));
  EXPECT_EQ(At(9, 9), Entry(9)) << "right and bottom are inside";
  EXPECT_EQ(At(10, 10), RGB(255, 255, 255));
  display.DrawRectangle(20, 20, 30, 30, 1, 0);  // an outline in the pen, nothing inside
  EXPECT_EQ(At(20, 25), Entry(12));
  EXPECT_EQ(At(25, 25), RGB(255, 255, 255));
  // With both a width and the fill flag set, the inside takes the brush's colour; the call above
  // with the flag 0 left it white.
  display.DrawRectangle(40, 40, 50, 50, 1, 1);
  EXPECT_EQ(At(45, 45), Entry(9));
}

TEST_F(DisplayCanvas, PixelsEllipsesAndPolygons) {
  display.DrawPixel(1, 1, 2);
  display.DrawPixel(2, 1, -3);
  EXPECT_EQ(At(1, 1), Entry(2));
  EXPECT_EQ(At(2, 1), Entry(12)) << "-3 is the foreground";
  display.DrawEllipse(10, 10, 30, 30, 0, 360, 1, 1);
  EXPECT_EQ(At(20, 20), Entry(9));
  // The centre is (20, 42). A point on each side of it shows that neither half is missing, where
  // equal angles could also have been taken as an empty arc.
  display.DrawEllipse(10, 32, 30, 52, 90, 90, 1, 1);  // the same angle twice: whole
  EXPECT_EQ(At(14, 42), Entry(9));
  EXPECT_EQ(At(26, 42), Entry(9));
  // Angles run counter-clockwise from the right, so this is the lower right quarter around (42,
  // 20). (46, 24) lies in it, while (38, 16) in the upper left must stay white.
  display.DrawEllipse(32, 10, 52, 30, -90, 0, 1, 1);  // the quarter from 270 to 360
  EXPECT_EQ(At(46, 24), Entry(9));
  EXPECT_EQ(At(38, 16), RGB(255, 255, 255));
  // Three x, y pairs: (35, 40), (55, 40) and (35, 60). The slanted side is where x + y = 95, so
  // (39, 45) with 84 is inside and (52, 57) with 109 is outside.
  const int32_t triangle[] = {35, 40, 55, 40, 35, 60};
  display.DrawPolygon(3, triangle, 1, 1, 1);
  EXPECT_EQ(At(39, 45), Entry(9));
  EXPECT_EQ(At(52, 57), RGB(255, 255, 255));
}

TEST_F(DisplayCanvas, TextCopiesAndExclusiveOrFrames) {
  HuxRegionStruct size = display.GetTextSize("", 0);
  EXPECT_EQ(size.right, 0);
  EXPECT_EQ(size.bottom, 0);
  size = display.GetTextSize("WWW", -1);
  EXPECT_GT(size.right, 0);
  EXPECT_GT(size.bottom, 0);
  // The hot-key index 3 equals the length of "WWW", so no character is underlined.
  display.DrawText(0, 0, 63, 20, "WWW", -1, 2, 2, 3, 1);
  int red = 0;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y <= 20; ++y) red += At(x, y) == Entry(12);
  EXPECT_GT(red, 0) << "the text is drawn";

  display.DrawRectangle(0, 30, 10, 40, 0, 0);
  HuxRegionStruct from;
  from.left = 0, from.top = 30, from.right = 10, from.bottom = 40;
  // The source is 11 pixels wide and high, edges included, so its last pixel (10, 40) lands on
  // (50, 40). Checking that corner shows the copy is not one pixel short.
  display.CopyRectangle(from, 40, 30);
  EXPECT_EQ(At(50, 40), Entry(9));

  HuxRegionStruct frame;
  frame.left = 20, frame.top = 50, frame.right = 30, frame.bottom = 60;
  // Either frame may be null and is then left out. Drawing the same frame a second time in
  // exclusive-or restores the pixels below it, so a moving frame needs no saved background.
  display.DrawXorFrames(&frame, nullptr);
  EXPECT_NE(At(20, 50), RGB(255, 255, 255));
  display.DrawXorFrames(nullptr, &frame);
  EXPECT_EQ(At(20, 50), RGB(255, 255, 255)) << "the second frame takes the first away";

  // Counts the pixels that are not white in the rectangle of the "X" below. The drawing above
  // stays clear of this area (the frame starts at x = 20), so what is counted comes from the text
  // alone.
  auto changed = [this] {
    int count = 0;
    for (int x = 0; x <= 18; ++x)
      for (int y = 44; y <= 62; ++y) count += At(x, y) != RGB(255, 255, 255);
    return count;
  };
  display.SetDrawMode(1);
  display.DrawText(0, 44, 18, 62, "X", -1, 2, 2, -1, 0);
  EXPECT_GT(changed(), 0) << "exclusive-or text shows";
  display.DrawText(0, 44, 18, 62, "X", -1, 2, 2, -1, 0);
  EXPECT_EQ(changed(), 0) << "drawn twice it is gone";
  display.SetDrawMode(0);
}

// A hot-key index inside the text underlines its character; one at the
// text's length, like -1, shows the text as it is, '&' included.
TEST_F(DisplayCanvas, HotKeysInsideTheTextOnly) {
  // Clears the bitmap each time, so that the count is the ink of this one text and the results can
  // be compared.
  auto drawn = [this](const char* text, int32_t hotKeyIndex) {
    Clear();
    display.DrawText(0, 0, 63, 30, text, -1, 0, 0, hotKeyIndex, 0);
    return Count(Entry(12));
  };
  int plain = drawn("W&W", -1);
  EXPECT_GT(plain, drawn("WW", -1)) << "without a hot key '&' is drawn as itself";
  // The valid indexes of "W&W" are 0 to 2; 3 is one past the last character and must give the same
  // picture as -1.
  EXPECT_EQ(drawn("W&W", 3), plain);
  EXPECT_NE(drawn("W&W", 0), plain);
}

TEST_F(DisplayCanvas, PatternOneFillsACheckerboard) {
  display.SetFillPattern(1);
  display.DrawRectangle(0, 0, 15, 15, 0, 0);
  // Neighbours across and down must differ while the diagonal one is equal. Stripes would fail one
  // of these three checks.
  EXPECT_NE(At(4, 4), At(5, 4));
  EXPECT_EQ(At(4, 4), At(5, 5));
  EXPECT_NE(At(4, 4), At(4, 5));
  display.SetFillPattern(0);
  // Filled over the patterned rectangle without clearing, so the solid brush also has to cover the
  // pixels the pattern left in the other colour.
  display.DrawRectangle(0, 0, 15, 15, 0, 0);
  EXPECT_EQ(At(4, 4), Entry(9));
  EXPECT_EQ(At(5, 4), Entry(9)) << "pattern 0 is solid";
}

TEST_F(DisplayCanvas, TheClipKeepsDrawingInside) {
  HuxRegionStruct clip;
  clip.left = 10, clip.top = 10, clip.right = 19, clip.bottom = 19;
  display.SetClipRegion(clip);
  HuxRegionStruct box = display.GetClipRegion();
  // The region given includes its edges, but the system's clip box ends one past them: 19 goes in
  // and 20 comes out. A box read here therefore must not be passed back to SetClipRegion
  // unchanged, or the clip grows by a pixel.
  EXPECT_EQ(box.right, 20) << "the system's clip box, taken over as it is";
  display.DrawRectangle(0, 0, 63, 63, 0, 0);
  EXPECT_EQ(At(19, 19), Entry(9));
  EXPECT_EQ(At(20, 20), RGB(255, 255, 255));
}

// Counted through the cache: a new GDI pen or brush is a new element.
TEST_F(DisplayCanvas, ARepaintMakesNoNewPenOrBrush) {
  // The first painting may fill the cache; only the second has to find everything there.
  displaytest::PaintBorderedObjects(display, memory);
  int32_t cached = penBrushCache.count;
  HuxElement* front = penBrushCache.first;
  displaytest::PaintBorderedObjects(display, memory);
  EXPECT_EQ(penBrushCache.count, cached);
  // The count alone could stay the same if a new element took the place of an old one, so the
  // front element is compared as well.
  EXPECT_EQ(penBrushCache.first, front);
}

}  // namespace
