/*
 * Sets up the decoration button that sends S_MINIMIZE. Both constructors ask for the shared
 * images, but only the default one sets the IDs and the value; a copy leaves those to its base
 * class.
 */
#include "objects/HuxMinimizeButton.hpp"

#include "objects/HuxSupportObjectIDs.hpp"

HUX_DEFINE_UNRECORDED_DECORATION(HuxMinimizeButton, 8, "HuxMinimizeButton")

HuxMinimizeButton::HuxMinimizeButton() : HuxDecorationButton(decorationLook) {
  CreateMinimizeImages();
  numberID = HUX_NUMID_MINIMIZE;
  SetStringID("HUX_NUMID_MINIMIZE");
  SetValue(S_MINIMIZE);
}

HuxMinimizeButton::HuxMinimizeButton(const HuxMinimizeButton& source) : HuxDecorationButton(source) {
  CreateMinimizeImages();
}

HuxMinimizeButton::~HuxMinimizeButton() { ReleaseMinimizeImages(0); }

HuxWindowObject* HuxMinimizeButton::Duplicate() const { return new HuxMinimizeButton(*this); }
