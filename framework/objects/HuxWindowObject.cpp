// Construction, identity, finds and the plain flag setters of a window object.
#include "objects/HuxWindowObject.hpp"

#include <cstdlib>
#include <string>

#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxPointerObjects.hpp"

HUX_DEFINE_CLASS(HuxWindowObject, HuxElement, 18, "HuxWindowObject")

HuxDisplay* windowObjectDisplay = nullptr;
// These globals are shared by all window objects and start out null, so code that may run before a
// window manager exists has to test them first.
HuxEventManager* windowObjectEventManager = nullptr;
HuxWindowObject* rootWindowManager = nullptr;
HuxWindowObject* applicationWindowManager = nullptr;

int32_t HuxWindowObject::repeatDelay = 250;
int32_t HuxWindowObject::repeatRate = 50;
const char HuxWindowObject::defaultNamePrefix[] = "FIELD_";

namespace {
// Replaces an owned text by a copy of the new one (null clears).
const char* ReplaceText(char*& field, const char* text) {
  // The copy is made before the old text is freed, because the caller may pass the very text the
  // field holds.
  char* copy = DuplicateString(text);
  std::free(field);
  field = copy;
  return field;
}
}  // namespace

// The repeat values are static: a change through one object applies to all of them.
int32_t HuxWindowObject::SetRepeatDelay(int32_t value) { return repeatDelay = value; }
int32_t HuxWindowObject::SetRepeatRate(int32_t value) { return repeatRate = value; }

// Edges are inclusive, so a right edge of -2 with a left edge of -1 gives a width of -2 - (-1) + 1
// = 0. The region is empty as well as off the origin.
HuxRegionStruct HuxWindowObject::UnsetRegion() {
  HuxRegionStruct unset;
  unset.coordinateType = 2;
  unset.left = unset.top = -1;
  unset.right = unset.bottom = -2;
  return unset;
}

// Right and bottom are the last positions inside the object: left 10 with width 100 gives right
// 109. A width of 0 puts right one before left.
HuxWindowObject::HuxWindowObject(int32_t left, int32_t top, int32_t width, int32_t height) {
  region.left = left;
  region.top = top;
  region.right = left + width - 1;
  region.bottom = top + height - 1;
}

// The texts are duplicated because each object frees its own, while userObject stays shared with
// the source. osHandle, parent and userText are left out of the list, so the copy does not claim
// the source's native window or its place in a parent.
HuxWindowObject::HuxWindowObject(const HuxWindowObject& source)
    : HuxElement(source),
      region(source.region),
      userObject(source.userObject),
      userFlags(source.userFlags),
      userStatus(source.userStatus),
      userFunction(source.userFunction),
      userFunctionDispatcher(source.userFunctionDispatcher),
      acceptDrop(source.acceptDrop),
      copyDraggable(source.copyDraggable),
      linkDraggable(source.linkDraggable),
      moveDraggable(source.moveDraggable),
      coordinateType(source.coordinateType),
      regionType(source.regionType),
      changed(source.changed),
      editMode(source.editMode),
      noncurrent(source.noncurrent),
      disabled(source.disabled),
      osDraw(source.osDraw),
      parentDrawBorder(source.parentDrawBorder),
      parentDrawFocus(source.parentDrawFocus),
      parentPalette(source.parentPalette),
      selected(source.selected),
      supportObject(source.supportObject),
      ownOSWindow(source.ownOSWindow),
      visible(source.visible),
      bordered(source.bordered),
      error(source.error),
      helpContext(DuplicateString(source.helpContext)),
      quickTip(DuplicateString(source.quickTip)),
      helpObjectTip(DuplicateString(source.helpObjectTip)) {
  HuxPaletteData* data = source.paletteData;
  // Destroyable palette data gets a copy of its own; data that is not destroyable is shared with
  // the source.
  if (data != nullptr && data->destroyable) data = static_cast<HuxPaletteData*>(data->Duplicate());
  SetPaletteData(data);
}

