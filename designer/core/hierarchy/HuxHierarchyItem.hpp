// One item of the hierarchy editor's tree: it stands for one object of the
// edited object's tree (borrowed; the editor owns the objects). Moving an
// item moves its object the same way: AddChild inserts the object into the
// parent item's object, Subtract takes it out again.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/HuxTreeItem.hpp"

class HuxBitmapData;
class HuxHierarchyEditor;

class HuxHierarchyItem : public HuxTreeItem {
 public:
  HuxWindowObject* object;  // borrowed: part of the editor's object tree

  // Shows a copy of the object's text, with the bitmap as both pictures;
  // tells the object (D_SET_HIERARCHY_ITEM) and clears its numberID.
  HuxHierarchyItem(HuxBitmapData* bitmap, HuxWindowObject* object);
  HuxHierarchyItem(const HuxHierarchyItem&) = delete;
  HuxHierarchyItem& operator=(const HuxHierarchyItem&) = delete;
  ~HuxHierarchyItem() override;

  // Adds the child item before the position item (null: at the end); with
  // withObject, the child's object goes into this item's object before the
  // position item's object the same way.
  void AddChild(HuxHierarchyItem* child, bool withObject, HuxHierarchyItem* position);
  // Takes the child's object out of this item's object, then the child out
  // of this item.
  HuxWindowObject* Subtract(HuxWindowObject* child) override;

  // The user function: the item getting the focus (-3502) in hierarchy mode
  // edits its object on the property sheet; answers 0.
  static int32_t EditOnFocus(HuxWindowObject* item, HuxEventStruct& event, int32_t code);
  // The item's root window when it is a hierarchy editor, else null.
  HuxHierarchyEditor* GetEditor();

  // The objects below an object in the edited tree, in their order: a
  // window's children, a menu item's entries; none for anything else.
  static std::vector<HuxWindowObject*> ChildObjects(HuxWindowObject* object);
  // Inserts the child object into the holder before the position (null: at
  // the end), or takes it out; a tree item holding children is expandable.
  static void InsertObject(HuxWindowObject* holder, HuxWindowObject* child, HuxWindowObject* position);
  static void RemoveObject(HuxWindowObject* holder, HuxWindowObject* child);
};
