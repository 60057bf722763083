// The window's own native messages: painting and erasing its client window,
// keeping its region and client area in step with the native window, and
// passing the notifications of the controls inside it back to them.
#include "objects/HuxDisplay.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowHandle.hpp"
#include "platform/HuxWindowProcedures.hpp"

static_assert(WM_CTLCOLORSTATIC - WM_CTLCOLORMSGBOX == 6, "the seven control colour messages lie together");

namespace {
constexpr int32_t kNotTaken = -2;
constexpr int16_t kImageClassID = 20;

// The message passed on to the window it names (a control), its answer.
LRESULT PassTo(HWND control, const HuxNativeMessage& message) {
  return SendMessageA(control, message.message, message.wParam, message.lParam);
}

HuxWindowObject* ImageOf(HuxWindow& window) {
  for (HuxWindowObject* support : window.SupportObjects())
    if (support->IsA(kImageClassID)) return support;
  return nullptr;
}

// The display's colour palette realised in the outer window; true when a
// colour changed.
bool RealizeDisplayPalette(HWND outer, bool background) {
  if (globalDisplay == nullptr || globalDisplay->colorPalette == nullptr) return false;
  HDC context = GetDC(outer);
  HPALETTE previous = SelectPalette(context, static_cast<HPALETTE>(globalDisplay->colorPalette), background);
  UINT changed = RealizePalette(context);
  SelectPalette(context, previous, TRUE);
  ReleaseDC(outer, context);
  return changed != 0 && changed != GDI_ERROR;
}
}  // namespace

int32_t HuxWindow::HandleWindowMessage(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  switch (message.message) {
    case WM_PAINT:
      return osDraw ? PassToClassProcedure(event) : HuxWindowObject::HandleOSEvent(event);
    case WM_ERASEBKGND: {
      if (!osDraw) return HuxWindowObject::HandleOSEvent(event);
      if (globalDisplay == nullptr) return PassToClassProcedure(event);
      void* context = reinterpret_cast<void*>(message.wParam);
      if (HuxWindowObject* image = ImageOf(*this)) {
        globalDisplay->BeginDraw(context, osHandle, &region, &region);
        HuxEventStruct redisplay(S_REDISPLAY, 0);
        image->Draw(redisplay, S_REDISPLAY);
        globalDisplay->EndDraw();
        return 0;
      }
      HuxPaletteStruct background = ResolvePalette(2, GetPaletteState());
      HDC device = static_cast<HDC>(context);
      if (globalDisplay->colorPalette != nullptr)
        SelectPalette(device, static_cast<HPALETTE>(globalDisplay->colorPalette), FALSE);
      // A patterned brush draws in these two.
      ::SetTextColor(device, HuxDisplay::colorTable.ColorOf(background.colorForeground, background.rgbForeground));
      ::SetBkColor(device, HuxDisplay::colorTable.ColorOf(background.colorBackground, background.rgbBackground));
      void* brush = globalDisplay->AcquireBrush(background);
      RECT client;
      GetClientRect(AsWindow(message.window), &client);
      HGDIOBJ previous = SelectObject(device, static_cast<HGDIOBJ>(brush));
      PatBlt(device, 0, 0, client.right, client.bottom, PATCOPY);
      SelectObject(device, previous);
      globalDisplay->ReleaseCachedObject(brush);
      return 1;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
      if (item == nullptr || !IsWindow(item->hwndItem)) return HuxWindowObject::HandleOSEvent(event);
      return static_cast<int32_t>(PassTo(item->hwndItem, message));
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(message.lParam);
      HuxWindowObject* owner = item != nullptr ? FindByNumberID(static_cast<int16_t>(item->CtlID)) : nullptr;
      // No object of that number: the class procedure measures.
      if (owner == nullptr || owner == this) return HuxWindowObject::HandleOSEvent(event);
      return owner->HandleEvent(event);
    }
    case WM_WINDOWPOSCHANGED:
      return NativeWindowPlaced(event);
    case WM_NOTIFY: {
      // The control's own answer: an answer of -2 would carry
      // CDRF_SKIPDEFAULT and keep a custom-drawn control from drawing itself.
      auto* header = reinterpret_cast<const NMHDR*>(message.lParam);
      if (header == nullptr || !IsWindow(header->hwndFrom)) return 0;
      auto answer = static_cast<int32_t>(PassTo(header->hwndFrom, message));
      return answer == kNotTaken ? 0 : answer;
    }
    case WM_COMMAND: {
      if (message.lParam != 0) return static_cast<int32_t>(PassTo(reinterpret_cast<HWND>(message.lParam), message));
      // A menu or accelerator command belongs to the front top-level
      // window; until the window manager knows the front one it is this
      // window's own top-level window.
      HuxWindowObject* front = GetRootWindow();
      if (front != this) {
        front->HandleEvent(event);
        return kNotTaken;
      }
      HuxWindowObject* item = FindByNumberID(static_cast<int16_t>(LOWORD(message.wParam)));
      return item != nullptr && item != this ? item->HandleEvent(event) : kNotTaken;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      if (message.lParam != 0) return static_cast<int32_t>(PassTo(reinterpret_cast<HWND>(message.lParam), message));
      HuxWindowObject* bar =
          FindByNumberID(message.message == WM_HSCROLL ? HUX_HORIZONTAL_SCROLL : HUX_VERTICAL_SCROLL);
      return bar != nullptr ? bar->HandleEvent(event) : PassToClassProcedure(event);
    }
    case WM_QUERYNEWPALETTE: {
      HuxEventStruct offer = event;
      auto pass = [&](HuxWindowObject* object) {
        offer.rawCode = static_cast<uint32_t>(object->HandleEvent(offer));
      };
      if (current != nullptr) pass(AsObject(current));
      for (HuxWindowObject* child : Children())
        if (child != current) pass(child);
      for (HuxWindowObject* support : SupportObjects()) pass(support);
      if (parent != nullptr) return 0;
      if (RealizeDisplayPalette(AsWindow(GetOSHandle(2)), false)) InvalidateRect(AsWindow(osHandle), nullptr, TRUE);
      return 1;
    }
    case WM_PALETTECHANGED:
      for (HuxWindowObject* child : Children()) child->HandleEvent(event);
      if (RealizeDisplayPalette(AsWindow(GetOSHandle(2)), true)) InvalidateRect(AsWindow(osHandle), nullptr, TRUE);
      return kNotTaken;
    default:
      // The control colour messages lie together, WM_CTLCOLORMSGBOX to
      // WM_CTLCOLORSTATIC.
      if (message.message >= WM_CTLCOLORMSGBOX && message.message <= WM_CTLCOLORSTATIC) {
        auto control = reinterpret_cast<HWND>(message.lParam);
        if (control == nullptr || control == AsWindow(osHandle)) return HuxWindowObject::HandleOSEvent(event);
        return static_cast<int32_t>(PassTo(control, message));
      }
      return OrCurrentChild(HuxWindowObject::HandleOSEvent(event), event);
  }
}

