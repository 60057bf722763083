/*
 * Gives the button its identity and its starting S_MAXIMIZE value; both constructors ask for the
 * shared images, so a copy has them as surely as a new button.
 */
#include "objects/HuxMaximizeButton.hpp"

#include "objects/HuxSupportObjectIDs.hpp"

HUX_DEFINE_UNRECORDED_DECORATION(HuxMaximizeButton, 7, "HuxMaximizeButton")

HuxMaximizeButton::HuxMaximizeButton() : HuxDecorationButton(decorationLook) {
  CreateMaximizeImages();
  numberID = HUX_NUMID_MAXIMIZE;
  SetStringID("HUX_NUMID_MAXIMIZE");
  SetValue(S_MAXIMIZE);
}

HuxMaximizeButton::HuxMaximizeButton(const HuxMaximizeButton& source) : HuxDecorationButton(source) {
  CreateMaximizeImages();
}

HuxMaximizeButton::~HuxMaximizeButton() { ReleaseMaximizeImages(0); }

HuxWindowObject* HuxMaximizeButton::Duplicate() const { return new HuxMaximizeButton(*this); }
