// Choosing the current locale: the named one of the data manager, the
// platform's regional settings, or the built-in "US" record; and the
// canonical locale beside it.
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxStrings.hpp"

namespace {
HuxLocaleData* NewLocale(const HuxLocaleStruct& record, const char* name) {
  auto* locale = new HuxLocaleData(record);
  locale->SetStringID(name);
  return locale;
}

// The data manager's locale of that name, null when it has none.
HuxLocaleData* FindLocale(const char* name) {
  if (dataManager == nullptr || name == nullptr) return nullptr;
  HuxData* found = dataManager->GetData(name, HuxLocaleData::className);
  // The class is tested before the cast, so an object of another class found under that name
  // counts as not found.
  return found != nullptr && found->IsA(HuxLocaleData::classID) ? static_cast<HuxLocaleData*>(found) : nullptr;
}
}  // namespace

void EnsureDefaultLocale(const char* name) {
  if (currentLocale != nullptr) return;
  // Registered first, on the assumption that the locales made here have no other owner. The
  // registration is taken back below when the data manager supplies the locale.
  RegisterI18nHandlers(ReleaseLocale, nullptr, 0);
  int32_t taken = 0;
  bool named = name != nullptr && name[0] != 0;
  if (dataManager != nullptr) {
    if (named) currentLocale = FindLocale(name);
    if (currentLocale != nullptr) {
      // The data manager owns it, and the canonical locale made beside it.
      UnregisterI18nHandlers(ReleaseLocale, nullptr);
      if (canonicalLocale == nullptr) {
        canonicalLocale = NewLocale(canonicalLocaleRecord, "canonical");
        // The data manager is made an observer as well as the holder; ReleaseLocale's deletion
        // spares a locale that is observed.
        canonicalLocale->AddObserver(static_cast<HuxDataRecord*>(dataManager), nullptr, 3);
        dataManager->Add(canonicalLocale);
      }
    } else if (i18nPersistence != nullptr) {
      // The error of the failed lookup is moved out of the persistence, so it does not stick
      // there, and is put on the fallback locale at the end.
      taken = i18nPersistence->error;
      i18nPersistence->error = 0;
    }
  }
  if (currentLocale == nullptr && named && CompareStrings(name, "US") != 0) {
    HuxLocaleData* system = NewLocale(usLocaleRecord, "US");
    // The platform's settings are laid over the "US" values. The object keeps the string ID "US",
    // so LoadLocale does not take it for the locale that was asked for.
    if (HuxLocaleStruct::ReadSystemLocale(system->record))
      currentLocale = system;
    else
      delete system;
  }
  if (currentLocale == nullptr) currentLocale = NewLocale(usLocaleRecord, "US");
  if (canonicalLocale == nullptr) canonicalLocale = NewLocale(canonicalLocaleRecord, "canonical");
  currentLocale->SetError(taken);
}

int32_t LoadLocale(const char* name) {
  EnsureDefaultLocale(name);
  // A null name accepts whatever locale EnsureDefaultLocale left as the current one.
  if (currentLocale != nullptr && (name == nullptr || CompareStrings(currentLocale->stringID, name) == 0))
    return 0;
  if (dataManager == nullptr) return 1;
  HuxLocaleData* found = FindLocale(name);
  if (found == nullptr) {
    if (i18nPersistence != nullptr) i18nPersistence->error = 0;
    return 1;
  }
  if (found != currentLocale) {
    HuxLocaleData* old = currentLocale;
    // The global is switched before the old locale is deleted, so it does not point at a deleted
    // object in between. ReleaseLocale keeps the same order.
    currentLocale = found;
    HuxData::DeleteIfUnused(old);
  }
  // The current locale now belongs to the data manager, so the release handler is withdrawn.
  UnregisterI18nHandlers(ReleaseLocale, nullptr);
  return 0;
}

void ReleaseLocale(uint8_t flag) {
  if (flag == 0) return;
  HuxLocaleData* current = currentLocale;
  currentLocale = nullptr;
  HuxData::DeleteIfUnused(current);
  HuxLocaleData* canonical = canonicalLocale;
  canonicalLocale = nullptr;
  HuxData::DeleteIfUnused(canonical);
}