// An object without a native window of its own may hold its parent's handle (see AttachOSWindow).
// Testing ownOSWindow keeps it from destroying the parent's window.
HuxWindowObject::~HuxWindowObject() {
  // Nothing of the native window, and no pointer notice, may reach the
  // object once it is gone.
  if (osHandle != nullptr && ownOSWindow) DestroyOSWindow();
  HuxForgetPointerObject(this);
  std::free(userText);
  std::free(helpContext);
  std::free(quickTip);
  std::free(helpObjectTip);
  if (paletteData != nullptr) {
    // The observer goes before the data is considered for deletion: data that lives on for other
    // users would otherwise still notify this dead object.
    paletteData->RemoveObserver(this, PaletteChanged);
    HuxData::DeleteIfUnused(paletteData);
  }
}

// The new object belongs to whoever called the read function.
HuxElement* HuxWindowObject::Read(const char* name, HuxObjectPersistence* persistence) {
  return new HuxWindowObject(name, persistence);
}

HuxObjectReadFunction HuxWindowObject::GetReadFunction() const { return Read; }

const HuxPinnedSettings& HuxWindowObject::GetPinnedSettings() const { return pinnedSettings; }

// Only null can be pinned.
bool HuxWindowObject::KeepPinned(HuxSetting setting, HuxUserFunction& field) {
  // True tells the caller to leave its new value aside and answer the field instead.
  if (!IsPinned(setting)) return false;
  field = nullptr;
  return true;
}

// A plain object compares only itself; classes that hold children override the finds to search
// them.
HuxWindowObject* HuxWindowObject::FindByNumberID(int16_t id) { return id == numberID ? this : nullptr; }

// A name starting with "~" is a path through the whole program and goes to the root window
// manager. Other names are compared with this object alone.
HuxWindowObject* HuxWindowObject::FindByStringID(const char* name) {
  if (name != nullptr && name[0] == '~') {
    // The root itself has nobody above it to ask.
    if (rootWindowManager == nullptr || rootWindowManager == this) return nullptr;
    return rootWindowManager->FindByStringID(name);
  }
  return CompareStrings(name, stringID) == 0 ? this : nullptr;
}

// Only a null or empty name is replaced: number 7 becomes "FIELD_7". Objects with equal numbers
// get equal names.
void HuxWindowObject::NameIfUnnamed() {
  if (stringID != nullptr && stringID[0] != 0) return;
  std::string name = std::string(defaultNamePrefix) + std::to_string(numberID);
  SetStringID(name.c_str());
}

HuxWindowObject* HuxWindowObject::Duplicate() const { return new HuxWindowObject(*this); }

HuxWindowObject* HuxWindowObject::GetFocusObject() { return focus ? this : nullptr; }

HuxRegionStruct HuxWindowObject::GetRegion() const { return region; }

// The climb ends at the object without a parent. Top-level windows have none, so for anything
// inside one the answer is that window and not the window manager.
HuxWindowObject* HuxWindowObject::GetRootWindow() {
  return parent != nullptr ? parent->GetRootWindow() : this;
}

const char* HuxWindowObject::GetText() { return nullptr; }
int32_t HuxWindowObject::GetReserved() { return 0; }

// A pinned text answers null and leaves the one the object holds.
const char* HuxWindowObject::SetHelpObjectTip(const char* text) {
  // The answer is the object's own copy. The next set or the destructor frees it, so a caller must
  // neither free nor keep it.
  return IsPinned(HuxSetting::helpObjectTip) ? nullptr : ReplaceText(helpObjectTip, text);
}
const char* HuxWindowObject::SetHelpContext(const char* text) {
  return IsPinned(HuxSetting::helpContext) ? nullptr : ReplaceText(helpContext, text);
}
const char* HuxWindowObject::SetQuickTip(const char* text) {
  return IsPinned(HuxSetting::quickTip) ? nullptr : ReplaceText(quickTip, text);
}

void HuxWindowObject::SetRegion(const HuxRegionStruct& newRegion) {
  region = newRegion;
  // ApplyRegion takes no argument, so the new region has to be stored before it is called.
  ApplyRegion();
}

// The base object holds no text: the argument is ignored, and GetText answers null whatever was
// set.
int32_t HuxWindowObject::SetText(const char*) { return 1; }

HuxUserFunction HuxWindowObject::SetUserFunction(HuxUserFunction function) {
  // When the setting is pinned, KeepPinned has already cleared the field, so the first branch
  // answers null.
  return KeepPinned(HuxSetting::userFunction, userFunction) ? userFunction : (userFunction = function);
}

