// The display on the Windows graphics interface: the screen's measures, the
// colour table mapped to the colours the system shows, the fonts, patterns
// and palette as GDI objects, and the drawing primitives.
#include "objects/HuxDisplay.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "objects/HuxPenBrushCache.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Measures the screen, builds the fonts, colours, patterns and palette, and draws text, lines and
// shapes with GDI. The constructor fills the tables in an order where later steps read earlier
// ones; the drawing methods then work on the shared deviceContext. SaveContext and RestoreContext
// bracket the changes made to that context, and TemporaryPen does the same for the pen of a single
// primitive. Right and bottom edges passed in as regions are inclusive while GDI's rectangles
// leave them out, which is why ones are added to edges and sizes.
HDC Context(void* context) { return static_cast<HDC>(context); }

// Turns inclusive edges into GDI's exclusive ones: left 0 and right 9 cover ten pixels and become
// 0 and 10.
RECT SystemRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return RECT{left, top, right + 1, bottom + 1};
}

RECT SystemRect(const HuxRegionStruct& region) {
  return SystemRect(region.left, region.top, region.right, region.bottom);
}

// A window value of -1 stands for the whole screen, which GetDC and ReleaseDC know as the null
// window.
HWND WindowOf(void* window) {
  return window == reinterpret_cast<void*>(-1) ? nullptr : static_cast<HWND>(window);
}

// The font of icon titles, the small font of the framework.
HFONT MakeIconTitleFont() {
  LOGFONTA font = {};
  if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0) == 0) return nullptr;
  return CreateFontIndirectA(&font);
}

// The rows are 16 bits wide although the patterns are 8 pixels wide, because CreateBitmap expects
// each row of its bits to be aligned to a word.
const uint16_t patternRows[2][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},
};

}  // namespace

