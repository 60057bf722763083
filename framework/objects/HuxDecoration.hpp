// What every window decoration (border, maximize and minimize buttons,
// system button, title) shares: it is a support object of its window that
// never takes the focus, is never selected, accepts no drop and has no
// native window of its own. Its presentation settings are pinned: each
// setter ignores its argument, stores the fixed value and answers it (the
// table below; each decoration class adds its region type).
//
// A decoration borrows its window's outer frame handle while that exists
// (from S_ATTACH_NATIVE_WINDOW to S_NATIVE_WINDOW_GONE) and draws nothing:
// the system draws the frame, the caption and its buttons from the styles
// the window chooses by the decorations it holds. Every event is answered
// -2, so the framework's own handling goes on.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxWindowObject.hpp"

template <class Base>
class HuxDecoration : public Base {
 public:
  // The table is the decoration class's own, which pins its region type.
  template <class... Arguments>
  explicit HuxDecoration(const HuxPinnedSettings& pinned, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...) {
    PinObjectSettings(pinned);
  }
  HuxDecoration(const HuxDecoration& source) : Base(source) {}

  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_ATTACH_NATIVE_WINDOW)
      this->osHandle = this->parent != nullptr ? this->parent->GetOSHandle(2) : nullptr;
    else if (event.type == S_NATIVE_WINDOW_GONE)
      this->osHandle = nullptr;
    return -2;
  }

  HUX_PIN_SETTINGS(Base, {HuxSetting::helpObjectTip, 0}, {HuxSetting::helpContext, 0}, {HuxSetting::quickTip, 0},
                   {HuxSetting::userFunction, 0}, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0},
                   {HuxSetting::copyDraggable, 0}, {HuxSetting::disabled, 0}, {HuxSetting::focus, 0},
                   {HuxSetting::linkDraggable, 0}, {HuxSetting::moveDraggable, 0}, {HuxSetting::noncurrent, 1},
                   {HuxSetting::parentDrawBorder, 0}, {HuxSetting::parentDrawFocus, 0},
                   {HuxSetting::parentPalette, 0}, {HuxSetting::selected, 0}, {HuxSetting::supportObject, 1})

  // Nothing to make, place or draw: the system draws the frame.
  HuxNativeHandle CreateOSWindow() override { return nullptr; }
  int32_t ApplyRegion() override { return 0; }
  int32_t UpdatePalette(uint16_t, uint16_t) override { return 0; }
  int32_t Draw(HuxEventStruct&, int32_t code) override { return code; }

 protected:
  // The window-object settings every decoration has, made, copied or read;
  // the region type the class's table pins.
  void PinObjectSettings(const HuxPinnedSettings& pinned) {
    for (char** text : {&this->helpObjectTip, &this->helpContext, &this->quickTip}) {
      std::free(*text);
      *text = nullptr;
    }
    this->userFunction = nullptr;
    this->acceptDrop = this->bordered = this->copyDraggable = this->disabled = this->focus = 0;
    this->linkDraggable = this->moveDraggable = this->parentDrawBorder = this->parentDrawFocus = 0;
    this->parentPalette = this->selected = 0;
    this->noncurrent = this->supportObject = 1;
    this->ownOSWindow = 0;
    this->regionType = pinned.ValueOf(HuxSetting::regionType);
  }
};

// The entry of a decoration that stores no record: the class registered, a
// level entered, the object's stream opened for writing by its name, the
// level left, so the entry exists and is empty. A persistence error becomes
// the object's error; answers the persistence's error.
int32_t HuxWriteEmptyDecorationEntry(HuxWindowObject& object, HuxObjectPersistence* persistence);

// The identity, record and read function of a decoration without a record:
// the class answers IsA for itself and the window object's line only (a
// maximize or minimize button is no button to a type test), reading makes
// the plain object whatever was stored.
#define HUX_DEFINE_UNRECORDED_DECORATION(Class, id, name)                                       \
  HUX_DEFINE_CLASS(Class, HuxWindowObject, id, name)                                            \
  Class::Class(const char*, HuxObjectPersistence*) : Class() {}                                 \
  int32_t Class::Write(HuxObjectPersistence* persistence) {                                     \
    return HuxWriteEmptyDecorationEntry(*this, persistence);                                    \
  }                                                                                             \
  HuxObjectReadFunction Class::GetReadFunction() const { return Read; }                         \
  HuxElement* Class::Read(const char*, HuxObjectPersistence*) { return new Class(); }
