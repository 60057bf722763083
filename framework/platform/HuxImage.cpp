// The Windows half of the image: bitmaps from the program's resources or
// from a bitmap read from a file, their logical palettes on palette
// displays, drawing through a memory context, and the palette messages.
#include <algorithm>
#include <vector>

#include "foundation/HuxBmpFormat.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxImage.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

namespace {
// Without a display the answer is 0, the same as on a display that is no palette device.
uint8_t OnPaletteDisplay() { return globalDisplay != nullptr ? globalDisplay->paletteDevice : 0; }

// The colour-table entries a bitmap in memory has (its header's own count,
// else all that its bit count can number up to 8 bits).
int32_t ColorEntries(const BITMAPINFOHEADER& header) {
  if (header.biClrUsed != 0) return static_cast<int32_t>(header.biClrUsed);
  // A count of 0 in the header means a full table: 1 << 4 gives 16 entries at 4 bits, 1 << 8 gives
  // 256 at 8. Above 8 bits the pixels carry their own colours.
  return header.biBitCount <= 8 ? 1 << header.biBitCount : 0;
}

// A logical palette of the colour table's entries; null when it gets none.
HPALETTE MakePalette(const RGBQUAD* table, int32_t colorEntries) {
  int32_t entries = HuxImage::PaletteEntries(colorEntries, OnPaletteDisplay());
  if (entries == 0) return nullptr;
  // LOGPALETTE ends in an array declared with one entry, so the real size is worked out here. For
  // 16 entries that is 8 + 4 * 16 = 72 bytes, one entry more than needed.
  std::vector<uint8_t> memory(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(entries));
  auto* palette = reinterpret_cast<LOGPALETTE*>(memory.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries);
  // The fields are copied by name because RGBQUAD stores blue first and PALETTEENTRY red first.
  for (int32_t i = 0; i < entries; ++i)
    palette->palPalEntry[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
  return CreatePalette(palette);
}

// The bitmap made on the screen's context, the palette realised there first.
HBITMAP MakeBitmap(const BITMAPINFO* info, const void* bits, HPALETTE palette) {
  HDC screen = GetDC(nullptr);
  HPALETTE previous = nullptr;
  if (palette != nullptr) {
    // CreateDIBitmap matches the colours to the palette selected in the context, so this has to
    // come before it.
    previous = SelectPalette(screen, palette, TRUE);
    RealizePalette(screen);
  }
  HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
  // The palette must be out of the context before the callers may delete it.
  if (previous != nullptr) SelectPalette(screen, previous, TRUE);
  ReleaseDC(nullptr, screen);
  return bitmap;
}
}  // namespace

bool HuxImage::LoadBitmapResource() {
  if (path == nullptr || *path == '\0') return false;
  HMODULE module = GetModuleHandleA(nullptr);
  // The path serves as the resource's name in the program's own module.
  HRSRC found = FindResourceA(module, path, MAKEINTRESOURCEA(2));  // RT_BITMAP
  if (found == nullptr) return false;
  HGLOBAL loaded = LoadResource(module, found);
  // The locked block is the module's own memory, so it is only read and never freed here.
  auto* info = loaded != nullptr ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
  if (info == nullptr) return false;
  int32_t entries = ColorEntries(info->bmiHeader);
  HPALETTE palette = MakePalette(info->bmiColors, entries);
  // The rows follow the header and the colour table: with a 40-byte header and 16 entries they
  // begin at byte 40 + 64 = 104.
  const auto* bits = reinterpret_cast<const uint8_t*>(info) + info->bmiHeader.biSize +
                     static_cast<size_t>(entries) * sizeof(RGBQUAD);
  HBITMAP bitmap = MakeBitmap(info, bits, palette);
  if (bitmap == nullptr) {
    // The fields are set only after this point, so a failed load leaves the earlier handles and
    // size in place.
    if (palette != nullptr) DeleteObject(palette);
    return false;
  }
  osBitmap = bitmap;
  osPalette = palette;
  // The size comes from the finished bitmap, since a header may give a negative height for rows
  // stored top down.
  BITMAP described = {};
  GetObjectA(bitmap, sizeof described, &described);
  imageWidth = described.bmWidth;
  imageHeight = described.bmHeight;
  return true;
}

// The header buffer holds the colour table as well. The image's width and height are left alone
// here, unlike in LoadBitmapResource.
void HuxImage::MakeOSImage(const HuxBmpImage& bitmap) {
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bitmap.header.data());
  HPALETTE palette = MakePalette(info->bmiColors, bitmap.colorEntries);
  HBITMAP made = MakeBitmap(info, bitmap.bits.data(), palette);
  // A palette is kept only together with its bitmap.
  if (made == nullptr && palette != nullptr) {
    DeleteObject(palette);
    palette = nullptr;
  }
  osBitmap = made;
  osPalette = palette;
}

