// The hierarchy editor's window, its tree and the edits of the tree.
#include "core/hierarchy/HuxHierarchyEditor.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/browser/HuxBrowseItem.hpp"
#include "core/hierarchy/HuxHierarchyItem.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "objects/HuxPopUpItem.hpp"
#include "objects/HuxPullDownItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects/HuxWindowManager.hpp"

// The last row's 9999 is the code that MapClassEvent takes to mean that no key matched.
const HuxEventMapStruct hierarchyKeyMap[] = {
    {D_HIERARCHY_MOVE_DOWN, HUX_KEYBOARD_DEVICE, 0x28, HUX_KEY_PRESSED | HUX_CTRL_HELD},
    {D_HIERARCHY_MOVE_UP, HUX_KEYBOARD_DEVICE, 0x26, HUX_KEY_PRESSED | HUX_CTRL_HELD},
    {D_HIERARCHY_MOVE_DOWN, HUX_KEYBOARD_DEVICE, 0x28, HUX_KEY_PRESSED | HUX_CTRL_HELD},
    {D_HIERARCHY_MOVE_UP, HUX_KEYBOARD_DEVICE, 0x26, HUX_KEY_PRESSED | HUX_CTRL_HELD},
    {9999, 0, 0, 0},
};

// Each class is followed by the class of the children AddItem gives it: a menu gets pull-down
// items, a pull-down item gets pop-up items. The last class stands twice so that the first match
// has a successor, which lets pop-up items nest in pop-up items.
const char* const HuxHierarchyEditor::menuClassSet[] = {"HuxPullDownMenu", "HuxPullDownItem", "HuxPopUpItem",
                                                        "HuxPopUpItem", nullptr};
const char* const HuxHierarchyEditor::treeClassSet[] = {"HuxTreeList", "HuxTreeItem", "HuxTreeItem", nullptr};

namespace {

// The objects the editor adds while the document reads the framework's
// classes (which need a name to read) are the framework's defaults.
HuxWindowObject* FrameworkDefault(const char* className, HuxObjectReadFunction read) {
  // The read function is compared as well as the name: when the document supplies its own class
  // under that name the functions differ, and MakeObject reads the object through the document's
  // function instead.
  const std::string name = className;
  if (name == "HuxPullDownItem" && read == &HuxPullDownItem::Read) return new HuxPullDownItem("Item");
  if (name == "HuxPopUpItem" && read == &HuxPopUpItem::Read) return new HuxPopUpItem("Item");
  if (name == "HuxTreeItem" && read == &HuxTreeItem::Read) return new HuxTreeItem(nullptr, nullptr, "Tree item");
  return nullptr;
}

// The class name and a time stamp, with a number after it when a sibling
// has that name already: two siblings of one name would share an entry.
std::string NewName(const char* className, HuxWindowObject* holder) {
  const std::string stamped = std::string(className) + DesignerControl::MakeTimeStamp();
  auto taken = [&](const std::string& name) {
    for (HuxWindowObject* sibling : HuxHierarchyItem::ChildObjects(holder))
      if (sibling->stringID != nullptr && name == sibling->stringID) return true;
    return false;
  };
  // Names stay within 63 characters. A suffix is put on the stamped name, not on the last attempt,
  // and shortens it where needed: "_1" leaves room for 61 characters before it.
  std::string name = stamped.substr(0, 63);
  for (int suffix = 1; taken(name); ++suffix) {
    const std::string tail = "_" + std::to_string(suffix);
    name = stamped.substr(0, 63 - tail.size()) + tail;
  }
  return name;
}

int32_t LevelOf(HuxWindowObject* item) {
  // The item itself counts, so the tree's top item is on level 1 and its children are on level 2.
  int32_t level = 0;
  for (HuxWindowObject* up = item; dynamic_cast<HuxTreeItem*>(up) != nullptr; up = up->parent) ++level;
  return level;
}

}  // namespace

// The edited object passes to the editor, whose destructor deletes it; the document's persistence
// is only borrowed.
HuxHierarchyEditor::HuxHierarchyEditor(int32_t, int32_t, const char* editedPath, HuxWindowObject* edited,
                                       uint8_t editorMode, HuxDesignerPersistence* document)
    : HuxWindow(kName, resourcePersistence),
      mode(editorMode),
      path(editedPath != nullptr ? editedPath : ""),
      object(edited),
      persistence(document),
      classSet(treeClassSet) {
  SetStringID(kName);
  SetDestroyable(1);
  if (object != nullptr) {
    openingClassName = object->GetClassName();
    SetText(object->GetClassName());
    // The resolved name decides, so a document's class that resolves to the framework's menu gets
    // the menu set too.
    const char* resolved = persistence != nullptr ? persistence->ResolveClassName(openingClassName.c_str())
                                                  : openingClassName.c_str();
    if (resolved != nullptr && std::strcmp(resolved, "HuxPullDownMenu") == 0) classSet = menuClassSet;
  }
  treeList = dynamic_cast<HuxTreeList*>(FindByStringID("TreeList"));
  // Tab order mode offers no adding or deleting. A button is taken out of its window before it is
  // deleted, so the window keeps no pointer to it.
  if (mode == kTabOrderMode)
    for (const char* name : {"AddButton", "DeleteButton"})
      if (HuxWindowObject* button = FindByStringID(name)) {
        if (auto* holder = dynamic_cast<HuxWindow*>(button->parent)) holder->Subtract(button);
        delete button;
      }
  BuildTree(nullptr);
  if (auto* manager = dynamic_cast<HuxWindowManager*>(applicationWindowManager)) manager->CenterWindow(this);
}

