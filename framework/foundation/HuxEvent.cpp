/*
 * Builds event records in their various payload forms and sorts events into broad categories. The
 * longer constructors delegate to the short one, which leaves the whole payload zeroed, and then
 * fill in the values they name. ClassifyEvent looks at raw input first and falls back on number
 * ranges.
 */
#include "foundation/HuxEvent.hpp"

#include "foundation/HuxInputCodes.hpp"

namespace {

bool IsSystemCode(int32_t code) { return code >= -2999 && code <= -1; }
bool IsLogicalCode(int32_t code) { return code >= 100 && code <= 9999; }

}  // namespace

HuxEventStruct::HuxEventStruct(int32_t eventType, uint32_t code)
    : type(eventType), rawCode(code) {}

HuxEventStruct::HuxEventStruct(int32_t eventType, const HuxNativeMessage* nativeMessage)
    : type(eventType) {
  // A null pointer leaves the message zeroed.
  if (nativeMessage != nullptr) message = *nativeMessage;
}

HuxEventStruct::HuxEventStruct(int32_t eventType, uint32_t code, int32_t value, uint8_t byteValue)
    : HuxEventStruct(eventType, code) {
  payload.values[0] = value;
  // Byte 4 lies directly behind the four bytes of values[0]; bytes 5 to 19 stay zero.
  payload.bytes[4] = byteValue;
}

HuxEventStruct::HuxEventStruct(int32_t eventType, uint32_t code, int32_t coordinateType,
                               int32_t column, int32_t line)
    : HuxEventStruct(eventType, code) {
  payload.values[0] = coordinateType;
  payload.values[1] = column;
  payload.values[2] = line;
}

HuxEventStruct::HuxEventStruct(int32_t eventType, uint32_t code, int32_t value0, int32_t value1,
                               int32_t value2, int32_t value3, int32_t value4)
    : HuxEventStruct(eventType, code) {
  payload.values[0] = value0;
  payload.values[1] = value1;
  payload.values[2] = value2;
  payload.values[3] = value3;
  payload.values[4] = value4;
}

// Raw keyboard and mouse events win over the code: type 10 with code 150 answers 10. A type 1
// message that is neither key nor mouse answers 100 with code 150, and 0 with code 0.
int32_t ClassifyEvent(const HuxEventStruct& event, int32_t code) {
  if (event.type == 1) {
    uint32_t number = event.message.message;
    if (number == HUX_MESSAGE_KEY_DOWN || number == HUX_MESSAGE_KEY_UP || number == HUX_MESSAGE_SYSTEM_KEY_DOWN || number == HUX_MESSAGE_SYSTEM_KEY_UP)
      return 10;
    if ((number >= HUX_MESSAGE_FIRST_MOUSE && number <= HUX_MESSAGE_LAST_MOUSE) ||
        (number >= HUX_MESSAGE_FIRST_NONCLIENT_MOUSE && number <= HUX_MESSAGE_LAST_NONCLIENT_MOUSE))
      return 30;
  } else if (event.type == 10 || event.type == 30) {
    return event.type;
  }
  // The system range is tested first, so type 200 with code -5 answers -2999. Types below -2999
  // lie outside it: -3500 with code 0 answers 0.
  if (IsSystemCode(event.type) || IsSystemCode(code)) return -2999;
  if (IsLogicalCode(event.type) || IsLogicalCode(code)) return 100;
  return 0;
}
