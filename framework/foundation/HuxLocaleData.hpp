// A locale as a data object: the conventions by which values are written and
// read. Two are global (currentLocale and canonicalLocale of the
// internationalisation service); locales come from i18n.vrn, from the
// platform's regional settings or from the built-in "US" and "canonical"
// records.
#pragma once

#include <cstdint>

#include "foundation/HuxI18nData.hpp"
#include "foundation/HuxLocaleStruct.hpp"

class HuxLocaleData : public HuxI18nData {
  HUX_DECLARE_PERSISTENT_CLASS(HuxLocaleData);

 public:
  // Owns its texts and era array.
  HuxLocaleStruct record = {};

  // A copy of the canonical locale when there is one, else no texts.
  HuxLocaleData();
  explicit HuxLocaleData(const HuxLocaleStruct& record);
  HuxLocaleData(const HuxLocaleData& other);
  ~HuxLocaleData() override;

  HuxData* Duplicate() const override;
  // A copy of the canonical locale's record when there is one; error 0.
  void Clear() override;

  // Copies the fixed fields and takes owned copies of the texts and eras,
  // inside one update. 0; -1 when memory runs out (no texts are left then).
  int32_t SetLocale(const HuxLocaleStruct& source);

 protected:
  // A record that cannot be read or fails its checks leaves the built-in
  // "US" values and error 16 (or the persistence's error).
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void FinishReading(HuxDataPersistence* persistence);
};

// Makes currentLocale (and canonicalLocale) when there is none: the named
// locale of the data manager, else the platform's settings for a name other
// than "US", else the built-in "US" record.
void EnsureDefaultLocale(const char* name);
// 0 when the named locale is current or was found; 1 otherwise.
int32_t LoadLocale(const char* name);
// A non-zero flag deletes the current and the canonical locale when they are
// destroyable and unobserved, and clears both globals.
void ReleaseLocale(uint8_t flag);
