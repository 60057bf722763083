// Message tables: message numbers mapped to texts and hot keys. A table built
// into a class is borrowed (never freed or written into); any other table and
// every text in it are owned heap copies.
#pragma once

#include <cstdint>

#include "foundation/HuxI18nData.hpp"

// One entry of a message table. A table ends with an entry whose text is
// null; the tables built into classes end with {null, 0, null, 0, -1}.
#pragma pack(push, 1)
struct HuxLanguageStruct {
  const char* text;
  int16_t numberID;
  const char* stringID;  // optional name of the entry, null when none
  uint8_t hotKey;        // 0 for none
  int32_t hotKeyIndex;   // position of the hot key in the text, -1 for none
};
#pragma pack(pop)
static_assert(sizeof(HuxLanguageStruct) == 15, "message-table entry is 15 bytes");

class HuxLanguageData : public HuxI18nData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxLanguageData);

 public:
  uint8_t borrowed = 0;
  const HuxLanguageStruct* table = nullptr;

  explicit HuxLanguageData(uint8_t borrowed = 0);
  // A borrowed table is kept as given, any other one copied.
  HuxLanguageData(const HuxLanguageStruct* table, uint8_t borrowed);
  // Shares a borrowed table and copies an owned one.
  HuxLanguageData(const HuxLanguageData& other);
  ~HuxLanguageData() override;

  HuxData* Duplicate() const override;
  void Clear() override;

  // 0 when set; 11 without a table, 8 when no entry has the number, -1 when
  // out of memory. A borrowed table is first replaced by an owned copy.
  virtual int32_t SetEntry(int16_t number, const char* text, uint8_t hotKey, int32_t hotKeyIndex);
  // Borrowed: the table is kept as given. Owned: a deep copy replaces the
  // old table (a null table changes nothing). Answers 0, -1 when out of
  // memory (the old table then stays).
  virtual int32_t SetTable(const HuxLanguageStruct* table);
  // Takes the other's borrowed flag and table.
  virtual int32_t SetLanguage(const HuxLanguageData* other);
  // Clearing the flag turns a borrowed table into an owned copy. Answers the
  // flag as it now is.
  virtual uint8_t SetBorrowed(uint8_t flag);

  // The text of the first entry with the number, its hot key and position
  // stored through the pointers that are not null. No such entry: the first
  // entry's text with useDefault set (the out values untouched), else null.
  const char* FindMessage(int16_t number, uint8_t useDefault, uint8_t* hotKey,
                          int32_t* hotKeyIndex) const;
  // The entries before the end entry.
  int32_t CountEntries() const;

 protected:
  // The record: the count, then each entry (number, name, text, hot key,
  // hot-key index). The persistence's error is cleared once the object has
  // taken it.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// The current language (only its stringID matters). The defaults register
// ReleaseLanguage with the handler list; a language from the data manager
// is owned by it.
void EnsureDefaultLanguage(const char* name);
// 0 when the language is current or was found, 1 otherwise.
int32_t LoadLanguage(const char* name);
void ReleaseLanguage(uint8_t flag);
