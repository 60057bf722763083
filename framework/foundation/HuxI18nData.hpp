// The common base of the internationalisation data: languages, locales and
// code sets. It adds nothing to the record; its level names the family.
#pragma once

#include <cstdint>

#include "foundation/HuxData.hpp"

class HuxI18nData : public HuxData {
  HUX_DECLARE_PERSISTENT_BASE(HuxI18nData);

 public:
  HuxI18nData() = default;
  HuxI18nData(const HuxI18nData& other) = default;

};
