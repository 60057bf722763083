// The window: construction, adding and removing objects, finds through the
// objects it holds, and its flags.
#include "objects/HuxWindow.hpp"

#include <cstring>
#include <string>

#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxCollate.hpp"
#include "objects/HuxIcon.hpp"
#include "objects/HuxMaximizeButton.hpp"
#include "objects/HuxMinimizeButton.hpp"
#include "objects/HuxScrollBar.hpp"
#include "objects/HuxSystemButton.hpp"
#include "objects/HuxTitle.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

// Arrows and pages appear twice, one row after the other.
const HuxEventMapStruct HuxWindow::eventMap[] = {
    {1051, HUX_KEYBOARD_DEVICE, 0x28, HUX_KEY_PRESSED},
    {1051, HUX_KEYBOARD_DEVICE, 0x28, HUX_KEY_PRESSED},
    {1052, HUX_KEYBOARD_DEVICE, 0x25, HUX_KEY_PRESSED},
    {1052, HUX_KEYBOARD_DEVICE, 0x25, HUX_KEY_PRESSED},
    {1055, HUX_KEYBOARD_DEVICE, 0x09, HUX_KEY_PRESSED},
    {1059, HUX_KEYBOARD_DEVICE, 0x22, HUX_KEY_PRESSED},
    {1059, HUX_KEYBOARD_DEVICE, 0x22, HUX_KEY_PRESSED},
    {1058, HUX_KEYBOARD_DEVICE, 0x21, HUX_KEY_PRESSED},
    {1058, HUX_KEYBOARD_DEVICE, 0x21, HUX_KEY_PRESSED},
    {1054, HUX_KEYBOARD_DEVICE, 0x09, HUX_KEY_PRESSED | HUX_SHIFT_HELD},
    {1053, HUX_KEYBOARD_DEVICE, 0x27, HUX_KEY_PRESSED},
    {1053, HUX_KEYBOARD_DEVICE, 0x27, HUX_KEY_PRESSED},
    {1050, HUX_KEYBOARD_DEVICE, 0x26, HUX_KEY_PRESSED},
    {1050, HUX_KEYBOARD_DEVICE, 0x26, HUX_KEY_PRESSED},
    {9999, 0, 0, 0},
};

// A region too wide for its own numbers (only a damaged file holds one,
// and reading refuses it) leaves the area unknown.
HuxRegionStruct HuxWindow::ClientRegionOf(const HuxRegionStruct& objectRegion) {
  // The area starts at the object's own corner, so only the extent carries over: left 10 and right
  // 109 give a right of 99. The subtraction runs in 64 bits, and the check before it ensures that
  // the result fits when cast back.
  HuxRegionStruct client;
  client.coordinateType = objectRegion.coordinateType;
  if (!ExtentFits(objectRegion)) {
    client.right = client.bottom = -1;
    return client;
  }
  client.right = static_cast<int32_t>(int64_t{objectRegion.right} - objectRegion.left);
  client.bottom = static_cast<int32_t>(int64_t{objectRegion.bottom} - objectRegion.top);
  return client;
}

HuxWindow::HuxWindow(int32_t left, int32_t top, int32_t width, int32_t height)
    : HuxWindowObject(left, top, width, height) {}

// The list base takes over only the compare function, not the elements, because the source goes on
// owning its objects. The copies join in the body, once both lists of the new window exist.
HuxWindow::HuxWindow(const HuxWindow& source)
    : HuxWindowObject(source),
      HuxList(source.compareFunction),
      destroyable(source.destroyable),
      locked(source.locked),
      maximized(source.maximized),
      minimized(source.minimized),
      modal(source.modal),
      moveable(source.moveable),
      plainHotKeys(source.plainHotKeys),
      selectionType(source.selectionType),
      sizeable(source.sizeable),
      temporary(source.temporary),
      clientRegion(source.clientRegion) {
  // Add puts each duplicate into the right list by its supportObject flag and sets its parent.
  // Being called from a constructor, it is this class's Add that runs, even when a derived window
  // is being copied.
  for (HuxObjectRange<> objects : {source.SupportObjects(), source.Children()})
    for (HuxWindowObject* object : objects) Add(object->Duplicate());
  // The copy's own button of the declared one's name becomes declared.
  HuxButton* declared = source.declaredDefaultButton;
  // The source's pointer cannot be taken over, as it names a button the source holds. The search
  // by name needs the duplicates in place, so it comes last; a declared button without a name
  // leaves the copy with none.
  if (declared != nullptr && declared->stringID != nullptr) DeclareDefaultButton(declared->stringID);
}

