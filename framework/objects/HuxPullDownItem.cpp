// The items' shared part (the submenu, finds, fixed settings, the entry's
// life cycle and its stored form) and the pull-down item.
#include "objects/HuxPullDownItem.hpp"

#include <cstring>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxPullDownMenu.hpp"

// An item is an object of its menu's directory.
HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxPullDownItem, HuxMenuItem, 1003, "HuxPullDownItem", 2)

namespace {
constexpr char kSubmenuName[] = "menu";
constexpr int32_t kObjectLevelType = 2;

// One cell for each byte of the text, and at least one: "Open" gives 4, a null or empty text 1.
int32_t WidthOf(const char* text) {
  return text != nullptr && text[0] != 0 ? static_cast<int32_t>(std::strlen(text)) : 1;
}
int32_t WidthOf(const HuxStringData* text) { return WidthOf(text != nullptr ? text->text : nullptr); }
}  // namespace

// ---------------------------------------------------------------- every item

HuxMenuItem::HuxMenuItem(const char* text) : HuxButton(0, 0, WidthOf(text), 1, text, nullptr, kFlat) { MakeFlat(); }

HuxMenuItem::HuxMenuItem(HuxStringData* text) : HuxButton(0, 0, WidthOf(text), 1, text, nullptr, kFlat) {
  MakeFlat();
}

HuxMenuItem::HuxMenuItem(const HuxMenuItem& source) : HuxButton(source), menu(source.menu) {
  // The copied submenu must name this item as its parent, not the item it was copied from.
  menu.parent = this;
}

HuxMenuItem::HuxMenuItem(const char* name, HuxObjectPersistence* persistence) : HuxButton(name, persistence) {
  menu.parent = this;
}

HuxMenuItem::~HuxMenuItem() {
  // Done in the destructor's body, while the submenu, a member, still exists; members are
  // destroyed only afterwards.
  if (osHandle != nullptr) RemoveEntry();
}

// Shared by the constructors that take a text. The submenu is a member of the item, so it is
// marked as not destroyable: nothing may delete it by itself.
void HuxMenuItem::MakeFlat() {
  hzJustify = 0;
  depth = 0;
  autoSize = 0;
  menu.SetTemporary(1);
  menu.SetDestroyable(0);
  menu.parent = this;
  menu.SetStringID(kSubmenuName);
}

HuxWindowObject* HuxMenuItem::Add(HuxWindowObject* object, HuxWindowObject* before) {
  // Taken before the add, so that the test below knows whether the submenu had a handle when the
  // object arrived.
  const bool hadHandle = menu.osHandle != nullptr;
  HuxWindowObject* answer = menu.Add(object, before);
  // The submenu had no handle, so its new item found no menu to enter: the
  // submenu is made now and the item's entry opens it.
  if (answer == object && object->parent == &menu && !hadHandle && osHandle != nullptr) {
    // Prepared first, then attached; the entry is updated last, when EntryIdentifier can find the
    // submenu's handle.
    menu.SendSelf(S_PREPARE_OBJECT);
    menu.SendSelf(S_ATTACH_NATIVE_WINDOW);
    UpdateListItem();
  }
  return answer;
}

// Destroy, Sort and Subtract act on the submenu's items; the item itself stays.
void HuxMenuItem::Destroy() { menu.DeleteAll(); }
// The qualified call runs the list's own sort, passing over any override in the submenu's class.
void HuxMenuItem::Sort() { menu.HuxList::Sort(); }
HuxWindowObject* HuxMenuItem::Subtract(HuxWindowObject* object) { return menu.Subtract(object); }

HuxWindowObject* HuxMenuItem::FindByNumberID(int16_t id) {
  // The item itself answers before its submenu, so with a duplicate number the outer item is
  // found.
  return numberID == id ? this : menu.FindByNumberID(id);
}

HuxWindowObject* HuxMenuItem::FindByStringID(const char* name) {
  HuxWindowObject* found = HuxWindowObject::FindByStringID(name);
  return found != nullptr ? found : menu.FindByStringID(name);
}

HuxWindowObject* HuxMenuItem::GetFocusObject() {
  // A submenu with the focus comes before the item's own focus flag. With no current object in it,
  // the submenu itself is the answer; null means the focus is in neither.
  if (menu.focus) return menu.current != nullptr ? menu.GetFocusObject() : &menu;
  return focus ? this : nullptr;
}

// The bitmap is ignored. The answer is the number 1 cast to a pointer, not an object, and must not
// be dereferenced.
HuxBitmapData* HuxMenuItem::SetBitmapData(HuxBitmapData*) { return reinterpret_cast<HuxBitmapData*>(1); }

uint8_t HuxMenuItem::SetDisabled(uint8_t flag) {
  if (flag == disabled) return disabled;
  disabled = flag;
  // Without an entry only the field changes; EntryFlags reads it when the flags are next asked
  // for.
  if (osHandle != nullptr) ShowEntryState();
  return disabled;
}

