// The Windows half of the window object's event handling: the native
// messages every object treats the same (painting, owner drawing, control
// colours, focus, position changes, the pointer entering and leaving, drag
// and drop, the help key), and the pointer-leave poll. Everything else goes
// to the native window's class procedure. The rules that are the same on
// every platform are portable (HuxDragRules, HuxPointerObjects).
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxPlatformState.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindowObject.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr UINT_PTR kPointerLeaveTimer = 3;
constexpr UINT kPointerLeavePeriod = 500;  // milliseconds
constexpr int32_t kAction = 1002;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;

int32_t CallClass(const HuxNativeMessage& message) {
  return static_cast<int32_t>(HuxCallClassProcedure(AsWindow(message.window), message.message, message.wParam,
                                                    message.lParam));
}

// lParam's two signed 16-bit halves: a pointer in client pixels.
POINT PointerOf(const HuxNativeMessage& message) {
  return {static_cast<int16_t>(message.lParam & 0xFFFF),
          static_cast<int16_t>((static_cast<uint32_t>(message.lParam) >> 16) & 0xFFFF)};
}

HuxDisplay* ObjectDisplay() { return windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay; }

HuxEventStruct WithRegion(const HuxEventStruct& event, int32_t code, const HuxRegionStruct& region) {
  HuxEventStruct copy = event;
  copy.type = code;
  copy.text = nullptr;  // the text stays with the event it came in
  copy.payload.values[0] = region.coordinateType;
  copy.payload.values[1] = region.left;
  copy.payload.values[2] = region.top;
  copy.payload.values[3] = region.right;
  copy.payload.values[4] = region.bottom;
  return copy;
}

// The system gave the object's window the focus: the framework's focus
// follows unless it is the object's already. When the object's window lost
// the focus again while the protocol ran, it is taken back and the press
// that may have started it is ended.
int32_t FocusGained(HuxWindowObject& object, const HuxNativeMessage& message) {
  int32_t answer = CallClass(message);
  if (object.focus) return answer;
  if (object.NotifyFocus(&object, 1) != nullptr) return 0;
  HWND own = AsWindow(object.osHandle);
  HWND now = GetFocus();
  if (own == nullptr || now == own || IsChild(own, now)) return answer;
  ::SetFocus(AsWindow(message.window));
  PostMessageA(own, WM_LBUTTONUP, 0, 0);
  return 0;
}

int32_t Paint(HuxWindowObject& object, const HuxEventStruct& event) {
  HWND window = AsWindow(object.osHandle);
  PAINTSTRUCT paint;
  HDC context = BeginPaint(window, &paint);
  HuxDisplay* display = ObjectDisplay();
  if (display != nullptr) display->BeginDraw(context, nullptr, nullptr, nullptr);
  const RECT& area = paint.rcPaint;
  HuxEventStruct redraw =
      WithRegion(event, S_REDISPLAY, HuxPixelRegion(area.left, area.top, area.right - 1, area.bottom - 1));
  object.Draw(redraw, S_REDISPLAY);
  if (display != nullptr) display->EndDraw();
  EndPaint(window, &paint);
  return 0;
}

int32_t SetCursor(HuxWindowObject& object, const HuxNativeMessage& message) {
  if (object.editMode && object.ownOSWindow && object.osHandle == reinterpret_cast<void*>(message.wParam))
    return 1;  // the designer's pointer image stays
  if (object.parent != nullptr && HuxWindowObject::IsNoncurrent(&object)) {
    HuxSetPointerImage(HUX_POINTER_ARROW);
    return 1;
  }
  return CallClass(message);
}

// An owner-drawn part: the object draws with the item's context and its
// focus and selection as the item shows them, which it keeps afterwards.
int32_t DrawItem(HuxWindowObject& object, HuxEventStruct& event) {
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(event.message.lParam);
  HuxDisplay* display = ObjectDisplay();
  if (display != nullptr) display->BeginDraw(item->hDC, nullptr, nullptr, nullptr);
  uint8_t focus = object.focus;
  uint8_t selected = object.selected;
  object.focus = (item->itemState & ODS_FOCUS) != 0;
  if (!HuxWindowObject::IsDisabled(&object, 1) && item->CtlType != ODT_BUTTON)
    object.selected = (item->itemState & ODS_SELECTED) != 0;
  if (item->itemAction & ODA_DRAWENTIRE) {
    object.Draw(event, S_REDISPLAY);
  } else {
    if (item->itemAction & ODA_FOCUS) object.Draw(event, object.focus ? S_FOCUS_GAINED : S_FOCUS_LOST);
    if (item->itemAction & ODA_SELECT) object.Draw(event, kAction);
  }
  object.focus = focus;
  object.selected = selected;
  if (display != nullptr) display->EndDraw();
  return WM_DRAWITEM;
}

