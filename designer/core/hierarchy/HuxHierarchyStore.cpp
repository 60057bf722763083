// Storing the hierarchy editor's object into the document, and closing the
// editor. In hierarchy mode the stored copy replaces the one open on the
// screen; in tab-order mode only the order of the window's children is
// taken over, matched by name, so that what was placed in the window since
// the editor opened stays.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/DesignerBackupStore.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "core/hierarchy/HuxHierarchyItem.hpp"
#include "core/persistence/DesignerNames.hpp"
#include "core/protocol/DesignerProtocol.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {

// The window's children take the order the edited copy's children have,
// each matched by name: the places the matched ones held are filled again
// in the copy's order, every other child keeps its place.
void ApplyOrder(HuxWindow& target, HuxWindowObject& edited) {
  std::vector<std::string> order;
  for (HuxWindowObject* child : HuxHierarchyItem::ChildObjects(&edited))
    if (child->stringID != nullptr) order.push_back(child->stringID);
  auto rank = [&](HuxWindowObject* child) {
    const auto found = child->stringID != nullptr ? std::find(order.begin(), order.end(), child->stringID) : order.end();
    return found - order.begin();
  };
  const std::vector<HuxWindowObject*> children = HuxHierarchyItem::ChildObjects(&target);
  std::vector<HuxWindowObject*> matched;
  for (HuxWindowObject* child : children)
    if (rank(child) < static_cast<std::ptrdiff_t>(order.size())) matched.push_back(child);
  std::stable_sort(matched.begin(), matched.end(),
                   [&](HuxWindowObject* a, HuxWindowObject* b) { return rank(a) < rank(b); });
  std::vector<HuxWindowObject*> arranged = children;
  size_t next = 0;
  for (HuxWindowObject*& child : arranged)
    if (rank(child) < static_cast<std::ptrdiff_t>(order.size())) child = matched[next++];
  if (arranged == children) return;
  for (HuxWindowObject* child : children) target.Subtract(child);
  for (HuxWindowObject* child : arranged) target.Add(child);
}

// The collapsed and expanded again item shows what was stored.
void ReadAgain(HuxBrowseItem* item, const std::string& path) {
  if (item == nullptr || !item->expanded) return;
  item->SetExpanded(0);
  item->SetExpanded(1);
  if (designerControl->browser != nullptr) designerControl->browser->SelectItem(path.c_str());
}

// The sheet lets go of an object about to be deleted, or of one inside it.
void ReleaseFromSheet(HuxWindowObject* going) {
  HuxPropertySheet* sheet = designerControl->propertySheet;
  if (sheet == nullptr) return;
  for (HuxWindowObject* up = sheet->editedObject; up != nullptr; up = up->parent)
    if (up == going) {
      sheet->Reset();
      return;
    }
}

// The object open on the screen at the path goes, a copy of the stored one
// takes its place (in its window, or in the window manager).
void ReplaceOpenCopy(const std::string& path, HuxWindowObject& stored) {
  HuxWindowObject* open = designerControl->FindOpenObject(path.c_str());
  auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager);
  if (open == nullptr || manager == nullptr) return;
  ReleaseFromSheet(open);
  HuxWindowObject* copy = stored.Duplicate();
  if (auto* holder = dynamic_cast<HuxWindow*>(open->parent)) {
    HuxWindowObject* position = static_cast<HuxWindowObject*>(open->next);
    holder->Subtract(open);
    delete open;
    holder->Add(copy, position);
    holder->SendSelf(D_ADD_CHANGE);
    return;
  }
  if (designerControl->propertySheet != nullptr) designerControl->propertySheet->Reset();
  HuxWindowObject* position = static_cast<HuxWindowObject*>(open->next);
  designerControl->RenameWindowListEntry(open, copy);
  manager->Subtract(open);
  delete open;
  manager->Add(copy, position);
  copy->SendSelf(D_ADD_CHANGE);
}

}  // namespace

