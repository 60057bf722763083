// Helpers for the internationalisation tests: an i18n.vrn written through
// the framework's own persistence (and, for damaged records, byte by byte),
// opened the way the application opens it, and a fixture that leaves the
// service's globals empty before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxDataManager.hpp"
#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLanguageData.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxStorage.hpp"

namespace i18ntest {

// Little-endian bytes of a record, built by hand.
class Bytes {
 public:
  std::vector<uint8_t> data;

  Bytes& U8(uint8_t value) {
    data.push_back(value);
    return *this;
  }
  Bytes& U16(uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
  Bytes& I32(int32_t value) {
    auto raw = static_cast<uint32_t>(value);
    return U16(raw & 0xFFFF).U16(raw >> 16);
  }
  Bytes& Text(const std::string& text) {
    U16(static_cast<uint16_t>(text.size()));
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
  // One message-table entry in record order.
  Bytes& Entry(int16_t number, const std::string& name, const std::string& text, uint16_t hotKey,
               int32_t hotKeyIndex) {
    return U16(static_cast<uint16_t>(number)).Text(name).Text(text).U16(hotKey).I32(hotKeyIndex);
  }
};

inline const HuxReadFunctionStruct* ReadFunctions() {
  static const HuxReadFunctionStruct rows[] = {
      {HuxLanguageData::classID, HuxLanguageData::className, HuxLanguageData::Read},
      {HuxCodeSetData::classID, HuxCodeSetData::className, HuxCodeSetData::Read},
      {HuxLocaleData::classID, HuxLocaleData::className, HuxLocaleData::Read},
      {-1, nullptr, nullptr},
  };
  return rows;
}

// Writes an i18n.vrn into its own temporary directory.
class I18nFile {
 public:
  filetest::TempDirectory temp;
  std::string path = temp.Path("i18n.vrn");
  std::unique_ptr<HuxStorage> storage{new HuxStorage(path.c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE)};
  std::unique_ptr<HuxDataPersistence> persistence{new HuxDataPersistence(storage.get())};

  // Through the object's own Write; a suffix names the language of a
  // class message table.
  int32_t Write(HuxData& object, const char* suffix = nullptr) {
    if (suffix != nullptr) persistence->PushNameSuffix(suffix);
    int32_t answer = object.Write(persistence.get());
    if (suffix != nullptr) persistence->PopNameSuffix();
    return answer;
  }

  // A message table (or language) whose record is the given bytes.
  void WriteRawLanguage(const char* name, const char* suffix, const Bytes& record) {
    if (suffix != nullptr) persistence->PushNameSuffix(suffix);
    persistence->PushLevel(HuxLanguageData::className, HuxLanguageData::classID, 0);
    ASSERT_EQ(persistence->OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    WriteBytes(record);
    persistence->PopLevel();
    if (suffix != nullptr) persistence->PopNameSuffix();
    ASSERT_EQ(persistence->error, 0);
  }

  // A code set whose lookup streams hold the given bytes; a missing entry
  // of lookups leaves that stream out.
  void WriteRawCodeSet(const char* name, const Bytes* isoToLocal, const Bytes* localToIso) {
    persistence->PushLevel(HuxCodeSetData::className, HuxCodeSetData::classID, 0);
    ASSERT_EQ(persistence->OpenObjectStream(name, HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
    const char* names[] = {"isoToLocal", "localToIso"};
    const Bytes* records[] = {isoToLocal, localToIso};
    for (int i = 0; i < 2; ++i) {
      if (records[i] == nullptr) continue;
      persistence->PushLevel("HuxCharLookup", 3122, 3);
      ASSERT_EQ(persistence->OpenObjectStream(names[i], HUX_FILE_READ_WRITE | HUX_FILE_CREATE), 0);
      WriteBytes(*records[i]);
      persistence->PopLevel();
    }
    persistence->PopLevel();
    ASSERT_EQ(persistence->error, 0);
  }

  // Saves the file and opens it as the application does: i18nStorage,
  // i18nPersistence with the read functions, and a data manager.
  void Open() {
    ASSERT_EQ(storage->Save(0), 0);
    persistence.reset();
    storage.reset();
    i18nStorage = new HuxStorage(path.c_str(), HUX_STORAGE_READ);
    ASSERT_EQ(i18nStorage->error, 0);
    i18nPersistence = new HuxDataPersistence(i18nStorage, ReadFunctions());
    if (dataManager == nullptr) new HuxDataManager();
  }

 private:
  void WriteBytes(const Bytes& record) {
    HuxFile* stream = persistence->GetCurrentStream();
    ASSERT_NE(stream, nullptr);
    if (!record.data.empty())
      stream->Write(record.data.data(), 1, static_cast<int32_t>(record.data.size()));
  }
};

// Empties the service: every registered release, the defaults, the data
// manager (which deletes what it holds) and the file.
inline void ResetI18n() {
  RunI18nHandlers(1);
  ReleaseCodeSet(1);
  ReleaseLanguage(1);
  ReleaseLocale(1);
  delete dataManager;
  delete i18nPersistence;
  i18nPersistence = nullptr;
  delete i18nStorage;
  i18nStorage = nullptr;
  currentCodeSet = nullptr;
  currentLanguage = nullptr;
  currentLocale = nullptr;
  canonicalLocale = nullptr;
}

class I18nTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetI18n(); }
  void TearDown() override { ResetI18n(); }
};

}  // namespace i18ntest
