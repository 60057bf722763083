// What the native half of the string field asks, decided the same on every
// platform: the styles of its edit control, the keys it keeps, and what a
// variable-name field makes of a typed or pasted space.
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxString.hpp"

namespace {
constexpr uint32_t kDisabledStyle = 0x08000000u;  // WS_DISABLED
constexpr char kNameSpace = '_';

// Virtual-key codes.
constexpr uint32_t kBack = 0x08;
constexpr uint32_t kTab = 0x09;
constexpr uint32_t kReturn = 0x0D;
constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kDown = 0x28;
constexpr uint32_t kInsert = 0x2D;
constexpr uint32_t kDelete = 0x2E;

struct KeyRange {
  uint32_t first;
  uint32_t last;
};
// The keys a field consumes once its control has passed them on: digits,
// letters, the numeric keypad, Space to Down (the caret keys) and Backspace.
constexpr KeyRange kKeptKeys[] = {
    {'0', '9'}, {'A', 'Z'}, {0x60, 0x6F}, {kSpace, kDown}, {kBack, kBack},
};
}  // namespace

HuxStringStyles HuxString::CreationStyles(uint8_t systemDraws3D) {
  HuxStringStyles styles;
  styles.style = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS | HUX_ES_AUTOHSCROLL;
  if (IsDisabled(this, 1) && !editMode) styles.style |= kDisabledStyle;
  if (visible) styles.style |= HUX_WS_VISIBLE;
  if (!osDraw) return styles;
  if (bordered) {
    if (systemDraws3D) styles.extendedStyle |= HUX_WS_EX_CLIENTEDGE;
    else styles.style |= HUX_WS_BORDER;
  }
  if (password) styles.style |= HUX_ES_PASSWORD;
  if (upperCase) styles.style |= HUX_ES_UPPERCASE;
  else if (lowerCase) styles.style |= HUX_ES_LOWERCASE;
  // Only a multi-line control justifies its text.
  if (hzJustify == kRight) styles.style |= HUX_ES_RIGHT | HUX_ES_MULTILINE;
  else if (hzJustify == kCentre) styles.style |= HUX_ES_CENTER | HUX_ES_MULTILINE;
  if (viewOnly) styles.style |= HUX_ES_READONLY;
  return styles;
}

HuxFieldKey HuxString::KeyRole(uint32_t virtualKey) {
  if (virtualKey == kReturn) return HuxFieldKey::kAction;
  if (virtualKey == kTab) return HuxFieldKey::kNavigate;
  for (const KeyRange& range : kKeptKeys)
    if (virtualKey >= range.first && virtualKey <= range.last) return HuxFieldKey::kKept;
  return HuxFieldKey::kPassed;
}

uint8_t HuxString::CopiesOut(uint32_t virtualKey, bool control, bool shift) {
  if (control && (virtualKey == 'C' || virtualKey == 'X' || virtualKey == kInsert)) return 1;
  return shift && !control && virtualKey == kDelete;
}

char HuxString::VariableNameChar(char character) { return character == ' ' ? kNameSpace : character; }

std::string HuxString::VariableNamePaste(const std::string& text, int32_t room) {
  std::string pasted = room >= 0 && text.size() > static_cast<size_t>(room) ? text.substr(0, room) : text;
  for (char& c : pasted) c = VariableNameChar(c);
  return pasted;
}

int32_t HuxString::PasteRoom(int32_t maxLength, int32_t length) {
  if (maxLength < 0) return -1;
  return maxLength > length ? maxLength - length : 0;
}
