// What the native halves of the status bar and the tool bar share (Windows
// only): the bar's child window inside its window's frame, and its messages.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"
#include "platform/HuxWindows.hpp"

// A child window of the framework's class in the frame of the bar's
// window (a support object's parent window), shown when the bar is
// visible; the tool bar's also clips its children. Answers the handle.
inline HuxNativeHandle HuxCreateBarWindow(HuxWindow& bar, uint32_t extraStyle) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | extraStyle;
  if (bar.visible) style |= WS_VISIBLE;
  bar.osHandle = bar.CreateOSHandle(nullptr, style, nullptr, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  return bar.osHandle;
}

// A press on a bar brings its window's frame to the front, as a press in
// the window's client area would; the bar paints itself (its line, its
// children, its grip) as any window object does. The rest is the window's.
inline int32_t HuxHandleBarMessage(HuxWindow& bar, HuxEventStruct& event) {
  switch (event.message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      HuxWindowObject* root = bar.GetRootWindow();
      HWND frame = root != nullptr ? static_cast<HWND>(root->GetOSHandle(2)) : nullptr;
      if (frame != nullptr) SetForegroundWindow(frame);
      return bar.HuxWindowObject::HandleOSEvent(event);
    }
    case WM_PAINT:
    case WM_ERASEBKGND:
      return bar.HuxWindowObject::HandleOSEvent(event);
    default:
      return bar.HuxWindow::HandleOSEvent(event);
  }
}
