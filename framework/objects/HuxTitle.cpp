/*
 * Runs a window's title as a decoration button whose number, string ID and unpressed state are set
 * on construction and again after reading, so that a stored record cannot change them. The text
 * goes out through UpdateListItem, called here once the base class has handled the attaching of a
 * native window. Colours come from the title's own palette map alone.
 */
#include "objects/HuxTitle.hpp"

#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxSupportObjectIDs.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxTitle, HuxDecorationButton, 17, "HuxTitle", 2)

namespace {
HuxPaletteStruct TitleRow() {
  HuxPaletteStruct p;
  p.lineStyle = p.fillPattern = -2;
  p.colorForeground = p.colorBackground = p.monoForeground = p.monoBackground = -3;
  p.font = -2;
  p.rgbForeground = p.rgbBackground = 0;
  return p;
}
}  // namespace

// One row for every type: the caption's colours are the system's.
const HuxPaletteMapStruct HuxTitle::titlePaletteMap[] = {
    {-1, 0, TitleRow()},
    {0, 0, HuxPaletteStruct()},
};

HuxTitle::HuxTitle(HuxStringData* text) : HuxDecorationButton(decorationLook, text) { PinTitle(); }

// A null text becomes an empty string data, whereas the other constructor passes a null string
// data on.
HuxTitle::HuxTitle(const char* text) : HuxTitle(new HuxStringData(text != nullptr ? text : "")) {}

void HuxTitle::FinishReading(HuxObjectPersistence*) {
  PinButtonSettings(decorationLook);
  PinTitle();
}

void HuxTitle::PinTitle() {
  ClearBitmapData();
  pressed = 0;
  numberID = HUX_NUMID_TITLE;
  SetStringID("HUX_NUMID_TITLE");
}

HuxWindowObject* HuxTitle::Duplicate() const { return new HuxTitle(*this); }

int32_t HuxTitle::HandleEvent(HuxEventStruct& event) {
  const int32_t answer = HuxDecorationButton::HandleEvent(event);
  if (event.type == S_ATTACH_NATIVE_WINDOW) UpdateListItem();
  return answer;
}

// The data passed in is neither kept nor deleted here, so it stays the caller's.
HuxBitmapData* HuxTitle::SetBitmapData(HuxBitmapData*) {
  ClearBitmapData();
  return nullptr;
}

const HuxPaletteStruct* HuxTitle::MapPalette(uint16_t type, uint16_t state) {
  return SearchPaletteMap(titlePaletteMap, type, state);
}
