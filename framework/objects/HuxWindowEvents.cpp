// The window's event operation: the requests a window answers for the
// objects it holds, and the rows that make, place and release its native
// windows and those of its objects.
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kHotKey = -120;
constexpr int32_t kNotTaken = -2;

void SendToEach(const HuxList& list, HuxEventStruct& event) {
  for (HuxWindowObject* object : HuxObjectRange<>(list)) object->HandleEvent(event);
}

// The scroll requests a window passes to its scrolling.
bool IsScrollCode(int32_t code) {
  return code == -300 || code == -301 || (code <= -304 && code >= -307) || code == -3506 || code == -3507;
}
}  // namespace

int32_t HuxWindow::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  if (IsScrollCode(code)) return Scroll(event);
  switch (code) {
    case 1:
      return HandleOSEvent(event);
    case S_MOVED:
      return Moved(event);
    case S_SIZED:
      return Resized(event);
    case S_QUERY_CLOSE:
      return locked ? -1 : 0;
    case S_REMOVE_CHILD:
      Subtract(static_cast<HuxWindowObject*>(event.GetPayloadPointer()));
      return code;
    case S_ADD_CHILD:
      Add(static_cast<HuxWindowObject*>(event.GetPayloadPointer()));
      return code;
    case S_SET_REGION:
      return SupportObjectPlaced(event);
    case kHotKey:
      return OfferHotKey(event);
    case S_RELEASE_NATIVE_WINDOW:
      return ReleaseNativeWindows(event);
    case S_ATTACH_NATIVE_WINDOW: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      EachObject([&](HuxWindowObject* object) { object->HandleEvent(event); });
      return answer;
    }
    case S_RESTORE:
      if (maximized)
        SetMaximized(0);
      else if (minimized)
        SetMinimized(0);
      return code;
    case S_NATIVE_WINDOW_GONE:
      // The window manager's help bar lets go of its window once the
      // manager exists; until then there is none. Support objects with a
      // window of their own lost it with the frame too.
      EachObject([&](HuxWindowObject* object) { object->HandleEvent(event); });
      return HuxWindowObject::HandleEvent(event);
    case S_REDISPLAY_DATA:
      SendToEach(*this, event);
      return code;
    case S_MAKE_NATIVE_WINDOW:
      return MakeNativeWindows(event);
    case S_PREPARE_OBJECT:
      return PrepareWindow(event);
    case S_MAXIMIZE:
      SetMaximized(1);
      return code;
    case S_MINIMIZE:
      SetMinimized(1);
      return code;
    default:
      return OrCurrentChild(HuxWindowObject::HandleEvent(event), event);
  }
}

// The children size themselves, the geometry manager arranges them, and
// then each takes its place.
int32_t HuxWindow::Resized(HuxEventStruct& event) {
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  SendToEach(*this, compute);
  for (HuxWindowObject* object : SupportObjects())
    if (object->numberID == HUX_NUMID_GEOMETRY) {
      HuxEventStruct arrange(S_COMPUTE_SIZE, 0);
      object->HandleEvent(arrange);
      break;
    }
  for (HuxWindowObject* child : Children()) child->ApplyRegion();
  return event.type;
}

HuxGeometryManager* HuxWindow::FindGeometryManager() {
  return FindSupportObject<HuxGeometryManager>(HUX_NUMID_GEOMETRY);
}

// A window drawn into its parent's window carries the children's windows
// along: the ones of their own are placed again, the others told.
int32_t HuxWindow::Moved(HuxEventStruct& event) {
  if (ownOSWindow) return event.type;
  for (HuxWindowObject* child : Children()) {
    if (child->ownOSWindow && child->osHandle != nullptr) {
      child->previousRegion = UnsetRegion();
      child->ApplyRegion();
    } else {
      child->HandleEvent(event);
    }
  }
  return event.type;
}

