/*
 * Translates between list items and the system's list box and combo box: notification codes become
 * one shared enum, an item becomes the text of its entry, and unset palette colours become system
 * colours. The functions keep no state between calls. HuxFillListColors picks colour numbers by
 * entry type and selection, and Filled uses each only where the palette has no colour yet.
 */
#include "objects/HuxListControl.hpp"

#include <cstring>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int16_t kComboBoxID = 1008;
constexpr uint16_t kSelectedState = 8;
constexpr int8_t kLiteralColor = -3;
constexpr int32_t kUnset = -1;
// The system's colour numbers of windows and highlighted entries.
constexpr int32_t kWindow = 5;
constexpr int32_t kWindowText = 8;
constexpr int32_t kHighlight = 13;
constexpr int32_t kHighlightText = 14;

// The palette is packed: its literals are read and written by value.
int32_t Filled(int8_t index, int32_t literal, int32_t systemColor) {
  // Both marks are needed: index -3 with literal -1 takes the system colour, while index -3 with
  // any other literal keeps that literal.
  return index == kLiteralColor && literal == kUnset ? static_cast<int32_t>(HuxGetSystemColor(systemColor)) : literal;
}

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
  // The codes overlap, so the control has to be known: 3 is a cancelled selection for a list box
  // but kOther for a combo box.
  return comboBox ? ComboBoxNotice(code) : ListBoxNotice(code);
}

std::string HuxListEntryText(HuxWindowObject& item) {
  const char* text = item.GetText();
  if (text == nullptr) return std::string();
  // strlen counts bytes, so a hidden "abc" gives "***" and a multi-byte character gives several
  // stars.
  return item.HidesText() ? std::string(std::strlen(text), '*') : std::string(text);
}

bool HuxShownInComboBox(const HuxWindowObject& item) {
  const HuxWindowObject* list = item.parent;
  if (list == nullptr) return false;
  if (list->IsA(kComboBoxID)) return true;
  return list->parent != nullptr && list->parent->IsA(kComboBoxID);
}

bool HuxFillListColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  const bool selected = (state & kSelectedState) != 0;
  const int32_t background = selected ? kHighlight : kWindow;
  int32_t foreground;
  // Type 2 gets one colour number for both sides: 13 and 13 when selected, 5 and 5 otherwise.
  if (type == 2) foreground = background;
  else if (type == 4 || type == 8) foreground = selected ? kHighlightText : kWindowText;
  else return false;
  palette.rgbForeground = Filled(palette.colorForeground, palette.rgbForeground, foreground);
  palette.rgbBackground = Filled(palette.colorBackground, palette.rgbBackground, background);
  return true;
}