void HuxImage::DestroyOSImage() {
  if (osBitmap != nullptr) DeleteObject(static_cast<HGDIOBJ>(osBitmap));
  if (osPalette != nullptr) DeleteObject(static_cast<HGDIOBJ>(osPalette));
  // With both fields null, a second call deletes nothing.
  osBitmap = osPalette = nullptr;
}

void HuxImage::BlitOSImage(const HuxRegionStruct& area) {
  HDC context = globalDisplay != nullptr ? static_cast<HDC>(globalDisplay->GetDeviceContext()) : nullptr;
  if (context == nullptr) return;
  HDC memory = CreateCompatibleDC(context);
  auto palette = static_cast<HPALETTE>(osPalette);
  HPALETTE previousShown = nullptr, previousMemory = nullptr;
  // Both contexts get the same palette, so that colour indexes mean the same on either side of the
  // copy.
  if (palette != nullptr) {
    previousMemory = SelectPalette(memory, palette, TRUE);
    previousShown = SelectPalette(context, palette, TRUE);
    RealizePalette(context);
  }
  HGDIOBJ previousBitmap = SelectObject(memory, static_cast<HGDIOBJ>(osBitmap));
  // The area's edges are inclusive: left 10 and right 19 make 10 pixels.
  int width = area.right - area.left + 1;
  int height = area.bottom - area.top + 1;
  // Scaling wins when tiling is set too. With neither, the image is cut and not shrunk: 32 pixels
  // in an area of 20 show their first 20.
  if (scaled) {
    SetStretchBltMode(context, COLORONCOLOR);
    StretchBlt(context, area.left, area.top, width, height, memory, 0, 0, imageWidth, imageHeight, SRCCOPY);
  } else if (tiled) {
    EachTile(area, imageWidth, imageHeight, [&](const HuxRegionStruct& piece) {
      BitBlt(context, piece.left, piece.top, piece.right - piece.left + 1, piece.bottom - piece.top + 1, memory, 0,
             0, SRCCOPY);
    });
  } else {
    BitBlt(context, area.left, area.top, std::min(width, imageWidth), std::min(height, imageHeight), memory, 0, 0,
           SRCCOPY);
  }
  // The bitmap is taken out before the context goes, because it can be selected into only one
  // memory context at a time.
  SelectObject(memory, previousBitmap);
  if (palette != nullptr) {
    SelectPalette(memory, previousMemory, TRUE);
    SelectPalette(context, previousShown, TRUE);
  }
  DeleteDC(memory);
}

// The image's palette realised in the top-level frame; the image redrawn
// when a colour changed.
int32_t HuxImage::HandleOSEvent(HuxEventStruct& event) {
  UINT message = event.message.message;
  if (message != WM_QUERYNEWPALETTE && message != WM_PALETTECHANGED) return HuxWindowObject::HandleOSEvent(event);
  if (osPalette == nullptr) return 0;
  HWND frame = AsWindow(GetRootWindow()->GetOSHandle(2));
  HDC context = GetDC(frame);
  // FALSE lets the palette be realised as the foreground one while the frame is active; it is put
  // back as a background palette.
  HPALETTE previous = SelectPalette(context, static_cast<HPALETTE>(osPalette), FALSE);
  UINT changed = RealizePalette(context);
  SelectPalette(context, previous, TRUE);
  ReleaseDC(frame, context);
  // RealizePalette answers the number of entries whose mapping changed, so 0 needs no redraw and
  // GDI_ERROR is kept from passing as a count.
  if (changed != 0 && changed != GDI_ERROR && osHandle != nullptr) InvalidateOSRegion(nullptr);
  return 1;
}