HuxHierarchyEditor::~HuxHierarchyEditor() {
  if (designerControl != nullptr) {
    // The selection and the sheet must let go of anything in the edited tree before it is deleted
    // below, or they would keep pointers to deleted objects.
    if (Holds(designerControl->selection)) designerControl->SelectObject(nullptr);
    HuxPropertySheet* sheet = designerControl->propertySheet;
    if (sheet != nullptr && Holds(sheet->editedObject)) sheet->Reset();
    if (mode == kHierarchyMode) designerControl->RemoveWindowListEntry(this);
  }
  // The items borrow the objects: they go first.
  if (treeList != nullptr) treeList->DeleteAll();
  delete object;
}

bool HuxHierarchyEditor::Holds(const HuxWindowObject* candidate) const {
  if (object == nullptr) return false;
  // Walks up the parents, so the edited object itself and everything below it count; null belongs
  // to no tree.
  for (const HuxWindowObject* up = candidate; up != nullptr; up = up->parent)
    if (up == object) return true;
  return false;
}

HuxBitmapData* HuxHierarchyEditor::PictureOf(HuxWindowObject* shown) {
  const char* className = shown->GetClassName();
  if (persistence != nullptr) className = persistence->ResolveClassName(className);
  // The picture's name is the resolved class name with "16" after it, so "HuxTreeItem" looks for
  // "HuxTreeItem16".
  char name[80];
  std::snprintf(name, sizeof name, "%s16", className != nullptr ? className : "");
  return HuxBrowseItem::FindPicture(name);
}

HuxHierarchyItem* HuxHierarchyEditor::NewItem(HuxWindowObject* shown) {
  auto* item = new HuxHierarchyItem(PictureOf(shown), shown);
  if (mode == kTabOrderMode) item->SetText(shown->stringID != nullptr ? shown->stringID : "");
  return item;
}

void HuxHierarchyEditor::BuildTree(HuxHierarchyItem* item) {
  if (treeList == nullptr || object == nullptr) return;
  if (item == nullptr) {
    // The number is saved before the item is built and put back afterwards, so the edited object
    // keeps it whatever the item's constructor does.
    const int16_t number = object->numberID;
    item = new HuxHierarchyItem(PictureOf(object), object);
    object->numberID = number;
    item->SetText(object->stringID != nullptr ? object->stringID : "");
    treeList->Add(item);
  }
  const std::vector<HuxWindowObject*> children = HuxHierarchyItem::ChildObjects(item->object);
  if (!children.empty()) item->SetExpandable(1);  // built before the tree is shown
  for (HuxWindowObject* child : children) {
    HuxHierarchyItem* childItem = NewItem(child);
    // False is passed here, where the child object already stands under its holder; the edits of
    // the tree pass true.
    item->AddChild(childItem, false, nullptr);
    BuildTree(childItem);
  }
}

int32_t HuxHierarchyEditor::MapClassEvent(HuxWindowObject* shown, HuxEventStruct& event) {
  // The editor's own keys come first; other events go through the window's mapping.
  const int32_t code = shown->SearchEventMap(hierarchyKeyMap, event);
  return code != 9999 ? code : HuxWindow::MapClassEvent(shown, event);
}

int32_t HuxHierarchyEditor::HandleEvent(HuxEventStruct& event) {
  const int32_t code = MapClassEvent(this, event);
  switch (code) {
    case D_HIERARCHY_ADD:
      AddItem();
      return code;
    case D_HIERARCHY_DELETE:
      DeleteItem();
      return code;
    case D_HIERARCHY_MOVE_UP:
      MoveItemUp();
      return code;
    case D_HIERARCHY_MOVE_DOWN:
      MoveItemDown();
      return code;
    case D_HIERARCHY_STORE:
      Store();
      // Closing is sent as an event of its own after storing, whereas D_STORE stores and leaves
      // the closing to its sender.
      SendSelf(D_HIERARCHY_CLOSE);
      return code;
    case D_STORE:
      // Stored in both modes: Close All's "Yes" sends it before it deletes
      // the editor.
      Store();
      return code;
    case D_HIERARCHY_CLOSE:
    case D_REVERT:
      Close();
      return code;
    case S_QUERY_CLOSE:
      Close();
      return 0;
    case D_QUERY_CHANGED:
      // Zero reports a change. The count covers edits of the tree's structure; without any, the
      // edited object is asked about its own changes.
      if (changeCount != 0) return 0;
      return object != nullptr ? object->SendSelf(D_QUERY_CHANGED) : code;
    case D_IS_DESIGNER_OBJECT:
      return 0;
    default:
      return HuxWindow::HandleEvent(event);
  }
}

