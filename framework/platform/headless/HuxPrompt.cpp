// The headless native half of the prompt and the group: the window object's
// fake window; the texts given to their controls are recorded, and text is
// measured by the display.
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDisplay.hpp"
#include "objects/HuxPrompt.hpp"
#include "objects/HuxTextBinding.hpp"
#include "platform/headless/HuxHeadless.hpp"

void HuxSetControlText(HuxNativeHandle, const std::string& text) {
  HuxHeadless::state.windowCounts.controlTexts.push_back(text);
}

int32_t HuxPrompt::HandleOSEvent(HuxEventStruct& event) { return HuxWindowObject::HandleOSEvent(event); }
HuxNativeHandle HuxPrompt::CreateOSWindow() {
  HuxWindowObject::CreateOSWindow();
  UpdateListItem();
  return osHandle;
}

HuxRegionStruct HuxPrompt::MeasureText() {
  if (globalDisplay == nullptr) return HuxRegionStruct();
  return globalDisplay->GetTextSize(stringData->text, -1);
}
