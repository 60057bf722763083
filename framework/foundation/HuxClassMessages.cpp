/*
 * Gives a class its message texts in the current language and falls back on its built-in texts.
 * LoadClassMessages asks the data manager for a table and passes it through CheckAgainstBuiltIn
 * before keeping it; if none is found or the check fails, it wraps the built-in array instead.
 * ReleaseClassMessages undoes this, and a later load starts afresh once the pointer is null.
 */
#include "foundation/HuxClassMessages.hpp"

#include <vector>

#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFormatCheck.hpp"

namespace {

const HuxLanguageStruct* FindEntry(const HuxLanguageStruct* table, int16_t number) {
  // The entry with a null text ends a table, and the first entry with a number wins. A null table
  // finds nothing.
  for (int32_t i = 0; table != nullptr && table[i].text != nullptr; ++i)
    if (table[i].numberID == number) return &table[i];
  return nullptr;
}

}  // namespace

int32_t CheckAgainstBuiltIn(HuxLanguageData* table, const HuxLanguageStruct* builtIn) {
  if (table == nullptr || table->table == nullptr) return 0;
  const HuxLanguageStruct* file = table->table;
  // A view of the texts to keep; SetTable copies them before the old table goes.
  std::vector<HuxLanguageStruct> kept;
  for (int32_t i = 0; builtIn != nullptr && builtIn[i].text != nullptr; ++i) {
    const HuxLanguageStruct* entry = FindEntry(file, builtIn[i].numberID);
    bool usable = entry != nullptr && SameFormatConversions(entry->text, builtIn[i].text);
    kept.push_back(usable ? *entry : builtIn[i]);
  }
  for (int32_t i = 0; file[i].text != nullptr; ++i) {
    if (FindEntry(builtIn, file[i].numberID) != nullptr) continue;
    // A later entry of a number seen already is never found.
    if (FindEntry(file, file[i].numberID) != &file[i]) continue;
    if (SameFormatConversions(file[i].text, "")) kept.push_back(file[i]);
  }
  // The closing entry that the loops here stop at; kept has no other end mark.
  kept.push_back(HuxLanguageStruct{nullptr, 0, nullptr, 0, 0});
  uint8_t borrowed = table->borrowed;
  if (borrowed != 0) table->SetBorrowed(0);
  return table->SetTable(kept.data());
}

void LoadClassMessages(HuxClassMessageTable& messages, HuxI18nInitFunction load,
                       HuxI18nReleaseFunction release) {
  if (messages.table != nullptr) return;
  RegisterI18nHandlers(release, load, HUX_I18N_RELOAD_CLASS_ID);
  if (dataManager != nullptr && i18nPersistence != nullptr && currentLanguage != nullptr) {
    // The suffix is in force only for this lookup and is popped before the result is examined, so
    // every outcome leaves the suffixes balanced.
    i18nPersistence->PushNameSuffix(currentLanguage->stringID);
    HuxData* found = dataManager->GetData(messages.name, HuxLanguageData::className);
    i18nPersistence->PopNameSuffix();
    if (found != nullptr && found->IsA(HuxLanguageData::classID)) {
      messages.table = static_cast<HuxLanguageData*>(found);
      if (CheckAgainstBuiltIn(messages.table, messages.builtIn) != 0) {
        // Unchecked texts are never used: the built-in table serves.
        ReleaseClassMessages(messages, 1);
        // The release keeps the pointer when the table could not be deleted. Without this line the
        // built-in table below would then not be chosen.
        messages.table = nullptr;
      }
    } else {
      // A table the file does not hold is no failure of the current set.
      i18nPersistence->error = 0;
    }
  }
  if (messages.table == nullptr) messages.table = new HuxLanguageData(messages.builtIn, 1);
}

void ReleaseClassMessages(HuxClassMessageTable& messages, uint8_t flag) {
  if (flag == 0 || messages.table == nullptr) return;
  // The manager must let go of the table before it may be deleted. If it is still in use the
  // pointer stays, and the next load returns at once with the same table.
  if (dataManager != nullptr) dataManager->Remove(messages.table);
  if (HuxData::DeleteIfUnused(messages.table)) messages.table = nullptr;
}