HuxWindow::~HuxWindow() {
  // The list's own DeleteAll is named on purpose: the window's override would first release each
  // child's native window one by one.
  HuxList::DeleteAll();
  supportObjects.DeleteAll();
  // The frame goes with the client window; the window object's destructor
  // knows only the client window.
  if (osHandle != nullptr && ownOSWindow) {
    DestroyOSWindow();
    // Cleared so that the base destructor, which runs next, does not find a handle to a window
    // already destroyed.
    osHandle = nullptr;
  }
}

HuxWindowObject* HuxWindow::Duplicate() const { return new HuxWindow(*this); }

// 9999 is the code of the map's closing row and means that no row matched; only then is the base
// class's map tried. A key found in both maps therefore takes the window's meaning.
int32_t HuxWindow::MapClassEvent(HuxWindowObject* object, HuxEventStruct& event) {
  int32_t logical = object->SearchEventMap(eventMap, event);
  return logical != 9999 ? logical : HuxWindowObject::MapClassEvent(object, event);
}

int HuxWindow::CompareByText(HuxElement* a, HuxElement* b) {
  const char* first = AsObject(a)->GetText();
  const char* second = AsObject(b)->GetText();
  if (first == nullptr) return -1;
  if (second == nullptr) return 1;
  return CollateCompare(first, second);
}

// Negating also turns round the place of an object without text: it comes after those with text
// here.
int HuxWindow::CompareByTextDescending(HuxElement* a, HuxElement* b) { return -CompareByText(a, b); }

// ---------------------------------------------------------------- objects

HuxList& HuxWindow::ListFor(const HuxWindowObject& object) {
  // The window is itself the list of its children, hence the cast of this object.
  return object.supportObject ? supportObjects : static_cast<HuxList&>(*this);
}

HuxWindowObject* HuxWindow::Add(HuxWindowObject* object, HuxWindowObject* position) {
  // The object comes back whether it was taken or refused, so a caller tells the two apart by its
  // parent. Once taken, it belongs to the window and is deleted with it.
  if (object == nullptr || object->parent != nullptr || object == this) return object;
  HuxList& list = ListFor(*object);
  // A position in the other list (or in none) cannot be kept.
  if (position != nullptr && (position->parent != this || &ListFor(*position) != &list)) position = nullptr;
  if (position != nullptr)
    list.Add(object, position);
  else
    list.Add(object);
  // Set before any native window is made, so that the object already knows its parent when it
  // handles the request.
  object->parent = this;
  // Focus and selection are taken up again once the object is in place.
  const uint8_t hadFocus = object->focus;
  const uint8_t wasSelected = object->selected;
  object->focus = object->selected = 0;
  if (osHandle != nullptr) {
    if (object->supportObject)
      SupportObjectsChanged(*object, true);
    else
      object->SendSelf(S_MAKE_NATIVE_WINDOW);
  }
  // The object gets the real focus only when this window has it. Otherwise a child is just noted
  // as current, to receive the focus when the window gains it; a support object is not noted.
  if (hadFocus) {
    if (focus)
      object->SetFocus(1);
    else if (&list == this)
      current = object;
  }
  if (wasSelected) object->SetSelected(1);
  return object;
}

