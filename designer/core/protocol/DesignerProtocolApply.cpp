// The snapshot the property sheet takes around an apply, and its undo. An
// object with a native window leaves its parent (or the window manager)
// while the rows are applied, so that settings of the native window can
// change, and goes back before the same sibling afterwards. A new name is
// checked before anything is renamed: it must be one storage name, no
// sibling's in memory and none of the entries beside it in the document.
#include <initializer_list>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/protocol/DesignerObject.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxSpinControl.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {

using DesignerProtocol::SameText;

HuxWindow* Manager() { return dynamic_cast<HuxWindow*>(applicationWindowManager); }
HuxWindow* AsWindow(HuxWindowObject* object) { return dynamic_cast<HuxWindow*>(object); }
HuxWindowObject* NextOf(HuxWindowObject& object) { return static_cast<HuxWindowObject*>(object.next); }

std::string Text(const char* text) { return text != nullptr ? text : ""; }

// What leaves the parent with the object: its spin control when it is a
// spin control's field.
HuxWindowObject& Unit(HuxWindowObject& object) {
  HuxWindowObject* parent = object.parent;
  return parent != nullptr && parent->IsA(HuxSpinControl::classID) ? *parent : object;
}

// The new name is taken and the document's entry follows it; false when
// the name cannot be taken. An object never stored has no entry to move.
bool TakeNewName(const DesignerObject& mixin, HuxWindowObject& object) {
  if (!IsStorageName(object.stringID) || DesignerProtocol::NameTakenInMemory(&mixin, object, object.stringID))
    return false;
  HuxDesignerStorage* document = designerControl != nullptr ? designerControl->documentStorage : nullptr;
  const std::string& from = mixin.snapshotPath;
  if (document == nullptr || from.empty() || document->ResolvePath(from.c_str()) == nullptr) return true;
  const std::string to = from.substr(0, from.rfind('~')) + "~" + object.stringID;
  return document->RenameObject(from.c_str(), to.c_str(), nullptr, 0) == 0;
}

void TellSheet(HuxWindowObject& object) {
  if (designerControl != nullptr && designerControl->propertySheet != nullptr)
    designerControl->propertySheet->SetWindowObject(&object);
}

void Reattach(DesignerObject& mixin, HuxWindowObject& object) {
  HuxWindowObject& unit = Unit(object);
  if (HuxWindow* parent = AsWindow(mixin.snapshotParent)) {
    parent->Add(&unit, mixin.insertBefore);
    return;
  }
  if (mixin.snapshotParent != nullptr) return;
  // A window without a title now differs from the empty text taken.
  const char* title = object.GetText();
  if (title == nullptr || mixin.snapshotTitle != title) {
    if (designerControl != nullptr) designerControl->RenameWindowListEntry(&object, &object);
  }
  if (HuxWindow* manager = Manager()) manager->Add(&object, mixin.insertBefore);
}

}  // namespace

bool DesignerProtocol::NameTakenInMemory(const DesignerObject* mixin, HuxWindowObject& object, const char* name) {
  HuxWindowObject* parentObject = object.parent;
  if (parentObject == nullptr && mixin != nullptr && mixin->detached) parentObject = mixin->snapshotParent;
  if (HuxWindow* parent = AsWindow(parentObject)) {
    for (HuxObjectRange<> objects : {parent->SupportObjects(), parent->Children()})
      for (HuxWindowObject* other : objects)
        if (other != &object && SameText(other->stringID, name)) return true;
    return false;
  }
  HuxWindow* manager = Manager();
  if (manager == nullptr) return false;
  const std::string directory = DesignerProtocol::AskedPath(object, false);
  for (HuxWindowObject* other : manager->Children())
    if (other != &object && SameText(other->stringID, name) && other->SendSelf(D_IS_DESIGNER_OBJECT) == 0 &&
        DesignerProtocol::AskedPath(*other, false) == directory)
      return true;
  return false;
}

