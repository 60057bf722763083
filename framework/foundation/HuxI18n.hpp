// The internationalisation service: the current code set, language and
// locale, the internationalisation name they form (language, "_" and the
// locale, "." and the code set, such as en_US.437), and the handler list
// through which classes drop and reload their message tables when the name
// changes and release class-wide resources at the end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/HuxI18nGlobals.hpp"

class HuxCodeSetData;
class HuxLanguageData;
class HuxLocaleData;

extern HuxCodeSetData* currentCodeSet;
extern HuxLanguageData* currentLanguage;
extern HuxLocaleData* currentLocale;
extern HuxLocaleData* canonicalLocale;  // the locale named "canonical"

using HuxI18nInitFunction = void (*)();
using HuxI18nReleaseFunction = void (*)(uint8_t flag);

// A row is known by its (init, release) pair. The list ends with a row whose
// class ID is -1 and whose functions are null.
struct HuxI18nHandlerStruct {
  HuxI18nInitFunction initFunction;
  HuxI18nReleaseFunction releaseFunction;
  int16_t classID;
};

// Owned heap array, null while empty.
extern HuxI18nHandlerStruct* i18nHandlerList;

// The class ID of the rows that are reloaded when the name changes.
constexpr int16_t HUX_I18N_RELOAD_CLASS_ID = 3107;

// The name buffer: 65 characters and the terminator.
constexpr size_t HUX_I18N_NAME_SIZE = 66;

// False when both functions are null (or out of memory); true when the row
// was added or was there already.
bool RegisterI18nHandlers(HuxI18nReleaseFunction release, HuxI18nInitFunction init,
                          int16_t classID);
// Removes the row of the pair; false when there is none.
bool UnregisterI18nHandlers(HuxI18nReleaseFunction release, HuxI18nInitFunction init);
// Set: every release function with 1, then the list is freed. Clear: each
// row of class ID 3107 with an init function is released and loaded again.
void RunI18nHandlers(uint8_t releaseAll);

// Loads the current set by the name (the system's name when null) unless
// all three parts are current already; without any name the built-in
// defaults ("ISO8859-1", "en", "US").
void InitializeI18n(const char* name);
// Splits the name at the first "_" and the first "." and loads the parts;
// 0 when it is the current name already. A name longer than 65 characters
// is refused with -1 and changes nothing.
int32_t LoadI18nName(const char* name);
// Loads code set, language and locale in this order (a null part keeps the
// current one); answers the first error of language, locale, code set.
int32_t LoadI18nParts(const char* language, const char* locale, const char* codeSet);
// The current name in the name buffer, valid until the next call of
// GetI18nName or LoadI18nName. A part that would not fit whole is left out.
const char* GetI18nName();
// Loads the set named (the system's when null) afresh and reloads every
// class message table; answers the new name.
const char* ChangeI18nName(const char* name);
