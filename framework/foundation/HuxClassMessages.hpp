// The message table of one class: loaded once, by the table's name, for the
// current language from the data manager, or else the table built into the
// class; dropped and loaded again when the internationalisation name changes.
//
// Each class keeps one HuxClassMessageTable and two functions of its own, so
// that the handler list can tell the classes apart:
//
//   HuxClassMessageTable HuxSomething::messages = {"HuxSomething", builtInMessages, nullptr};
//   void HuxSomething::LoadMessages() { LoadClassMessages(messages, LoadMessages, ReleaseMessages); }
//   void HuxSomething::ReleaseMessages(uint8_t flag) { ReleaseClassMessages(messages, flag); }
#pragma once

#include <cstdint>

#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"

struct HuxClassMessageTable {
  const char* name;                  // the table's name, normally the class name
  const HuxLanguageStruct* builtIn;  // built into the class, never freed or written
  HuxLanguageData* table;            // null until loaded
};

// Does nothing when the table is loaded. Registers (release, load, 3107),
// then reads the table for the current language. A table from the file is
// checked against the built-in one entry by entry, since its texts are used
// as formats with the built-in texts' arguments: an entry whose conversions
// differ from the built-in entry of the same number, and a built-in entry
// the file lacks, get the built-in text; an entry of a number the class does
// not know is kept only when it holds no conversion. Without a file table
// the built-in table is borrowed.
void LoadClassMessages(HuxClassMessageTable& messages, HuxI18nInitFunction load,
                       HuxI18nReleaseFunction release);
// A zero flag does nothing. Otherwise the table leaves the data manager and
// is deleted (the pointer cleared) when it is destroyable and unobserved.
void ReleaseClassMessages(HuxClassMessageTable& messages, uint8_t flag);
// Replaces the entries of a table read from a file as LoadClassMessages does;
// answers 0, or -1 when out of memory (the table is then unchanged).
int32_t CheckAgainstBuiltIn(HuxLanguageData* table, const HuxLanguageStruct* builtIn);
