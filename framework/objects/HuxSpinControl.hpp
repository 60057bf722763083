// A spin control: a window holding one entry field (most often a number,
// date or time field) and a step value. Its native half adds up and down
// arrows, which step the field's value with the field's Increment and
// Decrement (the step data, the wrap flag) and then tell the spin
// control's user function (code 1002); the Up and Down keys step it too.
//
// The field is the first child, added after construction with Add; the
// spin control holds at most one. While the spin control has a native
// window its field can be neither replaced nor removed. The field's
// actions reach the spin control's user function (ForwardAction) unless the
// field has a user function of its own.
//
// The step data is a value object of the field's value class; it is not
// observed, and goes with the spin control when destroyable and unobserved.
//
// Files: HuxSpinControl.cpp (construction, the field, stepping it, events,
// settings passed on), HuxSpinControlDraw.cpp (layout, the arrows drawn
// without a native window of its own, colours), HuxSpinControlRecord.cpp
// (the stored record), HuxSpinArrows.hpp (where the arrows lie).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/HuxSpinArrows.hpp"
#include "objects/HuxWindow.hpp"

class HuxData;
class HuxString;

class HuxSpinControl : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxSpinControl);

 public:
  // The longest delta name a stored spin control may give.
  static constexpr size_t maximumDataName = 63;

  uint8_t viewOnly = 0;        // passed on to a string field
  uint8_t wrappedData = 1;     // stepping past the range goes to its other end
  HuxData* deltaData = nullptr;  // the step; not observed

  // One cell high; the delta is taken when one is given.
  HuxSpinControl(int32_t left, int32_t top, int32_t width, HuxData* delta = nullptr);
  // The window's copy (which duplicates the field), the flags and a
  // duplicate of the delta.
  HuxSpinControl(const HuxSpinControl& source);
  HuxSpinControl& operator=(const HuxSpinControl&) = delete;
  // The delta goes when destroyable and unobserved.
  ~HuxSpinControl() override;

  // The field held: the first child, null for none, however it came there
  // (Add, or a stored spin control's children read by the window).
  HuxWindowObject* Field() const;
  // The field the arrows and keys step: the first child when it is a
  // string field (or derived from one); null otherwise.
  HuxString* SteppedField() const;
  // How an arrow notification of the up-down control (the low word of its
  // WM_VSCROLL, the position it was left at in the high word) steps the
  // field: +1 up (a position of 2 or more), -1 down (below 1), 0 not at all
  // (a position of 1, or the end of the scrolling, which each click sends
  // after its step).
  static int32_t ArrowDirection(uint32_t notification, uint32_t position);
  // One step of the field up (+1) or down (-1) by the delta, with the wrap
  // flag; answers the field's answer, 9 without a field that steps.
  int32_t StepField(int32_t direction);
  // An arrow was clicked: the field steps once and the user function hears
  // 1002 for that step; a notification that steps nothing calls nothing.
  // Answers whether the field stepped.
  bool ArrowClicked(HuxEventStruct& event, uint32_t notification, uint32_t position);
  // The user function a field without one is given: its action (1002)
  // reaches the spin control's dispatcher with the same event. Answers 0.
  static int32_t ForwardAction(HuxWindowObject* field, HuxEventStruct& event, int32_t code);

  // The old delta goes when it differs, is destroyable and unobserved; the
  // new one (null allowed) is kept. Answers 0.
  virtual int32_t SetDeltaData(HuxData* data);
  // At any time; answers it.
  virtual uint8_t SetWrappedData(uint8_t flag);
  // Only while there is no native window; a string field gets it too.
  // Answers viewOnly.
  virtual uint8_t SetViewOnly(uint8_t flag);

  // The new field in place of the one held (which is deleted). Refused,
  // answering the field held, while there is a native window; an object
  // that already has a parent (the field held among them) or none is
  // refused before anything changes and answered back.
  HuxWindowObject* Add(HuxWindowObject* object, HuxWindowObject* position = nullptr) override;
  // Refused, answering the field held, while there is a native window.
  HuxWindowObject* Subtract(HuxWindowObject* object) override;
  // S_SIZED lays out the field and the arrows; S_ATTACH_NATIVE_WINDOW makes
  // the windows (the window's handling) and gives the field its parent's
  // palette. The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;

  HuxWindowObject* Duplicate() const override;
  // The field's text and changed flag; without a field null and the spin
  // control's own flag.
  const char* GetText() override;
  int32_t SetText(const char* text) override;
  uint8_t IsChanged() override;
  // The spin control's, then the field's, text.
  const char* SetHelpObjectTip(const char* text) override;
  const char* SetHelpContext(const char* text) override;
  const char* SetQuickTip(const char* text) override;
  // With a field: the field's answer becomes the spin control's flag.
  uint8_t SetBordered(uint8_t flag) override;
  uint8_t SetChanged(uint8_t flag) override;
  uint8_t SetCopyDraggable(uint8_t flag) override;
  uint8_t SetLinkDraggable(uint8_t flag) override;
  uint8_t SetMoveDraggable(uint8_t flag) override;
  // The spin control's, then the field is given the flag in force.
  uint8_t SetNoncurrent(uint8_t flag) override;
  uint8_t SetOwnOSWindow(uint8_t flag) override;
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;
  // Nothing for the focus changes, nor with a native window of its own (the
  // system draws the up-down control). Without one: the two arrow boxes in
  // the rightmost part, raised and silver, with a black triangle each; then
  // the window object's drawing left of them.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The background's unset literal colours are the system's window colour.
  void MapSystemColors(HuxPaletteStruct& palette, uint16_t type, uint16_t state) override;
  // A spin control stores its field, not support objects.
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;

  // What a spin control cannot have; it is dragged as its field is.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::selectionType, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0}, HuxFree(HuxSetting::copyDraggable), HuxFree(HuxSetting::linkDraggable),
                   HuxFree(HuxSetting::moveDraggable))

  static const HuxPaletteMapStruct paletteMap[];

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The delta stored under the name in the level's directory: only the
  // entry of exactly that name, read by its class's read function; null
  // when there is none or its class has no reader.
  static HuxData* ReadDelta(const std::string& name, HuxObjectPersistence& persistence);
  void PinSpin();
  // The field held takes the spin control's ways: its actions forwarded
  // when it has no user function of its own, its parent's palette, and its
  // border as the spin control's.
  void Adopt(HuxWindowObject& field);
  // The field gets the area left of the arrows, and the up-down control
  // lies over them.
  void LayOut();
  void DrawArrow(HuxRegionStruct box, const HuxSpinArrows::Point (&triangle)[3]);

  // Native half: framework/platform/HuxSpinControl.cpp; the headless
  // stand-in's framework/platform/headless/HuxSpinControl.cpp.
 public:
  // The up-down control of the arrows (native only); null without one.
  HuxNativeHandle arrowsHandle = nullptr;

  // The spin control's own window and the up-down control inside it.
  HuxNativeHandle CreateOSWindow() override;
  // The arrows' clicks, the Up and Down keys, painting, the field's
  // colours; the rest is the window's.
  int32_t HandleOSEvent(HuxEventStruct& event) override;

 private:
  // The up-down control moved to the place (pixels in the spin control's
  // window) and drawn.
  void PlaceOSArrows(int32_t left, int32_t top, int32_t width, int32_t height);
};