uint8_t HuxWindowObject::IsChanged() { return changed; }
uint8_t HuxWindowObject::IsCopyDraggable() { return copyDraggable; }
uint8_t HuxWindowObject::IsDraggable() { return copyDraggable || linkDraggable || moveDraggable; }
uint8_t HuxWindowObject::IsLinkDraggable() { return linkDraggable; }
uint8_t HuxWindowObject::IsMoveDraggable() { return moveDraggable; }
uint8_t HuxWindowObject::IsEditMode() { return editMode; }

uint8_t HuxWindowObject::SetAcceptDrop(uint8_t flag) { return StoreSetting(HuxSetting::acceptDrop, acceptDrop, flag); }
uint8_t HuxWindowObject::SetChanged(uint8_t flag) { return StoreSetting(HuxSetting::changed, changed, flag); }
uint8_t HuxWindowObject::SetCopyDraggable(uint8_t flag) {
  return StoreSetting(HuxSetting::copyDraggable, copyDraggable, flag);
}
uint8_t HuxWindowObject::SetLinkDraggable(uint8_t flag) {
  return StoreSetting(HuxSetting::linkDraggable, linkDraggable, flag);
}
uint8_t HuxWindowObject::SetMoveDraggable(uint8_t flag) {
  return StoreSetting(HuxSetting::moveDraggable, moveDraggable, flag);
}
uint8_t HuxWindowObject::SetNoncurrent(uint8_t flag) { return StoreSetting(HuxSetting::noncurrent, noncurrent, flag); }
// No HuxSetting is involved, so an error code cannot be pinned and is stored as given.
int32_t HuxWindowObject::SetError(int32_t code) { return error = code; }
uint8_t HuxWindowObject::SetSupportObject(uint8_t flag) {
  return StoreSetting(HuxSetting::supportObject, supportObject, flag);
}

uint8_t HuxWindowObject::SetBordered(uint8_t flag) { return SetNativeSetting(HuxSetting::bordered, bordered, flag); }
uint8_t HuxWindowObject::SetOSDraw(uint8_t flag) { return SetNativeSetting(HuxSetting::osDraw, osDraw, flag); }
uint8_t HuxWindowObject::SetParentDrawBorder(uint8_t flag) {
  return SetNativeSetting(HuxSetting::parentDrawBorder, parentDrawBorder, flag);
}
uint8_t HuxWindowObject::SetParentDrawFocus(uint8_t flag) {
  return SetNativeSetting(HuxSetting::parentDrawFocus, parentDrawFocus, flag);
}
uint8_t HuxWindowObject::SetParentPalette(uint8_t flag) {
  return SetNativeSetting(HuxSetting::parentPalette, parentPalette, flag);
}
int32_t HuxWindowObject::SetRegionType(int32_t type) {
  return SetNativeSetting(HuxSetting::regionType, regionType, type);
}
// Unlike the setters above, this one passes no HuxSetting, so a class cannot pin the edit mode
// through it.
uint8_t HuxWindowObject::SetEditMode(uint8_t flag) { return SetNativeSetting(editMode, flag); }

int32_t HuxWindowObject::SetCoordinateType(int32_t type) {
  if (KeepPinned(HuxSetting::coordinateType, coordinateType)) return coordinateType;
  // The type is fixed once there is a native window; a later call changes nothing and answers the
  // old type. Object and region change together so that they agree, but the region's numbers are
  // not converted.
  if (osHandle == nullptr) coordinateType = region.coordinateType = type;
  return coordinateType;
}

// Flags with a visible effect on a live native window.
uint8_t HuxWindowObject::SetDisabled(uint8_t flag) {
  // A pinned setting answers its own value, which may differ from the flag passed in. Callers
  // should go by the answer.
  if (KeepPinned(HuxSetting::disabled, disabled)) return disabled;
  // Stored first because IsDisabled reads it below. Clearing the flag under a disabled parent
  // still leaves the native window disabled, since the ancestors count too.
  disabled = flag;
  if (osHandle != nullptr) {
    // A designed object keeps its window enabled: the designer's input
    // reaches it whatever the object will be when it runs.
    if (ownOSWindow && !editMode) EnableOSWindow(!IsDisabled(this, 1));
    else SendSelf(S_REDISPLAY);
  }
  return disabled;
}

