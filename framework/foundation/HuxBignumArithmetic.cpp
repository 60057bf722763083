// Operators, comparison and rounding of HuxBignumData.
#include <cstring>

#include "foundation/HuxBignumData.hpp"

namespace {
// Does signed decimal arithmetic on magnitudes held as groups of four digits, most significant
// first, with the sign kept apart as 0 or 1. Addition, subtraction and stepping all pass through
// Accumulate; division and remainder share Quotient. Each changing operator works between
// BeginUpdate and EndUpdate, reports failure through SetError instead of its answer, and never
// leaves a negative zero. The two-operand operators are built from the compound ones. In this
// constant, group 7 holds the units and groups 8 and 9 the fraction.
const HuxBignumGroups one = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

// The divisor's magnitude is at least 0.0001: some group before the last is set.
bool UsableDivisor(const uint16_t* groups) {
  // The last group alone holds less than 0.0001, so a divisor such as 0.00005 is refused just like
  // zero.
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS - 1; ++k)
    if (groups[k] != 0) return true;
  return false;
}
}  // namespace

// Compare decides by sign before it looks at any digits, so a zero left with sign 1 would count as
// less than zero. Every operation that can reach zero with a negative sign calls this.
void HuxBignumData::MakeZeroNonNegative() {
  if (IsBignumZero(groups)) sign = 0;
}

// Adds a signed value given as magnitude and sign, so that subtraction only has to pass the
// opposite sign. Equal signs add the magnitudes; different signs take the smaller from the larger
// and keep the larger one's sign: 3 and -5 give 5 - 3 = 2 with sign 1, that is -2.
void HuxBignumData::Accumulate(const uint16_t* otherGroups, int32_t otherSign) {
  BeginUpdate();
  // The other may be this value itself.
  HuxBignumGroups other;
  // Without the copy, x += x would change its second operand while the sum is being formed.
  std::memcpy(other, otherGroups, sizeof other);
  if (sign == otherSign) {
    if (AddBignumMagnitudes(groups, other)) SetError(HUX_BIGNUM_ERROR);
  } else {
    int32_t order = CompareBignumMagnitudes(groups, other);
    if (order == 0) {
      Clear();
    } else if (order > 0) {
      SubtractBignumMagnitudes(groups, groups, other);
    } else {
      // The operands are swapped because the larger magnitude must come first; the result then
      // takes the other value's sign.
      SubtractBignumMagnitudes(groups, other, groups);
      sign = otherSign;
    }
  }
  MakeZeroNonNegative();
  EndUpdate(1);
}

HuxBignumData& HuxBignumData::operator+=(const HuxBignumData& other) {
  Accumulate(other.groups, other.sign);
  return *this;
}

HuxBignumData& HuxBignumData::operator-=(const HuxBignumData& other) {
  // 1 - sign flips the sign without touching the other value, so x -= x meets two equal magnitudes
  // of different sign and is cleared.
  Accumulate(other.groups, 1 - other.sign);
  return *this;
}

HuxBignumData& HuxBignumData::operator*=(const HuxBignumData& other) {
  BeginUpdate();
  HuxBignumGroups product;
  // The product is built aside, so on overflow the groups and sign are not overwritten, and x *= x
  // reads intact operands.
  if (MultiplyBignumMagnitudes(groups, other.groups, product)) {
    sign = sign != other.sign ? 1 : 0;
    std::memcpy(groups, product, sizeof groups);
    MakeZeroNonNegative();
  } else {
    SetError(HUX_BIGNUM_ERROR);
  }
  EndUpdate(1);
  return *this;
}

// Checks the divisor before dividing and sets the error itself, so callers only skip their own
// step on false. The sign is left to them, as only magnitudes are divided here.
bool HuxBignumData::Quotient(const HuxBignumData& divisor, uint16_t* quotient) {
  if (!UsableDivisor(divisor.groups) || !DivideBignumMagnitudes(groups, divisor.groups, quotient)) {
    SetError(HUX_BIGNUM_ERROR);
    return false;
  }
  return true;
}

HuxBignumData& HuxBignumData::operator/=(const HuxBignumData& other) {
  BeginUpdate();
  HuxBignumGroups quotient;
  if (Quotient(other, quotient)) {
    sign = sign != other.sign ? 1 : 0;
    std::memcpy(groups, quotient, sizeof groups);
    MakeZeroNonNegative();
  }
  EndUpdate(1);
  return *this;
}

// Takes off divisor times the same quotient that /= would store, leaving what that division did
// not cover. The divisor's sign plays no part, and on failure the dividend's groups are left as
// they were.
HuxBignumData& HuxBignumData::operator%=(const HuxBignumData& other) {
  BeginUpdate();
  HuxBignumGroups quotient;
  HuxBignumGroups product;
  // |quotient x divisor| never exceeds |dividend|: the product fits and the
  // difference keeps the dividend's sign.
  if (Quotient(other, quotient) && MultiplyBignumMagnitudes(quotient, other.groups, product)) {
    SubtractBignumMagnitudes(groups, groups, product);
    MakeZeroNonNegative();
  }
  EndUpdate(1);
  return *this;
}

