/*
 * Decides when a press turns into a drag, which code the held keys ask for and whether a target
 * takes it. HuxDragPressed stores the starting point in the platform state, and HuxDragBegins
 * measures later moves against it and uses the pending mark up. During the drag HuxDragOver picks
 * the code and sends it to the target as an event, reading -1 as a refusal. HuxDragDropAnswer
 * works out such an answer and, for an accepted drop, carries the text across.
 */
#include "objects/HuxDragRules.hpp"

#include <cstdlib>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr uint32_t kShiftKey = 0x04;  // MK_SHIFT
constexpr uint32_t kCtrlKey = 0x08;   // MK_CONTROL
constexpr int32_t kRefused = -1;

bool IsSelfOrAncestorOf(HuxWindowObject& object, HuxWindowObject* dragObject) {
  for (HuxWindowObject* o = dragObject; o != nullptr; o = o->parent)
    if (o == &object) return true;
  return false;
}

// The dragged object's text goes to the target; a move leaves the source
// empty. Nothing leaves an object that hides its text.
void CarryText(HuxWindowObject& target, HuxWindowObject& source, bool move) {
  if (source.HidesText()) return;
  const char* text = source.GetText();
  if (text == nullptr || *text == '\0') return;
  // The target is set first because the text was obtained from the source, which a move empties
  // next.
  target.SetText(text);
  if (move) source.SetText("");
}
}  // namespace

bool HuxDragStarted(int32_t startX, int32_t startY, int32_t x, int32_t y) {
  return std::abs(x - startX) >= HUX_DRAG_DISTANCE || std::abs(y - startY) >= HUX_DRAG_DISTANCE;
}

void HuxDragPressed(HuxPlatformState& state, int32_t x, int32_t y) {
  state.dragPending = 1;
  state.dragStartX = static_cast<int16_t>(x);
  state.dragStartY = static_cast<int16_t>(y);
}

bool HuxDragBegins(HuxPlatformState& state, int32_t x, int32_t y) {
  // A move that is still too short leaves the drag pending, so distance adds up from the press:
  // from (10,10), (13,13) is not enough but (14,10) is.
  if (!state.dragPending || !HuxDragStarted(state.dragStartX, state.dragStartY, x, y)) return false;
  state.dragPending = 0;
  return true;
}

HuxDragCodes HuxDragCodesFor(uint32_t keys, HuxWindowObject& dragObject) {
  bool shift = (keys & kShiftKey) != 0;
  bool ctrl = (keys & kCtrlKey) != 0;
  // Each test wants its exact key combination, so Shift and Ctrl on an object that cannot be
  // linked give the default pair, not a move.
  if (shift && ctrl && dragObject.IsLinkDraggable()) return {S_DRAG_LINK, S_DROP_LINK};
  if (shift && !ctrl && dragObject.IsMoveDraggable()) return {S_DRAG_MOVE, S_DROP_MOVE};
  if (ctrl && !shift && dragObject.IsCopyDraggable()) return {S_DRAG_COPY, S_DROP_COPY};
  return {S_DRAG_DEFAULT, S_DROP_DEFAULT};
}

int32_t HuxResolveDragCode(int32_t code, HuxWindowObject& dragObject) {
  if (code != S_DRAG_DEFAULT && code != S_DROP_DEFAULT) return code;
  bool drag = code == S_DRAG_DEFAULT;
  if (dragObject.IsMoveDraggable()) return drag ? S_DRAG_MOVE : S_DROP_MOVE;
  if (dragObject.IsCopyDraggable()) return drag ? S_DRAG_COPY : S_DROP_COPY;
  return kRefused;
}

int32_t HuxDragDropAnswer(HuxWindowObject& object, const HuxEventStruct& event, HuxWindowObject* dragObject) {
  int32_t code = event.type;
  // An object that takes no drops still answers when it, or something inside it, is being dragged.
  if (code != S_BEGIN_DRAG && !object.acceptDrop && !IsSelfOrAncestorOf(object, dragObject)) return kRefused;
  if (code == S_BEGIN_DRAG) return object.HidesText() ? kRefused : code;
  if (code == S_END_DRAG) return code;
  if (dragObject == nullptr) return kRefused;
  int32_t resolved = HuxResolveDragCode(code, *dragObject);
  // Drag codes are answered before the disabled and same-object tests, which therefore stop only
  // drops.
  if (resolved == S_DRAG_MOVE || resolved == S_DRAG_COPY) return resolved;
  if (resolved != S_DROP_MOVE && resolved != S_DROP_COPY) return kRefused;
  // Dropping an object on itself must be refused: a move would set its text and then empty it.
  if (HuxWindowObject::IsDisabled(&object, 1) || &object == dragObject) return kRefused;
  CarryText(object, *dragObject, resolved == S_DROP_MOVE);
  return resolved;
}

int32_t HuxDragOver(HuxWindowObject* target, HuxWindowObject& source, bool release, uint32_t keys,
                    HuxWindowObject& dragObject, int32_t x, int32_t y) {
  // Only a move shows the refused pointer here; a release over an unsuitable target sends no event
  // and leaves the image alone.
  if (target == nullptr || (!target->acceptDrop && target != &source))
    return release ? 0 : HUX_POINTER_DROP_REFUSED;
  HuxDragCodes codes = HuxDragCodesFor(keys, dragObject);
  HuxEventStruct event(release ? codes.drop : codes.drag, 0u, 2, x, y);
  return target->HandleEvent(event) == kRefused ? HUX_POINTER_DROP_REFUSED : 0;
}

HuxWindowObject* HuxDropTargetObject(const void* procedure, const void* frameworkProcedure, intptr_t userData) {
  // The null test matters because two null procedures would otherwise compare equal and the user
  // data be taken for an object.
  if (procedure == nullptr || procedure != frameworkProcedure) return nullptr;
  return reinterpret_cast<HuxWindowObject*>(userData);
}
