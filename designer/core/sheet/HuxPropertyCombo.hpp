// The choice editor of a property row: a view-only combo box whose drop-down
// list holds one flat, left-justified button per choice, in list order, each
// with a copy of the choice's text and the choice's value. Its child-list
// operations act on the drop-down list, as the combo box's do.
#pragma once

#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxComboBox.hpp"

class HuxPropertyCombo : public HuxComboBox {
 public:
  // A null list, or one that starts with its end, gives no choices (the
  // edited object may add them when the editor is prepared).
  explicit HuxPropertyCombo(const PropertyChoice* choices);
  HuxPropertyCombo(const HuxPropertyCombo& source) = default;
  HuxPropertyCombo& operator=(const HuxPropertyCombo&) = delete;

  HuxWindowObject* Duplicate() const override;
  // A choice's button, as the list holds them.
  static HuxWindowObject* MakeChoice(const char* text, int32_t value);
};
