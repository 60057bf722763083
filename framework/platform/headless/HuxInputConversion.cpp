// Headless no key is held; tests script the states with a HuxKeyStateScope.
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
