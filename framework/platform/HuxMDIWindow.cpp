// The Windows half of the MDI window: a parent is a "HuxMDIFrame" window
// holding the system's MDI client, which is the object's native window; a
// child is a "HuxMDIChild" window made by that client, holding a framework
// client window. Both frames' messages go to the frames' dispatcher with the
// MDI default procedures.
//
// Each frame is bound to its object from WM_NCCREATE on, through the
// creation parameter: the MDI client sends a new child WM_CREATE, WM_SIZE
// and WM_MDIACTIVATE before WM_MDICREATE returns. Until a frame is bound its
// messages get only the default procedure.
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxMDIWindow.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindowProcedures.hpp"

namespace {
const char kFrameClass[] = "HuxMDIFrame";
const char kChildClass[] = "HuxMDIChild";
const char kClientClass[] = "MDICLIENT";
constexpr UINT kFirstChildIdentifier = 4096;
// Commands from this one on are the system menu's of a maximized child.
constexpr WORD kFirstSystemCommand = 0xF000;

HuxMDIWindow* BoundObject(HWND window) {
  return reinterpret_cast<HuxMDIWindow*>(GetWindowLongA(window, GWL_USERDATA));
}

// A frame's parameter is its object; a child's lies in the MDI creation
// record the client made it from.
void BindOnCreation(HWND window, LPARAM lParam, bool child) {
  auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  if (creation == nullptr || creation->lpCreateParams == nullptr) return;
  LPARAM object = reinterpret_cast<LPARAM>(creation->lpCreateParams);
  if (child) object = static_cast<const MDICREATESTRUCTA*>(creation->lpCreateParams)->lParam;
  SetWindowLongA(window, GWL_USERDATA, static_cast<LONG>(object));
}

// The platform application registers the classes at start; a program
// without one (a test) registers them here.
void EnsureWindowClasses(HINSTANCE instance) {
  WNDCLASSA existing;
  if (!GetClassInfoA(instance, kFrameClass, &existing)) HuxRegisterWindowClasses(instance);
}

HuxNativeHandle MakeFrame(HuxMDIWindow& window, const HuxFrameStyles& styles) {
  EnsureWindowClasses(GetModuleHandleA(nullptr));
  HuxNativeHandle ownerWindow = nullptr;
  if (window.owner != nullptr && window.owner->osHandle != nullptr) ownerWindow = window.owner->GetOSHandle(2);
  HWND frame = AsWindow(window.CreateOSHandle(kFrameClass, styles.frameStyle, nullptr, ownerWindow,
                                              styles.extendedStyle, nullptr, &window));
  if (frame == nullptr) return nullptr;
  SetWindowLongA(frame, GWL_WNDPROC, reinterpret_cast<LONG>(MDIFrameWindowProc));
  CLIENTCREATESTRUCT client = {nullptr, kFirstChildIdentifier};
  window.osHandle = window.CreateOSHandle(kClientClass, styles.clientStyle, nullptr, frame, WS_EX_NOPARENTNOTIFY,
                                          nullptr, &client);
  if (window.osHandle == nullptr) DestroyWindow(frame);
  return window.osHandle;
}

HuxNativeHandle MakeChild(HuxMDIWindow& window, const HuxFrameStyles& styles) {
  HWND client = AsWindow(window.parent->osHandle);
  if (client == nullptr) return nullptr;
  EnsureWindowClasses(GetModuleHandleA(nullptr));
  MDICREATESTRUCTA creation = {};
  creation.szClass = kChildClass;
  creation.szTitle = "";
  creation.hOwner = GetModuleHandleA(nullptr);
  creation.style = styles.frameStyle;
  creation.lParam = reinterpret_cast<LPARAM>(&window);
  auto frame = reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation)));
  if (frame == nullptr) return nullptr;
  auto* before = static_cast<HuxWindowObject*>(window.previous);
  if (before != nullptr && before->osHandle != nullptr)
    SetWindowPos(frame, AsWindow(before->GetOSHandle(2)), 0, 0, 0, 0,
                 SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  HWND top = GetWindow(client, GW_CHILD);
  if (top != nullptr && top != reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)))
    SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(top), 0);
  SetWindowLongA(frame, GWL_USERDATA, reinterpret_cast<LONG>(&window));
  window.osHandle = window.CreateOSHandle(nullptr, styles.clientStyle, nullptr, frame, WS_EX_NOPARENTNOTIFY,
                                          nullptr, nullptr);
  if (window.osHandle == nullptr) SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(frame), 0);
  return window.osHandle;
}