HuxDisplay::HuxDisplay(int, char**) {
  HDC screen = GetDC(nullptr);
  columns = GetDeviceCaps(screen, HORZRES);
  lines = GetDeviceCaps(screen, VERTRES);
  // The answer decides whether the font table is filled here. The palette flag on the next line
  // has to be set before RebuildColorPalette, which reads it.
  bool fillsFonts = StartDevice();
  paletteDevice = (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0 ? 1 : 0;

  if (fillsFonts) {
    HFONT small = MakeIconTitleFont();
    // Only this entry is passed true, as its font was created here. Entry 1 may hold the very same
    // handle and the others are stock objects, so they are passed false.
    fontTable.Set(0, small, true);
    if (HuxGetPlatformState().kind == 2)
      fontTable.Set(1, GetStockObject(DEFAULT_GUI_FONT), false);
    else
      fontTable.Set(1, small, false);
    fontTable.Set(2, GetStockObject(SYSTEM_FONT), false);
    fontTable.Set(3, GetStockObject(SYSTEM_FONT), false);
    fontTable.Set(4, GetStockObject(SYSTEM_FIXED_FONT), false);
  }

  // Each standard colour becomes the nearest one of the system's default palette.
  HPALETTE stock = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  for (int32_t i = 0; i < HUX_STANDARD_COLOR_COUNT; ++i) {
    PALETTEENTRY entry = {};
    GetPaletteEntries(stock, GetNearestPaletteIndex(stock, huxStandardColors[i]), 1, &entry);
    colorTable.entries[i] = RGB(entry.peRed, entry.peGreen, entry.peBlue);
  }
  // Needs the colour entries of the loop above, since the palette is built from the colour table.
  RebuildColorPalette();

  // The cell size comes from font 3, so the font table must be filled by now. The screen's former
  // font is kept and selected again before the context is released.
  HGDIOBJ oldFont = SelectObject(screen, static_cast<HGDIOBJ>(fontTable.handles[3]));
  TEXTMETRICA metrics = {};
  GetTextMetricsA(screen, &metrics);
  cellWidth = metrics.tmAveCharWidth + 1;
  // With a height of 16, internal leading 3, external leading 0 and a preSpace and postSpace of 1
  // each, a cell is 16 + 3 + 0 + 1 + 1 + 4 = 25 pixels high.
  cellHeight = metrics.tmHeight + metrics.tmInternalLeading + metrics.tmExternalLeading + preSpace +
               postSpace + 4;
  pixelsPerInchX = GetDeviceCaps(screen, LOGPIXELSX);
  pixelsPerInchY = GetDeviceCaps(screen, LOGPIXELSY);
  miniNumeratorX = 1;
  miniDenominatorX = 10;
  miniNumeratorY = 1;
  miniDenominatorY = 10;
  SelectObject(screen, oldFont);
  ReleaseDC(nullptr, screen);

  lineStyles[0] = PS_SOLID;
  lineStyles[1] = PS_DOT;
  for (int i = 0; i < 2; ++i) patternBitmaps[i] = CreateBitmap(8, 8, 1, 1, patternRows[i]);
  // Each mode pairs the operation for pens and brushes with the matching one for bitmap copies:
  // mode 0 overwrites, mode 1 combines by exclusive-or.
  drawModes[0] = {R2_COPYPEN, SRCCOPY};
  drawModes[1] = {R2_XORPEN, SRCINVERT};
}

void HuxDisplay::ReleaseNativeObjects() {
  // The loop variable is a reference, so clearing it clears the array itself. With the handles
  // null, a second call deletes nothing twice.
  for (void*& pattern : patternBitmaps) {
    if (pattern != nullptr) DeleteObject(static_cast<HGDIOBJ>(pattern));
    pattern = nullptr;
  }
  if (colorPalette != nullptr) DeleteObject(static_cast<HGDIOBJ>(colorPalette));
  colorPalette = nullptr;
}

void HuxDisplay::RebuildColorPalette() {
  colorTable.Rebuild(paletteDevice != 0);
  const std::vector<uint32_t>& colors = colorTable.paletteColors;
  // LOGPALETTE already includes one entry, so the block has room for one more than the colours
  // need and is large enough even when there are none.
  std::vector<unsigned char> block(sizeof(LOGPALETTE) + colors.size() * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(colors.size());
  for (size_t i = 0; i < colors.size(); ++i)
    logical->palPalEntry[i] = {GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]), 0};
  // The former palette is deleted before its handle is overwritten, otherwise each rebuild would
  // leak one GDI object.
  if (colorPalette != nullptr) DeleteObject(static_cast<HGDIOBJ>(colorPalette));
  colorPalette = CreatePalette(logical);
}

// Saves first and selects the palette second, so that RestoreContext, which returns to the most
// recently saved state, also takes the palette out again. Each call needs its own RestoreContext.
void HuxDisplay::SaveContext() {
  SaveDC(Context(deviceContext));
  if (colorPalette != nullptr) SelectPalette(Context(deviceContext), static_cast<HPALETTE>(colorPalette), FALSE);
}

void HuxDisplay::RestoreContext() { RestoreDC(Context(deviceContext), -1); }
void HuxDisplay::SetTransparentBackground() { SetBkMode(Context(deviceContext), TRANSPARENT); }
void HuxDisplay::ApplyTextColor(uint32_t color) { SetTextColor(Context(deviceContext), color); }
void HuxDisplay::ApplyBackColor(uint32_t color) { SetBkColor(Context(deviceContext), color); }

// A null object leaves the current selection as it is.
void HuxDisplay::SelectHandle(void* object) {
  if (object != nullptr) SelectObject(Context(deviceContext), static_cast<HGDIOBJ>(object));
}

void HuxDisplay::ApplyDrawMode(int32_t rop2) { SetROP2(Context(deviceContext), rop2); }

void HuxDisplay::ApplyClip(const HuxRegionStruct& region) {
  // CreateRectRgn leaves out the right and bottom edges, hence the added ones. SelectClipRgn works
  // with a copy, so the region can be deleted straight after.
  HRGN clip = CreateRectRgn(region.left, region.top, region.right + 1, region.bottom + 1);
  SelectClipRgn(Context(deviceContext), clip);
  DeleteObject(clip);
}

