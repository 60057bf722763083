// The "B" conversion's text in a given locale, shared by the conversion
// handlers (the current locale) and the record (the canonical locale).
#pragma once

#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxLocaleStruct.hpp"

// The locale numbers follow (NumberLocale): the current locale's record, or
// the canonical one inside a HuxCanonicalNumberScope.
const HuxLocaleStruct& BignumCurrentLocale();
// The canonical locale's record, the built-in one when there is none.
const HuxLocaleStruct& BignumCanonicalLocale();

// Writes sign and groups as "%B" with those flags, width (0 for none) and
// precision (-1 for none), cut at the output's limit; terminated. The signs,
// currency and field are those of the integer and real conversions
// (HuxNumberOutput), with the bignum's blank flag and whole-text width.
void WriteBignumText(int32_t sign, const uint16_t* groups, const HuxLocaleStruct& locale, int32_t flags,
                     int32_t width, int32_t precision, HuxFormatOutput& output);

// The answers of ScanBignumText.
constexpr int32_t HUX_BIGNUM_SCANNED = 1;
constexpr int32_t HUX_BIGNUM_TOO_MANY_DIGITS = -1;
constexpr int32_t HUX_BIGNUM_NO_DIGITS = -2;

// Reads a value at *text as the "B" input does and moves *text past what it
// used. Leading white space is skipped unless flags hold HUX_IN_NO_SKIP. On
// failure the outputs are zero and *text is left where it was.
int32_t ScanBignumText(const char** text, int32_t flags, const HuxLocaleStruct& locale, int32_t& sign,
                       uint16_t* groups);
