// The button part the caption's decorations share (maximize, minimize and
// system buttons, title): a button whose button settings are pinned as the
// decoration's look says, over the pinned window-object settings of every
// decoration (HuxDecoration.hpp).
#pragma once

#include <cstdint>

#include "objects/HuxButton.hpp"
#include "objects/HuxDecoration.hpp"

// The fixed button settings of one kind of decoration: its class's
// constructors give them and its table pins them (PinnedLook).
struct HuxDecorationLook {
  int32_t buttonType;
  int32_t depth;
  uint8_t sendOnClicks;  // send on double click and on down click
  uint8_t sendMessage;   // on with the send-message dispatcher, or off
  // The one value SetValue takes besides -25 (S_RESTORE).
  int32_t ownValue;
};

class HuxDecorationButton : public HuxDecoration<HuxButton> {
 public:
  // No region, text, bitmap or type; then the look.
  explicit HuxDecorationButton(const HuxDecorationLook& look);
  // Over the string data (shared).
  HuxDecorationButton(const HuxDecorationLook& look, HuxStringData* text);
  // The button's reading constructor; the reading class pins its look
  // once the record is read.
  HuxDecorationButton(const char* name, HuxObjectPersistence* persistence);
  HuxDecorationButton(const HuxDecorationButton& source) = default;

  // Over the settings of every decoration: available space, no default,
  // toggling or repeat, sized to its text and centred.
  HUX_PIN_SETTINGS(HuxDecoration<HuxButton>, {HuxSetting::regionType, 2}, {HuxSetting::allowDefault, 0},
                   {HuxSetting::allowToggling, 0}, {HuxSetting::autoRepeat, 0}, {HuxSetting::autoSize, 1},
                   {HuxSetting::hzJustify, 2}, {HuxSetting::vtJustify, 2})
  // The table of a decoration class: this one with the look's settings.
  static constexpr HuxPinnedSettings PinnedLook(const HuxDecorationLook& look) {
    return HuxPinnedSettings(pinnedSettings, {{HuxSetting::buttonType, look.buttonType},
                                              {HuxSetting::depth, look.depth},
                                              {HuxSetting::sendOnDoubleClick, look.sendOnClicks},
                                              {HuxSetting::sendOnDownClick, look.sendOnClicks},
                                              {HuxSetting::sendMessage, look.sendMessage}});
  }

  uint8_t SetHotKey(uint8_t character, int32_t index) override;
  const char* SetSendMessageText(const char* text) override;
  // The look's: on with the send-message dispatcher, or off with the
  // dispatcher left as it is.
  uint8_t SetSendMessage(uint8_t flag) override;
  // The look's own value or -25; any other leaves the value as it is.
  int32_t SetValue(int32_t newValue) override;

 protected:
  // The look becomes the decoration's; every pinned setting, window object
  // and button, takes its fixed value.
  void PinButtonSettings(const HuxDecorationLook& decorationLook);

 private:
  HuxDecorationLook look = {};
};
