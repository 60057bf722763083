// The object browser: the open document's storage file as a tree, one
// folder per class directory at the root, below it the stored objects with
// their sub-objects, data objects and help contexts. A level is read from
// the file each time its item is expanded and dropped when it is
// collapsed. The developer opens an object by double-clicking its item and
// deletes one with the Delete key; the main window keeps the tree in step
// with what it places, renames and deletes (AddItem, FindItem, SelectItem).
//
// Names and paths are the storage's: a path is "~" and the entry names
// from the class directory down ("~HuxWindow~MAIN~OK").
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxWindow.hpp"

class HuxBitmapData;
class HuxBrowseItem;
class HuxData;
class HuxDesignerPersistence;
class HuxFileSystem;
class HuxTreeList;

// The browser's keys: Delete (key down) is its logical event 1108.
extern const HuxEventMapStruct browserKeyMap[];

class HuxBrowser : public HuxWindow {
 public:
  static constexpr int32_t kDeleteEvent = 1108;
  // The storage entries never shown, compared over the prefix's length:
  // the support objects, the application data, every object's own record
  // and data objects that kept their automatic name. Ends with null.
  static const char* const hiddenEntryPrefixes[];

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
  // items, or 0 when the root shows only "Empty".
  int32_t FillLevel(HuxBrowseItem* item);
  // Shows a newly stored object: its item when its parent is expanded, the
  // collapsed parent, or the class folder; null when nothing could be shown.
  HuxWindowObject* AddItem(const char* path, const char* className, uint8_t expandable);
  void AddObjectItem(HuxWindowObject* object, uint8_t expandable);
  void AddDataItem(HuxData* data, uint8_t expandable);
  // The item of a path ("~HuxWindow~MAIN~OK"), or null: each name is looked
  // up among the children of the item before it.
  HuxBrowseItem* FindItem(const char* path);
  // Expands the items on the way, selects the last and scrolls it into view;
  // nothing when a name on the way is missing.
  void SelectItem(const char* path);

  // The browser's keys first (Delete), then the window's.
  static int32_t MapClassEvent(HuxWindowObject* object, HuxEventStruct& event);
  // Delete (1108) deletes the object of the current item; every other event
  // is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;

 private:
  void Place();
  // A class folder: sorted, expandable, with the folder pictures.
  HuxBrowseItem* NewFolder(const char* name);
  // The item "Empty" at the root, the only one there.
  bool ShowsEmpty();
  // The item reached from the root by the names of the path ("~" first or
  // not), each among the children of the one before; expanding each on the
  // way when asked. Null when a name is missing.
  HuxBrowseItem* Walk(const char* path, bool expand);
  void DeleteCurrentObject();
  // The shown rows into the test log.
  void ShowRows();
};
