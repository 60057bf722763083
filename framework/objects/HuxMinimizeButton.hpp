// The window's minimize button (numberID -3, "HUX_NUMID_MINIMIZE"): the
// frame's minimize box. Its value is S_MINIMIZE (-4) or S_RESTORE (-25).
//
// Its two 16 by 14 images (the minimize glyph, raised and pressed) are made
// by the first minimize button and released at shut-down. Stored as an
// empty entry: a minimize button read back is a plain one.
#pragma once

#include "objects/HuxDecorationButton.hpp"

class HuxBitmapData;

class HuxMinimizeButton : public HuxDecorationButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxMinimizeButton);

 public:
  // min, minDepressed; null until the first minimize button.
  static HuxBitmapData* minimizeImages[2];

  HuxMinimizeButton();
  HuxMinimizeButton(const HuxMinimizeButton& source);
  HuxMinimizeButton& operator=(const HuxMinimizeButton&) = delete;
  // Calls the release with 0, which keeps the images.
  ~HuxMinimizeButton() override;

  static void CreateMinimizeImages();
  static void ReleaseMinimizeImages(uint8_t flag);

  HuxWindowObject* Duplicate() const override;

  // 3-D, one ring deep, sent on release through the send-message dispatcher.
  static constexpr HuxDecorationLook decorationLook = {HuxButton::k3D, 1, 0, 1, S_MINIMIZE};
  HUX_PINNED_SETTINGS(PinnedLook(decorationLook))
};
