// One item of the object browser: an entry of the document's storage, named
// by the entry, with the class recorded for it. A derived class name is
// shown after the text as "<name>", and the picture is the one of the
// framework class it stands for. A double click opens the object for
// editing (LoadObject, HuxBrowseLoading.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "objects/HuxTreeItem.hpp"

class HuxBitmapData;
class HuxBrowser;
class HuxStringData;

class HuxBrowseItem : public HuxTreeItem {
 public:
  std::string className;    // empty: a folder, a plain entry or "Empty"
  std::string derivedName;  // the class name when it is a derived one and the item expandable
  HuxBrowser* browser;

  // An item of the entry: its text and stringID the name.
  HuxBrowseItem(HuxBrowser* browser, const char* name, const char* className);
  // An item over an existing text (the item "Empty").
  HuxBrowseItem(HuxBrowser* browser, HuxStringData* text, const char* className);
  HuxBrowseItem(const HuxBrowseItem&) = delete;
  HuxBrowseItem& operator=(const HuxBrowseItem&) = delete;
  ~HuxBrowseItem() override;

  // The class name, its derived name and its picture ("<class>16"). Null
  // and the empty name both mean none.
  void SetClassName(const char* name);
  uint8_t SetExpandable(uint8_t flag) override;
  // Expanding reads the item's level; collapsing drops it.
  uint8_t SetExpanded(uint8_t flag) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;

  // "~" and the name of each item from the root down to this one.
  std::string GetPath();
  // Makes the item's directory the storage's current one; answers its depth
  // (0 for a root item), or -1 when a directory on the way is not there.
  int32_t ChangeToDirectory();
  // The user function of every item: a double click (1012) opens the
  // object; answers 0.
  static int32_t LoadObject(HuxWindowObject* item, HuxEventStruct& event, int32_t code);

  // The item above this one; null for a root item.
  HuxBrowseItem* ParentItem() const;
  // The class name resolved through the browser's class map (the framework
  // class a derived name stands for); empty without a class name.
  std::string ResolvedClassName() const;
  // The resolved class name is one of the names.
  bool IsOfClass(std::initializer_list<const char*> names) const;
  // Both pictures; an item on the screen is taken out and added again at
  // its place, so that the tree takes them and draws them.
  void SetPictures(HuxBitmapData* normal, HuxBitmapData* selected);
  // The shared bitmap of that name from the data manager; null when there
  // is none.
  static HuxBitmapData* FindPicture(const std::string& name);

 private:
  void DropSubItems();
};
