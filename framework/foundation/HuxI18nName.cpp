// The internationalisation name and the current set it selects.
#include <cstring>

#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

char nameBuffer[HUX_I18N_NAME_SIZE];

bool HasName(const HuxData* data) {
  return data != nullptr && data->stringID != nullptr && data->stringID[0] != 0;
}

// Appends the separator and the part when both fit whole.
void AppendPart(size_t& used, const char* separator, const char* part) {
  size_t length = std::strlen(separator) + std::strlen(part);
  if (used + length + 1 > sizeof nameBuffer) return;
  std::memcpy(nameBuffer + used, separator, std::strlen(separator));
  std::memcpy(nameBuffer + used + std::strlen(separator), part, std::strlen(part));
  used += length;
  nameBuffer[used] = 0;
}

bool FitsNameBuffer(const char* name) { return std::strlen(name) < HUX_I18N_NAME_SIZE; }

}  // namespace

const char* GetI18nName() {
  size_t used = 0;
  nameBuffer[0] = 0;
  if (HasName(currentLanguage)) AppendPart(used, "", currentLanguage->stringID);
  if (HasName(currentLocale)) AppendPart(used, "_", currentLocale->stringID);
  if (HasName(currentCodeSet)) AppendPart(used, ".", currentCodeSet->stringID);
  return nameBuffer;
}

int32_t LoadI18nName(const char* name) {
  if (name == nullptr) return -1;
  if (*name != 0 && CompareStrings(name, GetI18nName()) == 0) return 0;
  if (!FitsNameBuffer(name)) return -1;
  // A working copy of its own: loading the parts may ask for the name.
  char parts[HUX_I18N_NAME_SIZE];
  std::memcpy(parts, name, std::strlen(name) + 1);
  // Both are found before either is cut: "en.437_US" names the same parts
  // as "en_US.437".
  char* underscore = std::strchr(parts, '_');
  char* dot = std::strchr(parts, '.');
  if (underscore != nullptr) *underscore = 0;
  if (dot != nullptr) *dot = 0;
  return LoadI18nParts(parts, underscore != nullptr ? underscore + 1 : nullptr,
                       dot != nullptr ? dot + 1 : nullptr);
}

int32_t LoadI18nParts(const char* language, const char* locale, const char* codeSet) {
  if (i18nPersistence != nullptr) i18nPersistence->error = 0;
  LoadCodeSet(codeSet);
  LoadLanguage(language);
  LoadLocale(locale);
  if (currentLanguage != nullptr && currentLanguage->error != 0) return currentLanguage->error;
  if (currentLocale != nullptr && currentLocale->error != 0) return currentLocale->error;
  return currentCodeSet != nullptr ? currentCodeSet->error : 0;
}

void InitializeI18n(const char* name) {
  if (currentCodeSet != nullptr && currentLanguage != nullptr && currentLocale != nullptr) return;
  if (name == nullptr) name = GetSystemLanguageName();
  if (name != nullptr) LoadI18nName(name);
  // Whatever the name gave (it may have been refused, or named the parts
  // that were current), all three parts exist afterwards.
  EnsureDefaultCodeSet(nullptr);
  EnsureDefaultLanguage(nullptr);
  EnsureDefaultLocale(nullptr);
}

const char* ChangeI18nName(const char* name) {
  char current[HUX_I18N_NAME_SIZE];
  std::memcpy(current, GetI18nName(), sizeof current);
  const char* system = GetSystemLanguageName();
  if (name != nullptr && CompareStrings(name, current) == 0) return name;
  if (name == nullptr && (system == nullptr || CompareStrings(system, current) == 0))
    return GetI18nName();
  const char* wanted = name != nullptr ? name : system;
  // A name that cannot be held changes nothing.
  if (!FitsNameBuffer(wanted)) return GetI18nName();
  if (dataManager != nullptr) {
    if (currentCodeSet != nullptr) dataManager->Remove(currentCodeSet);
    if (currentLanguage != nullptr) dataManager->Remove(currentLanguage);
    if (currentLocale != nullptr) dataManager->Remove(currentLocale);
    ReleaseCodeSet(1);
    ReleaseLanguage(1);
    ReleaseLocale(1);
  }
  InitializeI18n(wanted);
  RunI18nHandlers(0);
  return GetI18nName();
}
