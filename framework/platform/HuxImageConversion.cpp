// The display's image operations on the Windows graphics interface: native
// bitmaps with transparency masks, icons and cursors made from pictures,
// pictures read back from bitmaps and icons, and drawing them. The buffers
// handed to the system come from objects/HuxImageConversion.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxMouseData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxImageConversion.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxWindows.hpp"

namespace {

// Room for a 40-byte header and 256 colour entries of either form, so that
// whatever entries the system writes back fit.
struct DibInfo {
  BITMAPINFOHEADER header;
  // Holds 256 four-byte colours (1,024 bytes) or, under DIB_PAL_COLORS, 256 two-byte palette
  // positions in the first 512 bytes.
  RGBQUAD entries[256];
};

// The display's current context, or while none is attached the screen's
// with the display's colour palette selected; given back as it was.
class ConversionContext {
 public:
  ConversionContext(void* current, void* palette) : context_(static_cast<HDC>(current)) {
    if (context_ != nullptr) return;
    // screen_ is set only when the context was taken here; the destructor reads a null screen_ as
    // "not ours" and leaves the display's context untouched.
    context_ = screen_ = GetDC(nullptr);
    if (palette != nullptr) oldPalette_ = SelectPalette(screen_, static_cast<HPALETTE>(palette), FALSE);
  }
  ~ConversionContext() {
    if (screen_ == nullptr) return;
    if (oldPalette_ != nullptr) SelectPalette(screen_, oldPalette_, FALSE);
    ReleaseDC(nullptr, screen_);
  }
  // A copy would release the same screen context twice.
  ConversionContext(const ConversionContext&) = delete;
  ConversionContext& operator=(const ConversionContext&) = delete;
  HDC get() const { return context_; }

 private:
  HDC context_;
  HDC screen_ = nullptr;
  HPALETTE oldPalette_ = nullptr;
};

// A memory context with a bitmap selected; the old one put back at the end.
class MemoryContext {
 public:
  MemoryContext(HDC compatible, HGDIOBJ bitmap) : memory_(CreateCompatibleDC(compatible)) {
    old_ = SelectObject(memory_, bitmap);
  }
  ~MemoryContext() {
    // A bitmap still selected in a context cannot be deleted, so the old one goes back first;
    // callers delete their canvas after this has run.
    SelectObject(memory_, old_);
    DeleteDC(memory_);
  }
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;
  HDC get() const { return memory_; }
  // old_ is not updated, so the destructor restores the first bitmap however many were selected in
  // between.
  void Select(HGDIOBJ bitmap) { SelectObject(memory_, bitmap); }

 private:
  HDC memory_;
  HGDIOBJ old_;
};

void DeleteHandle(HuxNativeHandle& handle, uint8_t borrowed) {
  // A borrowed handle is only forgotten; the field ends up null in both cases.
  if (handle != nullptr && borrowed == 0) DeleteObject(static_cast<HGDIOBJ>(handle));
  handle = nullptr;
}

void FreeArray(HuxImageStruct& image) {
  // Only arrays from malloc may have staticArray 0. The flag itself stays as it was, so whoever
  // stores a new array sets it as well.
  if (image.staticArray == 0) std::free(image.array);
  image.array = nullptr;
}

// Reads every row of a bitmap at the given depth; false unless the system
// copied them all.
bool ReadBits(HDC context, HBITMAP bitmap, int32_t width, int32_t height, int bitCount, UINT usage,
              std::vector<uint8_t>& rows, DibInfo& info) {
  // Clearing matters because ConvertBitmapFromOS passes the same info twice, and the table of the
  // first read must not linger in the second.
  std::memset(&info, 0, sizeof(info));
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = height;
  info.header.biPlanes = 1;
  info.header.biBitCount = static_cast<WORD>(bitCount);
  info.header.biCompression = BI_RGB;
  // The caller sizes rows for the full height at this depth; the call itself is given no buffer
  // size. The colour table comes back in info behind the header.
  return GetDIBits(context, bitmap, 0, static_cast<UINT>(height), rows.data(),
                   reinterpret_cast<BITMAPINFO*>(&info), usage) == height;
}

}  // namespace

