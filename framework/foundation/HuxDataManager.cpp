/*
 * Answers requests for shared data objects from its own members first and otherwise through
 * i18nPersistence, keeping what it loads. It observes the members it answers from, which stops
 * HuxData::DeleteIfUnused from deleting them while others let go.
 */
#include "foundation/HuxDataManager.hpp"

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxStrings.hpp"

HUX_DEFINE_CLASS(HuxDataManager, HuxDataRecord, 3118, "HuxDataManager")

HuxDataManager* dataManager = nullptr;

HuxDataManager::HuxDataManager() {
  if (dataManager == nullptr) dataManager = this;
}

HuxDataManager::~HuxDataManager() {
  if (dataManager == this) dataManager = nullptr;
}

HuxData* HuxDataManager::GetData(const char* name, const char* className) {
  if (name == nullptr) return nullptr;
  // The caller takes the answer for an object of the class it asked for.
  for (HuxElement* e = first; e != nullptr; e = e->next) {
    HuxData* found = MemberOf(e)->FindByStringID(name);
    if (found != nullptr && (className == nullptr || CompareStrings(found->GetClassName(), className) == 0)) {
      Observe(MemberOf(e));
      return found;
    }
  }
  if (i18nPersistence == nullptr || className == nullptr) return nullptr;
  // Identifier 0 leaves the class name as the only key.
  HuxDataReadFunction read = i18nPersistence->GetDataReadFunction(0, className);
  if (read == nullptr) return nullptr;
  HuxData* loaded = read(name, i18nPersistence);
  if (loaded == nullptr) return nullptr;
  if (loaded->error != 0) {
    // Nothing is added, so a later request tries to read again. Whatever stands in the
    // persistence's own error is not cleared here.
    delete loaded;
    return nullptr;
  }
  Add(loaded);
  Observe(loaded);
  return loaded;
}
