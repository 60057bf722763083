// Headless stand-in: beeps are counted (HuxHeadless.hpp); the language name
// comes from HUX_LANG only.
#include "foundation/HuxPlatformServices.hpp"

#include "foundation/HuxLanguageOverride.hpp"
#include "platform/headless/HuxHeadless.hpp"

void SoundBeep() { ++HuxHeadless::state.beepCount; }

const char* GetSystemLanguageName() {
  static char name[HUX_LANG_NAME_LENGTH + 1];
  return ReadLanguageOverride(name, sizeof name) ? name : nullptr;
}
