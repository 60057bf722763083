// The window procedures of a window's frame (Windows only): the frame's
// own, and the dispatcher the frames of windows, dialogs and MDI windows
// share, each passing its own default procedure. Every other native window
// has ObjectWindowProc (HuxWindowBinding.hpp).
#pragma once

#include "foundation/HuxEvent.hpp"
#include "foundation/HuxRegion.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindows.hpp"

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// DefWindowProcA, for the dispatcher's callers to pass.
LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The class procedures of "HuxMDIFrame" and "HuxMDIChild"
// (framework/platform/HuxMDIWindow.cpp) and their default procedures:
// DefFrameProcA with the frame's MDI client, DefMDIChildProcA.
LRESULT CALLBACK MDIFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MDIChildWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DefaultMDIFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DefaultMDIChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DispatchFrameMessage(WNDPROC defaultProcedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The rectangle of a position message in pixels, right and bottom inclusive.
HuxRegionStruct HuxPlaceOf(const WINDOWPOS& position);
