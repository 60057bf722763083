// Arithmetic on the magnitude of a bignum: ten base-10000 groups, most
// significant first, groups 0 to 7 the integer part and 8, 9 the eight
// decimal places. The operations know nothing of signs or data objects.
#pragma once

#include <cstdint>

constexpr int32_t HUX_BIGNUM_GROUPS = 10;
constexpr int32_t HUX_BIGNUM_INTEGER_GROUPS = 8;
constexpr int32_t HUX_BIGNUM_DIGITS = 40;
constexpr int32_t HUX_BIGNUM_INTEGER_DIGITS = 32;
constexpr int32_t HUX_BIGNUM_DECIMALS = 8;

using HuxBignumGroups = uint16_t[HUX_BIGNUM_GROUPS];

bool IsBignumZero(const uint16_t* groups);
// -1, 0 or 1 as a is smaller than, equal to or larger than b.
int32_t CompareBignumMagnitudes(const uint16_t* a, const uint16_t* b);
// target += other; answers the carry out of group 0 (the groups keep the
// wrapped sum).
bool AddBignumMagnitudes(uint16_t* target, const uint16_t* other);
// target = larger - smaller; larger must not be smaller than smaller. The
// target may be either operand.
void SubtractBignumMagnitudes(uint16_t* target, const uint16_t* larger, const uint16_t* smaller);
// The product rounded half up on the ninth decimal place; false when its
// integer part needs more than 32 digits (product untouched).
bool MultiplyBignumMagnitudes(const uint16_t* a, const uint16_t* b, uint16_t* product);
// The quotient truncated to eight decimal places; false when its integer
// part needs more than 32 digits (quotient untouched). The divisor must
// not be zero.
bool DivideBignumMagnitudes(const uint16_t* dividend, const uint16_t* divisor, uint16_t* quotient);
// Keeps `places` decimal places (negative: left of the separator), the
// dropped digits set to 0; with round, one unit of the last kept place is
// added when the first dropped digit is 5 or more. 8 and more change
// nothing; below -30 everything is dropped. Answers the carry out of group 0.
bool CutBignumMagnitude(uint16_t* groups, int32_t places, bool round);
// True when any of the eight decimal places is not 0.
bool HasBignumFraction(const uint16_t* groups);
// Digit 0 is the most significant of the forty.
int32_t BignumDigit(const uint16_t* groups, int32_t index);
