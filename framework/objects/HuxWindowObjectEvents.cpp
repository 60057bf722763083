// The window object's event operation: the rows every object handles the
// same on every platform. The edit-mode rows are in ...Editing.cpp.
#include <string>

#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "objects/HuxDragRules.hpp"
#include "objects/HuxHelpStub.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
// The action of the window object's event map.
constexpr int32_t kAction = 1002;

// Only keyboard and mouse events are diverted in edit mode; other events still reach
// HandleObjectEvent, so an object being edited goes on sizing, redrawing and releasing its window
// as usual.
bool IsInput(const HuxEventStruct& event) {
  int32_t category = ClassifyEvent(event, 0);
  return category == HUX_KEYBOARD_DEVICE || category == HUX_MOUSE_DEVICE;
}
}  // namespace

// Payload order is coordinate type, left, top, right, bottom. The redraw events built in
// ReleaseNativeWindow and SetOwnOSWindow pass their values in this order, so both ends must change
// together.
HuxRegionStruct HuxWindowObject::PayloadRegion(const HuxEventStruct& event) {
  HuxRegionStruct region;
  region.coordinateType = event.payload.values[0];
  region.left = event.payload.values[1];
  region.top = event.payload.values[2];
  region.right = event.payload.values[3];
  region.bottom = event.payload.values[4];
  return region;
}

int32_t HuxWindowObject::HandleEvent(HuxEventStruct& event) {
  // MapClassEvent also fills in the event's raw code, modifiers and position when it is a native
  // message, so HandleEditEvent gets converted input.
  if (editMode && IsInput(event)) return HandleEditEvent(event, MapClassEvent(this, event));
  return HandleObjectEvent(event);
}

// A handled event is mostly answered with its own code and an unknown one with -2. The user
// function, native message and drag rows pass on the answer of the method they call.
int32_t HuxWindowObject::HandleObjectEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  if (code == 1) return HandleOSEvent(event);
  // This is a range test, so any code numbered between these two goes to HandleDragDrop and never
  // reaches the switch.
  if (code >= S_DROP_DEFAULT && code <= S_DRAG_MOVE) return HandleDragDrop(event);
  switch (code) {
    case kAction:
    case S_OBJECT_LEAVING:
    case S_OBJECT_ENTERED:
      // The answer goes back unchanged because NotifyFocus reads it for S_OBJECT_LEAVING: 0 or 12
      // lets the focus go, anything else keeps it here.
      return (this->*userFunctionDispatcher)(event, code);
    case S_POINTER_ENTERED:
    case S_POINTER_LEFT:
      if ((quickTip != nullptr || helpObjectTip != nullptr) && rootWindowManager != nullptr &&
          rootWindowManager->focus && windowObjectEventManager != nullptr)
        windowObjectEventManager->DispatchEvent(event, HUX_HELP_TIPS_DEVICE);
      return code;
    case S_FOCUS_GAINED:
      focus = 1;
      return code;
    case S_FOCUS_LOST:
      focus = 0;
      return code;
    case S_COMPUTE_SIZE:
      // A region type of 0 keeps the region as set; other types take the owner's client region.
      // The test against this keeps the window manager, which would be its own owner when it has
      // no parent, from asking itself.
      if (regionType != 0) {
        HuxWindowObject* owner = parent != nullptr ? parent : rootWindowManager;
        if (owner != nullptr && owner != this) region = owner->GetClientRegion(this);
      }
      return code;
    case S_SET_REGION:
      region = PayloadRegion(event);
      if (osHandle != nullptr) {
        // S_COMPUTE_SIZE may replace the region just set, so ApplyRegion comes last and moves the
        // window once, to the final place. Without a native window the region waits in its given
        // units until PrepareObject converts it.
        ConvertRegion(region, 2);
        SendSelf(S_COMPUTE_SIZE);
        ApplyRegion();
      }
      return code;
    case S_HELP:
      ShowHelp();
      return code;
    case S_REDISPLAY_REGION:
    case S_REDISPLAY:
      if (osHandle != nullptr && IsAutomaticUpdate(this, 1)) {
        // Only an own window can be invalidated whole. In a shared window that would repaint the
        // parent and its other children too, so the object's area is converted to native window
        // coordinates first.
        if (ownOSWindow && code == S_REDISPLAY) {
          InvalidateOSRegion(nullptr);
        } else {
          HuxRegionStruct area = code == S_REDISPLAY ? region : PayloadRegion(event);
          area = ToOSRegion(this, &area);
          InvalidateOSRegion(&area);
        }
      }
      return code;
    case S_REDISPLAY_DATA:
      if (osHandle == nullptr || !IsAutomaticUpdate(this, 1)) return code;
      if (osDraw && ownOSWindow) {
        // The system draws it: the whole window is redrawn at once.
        SendSelf(S_REDISPLAY);
        UpdateOSWindow();
      } else {
        Draw(event, code);
      }
      return code;
    case S_RELEASE_NATIVE_WINDOW:
      return ReleaseNativeWindow();
    case S_ATTACH_NATIVE_WINDOW:
      AttachOSWindow();
      return code;
    case S_NATIVE_WINDOW_GONE:
      // Only the object's state is cleared here; destroying the window is ReleaseNativeWindow's
      // work. The pointer object is reset so that it does not go on naming an object without a
      // window.
      osHandle = nullptr;
      focus = 0;
      if (huxPointerObjects.pointerObject == this) huxPointerObjects.pointerObject = nullptr;
      return code;
    case S_MAKE_NATIVE_WINDOW:
      return MakeNativeWindow();
    case S_PREPARE_OBJECT:
      return PrepareObject();
    default:
      return -2;
  }
}

