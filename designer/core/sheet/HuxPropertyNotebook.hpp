// The property sheet's notebook: its pages stand by descending page number
// (a page's number is that of its table, the page's first child), whatever
// order they are added in, and it leaves a row of cells below itself for
// the sheet's Apply and Undo buttons.
#pragma once

#include <cstdint>

#include "objects/HuxNotebook.hpp"

class HuxPropertyTable;

class HuxPropertyNotebook : public HuxNotebook {
 public:
  // Fills the space it is given (region type 2), without a border.
  HuxPropertyNotebook();

  // The position is not used: the page goes before the first page whose
  // number is not higher than its own, else at the end.
  HuxWindowObject* Add(HuxWindowObject* page, HuxWindowObject* position = nullptr) override;
  int32_t HandleEvent(HuxEventStruct& event) override;

  // The table of the first page of that number; null for none.
  HuxPropertyTable* FindPage(int16_t pageNumber);
  // The table of a page (its first child); null when it has none.
  static HuxPropertyTable* TableOf(HuxWindowObject* page);
  // A page's number: its table's; -1 for a page without one.
  static int32_t PageNumberOf(HuxWindowObject* page);
};
