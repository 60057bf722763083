// The one fixed-size record every event travels in. It is copied whole into
// and out of the event queue, so its layout is fixed: every field is four
// bytes wide on the 32-bit targets and follows the previous one directly.
#pragma once

#include <cstddef>
#include <cstdint>

class HuxWindow;
class HuxWindowObject;

// The platform's message record as it is delivered (the 32-bit Windows MSG).
struct HuxNativeMessage {
  void* window;
  uint32_t message;
  uint32_t wParam;
  int32_t lParam;
  uint32_t time;
  int32_t x;  // pointer position when the message was posted
  int32_t y;
};
static_assert(sizeof(HuxNativeMessage) == 28, "native message is the 28-byte MSG");

// 20 bytes whose form the event type decides: a region (coordinate type,
// left, top, right, bottom), a position (coordinate type, column, line), five
// scroll values, or an object pointer in the first 32 bits.
union HuxEventPayload {
  uint8_t bytes[20];
  int32_t values[5];
  void* pointer;
};
static_assert(sizeof(HuxEventPayload) == 20, "payload is 20 bytes");

struct HuxEventStruct {
  int32_t type = 0;
  HuxNativeMessage message{};
  uint32_t rawCode = 0;    // key code or mouse state
  uint32_t modifiers = 0;  // modifier state of an input event
  HuxWindow* targetWindow = nullptr;
  HuxWindowObject* routeObject = nullptr;
  char* text = nullptr;  // heap text travelling with the event; owned by its receiver
  HuxEventPayload payload{};

  // None of the constructors allocates. Fields a form does not name are
  // cleared, so a record never carries stale bytes through the queue.
  HuxEventStruct() = default;
  HuxEventStruct(int32_t type, uint32_t rawCode);
  // Plain integer raw codes (the usual literal 0) would otherwise be
  // ambiguous with the native-message form.
  HuxEventStruct(int32_t type, int rawCode) : HuxEventStruct(type, static_cast<uint32_t>(rawCode)) {}
  // The message is copied when the pointer is not null.
  HuxEventStruct(int32_t type, const HuxNativeMessage* nativeMessage);
  // The payload opens with the 32-bit value followed by the 8-bit value.
  HuxEventStruct(int32_t type, uint32_t rawCode, int32_t value, uint8_t byteValue);
  // A position: coordinate type, column, line.
  HuxEventStruct(int32_t type, uint32_t rawCode, int32_t coordinateType, int32_t column,
                 int32_t line);
  // Five values in order: a region (coordinate type, left, top, right,
  // bottom) or the five scroll values.
  HuxEventStruct(int32_t type, uint32_t rawCode, int32_t value0, int32_t value1, int32_t value2,
                 int32_t value3, int32_t value4);

  void SetPayloadPointer(void* pointer) { payload.pointer = pointer; }
  void* GetPayloadPointer() const { return payload.pointer; }
};

static_assert(sizeof(HuxEventStruct) == 72, "event record is 72 bytes");
static_assert(offsetof(HuxEventStruct, message) == 4, "record layout");
static_assert(offsetof(HuxEventStruct, rawCode) == 32, "record layout");
static_assert(offsetof(HuxEventStruct, modifiers) == 36, "record layout");
static_assert(offsetof(HuxEventStruct, targetWindow) == 40, "record layout");
static_assert(offsetof(HuxEventStruct, routeObject) == 44, "record layout");
static_assert(offsetof(HuxEventStruct, text) == 48, "record layout");
static_assert(offsetof(HuxEventStruct, payload) == 52, "record layout");

// The category of an event: 10 keyboard, 30 mouse, -2999 system event, 100
// logical input event, 0 otherwise. code is the logical code an event map
// produced for the event (0 when none), so a mapped event classifies by it.
int32_t ClassifyEvent(const HuxEventStruct& event, int32_t code);