// The outer window's place becomes the region; the client window's client
// area the client region. The window hears that it moved and was sized.
int32_t HuxWindow::NativeWindowPlaced(HuxEventStruct& event) {
  const int32_t answer = PassToClassProcedure(event);
  const auto* position = reinterpret_cast<const WINDOWPOS*>(event.message.lParam);
  const bool outer = event.message.window == GetOSHandle(2);
  const bool placed = !((position->flags & SWP_NOSIZE) && (position->flags & SWP_NOMOVE));
  if (outer && placed) TakeOuterPlace(HuxPlaceOf(*position));
  const HuxRegionStruct before(clientRegion, 2);
  RECT client;
  GetClientRect(AsWindow(osHandle), &client);
  if (client.right > 0 && client.bottom > 0) {
    clientRegion = HuxRegionStruct();
    clientRegion.coordinateType = 2;
    clientRegion.right = client.right - 1;
    clientRegion.bottom = client.bottom - 1;
  }
  const bool clientSized = before.right - before.left != clientRegion.right - clientRegion.left ||
                           before.bottom - before.top != clientRegion.bottom - clientRegion.top;
  const HuxRegionStruct last = previousRegion;
  auto notify = [&](int32_t code) {
    HuxEventStruct notice(code, 0u, last.coordinateType, last.left, last.top, last.right, last.bottom);
    HandleEvent(notice);
  };
  const bool moved = outer && !(position->flags & SWP_NOMOVE);
  const bool sized = !(position->flags & SWP_NOSIZE) || clientSized;
  if (moved) notify(S_MOVED);
  if (sized) notify(S_SIZED);
  if (moved || sized) previousRegion = region;
  return answer;
}
