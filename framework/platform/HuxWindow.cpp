// The Windows half of the window: its frame and client window, the outer
// window that kind 2 names, and the small native steps the portable half
// calls to place, show and enable them.
#include "objects/HuxWindow.hpp"

#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxPlatformState.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindowProcedures.hpp"

// A window object has either one native window or two, a frame with a client window in it. In both
// forms osHandle is the client window, and GetOSHandle(2) finds the outer one by asking Windows
// for the parent, so no frame handle is stored. CreateOSWindow chooses the form from the computed
// styles; measuring, laying out and showing then go through GetOSHandle(2) and need not know which
// form was made.
static_assert(HUX_WS_POPUP == WS_POPUP && HUX_WS_CHILD == WS_CHILD && HUX_WS_MINIMIZE == WS_MINIMIZE &&
                  HUX_WS_VISIBLE == WS_VISIBLE && HUX_WS_CLIPSIBLINGS == WS_CLIPSIBLINGS &&
                  HUX_WS_CLIPCHILDREN == WS_CLIPCHILDREN && HUX_WS_MAXIMIZE == WS_MAXIMIZE &&
                  HUX_WS_CAPTION == WS_CAPTION && HUX_WS_BORDER == WS_BORDER && HUX_WS_VSCROLL == WS_VSCROLL &&
                  HUX_WS_HSCROLL == WS_HSCROLL && HUX_WS_SYSMENU == WS_SYSMENU &&
                  HUX_WS_THICKFRAME == WS_THICKFRAME && HUX_WS_MINIMIZEBOX == WS_MINIMIZEBOX &&
                  HUX_WS_MAXIMIZEBOX == WS_MAXIMIZEBOX,
              "the frame styles are the system's");
static_assert(HUX_WS_EX_DLGMODALFRAME == WS_EX_DLGMODALFRAME && HUX_WS_EX_NOPARENTNOTIFY == WS_EX_NOPARENTNOTIFY &&
                  HUX_WS_EX_CLIENTEDGE == WS_EX_CLIENTEDGE,
              "the extended styles are the system's");

// Right and bottom are inclusive: x 10 with cx 100 gives left 10 and right 109, and a width of 0
// puts right one below left.
HuxRegionStruct HuxPlaceOf(const WINDOWPOS& position) {
  HuxRegionStruct place;
  place.coordinateType = 2;
  place.left = position.x;
  place.top = position.y;
  place.right = position.x + position.cx - 1;
  place.bottom = position.y + position.cy - 1;
  return place;
}

HuxNativeHandle HuxWindow::CreateOSWindow() {
  const HuxPlatformState& platform = HuxGetPlatformState();
  const HuxFrameStyles styles = HuxComputeFrameStyles(*this, platform.kind, platform.systemDraws3D != 0);
  // Without a frame the single window carries both style sets.
  if (!styles.frameNeeded) {
    osHandle = CreateOSHandle(nullptr, styles.frameStyle | styles.clientStyle, nullptr, nullptr,
                              styles.extendedStyle, nullptr, nullptr);
    return osHandle;
  }
  return CreateFramedOSWindow(nullptr, styles);
}

