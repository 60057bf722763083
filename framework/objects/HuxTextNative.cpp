// What the native half of the text asks, decided the same on every
// platform: the styles of its edit control and the keys it consumes.
#include "objects/HuxFrameStyles.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxText.hpp"

namespace {
constexpr uint32_t kDisabledStyle = 0x08000000u;  // WS_DISABLED
constexpr int32_t kConsumed = 0;
constexpr int32_t kNotTaken = -2;
}  // namespace

// The scroll bars are the support objects of their reserved numbers.
HuxStringStyles HuxText::CreationStyles(uint8_t systemDraws3D) {
  HuxStringStyles styles;
  styles.style = HUX_WS_CHILD | HUX_WS_CLIPSIBLINGS | HUX_ES_MULTILINE | HUX_ES_AUTOVSCROLL | HUX_ES_WANTRETURN;
  if (IsDisabled(this, 1) && !editMode) styles.style |= kDisabledStyle;
  if (visible) styles.style |= HUX_WS_VISIBLE;
  for (HuxWindowObject* bar : SupportObjects()) {
    if (bar->numberID == HUX_HORIZONTAL_SCROLL) styles.style |= HUX_WS_HSCROLL;
    if (bar->numberID == HUX_VERTICAL_SCROLL) styles.style |= HUX_WS_VSCROLL;
  }
  if (!osDraw) return styles;
  if (bordered) {
    if (systemDraws3D) styles.extendedStyle |= HUX_WS_EX_CLIENTEDGE;
    else styles.style |= HUX_WS_BORDER;
  }
  if (!wordWrap) styles.style |= HUX_ES_AUTOHSCROLL;
  if (hzJustify == kRight) styles.style |= HUX_ES_RIGHT;
  else if (hzJustify == kCentre) styles.style |= HUX_ES_CENTER;
  if (viewOnly) styles.style |= HUX_ES_READONLY;
  return styles;
}

// The string field's list of kept keys decides: a printable character
// code alone would swallow F1 ('p') and the other function keys.
int32_t HuxText::KeyAnswer(uint32_t virtualKey, int32_t answer) {
  if (answer != kNotTaken) return answer;
  return HuxString::KeyRole(virtualKey) == HuxFieldKey::kKept ? kConsumed : kNotTaken;
}