// Life-cycle and focus events go past HuxButton to the window object's handling, since an item is
// an entry in a menu and not a control. Preparing, attaching and the loss of the window reach the
// submenu first; events not named here are the button's.
int32_t HuxMenuItem::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case kAction:
      return Choose(event);
    case S_PREPARE_OBJECT:
      menu.HandleEvent(event);
      HuxWindowObject::HandleEvent(event);
      // Cleared after the window object's handling, so that whatever it sets there does not last.
      ownOSWindow = 0;
      return code;
    case S_ATTACH_NATIVE_WINDOW:
      menu.HandleEvent(event);
      ownOSWindow = 0;
      // The submenu was attached just above, so its handle can already identify the entry. The
      // test keeps a second attach from making a second entry.
      if (osHandle == nullptr) CreateOSWindow();
      return code;
    case S_NATIVE_WINDOW_GONE:
      menu.HandleEvent(event);
      return HuxWindowObject::HandleEvent(event);
    case S_MAKE_NATIVE_WINDOW:
      SendSelf(S_PREPARE_OBJECT);
      SendSelf(S_ATTACH_NATIVE_WINDOW);
      if (HuxPullDownMenu* bar = RootMenuBar()) bar->RedrawOnFrame();
      return code;
    case S_RELEASE_NATIVE_WINDOW:
      // The focus is given up while the entry still exists; then the entry goes, then the
      // submenu's handle, and the item is told last that its native window is gone.
      if (focus) SendSelf(S_FOCUS_LOST);
      if (osHandle != nullptr) RemoveEntry();
      if (menu.osHandle != nullptr) menu.SendSelf(S_RELEASE_NATIVE_WINDOW);
      SendSelf(S_NATIVE_WINDOW_GONE);
      return code;
    case S_FOCUS_GAINED: {
      // The window object takes the focus before the item is reported entered. Losing it runs the
      // other way: the submenu's focus first, then the leaving, then the window object.
      int32_t answer = HuxWindowObject::HandleEvent(event);
      SendSelf(S_OBJECT_ENTERED);
      return answer;
    }
    case S_FOCUS_LOST:
      if (menu.focus) menu.SendSelf(S_FOCUS_LOST);
      SendSelf(S_OBJECT_LEAVING);
      return HuxWindowObject::HandleEvent(event);
    case S_OBJECT_ENTERED:
    case S_OBJECT_LEAVING:
      return HuxWindowObject::HandleEvent(event);
    default:
      return HuxButton::HandleEvent(event);
  }
}

uintptr_t HuxMenuItem::EntryIdentifier() const {
  // An entry that opens a submenu is known by the submenu's handle, any other by its number. The
  // identifier therefore changes once the submenu gets a handle.
  if (menu.osHandle != nullptr) return reinterpret_cast<uintptr_t>(menu.osHandle);
  // Widened through the signed type, so a negative number keeps its sign bits across the full
  // width.
  return static_cast<uintptr_t>(static_cast<intptr_t>(numberID));
}

std::string HuxMenuItem::EntryText() const {
  if (stringData == nullptr || stringData->text == nullptr) return std::string();
  const char* text = stringData->text;
  return HuxMarkHotKey(text, static_cast<int32_t>(std::strlen(text)), hotKeyIndex);
}

int32_t HuxMenuItem::Position() const {
  // Without a parent there is no list to be in, and the position is -1.
  return parent != nullptr ? GetListIndex() : -1;
}

HuxPullDownMenu* HuxMenuItem::RootMenuBar() {
  // Null when the root is not a HuxWindow or no menu bar is found for it, so callers must test the
  // answer.
  auto* root = dynamic_cast<HuxWindow*>(GetRootWindow());
  return root != nullptr ? HuxPullDownMenu::Find(*root) : nullptr;
}

// The name, and the submenu one level below the item, only when it has
// items; an unnamed submenu with items is named first.
void HuxMenuItem::WriteSubmenu(HuxFile& stream, HuxObjectPersistence& persistence) {
  const bool hasItems = menu.first != nullptr;
  if (hasItems && menu.stringID == nullptr) menu.SetStringID(kSubmenuName);
  // The empty name tells ReadSubmenu that no submenu follows.
  stream.Write(hasItems ? menu.stringID : "");
  if (!hasItems || stream.error != 0 || persistence.error != 0) return;
  // A named local, so that the level lasts until the submenu has been written.
  HuxPersistenceLevel level(&persistence, menu.GetClassName(), menu.GetClassID(), kObjectLevelType);
  menu.Write(&persistence);
}

// The name is read whole into a string, whatever its length; an empty one
// leaves the submenu empty and unnamed.
void HuxMenuItem::ReadSubmenu(HuxFile& stream, HuxObjectPersistence& persistence) {
  std::string name;
  // Cleared before the read, so a record cut short also leaves the submenu unnamed.
  menu.SetStringID(nullptr);
  if (!HuxRecordReader(stream).Text(name).Finish(*this)) return;
  if (!name.empty()) menu.ReadInPlace(name.c_str(), persistence);
  // Set again after the submenu has been read in place, so that its parent is this item whatever
  // the reading did.
  menu.parent = this;
}

// ---------------------------------------------------------------- pull-down item

HuxPullDownItem::HuxPullDownItem(const char* text) : HuxMenuItem(text) {}
HuxPullDownItem::HuxPullDownItem(HuxStringData* text) : HuxMenuItem(text) {}

uint32_t HuxPullDownItem::EntryFlags() const {
  // The flags add up: a disabled item with a submenu has both, an enabled one without items gives
  // 0.
  uint32_t flags = 0;
  if (menu.first != nullptr) flags |= HUX_MF_POPUP;
  if (disabled) flags |= HUX_MF_GRAYED;
  return flags;
}

// The window object's handling gives the action to the user function.
int32_t HuxPullDownItem::Choose(HuxEventStruct& event) { return HuxWindowObject::HandleEvent(event); }

bool HuxPullDownItem::AcceptsCommand(uint32_t message) const { return message == 0x0111; }  // WM_COMMAND
