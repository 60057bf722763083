// The conditions of $if and $elif: operands (literal texts) and the operators
// "||", "&&" (precedence 5), "==" and "!=" (10), separated by the template
// delimiters. Parentheses are delimiters and do not group; a higher
// precedence binds tighter and equal precedences group from the right.
// An expression of more than 64 entries of output or stack, or with a token
// longer than 63 characters, is refused: Evaluate answers null.
#pragma once

#include "foundation/HuxList.hpp"
#include "core/HuxOperator.hpp"
#include "core/HuxSymbol.hpp"

class HuxMacroLanguage;

class HuxExpressionParser : public HuxList {
 public:
  static constexpr int entryMaximum = 64;

  HuxMacroLanguage* language;  // not owned

  explicit HuxExpressionParser(HuxMacroLanguage* language);

  // The one value the expression yields (the caller owns it), or null when
  // it is not well formed or exceeds the limits.
  virtual HuxSymbol* Evaluate(const char* text);

 private:
  HuxOperator* FindOperator(const char* token) const;
  char token[64];  // the token being read
};
