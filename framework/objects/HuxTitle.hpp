// The window's title (numberID -5, "HUX_NUMID_TITLE"): the caption. Its text
// is the window's text (HuxWindow::GetText and SetText go to it); while the
// window's frame exists the title holds the frame's handle and puts every
// change of its text into the caption.
//
// Stored under "HuxTitle" as a button whose string data is the text; a title
// read back keeps its text, never a stored numberID or stringID.
#pragma once

#include "objects/HuxDecorationButton.hpp"

class HuxTitle : public HuxDecorationButton {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxTitle);

 public:
  static const HuxPaletteMapStruct titlePaletteMap[];

  // Over the string data (shared; null for no text).
  explicit HuxTitle(HuxStringData* text);
  // Over a new string data holding a copy of the text.
  explicit HuxTitle(const char* text);
  HuxTitle(const HuxTitle& source) = default;
  HuxTitle& operator=(const HuxTitle&) = delete;

  HuxWindowObject* Duplicate() const override;
  // Adopting the frame's handle sets the caption.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // A title shows no bitmap: the bitmap data stays null.
  HuxBitmapData* SetBitmapData(HuxBitmapData* data) override;
  // Its look's settings; never pressed.
  static constexpr HuxDecorationLook decorationLook = {HuxButton::kFlat, 0, 1, 1, S_MAXIMIZE};
  HUX_PINNED_SETTINGS((HuxPinnedSettings{PinnedLook(decorationLook), {{HuxSetting::pressed, 0}}}))
  const HuxPaletteStruct* MapPalette(uint16_t type, uint16_t state) override;

 protected:
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  void PinTitle();

  // Native half: framework/platform/HuxTitle.cpp; headless
  // framework/platform/headless/HuxTitle.cpp.
 public:
  // With the frame's handle and a text, the text becomes the caption.
  int32_t UpdateListItem() override;
};
