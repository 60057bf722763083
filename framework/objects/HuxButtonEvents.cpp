// The button's event operation: the action, the default-button state, the
// focus, the automatic size and the hot key; everything else is the window
// object's. Native messages reach HandleOSEvent through the window object.
#include "objects/HuxButton.hpp"
#include "objects/HuxWindow.hpp"

namespace {
constexpr int32_t kNotTaken = -2;
constexpr int32_t kPixel = 2;
constexpr int32_t kDefaultFrame = 5;
constexpr size_t kKeyByte = 4;  // where a hot-key event carries its character
}  // namespace

int32_t HuxButton::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case kAction:
    case kDoubleAction:
      return Activate(event, sendOnDoubleClick ? event.type : kAction);
    case kDefaultChanged:
      return DefaultChanged(event);
    case S_FOCUS_GAINED:
    case S_FOCUS_LOST:
      return FocusChanged(event);
    case S_COMPUTE_SIZE:
      return ComputeSize(event);
    case S_SET_REGION:
      TakeGivenRegion(event);
      return HuxWindowObject::HandleEvent(event);
    case kHotKey:
      if (hotKeyChar == 0 || event.payload.bytes[kKeyByte] != hotKeyChar) return kNotTaken;
      SendSelf(kAction);
      return kHotKey;
    default:
      return HuxWindowObject::HandleEvent(event);
  }
}

// The look follows ShowsDefaultStyle, which holds the rule for buttons that
// may not be the default: the default look only with the focus.
int32_t HuxButton::DefaultChanged(HuxEventStruct& event) {
  if (!ownOSWindow || osHandle == nullptr) return event.type;
  if (DrawnBySystem()) ShowDefaultStyle();
  else SendSelf(S_REDISPLAY);
  return event.type;
}

// Check boxes and radio buttons never show the default frame; the declared
// default keeps it when the focus leaves it, when it may be the default.
int32_t HuxButton::FocusChanged(HuxEventStruct& event) {
  int32_t answer = HuxWindowObject::HandleEvent(event);
  if (IsCheckKind()) return answer;
  auto* root = dynamic_cast<HuxWindow*>(GetRootWindow());
  bool keeps = allowDefault && root != nullptr && root->declaredDefaultButton == this;
  if (event.type == S_FOCUS_GAINED || !keeps) SendSelf(kDefaultChanged);
  return answer;
}

// A region set from outside (the move-or-size loop of edit mode) is the
// one the button is given from now on, or the next size computation would
// put the button back; the default frame shown round it is not its own.
void HuxButton::TakeGivenRegion(const HuxEventStruct& event) {
  givenRegion = PayloadRegion(event);
  if (editMode && allowDefault) {
    ConvertRegion(givenRegion, kPixel);
    givenRegion.left += kDefaultFrame;
    givenRegion.top += kDefaultFrame;
    givenRegion.right -= kDefaultFrame;
    givenRegion.bottom -= kDefaultFrame;
  }
}

// The live region starts from the given one each time, in the live
// region's coordinates; the size is taken in pixels.
int32_t HuxButton::ComputeSize(HuxEventStruct& event) {
  const int32_t liveType = region.coordinateType;
  region = givenRegion;
  ConvertRegion(region, liveType);
  int32_t answer = HuxWindowObject::HandleEvent(event);
  if (!autoSize && !(editMode && allowDefault)) return answer;
  HuxRegionStruct pixels = region;
  ConvertRegion(pixels, kPixel);
  pixels = AutoSizedRegion(pixels, autoSize ? MeasureText() : HuxRegionStruct());
  if (region.coordinateType != kPixel) ConvertRegion(pixels, region.coordinateType);
  region = pixels;
  return answer;
}

uint8_t HuxButton::SetPressed(uint8_t flag) {
  if (KeepPinned(HuxSetting::pressed, pressed)) return pressed;
  if (flag == pressed) return pressed;
  pressed = flag;
  if (osHandle != nullptr && !selected) {
    SendSelf(S_REDISPLAY);
    if (ownOSWindow) UpdateOSWindow();
  }
  return pressed;
}

int32_t HuxButton::UpdateBitmap() {
  if (osHandle == nullptr) return 0;
  SendSelf(S_COMPUTE_SIZE);
  ApplyRegion();
  SendSelf(S_REDISPLAY);
  return 0;
}
