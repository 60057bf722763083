// The Windows half of the button: the system "BUTTON" control, drawn by the
// system or by the framework (owner drawing, HuxButtonDraw.cpp), and its
// messages turned into the button's action: clicks, Space and Return, the
// auto-repeat timer, the check state, the pressed look and the default
// style.
#include <cstring>
#include <string>

#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr UINT_PTR kRepeatTimer = 1;
constexpr uint16_t kBackgroundType = 2;
constexpr uint16_t kTextType = 8;
constexpr uint16_t kEnabledActive = 33;
constexpr int16_t kListID = 1001;
constexpr LONG kStyleKind = 0xF;  // the low four bits of a button style
constexpr int32_t kMouseCategory = 30;

// Hands the message to the procedure the system gave the control's class, for the cases where the
// button wants the system's own behavior.
int32_t CallClass(const HuxNativeMessage& message) {
  return static_cast<int32_t>(
      HuxCallClassProcedure(AsWindow(message.window), message.message, message.wParam, message.lParam));
}

// Asks the control for its live pushed state. The field "pressed" can't stand in for it: that is
// the drawn look, and stays 1 on a toggled button nobody holds down.
bool IsPushed(HWND window) { return (SendMessageA(window, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }

// Can be null when neither display exists, so the callers test the answer before they use it.
HuxDisplay* ButtonDisplay() { return windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay; }

uint32_t ColorOf(const HuxPaletteStruct& palette, bool foreground) {
  int8_t index = foreground ? palette.colorForeground : palette.colorBackground;
  int32_t literal = foreground ? palette.rgbForeground : palette.rgbBackground;
  return HuxDisplay::colorTable.ContextColorOf(index, static_cast<uint32_t>(literal));
}
}  // namespace

HuxNativeHandle HuxButton::CreateOSWindow() {
  HuxButtonStyles styles = CreationStyles();
  osHandle = CreateOSHandle("BUTTON", styles.style, nullptr, nullptr, styles.extendedStyle, nullptr, nullptr);
  if (osHandle == nullptr) return nullptr;
  HWND window = AsWindow(osHandle);
  const HuxPaletteStruct text = ResolvePalette(kTextType, kEnabledActive);
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(HuxDisplay::fontTable.Handle(text.font)), FALSE);
  UpdateListItem();
  // SetSelected sends the check state only when a control exists, so a selection made earlier has
  // to be shown here.
  if (IsCheckKind()) SendMessageA(window, BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
  return osHandle;
}

// A check box or radio button shows no default frame: only push buttons
// change their style.
void HuxButton::ShowDefaultStyle() {
  if (IsCheckKind()) return;
  HWND window = AsWindow(osHandle);
  LONG style = GetWindowLongA(window, GWL_STYLE);
  // Only the low four bits change and the rest of the style is kept: 0x50010000 becomes 0x50010001
  // for the default look.
  LONG kind = ShowsDefaultStyle() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  SendMessageA(window, BM_SETSTYLE, static_cast<WPARAM>((style & ~kStyleKind) | kind), TRUE);
}

// Answers an inclusive pixel box: a text size of 40 by 16 gives right 39 and bottom 15. Without
// text or a display, right and bottom stay -1, which is an empty box.
HuxRegionStruct HuxButton::MeasureText() {
  HuxRegionStruct box;
  box.coordinateType = 2;
  box.right = box.bottom = -1;
  HuxDisplay* display = ButtonDisplay();
  if (stringData == nullptr || display == nullptr) return box;
  // Inside a drawing the display measures with the context it holds.
  HWND window = AsWindow(osHandle);
  // A context is borrowed only when the display has none. "context" then also records that this
  // method must detach and release it; one that a drawing attached is left alone.
  HDC context = window != nullptr && display->GetDeviceContext() == nullptr ? GetDC(window) : nullptr;
  if (context != nullptr) display->AttachDeviceContext(context);
  display->SetFont(ResolvePalette(kTextType, 0).font);
  HuxRegionStruct size = display->GetTextSize(stringData->text, -1);
  if (context != nullptr) {
    display->DetachDeviceContext();
    ReleaseDC(window, context);
  }
  box.right = size.right - 1;
  box.bottom = size.bottom - 1;
  return box;
}

uint8_t HuxButton::SetSelected(uint8_t flag) {
  if (KeepPinned(HuxSetting::selected, selected)) return selected;
  if (flag == selected) return selected;
  HuxWindowObject::SetSelected(flag);
  // Without a control of its own the button keeps just the new state. From here on the code reads
  // "selected", not "flag", so it shows what the base class stored.
  if (osHandle == nullptr || !ownOSWindow) return selected;
  HuxEventStruct redraw(kAction, 0);
  if (IsCheckKind()) {
    SendMessageA(AsWindow(osHandle), BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!DrawnBySystem()) Draw(redraw, kAction);
  } else if (allowToggling && pressed != selected) {
    // A toggling button stays down while selected, so its pressed look follows the selection and
    // is drawn only if it differs.
    pressed = selected;
    Draw(redraw, kAction);
  }
  return selected;
}

int32_t HuxButton::UpdateListItem() {
  // Inside a list with osDraw set, the base class updates the entry and no control text is sent.
  if (parent != nullptr && parent->IsA(kListID) && parent->osDraw) {
    HuxWindowObject::UpdateListItem();
    return 0;
  }
  if (osHandle == nullptr || !ownOSWindow) return 0;
  const char* text = stringData != nullptr ? stringData->text : "";
  std::string marked = HuxMarkHotKey(text, static_cast<int32_t>(std::strlen(text)), hotKeyIndex);
  SendMessageA(AsWindow(osHandle), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(marked.c_str()));
  // A control the framework draws needs its own request to show the new text.
  if (!DrawnBySystem()) SendSelf(S_REDISPLAY);
  return 0;
}

// A palette that changes who draws the button makes its control again.
int32_t HuxButton::UpdatePalette(uint16_t type, uint16_t state) {
  if (osDraw && osHandle != nullptr && ownOSWindow) {
    bool ownerDrawn = (GetWindowLongA(AsWindow(osHandle), GWL_STYLE) & kStyleKind) == BS_OWNERDRAW;
    // Equal values mean a mismatch: an owner-drawn control the system should now draw (both true),
    // or a system-drawn one the framework should draw (both false). The drawing kind is part of
    // the control's style, so the old control is released before the new one is made.
    if (ownerDrawn == (DrawnBySystem() != 0)) {
      SendSelf(S_RELEASE_NATIVE_WINDOW);
      SendSelf(S_MAKE_NATIVE_WINDOW);
      return 0;
    }
  }
  return HuxWindowObject::UpdatePalette(type, state);
}

int32_t HuxButton::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  HWND window = AsWindow(message.window);
  // In edit mode mouse events skip the cases below, so a click there neither presses the button
  // nor sends its action.
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  switch (message.message) {
    case WM_PAINT:
      return CallClass(message);
    case WM_ERASEBKGND:
      return DrawnBySystem() ? CallClass(message) : HuxWindowObject::HandleOSEvent(event);
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
      if (item->CtlType == ODT_BUTTON) {
        uint8_t was = pressed;
        if (item->itemState & ODS_SELECTED) pressed = 1;
        else pressed = IsCheckKind() || !allowToggling ? 0 : selected;
        if (item->itemAction == ODA_SELECT && allowToggling && pressed == was) return 1;
        return HuxWindowObject::HandleOSEvent(event);
      }
      // An entry of an owner-drawn list.
      if (buttonType == kNative || buttonType == k3D) pressed = (item->itemState & ODS_SELECTED) != 0;
      // A change of selection alters the whole look of the entry, so the handlers after this see a
      // request to draw all of it.
      if (item->itemAction == ODA_SELECT) const_cast<DRAWITEMSTRUCT*>(item)->itemAction = ODA_DRAWENTIRE;
      return HuxWindowObject::HandleOSEvent(event);
    }
    case WM_KEYDOWN:
      if (message.wParam == VK_RETURN) {
        // -2 leaves Return to the window, which may press its default button; a check box or radio
        // button doesn't act on it.
        if (IsCheckKind()) return -2;
        SendSelf(kAction);
        return event.type;
      }
      if (message.wParam == VK_SPACE) {
        int32_t answer = CallClass(message);
        // Bit 30 of lParam is set when the key was already down, which marks a repeat. Holding
        // Space through three repeats with autoRepeat and sendOnDownClick gives four actions: one
        // for the first press and three for the repeats.
        bool repeated = (static_cast<uint32_t>(message.lParam) & (1u << 30)) != 0;
        if ((!repeated && sendOnDownClick) || (repeated && autoRepeat)) Activate(event, kAction);
        return answer;
      }
      return HuxWindowObject::HandleOSEvent(event);
    case WM_KEYUP:
      // The action was already sent when Return went down.
      if (message.wParam == VK_RETURN) return 0;
      if (message.wParam == VK_SPACE) {
        if (!sendOnDownClick) Activate(event, kAction);
        return CallClass(message);
      }
      return HuxWindowObject::HandleOSEvent(event);
    case WM_TIMER:
      if (message.wParam != kRepeatTimer) return HuxWindowObject::HandleOSEvent(event);
      if (autoRepeat && IsPushed(window)) {
        Activate(event, kAction);
        // Setting the same timer again replaces the first, longer or shorter wait with the repeat
        // rate. With repeatDelay 500 and repeatRate 100, the first repeat comes after 500 ms and
        // later ones about 100 ms apart. While the button isn't pushed the timer keeps running but
        // sends nothing.
        SetTimer(window, kRepeatTimer, static_cast<UINT>(repeatRate), nullptr);
      }
      return 0;
    case WM_LBUTTONDOWN: {
      int32_t answer;
      // Here the press doesn't reach the base class, so capture and the pushed state are set by
      // hand. Capture brings in the moves and the release even when the pointer has left the
      // button.
      if (IsNoncurrent(this)) {
        SetCapture(window);
        SendMessageA(window, BM_SETSTATE, 1, 0);
        answer = static_cast<int32_t>(message.message);
      } else {
        answer = HuxWindowObject::HandleOSEvent(event);
      }
      if (sendOnDownClick) Activate(event, kAction);
      if (autoRepeat) SetTimer(window, kRepeatTimer, static_cast<UINT>(repeatDelay), nullptr);
      return answer;
    }
    case WM_LBUTTONUP:
      if (autoRepeat) KillTimer(window, kRepeatTimer);
      // The pushed state has to be read before the release is passed on or BM_SETSTATE clears it.
      // A release away from the button finds it not pushed and sends no action.
      if (!sendOnDownClick && IsPushed(window)) Activate(event, kAction);
      if (!IsNoncurrent(this)) return HuxWindowObject::HandleOSEvent(event);
      if (GetCapture() == window) ReleaseCapture();
      SendMessageA(window, BM_SETSTATE, 0, 0);
      return static_cast<int32_t>(message.message);
    case WM_LBUTTONDBLCLK: {
      // The second click of a pair arrives as a double click instead of a press, so it is replayed
      // as a press first; otherwise fast clicking would lose every other press.
      auto answer = static_cast<int32_t>(SendMessageA(window, WM_LBUTTONDOWN, message.wParam, message.lParam));
      if (sendOnDoubleClick) Activate(event, kDoubleAction);
      return answer;
    }
    case WM_MOUSEMOVE:
      if (IsNoncurrent(this) && GetCapture() == window && (message.wParam & MK_LBUTTON)) {
        HuxRegionStruct own = region;
        ConvertRegion(own, 2);
        HuxPositionStruct pointer;
        pointer.coordinateType = 2;
        // The message gives signed client coordinates, while the region is placed in the parent.
        // With own.left at 100, a low word of 0xFFFB is -5 and gives column 95, outside the
        // button; read as unsigned it would be far to the right.
        pointer.column = static_cast<int16_t>(message.lParam & 0xFFFF) + own.left;
        pointer.line = static_cast<int16_t>((static_cast<uint32_t>(message.lParam) >> 16) & 0xFFFF) + own.top;
        SendMessageA(window, BM_SETSTATE, own.Contains(pointer) ? 1 : 0, 0);
        return 0;
      }
      {
        int32_t answer = HuxWindowObject::HandleOSEvent(event);
        if (huxPointerObjects.dragObject != nullptr) return CallClass(message);
        return answer;
      }
    case WM_CTLCOLORBTN: {
      int32_t answer = HuxWindowObject::HandleOSEvent(event);
      HuxDisplay* display = ButtonDisplay();
      if (!IsCheckKind() || display == nullptr) return answer;
      HDC context = reinterpret_cast<HDC>(message.wParam);
      if (display->colorPalette != nullptr)
        SelectPalette(context, static_cast<HPALETTE>(display->colorPalette), FALSE);
      // A check box or radio button takes its text color from its own palette but its background
      // from the parent, so it blends into the surface around it.
      HuxWindowObject* owner = parent != nullptr ? parent : this;
      const HuxPaletteStruct text = ResolvePalette(kTextType, GetPaletteState());
      const HuxPaletteStruct behind = owner->ResolvePalette(kBackgroundType, owner->GetPaletteState());
      ::SetTextColor(context, ColorOf(text, true));
      ::SetBkColor(context, ColorOf(behind, false));
      // The cache keeps the brush while the control paints.
      void* brush = display->AcquireBrush(behind);
      display->ReleaseCachedObject(brush);
      // The system paints the control's background with the brush answered here, so this replaces
      // the base class's answer.
      return static_cast<int32_t>(reinterpret_cast<intptr_t>(brush));
    }
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}