// The context has to go back through ReleaseWindowContext with the same window value, -1 included.
void* HuxDisplay::WindowContext(void* window) { return GetDC(WindowOf(window)); }

void HuxDisplay::ReleaseWindowContext(void* window, void* context) {
  ReleaseDC(WindowOf(window), Context(context));
}

void* HuxDisplay::MakeFont(const char* faceName, int32_t height, int32_t bold, int32_t italic) {
  // A negative height asks GDI for the height of the characters without internal leading; a
  // positive one would mean the whole cell. Bold and italic count only when exactly 1.
  return CreateFontA(-height, 0, 0, 0, bold == 1 ? FW_BOLD : FW_DONTCARE, italic == 1 ? TRUE : FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH, faceName);
}

void HuxDisplay::DeleteFont(void* font) { DeleteObject(static_cast<HGDIOBJ>(font)); }

HuxRegionStruct HuxDisplay::GetClipRegion() const {
  RECT box = {};
  GetClipBox(Context(deviceContext), &box);
  HuxRegionStruct region;
  region.coordinateType = 2;
  region.left = box.left;
  region.top = box.top;
  region.right = box.right;
  region.bottom = box.bottom;
  return region;
}

namespace {

// A pen of another width than 1 for the primitive's length: selected in
// place of the current one, which is put back and kept. What was selected
// before is put back even when no current pen was, so that the cache never
// deletes a pen still selected into the context.
class TemporaryPen {
 public:
  TemporaryPen(HuxDisplay& display, int32_t width, bool wanted) : display_(display) {
    // Without a wanted pen both handles stay null and the destructor does nothing, so callers can
    // declare the object unconditionally.
    if (!wanted) return;
    pen_ = display.AcquirePen(display.GetPalette(), width);
    if (pen_ != nullptr) previous_ = SelectObject(Context(display.GetDeviceContext()), static_cast<HGDIOBJ>(pen_));
  }
  ~TemporaryPen() {
    if (pen_ == nullptr) return;
    if (previous_ != nullptr) SelectObject(Context(display_.GetDeviceContext()), previous_);
    display_.ReleaseCachedObject(pen_);
  }
  // A copy would select the former pen again and release the cached one twice.
  TemporaryPen(const TemporaryPen&) = delete;
  TemporaryPen& operator=(const TemporaryPen&) = delete;

