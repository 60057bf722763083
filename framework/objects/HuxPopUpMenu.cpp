// What menus share, and the pop-up menu: its life cycle, the focus events
// that follow the highlight, and the submenu read into an item in place.
#include "objects/HuxPopUpMenu.hpp"

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxFile.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxWindowManager.hpp"

// A pop-up menu is an object of the directory it is stored in.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxPopUpMenu, HuxMenuWindow, 1002, "HuxPopUpMenu", 2)

namespace {
constexpr int32_t kMessageEvent = 1;
}  // namespace

// ---------------------------------------------------------------- every menu

void HuxMenuWindow::SendToItems(HuxEventStruct& event) {
  for (HuxWindowObject* item : Children()) item->HandleEvent(event);
}

// Null when there is no current child, and also when that child is not a menu item.
HuxMenuItem* HuxMenuWindow::CurrentItem() { return dynamic_cast<HuxMenuItem*>(AsObject(current)); }

HuxMenuItem* HuxMenuWindow::FindSelectedItem(uint32_t identifier, uint32_t flags) {
  int32_t position = 0;
  for (HuxWindowObject* item : Children()) {
    // With HUX_MF_POPUP, identifier 2 means the third child, counted from 0; without it, the child
    // whose numberID is 2. The cast compares the low 16 bits only, so a numberID of -1 matches
    // 65535.
    const bool found = (flags & HUX_MF_POPUP) ? static_cast<uint32_t>(position) == identifier
                                              : static_cast<uint16_t>(item->numberID) == identifier;
    if (found) return dynamic_cast<HuxMenuItem*>(item);
    ++position;
  }
  return nullptr;
}

int32_t HuxMenuWindow::TrackHighlight(uint32_t identifier, uint32_t flags, HuxNativeHandle menuHandle) {
  HuxMenuItem* currentItem = CurrentItem();
  // Each call goes down one submenu along the current items until the handle matches; without a
  // current item the message is dropped. The null test keeps a menu that has no handle from
  // matching a null menuHandle.
  if (menuHandle != osHandle || osHandle == nullptr) {
    if (currentItem != nullptr) currentItem->menu.TrackHighlight(identifier, flags, menuHandle);
    return kMessageEvent;
  }
  HuxMenuItem* found = FindSelectedItem(identifier, flags);
  if (!focus)
    SendSelf(S_FOCUS_GAINED);
  else if (currentItem != nullptr && currentItem->menu.focus)
    currentItem->menu.SendSelf(S_FOCUS_LOST);  // the highlight came back from the submenu
  // A repeated message for the item already in focus sends nothing. Otherwise the old item loses
  // the focus first, and current is changed before the new item hears that it gained it.
  if (found != nullptr && !found->focus) {
    if (currentItem != nullptr && currentItem->focus) currentItem->SendSelf(S_FOCUS_LOST);
    current = found;
    found->SendSelf(S_FOCUS_GAINED);
  }
  return kMessageEvent;
}

int32_t HuxMenuWindow::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_FOCUS_GAINED: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      SendSelf(S_OBJECT_ENTERED);
      return answer;
    }
    case S_FOCUS_LOST: {
      HuxMenuItem* item = CurrentItem();
      // Losing the focus undoes the gain from the inside out: the item first, then current, then
      // the leaving event, and the base class last.
      if (item != nullptr && item->focus) item->SendSelf(S_FOCUS_LOST);
      current = nullptr;
      SendSelf(S_OBJECT_LEAVING);
      return HuxWindowObject::HandleEvent(event);
    }
    case S_OBJECT_ENTERED:
    case S_OBJECT_LEAVING:
      return HuxWindowObject::HandleEvent(event);
    case S_NATIVE_WINDOW_GONE:
      // The items hold copies of this handle, so they are told that it is gone as well.
      MenuHandleGone();
      SendToItems(event);
      return HuxWindowObject::HandleEvent(event);
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// ---------------------------------------------------------------- pop-up menu

HuxPopUpMenu::HuxPopUpMenu(int32_t left, int32_t top) : HuxMenuWindow(left, top) {
  SetBordered(1);
  SetDestroyable(0);
  SetMoveable(0);
  SetPlainHotKeys(1);
  SetSizeable(0);
  SetTemporary(1);
}

HuxPopUpMenu::~HuxPopUpMenu() {
  if (osHandle == nullptr) return;
  // In a destructor the virtual call reaches this class's own version. It cannot be left to
  // HuxMenuWindow's destructor, where the function is pure.
  DestroyMenuHandle();
  MenuHandleGone();
  osHandle = nullptr;
}

int32_t HuxPopUpMenu::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case S_PREPARE_OBJECT:
      HuxWindowObject::HandleEvent(event);
      // The handle is a menu's, never a window the base could destroy.
      ownOSWindow = 0;
      SendToItems(event);
      return code;
    case S_ATTACH_NATIVE_WINDOW:
      ownOSWindow = 0;
      // An existing handle is kept and an empty menu gets none. The items hear of the attachment
      // afterwards, when there is a handle to copy.
      if (osHandle == nullptr && first != nullptr) CreateOSWindow();
      SendToItems(event);
      return code;
    case S_MAKE_NATIVE_WINDOW:
      SendSelf(S_PREPARE_OBJECT);
      SendSelf(S_ATTACH_NATIVE_WINDOW);
      // A submenu has a parent and is not shown here. A free-standing menu asks to be closed only
      // if TrackPopUp could show it.
      if (parent == nullptr && TrackPopUp() && windowObjectEventManager != nullptr) {
        HuxEventStruct close(S_CLOSE_TEMPORARY, 0);
        close.SetPayloadPointer(static_cast<HuxWindowObject*>(this));
        windowObjectEventManager->Put(close, 0);
      }
      return code;
    case S_RELEASE_NATIVE_WINDOW:
      // The focus is given up while the handle still exists; S_NATIVE_WINDOW_GONE follows the
      // destruction and makes the menu and its items forget it.
      if (focus) SendSelf(S_FOCUS_LOST);
      if (osHandle != nullptr) DestroyMenuHandle();
      SendSelf(S_NATIVE_WINDOW_GONE);
      return code;
    case S_QUERY_CLOSE:
      return 0;
    default:
      return HuxMenuWindow::HandleEvent(event);
  }
}

// The steps of the reading constructor, on the embedded menu.
int32_t HuxPopUpMenu::ReadInPlace(const char* name, HuxObjectPersistence& persistence) {
  HuxPersistenceLevel level(&persistence, className, classID, 2);
  level.PassErrorTo(error);
  // The name has to be set first, because stringID is what the stream is opened with.
  SetStringID(name);
  persistence.OpenObjectStream(stringID, HUX_FILE_READ);
  if (HuxFile* stream = level.Stream()) HuxWindowObject::ReadRecord(*stream, persistence);
  // The stream is asked for again because the record before may have failed. The two records are
  // read base class first.
  if (HuxFile* stream = level.Stream()) HuxWindow::ReadRecord(*stream, persistence);
  return level.Leave();
}
