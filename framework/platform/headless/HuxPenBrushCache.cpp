// Headless stand-in: pens and brushes are counted fake handles.
#include "objects/HuxPenBrushCache.hpp"

#include <cstdint>

#include "platform/headless/HuxHeadless.hpp"

void* CreatePenOrBrush(int32_t key, int32_t) {
  // The kind sits in the key's low byte: a key that is neither pen nor brush gets null and is not
  // counted. The first handle is 0x20010.
  int32_t kind = key & 0xFF;
  if (kind != HUX_CACHE_PEN && kind != HUX_CACHE_BRUSH) return nullptr;
  static uintptr_t next = 0x20000;
  next += 16;
  ++HuxHeadless::state.penBrushMade;
  return reinterpret_cast<void*>(next);
}

void DeleteGDIObject(int32_t, int32_t, void* object) {
  if (object != nullptr) ++HuxHeadless::state.penBrushDeleted;
}