void DesignerProtocol::Snapshot(DesignerObject& mixin, HuxWindowObject& object) {
  if (designerControl != nullptr) designerControl->StoreUndo(&object);
  mixin.snapshotStringID = Text(object.stringID);
  mixin.snapshotClassName = Text(object.GetClassName());
  mixin.snapshotPath = AskedPath(object, true);
  mixin.hasSnapshotTitle = false;
  mixin.snapshotTitle.clear();
  mixin.insertBefore = NextOf(object);
  mixin.snapshotParent = object.parent;
  mixin.detached = 0;
  if (object.osHandle == nullptr) return;
  if (object.parent != nullptr) {
    HuxWindowObject& unit = Unit(object);
    HuxWindow* parent = AsWindow(unit.parent);
    if (parent == nullptr) return;
    mixin.snapshotParent = parent;
    mixin.insertBefore = NextOf(unit);
    parent->Subtract(&unit);
  } else {
    HuxWindow* manager = Manager();
    if (manager == nullptr || manager->IndexOf(&object) < 0) return;
    mixin.hasSnapshotTitle = true;
    mixin.snapshotTitle = Text(object.GetText());
    manager->Subtract(&object);
  }
  mixin.detached = 1;
}

// The name is settled before the object goes back, so that a refused one
// never reaches its parent.
void DesignerProtocol::Applied(DesignerObject& mixin, HuxWindowObject& object) {
  HuxBrowseItem* item = FindItem(mixin.snapshotPath);
  if (!SameText(object.stringID, mixin.snapshotStringID.c_str())) {
    if (TakeNewName(mixin, object)) {
      ShowItemAs(item, object.stringID, nullptr);
    } else {
      SoundBeep();
      object.SetStringID(mixin.snapshotStringID.empty() ? nullptr : mixin.snapshotStringID.c_str());
    }
  }
  if (mixin.detached) Reattach(mixin, object);
  mixin.detached = 0;
  TellSheet(object);
  const char* className = object.GetClassName();
  if (!SameText(className, mixin.snapshotClassName.c_str())) {
    ShowItemAs(item, nullptr, className);
    const std::string path = AskedPath(object, true);
    if (designerControl != nullptr && designerControl->documentStorage != nullptr)
      designerControl->documentStorage->RenameObject(path.c_str(), path.c_str(), className, object.GetClassID());
  }
  object.SendSelf(D_ADD_CHANGE);
}

// The undo copy takes the object's place; the property sheet deletes the
// object afterwards.
void DesignerProtocol::Restore(DesignerObject& mixin, HuxWindowObject& object, HuxEventStruct& event) {
  auto* place = static_cast<HuxWindowObject**>(event.GetPayloadPointer());
  HuxWindowObject* restored = nullptr;
  if (designerControl != nullptr && !mixin.snapshotPath.empty())
    restored = designerControl->ReadUndo(mixin.snapshotPath.c_str());
  if (place != nullptr) *place = restored;
  if (restored == nullptr) return;
  if (place == nullptr) {
    delete restored;
    return;
  }
  const char* className = restored->GetClassName();
  if (!SameText(object.stringID, mixin.snapshotStringID.c_str()) ||
      !SameText(object.GetClassName(), mixin.snapshotClassName.c_str())) {
    const std::string current = AskedPath(object, true);
    HuxBrowseItem* item = FindItem(current);
    ShowItemAs(item, mixin.snapshotStringID.c_str(), className);
    if (item != nullptr) item->SetStringID(restored->stringID);
    if (designerControl->documentStorage != nullptr)
      designerControl->documentStorage->RenameObject(current.c_str(), mixin.snapshotPath.c_str(), className,
                                                     restored->GetClassID());
  }
  designerControl->SelectObject(nullptr);
  if (HuxWindow* parent = AsWindow(object.parent)) {
    HuxWindowObject* next = NextOf(object);
    parent->Subtract(&object);
    parent->Add(restored, next);
    HuxEventStruct hosted(D_SET_CONTAINED_OBJECT, 0);
    hosted.SetPayloadPointer(restored);
    if (HuxWindowObject* root = restored->GetRootWindow()) root->HandleEvent(hosted);
    return;
  }
  int32_t changes = 0;
  HuxEventStruct get(D_GET_CHANGES, 0);
  get.SetPayloadPointer(&changes);
  object.HandleEvent(get);
  HuxEventStruct set(D_SET_CHANGES, 0);
  set.SetPayloadPointer(&changes);
  restored->HandleEvent(set);
  designerControl->RenameWindowListEntry(&object, restored);
  if (HuxWindow* manager = Manager()) {
    manager->Subtract(&object);
    manager->Add(restored, nullptr);
  }
}