// The system moved or sized the window: the object's region follows, and
// the object is told where it was.
int32_t PositionChanged(HuxWindowObject& object, HuxEventStruct& event) {
  int32_t answer = CallClass(event.message);
  const auto* place = reinterpret_cast<const WINDOWPOS*>(event.message.lParam);
  bool moved = (place->flags & SWP_NOMOVE) == 0;
  bool sized = (place->flags & SWP_NOSIZE) == 0;
  if (!moved && !sized) return answer;
  HuxRegionStruct pixels = HuxPixelRegion(place->x, place->y, place->x + place->cx - 1, place->y + place->cy - 1);
  HuxWindowObject* owner = object.parent != nullptr ? object.parent : rootWindowManager;
  object.region = owner != nullptr ? owner->FromOSRegion(&object, &pixels) : pixels;
  HuxRegionStruct before = object.previousRegion;
  auto tell = [&](int32_t code) {
    HuxEventStruct notice = WithRegion(event, code, before);
    object.HandleEvent(notice);
  };
  if (moved) tell(S_MOVED);
  if (sized) tell(S_SIZED);
  object.previousRegion = object.region;
  return answer;
}

int32_t HelpKey(HuxWindowObject& object) {
  if (object.parent != nullptr && object.helpContext == nullptr) return -2;  // the window asks further up
  globalHelpSystem->ShowTopic(object.helpContext);
  return WM_KEYDOWN;
}

// Keys the framework does not treat still make their characters.
int32_t OtherKey(const HuxNativeMessage& message) {
  MSG queued = {AsWindow(message.window), message.message, message.wParam, message.lParam, message.time,
                {message.x, message.y}};
  TranslateMessage(&queued);
  CallClass(message);
  return -2;
}

// A control asks its parent for its colours: the object's text and
// background palettes for its state, on the control's device context, and
// a brush of the background from the pen and brush cache.
int32_t ControlColors(HuxWindowObject& object, const HuxNativeMessage& message) {
  HuxDisplay* display = ObjectDisplay();
  if (display == nullptr) return CallClass(message);
  uint16_t state = object.GetPaletteState();
  HuxPaletteStruct text = object.ResolvePalette(kTextType, state);
  HuxPaletteStruct background = object.ResolvePalette(kBackgroundType, state);
  HuxColorTable& colors = HuxDisplay::colorTable;
  auto literal = [](int32_t rgb) { return static_cast<uint32_t>(rgb); };
  HDC context = reinterpret_cast<HDC>(message.wParam);
  if (display->colorPalette != nullptr) SelectPalette(context, static_cast<HPALETTE>(display->colorPalette), FALSE);
  SetTextColor(context, colors.ContextColorOf(text.colorForeground, literal(text.rgbForeground)));
  SetBkColor(context, colors.ContextColorOf(background.colorBackground, literal(background.rgbBackground)));
  // The cache keeps the brush: it is given back at once and stays valid
  // while the control paints.
  void* brush = display->AcquireBrush(background);
  display->ReleaseCachedObject(brush);
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(brush));
}

// A system control takes the focus on a press in its own procedure; the
// framework's own windows have the default procedure, which takes none.
bool ClassTakesNoFocus(HWND window) { return HuxClassProcedure(window) == DefWindowProcA; }

int32_t ButtonPressed(HuxWindowObject& object, const HuxNativeMessage& message) {
  // A press of the primary button on an object the framework draws gives it
  // the focus, as a system control takes it: the setter refuses a disabled
  // or noncurrent one, and one that holds it is not entered again.
  if (message.message == WM_LBUTTONDOWN && !object.focus && ClassTakesNoFocus(AsWindow(message.window)))
    object.SetFocus(1);
  int32_t answer = HuxWindowObject::IsNoncurrent(&object) ? static_cast<int32_t>(message.message) : CallClass(message);
  if (object.IsDraggable()) {
    POINT pointer = PointerOf(message);
    HuxDragPressed(HuxChangePlatformState(), pointer.x, pointer.y);
    HWND window = AsWindow(message.window);
    if (GetCapture() != window) SetCapture(window);
  }
  return answer;
}

// The object under the window at a screen point, when the window belongs
// to the same thread: the window's own object or its parent window's.
HWND TargetWindowAt(POINT screen, HWND source, HuxWindowObject*& target) {
  target = nullptr;
  HWND under = WindowFromPoint(screen);
  if (under == nullptr || GetWindowThreadProcessId(under, nullptr) != GetWindowThreadProcessId(source, nullptr))
    return nullptr;
  if ((target = HuxObjectOfWindow(under)) != nullptr) return under;
  HWND above = GetParent(under);
  target = HuxObjectOfWindow(above);
  return target != nullptr ? above : nullptr;
}

