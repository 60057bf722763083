#include "foundation/HuxI18n.hpp"

#include <cstdlib>

HuxCodeSetData* currentCodeSet = nullptr;
HuxLanguageData* currentLanguage = nullptr;
HuxLocaleData* currentLocale = nullptr;
HuxLocaleData* canonicalLocale = nullptr;
HuxI18nHandlerStruct* i18nHandlerList = nullptr;

namespace {

constexpr HuxI18nHandlerStruct kEndRow = {nullptr, nullptr, -1};
constexpr int32_t kGrowth = 5;

int32_t handlerCapacity = 0;  // rows the array has room for, the end row included

bool IsEnd(const HuxI18nHandlerStruct& row) { return row.classID == -1; }

int32_t CountRows() {
  int32_t n = 0;
  while (i18nHandlerList != nullptr && !IsEnd(i18nHandlerList[n])) ++n;
  return n;
}

int32_t FindRow(HuxI18nReleaseFunction release, HuxI18nInitFunction init) {
  for (int32_t i = 0; i18nHandlerList != nullptr && !IsEnd(i18nHandlerList[i]); ++i)
    if (i18nHandlerList[i].releaseFunction == release && i18nHandlerList[i].initFunction == init)
      return i;
  return -1;
}

}  // namespace

bool RegisterI18nHandlers(HuxI18nReleaseFunction release, HuxI18nInitFunction init,
                          int16_t classID) {
  if (release == nullptr && init == nullptr) return false;
  if (FindRow(release, init) >= 0) return true;
  int32_t n = CountRows();
  // Room for 5 rows at first; a list of n rows grows to n + 6 when n + 1 is
  // a multiple of 5.
  if (i18nHandlerList == nullptr || (n + 1) % kGrowth == 0 || handlerCapacity < n + 2) {
    int32_t wanted = i18nHandlerList == nullptr ? kGrowth : n + 6;
    auto* grown = static_cast<HuxI18nHandlerStruct*>(
        std::malloc(static_cast<size_t>(wanted) * sizeof(HuxI18nHandlerStruct)));
    if (grown == nullptr) return false;
    for (int32_t i = 0; i < n; ++i) grown[i] = i18nHandlerList[i];
    std::free(i18nHandlerList);
    i18nHandlerList = grown;
    handlerCapacity = wanted;
  }
  // The end row keeps its own class ID -1; a row that asks for -1 is stored
  // as 0 so that it never reads as the end.
  i18nHandlerList[n] = {init, release, classID == -1 ? static_cast<int16_t>(0) : classID};
  i18nHandlerList[n + 1] = kEndRow;
  return true;
}

bool UnregisterI18nHandlers(HuxI18nReleaseFunction release, HuxI18nInitFunction init) {
  if (i18nHandlerList == nullptr || (release == nullptr && init == nullptr)) return false;
  int32_t found = FindRow(release, init);
  if (found < 0) return false;
  int32_t n = CountRows();
  for (int32_t i = found; i < n; ++i) i18nHandlerList[i] = i18nHandlerList[i + 1];
  return true;
}

void RunI18nHandlers(uint8_t releaseAll) {
  if (releaseAll != 0) {
    // Taken off first: a release function may register or unregister
    // while the rows are run.
    HuxI18nHandlerStruct* rows = i18nHandlerList;
    i18nHandlerList = nullptr;
    handlerCapacity = 0;
    for (int32_t i = 0; rows != nullptr && !IsEnd(rows[i]); ++i)
      if (rows[i].releaseFunction != nullptr) rows[i].releaseFunction(1);
    std::free(rows);
    return;
  }
  // By index: a load function registers itself again, which may move the
  // array.
  for (int32_t i = 0; i18nHandlerList != nullptr && !IsEnd(i18nHandlerList[i]); ++i) {
    HuxI18nHandlerStruct row = i18nHandlerList[i];
    if (row.classID != HUX_I18N_RELOAD_CLASS_ID || row.initFunction == nullptr) continue;
    if (row.releaseFunction != nullptr) row.releaseFunction(1);
    row.initFunction();
  }
}
