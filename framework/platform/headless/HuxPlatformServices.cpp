// Headless stand-in: beeps and reports are recorded; the language name comes
// from HUX_LANG only.
#include "platform/HuxPlatformServices.hpp"

#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxLanguageOverride.hpp"
#include "platform/headless/HuxHeadless.hpp"

namespace HuxHeadless {
int beepCount = 0;
std::vector<HuxHeadlessReport> reports;
int32_t reportAnswer = S_DLG_OK;
}  // namespace HuxHeadless

void SoundBeep() { ++HuxHeadless::beepCount; }

int32_t HuxHeadlessReportMessage(const char* title, int32_t buttons, const char* text) {
  HuxHeadless::reports.push_back({title != nullptr ? title : "", buttons, text != nullptr ? text : ""});
  return HuxHeadless::reportAnswer;
}

const char* GetSystemLanguageName() {
  static char name[HUX_LANG_NAME_LENGTH + 1];
  return ReadLanguageOverride(name, sizeof name) ? name : nullptr;
}
