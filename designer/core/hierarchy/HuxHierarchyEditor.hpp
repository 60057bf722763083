// The hierarchy editor: a window that shows an object and its nested
// objects as a tree and lets the developer add, delete and move them among
// their siblings. In hierarchy mode it edits a pull-down menu (its items and
// their pop-up items) or a tree list (its tree items), the items showing the
// objects' texts; in tab-order mode the children of a designed window, whose
// order is the order the focus takes, the items showing their string
// identifiers, without adding or deleting.
//
// The editor works on its own copy of the object (owned). Nothing changes in
// the document or on the screen until it stores (D_HIERARCHY_STORE, D_STORE).
// There is at most one; its stringID is "HuxHierarchyEditor", the name of
// its window in the designer's resource file.
//
// Files: HuxHierarchyEditor.cpp (the window, the tree and the edits),
// HuxHierarchyStore.cpp (storing and closing), HuxHierarchyItem.* (the items).
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxWindow.hpp"

class HuxBitmapData;
class HuxDesignerPersistence;
class HuxHierarchyItem;
class HuxTreeList;

// Ctrl+Down and Ctrl+Up (key down) move the current item.
extern const HuxEventMapStruct hierarchyKeyMap[];

class HuxHierarchyEditor : public HuxWindow {
 public:
  static constexpr const char* kName = "HuxHierarchyEditor";
  static constexpr uint8_t kTabOrderMode = 0;
  static constexpr uint8_t kHierarchyMode = 1;
  // The tree holds at most this many levels.
  static constexpr int32_t kDeepestLevel = 10;
  // The class of the children added to an object is the entry after its
  // class; each ends with null.
  static const char* const menuClassSet[];
  static const char* const treeClassSet[];

  uint8_t mode;
  std::string path;              // the object's full storage path
  std::string openingClassName;  // the object's class name when opened
  HuxTreeList* treeList = nullptr;         // the child "TreeList"
  HuxWindowObject* object;                 // owned
  HuxDesignerPersistence* persistence;     // the document's; not owned
  const char* const* classSet;
  int32_t changeCount = 0;

  // Reads its window from the designer's resource file (left and top are
  // not used: it is centred), titled with the object's class name; in
  // tab-order mode without "AddButton" and "DeleteButton". The caller adds
  // it to the window manager. Without its tree list it shows nothing.
  HuxHierarchyEditor(int32_t left, int32_t top, const char* path, HuxWindowObject* object, uint8_t mode,
                     HuxDesignerPersistence* persistence);
  HuxHierarchyEditor(const HuxHierarchyEditor&) = delete;
  HuxHierarchyEditor& operator=(const HuxHierarchyEditor&) = delete;
  // The items, the object; the selection and the sheet let go of the
  // object's tree first, and a hierarchy editor leaves the window list.
  ~HuxHierarchyEditor() override;

  const char* GetClassName() const override { return kName; }

  // With null, the root item for the object; then the item's object's
  // children, each with its own subtree.
  void BuildTree(HuxHierarchyItem* item);
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  // The editor's commands, D_STORE, D_REVERT, the closing query and the
  // designer's questions; the rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;

  // The picture "<class>16" of the object's resolved class, or null.
  HuxBitmapData* PictureOf(HuxWindowObject* object);
  // A new item for the object, with the text the mode shows.
  HuxHierarchyItem* NewItem(HuxWindowObject* object);
  // The object lies in the edited object's tree.
  bool Holds(const HuxWindowObject* object) const;

  // The editor the window manager holds, or null.
  static HuxHierarchyEditor* FindOpen();
  // Before a new editor on the path is added: true when the open one edits
  // that path (it gets the focus, the new one is not wanted); otherwise the
  // open one stores its object and goes, and the answer is false.
  static bool GiveWayTo(const std::string& path);

 private:
  HuxHierarchyItem* CurrentItem();
  // The item out of its parent and back at its place, made (not) expandable.
  void SetItemExpandable(HuxHierarchyItem& item, uint8_t flag);
  // A new object of the class, or null.
  HuxWindowObject* MakeObject(const char* className, HuxWindowObject* holder);
  void AddItem();
  void DeleteItem();
  void MoveItemUp();
  void MoveItemDown();
  void Select(HuxHierarchyItem& item);
  // Writes the object into the document and puts it where it is open.
  void Store();
  void StoreTabOrder(const std::string& name, const std::string& parentPath);
  // Leaves the window list and the sheet; the window manager closes the
  // editor when the queued request reaches it.
  void Close();
};
