#include "objects/HuxListControl.hpp"

#include <cstring>

#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int16_t kComboBoxID = 1008;

// LBN_SELCHANGE 1, LBN_DBLCLK 2, LBN_SELCANCEL 3.
HuxListNotice ListBoxNotice(uint16_t code) {
  switch (code) {
    case 1: return HuxListNotice::kSelectionChange;
    case 2: return HuxListNotice::kDoubleClick;
    case 3: return HuxListNotice::kSelectionCancel;
    default: return HuxListNotice::kOther;
  }
}

// CBN_SELCHANGE 1, CBN_DBLCLK 2, CBN_DROPDOWN 7, CBN_CLOSEUP 8.
HuxListNotice ComboBoxNotice(uint16_t code) {
  switch (code) {
    case 1: return HuxListNotice::kSelectionChange;
    case 2: return HuxListNotice::kDoubleClick;
    case 7: return HuxListNotice::kDropDown;
    case 8: return HuxListNotice::kCloseUp;
    default: return HuxListNotice::kOther;
  }
}
}  // namespace

HuxListNotice HuxClassifyListNotice(bool comboBox, uint16_t code) {
  return comboBox ? ComboBoxNotice(code) : ListBoxNotice(code);
}

std::string HuxListEntryText(HuxWindowObject& item) {
  const char* text = item.GetText();
  if (text == nullptr) return std::string();
  return item.HidesText() ? std::string(std::strlen(text), '*') : std::string(text);
}

bool HuxShownInComboBox(const HuxWindowObject& item) {
  const HuxWindowObject* list = item.parent;
  if (list == nullptr) return false;
  if (list->IsA(kComboBoxID)) return true;
  return !list->ownOSWindow && list->parent != nullptr && list->parent->IsA(kComboBoxID);
}