void QueueChildClose(HuxMDIWindow& child) {
  if (windowObjectEventManager != nullptr) windowObjectEventManager->Put(child.CloseRequest(), HUX_GET_NEWEST);
}
}  // namespace

LRESULT CALLBACK DefaultMDIFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HuxMDIWindow* object = BoundObject(window);
  HWND client = object != nullptr ? AsWindow(object->osHandle) : nullptr;
  return DefFrameProcA(window, client, message, wParam, lParam);
}

LRESULT CALLBACK DefaultMDIChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefMDIChildProcA(window, message, wParam, lParam);
}

// The framework places the MDI client itself (WM_SIZE is not passed on).
LRESULT CALLBACK MDIFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) BindOnCreation(window, lParam, false);
  if (BoundObject(window) == nullptr) return DefaultMDIFrameProc(window, message, wParam, lParam);
  if (message == WM_SIZE) return 0;
  if (message == WM_COMMAND && LOWORD(wParam) >= kFirstSystemCommand)
    return DefaultMDIFrameProc(window, message, wParam, lParam);
  return DispatchFrameMessage(DefaultMDIFrameProc, window, message, wParam, lParam);
}

// The system never closes a child by itself: the close is queued for the
// child's parent, which asks the child first.
LRESULT CALLBACK MDIChildWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) BindOnCreation(window, lParam, true);
  HuxMDIWindow* object = BoundObject(window);
  if (object == nullptr) return DefaultMDIChildProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      QueueChildClose(*object);
      return 0;
    case WM_MDIACTIVATE:
      DispatchFrameMessage(DefaultMDIChildProc, window, message, wParam, lParam);
      if (reinterpret_cast<HWND>(lParam) == window) object->SetFocus(1);
      return 0;
    default:
      return DispatchFrameMessage(DefaultMDIChildProc, window, message, wParam, lParam);
  }
}

// A window inside a parent is made by the parent's client; any other is a
// frame with a client of its own.
HuxNativeHandle HuxMDIWindow::CreateOSWindow() {
  const HuxFrameStyles styles = HuxComputeMDIStyles(*this);
  return parent != nullptr ? MakeChild(*this, styles) : MakeFrame(*this, styles);
}

int32_t HuxMDIWindow::HandleOSEvent(HuxEventStruct& event) {
  switch (event.message.message) {
    case WM_MOUSEACTIVATE: {
      const int32_t answer = HuxCallClassProcedure(event.message);
      if (IsChild()) SetFocus(1);
      return answer;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      return HuxCallClassProcedure(event.message);
    default:
      return HuxWindow::HandleOSEvent(event);
  }
}

// The messages in the order of the requests; tiling is horizontal.
void HuxMDIWindow::SendToClient(HuxNativeHandle client, ClientRequest request, HuxNativeHandle child) {
  static const UINT kMessages[] = {WM_MDITILE,     WM_MDICASCADE,  WM_MDINEXT,   WM_MDIRESTORE,
                                   WM_MDIMAXIMIZE, WM_MDIACTIVATE, WM_MDIDESTROY};
  const WPARAM named = request == ClientRequest::kTile ? MDITILE_HORIZONTAL : reinterpret_cast<WPARAM>(child);
  SendMessageA(AsWindow(client), kMessages[static_cast<int32_t>(request)], named, 0);
}
