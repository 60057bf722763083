// The number fields' identities and constructors; everything else is the
// value field's.
#include "objects/HuxNumberFields.hpp"

HUX_DEFINE_VALUE_FIELD(HuxBignum, 24, "HuxBignum")
HUX_DEFINE_VALUE_FIELD(HuxInteger, 6, "HuxInteger")
HUX_DEFINE_VALUE_FIELD(HuxReal, 12, "HuxReal")

HuxBignum::HuxBignum(int32_t left, int32_t top, int32_t width, HuxBignumData* value)
    : Field(left, top, width, value) {}
// A literal 0 as value matches this overload exactly and does not become a null pointer.
HuxBignum::HuxBignum(int32_t left, int32_t top, int32_t width, int32_t value)
    : Field(left, top, width, new HuxBignumData(value)) {}
// Without this overload a double would convert to int32_t and lose its fraction, 2.5 arriving as
// 2.
HuxBignum::HuxBignum(int32_t left, int32_t top, int32_t width, double value)
    : Field(left, top, width, new HuxBignumData(value)) {}

HuxInteger::HuxInteger(int32_t left, int32_t top, int32_t width, HuxIntegerData* value)
    : Field(left, top, width, value) {}
HuxInteger::HuxInteger(int32_t left, int32_t top, int32_t width, int32_t value)
    : Field(left, top, width, new HuxIntegerData(value)) {}

HuxReal::HuxReal(int32_t left, int32_t top, int32_t width, HuxRealData* value) : Field(left, top, width, value) {}
// An int variable converts to double here, but a literal 0 fits the pointer overload equally well
// and is ambiguous: write 0.0.
HuxReal::HuxReal(int32_t left, int32_t top, int32_t width, double value)
    : Field(left, top, width, new HuxRealData(value)) {}
