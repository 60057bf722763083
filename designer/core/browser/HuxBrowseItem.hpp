// One item of the object browser: an entry of the document's storage, named
// by the entry, with the class recorded for it. A derived class name is
// shown after the text as "<name>", and the picture is the one of the
// framework class it stands for. A double click opens the object for
// editing (LoadObject).
#pragma once

#include <cstdint>
#include <string>

#include "objects/HuxTreeItem.hpp"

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

  // The class name, its derived name and its picture ("<class>16").
  void SetClassName(const char* name);
  uint8_t SetExpandable(uint8_t flag) override;
  // Expanding reads the item's level; collapsing drops it.
  uint8_t SetExpanded(uint8_t flag) override;
  int32_t Draw(HuxEventStruct& event, int32_t code) override;

  // "~" and the name of each item from the root down to this one.
  std::string GetPath();
  // Makes the item's directory the storage's current one; answers its depth
  // (0 for a root item).
  int32_t ChangeToDirectory();
  // The user function of every item: a double click (1012) opens the
  // object; answers 0.
  static int32_t LoadObject(HuxWindowObject* item, HuxEventStruct& event, int32_t code);
};
