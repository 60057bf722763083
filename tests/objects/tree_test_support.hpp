// Helpers for the tree tests: items by name, one fixed tree, and the
// visible order as a line of names.
#pragma once

#include <memory>
#include <string>

#include "../foundation/i18n_test_support.hpp"
#include "objects/HuxTreeItem.hpp"
#include "objects/HuxTreeList.hpp"
#include "objects_test_support.hpp"

namespace treetest {

// An item whose text and stringID are the name; expandable items may be
// expanded.
inline HuxTreeItem* Item(const char* text, bool expandable = false) {
  auto* item = new HuxTreeItem(nullptr, nullptr, text);
  if (text != nullptr) item->SetStringID(text);
  item->SetExpandable(expandable);
  return item;
}

inline HuxTreeItem* Child(HuxWindow& parent, const char* text, bool expandable = false) {
  auto* item = Item(text, expandable);
  parent.Add(item);
  return item;
}

inline std::string NameOf(HuxTreeItem* item) {
  if (item == nullptr) return "-";
  return item->GetText() != nullptr ? item->GetText() : "(none)";
}

// The names met from the first item by the walk, separated by spaces.
inline std::string Walk(HuxTreeList& list, HuxTreeItem* (HuxTreeItem::*next)()) {
  std::string names;
  for (HuxTreeItem* item = list.GetFirstItem(); item != nullptr; item = (item->*next)())
    names += (names.empty() ? "" : " ") + NameOf(item);
  return names;
}

inline std::string Visible(HuxTreeList& list) { return Walk(list, &HuxTreeItem::GetNextVisibleItem); }

inline HuxTreeItem* Find(HuxTreeList& list, const char* name) {
  HuxWindowObject* found = list.FindByStringID(name);
  return found != nullptr && found->IsA(HuxTreeItem::classID) ? static_cast<HuxTreeItem*>(found) : nullptr;
}

// Item texts start the internationalisation service; the release at the
// end also takes the class glyphs.
class TreeTest : public objecttest::ObjectTest {
 protected:
  void TearDown() override {
    held.reset();
    i18ntest::ResetI18n();
  }

  // A expanded (A1, A2 collapsed holding A2a, A3 expanded holding A3a), B,
  // C collapsed holding C1. Visible: A A1 A2 A3 A3a B C.
  void BuildFixedTree() {
    HuxTreeItem* a = Child(list, "A", true);
    Child(*a, "A1");
    Child(*Child(*a, "A2", true), "A2a");
    HuxTreeItem* a3 = Child(*a, "A3", true);
    Child(*a3, "A3a");
    a3->SetExpanded(1);
    a->SetExpanded(1);
    Child(list, "B");
    Child(*Child(list, "C", true), "C1");
  }
  // A client area of the height in pixels, 100 wide.
  void SetClientHeight(int32_t height) {
    list.clientRegion.left = list.clientRegion.top = 0;
    list.clientRegion.right = 99;
    list.clientRegion.bottom = height - 1;
  }
  HuxTreeItem* At(const char* name) { return Find(list, name); }

  std::unique_ptr<HuxTreeList> held = std::make_unique<HuxTreeList>(0, 0, 20, 10);
  HuxTreeList& list = *held;
};

}  // namespace treetest
