// The number fields: HuxBignum over a fixed-point decimal value, HuxInteger
// over a 32-bit integer and HuxReal over a double, each a value field
// (HuxValueField.hpp) with the row of its class (HuxValueRows.hpp).
#pragma once

#include <cstdint>

#include "objects/HuxValueField.hpp"
#include "objects/HuxValueRows.hpp"

class HuxBignum : public HuxValueField<HuxBignumRow> {
 public:
  using Field = HuxValueField<HuxBignumRow>;
  HUX_DECLARE_VALUE_FIELD(HuxBignum);

  // The value is shared; null gives 0.
  HuxBignum(int32_t left, int32_t top, int32_t width, HuxBignumData* value = nullptr);
  HuxBignum(int32_t left, int32_t top, int32_t width, int32_t value);
  HuxBignum(int32_t left, int32_t top, int32_t width, double value);
  int32_t SetBignumData(HuxBignumData* value) { return SetValueData(value); }
};

class HuxInteger : public HuxValueField<HuxIntegerRow> {
 public:
  using Field = HuxValueField<HuxIntegerRow>;
  HUX_DECLARE_VALUE_FIELD(HuxInteger);

  HuxInteger(int32_t left, int32_t top, int32_t width, HuxIntegerData* value = nullptr);
  HuxInteger(int32_t left, int32_t top, int32_t width, int32_t value);
  int32_t SetIntegerData(HuxIntegerData* value) { return SetValueData(value); }
};

class HuxReal : public HuxValueField<HuxRealRow> {
 public:
  using Field = HuxValueField<HuxRealRow>;
  HUX_DECLARE_VALUE_FIELD(HuxReal);

  HuxReal(int32_t left, int32_t top, int32_t width, HuxRealData* value = nullptr);
  HuxReal(int32_t left, int32_t top, int32_t width, double value);
  int32_t SetRealData(HuxRealData* value) { return SetValueData(value); }
};
