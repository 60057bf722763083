// The menu bar: its fixed settings and life cycle. Natively it is made
// empty, its items append their entries, and then its window's frame shows
// it; released, it leaves the frame and takes every submenu with it.
#include "objects/HuxPullDownMenu.hpp"

#include "objects/HuxSupportObjectIDs.hpp"

// A menu bar is an object of its window's directory.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxPullDownMenu, HuxMenuWindow, 1004, "HuxPullDownMenu", 2)

HuxPullDownMenu::HuxPullDownMenu() : HuxMenuWindow(0, 0) {
  SetBordered(1);
  SetDestroyable(0);
  SetMoveable(0);
  SetPlainHotKeys(1);
  numberID = HUX_NUMID_PULL_DOWN_MENU;
  SetSizeable(0);
  SetRegionType(2);
  SetStringID(kName);
  SetSupportObject(1);
}

HuxPullDownMenu::~HuxPullDownMenu() {
  if (osHandle == nullptr) return;
  DestroyMenuHandle();
  SendSelf(S_NATIVE_WINDOW_GONE);
}

HuxPullDownMenu* HuxPullDownMenu::Find(HuxWindow& window) {
  for (HuxWindowObject* support : window.SupportObjects())
    if (support->numberID == HUX_NUMID_PULL_DOWN_MENU) return dynamic_cast<HuxPullDownMenu*>(support);
  return nullptr;
}

int32_t HuxPullDownMenu::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case S_PREPARE_OBJECT:
      ownOSWindow = 0;
      HuxWindowObject::HandleEvent(event);
      SendToItems(event);
      return code;
    case S_ATTACH_NATIVE_WINDOW:
      ownOSWindow = 0;
      if (osHandle == nullptr) CreateOSWindow();
      SendToItems(event);
      ShowOnFrame();
      return code;
    case S_MAKE_NATIVE_WINDOW:
      SendSelf(S_PREPARE_OBJECT);
      SendSelf(S_ATTACH_NATIVE_WINDOW);
      return code;
    case S_RELEASE_NATIVE_WINDOW:
      if (osHandle != nullptr) DestroyMenuHandle();
      SendSelf(S_NATIVE_WINDOW_GONE);
      return code;
    default:
      return HuxMenuWindow::HandleEvent(event);
  }
}
