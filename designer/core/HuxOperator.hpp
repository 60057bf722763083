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

class HuxOrOperator : public HuxOperator {
 public:
  HuxOrOperator();
  HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) override;
};

class HuxAndOperator : public HuxOperator {
 public:
  HuxAndOperator();
  HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) override;
};

class HuxEqualOperator : public HuxOperator {
 public:
  HuxEqualOperator();
  HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) override;
};

class HuxUnEqualOperator : public HuxOperator {
 public:
  HuxUnEqualOperator();
  HuxBoolSymbol* Apply(HuxSymbol* left, HuxSymbol* right) override;
};
