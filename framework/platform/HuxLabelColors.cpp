// The font and colours of a label's system control.
#include "platform/HuxLabelColors.hpp"

#include "objects/HuxDisplay.hpp"
#include "objects/HuxDisplayTables.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr uint16_t kTextType = 8;
constexpr uint16_t kEnabledActive = 33;
}  // namespace

// The object needs its native window by now, because the message goes straight to osHandle. The
// control does not take the font over, so the font table's handle has to outlive its use there.
void HuxGiveControlFont(HuxWindowObject& object) {
  const HuxPaletteStruct text = object.ResolvePalette(kTextType, kEnabledActive);
  SendMessageA(static_cast<HWND>(object.osHandle), WM_SETFONT,
               reinterpret_cast<WPARAM>(HuxDisplay::fontTable.Handle(text.font)), FALSE);
}

LRESULT HuxPaintLabelColors(HDC context, const HuxPaletteStruct& text, const HuxPaletteStruct& background) {
  // The window objects' own display goes before the global one; without either, the answer 0 hands
  // over no brush and leaves the context untouched.
  HuxDisplay* display = windowObjectDisplay != nullptr ? windowObjectDisplay : globalDisplay;
  if (display == nullptr) return 0;
  // The palette is selected before the colours are set, so that they are matched against it.
  if (display->colorPalette != nullptr) SelectPalette(context, static_cast<HPALETTE>(display->colorPalette), FALSE);
  ::SetTextColor(context, HuxDisplay::colorTable.ContextColorOf(text.colorForeground,
                                                                 static_cast<uint32_t>(text.rgbForeground)));
  ::SetBkColor(context, HuxDisplay::colorTable.ContextColorOf(background.colorBackground,
                                                               static_cast<uint32_t>(background.rgbBackground)));
  void* brush = display->AcquireBrush(background);
  display->ReleaseCachedObject(brush);
  return reinterpret_cast<LRESULT>(brush);
}
