// The Windows half of the screen places: the system's window and menu-item
// rectangles.
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxPullDownMenu.hpp"
#include "objects/HuxScreenPlaces.hpp"
#include "objects/HuxWindow.hpp"
#include "platform/HuxWindowHandle.hpp"

namespace {
HuxScreenBox BoxOf(const RECT& place) {
  HuxScreenBox box;
  box.left = place.left;
  box.top = place.top;
  box.right = place.right;
  box.bottom = place.bottom;
  return box;
}
}  // namespace

// The box is in screen coordinates and is written only on success; a caller that gets false still
// has its old values.
bool HuxOwnWindowBox(HuxWindowObject& object, HuxScreenBox& box) {
  RECT place;
  if (!GetWindowRect(AsWindow(object.GetOSHandle(2)), &place)) return false;
  box = BoxOf(place);
  return true;
}

// The position counts the bar's entries from 0. Negative ones are refused before the cast to UINT,
// which would turn -1 into 4294967295.
bool HuxMenuEntryBox(HuxWindow& window, int32_t position, HuxScreenBox& box) {
  HuxWindowObject* bar = HuxPullDownMenu::Find(window);
  if (bar == nullptr || bar->osHandle == nullptr || position < 0) return false;
  RECT place;
  if (!GetMenuItemRect(AsWindow(window.GetOSHandle(2)), static_cast<HMENU>(bar->osHandle),
                       static_cast<UINT>(position), &place))
    return false;
  box = BoxOf(place);
  return true;
}

// The system finds the open menu's own window when none is given.
bool HuxOpenMenuEntryBox(HuxMenuItem& item, int32_t position, HuxScreenBox& box) {
  if (item.menu.osHandle == nullptr || position < 0) return false;
  RECT place;
  // A rectangle without width counts as no answer: left 40 and right 40 give false and leave the
  // box alone.
  if (!GetMenuItemRect(nullptr, static_cast<HMENU>(item.menu.osHandle), static_cast<UINT>(position), &place) ||
      place.right <= place.left)
    return false;
  box = BoxOf(place);
  return true;
}

// Without RDW_INVALIDATE this paints only what is already marked invalid, in the window and its
// children, before the call returns.
void HuxPaintNow(HuxWindowObject& window) {
  RedrawWindow(AsWindow(window.GetOSHandle(2)), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
