/*
 * Holds a decoration's button settings at what its look dictates. The two building constructors go
 * through PinButtonSettings, which stores the look and then forces each setting. Afterwards the
 * hot-key and send-message setters disregard their arguments and put the fixed state back, while
 * SetValue still lets a caller choose between the look's own value and S_RESTORE.
 */
#include "objects/HuxDecorationButton.hpp"

#include <cstdlib>

namespace {
constexpr int32_t kCentre = 2;
}  // namespace

HuxDecorationButton::HuxDecorationButton(const HuxDecorationLook& decorationLook)
    : HuxDecoration(pinnedSettings, 0, 0, 0, 0) {
  PinButtonSettings(decorationLook);
}

HuxDecorationButton::HuxDecorationButton(const HuxDecorationLook& decorationLook, HuxStringData* text)
    : HuxDecoration(pinnedSettings, 0, 0, 0, 0, text, nullptr, decorationLook.buttonType) {
  PinButtonSettings(decorationLook);
}

// Until PinButtonSettings runs, look is all zeros.
HuxDecorationButton::HuxDecorationButton(const char* name, HuxObjectPersistence* persistence)
    : HuxDecoration(pinnedSettings, name, persistence) {}

void HuxDecorationButton::PinButtonSettings(const HuxDecorationLook& decorationLook) {
  // The look goes in first because SetSendMessage at the end reads it; the 1 passed there has no
  // effect.
  look = decorationLook;
  PinObjectSettings(pinnedSettings);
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
  if (KeepPinned(HuxSetting::value, value)) return value;
  if (newValue == look.ownValue || newValue == S_RESTORE) value = newValue;
  return value;
}