// Ownership passes to the caller. The native window goes first, while the object is still linked
// and has its parent.
HuxWindowObject* HuxWindow::Subtract(HuxWindowObject* object) {
  if (object == nullptr || object->parent != this) return object;
  object->SendSelf(S_RELEASE_NATIVE_WINDOW);
  // The list is chosen by the supportObject flag again, so that flag must not change between Add
  // and Subtract.
  HuxList& list = ListFor(*object);
  if (list.current == object) list.current = nullptr;
  // The default button pointers do not own their button and would dangle if the caller deleted it.
  if (object->IsA(HuxButton::classID)) ForgetDefaultButton(static_cast<HuxButton*>(object));
  list.Remove(object);
  // The object leaves without links to its old neighbours and can join another list.
  object->previous = object->next = nullptr;
  // Comes after the removal, so that the frame is laid out or made anew from the list without this
  // object.
  if (object->supportObject && osHandle != nullptr) SupportObjectsChanged(*object, false);
  object->parent = nullptr;
  return object;
}

void HuxWindow::SupportObjectsChanged(HuxWindowObject& object, bool added) {
  if (!object.ownOSWindow) {
    SendSelf(S_RELEASE_NATIVE_WINDOW);
    SendSelf(S_MAKE_NATIVE_WINDOW);
    return;
  }
  // Subtract has already released the object's native window, so the frame only has to lay out the
  // remaining ones.
  if (!added) {
    LayOutFrame();
    return;
  }
  // Hidden until the frame has made room for it. Its own flag comes back
  // even while the window is hidden, or it would stay hidden once the
  // window shows.
  const uint8_t shown = object.visible;
  object.visible = 0;
  object.SendSelf(S_MAKE_NATIVE_WINDOW);
  LayOutFrame();
  if (shown) object.SetVisible(1);
}

void HuxWindow::ReleaseChildOSWindows() {
  for (HuxWindowObject* child : Children())
    if (child->osHandle != nullptr) child->SendSelf(S_RELEASE_NATIVE_WINDOW);
}

void HuxWindow::DeleteAll() {
  // The native windows are released while the children are still whole and linked; afterwards
  // there would be nobody to send the request to.
  ReleaseChildOSWindows();
  HuxList::DeleteAll();
}

// All objects of this level get the event before any deeper one does. Both visits answer null, so
// the walk never stops early, and what HandleEvent answers is ignored.
void HuxWindow::Broadcast(HuxEventStruct& event, int32_t depth) {
  FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
    object->HandleEvent(event);
    return nullptr;
  });
  if (depth == 0) return;
  // Any negative depth stays -1 all the way down. A depth of 2 becomes 1 and then 0, so the event
  // reaches the own objects and those of two levels of windows below.
  int32_t lower = depth < 0 ? -1 : depth - 1;
  FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
    if (auto* window = dynamic_cast<HuxWindow*>(object)) window->Broadcast(event, lower);
    return nullptr;
  });
}

// ---------------------------------------------------------------- finds

HuxWindowObject* HuxWindow::FindByNumberID(int16_t id) {
  if (id == numberID) return this;
  // A reserved number belongs to the window's own support objects only.
  if (id < 0) {
    // This search does not go down into the objects, so a nested window's title or border is never
    // taken for this window's. A child with a negative number is not found either.
    for (HuxWindowObject* object : SupportObjects())
      if (object->numberID == id) return object;
    return nullptr;
  }
  // Each object searches itself and what it holds before the next one is asked; of several objects
  // with the same number the first on this path wins.
  return FirstOfObjects([id](HuxWindowObject* object) { return object->FindByNumberID(id); });
}

// A path a~b finds the b anywhere below the window's own object a; a plain
// name is searched for at every depth.
HuxWindowObject* HuxWindow::FindByStringID(const char* name) {
  if (name == nullptr) return nullptr;
  if (name[0] == '~' || CompareStrings(name, stringID) == 0) return HuxWindowObject::FindByStringID(name);
  const char* tilde = std::strchr(name, '~');
  if (tilde == nullptr)
    return FirstOfObjects([name](HuxWindowObject* object) { return object->FindByStringID(name); });
  // For "a~b~c" the segment is "a" and the rest "b~c", which the object a then splits in the same
  // way if it is a window. With "a~" the rest is empty and a itself is the answer.
  const std::string segment(name, tilde);
  const char* rest = tilde + 1;
  return FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
    // An object of the right name that does not hold the rest answers null, and the walk goes on
    // to the next object of that name.
    if (object->stringID == nullptr || segment != object->stringID) return nullptr;
    return rest[0] == 0 ? object : object->FindByStringID(rest);
  });
}

