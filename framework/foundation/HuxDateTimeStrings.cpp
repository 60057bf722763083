/*
 * Keeps three global message tables, for day names, month names and the noon marks, and answers
 * names from them by number. Loading looks each empty one up in the data manager under the current
 * language and falls back to a table built in here. Releasing takes them out of the manager and
 * clears the globals of those it could delete. Both walk one array that ties each global to its
 * name and its built-in text.
 */
#include "foundation/HuxDateTimeStrings.hpp"

#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxI18nGlobals.hpp"
#include "foundation/HuxLanguageData.hpp"

HuxLanguageData* dayStrings = nullptr;
HuxLanguageData* monthStrings = nullptr;
HuxLanguageData* timeStrings = nullptr;

namespace {

#define NAME(number, text) {text, number, nullptr, 0, -1}
#define TABLE_START NAME(-1, "")
#define TABLE_END {nullptr, 0, nullptr, 0, -1}

// Tuesday, weekday 2 when Sunday is 0, is found at 2 + 1 = 3 "Tuesday", 2 + 8 = 10 "Tue" and 2 +
// 15 = 17 "Tues.".
const HuxLanguageStruct dayStringTable[] = {
    TABLE_START,
    NAME(1, "Sunday"), NAME(2, "Monday"), NAME(3, "Tuesday"), NAME(4, "Wednesday"),
    NAME(5, "Thursday"), NAME(6, "Friday"), NAME(7, "Saturday"),
    NAME(8, "Sun"), NAME(9, "Mon"), NAME(10, "Tue"), NAME(11, "Wed"), NAME(12, "Thu"),
    NAME(13, "Fri"), NAME(14, "Sat"),
    NAME(15, "Sun."), NAME(16, "Mon."), NAME(17, "Tues."), NAME(18, "Wed."), NAME(19, "Thurs."),
    NAME(20, "Fri."), NAME(21, "Sat."),
    TABLE_END,
};

// May stands in all three groups, at 5, 17 and 29, so that month plus offset also holds for a
// month without a shorter form.
const HuxLanguageStruct monthStringTable[] = {
    TABLE_START,
    NAME(1, "January"), NAME(2, "February"), NAME(3, "March"), NAME(4, "April"),
    NAME(5, "May"), NAME(6, "June"), NAME(7, "July"), NAME(8, "August"),
    NAME(9, "September"), NAME(10, "October"), NAME(11, "November"), NAME(12, "December"),
    NAME(13, "Jan"), NAME(14, "Feb"), NAME(15, "Mar"), NAME(16, "Apr"), NAME(17, "May"),
    NAME(18, "Jun"), NAME(19, "Jul"), NAME(20, "Aug"), NAME(21, "Sep"), NAME(22, "Oct"),
    NAME(23, "Nov"), NAME(24, "Dec"),
    NAME(25, "Jan."), NAME(26, "Feb."), NAME(27, "Mar."), NAME(28, "Apr."), NAME(29, "May"),
    NAME(30, "June"), NAME(31, "July"), NAME(32, "Aug."), NAME(33, "Sept."), NAME(34, "Oct."),
    NAME(35, "Nov."), NAME(36, "Dec."),
    TABLE_END,
};

const HuxLanguageStruct timeStringTable[] = {
    TABLE_START, NAME(1, "a.m."), NAME(2, "p.m."), NAME(3, "xxxx"), TABLE_END,
};

#undef NAME
#undef TABLE_START
#undef TABLE_END

struct NameTable {
  // Points at the global itself, so that the loops below can fill or clear it.
  HuxLanguageData** table;
  const char* name;
  const HuxLanguageStruct* builtIn;
};

const NameTable nameTables[] = {
    {&dayStrings, "HuxDayStrings", dayStringTable},
    {&monthStrings, "HuxMonthStrings", monthStringTable},
    {&timeStrings, "HuxTimeStrings", timeStringTable},
};

}  // namespace

void LoadDateTimeStrings() {
  if (dayStrings != nullptr) return;
  RegisterI18nHandlers(ReleaseDateTimeStrings, LoadDateTimeStrings, HUX_I18N_RELOAD_CLASS_ID);
  if (dataManager != nullptr && i18nPersistence != nullptr && currentLanguage != nullptr) {
    // Meant for the lookups in this loop alone; the pop after it must stay paired with this push.
    i18nPersistence->PushNameSuffix(currentLanguage->stringID);
    for (const NameTable& t : nameTables) {
      // A table that outlived a release because it was in use is kept.
      if (*t.table != nullptr) continue;
      HuxData* found = dataManager->GetData(t.name, HuxLanguageData::className);
      if (found != nullptr && found->IsA(HuxLanguageData::classID))
        *t.table = static_cast<HuxLanguageData*>(found);
      else
        // A language without its own names is no failure of the current set.
        i18nPersistence->error = 0;
    }
    i18nPersistence->PopNameSuffix();
  }
  // Covers an absent manager, persistence or language as well as a failed lookup, so none of the
  // three globals is null afterwards.
  for (const NameTable& t : nameTables)
    if (*t.table == nullptr) *t.table = new HuxLanguageData(t.builtIn, 1);
}

void ReleaseDateTimeStrings(uint8_t flag) {
  if (flag == 0) return;
  for (const NameTable& t : nameTables) {
    HuxLanguageData*& table = *t.table;
    if (table == nullptr) continue;
    if (dataManager != nullptr) dataManager->Remove(table);
    // A table still in use stays allocated and its global keeps pointing at it; the global is
    // cleared only after a deletion.
    if (HuxData::DeleteIfUnused(table)) table = nullptr;
  }
}

const char* FindDateTimeName(const HuxLanguageData* table, int32_t number) {
  // The range is checked before the cast narrows the number: 65537 would otherwise wrap to 1 and
  // find "Sunday".
  if (table == nullptr || number < INT16_MIN || number > INT16_MAX) return nullptr;
  return table->FindMessage(static_cast<int16_t>(number), 0, nullptr, nullptr);
}
