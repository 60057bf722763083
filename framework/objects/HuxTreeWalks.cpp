// The walks of a tree: pre-order over every item, or over the visible ones
// (reachable through expanded items only). None changes anything.
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"

namespace {
// The element as a tree item, or null (a list or any other object).
HuxTreeItem* AsItem(HuxElement* element) {
  auto* object = static_cast<HuxWindowObject*>(element);
  return object != nullptr && object->IsA(HuxTreeItem::classID) ? static_cast<HuxTreeItem*>(object) : nullptr;
}

HuxTreeItem* ParentItem(HuxTreeItem& item) { return AsItem(item.parent); }

// The next sibling of the item or of the nearest ancestor item that has one.
HuxTreeItem* NextOutward(HuxTreeItem* item) {
  for (; item != nullptr; item = ParentItem(*item))
    if (item->next != nullptr) return AsItem(item->next);
  return nullptr;
}

// The item before in pre-order: the previous sibling's last item (all or
// only the visible), else the parent item.
HuxTreeItem* Previous(HuxTreeItem& item, HuxTreeItem* (HuxTreeItem::*last)()) {
  if (HuxTreeItem* sibling = AsItem(item.previous)) return (sibling->*last)();
  return ParentItem(item);
}
}  // namespace

// ---------------------------------------------------------------- items

HuxTreeList* HuxTreeItem::GetTreeList() {
  for (HuxWindowObject* up = parent; up != nullptr; up = up->parent)
    if (up->IsA(HuxTreeList::classID)) return static_cast<HuxTreeList*>(up);
  return nullptr;
}

int32_t HuxTreeItem::GetDepth() {
  int32_t depth = 0;
  for (HuxTreeItem* up = ParentItem(*this); up != nullptr; up = ParentItem(*up)) ++depth;
  return depth;
}

HuxTreeItem* HuxTreeItem::GetNextVisibleItem() {
  if (expanded && first != nullptr) return AsItem(first);
  return NextOutward(this);
}

HuxTreeItem* HuxTreeItem::GetNextItem() {
  if (first != nullptr) return AsItem(first);
  return NextOutward(this);
}

HuxTreeItem* HuxTreeItem::GetPreviousVisibleItem() { return Previous(*this, &HuxTreeItem::GetLastVisibleDescendant); }

HuxTreeItem* HuxTreeItem::GetPreviousItem() { return Previous(*this, &HuxTreeItem::GetLastDescendant); }

HuxTreeItem* HuxTreeItem::GetLastVisibleDescendant() {
  HuxTreeItem* item = this;
  while (item->expanded)
    if (HuxTreeItem* sub = AsItem(item->last)) item = sub;
    else break;
  return item;
}

HuxTreeItem* HuxTreeItem::GetLastDescendant() {
  HuxTreeItem* item = this;
  while (HuxTreeItem* sub = AsItem(item->last)) item = sub;
  return item;
}

HuxTreeItem* HuxTreeItem::GetVisibleCurrentDescendant() {
  HuxTreeItem* item = this;
  while (item->expanded)
    if (HuxTreeItem* sub = AsItem(item->current)) item = sub;
    else break;
  return item;
}

HuxTreeItem* HuxTreeItem::GetCurrentDescendant() {
  HuxTreeItem* item = this;
  while (HuxTreeItem* sub = AsItem(item->current)) item = sub;
  return item;
}

bool HuxTreeItem::Contains(const HuxWindowObject* object) const {
  for (const HuxWindowObject* up = object; up != nullptr; up = up->parent)
    if (up == this) return true;
  return false;
}

bool HuxTreeItem::IsShown() {
  for (HuxTreeItem* up = ParentItem(*this); up != nullptr; up = ParentItem(*up))
    if (!up->expanded) return false;
  return true;
}

// Only the expanded part of the subtree is visited.
int32_t HuxTreeItem::CountShownRows() {
  int32_t rows = 1;
  if (expanded)
    for (HuxWindowObject* child : Children())
      if (HuxTreeItem* sub = AsItem(child)) rows += sub->CountShownRows();
  return rows;
}

// ---------------------------------------------------------------- list

HuxTreeItem* HuxTreeList::GetFirstItem() { return AsItem(first); }

HuxTreeItem* HuxTreeList::GetLastItem() {
  HuxTreeItem* item = AsItem(last);
  return item != nullptr ? item->GetLastDescendant() : nullptr;
}

HuxTreeItem* HuxTreeList::GetLastVisibleItem() {
  HuxTreeItem* item = AsItem(last);
  return item != nullptr ? item->GetLastVisibleDescendant() : nullptr;
}

int32_t HuxTreeList::CountVisibleItems() const { return visibleCount; }

int32_t HuxTreeList::RecountVisibleItems() {
  visibleCount = 0;
  for (HuxTreeItem* item = GetFirstItem(); item != nullptr; item = item->GetNextVisibleItem()) ++visibleCount;
  return visibleCount;
}

// The child list's current element is the current item, at any depth.
HuxTreeItem* HuxTreeList::GetCurrentItem() { return AsItem(current); }

void HuxTreeList::SetCurrentItem(HuxTreeItem* item) {
  if (item == nullptr || item->GetTreeList() == this) current = item;
}
