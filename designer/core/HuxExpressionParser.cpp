/*
 * Evaluates a condition in two steps: the tokens are sorted into postfix order with an operator
 * stack, then that output is run on a value stack. The operators are elements of the parser's own
 * list, found by their text, and one refused flag carries a failure from either step to a common
 * cleanup.
 */
#include "core/HuxExpressionParser.hpp"

#include <cstring>

#include "foundation/HuxStrings.hpp"
#include "core/HuxTemplateText.hpp"

HuxExpressionParser::HuxExpressionParser(HuxMacroLanguage* language) : language(language) {
  Add(new HuxOrOperator());
  Add(new HuxAndOperator());
  Add(new HuxEqualOperator());
  Add(new HuxUnEqualOperator());
}

HuxOperator* HuxExpressionParser::FindOperator(const char* text) const {
  // The whole token must match, so a==b without delimiters is one literal operand. The cast relies
  // on the list holding operators alone.
  for (HuxElement* e = first; e != nullptr; e = e->next)
    if (CompareStringsNoCase(text, e->stringID) == 0) return static_cast<HuxOperator*>(e);
  return nullptr;
}

namespace {
// One entry of the output in postfix order: an operand or an operator.
struct Entry {
  HuxSymbol* operand;
  HuxOperator* op;
};
}  // namespace

HuxSymbol* HuxExpressionParser::Evaluate(const char* text) {
  if (text == nullptr) return nullptr;
  static_assert(sizeof token == HUX_TEMPLATE_NAME_MAXIMUM + 1, "a token and its end");
  Entry output[entryMaximum];
  int outputCount = 0;
  HuxOperator* stack[entryMaximum];
  int stackCount = 0;
  bool refused = false;

  // Moves an operator to the output; false when the output is full.
  auto emitOperator = [&](HuxOperator* op) {
    if (outputCount == entryMaximum) return false;
    output[outputCount++] = {nullptr, op};
    return true;
  };
  const char* p = text;
  while (!refused) {
    while (*p != 0 && IsTemplateDelimiter(*p)) ++p;
    if (*p == 0) break;
    const char* start = p;
    while (*p != 0 && !IsTemplateDelimiter(*p)) ++p;
    size_t length = static_cast<size_t>(p - start);
    if (length > HUX_TEMPLATE_NAME_MAXIMUM) {
      refused = true;
      break;
    }
    std::memcpy(token, start, length);
    token[length] = 0;
    HuxOperator* op = FindOperator(token);
    if (op == nullptr) {
      if (outputCount == entryMaximum) refused = true;
      else output[outputCount++] = {new HuxStringSymbol(token), nullptr};
      continue;
    }
    // The strict comparison leaves equal operators stacked, which groups them from the right. In a
    // == b || c, the || (5) first moves the == (10) out, giving a b == c || as output.
    while (!refused && stackCount > 0 && stack[stackCount - 1]->numberID > op->numberID)
      refused = !emitOperator(stack[--stackCount]);
    if (stackCount == entryMaximum) refused = true;
    if (!refused) stack[stackCount++] = op;
  }
  while (!refused && stackCount > 0) refused = !emitOperator(stack[--stackCount]);

  HuxSymbol* values[entryMaximum];
  int valueCount = 0;
  for (int i = 0; i < outputCount && !refused; ++i) {
    if (output[i].operand != nullptr) {
      values[valueCount++] = output[i].operand;
      // The operand now belongs to values; clearing the entry keeps the cleanup below from
      // deleting it a second time.
      output[i].operand = nullptr;
    } else if (valueCount < 2) {
      refused = true;
    } else {
      HuxSymbol* right = values[--valueCount];
      HuxSymbol* left = values[--valueCount];
      values[valueCount++] = output[i].op->Apply(left, right);
    }
  }
  for (int i = 0; i < outputCount; ++i) delete output[i].operand;
  // Two operands without an operator leave two values and an empty text leaves none, so both
  // answer null.
  if (!refused && valueCount == 1) return values[0];
  for (int i = 0; i < valueCount; ++i) delete values[i];
  return nullptr;
}
