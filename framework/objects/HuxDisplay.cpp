// What the display is on every platform: the global display, the tables,
// and the bookkeeping of the drawing state around the native operations that
// touch the device context.
#include "objects/HuxDisplay.hpp"

#include <cstring>

#include "objects/HuxPenBrushCache.hpp"

HuxColorTable HuxDisplay::colorTable;
HuxFontTable HuxDisplay::fontTable;
const HuxDisplay* HuxDisplay::fontTableOwner = nullptr;
void* HuxDisplay::patternBitmaps[2] = {};
int32_t HuxDisplay::lineStyles[2] = {};
HuxDisplay::DrawModeCodes HuxDisplay::drawModes[2] = {};

namespace {
HuxPaletteStruct MakeDefaultPalette() {
  HuxPaletteStruct palette;
  palette.lineStyle = 0;
  palette.fillPattern = 0;
  palette.colorForeground = 0;   // black
  palette.colorBackground = 15;  // white
  palette.monoForeground = 0;
  palette.monoBackground = 2;
  palette.font = 1;
  palette.rgbForeground = 0;
  palette.rgbBackground = 0;
  return palette;
}

// Compares the edges alone; the coordinate type is not looked at, so both regions must be in the
// same units.
bool SameRegion(const HuxRegionStruct& a, const HuxRegionStruct& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}  // namespace

const HuxPaletteStruct HuxDisplay::defaultPalette = MakeDefaultPalette();

HuxDisplay* globalDisplay = nullptr;

HuxScreenDevice* HuxScreenDevice::InUse() { return globalDisplay; }

bool HuxDisplay::StartDevice() {
  if (globalDisplay == nullptr) globalDisplay = this;
  colorTable.Clear();
  palette = defaultPalette;
  drawMode = 0;
  clipRegion = WholeScreen();
  // Another display's fonts are in the shared table; emptying it here would lose their handles
  // before the owner could delete them.
  if (fontTableOwner != nullptr) return false;
  fontTable = HuxFontTable();
  fontTableOwner = this;
  return true;
}

HuxDisplay::~HuxDisplay() {
  ReleaseNativeObjects();
  // Fonts are deleted by the display that filled the table. Clearing the owner lets the next
  // display started fill it afresh.
  if (fontTableOwner == this) {
    fontTable.FreeAll(DeleteFont);
    fontTableOwner = nullptr;
  }
  if (globalDisplay == this) globalDisplay = nullptr;
}

// The edges are inclusive: 800 columns give a right edge of 799.
HuxRegionStruct HuxDisplay::WholeScreen() const {
  HuxRegionStruct whole;
  whole.coordinateType = 2;
  whole.right = columns - 1;
  whole.bottom = lines - 1;
  return whole;
}

int32_t HuxDisplay::DefineColor(int32_t index, uint8_t red, uint8_t green, uint8_t blue) {
  int32_t defined = colorTable.Define(index, HuxRGB(red, green, blue));
  // A refused colour left the table as it was, so the palette made from it still fits.
  if (defined >= 0) RebuildColorPalette();
  return defined;
}

int32_t HuxDisplay::FreeColor(int32_t index) {
  colorTable.Free(index);
  return 0;
}

int32_t HuxDisplay::DefineFont(int32_t index, const char* faceName, int32_t height, int32_t bold,
                               int32_t italic) {
  // With a full table FirstFree has no usable index to give, and the IsIndex check below turns
  // that into -1.
  if (index == -1) index = fontTable.FirstFree();
  if (!HuxFontTable::IsIndex(index)) return -1;
  // The old font goes before the new one is made, so when MakeFont fails the entry stays free and
  // does not get its former font back.
  fontTable.Free(index, DeleteFont);
  void* font = MakeFont(faceName != nullptr ? faceName : "", height, bold, italic);
  if (font == nullptr) return -1;
  fontTable.Set(index, font, true);
  return index;
}

int32_t HuxDisplay::FreeFont(int32_t index) {
  if (!HuxFontTable::IsIndex(index)) return -1;
  fontTable.Free(index, DeleteFont);
  return 0;
}

int32_t HuxDisplay::BeginDraw(void* context, void* window, const HuxRegionStruct*, const HuxRegionStruct*) {
  // Nested calls just count: the outermost call's context stays attached, and whatever context or
  // window an inner call passes is ignored.
  if (++drawLevel > 1) return 0;
  if (context != nullptr) {
    // drawWindow stays null for a context the caller supplied, which tells EndDraw not to release
    // it.
    AttachDeviceContext(context);
  } else if (window != nullptr) {
    AttachDeviceContext(WindowContext(window));
    drawWindow = window;
  }
  SetTransparentBackground();
  return 0;
}

int32_t HuxDisplay::EndDraw() {
  if (--drawLevel > 0) {
    // An inner EndDraw widens the clip to the whole screen and does not bring back the outer
    // drawing's clip, so an outer caller that needs its own must set it again.
    if (!SameRegion(clipRegion, WholeScreen())) SetClipRegion(WholeScreen());
    return 0;
  }
  // Plain assignments suffice here, without the setters: the context is about to be given up, and
  // the next drawing starts from the defaults.
  palette = defaultPalette;
  drawMode = 0;
  void* context = DetachDeviceContext();
  if (drawWindow != nullptr) ReleaseWindowContext(drawWindow, context);
  drawWindow = nullptr;
  return 0;
}

void* HuxDisplay::AttachDeviceContext(void* context) {
  void* previous = deviceContext;
  // SaveContext takes no argument, so the member must hold the new context before the call.
  deviceContext = context;
  SaveContext();
  return previous;
}

void* HuxDisplay::DetachDeviceContext() {
  void* context = deviceContext;
  // Restoring the context first takes the cached pen and brush out of it; the system does not
  // delete a drawing object properly while it is selected.
  if (context != nullptr) RestoreContext();
  ReleaseCachedObject(pen);
  ReleaseCachedObject(brush);
  pen = brush = nullptr;
  deviceContext = nullptr;
  return context;
}

void HuxDisplay::SelectCached(void*& selected, void* object) {
  // The new object is selected before the old one goes back to the cache, so the context never
  // holds a released handle. The reference is to the pen or brush member, which then records the
  // new one.
  SelectHandle(object);
  ReleaseCachedObject(selected);
  selected = object;
}

HuxPaletteStruct HuxDisplay::SetPalette(const HuxPaletteStruct& newPalette) {
  HuxPaletteStruct previous = palette;
  // The literal colours must be in place before the colour setters below, which read them for
  // index -3. Those setters select a pen and brush even when nothing changed, so the context gets
  // both although SetLineStyle and SetFillPattern return early for equal values.
  palette.rgbForeground = newPalette.rgbForeground;
  palette.rgbBackground = newPalette.rgbBackground;
  SetLineStyle(newPalette.lineStyle);
  SetFillPattern(newPalette.fillPattern);
  SetForegroundColor(newPalette.colorForeground);
  SetBackgroundColor(newPalette.colorBackground);
  SetFont(newPalette.font);
  return previous;
}

// Text colour and pen both follow the foreground. There is no early return for an equal index,
// since with -3 the literal colour behind it may have changed.
int32_t HuxDisplay::SetForegroundColor(int32_t index) {
  int32_t previous = palette.colorForeground;
  palette.colorForeground = static_cast<int8_t>(index);
  ApplyTextColor(colorTable.ContextColorOf(palette.colorForeground, palette.rgbForeground));
  SelectCached(pen, AcquirePen(palette, 1));
  return previous;
}

// Sets the background colour of the context and reselects the brush, whose colour comes from the
// background when the fill pattern is solid.
int32_t HuxDisplay::SetBackgroundColor(int32_t index) {
  int32_t previous = palette.colorBackground;
  palette.colorBackground = static_cast<int8_t>(index);
  ApplyBackColor(colorTable.ContextColorOf(palette.colorBackground, palette.rgbBackground));
  SelectCached(brush, AcquireBrush(palette));
  return previous;
}

// Just recorded in the palette; nothing in the context changes.
int32_t HuxDisplay::SetMonoForegroundColor(int32_t value) {
  int32_t previous = palette.monoForeground;
  palette.monoForeground = static_cast<int8_t>(value);
  return previous;
}

int32_t HuxDisplay::SetMonoBackgroundColor(int32_t value) {
  int32_t previous = palette.monoBackground;
  palette.monoBackground = static_cast<int8_t>(value);
  return previous;
}

int32_t HuxDisplay::SetLineStyle(int32_t style) {
  int32_t previous = palette.lineStyle;
  if (style == previous) return previous;
  palette.lineStyle = static_cast<int8_t>(style);
  SelectCached(pen, AcquirePen(palette, 1));
  return previous;
}

int32_t HuxDisplay::SetFillPattern(int32_t pattern) {
  int32_t previous = palette.fillPattern;
  if (pattern == previous) return previous;
  palette.fillPattern = static_cast<int8_t>(pattern);
  SelectCached(brush, AcquireBrush(palette));
  return previous;
}

int32_t HuxDisplay::SetFont(int32_t index) {
  int32_t previous = palette.font;
  palette.font = static_cast<int8_t>(index);
  // The font table keeps ownership of its fonts, so unlike pens and brushes the replaced one is
  // not released.
  SelectHandle(fontTable.Handle(index));
  return previous;
}

int32_t HuxDisplay::SetDrawMode(int32_t mode) {
  int32_t previous = drawMode;
  drawMode = static_cast<uint8_t>(mode);
  ApplyDrawMode(drawModes[HuxTableIndex(mode)].rop2);
  return previous;
}

HuxRegionStruct HuxDisplay::SetClipRegion(const HuxRegionStruct& region) {
  HuxRegionStruct previous = clipRegion;
  ApplyClip(region);
  clipRegion = region;
  return previous;
}

// Width and style form the cache key and the colour is the value looked up with it. The palette
// passed in need not be the current one.
void* HuxDisplay::AcquirePen(const HuxPaletteStruct& forPalette, int32_t width) {
  uint32_t color = colorTable.ColorOf(forPalette.colorForeground, forPalette.rgbForeground);
  int32_t style = lineStyles[HuxTableIndex(forPalette.lineStyle)];
  return penBrushCache.Acquire(HuxPenKey(width, style), static_cast<int32_t>(color));
}

// A solid brush is cached by its colour, a patterned one by its bitmap handle. The handle travels
// as a 32-bit cache value, which is why the assertion ties this code to 32-bit pointers.
void* HuxDisplay::AcquireBrush(const HuxPaletteStruct& forPalette) {
  int32_t pattern = HuxTableIndex(forPalette.fillPattern);
  if (pattern == 0) {
    uint32_t color = colorTable.ColorOf(forPalette.colorBackground, forPalette.rgbBackground);
    return penBrushCache.Acquire(HuxBrushKey(0), static_cast<int32_t>(color));
  }
  static_assert(sizeof(void*) == sizeof(int32_t), "handles are cache values in the 32-bit builds");
  return penBrushCache.Acquire(HuxBrushKey(pattern),
                               static_cast<int32_t>(reinterpret_cast<uintptr_t>(patternBitmaps[pattern])));
}

int32_t HuxDisplay::ReleaseCachedObject(void* object) { return penBrushCache.Release(object); }

HuxRegionStruct HuxDisplay::GetTextSize(const char* text, int32_t length) {
  HuxRegionStruct size;
  size.coordinateType = 2;
  // With left and top at 1, the inclusive right and bottom edges equal the width and height
  // themselves.
  size.left = size.top = 1;
  if (text != nullptr && length < 0) length = static_cast<int32_t>(std::strlen(text));
  if (text != nullptr && length > 0) MeasureText(text, length, size.right, size.bottom);
  return size;
}

int32_t HuxDisplay::DrawTextAt(int32_t left, int32_t top, const char* text, int32_t length,
                               int32_t hotKeyIndex, int32_t fill) {
  HuxRegionStruct size = GetTextSize(text, length);
  // size.right is the width: left 10 and a width of 40 give a right edge of 49. An empty text
  // gives 9, one short of left, so the box is empty.
  return DrawText(left, top, left + size.right - 1, top + size.bottom - 1, text, length, 0, 0, hotKeyIndex,
                  fill);
}