int32_t HuxDisplay::DrawBitmap(int32_t x, int32_t y, HuxBitmapStruct& image) {
  // The first draw makes the native bitmap and keeps it in the image, so later draws reuse it.
  // ConvertBitmapToOS answers 0 even when it made nothing, which is why the handle is tested
  // again.
  if (image.bitmapHandle == nullptr && HuxHasPixels(image)) ConvertBitmapToOS(image);
  if (image.bitmapHandle == nullptr) return 0;
  HDC context = static_cast<HDC>(deviceContext);
  const int32_t width = image.width;
  const int32_t height = image.height;
  MemoryContext source(context, static_cast<HGDIOBJ>(image.bitmapHandle));
  if (drawMode == 1 || image.maskHandle == nullptr) {
    BitBlt(context, x, y, width, height, source.get(), 0, 0, drawModes[drawMode == 1 ? 1 : 0].transfer);
    return 0;
  }
  // Masked: the screen is cleared where the picture shows, then the
  // picture (black where transparent) is combined in.
  HBITMAP canvasBitmap = CreateCompatibleBitmap(context, width, height);
  {
    // The picture is put together off screen, so the screen changes once, with the finished
    // result.
    MemoryContext canvas(context, canvasBitmap);
    BitBlt(canvas.get(), 0, 0, width, height, context, x, y, SRCCOPY);
    // A one-bit bitmap copied to a colour context takes the text colour for 0 bits and the
    // background colour for 1 bits. The mask thus becomes black where the picture shows and white
    // where the screen stays.
    SetTextColor(canvas.get(), RGB(0, 0, 0));
    SetBkColor(canvas.get(), RGB(255, 255, 255));
    source.Select(static_cast<HGDIOBJ>(image.maskHandle));
    BitBlt(canvas.get(), 0, 0, width, height, source.get(), 0, 0, SRCAND);
    source.Select(static_cast<HGDIOBJ>(image.bitmapHandle));
    // On a cleared pixel the exclusive-or yields the picture: 0x00 with 0x33 gives 0x33. On a kept
    // pixel the picture is black: 0x0F with 0x00 stays 0x0F.
    BitBlt(canvas.get(), 0, 0, width, height, source.get(), 0, 0, SRCINVERT);
    BitBlt(context, x, y, width, height, canvas.get(), 0, 0, SRCCOPY);
  }
  // The inner block ends first so that the canvas is no longer selected when it is deleted.
  DeleteObject(canvasBitmap);
  return 0;
}

int32_t HuxDisplay::ConvertBitmapToOS(HuxBitmapStruct& image) {
  HuxDibImage dib;
  // When no buffer can be built the image keeps its handles; the answer is 0 either way, so
  // callers look at bitmapHandle.
  if (!HuxBuildDib(image, dib)) return 0;
  // On a palette device the table holds positions in the palette instead of colours, and
  // CreateDIBitmap is told so through DIB_PAL_COLORS below.
  const bool palettePositions = paletteDevice != 0;
  std::vector<uint8_t> colors = HuxDibColors(colorTable, dib.colorCount, palettePositions);
  DibInfo info = {};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = dib.width;
  info.header.biHeight = dib.height;
  info.header.biPlanes = 1;
  info.header.biBitCount = 8;
  info.header.biCompression = BI_RGB;
  info.header.biClrUsed = static_cast<DWORD>(dib.colorCount);
  info.header.biClrImportant = static_cast<DWORD>(dib.colorCount);
  // Copied as bytes because the entries are of either form.
  std::memcpy(info.entries, colors.data(), colors.size());

  // Palette positions refer to the palette selected in this context, so it must be selected and
  // realised before the bitmap is made.
  ConversionContext context(deviceContext, colorPalette);
  RealizePalette(context.get());
  image.bitmapHandle = CreateDIBitmap(context.get(), &info.header, CBM_INIT, dib.rows.data(),
                                      reinterpret_cast<BITMAPINFO*>(&info),
                                      palettePositions ? DIB_PAL_COLORS : DIB_RGB_COLORS);
  // CreateBitmap expects one-bit rows padded to 2 bytes, not to 4 as in a device-independent
  // bitmap.
  image.maskHandle = dib.transparent ? CreateBitmap(dib.width, dib.height, 1, 1, dib.mask.data()) : nullptr;
  return 0;
}

