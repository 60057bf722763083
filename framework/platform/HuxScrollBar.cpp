// The Windows half of the scroll bar: an ordinary bar is a "SCROLLBAR"
// control, a slider a trackbar, and a support bar its window's own scroll
// bar (SB_HORZ, SB_VERT of the window's client window). The values reach
// the native bar through the scroll mapping (16-bit positions), and the
// user's scrolling comes back through the notification table
// (HuxScrollMapping.hpp). The corner piece gets no native control and sets
// no native values.
#include "foundation/HuxScrollData.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxScrollMapping.hpp"
#include "platform/HuxLabelColors.hpp"
#include "platform/HuxWindowBinding.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
constexpr uint16_t kBackgroundType = 2;
constexpr int32_t kMouseCategory = 30;
constexpr int32_t kNotTaken = -2;

bool IsKeyMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// Which of the system's bars a bar is: its own control, or its window's
// horizontal or vertical bar.
int BarKind(const HuxScrollBar& bar) {
  if (!bar.supportObject) return SB_CTL;
  return bar.scrollType == HuxScrollBar::kVertical ? SB_VERT : SB_HORZ;
}

// A bar sets and reads native values only with a native bar in a window
// that has a native window of its own.
bool HasNativeBar(const HuxScrollBar& bar) {
  return bar.osHandle != nullptr && bar.scrollType != HuxScrollBar::kCorner && bar.parent != nullptr &&
         bar.parent->ownOSWindow && bar.parent->osHandle != nullptr;
}

HuxScrollMapping MappingOf(const HuxScrollBar& bar) {
  return HuxScrollMapping(bar.scrollData->scroll, bar.scrollType == HuxScrollBar::kVerticalSlider);
}
}  // namespace

HuxNativeHandle HuxScrollBar::CreateOSWindow() {
  if (scrollType == kCorner) return HuxWindowObject::CreateOSWindow();
  DWORD style = WS_CHILD;
  if (visible) style |= WS_VISIBLE;
  if (IsDisabled(this, 1) && !editMode) style |= WS_DISABLED;
  const char* nativeClass = "SCROLLBAR";
  if (IsSlider(scrollType)) {
    InitCommonControls();
    nativeClass = TRACKBAR_CLASSA;
    style |= TBS_NOTICKS | (scrollType == kVerticalSlider ? TBS_VERT : TBS_HORZ);
  } else if (scrollType == kVertical) {
    style |= SBS_VERT;
  }
  osHandle = CreateOSHandle(nativeClass, style, nullptr, nullptr, WS_EX_NOPARENTNOTIFY, nullptr, nullptr);
  if (osHandle != nullptr) UpdateNativeScroll();
  return osHandle;
}

// A slider's range is set by its two ends: the packed range message holds
// only 16-bit halves and cannot carry the signed native range.
int32_t HuxScrollBar::UpdateNativeScroll() {
  if (!HasNativeBar(*this)) return 0;
  const HuxScrollMapping mapping = MappingOf(*this);
  const int32_t position = mapping.NativePosition(scrollData->scroll.current);
  HWND window = AsWindow(osHandle);
  if (IsSlider(scrollType)) {
    SendMessageA(window, TBM_SETRANGEMIN, FALSE, HuxScrollMapping::nativeMinimum);
    SendMessageA(window, TBM_SETRANGEMAX, TRUE, mapping.nativeMaximum);
    SendMessageA(window, TBM_SETPOS, TRUE, position);
    return 0;
  }
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  info.nMin = HuxScrollMapping::nativeMinimum;
  info.nMax = mapping.BarMaximum();
  info.nPage = static_cast<UINT>(mapping.page);
  info.nPos = position;
  SetScrollInfo(window, BarKind(*this), &info, TRUE);
  return 0;
}

int32_t HuxScrollBar::ReadNativePosition() {
  if (!HasNativeBar(*this)) return 0;
  HWND window = AsWindow(osHandle);
  const int32_t position = IsSlider(scrollType) ? static_cast<int32_t>(SendMessageA(window, TBM_GETPOS, 0, 0))
                                                : GetScrollPos(window, BarKind(*this));
  scrollData->SetCurrent(MappingOf(*this).ValueRead(scrollData->scroll.current, position));
  return 0;
}

int32_t HuxScrollBar::SystemThickness(bool vertical) {
  return GetSystemMetrics(vertical ? SM_CXVSCROLL : SM_CYHSCROLL);
}

int32_t HuxScrollBar::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  if (editMode && ClassifyEvent(event, 0) == kMouseCategory) return HuxWindowObject::HandleEvent(event);
  // Tab moves the focus on; the control's class takes the other keys.
  if (IsKeyMessage(message.message))
    return message.wParam == VK_TAB ? kNotTaken : HuxCallClassProcedure(message);
  switch (message.message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
      UserScrolled(LOWORD(message.wParam), static_cast<int16_t>(HIWORD(message.wParam)));
      return 0;
    case WM_PAINT:
      return HuxCallClassProcedure(message);
    case WM_CTLCOLORSTATIC: {
      if (!IsSlider(scrollType)) return HuxWindowObject::HandleOSEvent(event);
      HuxWindowObject* owner = parent != nullptr ? parent : this;
      const HuxPaletteStruct behind = owner->ResolvePalette(kBackgroundType, GetPaletteState());
      return static_cast<int32_t>(HuxPaintLabelColors(reinterpret_cast<HDC>(message.wParam), behind, behind));
    }
    default:
      return HuxWindowObject::HandleOSEvent(event);
  }
}
