// The two system list controls the framework's lists show their items in:
// the list box (HuxVtList, HuxHzList) and the combo box's drop-down list
// (HuxComboBox). They take the same requests under different message
// numbers and tell the same changes under different notification codes, so
// one native piece of code drives both through this table. The numbers are
// the system's own (checked against its headers in the Windows build).
#pragma once

#include <cstdint>
#include <string>

class HuxWindowObject;
struct HuxPaletteStruct;

struct HuxListMessages {
  uint32_t insertString;   // wParam index (-1 at the end), lParam text or item data
  uint32_t deleteString;   // wParam index
  uint32_t resetContent;
  uint32_t setCurrent;     // wParam index (-1 for none)
  uint32_t getCurrent;     // answers the index, -1 for none

  static const HuxListMessages listBox;
  static const HuxListMessages comboBox;
};

inline constexpr HuxListMessages HuxListMessages::listBox = {
    0x0181,  // LB_INSERTSTRING
    0x0182,  // LB_DELETESTRING
    0x0184,  // LB_RESETCONTENT
    0x0186,  // LB_SETCURSEL
    0x0188,  // LB_GETCURSEL
};

inline constexpr HuxListMessages HuxListMessages::comboBox = {
    0x014A,  // CB_INSERTSTRING
    0x0144,  // CB_DELETESTRING
    0x014B,  // CB_RESETCONTENT
    0x014E,  // CB_SETCURSEL
    0x0147,  // CB_GETCURSEL
};

// What a notification of either control means to the list that shows it.
enum class HuxListNotice {
  kOther,
  kSelectionChange,  // the user changed the selection
  kSelectionCancel,  // the list box's selection was cancelled (read like a change)
  kDoubleClick,
  kDropDown,         // the combo box's list opens
  kCloseUp,          // and closes
};

// The notification code (the high word of WM_COMMAND's wParam) of the list
// box, or of the combo box when comboBox is set.
HuxListNotice HuxClassifyListNotice(bool comboBox, uint16_t code);

// The text an item shows as its entry: its own, or one '*' for each
// character of a text it hides (a password field); empty for none.
std::string HuxListEntryText(HuxWindowObject& item);
// Whether the entry of the item lies in a combo box's drop-down: its list
// is the combo box's embedded list, which shares the combo box's control.
bool HuxShownInComboBox(const HuxWindowObject& item);

// The system colours of a list's entries, filled where the palette leaves
// them unset (index -3, literal -1): the background (type 2) in the window
// colour, the text (types 4 and 8) in the window's text colour on it; a
// selected entry (state bit 8) in the highlight colours. False for another
// type, which the window's mapping fills.
bool HuxFillListColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state);
