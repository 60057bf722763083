// The help-tips device (device type 71): the object under the pointer shows
// its quick tip in a small box below the pointer after a delay, and its
// help-object tip in the application's help bar (the window manager's
// helpObject). The style chooses: 0 quick tips only, 1 the help bar only,
// 2 both.
//
// The device is armed when the pointer enters an object with a tip and
// disarmed when it leaves or a button or key is pressed; while armed its
// poll looks at the front of the event queue without taking it: a press
// hides the shown tip (or stops the delay), a move restarts the delay while
// no tip shows and marks the time while one does, and the delay's timer
// message shows the tip. A tip shown recently lets the next object's tip
// show at once.
//
// The tip shows in a small pop-up window of its own that takes no
// activation and lets the pointer through: drawn straight onto the screen,
// anything repainting underneath would draw over it, and putting back the
// pixels saved from under it would then leave the old drawing behind.
//
// Times come from an injected millisecond clock that only ever counts up
// (the system's tick count); differences are taken unsigned, so the clock
// may wrap.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxDevice.hpp"
#include "foundation/HuxImageData.hpp"
#include "foundation/HuxPaletteData.hpp"
#include "foundation/HuxRegion.hpp"

class HuxWindowObject;

// The help bar shows the help-object tip of the payload's object.
constexpr int32_t S_HELP_OBJECT_TIP = -3301;

class HuxHelpTips : public HuxDevice {
  HUX_DECLARE_CLASS();

 public:
  // Hundredths of a second the pointer rests on an object before its tip.
  static int32_t tipDelay;
  // A tip shown this recently lets the next object's tip show at once.
  static int32_t tipContinueTime;
  // The pointer is over an object with a tip and no button or key has been
  // pressed since; shared by every tips device.
  static uint8_t armed;
  // The clock the device reads, in milliseconds.
  static uint32_t (*milliseconds)();

  uint32_t timerID = 0;  // the delay's system timer; 0 when none runs
  uint8_t tipVisible = 0;
  uint8_t tipRecent = 0;
  int32_t tipStyle;  // 0 quick tips only, 1 help-bar tips only, 2 both
  HuxPositionStruct tipPosition;  // the pointer on the screen when the delay last started
  HuxRegionStruct tipRegion;      // the screen pixels the shown tip covers
  char* helpObjectText = nullptr;  // the help bar's own text, owned
  HuxNativeHandle tipWindow = nullptr;  // the shown tip's pop-up window
  int32_t lastMoveTime;  // milliseconds of the clock
  HuxPaletteStruct tipPalette;

  HuxHelpTips(int32_t state, int32_t tipStyle);
  ~HuxHelpTips() override;

  int32_t HandleEvent(HuxEventStruct& event) override;
  void Poll() override;

  // Nothing without an application window manager or when the object is
  // the help bar already; otherwise the object becomes the help bar and its
  // current text is kept to be put back when a tip is hidden.
  virtual void SetHelpObject(HuxWindowObject* object);
  virtual int32_t SetTipStyle(int32_t style);
  // The pointer object's help-object tip into the help bar, its own text
  // kept.
  virtual void ShowHelpObjectTip();
  // The pointer object's quick tip on the screen (styles 0 and 2).
  virtual void ShowTip();
  // The help bar's own text back, and the tip's window gone.
  virtual void HideTip();
  // The shown tip drawn into a context whose origin is the tip's top left
  // (its window's, while it paints).
  void DrawTip(void* context);

  static int32_t SetTipDelay(int32_t value);
  static int32_t SetTipContinueTime(int32_t value);

 private:
  // Stops a running delay; switched on, starts it again from the event's
  // pointer position (when there is a pointer object to show a tip for).
  void SetTipTimer(bool on, uint32_t delay, const HuxEventStruct* event);
  void WatchQueue(const HuxEventStruct& next);
  uint32_t Elapsed() const;
  HuxPaletteStruct TipColours() const;

  std::string shownTip;  // the text the tip's window shows
};

// Native half: framework/platform/HuxHelpTips.cpp; headless the window is a
// counted fake handle and is drawn once when shown.
// The tip's pop-up window over the screen's region, shown at once above
// every window without taking the activation; it paints with the device's
// DrawTip. Hiding destroys it and clears the handle.
HuxNativeHandle HuxShowTipWindow(HuxHelpTips& tips, const HuxRegionStruct& region);
void HuxHideTipWindow(HuxNativeHandle& window);
