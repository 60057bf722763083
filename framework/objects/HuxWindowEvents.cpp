// The window's event operation: the requests a window answers for the
// objects it holds. The native rows (its native windows, scrolling,
// maximizing) join these in the native half.
#include "objects/HuxSupportObjectIDs.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kHotKey = -120;
constexpr int32_t kNotTaken = -2;

HuxWindowObject* AsObject(HuxElement* element) { return static_cast<HuxWindowObject*>(element); }

void SendToEach(const HuxList& list, HuxEventStruct& event) {
  for (HuxElement* e = list.first; e != nullptr; e = e->next) AsObject(e)->HandleEvent(event);
}
}  // namespace

int32_t HuxWindow::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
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
    case S_REDISPLAY_DATA:
      SendToEach(*this, event);
      return code;
    case kHotKey:
      return OfferHotKey(event);
    case S_ATTACH_NATIVE_WINDOW: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      SendToEach(*this, event);
      return answer;
    }
    default: {
      int32_t answer = HuxWindowObject::HandleEvent(event);
      if (answer == kNotTaken && current != nullptr) answer = AsObject(current)->HandleEvent(event);
      return answer;
    }
  }
}

// The children size themselves, the geometry manager arranges them, and
// then each takes its place.
int32_t HuxWindow::Resized(HuxEventStruct& event) {
  HuxEventStruct compute(S_COMPUTE_SIZE, 0);
  SendToEach(*this, compute);
  for (HuxElement* e = supportObjects.first; e != nullptr; e = e->next)
    if (e->numberID == HUX_NUMID_GEOMETRY) {
      HuxEventStruct arrange(S_COMPUTE_SIZE, 0);
      AsObject(e)->HandleEvent(arrange);
      break;
    }
  for (HuxElement* e = first; e != nullptr; e = e->next) AsObject(e)->ApplyRegion();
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
