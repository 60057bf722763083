// A double click on a browser item opens its object for editing: the unit
// to load (a menu item loads its menu, a tree item its tree list, an MDI
// child its MDI window), read from the document; a top-level window by
// itself, any other object in an object container. What is open already is
// brought forward, and nothing opens twice or inside what is open.
#include <cstdint>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxPersistenceLevel.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int32_t kDoubleClick = 1012;
// Units are read as children are: a directory of their own in the current
// directory, which is their parent's.
constexpr int32_t kUnitLevelType = 2;

const char kLoadText[] =
    "Only one instance of an object may be loaded for editing.  A child of this\n"
    "object is already loaded.  Close any children before loading this object.";

// The unit that opens for the item, climbing to the object it belongs to.
HuxBrowseItem* ChooseUnit(HuxBrowseItem* unit) {
  const std::string start = unit->ResolvedClassName();
  for (HuxBrowseItem* above = unit->ParentItem(); above != nullptr; above = unit->ParentItem()) {
    if (start == "HuxPopUpItem" || start == "HuxPullDownItem") {
      if (unit->IsOfClass({"HuxPullDownMenu"})) break;
    } else if (start == "HuxTreeItem") {
      if (unit->IsOfClass({"HuxTreeList"})) break;
    } else if (start == "HuxMDIWindow" || !above->IsOfClass({"HuxMDIWindow"})) {
      break;
    }
    unit = above;
  }
  return unit;
}

std::string CurrentPath(HuxFileSystem& storage) {
  char path[DesignerControl::kPathSize];
  return storage.GetCurrentDirectoryPath(path, sizeof path) == 0 ? std::string(path) : std::string();
}

// Either path equals the other or lies below it.
bool OneInsideTheOther(const std::string& a, const std::string& b) {
  return a == b || IsSubPath(a.c_str(), b.c_str()) || IsSubPath(b.c_str(), a.c_str());
}

void RefuseLoad() {
  SoundBeep();
  HuxMessageWindow message("Load", 1, HUX_BUTTON_OK, HUX_BUTTON_OK, "%s", kLoadText);
  message.RunModal(0);
}

void BringForward(HuxWindowObject& object) {
  object.SetFocus(1);
  if (!object.focus)
    if (HuxWindowObject* root = object.GetRootWindow()) root->SetFocus(1);
  object.SendSelf(D_EDIT);
}

// What is open already answers for the unit: true when the new window must
// go (the open object brought forward, or the load refused).
bool AlreadyOpen(HuxWindowManager& manager, const std::string& fullPath) {
  HuxWindowObject* open = designerControl->FindOpenObject(fullPath.c_str());
  if (open != nullptr && open->SendSelf(D_IS_DESIGNER_OBJECT) == 0) {
    if (dynamic_cast<ObjectContainer*>(open) == nullptr)
      BringForward(*open);
    else
      RefuseLoad();
    return true;
  }
  for (HuxWindowObject* window : manager.Children()) {
    auto* container = dynamic_cast<ObjectContainer*>(window);
    if (container == nullptr || container->hostedObject == nullptr) continue;
    const std::string hosted = designerControl->GetObjectPath(container->hostedObject, true);
    if (hosted.empty() || !OneInsideTheOther(fullPath, hosted)) continue;
    if (hosted == fullPath)
      BringForward(*container->hostedObject);
    else
      RefuseLoad();
    return true;
  }
  return false;
}

// A data object edits at once, unless it is the one being edited; false
// when the entry yields none.
bool LoadData(HuxDataReadFunction read, const std::string& className, const char* name,
              HuxDesignerPersistence& persistence, const std::string& fullPath) {
  HuxData* data = nullptr;
  persistence.error = 0;
  {
    HuxPersistenceLevel level(&persistence, className.c_str(), 0, kUnitLevelType);
    data = read(name, &persistence);
  }
  if (data == nullptr || data->error != 0) {
    delete data;
    return false;
  }
  HuxData* current = designerControl->currentData;
  if (current != nullptr && designerControl->GetDataPath(current, true) == fullPath) {
    delete data;
    return true;
  }
  HuxEventStruct edit(D_EDIT, 0);
  data->HandleEvent(edit);
  return true;
}

// The object of the unit; null (nothing opens) when the entry yields none.
HuxWindowObject* ReadObject(HuxObjectReadFunction read, const std::string& className, const char* name,
                            HuxDesignerPersistence& persistence) {
  HuxElement* element = nullptr;
  persistence.error = 0;
  {
    HuxPersistenceLevel level(&persistence, className.c_str(), 0, kUnitLevelType);
    element = read(name, &persistence);
  }
  auto* object = element != nullptr && element->IsA(HuxWindowObject::classID) ? static_cast<HuxWindowObject*>(element)
                                                                              : nullptr;
  if (object == nullptr || object->error != 0) {
    delete element;
    return nullptr;
  }
  return object;
}

