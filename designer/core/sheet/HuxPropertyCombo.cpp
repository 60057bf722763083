/*
 * Builds the drop-down list once, at construction, as a scroll bar followed by one button per
 * choice. HuxPropertyRecord later selects a button by its text or value and reads the selected one
 * back.
 */
#include "core/sheet/HuxPropertyCombo.hpp"

#include "objects/HuxButton.hpp"
#include "objects/HuxScrollBar.hpp"

HuxPropertyCombo::HuxPropertyCombo(const PropertyChoice* choices) : HuxComboBox(0, 0, 20, 3) {
  SetViewOnly(1);
  Add(new HuxScrollBar(HuxScrollBar::kVertical));
  // The list ends at the first choice with a null text.
  for (const PropertyChoice* choice = choices; choice != nullptr && choice->text != nullptr; ++choice)
    Add(MakeChoice(choice->text, choice->value));
}

HuxWindowObject* HuxPropertyCombo::Duplicate() const { return new HuxPropertyCombo(*this); }

HuxWindowObject* HuxPropertyCombo::MakeChoice(const char* text, int32_t value) {
  auto* button = new HuxButton(0, 0, 0, 1, text, nullptr, HuxButton::kFlat);
  button->SetHzJustify(0);
  button->SetAutoSize(0);
  button->SetValue(value);
  return button;
}
