// The Windows half of the icon: its own child window of the framework's
// class, the mouse (the focus at a press, the action at the press or the
// release, the double-click action), and the minimize icon's picture as the
// big and small icon of its window's frame.
#include "foundation/HuxIconData.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "platform/HuxWindows.hpp"

namespace {
constexpr int32_t kMouseCategory = 30;
}  // namespace

HuxNativeHandle HuxIcon::CreateOSWindow() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (visible) style |= WS_VISIBLE;
  osHandle = CreateOSHandle(nullptr, style, nullptr, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  return osHandle;
}

void HuxIcon::ShowAsFrameIcon() {
  HWND frame = static_cast<HWND>(osHandle);
  auto icon = reinterpret_cast<LPARAM>(iconData != nullptr ? iconData->image.iconHandle : nullptr);
  SendMessageA(frame, WM_SETICON, ICON_BIG, icon);
  SendMessageA(frame, WM_SETICON, ICON_SMALL, icon);
}

int32_t HuxIcon::HandleOSEvent(HuxEventStruct& event) {
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (event.message.message) {
    case WM_LBUTTONDOWN: {
      int32_t answer = HuxWindowObject::HandleOSEvent(event);
      if (!IsDisabled(this, 1) && !IsNoncurrent(this)) SetFocus(1);
      if (sendOnDownClick) (this->*userFunctionDispatcher)(event, kAction);
      return answer;
    }
    case WM_LBUTTONUP:
      if (!sendOnDownClick && huxPointerObjects.dragObject == nullptr) (this->*userFunctionDispatcher)(event, kAction);
      return HuxWindowObject::HandleOSEvent(event);
    case WM_LBUTTONDBLCLK: {
      int32_t answer = HuxWindowObject::HandleOSEvent(event);
      if (sendOnDoubleClick) (this->*userFunctionDispatcher)(event, kDoubleAction);
      else if (sendOnDownClick) (this->*userFunctionDispatcher)(event, kAction);
      return answer;
    }
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}
