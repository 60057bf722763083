/*
 * Builds the style bits for a window or a dialog by starting from fixed clipping and child bits
 * and adding those each support object calls for. Scroll bars go to the client style, the other
 * parts to the frame. The window's own border is settled only after that loop, because it depends
 * on the frame bits collected so far. The placement bits follow last, since they test whether the
 * caption is complete. Nothing is created here; the caller gets the finished bits.
 */
#include "objects/HuxFrameStyles.hpp"

#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"

namespace {
// The border of a window that cannot be sized.
void AddFixedBorder(HuxFrameStyles& styles, int32_t platformKind) {
  if (platformKind == 2 || platformKind == 3)
    styles.extendedStyle |= HUX_WS_EX_DLGMODALFRAME;
  else
    styles.frameStyle |= HUX_WS_BORDER;
}

void AddSupportStyle(HuxFrameStyles& styles, const HuxWindow& window, int16_t numberID, int32_t platformKind) {
  switch (numberID) {
    case HUX_NUMID_BORDER:
      // One border object gives either a sizing frame or a fixed border, never both.
      if (window.sizeable)
        styles.frameStyle |= HUX_WS_THICKFRAME;
      else
        AddFixedBorder(styles, platformKind);
      break;
    case HUX_NUMID_MAXIMIZE:
      if (window.sizeable) styles.frameStyle |= HUX_WS_MAXIMIZEBOX;
      break;
    case HUX_NUMID_MINIMIZE:
      styles.frameStyle |= HUX_WS_MINIMIZEBOX;
      break;
    case HUX_NUMID_SYSTEM:
      styles.frameStyle |= HUX_WS_SYSMENU;
      break;
    case HUX_NUMID_TITLE:
      styles.frameStyle |= HUX_WS_CAPTION;
      break;
    case HUX_HORIZONTAL_SCROLL:
      styles.clientStyle |= HUX_WS_HSCROLL;
      break;
    case HUX_VERTICAL_SCROLL:
      styles.clientStyle |= HUX_WS_VSCROLL;
      break;
    default:
      break;
  }
}

// A top-level window without a whole caption pops up; a child is a child.
void AddPlacementStyles(HuxFrameStyles& styles, const HuxWindow& window) {
  // The caption is two bits, border 0x00800000 and dialog frame 0x00400000, so the whole mask is
  // compared. A window with only a plain border would pass a simple non-zero test and wrongly miss
  // the popup style.
  if (window.parent == nullptr && (styles.frameStyle & HUX_WS_CAPTION) != HUX_WS_CAPTION)
    styles.frameStyle |= HUX_WS_POPUP;
  if (window.visible) styles.frameStyle |= HUX_WS_VISIBLE;
  if (window.parent != nullptr) styles.frameStyle |= HUX_WS_CHILD;
}
}  // namespace

HuxFrameStyles HuxComputeFrameStyles(HuxWindow& window, int32_t platformKind, bool systemDraws3D) {
  HuxFrameStyles styles;
  styles.frameStyle = HUX_WS_CLIPSIBLINGS | HUX_WS_CLIPCHILDREN;
  styles.clientStyle = HUX_WS_CHILD | HUX_WS_VISIBLE;
  styles.frameNeeded = window.parent == nullptr;
  for (HuxWindowObject* support : window.SupportObjects()) {
    // A support object with its own native window draws itself, so it adds no style bit but forces
    // a separate frame to hold it beside the client window.
    if (support->ownOSWindow)
      styles.frameNeeded = true;
    else
      AddSupportStyle(styles, window, support->numberID, platformKind);
  }
  // A plain HUX_WS_BORDER from a fixed border does not count as framed. On kinds 0 and 1 a child
  // window may therefore get the client edge as well when the system draws in 3D.
  const bool framed = (styles.frameStyle & HUX_WS_THICKFRAME) != 0 ||
                      (styles.extendedStyle & HUX_WS_EX_DLGMODALFRAME) != 0;
  if (window.bordered && !framed && (window.supportObjects.first != nullptr || window.osDraw)) {
    if (window.parent != nullptr && systemDraws3D)
      styles.extendedStyle |= HUX_WS_EX_CLIENTEDGE;
    else
      styles.frameStyle |= HUX_WS_BORDER;
  }
  AddPlacementStyles(styles, window);
  if (window.maximized) styles.frameStyle |= HUX_WS_MAXIMIZE;
  if (window.minimized) styles.frameStyle |= HUX_WS_MINIMIZE;
  return styles;
}

HuxFrameStyles HuxComputeDialogStyles(HuxWindow& window) {
  HuxFrameStyles styles;
  styles.frameNeeded = true;
  styles.frameStyle = HUX_WS_CLIPSIBLINGS | HUX_WS_CLIPCHILDREN;
  styles.clientStyle = HUX_WS_CHILD | HUX_WS_VISIBLE;
  styles.extendedStyle = HUX_WS_EX_DLGMODALFRAME;
  for (HuxWindowObject* support : window.SupportObjects()) {
    // The frame is needed in any case here, so such an object is simply passed over.
    if (support->ownOSWindow) continue;
    switch (support->numberID) {
      case HUX_NUMID_BORDER: styles.frameStyle |= HUX_WS_DLGFRAME; break;
      case HUX_NUMID_SYSTEM: styles.frameStyle |= HUX_WS_SYSMENU; break;
      case HUX_NUMID_TITLE: styles.frameStyle |= HUX_WS_CAPTION; break;
      case HUX_HORIZONTAL_SCROLL: styles.clientStyle |= HUX_WS_HSCROLL; break;
      case HUX_VERTICAL_SCROLL: styles.clientStyle |= HUX_WS_VSCROLL; break;
      default: break;
    }
  }
  // The border is added only when the dialog frame bit is absent. Both bits together equal
  // HUX_WS_CAPTION, so a dialog without a title would otherwise gain a caption and lose its popup
  // style.
  if (window.bordered && !(styles.frameStyle & HUX_WS_DLGFRAME)) styles.frameStyle |= HUX_WS_BORDER;
  AddPlacementStyles(styles, window);
  return styles;
}
