// Automatic sorting, the same for a tree list and a tree item: switched on,
// the text compare goes to the whole subtree and everything is sorted;
// switched off, only the object's own text compare goes (its items keep
// theirs, so items added below them are still sorted).
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

template <class Tree>
uint8_t HuxSetTreeAutoSort(Tree& tree, uint8_t flag) {
  if (flag == tree.autoSort) return tree.autoSort;
  tree.autoSort = flag;
  if (flag) {
    tree.SetCompareFunction(&HuxWindow::CompareByText);
    tree.Sort();
  } else if (tree.compareFunction == &HuxWindow::CompareByText) {
    tree.HuxList::SetCompareFunction(nullptr);
  }
  return tree.autoSort;
}
