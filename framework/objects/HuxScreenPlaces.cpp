// The portable half of the screen places: an object drawn in its parent's
// native window lies where its region puts it there; the menu that opened
// is found among the window's menus.
#include "objects/HuxScreenPlaces.hpp"

#include "objects/HuxInputConversion.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxWindowObject.hpp"

HuxMenuShownHook huxMenuShown = nullptr;

namespace {
// The item, among the menu's entries and theirs, whose menu has the handle.
HuxMenuItem* ItemWithMenu(HuxWindow& menu, HuxNativeHandle handle) {
  for (HuxWindowObject* entry : menu.Children()) {
    auto* item = dynamic_cast<HuxMenuItem*>(entry);
    if (item == nullptr) continue;
    if (item->menu.osHandle == handle) return item;
    if (HuxMenuItem* inner = ItemWithMenu(item->menu, handle)) return inner;
  }
  return nullptr;
}
}  // namespace

bool HuxTellMenuShown(HuxWindow& window, HuxNativeHandle menuHandle) {
  HuxPullDownMenu* bar = HuxPullDownMenu::Find(window);
  if (huxMenuShown == nullptr || bar == nullptr || menuHandle == nullptr) return true;
  HuxMenuItem* item = ItemWithMenu(*bar, menuHandle);
  if (item == nullptr) return true;
  HuxScreenBox box;
  if (!HuxOpenMenuEntryBox(*item, 0, box)) return false;
  huxMenuShown(window, *item);
  return true;
}

bool HuxScreenBoxOf(HuxWindowObject& object, HuxScreenBox& box) {
  if (object.osHandle == nullptr) return false;
  if (object.ownOSWindow) return HuxOwnWindowBox(object, box);
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, 2);
  int32_t x = pixels.left;
  int32_t y = pixels.top;
  HuxClientToScreen(object.osHandle, x, y);
  box.left = x;
  box.top = y;
  box.right = x + pixels.right - pixels.left + 1;
  box.bottom = y + pixels.bottom - pixels.top + 1;
  return true;
}
