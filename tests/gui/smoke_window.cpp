// A plain Win32 program for proving the GUI test pipeline: a top-level window
// with a push button. Escape pressed on it closes the window and answers 0;
// any other way of ending answers 2, so the test knows the key arrived.
#include "platform/HuxWindows.hpp"

namespace {

const char kTitle[] = "Vorn smoke window";
int exitCode = 2;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      HWND button = CreateWindowExA(0, "BUTTON", "Press Escape", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                    40, 40, 220, 60, window, reinterpret_cast<HMENU>(1),
                                    reinterpret_cast<LPCREATESTRUCTA>(lParam)->hInstance, nullptr);
      SetFocus(button);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(exitCode);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "VornSmokeWindow";
  if (!RegisterClassA(&windowClass)) return 3;

  HWND window = CreateWindowExA(0, windowClass.lpszClassName, kTitle, WS_OVERLAPPEDWINDOW, 100, 100,
                                320, 200, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 4;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Keys go to the focused button; the program watches for Escape itself.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
      exitCode = 0;
      DestroyWindow(window);
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