HuxBignumData HuxBignumData::operator++() {
  Accumulate(one, 0);
  return *this;
}

// Adds -1: 0.5 has the smaller magnitude, so it becomes 1 - 0.5 with sign 1, that is -0.5. The
// answer is a copy of the new value, not a reference to this one.
HuxBignumData HuxBignumData::operator--() {
  Accumulate(one, 1);
  return *this;
}

HuxBignumData HuxBignumData::operator++(int) {
  HuxBignumData before(*this);
  Accumulate(one, 0);
  return before;
}

HuxBignumData HuxBignumData::operator--(int) {
  HuxBignumData before(*this);
  Accumulate(one, 1);
  return before;
}

// The caller chooses the three answers. For two negative values the order of magnitudes is
// reversed: -5 against -3 has the larger magnitude, so the answer is less.
int32_t HuxBignumData::Compare(const HuxBignumData& other, int32_t greater, int32_t less, int32_t equal) const {
  if (sign != other.sign) return sign == 0 ? greater : less;
  int32_t order = CompareBignumMagnitudes(groups, other.groups);
  if (order == 0) return equal;
  if (sign != 0) order = -order;
  return order > 0 ? greater : less;
}

HuxBignumData HuxBignumData::Absolute() const {
  HuxBignumData result(*this);
  result.sign = 0;
  return result;
}

// Cutting the fraction moves toward zero, which is already upward for negatives, so only a
// positive value with a fraction gets one added: 2.3 gives 3, -2.3 gives -2. -0.4 is cut to zero
// and loses its sign.
HuxBignumData HuxBignumData::Ceiling() const {
  HuxBignumData result(*this);
  bool fraction = HasBignumFraction(groups);
  CutBignumMagnitude(result.groups, 0, false);
  if (fraction && sign == 0 && AddBignumMagnitudes(result.groups, one)) result.SetError(HUX_BIGNUM_ERROR);
  result.MakeZeroNonNegative();
  return result;
}

// The mirror of Ceiling: one is added to the magnitude only for negatives, so -2.3 becomes -3
// while 2.3 becomes 2.
HuxBignumData HuxBignumData::Floor() const {
  HuxBignumData result(*this);
  bool fraction = HasBignumFraction(groups);
  CutBignumMagnitude(result.groups, 0, false);
  if (fraction && sign != 0 && AddBignumMagnitudes(result.groups, one)) result.SetError(HUX_BIGNUM_ERROR);
  result.MakeZeroNonNegative();
  return result;
}

// Rounds the magnitude, so a value and its negative round alike. Rounding up can carry out of the
// top group, which is reported as an error.
HuxBignumData HuxBignumData::Round(int32_t places) const {
  HuxBignumData result(*this);
  if (CutBignumMagnitude(result.groups, places, true)) result.SetError(HUX_BIGNUM_ERROR);
  result.MakeZeroNonNegative();
  return result;
}

// Drops digits toward zero: -2.7 to 0 places gives -2. The magnitude cannot grow, so there is no
// overflow to check.
HuxBignumData HuxBignumData::Truncate(int32_t places) const {
  HuxBignumData result(*this);
  CutBignumMagnitude(result.groups, places, false);
  result.MakeZeroNonNegative();
  return result;
}

// Makes five overloads of one operator. The int32_t forms convert and fall back on the first; the
// double forms set the conversion's error last, so that it stands whatever the operation itself
// reported.
#define HUX_BIGNUM_BINARY(op, compound)                                                    \
  HuxBignumData operator op(const HuxBignumData& left, const HuxBignumData& right) {     \
    HuxBignumData result(left);                                                            \
    result compound right;                                                                 \
    return result;                                                                         \
  }                                                                                        \
  HuxBignumData operator op(const HuxBignumData& left, int32_t right) {                  \
    return left op HuxBignumData(right);                                                   \
  }                                                                                        \
  HuxBignumData operator op(int32_t left, const HuxBignumData& right) {                  \
    return HuxBignumData(left) op right;                                                   \
  }                                                                                        \
  /* A double that cannot be converted makes the result fail as well. */                  \
  HuxBignumData operator op(const HuxBignumData& left, double right) {                   \
    HuxBignumData converted(right);                                                        \
    HuxBignumData result(left);                                                            \
    result compound converted;                                                             \
    if (converted.error != 0) result.SetError(converted.error);                           \
    return result;                                                                         \
  }                                                                                        \
  HuxBignumData operator op(double left, const HuxBignumData& right) {                   \
    HuxBignumData result(left);                                                            \
    int32_t conversion = result.error;                                                     \
    result compound right;                                                                 \
    if (conversion != 0) result.SetError(conversion);                                     \
    return result;                                                                         \
  }

// The two arguments must belong together, since the first names the operator and the second does
// its work.
HUX_BIGNUM_BINARY(+, +=)
HUX_BIGNUM_BINARY(-, -=)
HUX_BIGNUM_BINARY(*, *=)
HUX_BIGNUM_BINARY(/, /=)
HUX_BIGNUM_BINARY(%, %=)

#undef HUX_BIGNUM_BINARY
