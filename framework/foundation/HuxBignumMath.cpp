/*
 * Does schoolbook arithmetic on unsigned forty-digit magnitudes, one base-10000 group at a time,
 * with explicit carries and borrows. Addition, subtraction and cutting work directly on the
 * caller's groups, most significant first. Multiplication and division first spread out into wider
 * local arrays, least significant group first where carries run upwards, and copy back only once
 * the result is known to fit. Signs and error codes are left to the caller, which learns of an
 * overflow from the bool answers.
 */
#include "foundation/HuxBignumMath.hpp"

#include <cstring>

namespace {

// Every group must stay below this. Two groups then multiply to less than 10^8, which fits 32
// bits.
constexpr uint32_t base = 10000;
const uint32_t powersOfTen[5] = {1, 10, 100, 1000, 10000};

// Wide magnitudes for the product and the division, least significant group
// first.
constexpr int32_t productGroups = 2 * HUX_BIGNUM_GROUPS;
// One group more than the divisor, because divisor x 9999 and the shifted remainder can each need
// eleven.
constexpr int32_t remainderGroups = HUX_BIGNUM_GROUPS + 1;

// Adds an amount at a group and carries upwards; the carry out of group 0.
bool AddAt(uint16_t* groups, int32_t index, uint32_t amount) {
  for (int32_t k = index; k >= 0 && amount != 0; --k) {
    uint32_t sum = groups[k] + amount;
    groups[k] = static_cast<uint16_t>(sum % base);
    amount = sum / base;
  }
  return amount != 0;
}

// divisor x q, least significant first.
void MultiplySmall(const uint32_t* divisor, uint32_t q, uint32_t* out) {
  uint32_t carry = 0;
  for (int32_t i = 0; i < remainderGroups; ++i) {
    uint32_t value = divisor[i] * q + carry;  // below 10^8 + 10^4
    out[i] = value % base;
    carry = value / base;
  }
}

int32_t CompareWide(const uint32_t* a, const uint32_t* b) {
  for (int32_t i = remainderGroups - 1; i >= 0; --i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// Needs a >= b, as a borrow out of the top group is dropped. The base is added before the
// subtraction so the unsigned value cannot go below 0: 3 less 5 gives 9998 and a borrow.
void SubtractWide(uint32_t* a, const uint32_t* b) {
  uint32_t borrow = 0;
  for (int32_t i = 0; i < remainderGroups; ++i) {
    uint32_t take = b[i] + borrow;
    borrow = a[i] < take ? 1 : 0;
    a[i] = a[i] + borrow * base - take;
  }
}

}  // namespace

bool IsBignumZero(const uint16_t* groups) {
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS; ++k)
    if (groups[k] != 0) return false;
  return true;
}

int32_t CompareBignumMagnitudes(const uint16_t* a, const uint16_t* b) {
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS; ++k)
    if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
  return 0;
}

bool AddBignumMagnitudes(uint16_t* target, const uint16_t* other) {
  uint32_t carry = 0;
  for (int32_t k = HUX_BIGNUM_GROUPS - 1; k >= 0; --k) {
    uint32_t sum = target[k] + other[k] + carry;
    carry = sum >= base ? 1 : 0;
    target[k] = static_cast<uint16_t>(sum - carry * base);
  }
  return carry != 0;
}

void SubtractBignumMagnitudes(uint16_t* target, const uint16_t* larger, const uint16_t* smaller) {
  uint32_t borrow = 0;
  for (int32_t k = HUX_BIGNUM_GROUPS - 1; k >= 0; --k) {
    // Both operands are read at k before target[k] is written, which is what lets the target be
    // one of them.
    uint32_t take = smaller[k] + borrow;
    borrow = larger[k] < take ? 1 : 0;
    target[k] = static_cast<uint16_t>(larger[k] + borrow * base - take);
  }
}

bool MultiplyBignumMagnitudes(const uint16_t* a, const uint16_t* b, uint16_t* product) {
  // Exact columns: ten products below 10^8 each fit in 64 bits with room.
  uint64_t columns[productGroups] = {};
  for (int32_t i = 0; i < HUX_BIGNUM_GROUPS; ++i)
    for (int32_t j = 0; j < HUX_BIGNUM_GROUPS; ++j)
      columns[i + j] += static_cast<uint64_t>(a[HUX_BIGNUM_GROUPS - 1 - i]) * b[HUX_BIGNUM_GROUPS - 1 - j];
  uint16_t wide[productGroups];
  uint64_t carry = 0;
  for (int32_t i = 0; i < productGroups; ++i) {
    uint64_t value = columns[i] + carry;
    wide[i] = static_cast<uint16_t>(value % base);
    carry = value / base;
  }
  // 16 decimal places: groups 0 to 3. Keep from group 2 on, rounding half up
  // on the ninth place, the first digit of group 1.
  uint16_t kept[productGroups - 2];
  // Turns the order round to most significant first: wide[2] becomes kept[17], the last decimal
  // group. For 0.5 x 0.5 the product 25000000 falls in column 2, so wide[3] = 2500 ends up as
  // group 8, giving 0.25.
  for (int32_t i = 0; i < productGroups - 2; ++i) kept[productGroups - 3 - i] = wide[i + 2];
  if (wide[1] >= base / 2 && AddAt(kept, productGroups - 3, 1)) return false;
  // Checked after rounding, so a carry that runs past the 32nd integer digit is caught as well.
  for (int32_t i = 0; i < productGroups - 2 - HUX_BIGNUM_GROUPS; ++i)
    if (kept[i] != 0) return false;
  std::memcpy(product, kept + (productGroups - 2 - HUX_BIGNUM_GROUPS), sizeof(HuxBignumGroups));
  return true;
}

