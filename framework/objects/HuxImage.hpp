// A bitmap shown in a window: loaded by name from a bitmap resource of the
// program or else from a ".bmp" file (found through the search path), drawn
// plain at its top-left corner, stretched over the region, tiled over it,
// or as the wallpaper that draws its window's whole background. The bitmap
// is not stored: a read image loads it again from its path.
//
// An image that loads neither way keeps no bitmap and draws its background
// only; its error is 13 after construction, copying or reading, 2 after
// SetPath. The flags change only while there is no native window; the
// wallpaper only while the image has no parent (a wallpaper is a support
// object without a native window of its own). The presentation settings an
// image does not use are pinned.
#pragma once

#include <algorithm>
#include <cstdint>

#include "objects/HuxWindowObject.hpp"

struct HuxBmpImage;

class HuxImage : public HuxWindowObject {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxImage);

 public:
  char* path = nullptr;  // owned: the resource name or file path
  int32_t pathID = -1;
  int32_t imageWidth = 0;  // pixels of the loaded bitmap
  int32_t imageHeight = 0;
  HuxNativeHandle osBitmap = nullptr;
  HuxNativeHandle osPalette = nullptr;  // only on palette displays
  uint8_t autoSize = 0;
  uint8_t scaled = 0;
  uint8_t tiled = 0;
  uint8_t wallpaper = 0;

  // The window object at the four numbers (cells); the bitmap loaded.
  HuxImage(int32_t left, int32_t top, int32_t width, int32_t height, const char* path, int32_t pathID);
  // The path, its number and the flags copied; the bitmap loaded again.
  HuxImage(const HuxImage& source);
  HuxImage& operator=(const HuxImage&) = delete;
  ~HuxImage() override;

  HuxWindowObject* Duplicate() const override;
  // S_SIZED redraws a scaled image and a wallpaper that is not tiled;
  // S_COMPUTE_SIZE with autoSize makes the region the bitmap's size.
  int32_t HandleEvent(HuxEventStruct& event) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // A wallpaper takes its parent's native window.
  HuxNativeHandle CreateOSWindow() override;

  virtual uint8_t SetAutoSize(uint8_t flag);
  virtual uint8_t SetScaled(uint8_t flag);
  virtual uint8_t SetTiled(uint8_t flag);
  virtual uint8_t SetWallpaper(uint8_t flag);
  // A copy of the text (null allowed) replaces the path and the bitmap is
  // loaded again; answers the error (2 when neither load works).
  virtual int32_t SetPath(const char* text);
  // Numeric resource identifiers are not supported: answers 11.
  virtual int32_t SetPathID(int32_t id);

  // The settings an image does not use: no font or text colour (-1 and
  // -2 answered), no help texts.
  HUX_PIN_SETTINGS(HuxWindowObject, {HuxSetting::acceptDrop, 0}, {HuxSetting::copyDraggable, 0},
                   {HuxSetting::focus, 0}, {HuxSetting::font, -1}, {HuxSetting::helpContext, 0},
                   {HuxSetting::helpObjectTip, 0}, {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0},
                   {HuxSetting::noncurrent, 1}, {HuxSetting::textColor, -2})

  // Where a bitmap of width x height pixels goes when it is centred in the
  // area: its box ((area width - width + 1) / 2 from the left, the same
  // downwards) and the four strips around it, above and below across the
  // whole width, left and right beside the box. A strip may be empty.
  struct Centring {
    HuxRegionStruct box;
    HuxRegionStruct strips[4];
  };
  static Centring Centre(const HuxRegionStruct& area, int32_t width, int32_t height);
  // Calls visit (destination region) for each copy of a width x height
  // bitmap laid side by side from the area's top-left corner, row after
  // row, until the area is covered; the last column and row are cut to it.
  // Nothing for an empty bitmap or area.
  template <typename Visit>
  static void EachTile(const HuxRegionStruct& area, int32_t width, int32_t height, Visit visit);

  // The entries of the logical palette a bitmap with colorEntries colours
  // gets: none off a palette display and for more than 256 colours.
  static int32_t PaletteEntries(int32_t colorEntries, uint8_t paletteDevice);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The resource, else the file; error becomes failure when neither loads.
  void Load(int32_t failure);
  // The BMP file of the path with its extension made ".bmp"; true when a
  // native bitmap was made.
  bool LoadBitmapFile();

  // Native half: framework/platform/HuxImage.cpp; the headless stand-in's
  // framework/platform/headless/HuxImage.cpp.
 public:
  // Palette changes realise the image's palette in its window.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // Deletes the native bitmap and palette and clears them.
  void DestroyOSImage();

 private:
  // The bitmap resource of the program named by the path; true when loaded.
  bool LoadBitmapResource();
  // The native bitmap (and on a palette display its palette) from a bitmap
  // read from a file.
  void MakeOSImage(const HuxBmpImage& bitmap);
  // The native bitmap at the region: stretched, tiled or one copy.
  void BlitOSImage(const HuxRegionStruct& area);
};

template <typename Visit>
inline void HuxImage::EachTile(const HuxRegionStruct& area, int32_t width, int32_t height, Visit visit) {
  if (width <= 0 || height <= 0) return;
  for (int64_t top = area.top; top <= area.bottom; top += height)
    for (int64_t left = area.left; left <= area.right; left += width) {
      HuxRegionStruct piece = area;
      piece.left = static_cast<int32_t>(left);
      piece.top = static_cast<int32_t>(top);
      piece.right = static_cast<int32_t>(std::min<int64_t>(left + width - 1, area.right));
      piece.bottom = static_cast<int32_t>(std::min<int64_t>(top + height - 1, area.bottom));
      visit(piece);
    }
}
