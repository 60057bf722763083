// The window's border (numberID -1, "HUX_NUMID_BORDER"): with it the window's
// frame has a sizing or fixed border. All borders share one width, the width
// of a window frame in pixels, which the platform gives: on Windows it is
// read from the system metrics and cannot be set.
//
// Stored as an empty entry: a border read back is a plain border.
#pragma once

#include <cstdint>

#include "objects/HuxDecoration.hpp"

class HuxBorder : public HuxDecoration<HuxWindowObject> {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxBorder);

 public:
  // The system metric the frame's width comes from.
  enum class Metric { kNone, kDialogFrame, kSizingFrame, kThinBorder };

  static int32_t borderWidth;

  HuxBorder();
  HuxBorder(const HuxBorder& source) = default;
  HuxBorder& operator=(const HuxBorder&) = delete;

  HuxWindowObject* Duplicate() const override;
  // Outside its window's client area; no font or text colour (-1 and -2
  // answered).
  HUX_PIN_SETTINGS(HuxDecoration<HuxWindowObject>, {HuxSetting::regionType, 1}, {HuxSetting::font, -1},
                   {HuxSetting::textColor, -2})

  // Stores the width (1 for 0 or less) and applies it; when applying fails
  // the old width comes back. Answers what applying answered.
  virtual int32_t SetBorderWidth(int32_t width);
  // The width as the platform gives it now.
  int32_t GetBorderWidth();
  // The shared width from the platform's metric for the parent window;
  // without a parent window nothing changes and it answers 1.
  virtual int32_t ComputeBorderWidth();
  // The platform lets no program set a frame's width: answers 1.
  virtual int32_t ApplyBorderWidth();
  // A dialog window's frame, a sizeable window's, any other's; kNone
  // without a parent window.
  Metric FrameMetric() const;

  // Native half: framework/platform/HuxBorder.cpp; headless
  // framework/platform/headless/HuxBorder.cpp.
  static int32_t MetricWidth(Metric metric);
};
