/*
 * Turns device events into showing or hiding the system caret, and keeps the state and image code
 * last set. The blink time is shared by the whole class.
 */
#include "objects/HuxCursor.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxDeviceServices.hpp"

HUX_DEFINE_CLASS(HuxCursor, HuxDevice, 3001, "HuxCursor")

int32_t HuxCursor::caretBlinkTime = 0;

HuxCursor::HuxCursor(int32_t initialState, int32_t code)
    : HuxDevice(HUX_CARET_DEVICE, initialState), imageCode(code) {
  SetStringID(className);
  SetNumberID(classID);
  // Replaces the shared time for existing carets too.
  caretBlinkTime = static_cast<int32_t>(HuxGetCaretBlinkTime());
}

int32_t HuxCursor::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case S_DEVICE_STATE: return state;
    case S_DEVICE_ON:
    case S_DEVICE_OFF:
      state = event.type;
      HuxShowCaret(event.type == S_DEVICE_ON);
      break;
    // The event type is itself the image code, which is only stored here.
    case -3101:
    case -3100: SetImage(event.type); break;
    default: break;
  }
  // Unhandled events are answered with their own type as well.
  return event.type;
}

void HuxCursor::Poll() {}

int32_t HuxCursor::SetImage(int32_t code) { return imageCode = code; }

int32_t HuxCursor::SetCaretBlinkRate(int32_t milliseconds) {
  caretBlinkTime = milliseconds;
  HuxSetCaretBlinkTime(static_cast<uint32_t>(milliseconds));
  return caretBlinkTime;
}
