// What every window decoration (border, maximize and minimize buttons,
// system button, title) shares: it is a support object of its window that
// never takes the focus, is never selected, accepts no drop and has no
// native window of its own. Its presentation settings are pinned: each
// setter ignores its argument, stores the fixed value and answers it.
//
// A decoration borrows its window's outer frame handle while that exists
// (from S_ATTACH_NATIVE_WINDOW to S_NATIVE_WINDOW_GONE) and draws nothing:
// the system draws the frame, the caption and its buttons from the styles
// the window chooses by the decorations it holds. Every event is answered
// -2, so the framework's own handling goes on.
#pragma once

#include <cstdint>
#include <utility>

#include "foundation/HuxEventCodes.hpp"
#include "objects/HuxWindowObject.hpp"

template <class Base>
class HuxDecoration : public Base {
 public:
  template <class... Arguments>
  explicit HuxDecoration(int32_t fixedRegionType, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...), pinnedRegionType(fixedRegionType) {
    PinObjectSettings();
  }
  HuxDecoration(const HuxDecoration& source) : Base(source), pinnedRegionType(source.pinnedRegionType) {}

  int32_t HandleEvent(HuxEventStruct& event) override {
    if (event.type == S_ATTACH_NATIVE_WINDOW)
      this->osHandle = this->parent != nullptr ? this->parent->GetOSHandle(2) : nullptr;
    else if (event.type == S_NATIVE_WINDOW_GONE)
      this->osHandle = nullptr;
    return -2;
  }

  const char* SetHelpObjectTip(const char*) override { return nullptr; }
  const char* SetHelpContext(const char*) override { return nullptr; }
  const char* SetQuickTip(const char*) override { return nullptr; }
  HuxUserFunction SetUserFunction(HuxUserFunction) override { return this->userFunction = nullptr; }
  uint8_t SetAcceptDrop(uint8_t) override { return this->acceptDrop = 0; }
  uint8_t SetBordered(uint8_t) override { return this->bordered = 0; }
  uint8_t SetCopyDraggable(uint8_t) override { return this->copyDraggable = 0; }
  uint8_t SetDisabled(uint8_t) override { return this->disabled = 0; }
  uint8_t SetFocus(uint8_t) override { return this->focus = 0; }
  uint8_t SetLinkDraggable(uint8_t) override { return this->linkDraggable = 0; }
  uint8_t SetMoveDraggable(uint8_t) override { return this->moveDraggable = 0; }
  uint8_t SetNoncurrent(uint8_t) override { return this->noncurrent = 1; }
  uint8_t SetParentDrawBorder(uint8_t) override { return this->parentDrawBorder = 0; }
  uint8_t SetParentDrawFocus(uint8_t) override { return this->parentDrawFocus = 0; }
  uint8_t SetParentPalette(uint8_t) override { return this->parentPalette = 0; }
  int32_t SetRegionType(int32_t) override { return this->regionType = pinnedRegionType; }
  uint8_t SetSelected(uint8_t) override { return this->selected = 0; }
  uint8_t SetSupportObject(uint8_t) override { return this->supportObject = 1; }

  // Nothing to make, place or draw: the system draws the frame.
  HuxNativeHandle CreateOSWindow() override { return nullptr; }
  int32_t ApplyRegion() override { return 0; }
  int32_t UpdatePalette(uint16_t, uint16_t) override { return 0; }
  int32_t Draw(HuxEventStruct&, int32_t code) override { return code; }

 protected:
  // The window-object settings every decoration has, made, copied or read.
  void PinObjectSettings() {
    this->HuxWindowObject::SetHelpObjectTip(nullptr);
    this->HuxWindowObject::SetHelpContext(nullptr);
    this->HuxWindowObject::SetQuickTip(nullptr);
    this->userFunction = nullptr;
    this->acceptDrop = this->bordered = this->copyDraggable = this->disabled = this->focus = 0;
    this->linkDraggable = this->moveDraggable = this->parentDrawBorder = this->parentDrawFocus = 0;
    this->parentPalette = this->selected = 0;
    this->noncurrent = this->supportObject = 1;
    this->ownOSWindow = 0;
    this->regionType = pinnedRegionType;
  }

 private:
  const int32_t pinnedRegionType;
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
