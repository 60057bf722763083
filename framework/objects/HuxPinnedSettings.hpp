// The settings a window-object class keeps at one value, whatever its setter
// is given, stated once per class as data: a mask of the pinned settings and
// their values, one constant table per class, built at compile time over the
// table of its base class.
//
// How a class pins a setting: in a public part of the class,
//
//   HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::focus, 0}, {HuxSetting::regionType, 2},
//                    HuxFree(HuxSetting::selected))
//
// The class's table is its base's with these rows laid over it: a row pins a
// setting to its value (or to another value than the base's), HuxFree frees
// one its base pinned, for a class whose setter takes the argument again. A
// class that states nothing has its base's table; the table of the most
// derived class holds (GetPinnedSettings).
//
// The setters that declare a setting (on HuxWindowObject, HuxWindow,
// HuxButton and HuxString) ask the table first: a pinned setter ignores its
// argument, stores the value and answers it, and does nothing else (a
// setting of the native window is stored whether or not the native window
// exists). The answered settings (the three help texts, the send-message
// text, the font and the two colours) answer the value and store nothing; a
// pinned text answers null. An override with logic of its own that a class
// pinning the setting derives from asks the table first as well
// (HuxWindowObject::KeepPinned), so the logic is never reached.
#pragma once

#include <cstdint>
#include <initializer_list>

enum class HuxSetting : uint8_t {
  // HuxWindowObject
  acceptDrop,
  automaticUpdate,
  backgroundColor,  // answered
  bordered,
  changed,
  coordinateType,
  copyDraggable,
  disabled,
  focus,
  font,           // answered
  helpContext,    // answered
  helpObjectTip,  // answered
  linkDraggable,
  moveDraggable,
  noncurrent,
  osDraw,
  parentDrawBorder,
  parentDrawFocus,
  parentPalette,
  quickTip,  // answered
  regionType,
  selected,
  supportObject,
  textColor,     // answered
  userFunction,  // null only
  visible,
  // HuxWindow
  destroyable,
  locked,
  maximized,
  minimized,
  modal,
  moveable,
  plainHotKeys,
  selectionType,
  sizeable,
  temporary,
  // HuxButton
  allowDefault,
  allowToggling,
  autoRepeat,
  autoSize,
  buttonType,
  depth,
  hzJustify,
  pressed,
  sendMessage,
  sendMessageText,  // answered
  sendOnDoubleClick,
  sendOnDownClick,
  value,
  vtJustify,
  // HuxString
  lowerCase,
  password,
  upperCase,
  variableName,
};

constexpr int kHuxSettingCount = static_cast<int>(HuxSetting::variableName) + 1;
static_assert(kHuxSettingCount <= 64, "one bit of the mask for every setting");

// One row of a class's table: the setting pinned to the value, or freed.
struct HuxPin {
  HuxSetting setting;
  int32_t value;
  bool free = false;
};

constexpr HuxPin HuxFree(HuxSetting setting) { return {setting, 0, true}; }

class HuxPinnedSettings {
 public:
  constexpr HuxPinnedSettings() = default;
  // The base's table with the rows laid over it in order. A value outside
  // -128..127 does not compile in a constant table.
  constexpr HuxPinnedSettings(const HuxPinnedSettings& base, std::initializer_list<HuxPin> pins) : mask(base.mask) {
    for (int i = 0; i < kHuxSettingCount; ++i) values[i] = base.values[i];
    for (const HuxPin& pin : pins) {
      const int index = static_cast<int>(pin.setting);
      if (pin.free) {
        mask &= ~Bit(pin.setting);
        values[index] = 0;
        continue;
      }
      if (pin.value < -128 || pin.value > 127) throw "a pinned value lies in -128..127";
      mask |= Bit(pin.setting);
      values[index] = static_cast<int8_t>(pin.value);
    }
  }

  constexpr bool Pins(HuxSetting setting) const { return (mask & Bit(setting)) != 0; }
  // The pinned value; 0 for a setting that is not pinned.
  constexpr int32_t ValueOf(HuxSetting setting) const { return values[static_cast<int>(setting)]; }
  constexpr bool operator==(const HuxPinnedSettings& other) const {
    for (int i = 0; i < kHuxSettingCount; ++i)
      if (values[i] != other.values[i]) return false;
    return mask == other.mask;
  }
  constexpr bool operator!=(const HuxPinnedSettings& other) const { return !(*this == other); }

 private:
  static constexpr uint64_t Bit(HuxSetting setting) { return uint64_t{1} << static_cast<int>(setting); }

  uint64_t mask = 0;
  int8_t values[kHuxSettingCount] = {};
};

// The table of a class, and the operation through which the setters find
// it: its base's with the rows given, or a table made otherwise.
#define HUX_PIN_SETTINGS(Base, ...) HUX_PINNED_SETTINGS((HuxPinnedSettings{Base::pinnedSettings, {__VA_ARGS__}}))
#define HUX_PINNED_SETTINGS(table)                           \
  static constexpr HuxPinnedSettings pinnedSettings = table; \
  const HuxPinnedSettings& GetPinnedSettings() const override { return pinnedSettings; }
