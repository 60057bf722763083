// The headless native half of the button: the window object's, with the
// text measured by the display.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxDisplay.hpp"

// Hands each native hook of the button to the window object's version, so a headless button adds
// no behaviour there; only the text measurement does work of its own, through the global display.
uint8_t HuxButton::SetSelected(uint8_t flag) { return HuxWindowObject::SetSelected(flag); }
int32_t HuxButton::UpdatePalette(uint16_t type, uint16_t state) { return HuxWindowObject::UpdatePalette(type, state); }
int32_t HuxButton::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxButton::CreateOSWindow() { return HuxWindowObject::CreateOSWindow(); }
int32_t HuxButton::UpdateListItem() {
  HuxWindowObject::UpdateListItem();
  return 0;
}
void HuxButton::ShowDefaultStyle() {}

HuxRegionStruct HuxButton::MeasureText() {
  HuxRegionStruct box;
  box.coordinateType = 2;
  // Without text or display the box goes back with -1 here, the same corner a measured size of 0
  // gives.
  box.right = box.bottom = -1;
  if (stringData == nullptr || globalDisplay == nullptr) return box;
  HuxRegionStruct size = globalDisplay->GetTextSize(stringData->text, -1);
  box.right = size.right - 1;
  box.bottom = size.bottom - 1;
  return box;
}
