// The pens and brushes of the cache as GDI objects.
#include "objects/HuxPenBrushCache.hpp"

#include <cstdint>

#include "platform/HuxWindows.hpp"

// The key's low byte picks the kind; a pen has its width in the next byte and its style above
// that, so 0x00010300 plus HUX_CACHE_PEN gives width 3, style 1.
void* CreatePenOrBrush(int32_t key, int32_t value) {
  auto color = static_cast<COLORREF>(value);
  int32_t pattern = (key >> 16) & 0xFF;
  switch (key & 0xFF) {
    case HUX_CACHE_PEN: {
      int32_t width = (key >> 8) & 0xFF;
      return CreatePen(width == 0 ? PS_NULL : (key >> 16) & 0xFFFF, width, color);
    }
    case HUX_CACHE_BRUSH:
      // A nonzero pattern byte means value is a bitmap handle, not a color.
      if (pattern != 0) return CreatePatternBrush(reinterpret_cast<HBITMAP>(static_cast<uintptr_t>(value)));
      return CreateSolidBrush(color);
    default:
      return nullptr;
  }
}

void DeleteGDIObject(int32_t, int32_t, void* object) {
  if (object != nullptr) DeleteObject(static_cast<HGDIOBJ>(object));
}
