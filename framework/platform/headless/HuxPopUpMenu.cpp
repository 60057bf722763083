// The headless native half of menus and items: menus take the window
// object's counted fake handle, items their menu's; nothing is shown.
#include "objects/HuxPopUpMenu.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"

void HuxMenuWindow::MenuHandleGone() {
  if (osHandle != nullptr) DestroyOSWindow();
}
int32_t HuxMenuWindow::HandleOSEvent(HuxEventStruct&) { return -2; }

HuxNativeHandle HuxPopUpMenu::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
void HuxPopUpMenu::DestroyMenuHandle() {}
bool HuxPopUpMenu::TrackPopUp() { return next != nullptr; }

HuxNativeHandle HuxPullDownMenu::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
void HuxPullDownMenu::DestroyMenuHandle() {}
void HuxPullDownMenu::ShowOnFrame() {}
void HuxPullDownMenu::RedrawOnFrame() {}

HuxNativeHandle HuxMenuItem::CreateOSWindow() {
  if (parent != nullptr) osHandle = parent->osHandle;
  return osHandle;
}
int32_t HuxMenuItem::HandleOSEvent(HuxEventStruct&) { return -2; }
int32_t HuxMenuItem::UpdateListItem() { return 0; }
void HuxMenuItem::RemoveEntry() {}
void HuxMenuItem::ShowEntryState() {}
