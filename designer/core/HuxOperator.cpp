/*
 * Evaluates one binary operator on two symbols and yields a fresh boolean that the caller owns.
 * Each Apply checks the kinds of its operands first, reads their values only when both match, and
 * passes the verdict to Answer, which frees the operands. A null or mismatched operand gives
 * false, not an error.
 */
#include "core/HuxOperator.hpp"

#include "foundation/HuxStrings.hpp"

namespace {
constexpr int16_t joinPrecedence = 5;
constexpr int16_t comparePrecedence = 10;
}  // namespace

HuxOperator::HuxOperator(const char* text, int16_t precedence) {
  SetStringID(text);
  numberID = precedence;
}

HuxBoolSymbol* HuxOperator::Answer(HuxSymbol* left, HuxSymbol* right, bool result) {
  delete left;
  delete right;
  return new HuxBoolSymbol(result ? 1 : 0);
}

bool HuxOperator::BothOfKind(HuxSymbol* left, HuxSymbol* right, int16_t kind) {
  return left != nullptr && right != nullptr && left->numberID == kind && right->numberID == kind;
}

// Needs a symbol already known to be boolean, since one byte is read through GetValue; any nonzero
// byte counts as true.
bool HuxOperator::IsTrue(HuxSymbol* symbol) {
  return *static_cast<const uint8_t*>(symbol->GetValue()) != 0;
}

bool HuxOperator::EqualTexts(HuxSymbol* left, HuxSymbol* right) {
  const char* a = left->GetText();
  const char* b = right->GetText();
  return CompareStringsNoCase(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

HuxOrOperator::HuxOrOperator() : HuxOperator("||", joinPrecedence) {}

HuxBoolSymbol* HuxOrOperator::Apply(HuxSymbol* left, HuxSymbol* right) {
  bool both = BothOfKind(left, right, HUX_SYMBOL_BOOLEAN);
  // The third argument is computed before the body of Answer runs, so the operands are still alive
  // when read.
  return Answer(left, right, both && (IsTrue(left) || IsTrue(right)));
}

HuxAndOperator::HuxAndOperator() : HuxOperator("&&", joinPrecedence) {}

HuxBoolSymbol* HuxAndOperator::Apply(HuxSymbol* left, HuxSymbol* right) {
  bool both = BothOfKind(left, right, HUX_SYMBOL_BOOLEAN);
  return Answer(left, right, both && IsTrue(left) && IsTrue(right));
}

HuxEqualOperator::HuxEqualOperator() : HuxOperator("==", comparePrecedence) {}

HuxBoolSymbol* HuxEqualOperator::Apply(HuxSymbol* left, HuxSymbol* right) {
  bool both = BothOfKind(left, right, HUX_SYMBOL_STRING);
  return Answer(left, right, both && EqualTexts(left, right));
}

HuxUnEqualOperator::HuxUnEqualOperator() : HuxOperator("!=", comparePrecedence) {}

HuxBoolSymbol* HuxUnEqualOperator::Apply(HuxSymbol* left, HuxSymbol* right) {
  bool both = BothOfKind(left, right, HUX_SYMBOL_STRING);
  // Not the inverse of "==": a boolean against a string is false under both.
  return Answer(left, right, both && !EqualTexts(left, right));
}
