#include "foundation/HuxLanguageData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxStrings.hpp"

HUX_DEFINE_PERSISTENT_CLASS(HuxLanguageData, HuxI18nData, 3107, "HuxLanguageData", 0)

namespace {

// The smallest stored entry: number, two empty texts, hot key and index.
constexpr int32_t kSmallestEntry = 2 + 2 + 2 + 2 + 4;
// Message numbers are 16-bit and unique within a table.
constexpr int32_t kMostEntries = 65536;

int32_t Count(const HuxLanguageStruct* table) {
  int32_t n = 0;
  while (table != nullptr && table[n].text != nullptr) ++n;
  return n;
}

void FreeEntry(HuxLanguageStruct& entry) {
  std::free(const_cast<char*>(entry.text));
  std::free(const_cast<char*>(entry.stringID));
  entry = HuxLanguageStruct{nullptr, 0, nullptr, 0, 0};
}

void FreeTable(HuxLanguageStruct* table) {
  for (int32_t i = 0; table != nullptr && table[i].text != nullptr; ++i) FreeEntry(table[i]);
  std::free(table);
}

// An owned deep copy ended by an all-zero entry; null when out of memory.
HuxLanguageStruct* CopyTable(const HuxLanguageStruct* source) {
  if (source == nullptr) return nullptr;
  int32_t n = Count(source);
  auto* copy = static_cast<HuxLanguageStruct*>(
      std::calloc(static_cast<size_t>(n) + 1, sizeof(HuxLanguageStruct)));
  if (copy == nullptr) return nullptr;
  for (int32_t i = 0; i < n; ++i) {
    HuxLanguageStruct& entry = copy[i];
    entry.text = DuplicateString(source[i].text);
    entry.stringID = DuplicateString(source[i].stringID);
    if (entry.text == nullptr || (source[i].stringID != nullptr && entry.stringID == nullptr)) {
      FreeEntry(entry);
      FreeTable(copy);
      return nullptr;
    }
    entry.numberID = source[i].numberID;
    entry.hotKey = source[i].hotKey;
    entry.hotKeyIndex = source[i].hotKeyIndex;
  }
  return copy;
}

// Reads one entry; false (the entry left empty) when the stream failed.
bool ReadEntry(HuxFile* stream, HuxLanguageStruct& entry) {
  int16_t number = 0;
  char* name = nullptr;
  char* text = nullptr;
  uint16_t hotKey = 0;
  int32_t hotKeyIndex = -1;
  stream->Read(number);
  stream->Read(&name);
  stream->Read(&text);
  stream->Read(hotKey);
  stream->Read(hotKeyIndex);
  if (stream->error == 0 && text == nullptr) text = DuplicateString("");
  if (stream->error != 0 || text == nullptr) {
    std::free(name);
    std::free(text);
    if (stream->error == 0) stream->error = HUX_FILE_ERROR_READ;
    return false;
  }
  entry.text = text;
  entry.numberID = number;
  entry.stringID = name;
  entry.hotKey = static_cast<uint8_t>(hotKey & 0xFF);
  // The index comes from the file: one outside the text marks nothing.
  int32_t length = static_cast<int32_t>(std::strlen(text));
  entry.hotKeyIndex = hotKeyIndex >= 0 && hotKeyIndex < length ? hotKeyIndex : -1;
  return true;
}

}  // namespace

HuxLanguageData::HuxLanguageData(uint8_t borrowed) : borrowed(borrowed) {}

HuxLanguageData::HuxLanguageData(const HuxLanguageStruct* table, uint8_t borrowed)
    : borrowed(borrowed) {
  SetTable(table);
}

HuxLanguageData::HuxLanguageData(const HuxLanguageData& other)
    : HuxI18nData(other), borrowed(other.borrowed) {
  SetTable(other.table);
}

void HuxLanguageData::ReadRecord(HuxFile& stream, HuxDataPersistence&) {
  int32_t n = -1;
  stream.Read(n);
  // The count comes from the file: it must fit what the stream still holds.
  int32_t left = stream.GetLength() - stream.Tell();
  if (stream.error == 0 && (n < 0 || n > kMostEntries || n > left / kSmallestEntry))
    stream.error = HUX_FILE_ERROR_READ;
  if (stream.error == 0) {
    auto* entries = static_cast<HuxLanguageStruct*>(
        std::calloc(static_cast<size_t>(n) + 1, sizeof(HuxLanguageStruct)));
    if (entries == nullptr) stream.error = HUX_FILE_ERROR_READ;
    for (int32_t i = 0; entries != nullptr && i < n; ++i)
      if (!ReadEntry(&stream, entries[i])) break;
    table = entries;
  }
}