uint8_t HuxWindowObject::SetVisible(uint8_t flag) {
  if (KeepPinned(HuxSetting::visible, visible)) return visible;
  visible = flag;
  if (osHandle != nullptr) {
    // An object drawn in its parent's native window has nothing of its own to show or hide, so it
    // is redisplayed instead.
    if (ownOSWindow) ShowOSWindow(flag);
    else SendSelf(S_REDISPLAY);
  }
  return visible;
}

uint8_t HuxWindowObject::SetAutomaticUpdate(uint8_t flag) {
  if (KeepPinned(HuxSetting::automaticUpdate, automaticUpdate)) return automaticUpdate;
  automaticUpdate = flag;
  // Switching drawing on again shows a hidden native window: only a visible
  // one is told.
  if (osHandle != nullptr && visible) {
    // Redrawing is switched on before the redisplay is sent, so that the redisplay can take
    // effect. Switching it off sends none.
    if (ownOSWindow) SetOSRedraw(flag);
    if (flag) SendSelf(S_REDISPLAY);
  }
  return automaticUpdate;
}

// With ancestors set, one object in the chain that is off decides the answer: a child at 1 under a
// parent at 0 gives 0. The object must not be null.
uint8_t HuxWindowObject::IsAutomaticUpdate(HuxWindowObject* object, uint8_t ancestors) {
  if (object->automaticUpdate && object->parent != nullptr && ancestors)
    return IsAutomaticUpdate(object->parent, 1);
  return object->automaticUpdate;
}

// The reverse of IsAutomaticUpdate: the first disabled object on the way up decides, so 0 under 0
// under 1 gives 1. Without ancestors only the object's own flag counts. The object must not be
// null.
uint8_t HuxWindowObject::IsDisabled(HuxWindowObject* object, uint8_t ancestors) {
  if (!object->disabled && object->parent != nullptr && ancestors) return IsDisabled(object->parent, 1);
  return object->disabled;
}

// One noncurrent ancestor is enough. Null is accepted and answers 0.
uint8_t HuxWindowObject::IsNoncurrent(HuxWindowObject* object) {
  for (HuxWindowObject* o = object; o != nullptr; o = o->parent)
    if (o->noncurrent) return 1;
  return 0;
}

// The object and all its ancestors must be visible. The window manager's own flag plays no part
// for top-level windows, whose parent is null. A null object answers 1.
uint8_t HuxWindowObject::IsVisible(HuxWindowObject* object) {
  for (HuxWindowObject* o = object; o != nullptr; o = o->parent)
    if (!o->visible) return 0;
  return 1;
}

// The event is handled at once by the object's own HandleEvent and its answer comes straight back,
// which the query codes need. The event lives on the stack, so a handler must not keep its
// address.
int32_t HuxWindowObject::SendSelf(int32_t code) {
  HuxEventStruct event(code, 0);
  return HandleEvent(event);
}

uint8_t HuxWindowObject::HidesText() { return 0; }

// The base object does nothing with these events and hands back their code.
int32_t HuxWindowObject::Navigate(HuxEventStruct& event) { return event.type; }
int32_t HuxWindowObject::Scroll(HuxEventStruct& event) { return event.type; }
int32_t HuxWindowObject::EndDraw() { return 0; }

// The argument is ignored here. Children without a native window of their own take this handle as
// theirs.
HuxNativeHandle HuxWindowObject::GetOSHandle(int32_t) { return osHandle; }

HuxWindowObject* HuxWindowObject::AttachOSWindow() {
  // A second call does nothing, so a handle that is already held is never replaced here.
  if (osHandle != nullptr) return this;
  // An object without its own window borrows the parent's handle, so the parent has to be attached
  // first. Otherwise the handle stays null, and a later call can try again.
  if (ownOSWindow) CreateOSWindow();
  else if (parent != nullptr) osHandle = parent->GetOSHandle(0);
  return this;
}

// The names are known only to the persistence, so without one there is no name to give.
const char* HuxWindowObject::GetUserFunctionName(HuxUserFunction function, HuxObjectPersistence* persistence) {
  return persistence != nullptr ? persistence->GetUserFunctionName(function) : nullptr;
}

const char* HuxWindowObject::GetUserObjectName(void* object, HuxObjectPersistence* persistence) {
  return persistence != nullptr ? persistence->GetUserObjectName(object) : nullptr;
}
