#include "objects/HuxMinimizeButton.hpp"

#include "objects/HuxSupportObjectIDs.hpp"

namespace {
constexpr HuxDecorationLook kLook = {HuxButton::k3D, 1, 0, 1, S_MINIMIZE};
}  // namespace

HUX_DEFINE_UNRECORDED_DECORATION(HuxMinimizeButton, 8, "HuxMinimizeButton")

HuxMinimizeButton::HuxMinimizeButton() : HuxDecorationButton(kLook) {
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
