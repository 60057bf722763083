// A scroll bar or a slider over a scroll data (current, minimum, maximum,
// showing, delta). Placed in a window as a support object, a horizontal or
// vertical bar is that window's own scroll bar and the corner piece fills
// the square where the two meet; the window finds them by their reserved
// numbers (HuxWindow::FindHorizontalScrollBar and the others). Placed as an
// ordinary object, a bar is a scroll-bar control or a slider of its own.
//
// A support bar lies in the area its window leaves available (region type
// 2), never becomes current and has no native window of its own: the
// platform shows it as its window's scroll bar. A slider is never a support
// object. The type, the support form and autoSize are fixed once the native
// window exists; the support form also once the bar has a parent.
//
// The scroll data is observed: a change reaches the native bar at once
// (UpdateNativeScroll), and reading the values first fetches the native
// position (ReadNativePosition). HuxScrollMapping.hpp maps the values into
// the native range.
//
// Files: HuxScrollBar.cpp (construction, type, support form, settings, scroll
// data, events, the user's scrolling, auto size), HuxScrollBarRecord.cpp
// (the stored record).
#pragma once

#include <cstddef>
#include <cstdint>

#include "objects/HuxWindow.hpp"

class HuxScrollData;

class HuxScrollBar : public HuxWindow {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxScrollBar);

 public:
  static constexpr int32_t kCorner = 0;
  static constexpr int32_t kHorizontal = 1;
  static constexpr int32_t kVertical = 2;
  static constexpr int32_t kHorizontalSlider = 3;
  static constexpr int32_t kVerticalSlider = 4;

  // What a window sends a bar to set its five values (the payload's current,
  // minimum, maximum, showing and delta), and what a bar tells its window
  // after the user moved it.
  static constexpr int32_t kSetVerticalValues = -302;
  static constexpr int32_t kSetHorizontalValues = -303;
  static constexpr int32_t kUserScrolledVertically = -3506;
  static constexpr int32_t kUserScrolledHorizontally = -3507;

  // The longest scroll-data name a stored bar may give.
  static constexpr size_t maximumDataName = 63;

  int32_t scrollType = -1;
  HuxScrollData* scrollData = nullptr;  // observed; never null once built
  uint8_t autoSize = 1;                 // the thickness follows the system

  // At 0, 0 with no size, over a scroll data of 0 to 100 (current 0,
  // delta 1, showing 1).
  explicit HuxScrollBar(int32_t type);
  // Over a new scroll data of those values.
  HuxScrollBar(int32_t left, int32_t top, int32_t width, int32_t height, int32_t minimum, int32_t maximum,
               int32_t current, int32_t delta, int32_t showing, int32_t type);
  // Over the scroll data given (shared), or a new empty one for null.
  HuxScrollBar(int32_t left, int32_t top, int32_t width, int32_t height, HuxScrollData* data, int32_t type);
  // The window's copy (support flag, number and name with it); a
  // destroyable scroll data is copied, another shared.
  HuxScrollBar(const HuxScrollBar& source);
  HuxScrollBar& operator=(const HuxScrollBar&) = delete;
  // Stops observing the scroll data and deletes it when nobody else does.
  ~HuxScrollBar() override;

  static bool IsSlider(int32_t type) { return type == kHorizontalSlider || type == kVerticalSlider; }
  // The event a support bar sends its parent when the user scrolled it:
  // -3506 for the vertical bar, -3507 for any other.
  int32_t ParentScrollEvent() const;

  // Only while there is no native window; answers autoSize.
  virtual uint8_t SetAutoSize(uint8_t flag);
  // Binds the scroll data (a new empty one for null) and updates the native
  // bar; answers what the update answers.
  virtual int32_t SetScrollData(HuxScrollData* data);
  // Only while there is no native window; a slider stops being a support
  // object. Answers scrollType.
  virtual int32_t SetScrollType(int32_t type);

  // -302 and -303 set the five values from the payload, -300 and -301 add
  // the payload's delta to the current value; they answer the code. After
  // the window's S_COMPUTE_SIZE an auto-sized bar takes the system's
  // thickness; after its S_ATTACH_NATIVE_WINDOW a support bar shows its
  // values in its window's bar. The rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // A bar has no children to pass the focus to, and no frame to fit.
  uint8_t SetFocus(uint8_t flag) override;
  int32_t ApplyRegion() override;
  // The system draws the bar: nothing is drawn; answers the code.
  int32_t Draw(HuxEventStruct& event, int32_t code) override;
  // The region with the thickness the system gives the bar's type (pixels):
  // a slider 23, a vertical bar the system's vertical scroll-bar width, a
  // horizontal bar its horizontal scroll-bar height.
  HuxRegionStruct AutoSizedRegion(const HuxRegionStruct& pixels) const;
  // The user scrolled the bar: the notification (with the thumb's native
  // position) becomes the new current value; a change reaches a support
  // bar's parent as -3506 or -3507 with the change as the fifth value, or
  // another bar's user function as the logical event with the code 1002.
  // Answers whether the value changed.
  bool UserScrolled(uint32_t notification, int16_t position);
  HuxWindowObject* Duplicate() const override;
  // Only a bar without parent changes; a slider is refused. Answers
  // supportObject.
  uint8_t SetSupportObject(uint8_t flag) override;
  // The window object's: the window's own focus rules are not a bar's.
  HuxWindowObject* NotifyFocus(HuxWindowObject* object, uint8_t gaining) override;
  // A bar stores neither support objects nor children.
  int32_t WriteSupportObjects(HuxObjectPersistence* persistence) override;
  int32_t WriteChildren(HuxObjectPersistence* persistence) override;
  void DeleteAll() override;

  // What a bar cannot have; its own SetSupportObject takes the flag.
  HUX_PIN_SETTINGS(HuxWindow, {HuxSetting::acceptDrop, 0}, {HuxSetting::bordered, 0}, {HuxSetting::parentPalette, 0},
                   {HuxSetting::destroyable, 0}, {HuxSetting::locked, 0}, {HuxSetting::maximized, 0},
                   {HuxSetting::minimized, 0}, {HuxSetting::modal, 0}, {HuxSetting::moveable, 0},
                   {HuxSetting::plainHotKeys, 0}, {HuxSetting::selectionType, 0}, {HuxSetting::sizeable, 0},
                   {HuxSetting::temporary, 0}, HuxFree(HuxSetting::supportObject))

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  // A bar whose record could not be read still has a scroll data.
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // Kind 2 (the values changed) updates the native bar, kind 1 (they are
  // about to be read) reads its position; other kinds answer 1.
  static int32_t ScrollDataChanged(void* object, int32_t kind);
  // The steps every constructor shares once the type is set.
  void Build(HuxScrollData* data);
  void PinBar();

  // Native half: framework/platform/HuxScrollBar.cpp; the headless
  // stand-in's framework/platform/headless/HuxScrollBar.cpp.
 public:
  // A "SCROLLBAR" control for an ordinary bar, a trackbar for a slider.
  HuxNativeHandle CreateOSWindow() override;
  // The user's scrolling (WM_HSCROLL, WM_VSCROLL), the control's keys and
  // painting, a slider's colours.
  int32_t HandleOSEvent(HuxEventStruct& event) override;
  // The native bar's position into the scroll data's current value.
  virtual int32_t ReadNativePosition();
  // The scroll data's values into the native bar.
  virtual int32_t UpdateNativeScroll();
  // The system's vertical scroll-bar width, or its horizontal scroll-bar
  // height, in pixels.
  static int32_t SystemThickness(bool vertical);
};
