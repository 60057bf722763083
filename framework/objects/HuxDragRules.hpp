// The rules of drag and drop between window objects, the same on every
// platform: when a press becomes a drag, which drag and drop codes the
// keys held ask for, how a target answers them, and which native window
// may be a target at all. The Windows half follows the pointer and calls
// these; the window manager keeps the object being dragged.
//
// An object that hides its text (a password field) is never dragged and
// gives no text to a drop, so its text cannot be carried out of it.
#pragma once

#include <cstdint>

#include "foundation/HuxEvent.hpp"
#include "objects/HuxPlatformState.hpp"

class HuxWindowObject;

// Pixels the pointer must move on either axis after the press.
constexpr int32_t HUX_DRAG_DISTANCE = 4;

// True when the pointer has moved far enough from the press to drag.
bool HuxDragStarted(int32_t startX, int32_t startY, int32_t x, int32_t y);

// A button went down on a draggable object at (x, y) (client pixels): a
// drag is pending from there.
void HuxDragPressed(HuxPlatformState& state, int32_t x, int32_t y);
// The pointer moved to (x, y): true once, when a pending drag has moved far
// enough; the drag is no longer pending then.
bool HuxDragBegins(HuxPlatformState& state, int32_t x, int32_t y);

struct HuxDragCodes {
  int32_t drag;  // while the pointer moves
  int32_t drop;  // when the button is released
};
// By MK_SHIFT (4) and MK_CONTROL (8) of a mouse message's key word and what
// the dragged object allows: Shift and Ctrl link, Shift moves, Ctrl copies;
// anything else is the default pair.
HuxDragCodes HuxDragCodesFor(uint32_t keys, HuxWindowObject& dragObject);

// A default drag or drop code as the move or copy the dragged object
// allows (move first), -1 when it allows neither; other codes unchanged.
int32_t HuxResolveDragCode(int32_t code, HuxWindowObject& dragObject);

// The answer of an object to a drag or drop event (S_DROP_DEFAULT to
// S_DRAG_MOVE) while dragObject (null for none) is dragged: the code,
// resolved, or -1 when refused. A drop that is taken moves or copies the
// dragged object's text into the object.
int32_t HuxDragDropAnswer(HuxWindowObject& object, const HuxEventStruct& event, HuxWindowObject* dragObject);

// The pointer moved (release false) or a button was released over target
// during a drag of dragObject, started in source; keys as for
// HuxDragCodesFor, (x, y) the pointer in the target's client pixels. A
// target that accepts drops, or the source itself, is given the drag or drop
// event; null stands for no object under the pointer. Answers the pointer
// image to show: drop refused for a refusal or, on a move, for no suitable
// target; 0 to leave the image alone.
int32_t HuxDragOver(HuxWindowObject* target, HuxWindowObject& source, bool release, uint32_t keys,
                    HuxWindowObject& dragObject, int32_t x, int32_t y);

// The object of a native window under the pointer: only a window whose
// procedure is the framework's carries an object in its user data; any
// other window's user data belongs to someone else.
HuxWindowObject* HuxDropTargetObject(const void* procedure, const void* frameworkProcedure, intptr_t userData);
