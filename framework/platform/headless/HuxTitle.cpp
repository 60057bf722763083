// The headless half of the title: the caption texts are recorded.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxTitle.hpp"
#include "platform/headless/HuxHeadless.hpp"

int32_t HuxTitle::UpdateListItem() {
  if (osHandle != nullptr && stringData != nullptr) HuxHeadless::state.windowCounts.captions.push_back(stringData->text);
  return 0;
}
