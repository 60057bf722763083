// The MDI window: the settings a parent keeps, its palette and the styles
// of its native windows.
#include "objects/HuxMDIWindow.hpp"

#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

// The background takes the system's colour for the kind (-3, filled in by
// MapSystemColors).
const HuxPaletteMapStruct HuxMDIWindow::mdiPaletteMap[] = {
    {2, 0, HuxPaletteRow(-3, -3, 0, 2)},
    {0, 0, HuxPaletteStruct()},
};

HuxMDIWindow::HuxMDIWindow(int32_t left, int32_t top, int32_t width, int32_t height, int32_t type)
    : HuxWindow(left, top, width, height), mdiType(type) {}

HuxWindowObject* HuxMDIWindow::Duplicate() const { return new HuxMDIWindow(*this); }

// An MDI window is its own root even when it has a parent.
HuxWindowObject* HuxMDIWindow::GetRootWindow() { return this; }

const HuxPaletteStruct* HuxMDIWindow::MapPalette(uint16_t type, uint16_t state) {
  if (const HuxPaletteStruct* own = SearchPaletteMap(mdiPaletteMap, type, state)) return own;
  return HuxWindow::MapPalette(type, state);
}

uint8_t HuxMDIWindow::SetAcceptDrop(uint8_t flag) {
  // A window that is no child clears the flag and answers 0, whatever was asked for.
  return IsChild() ? HuxWindowObject::SetAcceptDrop(flag) : (acceptDrop = 0);
}

int32_t HuxMDIWindow::SetSelectionType(int32_t type) {
  return IsChild() ? HuxWindow::SetSelectionType(type) : (selectionType = 0);
}

// ---------------------------------------------------------------- native styles

namespace {
// What a support object of this number adds to the two native windows: title parts go to the
// frame, scroll bars to the client window.
struct SupportStyle {
  int16_t numberID;
  uint32_t frameStyle;
  uint32_t clientStyle;
};
// The border is not here: it depends on whether the window can be sized.
constexpr SupportStyle kSupportStyles[] = {
    {HUX_VERTICAL_SCROLL, 0, HUX_WS_VSCROLL}, {HUX_HORIZONTAL_SCROLL, 0, HUX_WS_HSCROLL},
    {HUX_NUMID_TITLE, HUX_WS_CAPTION, 0},     {HUX_NUMID_SYSTEM, HUX_WS_SYSMENU, 0},
    {HUX_NUMID_MINIMIZE, HUX_WS_MINIMIZEBOX, 0}, {HUX_NUMID_MAXIMIZE, HUX_WS_MAXIMIZEBOX, 0},
};
}  // namespace

// Goes through the support objects first, since the later steps look at the styles they left. A
// sizeable window without a parent that has a border and a title object gets the thick frame and
// the caption, so neither the plain border nor the popup style is added. One that is bordered but
// has no support objects gets the plain border and the popup style.
HuxFrameStyles HuxComputeMDIStyles(HuxMDIWindow& window) {
  HuxFrameStyles styles;
  styles.frameNeeded = true;
  styles.frameStyle = HUX_WS_CLIPCHILDREN | HUX_WS_CLIPSIBLINGS;
  styles.clientStyle = HUX_WS_CHILD | HUX_WS_VISIBLE;
  for (HuxWindowObject* support : window.SupportObjects()) {
    if (support->ownOSWindow) continue;
    if (support->numberID == HUX_NUMID_BORDER)
      styles.frameStyle |= window.sizeable ? HUX_WS_THICKFRAME : HUX_WS_BORDER;
    for (const SupportStyle& row : kSupportStyles)
      if (row.numberID == support->numberID) {
        styles.frameStyle |= row.frameStyle;
        styles.clientStyle |= row.clientStyle;
      }
  }
  // Fills in only for a border that no support object has brought; a window with a parent gets the
  // client edge instead of a plain line.
  if (window.bordered && !(styles.frameStyle & (HUX_WS_BORDER | HUX_WS_THICKFRAME))) {
    if (window.parent != nullptr)
      styles.extendedStyle |= HUX_WS_EX_CLIENTEDGE;
    else
      styles.frameStyle |= HUX_WS_BORDER;
  }
  // The whole mask is compared because the system's caption style is two bits, one of them the
  // border's: a border alone must not pass for a title.
  if (window.parent == nullptr && (styles.frameStyle & HUX_WS_CAPTION) != HUX_WS_CAPTION)
    styles.frameStyle |= HUX_WS_POPUP;
  if (window.maximized) styles.frameStyle |= HUX_WS_MAXIMIZE;
  if (window.minimized) styles.frameStyle |= HUX_WS_MINIMIZE;
  return styles;
}
