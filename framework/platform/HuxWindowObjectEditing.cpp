// The Windows half of edit mode: where the pointer of a mouse message lies
// on the object's outer window, the outline's start, the capture, and the
// native messages a modal loop hands on.
#include <cstring>

#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxInputConversion.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
// Both ends count as inside the range.
bool InRange(uint32_t message, uint32_t first, uint32_t last) { return message >= first && message <= last; }
}  // namespace

// Client messages carry client coordinates of their window, non-client
// ones screen coordinates.
uint8_t HuxWindowObject::OSPointerPosition(const HuxEventStruct& event, HuxPositionStruct& pixels) {
  const HuxNativeMessage& native = event.message;
  // Only a type 1 event carries a native message to read. On every return of 0, pixels is left
  // untouched.
  if (event.type != 1 || osHandle == nullptr) return 0;
  bool client = InRange(native.message, HUX_MESSAGE_FIRST_MOUSE, HUX_MESSAGE_LAST_MOUSE);
  if (!client && !InRange(native.message, HUX_MESSAGE_FIRST_NONCLIENT_MOUSE, HUX_MESSAGE_LAST_NONCLIENT_MOUSE))
    return 0;
  int32_t x = 0;
  int32_t y = 0;
  HuxMouseScreenPosition(native, x, y);
  RECT outer = {};
  GetWindowRect(AsWindow(GetOSHandle(2)), &outer);
  pixels.coordinateType = 2;
  // Both are screen coordinates here, so the result counts from the outer window's corner, frame
  // included: x 130 over a window whose left is 100 gives column 30.
  pixels.column = x - outer.left;
  pixels.line = y - outer.top;
  return 1;
}

HuxRegionStruct HuxWindowObject::GetOSWindowOutline() {
  HWND window = AsWindow(GetOSHandle(2));
  RECT outer = {};
  GetWindowRect(window, &outer);
  // The count of 2 maps both corners of the rectangle. The result is relative to the client area,
  // so a frame 2 pixels wide gives a left of -2.
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&outer), 2);
  HuxRegionStruct outline;
  outline.coordinateType = 2;
  outline.left = outer.left;
  outline.top = outer.top;
  // A RECT ends one past its last pixel, while a region includes it: a right of 100 becomes 99.
  outline.right = outer.right - 1;
  outline.bottom = outer.bottom - 1;
  return outline;
}

void HuxWindowObject::SetOSCapture(HuxNativeHandle window) { SetCapture(AsWindow(window)); }

void HuxWindowObject::ReleaseOSCapture() { ReleaseCapture(); }

uint8_t HuxWindowObject::HoldsOSCapture() {
  HWND holder = GetCapture();
  // Without the null test, an object with no native window would seem to hold the capture whenever
  // nobody does.
  return holder != nullptr && (holder == AsWindow(osHandle) || holder == AsWindow(GetOSHandle(2))) ? 1 : 0;
}

int32_t HuxWindowObject::PassToClassProcedure(HuxEventStruct& event) {
  if (event.type != 1) return -2;
  // This bypasses ObjectWindowProc, so the object's HandleEvent is not entered again for the same
  // message.
  return static_cast<int32_t>(HuxCallClassProcedure(AsWindow(event.message.window), event.message.message,
                                                    event.message.wParam, event.message.lParam));
}

void HuxWindowObject::DispatchOSMessage(HuxEventStruct& event) {
  MSG message;
  static_assert(sizeof message == sizeof event.message, "the native message is the system's");
  std::memcpy(&message, &event.message, sizeof message);
  // Unlike PassToClassProcedure, this runs the window's current procedure, so a bound window's
  // message reaches its object.
  DispatchMessageA(&message);
}
