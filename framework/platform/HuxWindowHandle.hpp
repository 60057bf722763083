// The native handle the portable half keeps (osHandle, a message's window)
// as the window handle it is on Windows (Windows only).
#pragma once

#include "foundation/HuxImageData.hpp"
#include "platform/HuxWindows.hpp"

inline HWND AsWindow(HuxNativeHandle handle) { return static_cast<HWND>(handle); }