int32_t HuxWindowObject::ReleaseNativeWindow() {
  if (osHandle != nullptr) {
    // The focus is given up while the handle still exists. A refusal does not stop the release,
    // since S_NATIVE_WINDOW_GONE clears the focus flag in any case.
    if (focus) NotifyFocus(nullptr, 0);
    if (ownOSWindow) {
      DestroyOSWindow();
    } else if (parent != nullptr) {
      // A shared window stays open, so the parent is asked to repaint the place this object
      // covered.
      HuxEventStruct redraw(S_REDISPLAY_REGION, 0u, region.coordinateType, region.left, region.top,
                            region.right, region.bottom);
      parent->HandleEvent(redraw);
    }
  }
  SendSelf(S_NATIVE_WINDOW_GONE);
  return S_RELEASE_NATIVE_WINDOW;
}

// The object counts as hidden while it is built, and SetVisible restores the saved flag at the
// end. Attaching must come before ApplyRegion, which does nothing without a handle.
int32_t HuxWindowObject::MakeNativeWindow() {
  uint8_t shown = visible;
  visible = 0;
  SendSelf(S_PREPARE_OBJECT);
  SendSelf(S_ATTACH_NATIVE_WINDOW);
  SendSelf(S_COMPUTE_SIZE);
  ApplyRegion();
  SetVisible(shown);
  return S_MAKE_NATIVE_WINDOW;
}

int32_t HuxWindowObject::PrepareObject() {
  ConvertRegion(region, 2);
  // Forgetting the last applied region keeps ApplyRegion from skipping the first placement as
  // unchanged.
  previousRegion = UnsetRegion();
  if (parent != nullptr) {
    HuxWindowObject* root = GetRootWindow();
    // The root's own number is the counter for its descendants: at 5, the next unnumbered object
    // gets 5 and the root goes to 6. An object with a number, such as one read from a record,
    // keeps it.
    if (numberID == 0 && root != this) numberID = root->numberID++;
    NameIfUnnamed();
  }
  return S_PREPARE_OBJECT;
}

// The topic of the nearest help context from the object up; the index
// when none has one.
int32_t HuxWindowObject::ShowHelp() {
  if (globalHelpSystem == nullptr) return 0;
  for (HuxWindowObject* object = this; object != nullptr; object = object->parent)
    if (object->helpContext != nullptr) return globalHelpSystem->ShowTopic(object->helpContext);
  return globalHelpSystem->ShowTopic(nullptr);
}

// The drag object is the window manager's; the answer changes it and shows
// the pointer image of a drag that goes on.
int32_t HuxWindowObject::HandleDragDrop(HuxEventStruct& event) {
  // The answer, not the incoming code, decides what changes; answers without a case leave the drag
  // object and the pointer image alone.
  int32_t answer = HuxDragDropAnswer(*this, event, huxPointerObjects.dragObject);
  switch (answer) {
    case S_BEGIN_DRAG:
      huxPointerObjects.dragObject = this;
      break;
    case S_END_DRAG:
      huxPointerObjects.dragObject = nullptr;
      break;
    case S_DRAG_MOVE:
      HuxSetPointerImage(HUX_POINTER_DRAG_MOVE);
      break;
    case S_DRAG_COPY:
      HuxSetPointerImage(HUX_POINTER_DRAG_COPY);
      break;
    default:
      break;
  }
  return answer;
}
