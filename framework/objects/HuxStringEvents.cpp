// The string field's event operation and the validation protocol every
// entry field shares: what is the same on every platform, with the native
// steps (selecting the text, the clipboard) in the native half.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxString.hpp"

namespace {
constexpr int32_t kSystemMessage = 1;
constexpr int32_t kPixel = 2;
// The strip a framework-drawn border covers at the right and bottom edges.
constexpr int32_t kBorderStrip = 2;

// The field an event's payload names, when it is a string field.
HuxString* PayloadField(const HuxEventStruct& event) {
  auto* object = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  return object != nullptr && object->IsA(HuxString::classID) ? static_cast<HuxString*>(object) : nullptr;
}
}  // namespace

int32_t HuxString::ValidateDispatcher(HuxEventStruct& event, int32_t code) {
  error = code == kAction || code == S_OBJECT_LEAVING ? Validate(1) : 0;
  if (error != 0) return error;
  return DispatchUserFunction(event, code);
}

void HuxString::TakeValidation(int32_t answer) {
  if (answer == kKeptInvalid) invalid = 1;
  if (answer == kAccepted || answer == kKeptInvalid) unanswered = 0;
}

int32_t HuxString::HandleEvent(HuxEventStruct& event) {
  const int32_t code = event.type;
  switch (code) {
    case kSystemMessage:
      return HandleOSEvent(event);
    case kAction:
    case S_OBJECT_LEAVING: {
      const int32_t answer = HuxWindowObject::HandleEvent(event);
      TakeValidation(answer);
      ReadNativeText();
      return answer;
    }
    case S_FOCUS_GAINED: {
      const int32_t answer = HuxWindowObject::HandleEvent(event);
      if (autoClear && HasNativeEdit()) SelectAllOSText();
      return answer;
    }
    case S_FOCUS_LOST:
      ReadNativeText();
      return HuxWindowObject::HandleEvent(event);
    case S_CUT:
    case S_COPY:
    case S_PASTE:
      SendOSClipboard(code);
      return code;
    case kShareStringData:
      return ShareStringData(event);
    case kCopyValue:
      return CopyValue(event);
    case S_SIZED:
      return RedrawBorders(event);
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

// Without a field named the field stops sharing: it takes a copy of its own.
int32_t HuxString::ShareStringData(const HuxEventStruct& event) {
  if (event.GetPayloadPointer() == nullptr) SetStringData(new HuxStringData(*stringData));
  else if (HuxString* other = PayloadField(event)) SetStringData(other->stringData);
  return event.type;
}

int32_t HuxString::CopyValue(const HuxEventStruct& event) {
  if (HuxString* other = PayloadField(event)) stringData->SetText(*other->stringData);
  return event.type;
}

// The strips of the border at the right and bottom, for the size last
// given to the native window and for the new one.
int32_t HuxString::RedrawBorders(HuxEventStruct& event) {
  if (HasNativeEdit() || osHandle == nullptr) return event.type;
  for (const HuxRegionStruct& size : {previousRegion, ToOSRegion(this, nullptr)}) {
    const int32_t w = size.right - size.left;
    const int32_t h = size.bottom - size.top;
    HuxEventStruct right(S_REDISPLAY_REGION, 0u, kPixel, w - kBorderStrip, 0, w, h);
    HuxWindowObject::HandleEvent(right);
    HuxEventStruct bottom(S_REDISPLAY_REGION, 0u, kPixel, 0, h - kBorderStrip, w, h);
    HuxWindowObject::HandleEvent(bottom);
  }
  return event.type;
}
