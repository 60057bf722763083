// Pictures as values: a portable array of colour indexes, one byte a pixel,
// row by row from the top. The display makes the native bitmap, icon or
// cursor from it on demand and caches it in the picture's description until
// the pixels change. Built-in pictures borrow static arrays (staticArray)
// and may share native handles (staticHandle); a holder never frees what it
// borrows.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

class HuxScreenDevice;
class HuxFile;

// A native bitmap, icon or cursor of the platform, untyped here.
using HuxNativeHandle = void*;

// Pixels are colour indexes; this one lets the background show through.
constexpr uint8_t HUX_TRANSPARENT_PIXEL = 0xFF;

// The common part of the picture descriptions. A description owns nothing
// by itself: whoever filled it decides who frees its array (a malloc()
// block when owned).
struct HuxImageStruct {
  int32_t width = 0;
  int32_t height = 0;
  uint8_t* array = nullptr;
  uint8_t staticArray = 0;  // the array is borrowed
};

class HuxImageData : public HuxData {
  HUX_DECLARE_PERSISTENT_BASE(HuxImageData);

 public:
  // width * height, or -1 when either is negative or the product does not
  // fit an int32_t.
  static int32_t PixelCount(int32_t width, int32_t height);

  // An empty picture; the handles are left to the caller. Answers 0.
  static int32_t ClearImage(HuxImageStruct& image);
  // The size and staticArray from the source; a static source array is
  // borrowed, another copied. Answers 0.
  static int32_t SetImage(HuxImageStruct& image, const HuxImageStruct& source);
  // The size; with staticArray set the pixels are borrowed, otherwise
  // copied (width * height bytes). Answers 0. Pixels the picture already
  // holds are neither copied nor freed. A size that cannot be a picture
  // (negative, or too large to count or allocate) leaves it empty.
  static int32_t SetImage(HuxImageStruct& image, int32_t width, int32_t height,
                          const uint8_t* pixels);

 protected:
  HuxImageData();
  HuxImageData(const HuxImageData& other);
  ~HuxImageData() override;

  // Frees an owned array and forgets the array in any case.
  static void ReleaseArray(HuxImageStruct& image);
  // The size a record stores: the picture's, or 0 by 0 when it has no
  // pixels to store.
  static void RecordSize(const HuxImageStruct& image, int32_t& width, int32_t& height);
  // The pixel bytes of a size answered by RecordSize.
  static void WritePixels(HuxFile* stream, const HuxImageStruct& image);
  // Reads width x height pixel bytes into a new owned array of the picture.
  // A size that is negative, overflows or needs more bytes than the stream
  // holds is refused before anything is allocated, as is a stream that
  // already failed: the picture stays empty and the stream's error is 16.
  static bool ReadPixels(HuxFile* stream, HuxImageStruct& image, int32_t width, int32_t height);

  // The record the bitmap, icon and mouse data share, each in a level of
  // its own class (type 0) around this class's: the size, then fieldCount
  // more int32_t fields of the class, then the pixels. ReadImage answers
  // whether the pixels were read (only then are the fields valid).
  static bool ReadImage(HuxFile& stream, HuxImageStruct& image, int32_t* fields, int32_t fieldCount);
  static void WriteImage(HuxFile& stream, const HuxImageStruct& image, const int32_t* fields,
                         int32_t fieldCount);

  // The steps that call the display; each class passes its description and
  // the display's operations for its kind of picture. Defined in
  // HuxImageDataSteps.hpp.
  template <class Image>
  using DisplayOperation = int32_t (HuxScreenDevice::*)(Image&);

  // From a description: its size and array, the given staticHandle, no handles.
  template <class Image>
  static void StartImage(Image& image, const HuxImageStruct& source, uint8_t staticHandle);
  // What a destructor does: borrowed handles and arrays are left alone.
  template <class Image>
  static void DestroyImage(Image& image, DisplayOperation<Image> destroyOS,
                           DisplayOperation<Image> destroyArray);
  // What Clear does: the handles and the pixels go; the size stays.
  template <class Image>
  void ReleaseImage(Image& image, DisplayOperation<Image> destroyOS,
                    DisplayOperation<Image> destroyArray);
  // What the setters do: the native picture goes first, then the pixels are set.
  template <class Image>
  int32_t ReplacePixels(Image& image, int32_t width, int32_t height, const uint8_t* pixels,
                        DisplayOperation<Image> destroyOS);
  // Borrowed handles of the source come along with its staticHandle.
  template <class Image>
  int32_t ReplaceImage(Image& image, const Image& source, DisplayOperation<Image> destroyOS);
};
