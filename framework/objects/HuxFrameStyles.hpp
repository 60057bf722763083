// The native styles of a window's frame and client window: which support
// objects it has, whether it can be sized, where it lies and which system it
// runs on decide them. A window gets a frame of its own when it has no parent
// or when a support object owns a native window (a tool bar, a status bar,
// a menu bar of its own); without one its single window takes both styles.
#pragma once

#include <cstdint>

class HuxWindow;

// The system's window style bits.
constexpr uint32_t HUX_WS_POPUP = 0x80000000u;
constexpr uint32_t HUX_WS_CHILD = 0x40000000u;
constexpr uint32_t HUX_WS_MINIMIZE = 0x20000000u;
constexpr uint32_t HUX_WS_VISIBLE = 0x10000000u;
constexpr uint32_t HUX_WS_CLIPSIBLINGS = 0x04000000u;
constexpr uint32_t HUX_WS_CLIPCHILDREN = 0x02000000u;
constexpr uint32_t HUX_WS_MAXIMIZE = 0x01000000u;
constexpr uint32_t HUX_WS_CAPTION = 0x00C00000u;
constexpr uint32_t HUX_WS_BORDER = 0x00800000u;
constexpr uint32_t HUX_WS_DLGFRAME = 0x00400000u;
constexpr uint32_t HUX_WS_VSCROLL = 0x00200000u;
constexpr uint32_t HUX_WS_HSCROLL = 0x00100000u;
constexpr uint32_t HUX_WS_SYSMENU = 0x00080000u;
constexpr uint32_t HUX_WS_THICKFRAME = 0x00040000u;
constexpr uint32_t HUX_WS_MINIMIZEBOX = 0x00020000u;
constexpr uint32_t HUX_WS_MAXIMIZEBOX = 0x00010000u;
constexpr uint32_t HUX_WS_EX_DLGMODALFRAME = 0x00000001u;
constexpr uint32_t HUX_WS_EX_NOPARENTNOTIFY = 0x00000004u;
constexpr uint32_t HUX_WS_EX_CLIENTEDGE = 0x00000200u;

struct HuxFrameStyles {
  bool frameNeeded = false;
  uint32_t frameStyle = 0;
  uint32_t clientStyle = 0;
  // The frame's, or the single window's when there is no frame.
  uint32_t extendedStyle = 0;
};

// platformKind as HuxPlatformState's: 0 and 1 draw a plain border round a
// window that cannot be sized, 2 and 3 a dialog frame.
HuxFrameStyles HuxComputeFrameStyles(HuxWindow& window, int32_t platformKind, bool systemDraws3D);

// A dialog's frame and client window: the frame of the system's dialog
// class takes a dialog frame, system button and title from the support
// objects without a native window of their own, the client window the
// scroll bars. extendedStyle is the frame's (a modal dialog frame).
HuxFrameStyles HuxComputeDialogStyles(HuxWindow& window);
