// What the programs of the screenshot tests share: the result file named on
// the command line, a top-most pop-up window at a fixed place whose timer
// ends the program once the test asks (a file of the result's name with
// ".stop" appended), the message loop and a pump for a while.
#pragma once

#include <string>

#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindows.hpp"

namespace screentest {

// Dispatches a message as the framework's main loop does: only the keys of
// windows that are not the framework's are translated here, for the
// framework's windows translate their keys themselves (a second translation
// would make each character twice: Alt+Space would open the system menu and
// choose its first entry at once).
inline void Dispatch(MSG& message) {
  if ((message.message == WM_KEYDOWN || message.message == WM_KEYUP) && HuxObjectOfWindow(message.hwnd) == nullptr)
    TranslateMessage(&message);
  DispatchMessageA(&message);
}

constexpr int kLeft = 100, kTop = 100;

// The window's messages the program does not treat itself: the stop
// request, the end of the program with the window, the default.
inline LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             const std::string& resultPath) {
  switch (message) {
    case WM_TIMER:
      if (GetFileAttributesA((resultPath + ".stop").c_str()) != INVALID_FILE_ATTRIBUTES) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// A visible top-most pop-up of the size at (kLeft, kTop) with a timer of
// 100 ms; null when it cannot be made.
inline HWND MakeWindow(HINSTANCE instance, WNDPROC procedure, const char* className, const char* title,
                       HBRUSH background, int width, int height, DWORD style = 0) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  if (!RegisterClassA(&windowClass)) return nullptr;
  HWND window = CreateWindowExA(WS_EX_TOPMOST, className, title, WS_POPUP | WS_VISIBLE | style, kLeft, kTop, width,
                                height, nullptr, nullptr, instance, nullptr);
  if (window != nullptr) SetTimer(window, 1, 100, nullptr);
  return window;
}

// Takes and dispatches the messages for the time given, or until a file of
// the stop path's name exists (none when empty); true when it was stopped.
inline bool Pump(DWORD milliseconds, const std::string& stopPath = std::string()) {
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < milliseconds) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    if (!stopPath.empty() && GetFileAttributesA(stopPath.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    Sleep(20);
  }
  return false;
}

inline int RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return 0;
}

}  // namespace screentest
