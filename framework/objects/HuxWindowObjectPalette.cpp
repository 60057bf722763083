// The object's own palette data, the colour and font setters over it, and
// the system's colours and font it takes.
#include <initializer_list>

#include "foundation/HuxPaletteData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPaletteRows.hpp"
#include "objects/HuxSystemColors.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int16_t kBackgroundType = 2;
constexpr int16_t kTextType = 8;
constexpr int16_t kTextState = 32;
constexpr uint16_t kEnabledActive = 33;
}  // namespace

int32_t HuxWindowObject::SetPaletteData(HuxPaletteData* data) {
  HuxPaletteData* old = paletteData;
  if (old != nullptr) {
    old->RemoveObserver(this, PaletteChanged);
    if (old != data) HuxData::DeleteIfUnused(old);
  }
  paletteData = data;
  if (data != nullptr) data->AddObserver(this, PaletteChanged, 3);
  return UpdatePalette(0xFFFF, 0xFFFF);
}

int32_t HuxWindowObject::PaletteChanged(void* object, int32_t kind) {
  if (kind == 2) return static_cast<HuxWindowObject*>(object)->UpdatePalette(0xFFFF, 0xFFFF);
  return kind == 1 ? 0 : 1;
}

// A native window the system draws takes the font of the text palette;
// it is not redrawn while the font changes.
int32_t HuxWindowObject::UpdatePalette(uint16_t, uint16_t) {
  if (osHandle == nullptr) return 0;
  if (ownOSWindow && osDraw) {
    const HuxPaletteStruct text = ResolvePalette(kTextType, kEnabledActive);
    SetOSRedraw(0);
    SetOSFont(HuxDisplay::fontTable.Handle(text.font));
    if (automaticUpdate && visible) SetOSRedraw(1);
  }
  SendSelf(S_REDISPLAY);
  return 0;
}

void HuxWindowObject::MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) {
  HuxFillSystemColors(palette, type, state);
}

int8_t HuxWindowObject::SetBackgroundColor(int8_t color, int8_t monochrome) {
  if (KeepPinned(HuxSetting::backgroundColor, color)) return color;  // answered, nothing stored
  HuxChangePaletteRow(*this, kBackgroundType, 0, [&](HuxPaletteStruct& p) {
    p.colorBackground = color;
    p.monoBackground = monochrome;
  });
  return color;
}

int8_t HuxWindowObject::SetTextColor(int8_t color, int8_t monochrome) {
  if (KeepPinned(HuxSetting::textColor, color)) return color;  // answered, nothing stored
  HuxChangePaletteRow(*this, kTextType, kTextState, [&](HuxPaletteStruct& p) {
    p.colorForeground = color;
    p.monoForeground = monochrome;
  });
  return color;
}

int8_t HuxWindowObject::SetFont(int8_t font) {
  if (KeepPinned(HuxSetting::font, font)) return font;  // answered, nothing stored
  for (int16_t state : {kTextState, int16_t{0}})
    HuxChangePaletteRow(*this, kTextType, state, [&](HuxPaletteStruct& p) { p.font = font; });
  return font;
}
