// What the foundation needs of the screen device: the class-wide metrics the
// unit conversions of positions and regions read, and the operations that
// give back a picture's native handles and pixels, which the image data call
// while a display exists. The display (objects/HuxDisplay.hpp) is the one
// implementation; the foundation reaches it only through this, so that it
// never depends on the window objects above it.
#pragma once

#include <cstdint>

struct HuxBitmapStruct;
struct HuxIconStruct;
struct HuxMouseStruct;

class HuxScreenDevice {
 public:
  // Set by the display's constructor from the screen (and read as
  // HuxDisplay::cellWidth and so on). Before a display exists the cells and
  // the pixels per inch are 0, which the conversions guard against, and the
  // mini-cell ratios 1/1 across and 10/10 down.
  static int32_t cellWidth;   // pixels per horizontal cell
  static int32_t cellHeight;  // pixels per vertical cell
  static int32_t pixelsPerInchX;
  static int32_t pixelsPerInchY;
  static int32_t miniNumeratorX;
  static int32_t miniDenominatorX;
  static int32_t miniNumeratorY;
  static int32_t miniDenominatorY;

  // The display the program draws with (globalDisplay); null while none
  // exists. Defined beside the global display.
  static HuxScreenDevice* InUse();

  // The display's image operations that give back a picture's native
  // handles or its pixel array (their rules are the display's).
  virtual int32_t DestroyOSBitmap(HuxBitmapStruct& image) = 0;
  virtual int32_t DestroyBitmapArray(HuxBitmapStruct& image) = 0;
  virtual int32_t DestroyOSIcon(HuxIconStruct& image) = 0;
  virtual int32_t DestroyIconArray(HuxIconStruct& image) = 0;
  virtual int32_t DestroyOSMouse(HuxMouseStruct& image) = 0;
  virtual int32_t DestroyMouseArray(HuxMouseStruct& image) = 0;

 protected:
  HuxScreenDevice() = default;
  virtual ~HuxScreenDevice() = default;
};
