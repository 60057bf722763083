#include "objects/HuxDecorationButton.hpp"

#include <cstdlib>

namespace {
constexpr int32_t kAvailable = 2;
constexpr int32_t kCentre = 2;
}  // namespace

HuxDecorationButton::HuxDecorationButton(const HuxDecorationLook& decorationLook)
    : HuxDecoration(kAvailable, 0, 0, 0, 0) {
  PinButtonSettings(decorationLook);
}

HuxDecorationButton::HuxDecorationButton(const HuxDecorationLook& decorationLook, HuxStringData* text)
    : HuxDecoration(kAvailable, 0, 0, 0, 0, text, nullptr, decorationLook.buttonType) {
  PinButtonSettings(decorationLook);
}

HuxDecorationButton::HuxDecorationButton(const char* name, HuxObjectPersistence* persistence)
    : HuxDecoration(kAvailable, name, persistence) {}

void HuxDecorationButton::PinButtonSettings(const HuxDecorationLook& decorationLook) {
  look = decorationLook;
  PinObjectSettings();
  allowDefault = allowToggling = autoRepeat = 0;
  autoSize = 1;
  buttonType = look.buttonType;
  depth = look.depth;
  hotKeyChar = 0;
  hotKeyIndex = -1;
  hzJustify = vtJustify = kCentre;
  sendOnDoubleClick = sendOnDownClick = look.sendOnClicks;
  std::free(sendMessageText);
  sendMessageText = nullptr;
  SetSendMessage(1);
}

uint8_t HuxDecorationButton::SetAllowDefault(uint8_t) { return allowDefault = 0; }
uint8_t HuxDecorationButton::SetAllowToggling(uint8_t) { return allowToggling = 0; }
uint8_t HuxDecorationButton::SetAutoRepeat(uint8_t) { return autoRepeat = 0; }
uint8_t HuxDecorationButton::SetAutoSize(uint8_t) { return autoSize = 1; }
int32_t HuxDecorationButton::SetButtonType(int32_t) { return buttonType = look.buttonType; }
int32_t HuxDecorationButton::SetDepth(int32_t) { return depth = look.depth; }
int32_t HuxDecorationButton::SetHzJustify(int32_t) { return hzJustify = kCentre; }
int32_t HuxDecorationButton::SetVtJustify(int32_t) { return vtJustify = kCentre; }
uint8_t HuxDecorationButton::SetSendOnDoubleClick(uint8_t) { return sendOnDoubleClick = look.sendOnClicks; }
uint8_t HuxDecorationButton::SetSendOnDownClick(uint8_t) { return sendOnDownClick = look.sendOnClicks; }

uint8_t HuxDecorationButton::SetHotKey(uint8_t, int32_t) {
  hotKeyIndex = -1;
  return hotKeyChar = 0;
}

const char* HuxDecorationButton::SetSendMessageText(const char*) {
  std::free(sendMessageText);
  return sendMessageText = nullptr;
}

uint8_t HuxDecorationButton::SetSendMessage(uint8_t) {
  if (look.sendMessage)
    userFunctionDispatcher = static_cast<HuxUserFunctionDispatcher>(&HuxButton::SendMessageDispatcher);
  return sendMessage = look.sendMessage;
}

int32_t HuxDecorationButton::SetValue(int32_t newValue) {
  if (newValue == look.ownValue || newValue == S_RESTORE) value = newValue;
  return value;
}
