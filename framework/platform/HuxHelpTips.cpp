// The help tip's window on Windows: a pop-up of the framework's own above
// every window that takes no activation, no focus and no pointer input (the
// pointer's messages go to the window beneath, as if the tip were not
// there), painted by the device.
#include "objects/HuxHelpTips.hpp"

#include "platform/HuxWindows.hpp"

namespace {

constexpr char kTipClass[] = "HuxHelpTip";

LRESULT CALLBACK TipProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC context = BeginPaint(window, &paint);
      if (auto* tips = reinterpret_cast<HuxHelpTips*>(GetWindowLongA(window, GWL_USERDATA))) tips->DrawTip(context);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the tip fills its whole box
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool RegisterTipClass(HINSTANCE instance) {
  static bool registered = false;
  if (registered) return true;
  WNDCLASSA tipClass = {};
  tipClass.lpfnWndProc = TipProcedure;
  tipClass.hInstance = instance;
  tipClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  tipClass.lpszClassName = kTipClass;
  registered = RegisterClassA(&tipClass) != 0;
  return registered;
}

}  // namespace

HuxNativeHandle HuxShowTipWindow(HuxHelpTips& tips, const HuxRegionStruct& region) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterTipClass(instance)) return nullptr;
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, kTipClass, "", WS_POPUP,
                                region.left, region.top, region.right - region.left + 1,
                                region.bottom - region.top + 1, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG>(&tips));
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  return window;
}

void HuxHideTipWindow(HuxNativeHandle& window) {
  if (window != nullptr) DestroyWindow(static_cast<HWND>(window));
  window = nullptr;
}
