// The common base of the internationalisation data: languages, locales and
// code sets. It adds nothing to the record; its level names the family.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

class HuxI18nData : public HuxData {
  HUX_DECLARE_CLASS();

 public:
  HuxI18nData() = default;
  HuxI18nData(const HuxI18nData& other) = default;
  // Opens the object stream named by the name inside the level the concrete
  // class has pushed; a persistence error is kept in error.
  HuxI18nData(const char* name, HuxDataPersistence* persistence);

  int32_t Write(HuxDataPersistence* persistence) override;
};
