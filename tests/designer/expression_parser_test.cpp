/*
 * Checks the evaluation of condition texts at three depths: whole conditions through the macro
 * language, the parser that the language owns, and the single operators in the parser's list. A
 * condition that cannot be reduced to one boolean gives false, just like a comparison that fails.
 * The parser tells the two apart: it answers null for a text it cannot reduce and a string symbol
 * for a lone operand.
 */
#include "core/HuxExpressionParser.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/HuxMacroLanguage.hpp"

namespace {
// Gives 4 * count - 1 entries: three for each comparison and one && between neighbours, so 16 make
// 63 and 17 make 67. A count below 1 still gives one comparison.
std::string Comparisons(int count) {
  std::string text = "a == a";
  for (int i = 1; i < count; ++i) text += " && a == a";
  return text;
}

TEST(ExpressionParser, Conditions) {
  std::string longest(63, 'x');
  // Both sides are equal, so a parser that merely cut the token short would answer true; false
  // shows that the text is refused.
  std::string tooLong(64, 'x');
  struct Case {
    std::string text;
    bool expected;
  };
  // The grouping shows in "a == b && a == c || a == a": from the right it is false && (false ||
  // true), which is false, while from the left it would be true.
  const Case cases[] = {
      {"a == b || c == c", true},
      {"a || b", false},  // strings are not booleans
      {"a", false},
      {"", false},
      {"X==y", false},  // one operand
      {"x==x", false},
      {"A == a", true},
      {"MyApp != myapp", false},
      {"a != b", true},
      {"a == a && b == b", true},
      {"a == a && b == c", false},
      // equal precedence groups from the right: a == a || (a == b && a == c)
      {"a == a || a == b && a == c", true},
      {"a == b && a == c || a == a", false},
      {"(a == a) && (b == b)", true},
      {"(a || b) == c", false},  // parentheses do not group
      {"a == a && b", false},
      {"a ==", false},
      {"== a", false},
      {"a b", false},
      {"a == a == a", false},
      {"\t a;==,a\r", true},
      {longest + " == " + longest, true},
      {tooLong + " == " + tooLong, false},  // past the token limit: refused
      {Comparisons(16), true},              // 63 entries
      {Comparisons(17), false},             // 67 entries: refused
  };
  // One language serves all cases, so a refused text must leave nothing behind that affects the
  // next.
  HuxMacroLanguage language;
  for (const Case& c : cases) EXPECT_EQ(language.EvaluateCondition(c.text.c_str()), c.expected) << c.text;
  EXPECT_FALSE(language.EvaluateCondition(nullptr));
}

TEST(ExpressionParser, AnswersTheOneValueLeft) {
  HuxMacroLanguage language;
  HuxExpressionParser& parser = *language.parser;
  EXPECT_EQ(parser.language, &language);
  const char* texts[] = {"||", "&&", "==", "!="};
  const int16_t precedences[] = {5, 5, 10, 10};
  int i = 0;
  // The operators are the parser's own list elements, with their text in stringID and their
  // precedence in numberID.
  for (HuxElement* e = parser.first; e != nullptr; e = e->next, ++i) {
    EXPECT_STREQ(e->stringID, texts[i]);
    EXPECT_EQ(e->numberID, precedences[i]);
  }
  EXPECT_EQ(i, 4);

  std::unique_ptr<HuxSymbol> operand(parser.Evaluate("  lone "));
  ASSERT_NE(operand, nullptr);
  EXPECT_EQ(operand->numberID, HUX_SYMBOL_STRING);
  EXPECT_STREQ(operand->GetText(), "lone");
  std::unique_ptr<HuxSymbol> result(parser.Evaluate("b != c"));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->numberID, HUX_SYMBOL_BOOLEAN);
  EXPECT_EQ(*static_cast<uint8_t*>(result->GetValue()), 1);
  EXPECT_EQ(parser.Evaluate("a b"), nullptr);
}

// Comparisons work on strings and the logical operators on booleans. Two equal booleans are not
// ==, and a mixed pair is false for != too, so != is not simply the reverse of ==.
TEST(Operators, MixedKindsAreFalse) {
  struct Case {
    const char* op;
    bool leftBoolean, rightBoolean;
    bool expected;
  };
  // Two booleans are true; two strings are "x" and "X".
  const Case cases[] = {
      {"||", true, true, true},   {"||", true, false, false},  {"||", false, false, false},
      {"&&", true, true, true},   {"&&", false, true, false},
      {"==", false, false, true}, {"==", true, false, false},  {"==", true, true, false},
      {"!=", false, false, false}, {"!=", false, true, false},
  };
  HuxMacroLanguage language;
  for (const Case& c : cases) {
    // Borrowed from the parser's list, so it is not freed here.
    HuxOperator* op = nullptr;
    for (HuxElement* e = language.parser->first; e != nullptr; e = e->next)
      if (std::string(e->stringID) == c.op) op = static_cast<HuxOperator*>(e);
    ASSERT_NE(op, nullptr);
    // The cast gives both branches of the conditional a common type; without it the two unrelated
    // pointer types would not compile.
    HuxSymbol* left = c.leftBoolean ? static_cast<HuxSymbol*>(new HuxBoolSymbol(1)) : new HuxStringSymbol("x");
    HuxSymbol* right = c.rightBoolean ? static_cast<HuxSymbol*>(new HuxBoolSymbol(1)) : new HuxStringSymbol("X");
    std::unique_ptr<HuxBoolSymbol> answer(op->Apply(left, right));  // the operands are gone
    EXPECT_EQ(answer->value, c.expected ? 1 : 0) << c.op << " " << c.leftBoolean << c.rightBoolean;
  }
}
}  // namespace
