// The window's maximize button (numberID -2, "HUX_NUMID_MAXIMIZE"): the
// frame's maximize box. Its value is S_MAXIMIZE (-5) or S_RESTORE (-25),
// the event it puts into the queue when pressed.
//
// Its four 16 by 14 images (the maximize and restore glyphs, raised and
// pressed) are made by the first maximize button and released at shut-down;
// no part of the Windows layer draws them. Stored as an empty entry: a
// maximize button read back is a plain one.
#pragma once

#include "objects/HuxDecorationButton.hpp"

class HuxBitmapData;

class HuxMaximizeButton : public HuxDecorationButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxMaximizeButton);

 public:
  // max, maxDepressed, maximized, maximizedDepressed; null until the first
  // maximize button.
  static HuxBitmapData* maximizeImages[4];

  HuxMaximizeButton();
  HuxMaximizeButton(const HuxMaximizeButton& source);
  HuxMaximizeButton& operator=(const HuxMaximizeButton&) = delete;
  // Calls the release with 0, which keeps the images.
  ~HuxMaximizeButton() override;

  static void CreateMaximizeImages();
  // With a true flag (shut-down) the images go with their handles.
  static void ReleaseMaximizeImages(uint8_t flag);

  HuxWindowObject* Duplicate() const override;

  // 3-D, one ring deep, sent on release through the send-message dispatcher.
  static constexpr HuxDecorationLook decorationLook = {HuxButton::k3D, 1, 0, 1, S_MAXIMIZE};
  HUX_PINNED_SETTINGS(PinnedLook(decorationLook))
};
