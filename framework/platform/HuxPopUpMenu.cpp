// The native half of menus and pop-up menus: menu handles, the highlight
// of the system's menu loop, the choice in a free-standing pop-up menu.
#include "objects/HuxPopUpMenu.hpp"

#include "objects/HuxPullDownItem.hpp"
#include "platform/HuxWindows.hpp"

static_assert(HUX_MF_GRAYED == MF_GRAYED && HUX_MF_DISABLED == MF_DISABLED && HUX_MF_CHECKED == MF_CHECKED &&
                  HUX_MF_POPUP == MF_POPUP && HUX_MF_HILITE == MF_HILITE && HUX_MF_BYPOSITION == MF_BYPOSITION &&
                  HUX_MF_SEPARATOR == MF_SEPARATOR && HUX_MF_SYSMENU == MF_SYSMENU,
              "menu flags are the system's");

namespace {
HMENU AsMenu(HuxNativeHandle handle) { return static_cast<HMENU>(handle); }
}  // namespace

void HuxMenuWindow::MenuHandleGone() {}

int32_t HuxMenuWindow::HandleOSEvent(HuxEventStruct& event) {
  const HuxNativeMessage& message = event.message;
  switch (message.message) {
    case WM_MENUSELECT:
      return TrackHighlight(LOWORD(message.wParam), HIWORD(message.wParam),
                            reinterpret_cast<HuxNativeHandle>(message.lParam));
    case WM_COMMAND: {
      HuxWindowObject* item = FindByNumberID(static_cast<int16_t>(LOWORD(message.wParam)));
      return item != nullptr && item != this ? item->HandleEvent(event) : -2;
    }
    default:
      return -2;
  }
}

HuxNativeHandle HuxPopUpMenu::CreateOSWindow() {
  osHandle = CreatePopupMenu();
  return osHandle;
}

void HuxPopUpMenu::DestroyMenuHandle() { DestroyMenu(AsMenu(osHandle)); }

// The system's menu loop posts the choice to the owner; it is taken from the
// queue and handled here while the menu still exists.
bool HuxPopUpMenu::TrackPopUp() {
  auto* behind = static_cast<HuxWindowObject*>(next);
  if (behind == nullptr) return false;
  HWND owner = static_cast<HWND>(behind->GetOSHandle(2));
  if (owner == nullptr) return false;
  // The menu closes on a click elsewhere or Escape only while its owner is
  // the foreground window.
  SetForegroundWindow(owner);
  TrackPopupMenu(AsMenu(osHandle), TPM_RIGHTBUTTON, region.left, region.top, 0, owner, nullptr);
  MSG waiting;
  while (PeekMessageA(&waiting, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    HuxNativeMessage native = {waiting.hwnd, waiting.message, waiting.wParam, static_cast<int32_t>(waiting.lParam),
                               waiting.time, waiting.pt.x, waiting.pt.y};
    HuxEventStruct command(1, &native);
    HandleEvent(command);
  }
  return true;
}
