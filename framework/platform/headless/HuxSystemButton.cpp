// The headless half of the system button: the frame handle borrowed like
// every decoration's; no system menu to fill.
#include "objects/HuxSystemButton.hpp"

int32_t HuxSystemButton::HandleEvent(HuxEventStruct& event) {
  if (event.type == S_PREPARE_OBJECT) return menu.HandleEvent(event);
  HuxDecorationButton::HandleEvent(event);
  return event.type == S_ATTACH_NATIVE_WINDOW || event.type == S_NATIVE_WINDOW_GONE ? event.type : -2;
}
