// The help-tips device (device type 71). It carries the tip settings and
// answers the pointer and help-bar events; it shows no tip yet and its Poll
// leaves the queue alone.
#pragma once

#include <cstdint>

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

  uint32_t timerID = 0;  // the delay's system timer; 0 when none runs
  uint8_t tipVisible = 0;
  uint8_t tipRecent = 0;
  int32_t tipStyle;  // 0 quick tips only, 1 help-bar tips only, 2 both
  HuxPositionStruct tipPosition;
  HuxRegionStruct tipRegion;
  char* helpObjectText = nullptr;  // the help bar's own text, owned
  HuxNativeHandle savedScreen = nullptr;
  int32_t lastMoveTime;  // the C library's clock in milliseconds
  HuxPaletteStruct tipPalette;

  HuxHelpTips(int32_t state, int32_t tipStyle);
  ~HuxHelpTips() override;

  int32_t HandleEvent(HuxEventStruct& event) override;
  void Poll() override;

  // Nothing without an application window manager; for an object, its
  // current text is kept to be put back when a tip is hidden.
  virtual void SetHelpObject(HuxWindowObject* object);
  virtual int32_t SetTipStyle(int32_t style);
  // Hides a shown tip and stops the delay.
  virtual void HideTip();

  static int32_t SetTipDelay(int32_t value);
  static int32_t SetTipContinueTime(int32_t value);
};
