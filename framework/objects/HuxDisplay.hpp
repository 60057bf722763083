// The screen device. It owns the colour table and the logical colour palette
// made from it, the font table, the fill patterns, line styles and draw
// modes, and the nested drawing state; pens and brushes come from the pen
// and brush cache. It measures the screen once and publishes the class-wide
// metrics the framework's coordinate conversion reads. Those metrics and the
// image operations the image data call are all the foundation sees of it
// (foundation/HuxScreenDevice.hpp, which the display implements).
// What is the same on every platform (the global display, the tables and
// their checks, the drawing state's bookkeeping) is portable
// (objects/HuxDisplay.cpp, objects/HuxDisplayTables.cpp).
//
// Colour indexes are entries of the colour table (0 to 126) or -3, the
// palette's literal colour; font indexes 0 to 9 or -2 (entry 1); line
// styles and fill patterns 0, 1 or -2 (0); draw modes 0 copy, 1 exclusive-or.
// Palettes come from files, so every lookup checks its index: an unknown
// colour gives entry 0, an unknown font entry 1, an unknown style, pattern
// or draw mode 0. Regions are inclusive pixel regions.
#pragma once

#include <cstdint>

#include "objects/HuxDisplayTables.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxRegion.hpp"
#include "foundation/HuxScreenDevice.hpp"

struct HuxBitmapStruct;
struct HuxIconStruct;
struct HuxMouseStruct;

// cellWidth, cellHeight, pixelsPerInchX and Y and the mini-cell ratios are
// the screen device's.
class HuxDisplay : public HuxCoordinateStruct, public HuxScreenDevice {
 public:
  // Class-wide tables, one copy for every display.
  static HuxColorTable colorTable;
  static HuxFontTable fontTable;
  // The display that filled the font table, null while none holds it.
  static const HuxDisplay* fontTableOwner;
  static void* patternBitmaps[2];  // 0 solid, 1 checkerboard
  static int32_t lineStyles[2];    // pen styles: solid, dotted
  struct DrawModeCodes {
    int32_t rop2;       // given to SetROP2
    uint32_t transfer;  // block transfers in the mode
  };
  static DrawModeCodes drawModes[2];  // copy, exclusive-or
  static const HuxPaletteStruct defaultPalette;

  int32_t columns = 0;  // screen width in pixels
  int32_t lines = 0;    // screen height in pixels
  int32_t preSpace = 2;
  int32_t postSpace = 2;
  HuxRegionStruct clipRegion;
  HuxPaletteStruct palette = defaultPalette;
  uint8_t drawMode = 0;
  uint8_t paletteDevice = 0;
  void* colorPalette = nullptr;
  void* brush = nullptr;  // the cached brush selected into the context
  void* deviceContext = nullptr;
  // The window whose context BeginDraw fetched; -1 the whole screen.
  void* drawWindow = nullptr;
  void* pen = nullptr;  // the cached pen selected into the context
  int32_t drawLevel = 0;

  // The first display made becomes the global display.
  explicit HuxDisplay(int argc = 0, char** argv = nullptr);
  HuxDisplay(const HuxDisplay&) = delete;
  HuxDisplay& operator=(const HuxDisplay&) = delete;
  ~HuxDisplay() override;

  // The whole screen: (0, 0) to (columns - 1, lines - 1).
  HuxRegionStruct WholeScreen() const;

  // Colours and fonts. DefineColor answers the index set, or -2 when no
  // entry from 32 is free or the index lies past 126; the palette is then
  // rebuilt. DefineFont answers the font index, or -1 when the index lies
  // outside 0 to 9 (-1: the first free), none is free or the system
  // refuses; FreeFont answers 0, or -1 for an index outside the table.
  int32_t DefineColor(int32_t index, uint8_t red, uint8_t green, uint8_t blue);
  int32_t FreeColor(int32_t index);
  int32_t DefineFont(int32_t index, const char* faceName, int32_t height, int32_t bold, int32_t italic);
  int32_t FreeFont(int32_t index);

