// The Windows half of the spin control: its own framework window holding
// the field and the system's up-down control, used only as two buttons: its
// position stays in the middle of the range 0 to 2 and is read back after
// each click. The Up and Down keys step the field too.
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxString.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr int32_t kMouseCategory = 30;

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

void CentreArrows(HWND arrows) { SendMessageA(arrows, UDM_SETPOS, 0, MAKELONG(1, 0)); }

// The up-down control's mouse messages reach the spin control (the object of
// its parent window), the rest its own class.
LRESULT CALLBACK SpinArrowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HuxWindowObject* spin = IsMouseMessage(message) ? HuxObjectOfWindow(GetParent(window)) : nullptr;
  if (spin == nullptr) return HuxCallClassProcedure(window, message, wParam, lParam);
  HuxNativeMessage native = {window, message, wParam, static_cast<int32_t>(lParam), 0, 0, 0};
  HuxEventStruct event(1, &native);
  return spin->HandleEvent(event);
}
}  // namespace

HuxNativeHandle HuxSpinControl::CreateOSWindow() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (visible) style |= WS_VISIBLE;
  osHandle = CreateOSHandle(nullptr, style, nullptr, nullptr, 0, nullptr, nullptr);
  if (osHandle == nullptr) return nullptr;
  InitCommonControls();
  HWND arrows = CreateWindowExA(0, UPDOWN_CLASSA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, AsWindow(osHandle),
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  arrowsHandle = arrows;
  if (arrows == nullptr) return osHandle;
  SendMessageA(arrows, UDM_SETRANGE, 0, MAKELONG(2, 0));
  CentreArrows(arrows);
  SetWindowLongA(arrows, GWL_WNDPROC, reinterpret_cast<LONG>(SpinArrowWindowProc));
  return osHandle;
}

void HuxSpinControl::PlaceOSArrows(int32_t left, int32_t top, int32_t width, int32_t height) {
  HWND arrows = AsWindow(arrowsHandle);
  if (arrows == nullptr) return;
  MoveWindow(arrows, left, top, width, height, TRUE);
  UpdateWindow(arrows);
}

int32_t HuxSpinControl::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_VSCROLL: {
      if (SteppedField() == nullptr) return 0;
      if (!focus) SetFocus(1);
      ArrowClicked(event, LOWORD(message.wParam), HIWORD(message.wParam));
      if (arrowsHandle != nullptr) CentreArrows(AsWindow(arrowsHandle));
      return 0;
    }
    case WM_KEYDOWN:
      if (SteppedField() != nullptr && (message.wParam == VK_UP || message.wParam == VK_DOWN)) {
        StepField(message.wParam == VK_UP ? +1 : -1);
        return 0;
      }
      return HuxWindow::HandleOSEvent(event);
    case WM_PAINT:
      return HuxCallClassProcedure(message);
    case WM_NOTIFY:
      return 0;
    case WM_CTLCOLOREDIT:
      if (HuxWindowObject* field = Field()) return field->HandleOSEvent(event);
      return HuxWindowObject::HandleOSEvent(event);
    default:
      return HuxWindow::HandleOSEvent(event);
  }
}
