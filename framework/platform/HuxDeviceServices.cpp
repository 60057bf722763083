// The devices' system calls on Windows.
#include "platform/HuxDeviceServices.hpp"

#include "platform/HuxWindows.hpp"

int32_t HuxShowPointer(bool show) { return ShowCursor(show ? TRUE : FALSE); }

void HuxShowCaret(bool show) {
  if (show)
    ShowCaret(nullptr);
  else
    HideCaret(nullptr);
}

void HuxMovePointer(int32_t x, int32_t y) { SetCursorPos(x, y); }

void HuxSetPointer(HuxNativeHandle cursor) { SetCursor(static_cast<HCURSOR>(cursor)); }

HuxNativeHandle HuxLoadSystemPointer(int32_t identifier) {
  return LoadCursorA(nullptr, MAKEINTRESOURCEA(identifier));
}

uint32_t HuxGetCaretBlinkTime() { return GetCaretBlinkTime(); }

void HuxSetCaretBlinkTime(uint32_t milliseconds) { SetCaretBlinkTime(milliseconds); }

uint32_t HuxTickCount() { return GetTickCount(); }

uint32_t HuxStartTimer(uint32_t milliseconds) {
  return static_cast<uint32_t>(SetTimer(nullptr, 0, milliseconds, nullptr));
}

void HuxStopTimer(uint32_t timer) { KillTimer(nullptr, timer); }

HuxNativeHandle HuxSaveScreen(const HuxRegionStruct& region) {
  const int width = region.right - region.left + 1;
  const int height = region.bottom - region.top + 1;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  if (memory != nullptr && bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, region.left, region.top, SRCCOPY);
    SelectObject(memory, previous);
  }
  if (memory != nullptr) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

void HuxRestoreScreen(HuxNativeHandle& saved, const HuxRegionStruct& region) {
  if (saved == nullptr) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  if (memory != nullptr) {
    HGDIOBJ previous = SelectObject(memory, saved);
    BitBlt(screen, region.left, region.top, region.right - region.left + 1, region.bottom - region.top + 1, memory,
           0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
  ReleaseDC(nullptr, screen);
  DeleteObject(saved);
  saved = nullptr;
}