bool DivideBignumMagnitudes(const uint16_t* dividend, const uint16_t* divisor, uint16_t* quotient) {
  // The dividend with eight more places, so that the integer quotient is
  // the quotient in units of the eighth decimal place.
  constexpr int32_t dividendGroups = HUX_BIGNUM_GROUPS + 2;
  uint32_t digits[dividendGroups] = {};
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS; ++k) digits[k] = dividend[k];
  uint32_t wideDivisor[remainderGroups] = {};
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS; ++k) wideDivisor[k] = divisor[HUX_BIGNUM_GROUPS - 1 - k];

  uint32_t remainder[remainderGroups] = {};
  uint32_t result[dividendGroups] = {};
  uint32_t trial[remainderGroups];
  for (int32_t k = 0; k < dividendGroups; ++k) {
    // remainder = remainder x 10000 + next group; it stays below divisor x 10000.
    for (int32_t i = remainderGroups - 1; i > 0; --i) remainder[i] = remainder[i - 1];
    remainder[0] = digits[k];
    // The largest q with divisor x q <= remainder.
    uint32_t low = 0;
    uint32_t high = base - 1;
    while (low < high) {
      // Rounded up on purpose: with high = low + 1, rounding down would pick low again and the
      // loop would never end.
      uint32_t middle = (low + high + 1) / 2;
      MultiplySmall(wideDivisor, middle, trial);
      if (CompareWide(trial, remainder) <= 0) low = middle;
      else high = middle - 1;
    }
    // The last trial may have been one that was too large, so the multiple for the chosen digit is
    // computed again.
    MultiplySmall(wideDivisor, low, trial);
    SubtractWide(remainder, trial);
    result[k] = low;
  }
  // Twelve result groups come out and ten can be kept. For 1 / 3 the last two are 3333 and 3333,
  // which is 0.33333333.
  if (result[0] != 0 || result[1] != 0) return false;
  for (int32_t k = 0; k < HUX_BIGNUM_GROUPS; ++k) quotient[k] = static_cast<uint16_t>(result[k + 2]);
  return true;
}

int32_t BignumDigit(const uint16_t* groups, int32_t index) {
  // An index outside the forty digits reads as 0.
  if (index < 0 || index >= HUX_BIGNUM_DIGITS) return 0;
  return groups[index / 4] / powersOfTen[3 - index % 4] % 10;
}

bool CutBignumMagnitude(uint16_t* groups, int32_t places, bool round) {
  if (places >= HUX_BIGNUM_DECIMALS) return false;
  if (places < -30) {
    std::memset(groups, 0, sizeof(HuxBignumGroups));
    return false;
  }
  int32_t firstDropped = HUX_BIGNUM_INTEGER_DIGITS + places;  // 2 to 39
  // Read before the digits are cleared below. For 2.675 cut to 2 places, index 34 holds the 5, so
  // it rounds up.
  bool up = round && BignumDigit(groups, firstDropped) >= 5;
  int32_t group = firstDropped / 4;
  // Clears the dropped digits within their group: 6750 loses 6750 % 100 and becomes 6700. When the
  // cut falls on a group boundary the divisor is 10000 and the whole group goes.
  groups[group] = static_cast<uint16_t>(groups[group] - groups[group] % powersOfTen[4 - firstDropped % 4]);
  for (int32_t k = group + 1; k < HUX_BIGNUM_GROUPS; ++k) groups[k] = 0;
  if (!up) return false;
  int32_t lastKept = firstDropped - 1;
  // Adds one unit of the last kept digit, which may lie in the group above the cut. In the example
  // index 33 is worth 100, so 6700 becomes 6800 and the result is 2.68.
  return AddAt(groups, lastKept / 4, powersOfTen[3 - lastKept % 4]);
}

bool HasBignumFraction(const uint16_t* groups) {
  return groups[HUX_BIGNUM_INTEGER_GROUPS] != 0 || groups[HUX_BIGNUM_INTEGER_GROUPS + 1] != 0;
}
