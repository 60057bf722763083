#include "platform/HuxPlatformServices.hpp"

#include <windows.h>

#include "foundation/HuxLanguageOverride.hpp"

void SoundBeep() { MessageBeep(MB_OK); }

// The name built from the system's regional settings joins here with the
// locale support; until then only HUX_LANG names the language.
const char* GetSystemLanguageName() {
  static char name[HUX_LANG_NAME_LENGTH + 1];
  return ReadLanguageOverride(name, sizeof name) ? name : nullptr;
}