// The frame's messages go to the frames' dispatcher; the client window is
// the object's own.
HuxNativeHandle HuxWindow::CreateFramedOSWindow(const char* frameClass, const HuxFrameStyles& styles) {
  // An owner counts only for a window without a parent, and only once it has a native window
  // itself.
  HuxNativeHandle ownerWindow = nullptr;
  if (parent == nullptr && owner != nullptr && owner->osHandle != nullptr) ownerWindow = owner->GetOSHandle(2);
  HWND frame = AsWindow(
      CreateOSHandle(frameClass, styles.frameStyle, nullptr, ownerWindow, styles.extendedStyle, nullptr, nullptr));
  if (frame == nullptr) return nullptr;
  // Set before the client window is created, so what that creation sends to the frame already
  // reaches the dispatcher.
  SetWindowLongA(frame, GWL_WNDPROC, reinterpret_cast<LONG>(FrameWindowProc));
  osHandle = CreateOSHandle(nullptr, styles.clientStyle, nullptr, frame, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  // A frame without its client window would be unreachable, since osHandle is null then.
  if (osHandle == nullptr) DestroyWindow(frame);
  return osHandle;
}

// The outer window is the client window's parent when that is not the
// window the object would have been given as parent.
HuxNativeHandle HuxWindow::GetOSHandle(int32_t kind) {
  if (kind != 2 || osHandle == nullptr || !ownOSWindow) return osHandle;
  HWND outer = GetParent(AsWindow(osHandle));
  if (outer == nullptr) return osHandle;
  HuxNativeHandle given = nullptr;
  // Support objects sit in the parent's outer window, other children in its client window. Finding
  // that very window as parent means this object has no frame.
  if (parent != nullptr) given = supportObject ? parent->GetOSHandle(2) : parent->osHandle;
  return outer == AsWindow(given) ? osHandle : outer;
}

HuxRegionStruct HuxWindow::MeasureFrameClient() {
  HWND outer = AsWindow(GetOSHandle(2));
  if (outer == nullptr) return HuxWindowObject::GetClientRegion(this);
  RECT client;
  GetClientRect(outer, &client);
  HuxRegionStruct pixels;
  pixels.coordinateType = 2;
  pixels.right = client.right - 1;
  pixels.bottom = client.bottom - 1;
  return pixels;
}

// The outer window is told its own place again, as the system would after
// sizing it, so that it lays out its support objects and client window.
void HuxWindow::LayOutFrame() {
  HWND outer = AsWindow(GetOSHandle(2));
  if (outer == nullptr) return;
  RECT place;
  GetWindowRect(outer, &place);
  HWND above = GetParent(outer);
  // GetWindowRect answers in screen coordinates, but a child's WINDOWPOS is relative to its
  // parent. For an owned top-level window GetParent gives the owner, so the style decides.
  if (above != nullptr && (GetWindowLongA(outer, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, above, reinterpret_cast<POINT*>(&place), 2);
  WINDOWPOS position = {};
  position.hwnd = outer;
  position.x = place.left;
  position.y = place.top;
  position.cx = place.right - place.left;
  position.cy = place.bottom - place.top;
  position.flags = 0x061E;
  // Sent rather than posted, because position lives only until this method returns.
  SendMessageA(outer, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// The state indexes the table and must be 0 to 2: restored, maximized, minimized.
void HuxWindow::ShowFrame(int32_t state) {
  const int commands[] = {SW_RESTORE, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED};
  ShowWindow(AsWindow(GetOSHandle(2)), commands[state]);
}

void HuxWindow::LetActivationGo() { SetActiveWindow(GetDesktopWindow()); }

// Disabling the outer window also cuts off input to the client window inside it.
void HuxWindow::EnableOuterWindow(HuxWindowObject& object, uint8_t enable) {
  EnableWindow(AsWindow(object.GetOSHandle(2)), enable ? TRUE : FALSE);
}

HuxPositionStruct HuxWindow::ClientOffset() {
  HuxPositionStruct offset;
  offset.coordinateType = 2;
  HWND outer = AsWindow(GetOSHandle(2));
  if (outer == AsWindow(osHandle)) return offset;
  RECT place;
  GetWindowRect(outer, &place);
  POINT origin = {0, 0};
  ClientToScreen(AsWindow(osHandle), &origin);
  offset.column = origin.x - place.left;
  offset.line = origin.y - place.top;
  return offset;
}

// TranslateMessage posts any character message to the queue, so it arrives after the class
// procedure has handled this key.
int32_t HuxWindow::PassSystemKey(HuxEventStruct& event) {
  MSG message = {};
  message.hwnd = AsWindow(event.message.window);
  message.message = event.message.message;
  message.wParam = event.message.wParam;
  message.lParam = event.message.lParam;
  TranslateMessage(&message);
  return PassToClassProcedure(event);
}