// A pointer move during a drag, or a button released: the object under
// the pointer is given the drag or drop event; a release ends the drag.
int32_t DragStep(HuxWindowObject& object, const HuxNativeMessage& message) {
  HuxWindowObject*& dragObject = huxPointerObjects.dragObject;
  bool release = message.message != WM_MOUSEMOVE;
  int32_t answer = static_cast<int32_t>(message.message);
  if (!HuxWindowObject::IsNoncurrent(&object) && (message.message == WM_LBUTTONUP || dragObject == nullptr))
    answer = CallClass(message);
  if (!object.IsDraggable()) return answer;
  HWND window = AsWindow(message.window);
  if (dragObject != nullptr) {
    POINT pointer = PointerOf(message);
    ClientToScreen(window, &pointer);
    HuxWindowObject* target = nullptr;
    HWND targetWindow = TargetWindowAt(pointer, window, target);
    if (targetWindow != nullptr) ScreenToClient(targetWindow, &pointer);
    int32_t image = HuxDragOver(target, object, release, message.wParam, *dragObject, pointer.x, pointer.y);
    if (image != 0) HuxSetPointerImage(image);
  }
  if (release) {
    if (GetCapture() == window) ReleaseCapture();
    HuxChangePlatformState().dragPending = 0;
    dragObject = nullptr;
  }
  return answer;
}

int32_t PointerMoved(HuxWindowObject& object, HuxEventStruct& event) {
  HuxPlatformState& state = HuxChangePlatformState();
  if (HuxPointerMovedOver(object, event) && state.pointerLeaveTimer == 0)
    state.pointerLeaveTimer = SetTimer(nullptr, kPointerLeaveTimer, kPointerLeavePeriod, nullptr);
  POINT pointer = PointerOf(event.message);
  if (object.IsDraggable() && HuxDragBegins(state, pointer.x, pointer.y)) {
    HuxEventStruct begin(S_BEGIN_DRAG, 0u, 2, pointer.x, pointer.y);
    object.HandleEvent(begin);
  }
  if (huxPointerObjects.dragObject == nullptr) return CallClass(event.message);
  return DragStep(object, event.message);
}
}  // namespace

int32_t HuxWindowObject::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  switch (message.message) {
    case WM_SETFOCUS:
      return FocusGained(*this, message);
    case WM_PAINT:
      return Paint(*this, event);
    case WM_ERASEBKGND:
      return 1;  // drawing paints the background
    case WM_SETCURSOR:
      return SetCursor(*this, message);
    case WM_DRAWITEM:
      return DrawItem(*this, event);
    case WM_WINDOWPOSCHANGED:
      return PositionChanged(*this, event);
    case WM_NCDESTROY:
      HuxUnbindWindow(AsWindow(message.window));
      return CallClass(message);
    case WM_NCMOUSEMOVE:
      HuxPointerLeft(event);
      return CallClass(message);
    case WM_KEYDOWN:
      if (message.wParam == VK_F1 && globalHelpSystem != nullptr) return HelpKey(*this);
      return OtherKey(message);
    case WM_KEYUP:
      return OtherKey(message);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return -2;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return ControlColors(*this, message);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return ButtonPressed(*this, message);
    case WM_MOUSEMOVE:
      return PointerMoved(*this, event);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      return DragStep(*this, message);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      return IsNoncurrent(this) ? static_cast<int32_t>(message.message) : CallClass(message);
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
      return static_cast<int32_t>(event.rawCode);
    default:
      return CallClass(message);
  }
}

bool HuxPollPointerLeave(const HuxNativeMessage& message) {
  HuxPlatformState& state = HuxChangePlatformState();
  if (message.message != WM_TIMER || message.window != nullptr || state.pointerLeaveTimer == 0 ||
      message.wParam != state.pointerLeaveTimer)
    return false;
  bool stillOver = false;
  if (HuxWindowObject* object = huxPointerObjects.pointerObject) {
    HWND under = GetCapture();
    if (under == nullptr) {
      POINT cursor;
      GetCursorPos(&cursor);
      under = WindowFromPoint(cursor);
    }
    HWND own = AsWindow(object->osHandle);
    stillOver = own != nullptr && under != nullptr && (under == own || IsChild(own, under));
  }
  if (!HuxPointerLeavePollTick(stillOver)) {
    KillTimer(nullptr, state.pointerLeaveTimer);
    state.pointerLeaveTimer = 0;
  }
  return true;
}
