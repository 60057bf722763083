// The Windows half of the window object: making, binding and releasing its
// native window, the one window procedure every framework native window
// has, and the small native operations the portable half calls.
#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxMSWindowsApp.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
const char kWindowClass[] = "HuxWindow";

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// The platform application registers the classes at start; a native
// window made without one (a test program) registers them itself.
void EnsureWindowClass(HINSTANCE instance) {
  WNDCLASSA existing;
  if (!GetClassInfoA(instance, kWindowClass, &existing)) HuxRegisterWindowClasses(instance);
}

bool SystemDraws3D() { return HuxGetPlatformState().systemDraws3D != 0; }

constexpr int16_t kButtonClass = 2;

// While the 3-D control library draws the controls, it is given each new
// window that shows a 3-D edge.
void Apply3DLibrary(HWND window) {
  const HuxPlatformState& state = HuxGetPlatformState();
  if (!state.LibraryInUse() || state.library3DEntry3 == nullptr) return;
  using Entry = BOOL(WINAPI*)(HWND);
  reinterpret_cast<Entry>(state.library3DEntry3)(window);
}

HuxWindowObject* Sibling(HuxElement* element) { return static_cast<HuxWindowObject*>(element); }
}  // namespace

WNDPROC HuxClassProcedure(HWND window) { return reinterpret_cast<WNDPROC>(GetClassLongA(window, GCL_WNDPROC)); }

LRESULT HuxCallClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(HuxClassProcedure(window), window, message, wParam, lParam);
}

int32_t HuxCallClassProcedure(const HuxNativeMessage& message) {
  return static_cast<int32_t>(HuxCallClassProcedure(static_cast<HWND>(message.window), message.message,
                                                    message.wParam, message.lParam));
}

void HuxUnbindWindow(HWND window) {
  SetWindowLongA(window, GWL_USERDATA, 0);
  SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(HuxClassProcedure(window)));
}

HuxWindowObject* HuxObjectOfWindow(HWND window) {
  if (window == nullptr) return nullptr;
  auto procedure = reinterpret_cast<const void*>(GetWindowLongA(window, GWL_WNDPROC));
  return HuxDropTargetObject(procedure, reinterpret_cast<const void*>(ObjectWindowProc),
                             GetWindowLongA(window, GWL_USERDATA));
}

LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    HuxUnbindWindow(window);
    return HuxCallClassProcedure(window, message, wParam, lParam);
  }
  auto* object = reinterpret_cast<HuxWindowObject*>(GetWindowLongA(window, GWL_USERDATA));
  if (object == nullptr) return HuxCallClassProcedure(window, message, wParam, lParam);
  HuxNativeMessage native = {window, message, wParam, static_cast<int32_t>(lParam), 0, 0, 0};
  HuxEventStruct event(1, &native);
  if (IsKeyMessage(message)) {
    // A top-level window sees every key first; the target is the object
    // the key was pressed in.
    event.targetWindow = reinterpret_cast<HuxWindow*>(object);
    return object->GetRootWindow()->HandleEvent(event);
  }
  return object->HandleEvent(event);
}

HuxNativeHandle HuxWindowObject::CreateOSHandle(const char* nativeClass, uint32_t style, const char* windowName,
                                                HuxNativeHandle parentHandle, uint32_t extendedStyle,
                                                void* instance, void* parameter) {
  HINSTANCE module = instance != nullptr ? static_cast<HINSTANCE>(instance) : GetModuleHandleA(nullptr);
  if (nativeClass == nullptr) {
    EnsureWindowClass(module);
    nativeClass = kWindowClass;
  }
  if (parentHandle == nullptr && parent != nullptr)
    parentHandle = supportObject ? parent->GetOSHandle(2) : parent->osHandle;
  HMENU identifier = parent != nullptr ? reinterpret_cast<HMENU>(static_cast<intptr_t>(numberID)) : nullptr;
  HWND window = CreateWindowExA(extendedStyle, nativeClass, windowName, style, 0, 0, 0, 0, AsWindow(parentHandle),
                                identifier, module, parameter);
  if (window == nullptr) return nullptr;

  // Native windows keep the order of the parent's list even when objects
  // get theirs out of order.
  HuxWindowObject* following = Sibling(next);
  if (parent != nullptr && following != nullptr && following->osHandle != nullptr) {
    HWND after = HWND_TOP;
    for (HuxElement* e = previous; e != nullptr; e = e->previous) {
      HuxWindowObject* before = Sibling(e);
      if (before->ownOSWindow && before->osHandle != nullptr) {
        after = AsWindow(before->GetOSHandle(2));
        break;
      }
    }
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
  }
  SetWindowLongA(window, GWL_USERDATA, reinterpret_cast<LONG>(this));
  SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(ObjectWindowProc));
  if (bordered || IsA(kButtonClass)) Apply3DLibrary(window);
  return window;
}

HuxNativeHandle HuxWindowObject::CreateOSWindow() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD extendedStyle = 0;
  if (visible) style |= WS_VISIBLE;
  if (IsDisabled(this, 1) && !editMode) style |= WS_DISABLED;
  if (bordered && osDraw) {
    if (SystemDraws3D()) extendedStyle |= WS_EX_CLIENTEDGE;
    else style |= WS_BORDER;
  }
  osHandle = CreateOSHandle(nullptr, style, nullptr, nullptr, extendedStyle, nullptr, nullptr);
  return osHandle;
}

// Only a window still bound to the object is its own: one the system has
// destroyed was unbound then, and its handle may name another window now.
void HuxWindowObject::DestroyOSWindow() {
  HWND window = AsWindow(GetOSHandle(2));
  if (window == nullptr || !IsWindow(window)) return;
  if (GetWindowLongA(window, GWL_USERDATA) != reinterpret_cast<LONG>(this)) return;
  HuxUnbindWindow(window);
  DestroyWindow(window);
}

void HuxWindowObject::ShowOSWindow(uint8_t show) { ShowWindow(AsWindow(GetOSHandle(2)), show ? SW_SHOW : SW_HIDE); }

void HuxWindowObject::EnableOSWindow(uint8_t enable) { EnableWindow(AsWindow(GetOSHandle(2)), enable ? TRUE : FALSE); }

void HuxWindowObject::SetOSRedraw(uint8_t redraw) {
  SendMessageA(AsWindow(osHandle), WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
}

void HuxWindowObject::SetOSFocus() { ::SetFocus(AsWindow(osHandle)); }

uint8_t HuxWindowObject::HasOSFocus() { return GetFocus() == AsWindow(osHandle) ? 1 : 0; }

void HuxWindowObject::UpdateOSWindow() { UpdateWindow(AsWindow(osHandle)); }