// A container standing in for the object's ancestors, the object inside it
// at its upper left, centred on the screen. Its size is counted in cells
// whatever the object's units.
HuxWindowObject* Contain(HuxWindowObject* object, const std::string& parentPath, HuxWindowManager& manager) {
  const HuxRegionStruct region = object->GetRegion();
  const HuxRegionStruct cells(region, 0);
  HuxRegionStruct moved = region;
  moved.left = moved.top = 1;
  moved.right = 1 + region.right - region.left;
  moved.bottom = 1 + region.bottom - region.top;
  auto* container = new ObjectContainer(0, 0, cells.right - cells.left + 3, cells.bottom - cells.top + 2, object,
                                        parentPath.c_str() + 1);
  object->SetRegion(moved);
  container->Add(object);
  manager.CenterWindow(container);
  return container;
}

// The one hierarchy editor: the open one on the same path comes forward,
// one on another path stores its object and goes first. It has no backup
// copy: nothing of the document changes until it stores.
void OpenHierarchyEditor(HuxWindowObject* object, const std::string& fullPath, HuxDesignerPersistence& persistence,
                         HuxWindowManager& manager, HuxBrowseItem* above) {
  auto* editor = new HuxHierarchyEditor(5, 5, fullPath.c_str(), object, HuxHierarchyEditor::kHierarchyMode,
                                        &persistence);
  if (editor->treeList == nullptr) {
    delete editor;
    SoundBeep();
    return;
  }
  if (HuxHierarchyEditor::GiveWayTo(fullPath) || (above != nullptr && above->IsOfClass({"HuxSpinControl"}))) {
    delete editor;
    return;
  }
  manager.Add(editor, nullptr);
  designerControl->AddWindowListEntry(editor);
  object->SendSelf(D_EDIT);
}

void Load(HuxBrowseItem& item) {
  HuxBrowser* browser = item.browser;
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  HuxDesignerPersistence* persistence = browser != nullptr ? browser->persistence : nullptr;
  HuxFileSystem* storage = browser != nullptr ? browser->storage : nullptr;
  if (persistence == nullptr || storage == nullptr || manager == nullptr || designerControl == nullptr) return;
  if (item.className.empty() || !item.expandable ||
      item.IsOfClass({"HuxGeometryManager", "HuxAttachment", "HuxDimensionConstraint", "HuxRelativeConstraint"}))
    return;
  HuxBrowseItem* above = item.ParentItem();
  if (above != nullptr && above->IsOfClass({"HuxComboBox", "HuxPopUpItem", "HuxPullDownItem"})) return;

  HuxBrowseItem* unit = ChooseUnit(&item);
  const std::string className = unit->className;
  const std::string resolved = unit->ResolvedClassName();
  HuxObjectReadFunction readObject = persistence->GetObjectReadFunction(0, className.c_str());
  HuxDataReadFunction readData = readObject == nullptr ? persistence->GetDataReadFunction(0, className.c_str()) : nullptr;
  if (readObject == nullptr && readData == nullptr) return;

  const int32_t depth = unit->ChangeToDirectory();
  if (depth < 0) return;
  const std::string fullPath = CurrentPath(*storage);
  if (!TryChangeDirectory(*storage, "..")) return;
  const std::string parentPath = CurrentPath(*storage);
  if (fullPath.empty() || parentPath.empty()) return;
  const char* name = unit->stringID;
  if (readData != nullptr) {
    const bool loadable = className == "ApplicationData" || className == "HuxHelpData" ||
                          className == "HuxBitmapData" || className == "HuxIconData";
    if (loadable && !LoadData(readData, className, name, *persistence, fullPath)) SoundBeep();
    return;
  }

  const bool topLevel = depth == 1 && unit->IsOfClass({"HuxWindow", "HuxScrolledWindow", "HuxDialogWindow",
                                                       "HuxMDIWindow", "HuxMessageWindow"});
  // Tree lists and pull-down menus are edited in the hierarchy editor. A
  // container needs the class directory and the window's name above the
  // object.
  const bool hierarchy = !topLevel && unit->IsOfClass({"HuxTreeList", "HuxPullDownMenu"});
  if (!topLevel && !hierarchy && parentPath.find('~', 1) == std::string::npos) {
    SoundBeep();
    return;
  }
  HuxWindowObject* object = ReadObject(readObject, className, name, *persistence);
  if (object == nullptr) {
    SoundBeep();
    return;
  }
  if (hierarchy) {
    OpenHierarchyEditor(object, fullPath, *persistence, *manager, above);
    return;
  }
  HuxWindowObject* window = topLevel ? object : Contain(object, parentPath, *manager);
  if (AlreadyOpen(*manager, fullPath) || (above != nullptr && above->IsOfClass({"HuxSpinControl"}))) {
    delete window;
    return;
  }
  manager->Add(window, nullptr);
  designerControl->AddWindowListEntry(window);
  designerControl->StoreBackup(object);
  object->SendSelf(D_EDIT);
}
}  // namespace

int32_t HuxBrowseItem::LoadObject(HuxWindowObject* object, HuxEventStruct&, int32_t code) {
  auto* item = dynamic_cast<HuxBrowseItem*>(object);
  if (code == kDoubleClick && item != nullptr) Load(*item);
  return 0;
}
