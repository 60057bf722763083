// What the programs of the screenshot tests share: the result file named on
// the command line, a top-most pop-up window at a fixed place whose timer
// ends the program once the test asks (a file of the result's name with
// ".stop" appended), the message loop and a pump for a while; and for the
// programs that show a framework window, its decorations, showing it, the
// places and colours they write and the wait for the stop.
#pragma once

#include <cstdio>
#include <string>

#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindows.hpp"
#include "../windows/window_test_support.hpp"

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

// A colour as the result files write it (RRGGBB).
inline unsigned Hex(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// The framework window in pixels, with the border, system menu and title of
// a top-level window.
inline void Decorate(HuxWindow& window) {
  window.SetCoordinateType(2);
  for (int16_t number : {HUX_NUMID_BORDER, HUX_NUMID_SYSTEM, HUX_NUMID_TITLE})
    window.Add(windowtest::Decoration(number));
}

// Makes the framework window's native window, titles its frame and lets it
// paint for a second; false when it has no frame.
inline bool Show(HuxWindow& window, const char* title) {
  window.SendSelf(S_MAKE_NATIVE_WINDOW);
  HWND frame = static_cast<HWND>(window.GetOSHandle(2));
  if (frame == nullptr) return false;
  SetWindowTextA(frame, title);
  UpdateWindow(frame);
  Pump(1000);
  return true;
}

// Writes the name and where the window's client area lies on the screen
// (left, top, width, height), without ending the line.
inline void WriteClientPlace(FILE* result, const char* name, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  std::fprintf(result, "%s %ld %ld %ld %ld", name, origin.x, origin.y, client.right, client.bottom);
}

// Pumps until the test asks to stop (the result's ".stop" file), then
// releases the framework window's native window; answers 0.
inline int WaitForStop(HuxWindow& window, const std::string& resultPath) {
  Pump(120000, resultPath + ".stop");
  window.SendSelf(S_RELEASE_NATIVE_WINDOW);
  return 0;
}

}  // namespace screentest