HuxHierarchyItem* HuxHierarchyEditor::CurrentItem() {
  return treeList != nullptr ? dynamic_cast<HuxHierarchyItem*>(treeList->GetCurrentItem()) : nullptr;
}

void HuxHierarchyEditor::Select(HuxHierarchyItem& item) {
  // The tree list is not tested here: callers pass an item that CurrentItem found, which it can do
  // only with a list.
  treeList->SetCurrentItem(&item);
  item.SetSelected(1);
}

// An item with a native window takes a change of its expand mark only
// while it is out of the tree.
void HuxHierarchyEditor::SetItemExpandable(HuxHierarchyItem& item, uint8_t flag) {
  if (item.expandable == flag) return;
  // The following sibling is noted before the item is taken out and serves as the place to put it
  // back, so the order stays the same; null puts it at the end.
  auto* position = dynamic_cast<HuxHierarchyItem*>(item.next);
  if (auto* above = dynamic_cast<HuxHierarchyItem*>(item.parent)) {
    above->Subtract(&item);
    item.SetExpandable(flag);
    above->AddChild(&item, true, position);
  } else {
    treeList->Subtract(&item);
    item.SetExpandable(flag);
    treeList->Add(&item, position);
  }
}

HuxWindowObject* HuxHierarchyEditor::MakeObject(const char* className, HuxWindowObject* holder) {
  HuxObjectReadFunction read = persistence != nullptr ? persistence->GetObjectReadFunction(0, className) : nullptr;
  if (read == nullptr) return nullptr;
  HuxWindowObject* made = FrameworkDefault(className, read);
  if (made != nullptr) {
    made->SetStringID(NewName(className, holder).c_str());
    return made;
  }
  HuxElement* element = read(nullptr, persistence);
  // A document's class may read as something other than a window object. The type is checked
  // before the cast, and an unsuitable element is deleted.
  if (element != nullptr && element->IsA(HuxWindowObject::classID)) return static_cast<HuxWindowObject*>(element);
  delete element;
  return nullptr;
}

void HuxHierarchyEditor::AddItem() {
  HuxHierarchyItem* item = CurrentItem();
  if (item == nullptr || item->object == nullptr || LevelOf(item) > kDeepestLevel) return;
  const char* const* entry = classSet;
  while (*entry != nullptr && std::strcmp(*entry, item->object->GetClassName()) != 0) ++entry;
  if (*entry == nullptr || entry[1] == nullptr) return;
  ++changeCount;
  HuxWindowObject* made = MakeObject(entry[1], item->object);
  if (made == nullptr) return;
  // The item gets its expand mark before its first child is added, and is unfolded only once the
  // child is there.
  SetItemExpandable(*item, 1);
  item->AddChild(NewItem(made), true, nullptr);
  item->SetExpanded(1);
  // The holder stays selected, not the new item, so adding several times makes siblings and not an
  // ever deeper chain.
  Select(*item);
}

void HuxHierarchyEditor::DeleteItem() {
  HuxHierarchyItem* item = CurrentItem();
  auto* above = item != nullptr ? dynamic_cast<HuxHierarchyItem*>(item->parent) : nullptr;
  // The top item has no hierarchy item above it, so the edited object itself cannot be deleted
  // here.
  if (above == nullptr) return;
  // The object is noted before its item goes and is deleted after it, since the item borrows it.
  HuxWindowObject* gone = item->object;
  above->Subtract(item);
  delete item;
  delete gone;
  // A holder that has lost its last child must no longer offer to unfold.
  if (above->first == nullptr) SetItemExpandable(*above, 0);
  ++changeCount;
}

void HuxHierarchyEditor::MoveItemUp() {
  HuxHierarchyItem* item = CurrentItem();
  auto* above = item != nullptr ? dynamic_cast<HuxHierarchyItem*>(item->parent) : nullptr;
  auto* before = item != nullptr ? dynamic_cast<HuxHierarchyItem*>(item->previous) : nullptr;
  if (above == nullptr || before == nullptr) return;
  above->Subtract(item);
  // The item goes in front of its former predecessor: with C current, A B C becomes A C B. A first
  // child has no predecessor and leaves the count unchanged.
  above->AddChild(item, true, before);
  Select(*item);
  ++changeCount;
}

void HuxHierarchyEditor::MoveItemDown() {
  HuxHierarchyItem* item = CurrentItem();
  auto* above = item != nullptr ? dynamic_cast<HuxHierarchyItem*>(item->parent) : nullptr;
  auto* after = item != nullptr ? dynamic_cast<HuxHierarchyItem*>(item->next) : nullptr;
  if (above == nullptr || after == nullptr) return;
  // Insertion takes the sibling to stand before, so moving down lifts the next sibling over the
  // item instead: with A current, A B C becomes B A C.
  above->Subtract(after);
  above->AddChild(after, true, item);
  Select(*item);
  ++changeCount;
}
