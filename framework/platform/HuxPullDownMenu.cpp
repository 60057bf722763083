// The native half of the menu bar: the menu its window's frame shows.
#include "objects/HuxPullDownMenu.hpp"

#include "platform/HuxWindows.hpp"

namespace {
HWND FrameOf(HuxWindowObject* window) {
  return window != nullptr ? static_cast<HWND>(window->GetOSHandle(2)) : nullptr;
}
}  // namespace

HuxNativeHandle HuxPullDownMenu::CreateOSWindow() {
  osHandle = CreateMenu();
  return osHandle;
}

void HuxPullDownMenu::ShowOnFrame() {
  if (HWND frame = FrameOf(parent)) SetMenu(frame, static_cast<HMENU>(osHandle));
}

void HuxPullDownMenu::RedrawOnFrame() {
  if (HWND frame = FrameOf(parent)) DrawMenuBar(frame);
}

// The system destroys the submenus with the menu bar.
void HuxPullDownMenu::DestroyMenuHandle() {
  HWND frame = FrameOf(parent);
  if (frame != nullptr && IsWindow(frame) && GetMenu(frame) == static_cast<HMENU>(osHandle)) SetMenu(frame, nullptr);
  DestroyMenu(static_cast<HMENU>(osHandle));
}