int32_t HuxDisplay::ConvertBitmapFromOS(HuxBitmapStruct& image) {
  // 11 means there was no bitmap to read, -1 that reading failed. The image is changed only after
  // every step has succeeded.
  if (image.bitmapHandle == nullptr) return 11;
  HBITMAP bitmap = static_cast<HBITMAP>(image.bitmapHandle);
  BITMAP size = {};
  if (GetObjectA(bitmap, sizeof(size), &size) != sizeof(size)) return -1;
  const int32_t width = size.bmWidth;
  const int32_t height = size.bmHeight;
  const int32_t count = HuxImageData::PixelCount(width, height);
  // Refused before any buffer is sized from these numbers.
  if (count <= 0) return -1;

  ConversionContext context(deviceContext, colorPalette);
  DibInfo info;
  std::vector<uint8_t> mask;
  if (image.maskHandle != nullptr) {
    // GetDIBits pads rows to 4 bytes: 40 one-bit pixels fill 5 bytes but take 8, where
    // CreateBitmap would take 6.
    mask.resize(static_cast<size_t>(HuxReadMaskRowBytes(width)) * height);
    if (!ReadBits(context.get(), static_cast<HBITMAP>(image.maskHandle), width, height, 1, DIB_RGB_COLORS, mask, info))
      return -1;
  }
  std::vector<uint8_t> rows(static_cast<size_t>(HuxDibRowBytes(width)) * height);
  // This read must come after the mask's, as the lines below need the table it leaves in info:
  // 16-bit positions in the context's palette.
  if (!ReadBits(context.get(), bitmap, width, height, 8, DIB_PAL_COLORS, rows, info)) return -1;
  std::vector<uint8_t> pixelOfValue =
      HuxPixelsFromPositions(reinterpret_cast<const uint16_t*>(info.entries), 256);

  // Allocated with malloc because FreeArray releases it with free.
  auto* pixels = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(count)));
  if (pixels == nullptr) return -1;
  HuxReadDib(width, height, rows.data(), mask.empty() ? nullptr : mask.data(), pixelOfValue, pixels);
  // The old array goes only now, while staticArray still tells whether it may be freed.
  FreeArray(image);
  image.array = pixels;
  image.staticArray = 0;
  image.width = width;
  image.height = height;
  return 0;
}

int32_t HuxDisplay::DestroyOSBitmap(HuxBitmapStruct& image) {
  // One flag, staticHandle, covers both the picture and its mask.
  DeleteHandle(image.bitmapHandle, image.staticHandle);
  DeleteHandle(image.maskHandle, image.staticHandle);
  return 0;
}

