// Edit mode: a designed object's input becomes the designer's requests, the
// pointer shows which edge a press would move, and a press runs the modal
// move-or-size loop whose outline follows the pointer.
#include "foundation/HuxEventManager.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPointerObjects.hpp"
#include "objects/HuxPointerTracking.hpp"
#include "objects/HuxWindowObject.hpp"

namespace {
constexpr int32_t kPixel = 2;
// Logical input events of the window object's event map.
constexpr int32_t kPointerMoved = 1001;
constexpr int32_t kAction = 1002;
constexpr int32_t kPrimaryPressed = 1003;
constexpr int32_t kSecondaryPressed = 1006;
constexpr int32_t kDoubleClicked = 1012;

// Answers that end a modal loop and must reach the caller.
bool EndsTheProgram(int32_t answer) { return answer == S_EXIT || answer == -3; }

HuxPositionStruct PayloadPosition(const HuxEventStruct& event) {
  HuxPositionStruct position;
  position.coordinateType = event.payload.values[0];
  position.column = event.payload.values[1];
  position.line = event.payload.values[2];
  return position;
}

int32_t Width(const HuxRegionStruct& r) { return r.right - r.left + 1; }
int32_t Height(const HuxRegionStruct& r) { return r.bottom - r.top + 1; }
}  // namespace

int32_t HuxWindowObject::HandleEditEvent(HuxEventStruct& event, int32_t logical) {
  // Each request is a copy of the event, handled by the object itself,
  // where the design-time object answers it.
  auto request = [&](const HuxEventStruct& from, int32_t code, uint32_t rawCode, bool withObject) {
    HuxEventStruct designer = from;
    designer.type = code;
    designer.rawCode = rawCode;
    designer.text = nullptr;  // the text stays with the event it came in
    if (withObject) designer.SetPayloadPointer(this);
    return HandleEvent(designer);
  };
  const auto classID = static_cast<uint32_t>(GetClassID());
  switch (logical) {
    case kPointerMoved:
      ShowPointerZone(event);
      return logical;
    case kPrimaryPressed: {
      const HuxEventStruct start = event;
      SetFocus(1);
      ShowPointerZone(event);
      HuxNativeHandle window = event.type == 1 ? event.message.window : nullptr;
      if (window != nullptr) SetOSCapture(window);
      int32_t answer = TrackMoveSize(event);
      if (window != nullptr) ReleaseOSCapture();
      request(start, D_EDIT, classID, true);
      request(start, D_PLACE_OBJECT, start.rawCode, false);
      return EndsTheProgram(answer) ? answer : logical;
    }
    case kSecondaryPressed:
      request(event, D_PLACE_OBJECT, event.rawCode, false);
      return logical;
    case kAction:
    case kDoubleClicked:
      request(event, D_OBJECT_ACTION, classID, true);
      return logical;
    default:
      return PassToClassProcedure(event);
  }
}

HuxPositionStruct HuxWindowObject::PointerInOSWindow(const HuxEventStruct& event) {
  HuxPositionStruct pixels;
  if (OSPointerPosition(event, pixels)) return pixels;
  return ToOSPosition(this, PayloadPosition(event));
}

void HuxWindowObject::ShowPointerZone(const HuxEventStruct& event) {
  if (windowObjectEventManager == nullptr) return;
  HuxRegionStruct own = region;
  ConvertRegion(own, kPixel);
  HuxPositionStruct at = PointerInOSWindow(event);
  HuxSetPointerImage(HuxPointerZone(at.column, at.line, Width(own), Height(own)));
}

int32_t HuxWindowObject::PassToWindowManager(HuxEventStruct& event) {
  if (rootWindowManager != nullptr) return rootWindowManager->HandleEvent(event);
  if (event.type == 1) DispatchOSMessage(event);
  return -2;
}

int32_t HuxWindowObject::TrackMoveSize(HuxEventStruct& event) {
  HuxEventManager* events = windowObjectEventManager;
  HuxDisplay* display = globalDisplay;
  if (events == nullptr || display == nullptr || osHandle == nullptr) return event.type;
  HuxRegionStruct pixels = region;
  ConvertRegion(pixels, kPixel);
  HuxMoveSizeTracker tracker(PointerInOSWindow(event), pixels, GetOSWindowOutline(), coordinateType);
  auto frames = [&](const HuxRegionStruct* shown, const HuxRegionStruct* removed) {
    BeginDraw();
    display->DrawXorFrames(shown, removed);
    FinishDraw();
  };
  // The outline on the screen: the release may move the outline without
  // drawing it, and only what was drawn may be removed.
  HuxRegionStruct shown = tracker.Outline();
  frames(&shown, nullptr);
  while (!tracker.Finished()) {
    HuxEventStruct next;
    // Headless nothing waits: an empty queue ends the loop as a release would.
    if (events->Get(next, 0) != 0) break;
    int32_t mapped = MapClassEvent(this, next);
    switch (tracker.Feed(next, mapped, PointerInOSWindow(next))) {
      case HuxMoveSizeTracker::Action::Redraw:
        frames(&tracker.Outline(), &shown);
        shown = tracker.Outline();
        break;
      case HuxMoveSizeTracker::Action::Repaint:
        frames(nullptr, &shown);
        tracker.Answered(PassToWindowManager(next));
        frames(&shown, nullptr);
        break;
      case HuxMoveSizeTracker::Action::PassOn:
        tracker.Answered(PassToWindowManager(next));
        break;
      default:
        break;
    }
    // The system tells a lost capture to the window directly, not through
    // the queue: no release would ever come.
    if (!HoldsOSCapture()) break;
  }
  frames(nullptr, &shown);
  HuxRegionStruct moved = tracker.NewRegion();
  if (moved != pixels) {
    HuxEventStruct place(S_SET_REGION, 0u, moved.coordinateType, moved.left, moved.top, moved.right, moved.bottom);
    HandleEvent(place);
  }
  return tracker.Answer();
}
