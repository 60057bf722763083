// The button part the caption's decorations share (maximize, minimize and
// system buttons, title): a button whose button settings are pinned as the
// decoration's look says, over the pinned window-object settings of every
// decoration (HuxDecoration.hpp).
#pragma once

#include <cstdint>

#include "objects/HuxButton.hpp"
#include "objects/HuxDecoration.hpp"

// The fixed button settings of one kind of decoration.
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

  uint8_t SetAllowDefault(uint8_t flag) override;
  uint8_t SetAllowToggling(uint8_t flag) override;
  uint8_t SetAutoRepeat(uint8_t flag) override;
  uint8_t SetAutoSize(uint8_t flag) override;
  int32_t SetButtonType(int32_t type) override;
  int32_t SetDepth(int32_t newDepth) override;
  uint8_t SetHotKey(uint8_t character, int32_t index) override;
  int32_t SetHzJustify(int32_t justify) override;
  uint8_t SetSendOnDoubleClick(uint8_t flag) override;
  uint8_t SetSendOnDownClick(uint8_t flag) override;
  const char* SetSendMessageText(const char* text) override;
  // The look's: on with the send-message dispatcher, or off with the
  // dispatcher left as it is.
  uint8_t SetSendMessage(uint8_t flag) override;
  // The look's own value or -25; any other leaves the value as it is.
  int32_t SetValue(int32_t newValue) override;
  int32_t SetVtJustify(int32_t justify) override;

 protected:
  // The look becomes the decoration's; every pinned setting, window object
  // and button, takes its fixed value.
  void PinButtonSettings(const HuxDecorationLook& decorationLook);

 private:
  HuxDecorationLook look = {};
};