void HuxHierarchyEditor::Store() {
  if (object == nullptr || designerControl == nullptr || designerControl->documentStorage == nullptr ||
      designerControl->documentPersistence == nullptr)
    return;
  designerControl->SelectObject(nullptr);
  const size_t cut = path.rfind('~');
  if (cut == std::string::npos || cut == 0) return;
  const std::string name = path.substr(cut + 1);
  const std::string parentPath = path.substr(0, cut);
  if (mode == kTabOrderMode) {
    StoreTabOrder(name, parentPath);
    return;
  }
  HuxBrowseItem* item = DesignerProtocol::FindItem(path);
  if (!DesignerProtocol::EnterDirectory(parentPath, false)) return;
  const char* className = object->GetClassName();
  if (!DesignerProtocol::SameText(object->stringID, name.c_str()) || openingClassName != className) {
    if (!IsStorageName(object->stringID) ||
        designerControl->documentStorage->RenameObject(name.c_str(), object->stringID, className,
                                                       object->GetClassID()) != 0)
      return;
    DesignerProtocol::ShowItemAs(item, object->stringID, className);
  }
  if (!DesignerProtocol::StoreEntryAt(parentPath, *object)) return;
  const std::string stored = parentPath + "~" + object->stringID;
  ReadAgain(item, stored);
  ReplaceOpenCopy(path, *object);
  // A renamed object is stored under its new name the next time.
  path = stored;
  openingClassName = className;
  changeCount = 0;
  designerControl->SendSelf(D_ADD_CHANGE);
}

// The order goes to the window open on the screen; to the stored one when
// it was closed since; to the copy only when neither is there.
void HuxHierarchyEditor::StoreTabOrder(const std::string& name, const std::string& parentPath) {
  auto* open = dynamic_cast<HuxWindow*>(designerControl->FindOpenObject(path.c_str()));
  HuxWindowObject* read = nullptr;
  if (open == nullptr) {
    const std::string directory = parentPath.substr(1);
    read = ReadDesignerCopy(designerControl->documentStorage, designerControl->documentPersistence,
                            directory.c_str(), name.c_str());
  }
  auto* target = open != nullptr ? open : dynamic_cast<HuxWindow*>(read);
  if (target != nullptr) ApplyOrder(*target, *object);
  const bool written = DesignerProtocol::StoreEntryAt(parentPath, target != nullptr ? *target : *object);
  delete read;
  if (!written) return;
  if (open != nullptr) open->SendSelf(D_ADD_CHANGE);
  ReadAgain(DesignerProtocol::FindItem(path), path);
  changeCount = 0;
  designerControl->SendSelf(D_ADD_CHANGE);
}

void HuxHierarchyEditor::Close() {
  if (mode == kHierarchyMode && designerControl != nullptr) {
    designerControl->RemoveWindowListEntry(this);
    if (designerControl->propertySheet != nullptr) {
      designerControl->propertySheet->Reset();
      designerControl->SelectObject(nullptr);
    }
  }
  HuxEventManager* manager = HuxEventManager::eventManager;
  if (manager == nullptr) return;
  HuxEventStruct close(A_CLOSE_WINDOW, 0);
  close.text = DuplicateString(stringID);
  if (!manager->Put(close, HUX_GET_NEWEST)) std::free(close.text);
}

HuxHierarchyEditor* HuxHierarchyEditor::FindOpen() {
  auto* manager = dynamic_cast<HuxWindow*>(applicationWindowManager);
  if (manager == nullptr) return nullptr;
  for (HuxWindowObject* window : manager->Children())
    if (auto* editor = dynamic_cast<HuxHierarchyEditor*>(window)) return editor;
  return nullptr;
}

bool HuxHierarchyEditor::GiveWayTo(const std::string& editedPath) {
  HuxHierarchyEditor* open = FindOpen();
  if (open == nullptr) return false;
  if (open->path == editedPath) {
    open->SetFocus(1);
    return true;
  }
  open->SendSelf(D_STORE);
  delete dynamic_cast<HuxWindow*>(applicationWindowManager)->Subtract(open);
  return false;
}
