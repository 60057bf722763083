// The Windows half of the system button: for a type that is not 0 the
// frame's system menu shows the embedded menu's items while the frame lives.
#include "objects/HuxSystemButton.hpp"
#include "platform/HuxWindows.hpp"

int32_t HuxSystemButton::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_ATTACH_NATIVE_WINDOW: {
      osHandle = parent != nullptr ? parent->GetOSHandle(2) : nullptr;
      if (osHandle == nullptr || systemButtonType == 0) return event.type;
      HMENU systemMenu = GetSystemMenu(static_cast<HWND>(osHandle), FALSE);
      if (systemMenu == nullptr) return event.type;
      while (DeleteMenu(systemMenu, 0, MF_BYPOSITION)) {
      }
      menu.osHandle = systemMenu;
      menu.HandleEvent(event);
      return event.type;
    }
    case S_NATIVE_WINDOW_GONE:
      // The system's menu is the frame's: it goes back to the system's
      // default, and the embedded menu only forgets it.
      if (systemButtonType != 0 && osHandle != nullptr && menu.osHandle != nullptr) {
        GetSystemMenu(static_cast<HWND>(osHandle), TRUE);
        menu.HandleEvent(event);
      }
      osHandle = nullptr;
      return event.type;
    case S_PREPARE_OBJECT:
      return menu.HandleEvent(event);
    default:
      return -2;
  }
}
