#include "core/ui/DesignerHelpTips.hpp"

#include <cstdlib>

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
constexpr int32_t kTipsOnScreenAndHelpBar = 2;
}  // namespace

DesignerHelpTips::DesignerHelpTips() : HuxHelpTips(S_DEVICE_ON, kTipsOnScreenAndHelpBar) {}

void DesignerHelpTips::SetHelpObjectText(const char* text) {
  // Copied first: the text may be the one kept now.
  char* copy = DuplicateString(text);
  std::free(helpObjectText);
  helpObjectText = copy;
}