  // Drawing state, valid between BeginDraw and EndDraw; each setter answers
  // the value it replaced. Only the outermost BeginDraw attaches a context
  // (the one given, else the window's; -1 the screen's) and only the
  // matching EndDraw gives it back; an inner EndDraw puts back the whole-
  // screen clip.
  int32_t BeginDraw(void* context, void* window, const HuxRegionStruct* region,
                    const HuxRegionStruct* clip);
  int32_t EndDraw();
  void* AttachDeviceContext(void* context);
  void* DetachDeviceContext();
  HuxPaletteStruct SetPalette(const HuxPaletteStruct& newPalette);
  int32_t SetForegroundColor(int32_t index);
  int32_t SetBackgroundColor(int32_t index);
  int32_t SetMonoForegroundColor(int32_t value);
  int32_t SetMonoBackgroundColor(int32_t value);
  int32_t SetLineStyle(int32_t style);
  int32_t SetFillPattern(int32_t pattern);
  int32_t SetFont(int32_t index);
  int32_t SetDrawMode(int32_t mode);
  HuxRegionStruct SetClipRegion(const HuxRegionStruct& region);

  void* GetDeviceContext() const { return deviceContext; }
  void* GetDrawWindow() const { return drawWindow; }
  const HuxPaletteStruct& GetPalette() const { return palette; }
  int32_t GetForegroundColor() const { return palette.colorForeground; }
  int32_t GetBackgroundColor() const { return palette.colorBackground; }
  int32_t GetMonoForegroundColor() const { return palette.monoForeground; }
  int32_t GetMonoBackgroundColor() const { return palette.monoBackground; }
  int32_t GetFillPattern() const { return palette.fillPattern; }
  int32_t GetFont() const { return palette.font; }
  int32_t GetDrawMode() const { return drawMode; }

  // A pen or brush for the palette from the pen and brush cache (a width of
  // 0 is a null pen); each is given back with ReleaseCachedObject.
  void* AcquirePen(const HuxPaletteStruct& forPalette, int32_t width);
  void* AcquireBrush(const HuxPaletteStruct& forPalette);
  int32_t ReleaseCachedObject(void* object);

  // GetTextSize, then DrawText justified left and top in a box of that size.
  int32_t DrawTextAt(int32_t left, int32_t top, const char* text, int32_t length, int32_t hotKeyIndex,
                     int32_t fill);

  // Native half: framework/platform/HuxDisplay.cpp, and the headless
  // stand-in's framework/platform/headless/HuxDisplay.cpp, whose primitives
  // draw nothing.

  // The device context's clip box.
  HuxRegionStruct GetClipRegion() const;

  // Image operations, in slot order. The native handles are stored in the
  // description; handles marked staticHandle and arrays marked staticArray
  // are borrowed and never destroyed or freed here. Owned pixel arrays are
  // malloc() blocks. Each answers 0 unless told otherwise.

  // Converts first when the bitmap has pixels but no native bitmap; the
  // mask lets the screen show through transparent pixels.
  virtual int32_t DrawBitmap(int32_t x, int32_t y, HuxBitmapStruct& image);
  // The native bitmap from the pixels, and a mask when a pixel is transparent.
  virtual int32_t ConvertBitmapToOS(HuxBitmapStruct& image);
  // A new pixel array from the native bitmap and mask: 11 without a native
  // bitmap, -1 when the system cannot read it (the pixels are unchanged).
  virtual int32_t ConvertBitmapFromOS(HuxBitmapStruct& image);
  // Deletes bitmap and mask unless they are static; both handles cleared.
  int32_t DestroyOSBitmap(HuxBitmapStruct& image) override;
  // Frees the pixel array unless it is static; the array pointer cleared.
  int32_t DestroyBitmapArray(HuxBitmapStruct& image) override;
  virtual int32_t DrawIcon(int32_t x, int32_t y, HuxIconStruct& image);
  virtual int32_t ConvertIconToOS(HuxIconStruct& image);
  // As ConvertBitmapFromOS, from the native icon.
  virtual int32_t ConvertIconFromOS(HuxIconStruct& image);
  int32_t DestroyOSIcon(HuxIconStruct& image) override;
  int32_t DestroyIconArray(HuxIconStruct& image) override;
  // Pointers are drawn by the system: nothing to do.
  virtual int32_t DrawMouse(HuxMouseStruct& image);
  // A 32 by 32 native cursor with the picture centred.
  virtual int32_t ConvertMouseToOS(HuxMouseStruct& image);
  // Cursors are not read back: nothing to do.
  virtual int32_t ConvertMouseFromOS(HuxMouseStruct& image);
  int32_t DestroyOSMouse(HuxMouseStruct& image) override;
  int32_t DestroyMouseArray(HuxMouseStruct& image) override;

