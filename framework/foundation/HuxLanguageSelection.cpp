// Choosing the current language. Only its stringID matters: it is the
// language part of the internationalisation name and the suffix under
// which the class message tables are read.
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

HuxLanguageData* NewLanguage(const char* name) {
  auto* language = new HuxLanguageData(static_cast<uint8_t>(0));
  language->SetStringID(name);
  return language;
}

}  // namespace

// Does nothing once a language is current, so the name counts only for the call that creates the
// first one.
void EnsureDefaultLanguage(const char* name) {
  if (currentLanguage != nullptr) return;
  RegisterI18nHandlers(ReleaseLanguage, nullptr, 0);
  int32_t taken = 0;
  if (dataManager != nullptr) {
    if (name != nullptr && *name != 0) currentLanguage = NewLanguage(name);
    if (i18nPersistence != nullptr) {
      // An error pending in the shared persistence moves to the new language, leaving the
      // persistence clear for its next user.
      taken = i18nPersistence->error;
      i18nPersistence->error = 0;
    }
  }
  // Reached without a data manager or with a null or empty name.
  if (currentLanguage == nullptr) currentLanguage = NewLanguage("en");
  currentLanguage->SetError(taken);
}

int32_t LoadLanguage(const char* name) {
  EnsureDefaultLanguage(name);
  // With no language current and a data manager present, the call above has just made one from
  // this name, so no lookup follows.
  if (CompareStrings(currentLanguage->stringID, name) == 0) return 0;
  if (dataManager == nullptr) return 1;
  HuxData* found = name != nullptr ? dataManager->GetData(name, HuxLanguageData::className) : nullptr;
  // The class is checked before the cast below; on failure the current language stays and the
  // lookup's error is dropped.
  if (found == nullptr || !found->IsA(HuxLanguageData::classID)) {
    if (i18nPersistence != nullptr) i18nPersistence->error = 0;
    return 1;
  }
  auto* language = static_cast<HuxLanguageData*>(found);
  if (language != currentLanguage) {
    HuxLanguageData* old = currentLanguage;
    HuxData::DeleteIfUnused(old);
    currentLanguage = language;
  }
  // The data manager owns it.
  UnregisterI18nHandlers(ReleaseLanguage, nullptr);
  return 0;
}

void ReleaseLanguage(uint8_t flag) {
  if (flag == 0) return;
  HuxLanguageData* language = currentLanguage;
  // Cleared before the deletion, so currentLanguage does not point to a language being deleted.
  currentLanguage = nullptr;
  HuxData::DeleteIfUnused(language);
}