HuxBorder* HuxWindow::FindBorder() { return FindSupportObject<HuxBorder>(HUX_NUMID_BORDER); }
HuxMaximizeButton* HuxWindow::FindMaximizeButton() { return FindSupportObject<HuxMaximizeButton>(HUX_NUMID_MAXIMIZE); }
HuxMinimizeButton* HuxWindow::FindMinimizeButton() { return FindSupportObject<HuxMinimizeButton>(HUX_NUMID_MINIMIZE); }
HuxSystemButton* HuxWindow::FindSystemButton() { return FindSupportObject<HuxSystemButton>(HUX_NUMID_SYSTEM); }
HuxTitle* HuxWindow::FindTitle() { return FindSupportObject<HuxTitle>(HUX_NUMID_TITLE); }

HuxPopUpMenu* HuxWindow::FindSystemMenu() {
  HuxSystemButton* button = FindSystemButton();
  // The menu is a member of the button, so the pointer is good only as long as the button lives.
  return button != nullptr ? &button->menu : nullptr;
}

// The window owns the new objects through Add. An extra object that already has a parent is
// refused there and stays where it is.
HuxWindow* HuxWindow::AddDecorations(HuxStringData* titleText, HuxWindowObject* extra) {
  Add(new HuxBorder());
  Add(new HuxMaximizeButton());
  Add(new HuxMinimizeButton());
  Add(new HuxSystemButton(0));
  Add(new HuxTitle(titleText));
  if (extra != nullptr) Add(extra);
  return this;
}

HuxIcon* HuxWindow::FindMinimizeIcon() { return FindSupportObject<HuxIcon>(HUX_NUMID_MIN_ICON); }
HuxScrollBar* HuxWindow::FindCornerScrollBar() { return FindSupportObject<HuxScrollBar>(HUX_CORNER_SCROLL); }
HuxScrollBar* HuxWindow::FindHorizontalScrollBar() { return FindSupportObject<HuxScrollBar>(HUX_HORIZONTAL_SCROLL); }
HuxScrollBar* HuxWindow::FindVerticalScrollBar() { return FindSupportObject<HuxScrollBar>(HUX_VERTICAL_SCROLL); }

// The window's text is its title's.

const char* HuxWindow::GetText() {
  HuxTitle* title = FindTitle();
  return title != nullptr ? title->GetText() : nullptr;
}

int32_t HuxWindow::SetText(const char* text) {
  HuxTitle* title = FindTitle();
  return title != nullptr ? title->SetText(text) : 1;
}

void HuxWindow::DeclareDefaultButton(const char* name) {
  HuxWindowObject* found = FindByStringID(name);
  // Only the first object of that name counts. When none is found, or it is not a button, the
  // declared button stays as it was.
  if (found != nullptr && found->IsA(HuxButton::classID)) SetDefaultButton(static_cast<HuxButton*>(found), 1);
}

HuxButton* HuxWindow::GetDefaultButton(uint8_t declared) {
  // The root need not be a window, so the cast is checked. The fields of a nested window are not
  // consulted.
  auto* root = dynamic_cast<HuxWindow*>(GetRootWindow());
  if (root == nullptr) return nullptr;
  return declared ? root->declaredDefaultButton : root->currentDefaultButton;
}

// ---------------------------------------------------------------- flags

uint8_t HuxWindow::IsChanged() {
  if (changed) return 1;
  // Support objects are not asked. A child that is a window asks its own children in turn, so a
  // change at any depth of nested windows shows here.
  for (HuxWindowObject* child : Children())
    if (child->IsChanged()) return 1;
  return 0;
}

uint8_t HuxWindow::SetChanged(uint8_t flag) {
  if (KeepPinned(HuxSetting::changed, changed)) return changed;
  changed = flag;
  // Only clearing goes down to the children. Setting marks this window alone, since IsChanged
  // needs just one flag to answer 1.
  if (!flag)
    for (HuxWindowObject* child : Children()) child->SetChanged(0);
  return changed;
}