// A support object with a window of its own (a tool bar) that is placed
// makes the window that holds it lay out round it again. Any other placed
// window with a native window takes the region as its frame's new place and
// size: were the frame fitted round the old client area, a size set would be
// undone. SetRegion forgets the client area; the client window's notice of
// its new size brings it back, and a frame only moved keeps the one it had.
int32_t HuxWindow::SupportObjectPlaced(HuxEventStruct& event) {
  auto* holder = dynamic_cast<HuxWindow*>(parent);
  if (!supportObject || osHandle == nullptr || holder == nullptr) {
    if (osHandle == nullptr) return HuxWindowObject::HandleEvent(event);
    const HuxRegionStruct client = clientRegion;
    HuxWindow::SetRegion(PayloadRegion(event));
    const int32_t answer = HuxWindowObject::HandleEvent(event);
    if (clientRegion.right < clientRegion.left || clientRegion.bottom < clientRegion.top) clientRegion = client;
    return answer;
  }
  region = PayloadRegion(event);
  ConvertRegion(region, 2);
  holder->LayOutFrame();
  return event.type;
}

// A window holding the focus leaves the key to its focused object;
// otherwise the support objects and then the children are offered it until
// one takes it.
int32_t HuxWindow::OfferHotKey(HuxEventStruct& event) {
  if (focus) return kNotTaken;
  int32_t answer = kNotTaken;
  FirstOfObjects([&](HuxWindowObject* object) -> HuxWindowObject* {
    answer = object->HandleEvent(event);
    return answer != kNotTaken ? object : nullptr;
  });
  return answer;
}

// The native windows are made hidden and in their plain state; the flags
// then show them as the window wants.
int32_t HuxWindow::MakeNativeWindows(HuxEventStruct& event) {
  const uint8_t shown = visible;
  const uint8_t wasMaximized = maximized;
  const uint8_t wasMinimized = minimized;
  visible = maximized = minimized = 0;
  int32_t answer = HuxWindowObject::HandleEvent(event);
  if (wasMaximized) SetMaximized(1);
  if (wasMinimized) SetMinimized(1);
  SetVisible(shown);
  return answer;
}

int32_t HuxWindow::PrepareWindow(HuxEventStruct& event) {
  int32_t answer = HuxWindowObject::HandleEvent(event);
  clientRegion.ConvertCoordinates(2);
  EachObject([&](HuxWindowObject* object) { object->HandleEvent(event); });
  if (modal) EnableOtherTopLevels(0);
  return answer;
}

// Destroying the frame takes the children's windows with it; a window
// drawn into its parent's window releases each child's itself.
int32_t HuxWindow::ReleaseNativeWindows(HuxEventStruct& event) {
  if (modal) EnableOtherTopLevels(1);
  if (ownOSWindow || osHandle == nullptr) return HuxWindowObject::HandleEvent(event);
  if (parent != nullptr) {
    HuxEventStruct redraw(S_REDISPLAY_REGION, 0u, region.coordinateType, region.left, region.top, region.right,
                          region.bottom);
    parent->HandleEvent(redraw);
  }
  Broadcast(event, 0);
  SendSelf(S_NATIVE_WINDOW_GONE);
  return event.type;
}

int32_t HuxWindow::OrCurrentChild(int32_t answer, HuxEventStruct& event) {
  if (answer == kNotTaken && current != nullptr) return AsObject(current)->HandleEvent(event);
  return answer;
}

// The other top-level windows are the window manager's; without one there
// are none.
void HuxWindow::EnableOtherTopLevels(uint8_t enable) {
  if (parent != nullptr) return;
  auto* manager = dynamic_cast<HuxWindow*>(rootWindowManager);
  if (manager == nullptr) return;
  manager->EachObject([&](HuxWindowObject* other) {
    if (other != this && other->osHandle != nullptr && (!enable || !other->disabled))
      EnableOuterWindow(*other, enable);
  });
}