int32_t HuxDisplay::DestroyBitmapArray(HuxBitmapStruct& image) {
  // The native handles stay, so the image can still be drawn from them.
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::DrawIcon(int32_t x, int32_t y, HuxIconStruct& image) {
  if (image.iconHandle == nullptr && HuxHasPixels(image)) ConvertIconToOS(image);
  if (image.iconHandle == nullptr) return 0;
  HDC context = static_cast<HDC>(deviceContext);
  HICON icon = static_cast<HICON>(image.iconHandle);
  // The leading :: calls the system's DrawIcon instead of this method.
  if (drawMode != 1) {
    ::DrawIcon(context, x, y, icon);
    return 0;
  }
  HBITMAP canvasBitmap = CreateCompatibleBitmap(context, image.width, image.height);
  {
    MemoryContext canvas(context, canvasBitmap);
    // On black, the icon's transparent pixels stay 0, and the exclusive-or below leaves the screen
    // unchanged there. Drawing the icon again at the same place restores the screen.
    PatBlt(canvas.get(), 0, 0, image.width, image.height, BLACKNESS);
    ::DrawIcon(canvas.get(), 0, 0, icon);
    BitBlt(context, x, y, image.width, image.height, canvas.get(), 0, 0, SRCINVERT);
  }
  DeleteObject(canvasBitmap);
  return 0;
}

int32_t HuxDisplay::ConvertIconToOS(HuxIconStruct& image) {
  // The icon's pixels go through the bitmap conversion, which gives them the same colours and
  // transparency mask.
  HuxBitmapStruct bitmap(image.width, image.height, image.array, 1);
  ConvertBitmapToOS(bitmap);
  if (bitmap.bitmapHandle == nullptr) return 0;
  if (bitmap.maskHandle == nullptr) {
    // No transparent pixel: an all-clear mask shows the whole square.
    std::vector<uint8_t> clear(static_cast<size_t>(HuxMaskRowBytes(image.width)) * image.height, 0);
    // CreateIconIndirect needs a mask bitmap even for an opaque icon.
    bitmap.maskHandle = CreateBitmap(image.width, image.height, 1, 1, clear.data());
  }
  ICONINFO info = {};
  info.fIcon = TRUE;
  info.hbmColor = static_cast<HBITMAP>(bitmap.bitmapHandle);
  info.hbmMask = static_cast<HBITMAP>(bitmap.maskHandle);
  image.iconHandle = CreateIconIndirect(&info);
  // The system copies both bitmaps into the icon, so they are released at once, also when no icon
  // was made.
  DestroyOSBitmap(bitmap);
  return 0;
}

int32_t HuxDisplay::ConvertIconFromOS(HuxIconStruct& image) {
  if (image.iconHandle == nullptr) return 11;
  ICONINFO info = {};
  // GetIconInfo creates new bitmaps that belong to the caller; they are deleted below on success
  // and failure alike.
  if (!GetIconInfo(static_cast<HICON>(image.iconHandle), &info)) return -1;
  HuxBitmapStruct bitmap;
  bitmap.bitmapHandle = info.hbmColor;
  bitmap.maskHandle = info.hbmMask;
  bitmap.staticHandle = 1;
  int32_t answer = ConvertBitmapFromOS(bitmap);
  // 11 would tell the caller that there was no icon handle, but here only the colour bitmap is
  // absent.
  if (answer == 11) answer = -1;  // an icon without colours cannot be read
  if (answer == 0) {
    // The icon takes over the array that ConvertBitmapFromOS allocated, hence staticArray 0.
    FreeArray(image);
    image.array = bitmap.array;
    image.staticArray = 0;
    image.width = bitmap.width;
    image.height = bitmap.height;
  }
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return answer;
}

int32_t HuxDisplay::DestroyOSIcon(HuxIconStruct& image) {
  // Icons are released with DestroyIcon, so DeleteHandle does not serve here.
  if (image.iconHandle != nullptr && image.staticHandle == 0) DestroyIcon(static_cast<HICON>(image.iconHandle));
  image.iconHandle = nullptr;
  return 0;
}

int32_t HuxDisplay::DestroyIconArray(HuxIconStruct& image) {
  FreeArray(image);
  return 0;
}

int32_t HuxDisplay::DrawMouse(HuxMouseStruct&) { return 0; }

int32_t HuxDisplay::ConvertMouseToOS(HuxMouseStruct& image) {
  HuxCursorMasks masks;
  // Without masks the image keeps the cursor handle it had.
  if (!HuxBuildCursorMasks(image, masks)) return 0;
  void* instance = HuxGetPlatformState().instance;
  // The instance from the platform state is preferred; the program's own module stands in while
  // none is set.
  image.cursorHandle = CreateCursor(instance != nullptr ? static_cast<HINSTANCE>(instance) : GetModuleHandleA(nullptr),
                                    masks.hotSpotX, masks.hotSpotY, HUX_CURSOR_SIZE, HUX_CURSOR_SIZE,
                                    masks.andMask, masks.xorMask);
  return 0;
}

int32_t HuxDisplay::ConvertMouseFromOS(HuxMouseStruct&) { return 0; }

int32_t HuxDisplay::DestroyOSMouse(HuxMouseStruct& image) {
  // As with icons, a borrowed cursor is forgotten without being destroyed.
  if (image.cursorHandle != nullptr && image.staticHandle == 0)
    DestroyCursor(static_cast<HCURSOR>(image.cursorHandle));
  image.cursorHandle = nullptr;
  return 0;
}

int32_t HuxDisplay::DestroyMouseArray(HuxMouseStruct&) { return 0; }