int32_t HuxWindow::SetCoordinateType(int32_t type) {
  if (KeepPinned(HuxSetting::coordinateType, coordinateType)) return coordinateType;
  int32_t answer = HuxWindowObject::SetCoordinateType(type);
  // The type in force is used, not the one asked for, so both regions name the same unit. The
  // numbers of the client area are not converted here.
  clientRegion.coordinateType = answer;
  return answer;
}

uint8_t HuxWindow::SetDestroyable(uint8_t flag) { return StoreSetting(HuxSetting::destroyable, destroyable, flag); }

// Only this flag and the shown state change; the minimized flag keeps its value. Without a native
// window the flag is merely stored.
uint8_t HuxWindow::SetMaximized(uint8_t flag) {
  if (KeepPinned(HuxSetting::maximized, maximized)) return maximized;
  maximized = flag;
  if (osHandle != nullptr) ShowFrame(flag ? 1 : 0);
  return maximized;
}

uint8_t HuxWindow::SetMinimized(uint8_t flag) {
  if (KeepPinned(HuxSetting::minimized, minimized)) return minimized;
  minimized = flag;
  if (osHandle != nullptr) ShowFrame(flag ? 2 : 0);
  return minimized;
}

int32_t HuxWindow::SetSelectionType(int32_t type) {
  if (KeepPinned(HuxSetting::selectionType, selectionType)) return selectionType;
  if (osHandle != nullptr) return selectionType;
  if (type == 0 && selectionType != 0) {
    // Going over to single selection keeps the current child if it is selected, else the first
    // selected one. With B and C selected, C stays when C is current, but B stays when an
    // unselected A is.
    HuxElement* kept = current != nullptr && AsObject(current)->selected ? current : nullptr;
    for (HuxWindowObject* child : Children())
      if (kept == nullptr && child->selected) kept = child;
    for (HuxWindowObject* child : Children())
      if (child != kept) child->SetSelected(0);
  }
  // Stored last, so the children are deselected while the old type is still in force.
  return selectionType = type;
}

// The children and support objects whose windows the system draws follow
// the window; edit mode keeps every window enabled.
uint8_t HuxWindow::SetDisabled(uint8_t flag) {
  if (KeepPinned(HuxSetting::disabled, disabled)) return disabled;
  if (flag == disabled) return disabled;
  // The new flag must be stored before the walk, because each object's state is asked for below
  // instead of being taken from the flag.
  HuxWindowObject::SetDisabled(flag);
  if (osHandle == nullptr || editMode) return disabled;
  EachObject([](HuxWindowObject* object) {
    if (object->ownOSWindow && object->osDraw && object->osHandle != nullptr && !object->editMode)
      EnableOuterWindow(*object, !IsDisabled(object, 1));
  });
  return disabled;
}
// Unlike the five setters below, this one does not depend on the native window and can change
// while the window is shown.
uint8_t HuxWindow::SetPlainHotKeys(uint8_t flag) { return StoreSetting(HuxSetting::plainHotKeys, plainHotKeys, flag); }
uint8_t HuxWindow::SetLocked(uint8_t flag) { return SetNativeSetting(HuxSetting::locked, locked, flag); }
uint8_t HuxWindow::SetModal(uint8_t flag) { return SetNativeSetting(HuxSetting::modal, modal, flag); }
uint8_t HuxWindow::SetMoveable(uint8_t flag) { return SetNativeSetting(HuxSetting::moveable, moveable, flag); }
uint8_t HuxWindow::SetSizeable(uint8_t flag) { return SetNativeSetting(HuxSetting::sizeable, sizeable, flag); }
uint8_t HuxWindow::SetTemporary(uint8_t flag) { return SetNativeSetting(HuxSetting::temporary, temporary, flag); }

HuxWindow* HuxWindow::SetOwner(HuxWindow* window) {
  // A refused change is silent: the answer is the owner in force. The owner is not kept alive by
  // this window, so it must outlast it or be cleared with null.
  if (osHandle == nullptr && parent == nullptr) owner = window;
  return owner;
}