 private:
  HuxDisplay& display_;
  void* pen_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace

// Builds the format flags, marks the hot key and then either draws directly or, in another draw
// mode than 0, through a bitmap. A negative length means the text runs to its NUL; null or empty
// text draws nothing.
int32_t HuxDisplay::DrawText(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text,
                             int32_t length, int32_t hzJustify, int32_t vtJustify, int32_t hotKeyIndex,
                             int32_t fill) {
  if (text == nullptr) return 0;
  if (length < 0) length = static_cast<int32_t>(std::strlen(text));
  if (length == 0) return 0;
  HDC context = Context(deviceContext);
  UINT format = DT_SINGLELINE | DT_NOCLIP;
  if (hzJustify == 1) format |= DT_RIGHT;
  if (hzJustify == 2) format |= DT_CENTER;
  if (vtJustify == 1) format |= DT_BOTTOM;
  // Vertical value 0 keeps the text at the top, 1 puts it at the bottom and any other value
  // centres it.
  if (vtJustify != 0 && vtJustify != 1) format |= DT_VCENTER;
  std::string shown(text, static_cast<size_t>(length));
  // An index is valid from 0 to length - 1, so 0 to 3 for "Open". Without a valid one, DT_NOPREFIX
  // makes an ampersand in the text appear as itself instead of underlining the next character.
  if (hotKeyIndex >= 0 && hotKeyIndex < length)
    shown = HuxMarkHotKey(text, length, hotKeyIndex);
  else
    format |= DT_NOPREFIX;
  // The background is filled by drawing the text opaque. Afterwards the mode is set to
  // transparent, not to whatever it was before the call.
  if (fill != 0) SetBkMode(context, OPAQUE);
  if (HuxTableIndex(drawMode) == 0) {
    RECT box = SystemRect(left, top, right, bottom);
    DrawTextA(context, shown.c_str(), static_cast<int>(shown.size()), &box, format);
  } else {
    // Exclusive-or: the text on black in a bitmap of the box, inverted onto the screen.
    int width = right - left + 1;
    int height = bottom - top + 1;
    HDC memory = CreateCompatibleDC(context);
    HBITMAP bitmap = CreateCompatibleBitmap(context, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    // A new memory context starts with default font, colours and background mode, so the ones in
    // use are carried over before the text is drawn.
    HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(context, OBJ_FONT));
    SetTextColor(memory, GetTextColor(context));
    SetBkColor(memory, GetBkColor(context));
    SetBkMode(memory, GetBkMode(context));
    PatBlt(memory, 0, 0, width, height, BLACKNESS);
    RECT box = {0, 0, width, height};
    DrawTextA(memory, shown.c_str(), static_cast<int>(shown.size()), &box, format);
    // Black pixels leave the screen unchanged under exclusive-or, so only the text, and its
    // background if filled, shows. Drawing the same text again restores what was there.
    BitBlt(context, left, top, width, height, memory, 0, 0, SRCINVERT);
    // The former objects go back first because a bitmap still selected into a context cannot be
    // deleted.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  if (fill != 0) SetBkMode(context, TRANSPARENT);
  return 0;
}

// Outside a drawing no context is attached: the text is measured on the
// screen's context in the current font, as it will be drawn.
void HuxDisplay::MeasureText(const char* text, int32_t length, int32_t& width, int32_t& height) {
  // Stays zero if no screen context can be had, so both measures then come out as 0.
  SIZE extent = {};
  if (deviceContext != nullptr) {
    GetTextExtentPointA(Context(deviceContext), text, length, &extent);
  } else if (HDC screen = GetDC(nullptr)) {
    HFONT font = static_cast<HFONT>(fontTable.Handle(palette.font));
    HGDIOBJ previous = font != nullptr ? SelectObject(screen, font) : nullptr;
    GetTextExtentPointA(screen, text, length, &extent);
    if (previous != nullptr) SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
  }
  width = extent.cx;
  height = extent.cy;
}

int32_t HuxDisplay::DrawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t startAngle,
                                int32_t endAngle, int32_t lineWidth, int32_t fill) {
  // The angles are normalized before the end points are computed and before the test below for a
  // full turn. Equal angles, or 0 and 360, fill the whole ellipse; other pairs fill a pie slice.
  HuxNormalizeEllipseAngles(startAngle, endAngle);
  int32_t startX, startY, endX, endY;
  HuxEllipsePoint(left, top, right, bottom, startAngle, startX, startY);
  HuxEllipsePoint(left, top, right, bottom, endAngle, endX, endY);
  TemporaryPen widePen(*this, lineWidth, lineWidth != 1);
  HDC context = Context(deviceContext);
  if (fill == 0)
    Arc(context, left, top, right, bottom, startX, startY, endX, endY);
  else if (startAngle == endAngle || (startAngle == 0 && endAngle == 360))
    Ellipse(context, left, top, right, bottom);
  else
    Pie(context, left, top, right, bottom, startX - 1, startY - 1, endX - 1, endY - 1);
  return 0;
}

int32_t HuxDisplay::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth) {
  // LineTo does not draw its last point, so the coordinates pass through HuxExtendLine before the
  // pen moves.
  HuxExtendLine(x1, y1, x2, y2);
  TemporaryPen widePen(*this, lineWidth, lineWidth != 1);
  MoveToEx(Context(deviceContext), x1, y1, nullptr);
  LineTo(Context(deviceContext), x2, y2);
  return 0;
}

int32_t HuxDisplay::DrawPixel(int32_t x, int32_t y, int32_t colorIndex) {
  // The literal colour marker is first replaced by the palette's foreground index, and the lookup
  // also receives the foreground RGB value.
  if (colorIndex == HUX_LITERAL_COLOR) colorIndex = palette.colorForeground;
  SetPixel(Context(deviceContext), x, y, colorTable.ColorOf(colorIndex, static_cast<uint32_t>(palette.rgbForeground)));
  return 0;
}

int32_t HuxDisplay::DrawPolygon(int32_t count, const int32_t* points, int32_t lineWidth, int32_t fill,
                                int32_t close) {
  if (count <= 0 || points == nullptr) return 0;
  std::vector<POINT> corners;
  corners.reserve(static_cast<size_t>(count) + 1);
  // The array holds x and y in turn, so a count of 3 reads six numbers.
  for (int32_t i = 0; i < count; ++i) corners.push_back(POINT{points[2 * i], points[2 * i + 1]});
  // The first corner is repeated only when the last differs from it. This matters for Polyline,
  // which draws just the segments it is given; Polygon closes its outline itself.
  if (close != 0 && (corners.back().x != corners.front().x || corners.back().y != corners.front().y))
    corners.push_back(corners.front());
  TemporaryPen widePen(*this, lineWidth, lineWidth != 1);
  if (fill != 0)
    Polygon(Context(deviceContext), corners.data(), static_cast<int>(corners.size()));
  else
    Polyline(Context(deviceContext), corners.data(), static_cast<int>(corners.size()));
  return 0;
}

int32_t HuxDisplay::DrawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidth,
                                  int32_t fill) {
  HDC context = Context(deviceContext);
  // Rectangle fills with the selected brush, so an unfilled one needs the null brush for its
  // length to leave the inside alone.
  HGDIOBJ oldBrush = fill == 0 ? SelectObject(context, GetStockObject(NULL_BRUSH)) : nullptr;
  RECT box = SystemRect(left, top, right, bottom);
  // Width 0 means no border: the area is painted with the current brush, and nothing is drawn when
  // there is none. Width 1 uses the pen already selected, and wider borders borrow one.
  if (lineWidth == 0) {
    if (brush != nullptr) FillRect(context, &box, static_cast<HBRUSH>(brush));
  } else {
    TemporaryPen widePen(*this, lineWidth, lineWidth > 1);
    Rectangle(context, box.left, box.top, box.right, box.bottom);
  }
  if (oldBrush != nullptr) SelectObject(context, oldBrush);
  return 0;
}

int32_t HuxDisplay::CopyRectangle(const HuxRegionStruct& region, int32_t newLeft, int32_t newTop) {
  HDC context = Context(deviceContext);
  // Without an attached context the copy is made on the screen itself, and only a context obtained
  // here is released here.
  HDC screen = context == nullptr ? GetDC(nullptr) : nullptr;
  HDC used = context != nullptr ? context : screen;
  BitBlt(used, newLeft, newTop, region.right - region.left + 1, region.bottom - region.top + 1, used,
         region.left, region.top, SRCCOPY);
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return 0;
}

int32_t HuxDisplay::DrawXorFrames(const HuxRegionStruct* newRegion, const HuxRegionStruct* oldRegion) {
  // DrawFocusRect combines by exclusive-or, so drawing the old frame again erases it before the
  // new one appears. Passing only a new region starts a frame, and passing only the old one
  // removes it.
  if (oldRegion != nullptr) {
    RECT box = SystemRect(*oldRegion);
    DrawFocusRect(Context(deviceContext), &box);
  }
  if (newRegion != nullptr) {
    RECT box = SystemRect(*newRegion);
    DrawFocusRect(Context(deviceContext), &box);
  }
  return 0;
}

// The image operations are in HuxImageConversion.cpp.
