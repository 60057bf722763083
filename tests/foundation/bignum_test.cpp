// Bignum values: arithmetic with carries, signs and overflow, division and
// remainder, rounding, comparison, and the conversions to and from 32-bit
// integers and doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "bignum_test_support.hpp"
#include "foundation/HuxBignumData.hpp"

namespace {

using namespace bignumtest;

// ---------------------------------------------------------------- arithmetic

struct ArithmeticCase {
  // Operand texts go through Big, so they must look like "[-]digits[.digits]" with at most 32
  // integer and 8 decimal digits; a longer one makes the zero padding count in Big wrap around.
  std::string left;
  char operation;
  std::string right;
  std::string expected;  // Show() of the result
  // The code expected in value.error after the operator: 0 on success, 5 when the result does not
  // fit or the divisor is refused.
  int32_t error;
};

// The largest magnitude the 40 digits can hold, so adding a single 0.00000001 to it already
// overflows.
std::string Max() { return Nines(32) + "." + Nines(8); }

// BignumTest supplies the locale setup and WithParamInterface the table row, so each row runs as a
// test of its own with fresh state.
class BignumArithmetic : public BignumTest, public ::testing::WithParamInterface<ArithmeticCase> {};

// Works on the compound operators because they change the left operand in place, which shows both
// what the value holds after a failure and which code it carries.
TEST_P(BignumArithmetic, CompoundOperatorGivesTheResultAndError) {
  const ArithmeticCase& c = GetParam();
  HuxBignumData value = Big(c.left);
  HuxBignumData other = Big(c.right);
  // There is no default branch, so a row with another operation character would compare the
  // unchanged left operand.
  switch (c.operation) {
    case '+': value += other; break;
    case '-': value -= other; break;
    case '*': value *= other; break;
    case '/': value /= other; break;
    case '%': value %= other; break;
  }
  EXPECT_EQ(Show(value), c.expected) << c.left << ' ' << c.operation << ' ' << c.right;
  EXPECT_EQ(value.error, c.error) << c.left << ' ' << c.operation << ' ' << c.right;
  // Big builds the same value from the same text each time, so a fresh one serves as the reference
  // for the untouched operand.
  EXPECT_EQ(Show(other), Show(Big(c.right)));  // the operand is left alone
}

// Failures differ by operator: an overflowing sum is cleared to zero, while an overflowing product
// or a refused division keeps the left operand. Rounding differs too: 1234.56789 * 0.00012345 is
// 0.152407406..., whose ninth place 6 lifts the result to 0.15240741, but a quotient is cut. The
// remainder belongs to that cut quotient: 1 / 3 gives 0.33333333, three times that is 0.99999999,
// and 1 % 3 is the 0.00000001 left over.
INSTANTIATE_TEST_SUITE_P(
    Table, BignumArithmetic,
    ::testing::Values(
        // Carries across the decimal groups and into the integer part.
        ArithmeticCase{"1", '+', "2", "3.00000000", 0},
        ArithmeticCase{"0.99999999", '+', "0.00000001", "1.00000000", 0},
        ArithmeticCase{"9999.9999", '+', "0.0001", "10000.00000000", 0},
        ArithmeticCase{Nines(28), '+', "1", "1" + std::string(28, '0') + ".00000000", 0},
        // Signs: the larger magnitude decides.
        ArithmeticCase{"-5", '+', "3", "-2.00000000", 0},
        ArithmeticCase{"5", '+', "-3", "2.00000000", 0},
        ArithmeticCase{"-5", '+', "-3", "-8.00000000", 0},
        ArithmeticCase{"3", '-', "5", "-2.00000000", 0},
        ArithmeticCase{"-3", '-', "5", "-8.00000000", 0},
        ArithmeticCase{"-3", '-', "-5", "2.00000000", 0},
        ArithmeticCase{"0", '-', "0.00000001", "-0.00000001", 0},
        ArithmeticCase{"10000", '-', "0.00000001", "9999.99999999", 0},
        // Zero is never negative.
        ArithmeticCase{"5", '-', "5", "0.00000000", 0},
        ArithmeticCase{"-5", '-', "-5", "0.00000000", 0},
        ArithmeticCase{"-5", '+', "5", "0.00000000", 0},
        // 32 integer digits of nines and one more overflow.
        ArithmeticCase{Nines(32), '+', "1", "0.00000000", 5},
        ArithmeticCase{Max(), '+', "0.00000001", "0.00000000", 5},
        ArithmeticCase{"-" + Nines(32), '-', "1", "0.00000000", 5},
        ArithmeticCase{Max(), '-', Max(), "0.00000000", 0},
        // Products: exact columns, rounded half up on the ninth place.
        ArithmeticCase{"-2", '*', "3", "-6.00000000", 0},
        ArithmeticCase{"-2", '*', "-3", "6.00000000", 0},
        ArithmeticCase{"0", '*', "-5", "0.00000000", 0},
        ArithmeticCase{"12345678.12345678", '*', "87654321.87654321", "1082152044017678.55570796", 0},
        ArithmeticCase{"99999999.99999999", '*', "99999999.99999999", "9999999999999998.00000000", 0},
        ArithmeticCase{"9999999999999999.99999999", '*', "9999999999999999.99999999",
                       "99999999999999999999999800000000.00000000", 0},
        ArithmeticCase{"1234.56789", '*', "0.00012345", "0.15240741", 0},
        ArithmeticCase{"0.00000001", '*', "0.5", "0.00000001", 0},
        ArithmeticCase{"0.00000001", '*', "0.49999999", "0.00000000", 0},
        ArithmeticCase{"-0.00000001", '*', "0.4", "0.00000000", 0},
        // A product of more than 32 integer digits leaves the value.
        ArithmeticCase{"1" + std::string(16, '0'), '*', "1" + std::string(16, '0'),
                       "1" + std::string(16, '0') + ".00000000", 5},
        ArithmeticCase{Max(), '*', "1.00000001", Max(), 5},
        // Quotients are truncated to eight places; remainders keep the dividend's sign.
        ArithmeticCase{"1", '/', "3", "0.33333333", 0},
        ArithmeticCase{"1", '%', "3", "0.00000001", 0},
        ArithmeticCase{"-1", '/', "3", "-0.33333333", 0},
        ArithmeticCase{"-1", '%', "3", "-0.00000001", 0},
        ArithmeticCase{"1", '%', "-3", "0.00000001", 0},
        ArithmeticCase{"1", '/', "7", "0.14285714", 0},
        ArithmeticCase{"7.5", '/', "2.5", "3.00000000", 0},
        ArithmeticCase{"7.5", '%', "2.5", "0.00000000", 0},
        ArithmeticCase{"-6", '%', "3", "0.00000000", 0},
        ArithmeticCase{"1", '/', "0.0001", "10000.00000000", 0},
        ArithmeticCase{"12345678901234567890123456789012.12345678", '/', "98765.4321",
                       "124999998873437499901582031.23997797", 0},
        ArithmeticCase{"12345678901234567890123456789012.12345678", '%', "98765.4321", "0.00045525", 0},
        // Divisors below 0.0001 are refused and leave the dividend.
        ArithmeticCase{"1", '/', "0", "1.00000000", 5},
        ArithmeticCase{"1", '/', "0.00001", "1.00000000", 5},
        ArithmeticCase{"1", '%', "0.00009999", "1.00000000", 5},
        ArithmeticCase{"-1", '%', "0", "-1.00000000", 5},
        // A quotient of more than 32 integer digits is refused as well.
        ArithmeticCase{"1" + std::string(31, '0'), '/', "0.1", "1" + std::string(31, '0') + ".00000000", 5},
        ArithmeticCase{"1" + std::string(31, '0'), '/', "-0.001", "1" + std::string(31, '0') + ".00000000", 5}));

// Each operator here reads its operand from the object it is writing, so an implementation that
// stores partial results or clears the value too early would spoil its own input.
TEST_F(BignumTest, OperandMayBeTheValueItself) {
  HuxBignumData value = Big("-2.5");
  value += value;
  EXPECT_EQ(Show(value), "-5.00000000");
  // -5 minus itself must also drop the sign, since Show would print a negative zero as
  // "-0.00000000".
  value -= value;
  EXPECT_EQ(Show(value), "0.00000000");
  value = Big("1.5");
  value *= value;
  EXPECT_EQ(Show(value), "2.25000000");
  value /= value;
  EXPECT_EQ(Show(value), "1.00000000");
}

// Integers and doubles may stand on either side. The order of the operands still matters for the
// result, as ten - 3 and 3 - ten show.
TEST_F(BignumTest, TwoOperandFormsConvertTheOtherOperandFirst) {
  HuxBignumData ten = Big("10");
  EXPECT_EQ(Show(ten + Big("0.5")), "10.50000000");
  EXPECT_EQ(Show(ten - 3), "7.00000000");
  EXPECT_EQ(Show(3 - ten), "-7.00000000");
  EXPECT_EQ(Show(ten * 2.5), "25.00000000");
  EXPECT_EQ(Show(2.5 * ten), "25.00000000");
  EXPECT_EQ(Show(ten / 4), "2.50000000");
  EXPECT_EQ(Show(1 / Big("8")), "0.12500000");
  // The quotient is cut to 3.33333333, which times 3 is 9.99999999, so the remainder is 0.00000001
  // and not the whole-number remainder 1.
  EXPECT_EQ(Show(ten % 3), "0.00000001");
  EXPECT_EQ(Show(0.25 + ten), "10.25000000");
  // After all the expressions above, the named operand must still hold 10.
  EXPECT_EQ(Show(ten), "10.00000000");

  // A result that fails carries the error; so does a double that cannot be
  // converted.
  EXPECT_EQ((ten / 0).error, 5);
  EXPECT_EQ((Big(Nines(32)) + 1).error, 5);
  // The double fails while it is converted, before any arithmetic, and its error has to reach the
  // result whether it is the right operand or, as in the next line, the left one.
  EXPECT_EQ((ten + std::numeric_limits<double>::quiet_NaN()).error, 5);
  EXPECT_EQ((std::numeric_limits<double>::infinity() * ten).error, 5);
}

// The value moves 0.5, 1.5, 0.5, -0.5, -1.5, -0.5, so both directions cross zero and the sign has
// to change with a fraction present.
TEST_F(BignumTest, IncrementAndDecrementAnswerCopies) {
  HuxBignumData value = Big("0.5");
  HuxBignumData before = value++;
  EXPECT_EQ(Show(before), "0.50000000");
  EXPECT_EQ(Show(value), "1.50000000");
  HuxBignumData after = --value;
  EXPECT_EQ(Show(after), "0.50000000");
  EXPECT_EQ(Show(--value), "-0.50000000");
  // The postfix form answers the value from before the step, still -0.5; the step itself shows in
  // the next check as -1.5.
  EXPECT_EQ(Show(value--), "-0.50000000");
  EXPECT_EQ(Show(value), "-1.50000000");
  EXPECT_EQ(Show(++value), "-0.50000000");
  // The copy is a value of its own.
  after += Big("1");
  // The addition took after to 1.5; value keeps its -0.5 because the two share no digits.
  EXPECT_EQ(Show(value), "-0.50000000");
}

// Guards against an operator that is built from other notifying calls and so sends two notices for
// one change, or that returns early on a refusal and sends none.
TEST_F(BignumTest, EachOperationSendsOneNotice) {
  struct Counter {
    int notices = 0;
    // Static with an untyped object pointer, because AddObserver takes a plain function and hands
    // the registered object back as the first argument.
    static int32_t Update(void* object, int32_t kind) {
      // Counts kind 2 alone, so notices of another kind cannot disturb the total.
      if (kind == 2) ++static_cast<Counter*>(object)->notices;
      return 0;
    }
  } counter;
  HuxBignumData value = Big("5");
  // Registered after the value is built, so the construction from "5" does not count.
  value.AddObserver(&counter, Counter::Update, 3);
  value -= Big("5");  // clears inside the subtraction
  value += Big("1");
  value *= Big("3");
  value /= Big("0");  // refused, still one update
  value = 7;
  // The empty text clears the value, which counts as one update like the others.
  value.SetFormattedText("", nullptr);
  // Three operators that succeed, the refused division, the integer assignment and the cleared
  // text make 1 + 1 + 1 + 1 + 1 + 1 = 6.
  EXPECT_EQ(counter.notices, 6);
  value.RemoveObserver(&counter, Counter::Update);
}

// ---------------------------------------------------------------- comparison

TEST_F(BignumTest, CompareAnswersByValue) {
  // The rows come in mirrored pairs where the order matters, so a comparison that ignores the sign
  // fails: by magnitude alone -1 would be less than -2.
  struct Case {
    const char* left;
    const char* right;
    int32_t expected;  // 1 greater, -1 less, 0 equal
  };
  const Case cases[] = {
      {"1", "2", -1},           {"2", "1", 1},
      {"-1", "-2", 1},          {"-2", "-1", -1},
      {"0", "-0.00000001", 1},  {"-0.00000001", "0", -1},
      {"3.5", "3.5", 0},        {"-3.5", "-3.5", 0},
      {"0.00000002", "0.00000001", 1},
      {"10000", "9999.99999999", 1},
  };
  // The three numbers after the operand are the answers Compare is to give for greater, less and
  // equal, in that order.
  for (const Case& c : cases)
    EXPECT_EQ(Big(c.left).Compare(Big(c.right), 1, -1, 0), c.expected) << c.left << " vs " << c.right;
  // With unusual answers the third one comes back, so the result is the caller's own number and
  // not a fixed -1, 0 or 1.
  EXPECT_EQ(Big("1").Compare(Big("1"), 10, 20, 30), 30);
}

// ---------------------------------------------------------------- rounding

struct RoundingCase {
  std::string value;
  char function;  // R round, T truncate, C ceiling, F floor, A absolute
  // Counts decimal places to keep; a negative count moves left of the point, so -2 works on
  // hundreds. Ceiling, Floor and Absolute take no count, and their rows hold 0 here.
  int32_t places;
  std::string expected;
  // Expected in the returned copy, not in the value the function was called on.
  int32_t error;
};

class BignumRounding : public BignumTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(BignumRounding, CopyIsCutAsAsked) {
  const RoundingCase& c = GetParam();
  HuxBignumData value = Big(c.value);
  // The return type is spelled out so that the branches all yield a HuxBignumData by value,
  // whatever each function declares.
  auto apply = [&]() -> HuxBignumData {
    switch (c.function) {
      case 'R': return value.Round(c.places);
      case 'T': return value.Truncate(c.places);
      case 'C': return value.Ceiling();
      case 'F': return value.Floor();
      // Reached by 'A', and by any unknown letter as well, so a mistyped function letter in a row
      // would test Absolute.
      default: return value.Absolute();
    }
  };
  HuxBignumData result = apply();
  EXPECT_EQ(Show(result), c.expected) << c.function << ' ' << c.places << ' ' << c.value;
  EXPECT_EQ(result.error, c.error) << c.function << ' ' << c.places << ' ' << c.value;
  EXPECT_EQ(Show(value), Show(Big(c.value)));  // the value itself is left alone
}

// Round takes halves away from zero: -2.5 gives -3 and -1250 at -2 places gives -1300, while
// Truncate turns -1299 into -1200. More than eight places changes nothing. A negative value that
// ends as zero loses its sign, as -0.4 does. Rounding the largest value to 0 places carries into a
// 33rd integer digit, so the copy is zero with error 5.
INSTANTIATE_TEST_SUITE_P(
    Table, BignumRounding,
    ::testing::Values(
        RoundingCase{"0.999", 'R', 2, "1.00000000", 0},
        RoundingCase{"2.5", 'R', 0, "3.00000000", 0},
        RoundingCase{"-2.5", 'R', 0, "-3.00000000", 0},
        RoundingCase{"2.49999999", 'R', 0, "2.00000000", 0},
        RoundingCase{"-0.4", 'R', 0, "0.00000000", 0},
        RoundingCase{"0.00000005", 'R', 7, "0.00000010", 0},
        RoundingCase{"1.23456789", 'R', 8, "1.23456789", 0},
        RoundingCase{"1.23456789", 'R', 20, "1.23456789", 0},
        RoundingCase{"9999.99995", 'R', 4, "10000.00000000", 0},
        RoundingCase{"15", 'R', -1, "20.00000000", 0},
        RoundingCase{"1234.5", 'R', -2, "1200.00000000", 0},
        RoundingCase{"-1250", 'R', -2, "-1300.00000000", 0},
        RoundingCase{"5" + std::string(29, '0'), 'R', -30, "1" + std::string(30, '0') + ".00000000", 0},
        RoundingCase{"4" + std::string(29, '0'), 'R', -30, "0.00000000", 0},
        RoundingCase{"12" + std::string(30, '0'), 'R', -30, "12" + std::string(30, '0') + ".00000000", 0},
        RoundingCase{Nines(32), 'R', -31, "0.00000000", 0},
        RoundingCase{Max(), 'R', 0, "0.00000000", 5},
        RoundingCase{"1.999", 'T', 2, "1.99000000", 0},
        RoundingCase{"-1299", 'T', -2, "-1200.00000000", 0},
        RoundingCase{"-0.5", 'T', 0, "0.00000000", 0},
        RoundingCase{"1.23456789", 'T', 8, "1.23456789", 0},
        // Every one of the eight decimal places counts as a fraction.
        RoundingCase{"1.00000001", 'C', 0, "2.00000000", 0},
        RoundingCase{"-1.00000001", 'F', 0, "-2.00000000", 0},
        RoundingCase{"1.00000001", 'F', 0, "1.00000000", 0},
        RoundingCase{"-1.00000001", 'C', 0, "-1.00000000", 0},
        RoundingCase{"2", 'C', 0, "2.00000000", 0},
        RoundingCase{"-2", 'F', 0, "-2.00000000", 0},
        RoundingCase{"-0.5", 'C', 0, "0.00000000", 0},
        RoundingCase{"0.5", 'F', 0, "0.00000000", 0},
        RoundingCase{Nines(32) + ".5", 'C', 0, "0.00000000", 5},
        RoundingCase{"-7.25", 'A', 0, "7.25000000", 0}));

// ---------------------------------------------------------------- integers

TEST_F(BignumTest, SetValueFromIntegersCoversTheWholeRange) {
  struct Case {
    int32_t value;
    const char* expected;
  };
  // INT32_MIN is the delicate row, since its magnitude 2147483648 does not fit in an int32_t and
  // cannot be had by negating the value there.
  const Case cases[] = {
      {0, "0.00000000"},
      {123456789, "123456789.00000000"},
      {-1, "-1.00000000"},
      {INT32_MAX, "2147483647.00000000"},
      {INT32_MIN, "-2147483648.00000000"},
  };
  for (const Case& c : cases) {
    HuxBignumData value(c.value);
    EXPECT_EQ(Show(value), c.expected);
    // Converting back must give the same integer, so the two directions are checked against each
    // other over both ends of the range.
    EXPECT_EQ(value.ToLong(), c.value);
    EXPECT_EQ(value.error, 0);
    // Starts from 5.5 so that a leftover decimal group would show as ".50000000" after the
    // assignment.
    HuxBignumData assigned = Big("5.5");
    assigned = c.value;
    EXPECT_EQ(Show(assigned), c.expected);
  }
}

// The fraction is dropped toward zero, so -1.99999999 reads as -1 and 2147483647.99 still fits.
// Beyond the range the nearest limit is answered and the value itself is marked with error 5.
TEST_F(BignumTest, ToLongTakesTheIntegerPartAndClampsWhatDoesNotFit) {
  struct Case {
    std::string value;
    int32_t expected;
    int32_t error;
  };
  // The twelve lowest integer digits sit in groups 5 to 7. For 1000000000000 they are all zero, so
  // a conversion that looked no higher would answer 0 without an error, and 5 for 1000000000005.
  const Case cases[] = {
      {"123456789", 123456789, 0},
      {"1.99999999", 1, 0},
      {"-1.99999999", -1, 0},
      {"-0.5", 0, 0},
      {"2147483647.99", INT32_MAX, 0},
      {"2147483648", INT32_MAX, 5},
      {"-2147483649", INT32_MIN, 5},
      {"999999999999", INT32_MAX, 5},
      // Digits above group 5 count as well.
      {"1000000000000", INT32_MAX, 5},
      {"1000000000005", INT32_MAX, 5},
      {"-" + Nines(32), INT32_MIN, 5},
  };
  for (const Case& c : cases) {
    // A new value for each row keeps an error set by one ToLong call from leaking into the next
    // check.
    HuxBignumData value = Big(c.value);
    EXPECT_EQ(value.ToLong(), c.expected) << c.value;
    EXPECT_EQ(value.error, c.error) << c.value;
  }
}

// ---------------------------------------------------------------- doubles

TEST_F(BignumTest, SetValueFromDoublesRoundsToEightPlaces) {
  struct Case {
    double value;
    const char* expected;
    int32_t error;
  };
  // The ninth place of 0.123456789 is a 9 and rounds the eighth up to 9. The literal
  // 9007199254740993.0 is already 9007199254740992 as a double, so nothing is lost in the
  // conversion. 1e32 would need 33 integer digits and fails.
  const Case cases[] = {
      {1234.5, "1234.50000000", 0},
      {0.1, "0.10000000", 0},
      {-2.75, "-2.75000000", 0},
      {0.123456789, "0.12345679", 0},
      {-1e-10, "0.00000000", 0},
      {std::ldexp(1.0, 100), "1267650600228229401496703205376.00000000", 0},
      {-9007199254740993.0, "-9007199254740992.00000000", 0},
      {1e32, "0.00000000", 5},
      {-1e40, "0.00000000", 5},
      {std::numeric_limits<double>::quiet_NaN(), "0.00000000", 5},
      {std::numeric_limits<double>::infinity(), "0.00000000", 5},
  };
  for (const Case& c : cases) {
    HuxBignumData value(c.value);
    EXPECT_EQ(Show(value), c.expected) << c.value;
    EXPECT_EQ(value.error, c.error) << c.value;
    // Starting from 3 shows that a failed SetValue clears the old number instead of keeping it,
    // and that it returns the same code the constructor stores.
    HuxBignumData set = Big("3");
    EXPECT_EQ(set.SetValue(c.value), c.error) << c.value;
    EXPECT_EQ(Show(set), c.expected) << c.value;
  }
}

TEST_F(BignumTest, ToDoubleGivesTheNearestDouble) {
  struct Case {
    std::string value;
    double expected;
  };
  // Neither 0.1 nor the largest value has an exact double; the largest is so close to 1e32 that
  // 1e32 is the nearest one.
  const Case cases[] = {
      {"1234.5", 1234.5},
      {"0.1", 0.1},
      {"-2.75", -2.75},
      {"0.00000001", 1e-8},
      {"0", 0.0},
      {"123456789012345678.12345678", 123456789012345678.12345678},
      {Max(), 1e32},
      {"-" + Max(), -1e32},
  };
  // Compares exactly, without a tolerance, so an answer one step away from the nearest double
  // fails.
  for (const Case& c : cases) EXPECT_EQ(Big(c.value).ToDouble(), c.expected) << c.value;
  // 0.0 and -0.0 compare equal, so the sign of a zero has to be tested on its own.
  EXPECT_FALSE(std::signbit(Big("0").ToDouble()));
}

// Works for doubles whose short decimal form needs at most eight places: 0.1 is held as
// 0.10000000, and the double nearest to that is the starting one again.
TEST_F(BignumTest, DoublesRoundTrip) {
  for (double d : {0.5, -1234.125, 0.1, 0.3, 98765.4321, -0.00000001, 12345678901234.5}) {
    HuxBignumData value(d);
    EXPECT_EQ(value.ToDouble(), d) << d;
  }
}

TEST_F(BignumTest, ClearAndCopies) {
  HuxBignumData value = Big("-12.5");
  // Set by hand so that the later check proves Clear resets the error along with the digits.
  value.error = 5;
  HuxBignumData copy(value);
  EXPECT_EQ(Show(copy), "-12.50000000");
  // Duplicate answers a new object through the base type that the caller must delete, hence the
  // owning pointer.
  std::unique_ptr<HuxData> duplicate(value.Duplicate());
  // Stops the test on a wrong class, because the cast in the next line relies on it.
  ASSERT_TRUE(duplicate->IsA(HuxBignumData::classID));
  EXPECT_EQ(Show(*static_cast<HuxBignumData*>(duplicate.get())), "-12.50000000");
  value.Clear();
  EXPECT_EQ(Show(value), "0.00000000");
  EXPECT_EQ(value.error, 0);
  HuxBignumData other;
  other.SetValue(copy);
  // Still -12.5 after value was cleared, so the copy it came from does not depend on the original.
  EXPECT_EQ(Show(other), "-12.50000000");
}

TEST_F(BignumTest, Identity) {
  HuxBignumData value;
  EXPECT_EQ(value.GetClassID(), 3111);
  EXPECT_STREQ(value.GetClassName(), "HuxBignumData");
  // IsA has to answer for the class's own number and for the further ones listed with it, while an
  // unrelated number such as 3103 is refused.
  for (int16_t id : {3111, 3101, 3100, 0}) EXPECT_TRUE(value.IsA(id)) << id;
  EXPECT_FALSE(value.IsA(3103));
  EXPECT_TRUE(value.IsAByName(HuxBignumData::className));
  EXPECT_EQ(value.GetReadFunction(), &HuxBignumData::Read);
}

}  // namespace
