// The object browser: the open document's storage file as a tree, one
// folder per class directory at the root, below it the stored objects with
// their sub-objects, data objects and help contexts. A level is read from
// the file each time its item is expanded and dropped when it is
// collapsed. The developer opens an object by double-clicking its item and
// deletes one with the Delete key; the main window keeps the tree in step
// with what it places, renames and deletes (AddItem, FindItem, SelectItem).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxBrowseItem;
class HuxData;
class HuxDesignerPersistence;
class HuxFileSystem;
class HuxTreeList;

class HuxBrowser : public HuxWindow {
 public:
  HuxFileSystem* storage = nullptr;                // the persistence's first file system
  HuxDesignerPersistence* persistence = nullptr;  // not owned
  HuxTreeList* treeList = nullptr;                 // the child "TreeList"

  // Reads the window "HuxBrowser" of the designer's resource file, places
  // itself on the screen's upper left and shows the persistence (null: no
  // document).
  explicit HuxBrowser(HuxDesignerPersistence* persistence);
  HuxBrowser(const HuxBrowser&) = delete;
  HuxBrowser& operator=(const HuxBrowser&) = delete;
  ~HuxBrowser() override;

  // The tree rebuilt for the persistence (null allowed): its root level.
  void AttachPersistence(HuxDesignerPersistence* persistence);
  // One directory level under the item (null: the root); the number of root
  // items, or what adding the item "Empty" answered.
  int32_t FillLevel(HuxBrowseItem* item);
  // Shows a newly stored object: its item when its parent is expanded, the
  // collapsed parent, or the class folder; null when nothing could be shown.
  HuxWindowObject* AddItem(const char* path, const char* className, uint8_t expandable);
  void AddObjectItem(HuxWindowObject* object, uint8_t expandable);
  void AddDataItem(HuxData* data, uint8_t expandable);
  // The item of a path ("~HuxWindow~MAIN~OK"), or null.
  HuxBrowseItem* FindItem(const char* path);
  // Expands the items on the way, selects the last and scrolls it into view;
  // nothing when a name on the way is missing.
  void SelectItem(const char* path);

  // The browser's keys first (Delete), then the window's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  int32_t HandleEvent(HuxEventStruct& event) override;
};