// The object keeps the error of its read; the persistence is free for the
// next one.
void HuxLanguageData::FinishReading(HuxDataPersistence* persistence) {
  if (persistence != nullptr) persistence->error = 0;
}

// No notice from a dying object: only the owned table is freed.
HuxLanguageData::~HuxLanguageData() {
  if (borrowed == 0) FreeTable(const_cast<HuxLanguageStruct*>(table));
}

HuxData* HuxLanguageData::Duplicate() const { return new HuxLanguageData(*this); }

void HuxLanguageData::WriteRecord(HuxFile& stream, HuxDataPersistence&) {
  int32_t n = Count(table);
  stream.Write(n);
  for (int32_t i = 0; i < n; ++i) {
    const HuxLanguageStruct& entry = table[i];
    stream.Write(entry.numberID);
    stream.Write(entry.stringID);
    stream.Write(entry.text);
    // The character widened with its sign: 0xE9 is stored as 0xFFE9.
    stream.Write(static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(entry.hotKey))));
    stream.Write(entry.hotKeyIndex);
  }
}

void HuxLanguageData::Clear() {
  BeginUpdate();
  if (borrowed == 0) FreeTable(const_cast<HuxLanguageStruct*>(table));
  table = nullptr;
  EndUpdate(1);
}

int32_t HuxLanguageData::SetEntry(int16_t number, const char* text, uint8_t hotKey,
                                  int32_t hotKeyIndex) {
  if (table == nullptr) return 11;
  BeginUpdate();
  // The texts of a borrowed table are not ours to free or overwrite.
  if (borrowed != 0 && SetBorrowed(0) != 0) {
    EndUpdate(1);
    return -1;
  }
  int32_t answer = 8;
  auto* entries = const_cast<HuxLanguageStruct*>(table);
  for (int32_t i = 0; entries[i].text != nullptr; ++i) {
    if (entries[i].numberID != number) continue;
    char* copy = DuplicateString(text != nullptr ? text : "");
    if (copy == nullptr) {
      answer = -1;
      break;
    }
    std::free(const_cast<char*>(entries[i].text));
    entries[i].text = copy;
    entries[i].hotKey = hotKey;
    entries[i].hotKeyIndex = hotKeyIndex;
    answer = 0;
    break;
  }
  EndUpdate(1);
  return answer;
}

int32_t HuxLanguageData::SetTable(const HuxLanguageStruct* newTable) {
  BeginUpdate();
  int32_t answer = 0;
  if (borrowed != 0) {
    table = newTable;
  } else if (newTable != nullptr) {
    // Copied before the old table goes, so a table may be set from itself.
    HuxLanguageStruct* copy = CopyTable(newTable);
    if (copy == nullptr) {
      answer = -1;
    } else {
      Clear();
      table = copy;
    }
  }
  EndUpdate(1);
  return answer;
}

int32_t HuxLanguageData::SetLanguage(const HuxLanguageData* other) {
  if (other == nullptr || other == this) return 0;
  BeginUpdate();
  int32_t answer = 0;
  if (other->borrowed != 0) {
    Clear();
    borrowed = 1;
    table = other->table;
  } else {
    // A borrowed table of ours is let go, never freed as if it were owned.
    if (borrowed != 0) table = nullptr;
    borrowed = 0;
    answer = SetTable(other->table);
  }
  EndUpdate(1);
  return answer;
}

uint8_t HuxLanguageData::SetBorrowed(uint8_t flag) {
  flag = flag != 0 ? 1 : 0;
  if (flag == borrowed) return borrowed;
  if (flag != 0) {
    borrowed = 1;
    return borrowed;
  }
  const HuxLanguageStruct* old = table;
  HuxLanguageStruct* copy = CopyTable(old);
  if (old != nullptr && copy == nullptr) return borrowed;  // still borrowed: out of memory
  BeginUpdate();
  borrowed = 0;
  table = copy;
  EndUpdate(1);
  return borrowed;
}

const char* HuxLanguageData::FindMessage(int16_t number, uint8_t useDefault, uint8_t* hotKey,
                                         int32_t* hotKeyIndex) const {
  if (table == nullptr) return nullptr;
  for (int32_t i = 0; table[i].text != nullptr; ++i) {
    if (table[i].numberID != number) continue;
    if (hotKey != nullptr) *hotKey = table[i].hotKey;
    if (hotKeyIndex != nullptr) *hotKeyIndex = table[i].hotKeyIndex;
    return table[i].text;
  }
  return useDefault != 0 ? table[0].text : nullptr;
}

int32_t HuxLanguageData::CountEntries() const { return Count(table); }
