// The window manager's record of the object under the pointer, the object
// being dragged and the help bar; the window manager's fields of those names
// are this record, and the window objects and the pointer-leave poll read
// and change it here.
//
// The pointer object changes on every pointer move over another object; it
// is told S_POINTER_LEFT when the pointer moves on to another object, leaves
// through a non-client area, or is found elsewhere by the pointer-leave poll.
// An object is forgotten here when its native window goes or the object
// itself is destroyed, so the record never names a dead object.
#pragma once

#include "foundation/HuxEvent.hpp"

class HuxWindowObject;

struct HuxPointerObjects {
  HuxWindowObject* pointerObject = nullptr;
  HuxWindowObject* dragObject = nullptr;
  HuxWindowObject* helpObject = nullptr;  // the object that shows help-object tips
};

extern HuxPointerObjects huxPointerObjects;

// The pointer moved over the object: when it was not the pointer object it
// becomes it, the previous one is told S_POINTER_LEFT and the object
// S_POINTER_ENTERED (copies of the event). Answers true when it entered.
bool HuxPointerMovedOver(HuxWindowObject& object, const HuxEventStruct& event);

// The pointer left the pointer object, when there is one: it is told
// S_POINTER_LEFT (a copy of the event) and forgotten.
void HuxPointerLeft(const HuxEventStruct& event);

// One tick of the pointer-leave poll: stillOver says whether the window
// under the pointer is the pointer object's or one inside it. Answers true
// when the timer goes on running; false when it is to be stopped, after the
// pointer object (if any) has been told it was left.
bool HuxPointerLeavePollTick(bool stillOver);

// The object goes: it is neither pointer object, drag object nor help bar
// any more.
void HuxForgetPointerObject(const HuxWindowObject* object);

// The mouse image for the pointer (HUX_POINTER_... codes) goes to the mouse
// device, when there is an event manager.
constexpr int32_t HUX_POINTER_ARROW = -3200;
constexpr int32_t HUX_POINTER_DROP_REFUSED = -3213;
constexpr int32_t HUX_POINTER_DRAG_MOVE = -3215;
constexpr int32_t HUX_POINTER_DRAG_COPY = -3216;
void HuxSetPointerImage(int32_t image);

// Native half: framework/platform/HuxWindowObjectEvents.cpp (headless there
// are no timers). One message of the window manager's dispatch: when it is
// the pointer-leave timer's, the window under the pointer (the capture
// window, else the one at the cursor) is checked against the pointer
// object's, the poll ticks and a timer no longer needed is stopped; answers
// true then, false for any other message.
bool HuxPollPointerLeave(const HuxNativeMessage& message);
