// Deleting a stored object by its full path, after asking, with its
// sub-objects: its open window (or the container showing it), every
// container showing an object below it, its entry in the document and its
// browser item. Before anything goes, a selection or an object on the sheet
// anywhere below the path is let go, so that neither points at a deleted
// object. A record of the class map ("~HuxDerivedObject~NAME") goes from
// the document and the backup store, from their maps in memory (else the
// next write of a map would bring it back) and from the browser.
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/protocol/ObjectContainer.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxMessageWindow.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int16_t kSpinControlClass = 1017;

// The derived name of a record path; empty for any other path.
std::string DerivedRecordName(const std::string& path) {
  const std::string prefix = std::string("~") + HuxDesignerPersistence::mapDirectory + "~";
  if (path.compare(0, prefix.size(), prefix) != 0) return std::string();
  const std::string name = path.substr(prefix.size());
  return HuxDesignerPersistence::IsDerivedNameValid(name.c_str()) ? name : std::string();
}

bool AskToDelete(const std::string& name) {
  SoundBeep();
  HuxMessageWindow question("Delete", 4, HUX_BUTTON_YES | HUX_BUTTON_NO, HUX_BUTTON_YES,
                            "About to delete object %s and all of its subobjects, if any.\n"
                            "Are you sure you want to delete the object?",
                            name.c_str());
  return question.RunModal(0) == S_DLG_YES;
}

void RemoveRecord(HuxDesignerStorage* storage, HuxDesignerPersistence* persistence, const std::string& path,
                  const std::string& name) {
  if (storage != nullptr && storage->ChangeDirectory("~", nullptr, 0) == 0)
    storage->RemoveDirectory(path.c_str(), true);
  if (persistence != nullptr) persistence->RemoveDerivedName(name.c_str());
}

// The path is the ancestor's or lies below it.
bool AtOrBelow(const std::string& path, const std::string& ancestor) {
  return path == ancestor || IsSubPath(path.c_str(), ancestor.c_str());
}
}  // namespace

void DesignerControl::RemoveBrowserItem(const char* path) {
  HuxBrowseItem* item = browser != nullptr ? browser->FindItem(path) : nullptr;
  if (item == nullptr) return;
  if (auto* holder = dynamic_cast<HuxWindow*>(item->parent)) holder->Subtract(item);
  delete item;
}

// A top-level window (a designed one or a container) closed for good: a
// change of the document, its window-list entry and the window go.
void DesignerControl::CloseDeletedWindow(HuxWindowObject* window) {
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  SendSelf(D_ADD_CHANGE);
  RemoveWindowListEntry(window);
  if (manager != nullptr) manager->Subtract(window);
  delete window;
}

// The selection and the sheet's object let go when either lies in the
// subtree at the path.
void DesignerControl::ReleaseObjectsBelow(const char* path) {
  HuxWindowObject* edited = propertySheet != nullptr ? propertySheet->editedObject : nullptr;
  const bool selected = selection != nullptr && AtOrBelow(GetObjectPath(selection, true), path);
  const bool shown = edited != nullptr && AtOrBelow(GetObjectPath(edited, true), path);
  if (!selected && !shown) return;
  if (propertySheet != nullptr) propertySheet->Reset();
  SelectObject(nullptr);
}

void DesignerControl::DeleteObject(const char* path) {
  if (path == nullptr || *path == '\0') return;
  const std::string full = path;
  const std::string name = DerivedRecordName(full);
  if (!name.empty()) {
    if (documentStorage == nullptr || !AskToDelete(name)) return;
    RemoveRecord(documentStorage, documentPersistence, full, name);
    RemoveRecord(backupStorage, backupPersistence, full, name);
    RemoveBrowserItem(full.c_str());
    SendSelf(D_ADD_CHANGE);
    return;
  }
  if (documentStorage == nullptr) return;
  // The field of a spin control goes only with its spin control.
  if (selection != nullptr && selection->parent != nullptr && selection->parent->IsA(kSpinControlClass) &&
      full == GetObjectPath(selection, true))
    return;
  if (!AskToDelete(full.substr(full.rfind('~') + 1))) return;
  ReleaseObjectsBelow(full.c_str());

  HuxWindowObject* open = FindOpenObject(full.c_str());
  if (open != nullptr && dynamic_cast<ObjectContainer*>(open) == nullptr) {
    auto* parent = dynamic_cast<HuxWindow*>(open->parent);
    if (parent == nullptr) {
      CloseDeletedWindow(open);
    } else if (dynamic_cast<ObjectContainer*>(parent) != nullptr) {
      CloseDeletedWindow(parent);
    } else {
      parent->SendSelf(D_ADD_CHANGE);
      parent->Subtract(open);
      delete open;
    }
  }
  // Containers showing an object at or below the path close too.
  std::vector<ObjectContainer*> containers;
  if (auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager))
    for (HuxWindowObject* window : manager->Children())
      if (auto* container = dynamic_cast<ObjectContainer*>(window))
        if (container->hostedObject != nullptr && AtOrBelow(GetObjectPath(container->hostedObject, true), full))
          containers.push_back(container);
  for (ObjectContainer* container : containers) CloseDeletedWindow(container);

  if (documentStorage->ChangeDirectory("~", nullptr, 0) == 0) documentStorage->RemoveDirectory(full.c_str(), true);
  RemoveBrowserItem(full.c_str());
}