  // Drawing primitives, in device pixels of the attached context. A line
  // width of 1 draws with the current pen, another width with a pen of that
  // width for the current palette. Horizontal justification 0 left, 1
  // right, 2 centre; vertical 0 top, 1 bottom, other centre. A hot-key index
  // outside the text draws it without prefix processing.
  virtual int32_t DrawText(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text,
                           int32_t length, int32_t hzJustify, int32_t vtJustify, int32_t hotKeyIndex,
                           int32_t fill);
  // (1, 1, width, height) of the text in the current font; (1, 1, 0, 0) for
  // a null or empty text. A negative length means the whole text. Portable,
  // measuring through the native MeasureText.
  virtual HuxRegionStruct GetTextSize(const char* text, int32_t length);
  // Angles in degrees counter-clockwise from the positive x axis.
  virtual int32_t DrawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startAngle,
                              int32_t endAngle, int32_t lineWidth, int32_t fill);
  virtual int32_t DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth);
  // -3 takes the palette's foreground.
  virtual int32_t DrawPixel(int32_t x, int32_t y, int32_t colorIndex);
  // points: count pairs (x, y); close appends the first point when the
  // last differs from it.
  virtual int32_t DrawPolygon(int32_t count, const int32_t* points, int32_t lineWidth, int32_t fill,
                              int32_t close);
  // Width 0 fills the region with the current brush, whatever fill says.
  virtual int32_t DrawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidth,
                                int32_t fill);
  virtual int32_t CopyRectangle(const HuxRegionStruct& region, int32_t newLeft, int32_t newTop);
  // Exclusive-or focus frames: the old one (when given) goes, the new one
  // (when given) shows.
  virtual int32_t DrawXorFrames(const HuxRegionStruct* newRegion, const HuxRegionStruct* oldRegion);

 protected:
  // What both constructors do first: empty tables, the default drawing
  // state, the clip of the whole screen once columns and lines are known.
  // The font table is the class's: only a display that finds it unowned
  // empties it and answers true, and then fills it and deletes its fonts at
  // the end; a later display draws with the same fonts.
  bool StartDevice();

 private:
  // Selects the pen or brush into the context, gives the one it replaces
  // back to the cache and remembers the new one.
  void SelectCached(void*& selected, void* object);

  // Native operations the portable half calls.
  void SaveContext();
  void RestoreContext();
  void SetTransparentBackground();
  void ApplyTextColor(uint32_t color);
  void ApplyBackColor(uint32_t color);
  void SelectHandle(void* object);
  void ApplyDrawMode(int32_t rop2);
  void ApplyClip(const HuxRegionStruct& region);
  void RebuildColorPalette();
  void* WindowContext(void* window);
  void ReleaseWindowContext(void* window, void* context);
  // The width and height of a text of length 1 or more in the current font.
  void MeasureText(const char* text, int32_t length, int32_t& width, int32_t& height);
  void* MakeFont(const char* faceName, int32_t height, int32_t bold, int32_t italic);
  static void DeleteFont(void* font);
  void ReleaseNativeObjects();
};

// The display the program draws with; null while none exists. The image
// data objects call its image operations only while it is not null.
extern HuxDisplay* globalDisplay;
