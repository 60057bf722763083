// The Windows half of the table record: the press and the key that start
// editing a field sent on to the field's new edit control.
#include "objects/HuxTableRecord.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindows.hpp"

namespace {
bool IsNative(const HuxEventStruct& event) { return event.message.window != nullptr; }
}  // namespace

void HuxTableRecord::PassPressOn(const HuxEventStruct& event) {
  const HuxNativeMessage& press = event.message;
  if (!IsNative(event) || press.message != WM_LBUTTONDOWN) return;
  HWND from = AsWindow(press.window);
  POINT at = {static_cast<int16_t>(LOWORD(press.lParam)), static_cast<int16_t>(HIWORD(press.lParam))};
  ClientToScreen(from, &at);
  HWND under = WindowFromPoint(at);
  if (under == nullptr || under == from || under == AsWindow(osHandle)) return;
  ScreenToClient(under, &at);
  SendMessageA(under, WM_LBUTTONDOWN, press.wParam, MAKELPARAM(at.x, at.y));
}

void HuxTableRecord::PassKeyTo(HuxWindowObject& field, const HuxEventStruct& event) {
  const HuxNativeMessage& key = event.message;
  if (!IsNative(event) || key.message != WM_KEYDOWN || !field.ownOSWindow || field.osHandle == nullptr) return;
  SendMessageA(AsWindow(field.osHandle), WM_KEYDOWN, key.wParam, key.lParam);
}
