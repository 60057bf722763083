// The Windows half of a window object's place: moving its own native window
// and marking what must be drawn again.
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

void HuxWindowObject::MoveOSWindow(const HuxRegionStruct& pixels) {
  HWND window = AsWindow(GetOSHandle(2));
  MoveWindow(window, pixels.left, pixels.top, pixels.right - pixels.left + 1, pixels.bottom - pixels.top + 1, TRUE);
  UpdateWindow(window);
}

void HuxWindowObject::InvalidateOSRegion(const HuxRegionStruct* pixels) {
  if (pixels == nullptr) {
    InvalidateRect(AsWindow(osHandle), nullptr, TRUE);
    return;
  }
  RECT area = {pixels->left, pixels->top, pixels->right + 1, pixels->bottom + 1};
  InvalidateRect(AsWindow(osHandle), &area, TRUE);
}
