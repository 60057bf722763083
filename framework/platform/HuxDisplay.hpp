// The screen device. The foundation reads its class-wide metrics (for
// coordinate conversion) and calls the image operations of the global
// display; the device itself is made by the application object. The metrics,
// the global display and the destructor are the same on every platform
// (foundation/HuxDisplay.cpp).
#pragma once

#include <cstdint>

struct HuxBitmapStruct;
struct HuxIconStruct;
struct HuxMouseStruct;

class HuxDisplay {
 public:
  static int32_t cellWidth;   // pixels per horizontal cell
  static int32_t cellHeight;  // pixels per vertical cell
  static int32_t pixelsPerInchX;
  static int32_t pixelsPerInchY;
  static int32_t miniNumeratorX;
  static int32_t miniDenominatorX;
  static int32_t miniNumeratorY;
  static int32_t miniDenominatorY;

  virtual ~HuxDisplay();

  // Native half: framework/platform/HuxDisplay.cpp, and the headless
  // stand-in's framework/platform/headless/HuxDisplay.cpp.

  // Image operations. The native handles are stored in the description;
  // handles marked staticHandle and arrays marked staticArray are borrowed
  // and never destroyed or freed here. Owned pixel arrays are malloc()
  // blocks. Each answers 0.

  // The native bitmap from the pixels, and a mask when a pixel is transparent.
  virtual int32_t ConvertBitmapToOS(HuxBitmapStruct& image);
  // Deletes bitmap and mask unless they are static; both handles cleared.
  virtual int32_t DestroyOSBitmap(HuxBitmapStruct& image);
  // Frees the pixel array unless it is static; the array pointer cleared.
  virtual int32_t DestroyBitmapArray(HuxBitmapStruct& image);
  virtual int32_t ConvertIconToOS(HuxIconStruct& image);
  virtual int32_t DestroyOSIcon(HuxIconStruct& image);
  virtual int32_t DestroyIconArray(HuxIconStruct& image);
  virtual int32_t ConvertMouseToOS(HuxMouseStruct& image);
  virtual int32_t DestroyOSMouse(HuxMouseStruct& image);
  virtual int32_t DestroyMouseArray(HuxMouseStruct& image);
};

// The display the program draws with; null while none exists. The image
// data objects call its image operations only while it is not null.
extern HuxDisplay* globalDisplay;
