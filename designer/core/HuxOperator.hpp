// The operators of template conditions. An operator's stringID is its text
// and its numberID its precedence. Apply takes both operands (deleting them)
// and answers a new boolean: "||" and "&&" join two booleans, "==" and "!="
// compare two strings without regard to case; operands of any other kinds
// give false.
#pragma once

#include "foundation/HuxElement.hpp"
#include "core/HuxSymbol.hpp"

class HuxOperator : public HuxElement {
 public:
  HuxOperator(const char* text, int16_t precedence);
  HuxOperator(const HuxOperator&) = delete;

  virtual HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) = 0;

 protected:
  // Deletes both operands and answers the result.
  static HuxBoolSymbol* Answer(HuxSymbol* left, HuxSymbol* right, bool result);
  static bool BothOfKind(HuxSymbol* left, HuxSymbol* right, int16_t kind);
  static bool IsTrue(HuxSymbol* symbol);
  static bool EqualTexts(HuxSymbol* left, HuxSymbol* right);
};

// The four operators differ only in their text, precedence and Apply.
#define HUX_DECLARE_OPERATOR(Class)                                   \
  class Class : public HuxOperator {                                  \
   public:                                                            \
    Class();                                                          \
    HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) override; \
  }

HUX_DECLARE_OPERATOR(HuxOrOperator);     // "||", 5
HUX_DECLARE_OPERATOR(HuxAndOperator);    // "&&", 5
HUX_DECLARE_OPERATOR(HuxEqualOperator);  // "==", 10
HUX_DECLARE_OPERATOR(HuxUnEqualOperator);  // "!=", 10
