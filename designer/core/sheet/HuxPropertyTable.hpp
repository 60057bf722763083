// One page of the property sheet: the rows of one page number and their
// value slots. For now a page keeps only whether it is enabled; its rows,
// editors and drawing come with the sheet's pages.
#pragma once

#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxPropertyTable : public HuxWindow {
 public:
  uint8_t enabled = 1;

  HuxPropertyTable();
  // A disabled page shows its values embossed, gives no editors and applies
  // nothing.
  void SetEnabled(uint8_t flag);
  // The row's value asked of the edited object again (P_GET); index -1: the
  // first row of that property ID.
  void FetchValue(int16_t propertyID, int32_t index);
  // The row's editor becomes one of that class, made anew and redrawn.
  void SetEditorType(int16_t propertyID, int16_t editorType);
};
