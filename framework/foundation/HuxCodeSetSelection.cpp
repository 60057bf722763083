// Choosing the current code set: the identity "ISO8859-1" or a code set of
// the internationalisation file through the data manager.
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

constexpr char kIdentityName[] = "ISO8859-1";

bool IsIdentityName(const char* name) {
  return name != nullptr && CompareStringsNoCase(name, kIdentityName) == 0;
}

HuxCodeSetData* NewIdentity() {
  auto* identity = new HuxCodeSetData();
  identity->SetStringID(kIdentityName);
  return identity;
}

HuxCodeSetData* FindCodeSet(const char* name) {
  if (dataManager == nullptr || name == nullptr) return nullptr;
  HuxData* found = dataManager->GetData(name, HuxCodeSetData::className);
  return found != nullptr && found->IsA(HuxCodeSetData::classID) ? static_cast<HuxCodeSetData*>(found)
                                                                 : nullptr;
}

// Makes the code set current; the old one goes when nobody else holds it.
void MakeCurrent(HuxCodeSetData* codeSet) {
  HuxCodeSetData* old = currentCodeSet;
  if (old == codeSet) return;
  HuxData::DeleteIfUnused(old);
  currentCodeSet = codeSet;
  currentCodeSet->SetDirectorySeparator();
}

}  // namespace

void EnsureDefaultCodeSet(const char* name) {
  if (currentCodeSet != nullptr) return;
  RegisterI18nHandlers(ReleaseCodeSet, nullptr, 0);
  if (IsIdentityName(name)) {
    currentCodeSet = NewIdentity();
    return;
  }
  int32_t taken = 0;
  if (dataManager != nullptr && name != nullptr) {
    currentCodeSet = FindCodeSet(name);
    if (currentCodeSet != nullptr) {
      // The data manager owns it.
      UnregisterI18nHandlers(ReleaseCodeSet, nullptr);
    } else if (i18nPersistence != nullptr) {
      taken = i18nPersistence->error;
      i18nPersistence->error = 0;
    }
  }
  if (currentCodeSet == nullptr) currentCodeSet = NewIdentity();
  currentCodeSet->SetDirectorySeparator();
  currentCodeSet->SetError(taken);
}

int32_t LoadCodeSet(const char* name) {
  EnsureDefaultCodeSet(name);
  bool named = name != nullptr && *name != 0;
  if (named && CompareStrings(name, currentCodeSet->stringID) == 0) return 0;
  // The identity is always at hand, whatever its name's case and whatever
  // code set was current before.
  if (IsIdentityName(name)) {
    if (!IsIdentityName(currentCodeSet->stringID)) {
      MakeCurrent(NewIdentity());
      RegisterI18nHandlers(ReleaseCodeSet, nullptr, 0);
    }
    return 0;
  }
  HuxCodeSetData* found = FindCodeSet(name);
  if (found != nullptr) {
    MakeCurrent(found);
    UnregisterI18nHandlers(ReleaseCodeSet, nullptr);
    return 0;
  }
  if (i18nPersistence != nullptr) i18nPersistence->error = 0;
  if (named) currentCodeSet->SetError(1);
  return 1;
}

void ReleaseCodeSet(uint8_t flag) {
  if (flag == 0) return;
  HuxCodeSetData* codeSet = currentCodeSet;
  currentCodeSet = nullptr;
  HuxData::DeleteIfUnused(codeSet);
}
