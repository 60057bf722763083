// The Windows half of a window object's drawing: the clipped device context
// of edit mode, positions between its native window and the screen, its
// native font, and its entry in a native list or combo box.
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

void* HuxWindowObject::GetEditDrawContext() { return GetDCEx(AsWindow(GetOSHandle(2)), nullptr, DCX_PARENTCLIP); }

void HuxWindowObject::ReleaseEditDrawContext(void* context) {
  ReleaseDC(AsWindow(GetOSHandle(2)), static_cast<HDC>(context));
}

HuxPositionStruct HuxWindowObject::MapOSPosition(const HuxPositionStruct& pixels, uint8_t toScreen) {
  POINT point = {pixels.column, pixels.line};
  HWND window = AsWindow(osHandle);
  if (toScreen) MapWindowPoints(window, HWND_DESKTOP, &point, 1);
  else MapWindowPoints(HWND_DESKTOP, window, &point, 1);
  HuxPositionStruct mapped;
  mapped.coordinateType = 2;
  mapped.column = point.x;
  mapped.line = point.y;
  return mapped;
}

void HuxWindowObject::SetOSFont(void* font) {
  SendMessageA(AsWindow(osHandle), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void HuxWindowObject::ReplaceOSListEntry(uint8_t comboBox, int32_t index, const char* text) {
  HWND list = AsWindow(osHandle);
  auto shown = reinterpret_cast<LPARAM>(text != nullptr ? text : "");
  if (comboBox) {
    bool selected = SendMessageA(list, CB_GETCURSEL, 0, 0) == index;
    SendMessageA(list, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessageA(list, CB_INSERTSTRING, static_cast<WPARAM>(index), shown);
    if (selected) SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return;
  }
  bool selected = SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
  SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index), shown);
  if (!selected) return;
  // A list of one selection has a current entry; the others select each.
  if (GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
    SendMessageA(list, LB_SETSEL, TRUE, static_cast<LPARAM>(index));
  else
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
