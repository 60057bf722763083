// The hierarchy editor's items and the moves of the objects they stand for.
#include "core/hierarchy/HuxHierarchyItem.hpp"

#include "core/app/DesignerEvents.hpp"
#include "core/hierarchy/HuxHierarchyEditor.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxPullDownItem.hpp"

HuxHierarchyItem::HuxHierarchyItem(HuxBitmapData* bitmap, HuxWindowObject* shown)
    : HuxTreeItem(bitmap, bitmap, new HuxStringData(shown != nullptr && shown->GetText() != nullptr ? shown->GetText() : "")),
      object(shown) {
  SetUserFunction(&HuxHierarchyItem::EditOnFocus);
  if (object == nullptr) return;
  // The object gets the new item as the event's payload while its numberID still holds the old
  // value; the clearing comes afterwards.
  HuxEventStruct told(D_SET_HIERARCHY_ITEM, 0);
  told.SetPayloadPointer(this);
  object->HandleEvent(told);
  object->numberID = 0;
}

HuxHierarchyItem::~HuxHierarchyItem() = default;

std::vector<HuxWindowObject*> HuxHierarchyItem::ChildObjects(HuxWindowObject* holder) {
  std::vector<HuxWindowObject*> children;
  const HuxWindow* window = nullptr;
  // A menu item keeps its entries in its member menu, so that window is read instead of the
  // holder.
  if (auto* item = dynamic_cast<HuxMenuItem*>(holder))
    window = &item->menu;
  else
    window = dynamic_cast<HuxWindow*>(holder);
  if (window != nullptr)
    for (HuxWindowObject* child : window->Children()) children.push_back(child);
  // The answer is a separate list, so a caller can subtract or add children of the holder while
  // looping over it.
  return children;
}

void HuxHierarchyItem::InsertObject(HuxWindowObject* holder, HuxWindowObject* child, HuxWindowObject* position) {
  if (holder == nullptr || child == nullptr) return;
  if (auto* item = dynamic_cast<HuxMenuItem*>(holder)) {
    item->Add(child, position);
  } else if (auto* window = dynamic_cast<HuxWindow*>(holder)) {
    window->Add(child, position);
    if (auto* treeItem = dynamic_cast<HuxTreeItem*>(holder)) treeItem->SetExpandable(1);
  }
}

void HuxHierarchyItem::RemoveObject(HuxWindowObject* holder, HuxWindowObject* child) {
  if (holder == nullptr || child == nullptr) return;
  if (auto* item = dynamic_cast<HuxMenuItem*>(holder)) {
    item->Subtract(child);
  } else if (auto* window = dynamic_cast<HuxWindow*>(holder)) {
    window->Subtract(child);
    auto* treeItem = dynamic_cast<HuxTreeItem*>(holder);
    // Tested after the subtraction: with two children, taking one out leaves first set and the
    // item expandable; taking out the second clears the flag.
    if (treeItem != nullptr && treeItem->first == nullptr) treeItem->SetExpandable(0);
  }
}

void HuxHierarchyItem::AddChild(HuxHierarchyItem* child, bool withObject, HuxHierarchyItem* position) {
  if (child == nullptr) return;
  HuxTreeItem::Add(child, position);
  // Without withObject only the tree of items changes, which suits an object that already sits in
  // its holder.
  if (withObject) InsertObject(object, child->object, position != nullptr ? position->object : nullptr);
}

// There is no withObject here: a child item of this one always takes its object along, even if
// AddChild left the objects alone. Putting it back therefore needs withObject true. An item with
// another parent leaves the objects untouched.
HuxWindowObject* HuxHierarchyItem::Subtract(HuxWindowObject* child) {
  auto* item = dynamic_cast<HuxHierarchyItem*>(child);
  if (item != nullptr && item->parent == this) RemoveObject(object, item->object);
  return HuxTreeItem::Subtract(child);
}

int32_t HuxHierarchyItem::EditOnFocus(HuxWindowObject* shown, HuxEventStruct&, int32_t code) {
  auto* item = dynamic_cast<HuxHierarchyItem*>(shown);
  if (code != S_OBJECT_ENTERED || item == nullptr || item->object == nullptr) return 0;
  HuxHierarchyEditor* editor = item->GetEditor();
  // The editor is looked up at each focus change; an item outside a hierarchy editor, or one in
  // tab-order mode, sends no D_EDIT.
  if (editor != nullptr && editor->mode == HuxHierarchyEditor::kHierarchyMode) item->object->SendSelf(D_EDIT);
  return 0;
}

HuxHierarchyEditor* HuxHierarchyItem::GetEditor() { return dynamic_cast<HuxHierarchyEditor*>(GetRootWindow()); }
