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

HuxScreenBox HuxRegionBox(HuxWindowObject& object) {
  HuxRegionStruct pixels = object.region;
  object.ConvertRegion(pixels, 2);
  HuxScreenBox box;
  box.left = pixels.left;
  box.top = pixels.top;
  box.right = pixels.right + 1;
  box.bottom = pixels.bottom + 1;
  return box;
}

bool HuxScreenBoxOf(HuxWindowObject& object, HuxScreenBox& box) {
  if (object.osHandle == nullptr) return false;
  if (object.ownOSWindow) return HuxOwnWindowBox(object, box);
  box = HuxRegionBox(object);
  int32_t x = box.left;
  int32_t y = box.top;
  HuxClientToScreen(object.osHandle, x, y);
  box.right += x - box.left;
  box.bottom += y - box.top;
  box.left = x;
  box.top = y;
  return true;
}
