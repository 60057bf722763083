// The window procedures of the framework's native windows (Windows only):
// every native window's ObjectWindowProc, the frame's, and the dispatcher
// the frames of windows, dialogs and MDI windows share, each passing its own
// default procedure.
#pragma once

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxRegion.hpp"
#include "platform/HuxWindows.hpp"

LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// DefWindowProcA, for the dispatcher's callers to pass.
LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DispatchFrameMessage(WNDPROC defaultProcedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The rectangle of a position message in pixels, right and bottom inclusive.
HuxRegionStruct HuxPlaceOf(const WINDOWPOS& position);

// The native message through the procedure of its window's class.
int32_t HuxCallClassProcedure(const HuxNativeMessage& message);
