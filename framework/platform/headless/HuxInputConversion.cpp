// Headless no key is held (tests script the states with a HuxKeyStateScope)
// and every client area lies at the screen's origin.
#include "objects/HuxInputConversion.hpp"

namespace {
class NoKeysHeld : public HuxKeyStateProvider {
 public:
  uint16_t KeyState(int32_t) override { return 0; }
};
}  // namespace

HuxKeyStateProvider& HuxSystemKeyStates(bool) {
  static NoKeysHeld none;
  return none;
}

void HuxClientToScreen(void*, int32_t&, int32_t&) {}
