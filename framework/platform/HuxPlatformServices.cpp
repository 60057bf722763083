#include "foundation/HuxPlatformServices.hpp"

#include <cstdint>

#include "foundation/HuxIsoLookup.hpp"
#include "foundation/HuxLanguageOverride.hpp"
#include "foundation/HuxRegionalSettings.hpp"
#include "foundation/HuxStrings.hpp"
#include "platform/HuxSystemLocale.hpp"
#include "platform/HuxWindows.hpp"

void SoundBeep() { MessageBeep(MB_OK); }

namespace {
// Appends within the buffer of size bytes, cut to fit and terminated.
void AppendText(char* buffer, size_t size, const char* text) {
  size_t used = 0;
  while (used < size && buffer[used] != 0) ++used;
  if (used < size) CopyLimitedText(text, buffer + used, size - used);
}
}  // namespace

// HUX_LANG when it is set; otherwise language, "_" and country from WIN.INI
// [Intl], then "." and the OEM code page, such as "en_US.437".
const char* GetSystemLanguageName() {
  static char name[20];
  if (ReadLanguageOverride(name, sizeof name)) return name;
  name[0] = 0;

  char language[20];
  GetProfileStringA("Intl", "sLanguage", "", language, sizeof language);
  const char* isoLanguage = LookupIsoLanguage(MakeLowerCase(language));
  if (isoLanguage != nullptr) AppendText(name, sizeof name, isoLanguage);

  const char* isoCountry = LookupIsoCountry(static_cast<int32_t>(GetProfileIntA("Intl", "iCountry", 0)));
  if (isoCountry != nullptr && isoCountry[0] != 0) {
    AppendText(name, sizeof name, "_");
    AppendText(name, sizeof name, isoCountry);
  }

  uint8_t numeric = 0;
  AppendText(name, sizeof name, ".");
  AppendText(name, sizeof name, GetOEMCodePageName(&numeric));
  return name[0] != 0 ? name : nullptr;
}
