/*
 * Drives template text through the repeat, reference and conditional passes and compares the
 * outcome with fixed strings. Most tests hand a table of cases to CheckAll, which gives each case
 * to Check; that runs the passes singly and then RunMacros as a whole. The order of the passes
 * matters to the expectations: loop copies exist before references are filled in, and references
 * are filled in before conditions are read. Every test builds its own language, so no macro leaks
 * from one into another.
 */
#include "core/HuxMacroLanguage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/HuxMemoryFile.hpp"

namespace {
// Borrowed pointers: strings built at run time, such as longName in RepeatBlocks, must outlive the
// check that uses them.
struct Macro {
  const char* name;
  const char* value;
};

// A template, the macros added to the language in order, the text the three
// passes make of it and ExpandMacros' answer (the other passes answer 0).
struct Case {
  const char* label;
  const char* templateText;
  std::vector<Macro> macros;
  const char* expected;
  // Nonzero only where a reference is left open; the text before it is still expected in the
  // output.
  int32_t answer;
};

void AddMacros(HuxMacroLanguage& language, const std::vector<Macro>& macros) {
  // Macros are added in table order, which decides between duplicates: with Dup before DUP, $(dup)
  // gives the value of Dup. The pointers are not kept here, so the objects are left to the
  // language.
  for (const Macro& m : macros) language.Add(new HuxMacro(m.name, m.value));
}

// Runs the passes one by one as RunMacros does, and RunMacros itself on a
// fresh language: both must give the same text.
void Check(const Case& c) {
  SCOPED_TRACE(c.label);
  HuxMacroLanguage language;
  AddMacros(language, c.macros);
  // The two files take turns: the template in a becomes unrolled text in b, expanded text in a and
  // the final text in b.
  HuxMemoryFile a;
  HuxMemoryFile b;
  a.WriteData(c.templateText, static_cast<int32_t>(std::string(c.templateText).size()));
  EXPECT_EQ(language.ExpandRepeat(&a, &b), 0);
  // The file still holds the previous pass's input, so it is reset before it serves as output; b
  // is reset below for the same reason.
  a.Reset();
  EXPECT_EQ(language.ExpandMacros(&b, &a), c.answer);
  b.Reset();
  EXPECT_EQ(language.ExpandConditionals(&a, &b), 0);
  // Built from buffer and length, so the comparison does not depend on a terminating null in the
  // file.
  std::string passes(reinterpret_cast<const char*>(b.buffer), b.length);
  EXPECT_EQ(passes, c.expected);

  // The repeat pass adds macros such as W_0 to the language it runs on, so a second run on the
  // first language would not start from the case's macros alone.
  HuxMacroLanguage fresh;
  AddMacros(fresh, c.macros);
  char* text = fresh.RunMacros(c.templateText);
  // Stops here on null, because building a std::string from a null pointer is undefined.
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text), c.expected);
  std::free(text);
}

void CheckAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) Check(c);
}

TEST(MacroLanguage, DirectiveLines) {
  // The rows fix which "$" lines count. After "$ifdef X" a directly following "$junk" is kept as
  // text, but with an empty line between them "$junk" is taken as a directive and dropped, while
  // the empty line stays.
  CheckAll({
      {"the first line is text", "$ifdef X\nbody\n", {{"X", "1"}}, "$ifdef X\nbody\n", 0},
      {"a line after an empty line is text", "top\n\n$ifdef NOPE\nbody\n", {},
       "top\n\n$ifdef NOPE\nbody\n", 0},
      {"a line right after a directive is text", "top\n$ifdef X\n$junk\nbody\n$endif\nend\n",
       {{"X", "1"}}, "top\n$junk\nbody\nend\n", 0},
      {"after a directive and an empty line", "top\n$ifdef X\n\n$junk\nbody\n$endif\nend\n",
       {{"X", "1"}}, "top\n\nbody\nend\n", 0},
      {"carriage returns are delimiters", "top\r\n$ifdef X\r\nyes\r\n$endif\r\nend",
       {{"X", "1"}}, "top\r\nyes\r\nend", 0},
      {"a $ inside a line stays", "top\ncost $5, $$ and $\n", {}, "top\ncost $5, $$ and $\n", 0},
      {"names ignore case", "top\n$IfDef x\nyes\n$ENDIF\nend\n", {{"X", "1"}}, "top\nyes\nend\n", 0},
  });
}

TEST(MacroLanguage, RepeatBlocks) {
  std::string longName(61, 'L');  // "_0" to "_9" fit in 63 characters, "_10" does not
  // With eleven words the block still repeats eleven times; the last copy refers to a name that
  // was not made and so gives "[]".
  std::string longBlock = "top\n$REPEAT " + longName + "\n[$(" + longName + ")]\n$ENDREPEAT\n";
  std::string manyNames = "top\n$REPEAT";
  // N32 is the 32nd name, one past the limit. Its three words therefore do not add copies: N1
  // alone gives one copy, and $(N32) expands there to its whole value, "a b c".
  for (int i = 1; i <= 32; ++i) manyNames += " N" + std::to_string(i);
  manyNames += "\n[$(N1)|$(N32)]\n$ENDREPEAT\nend\n";
  // The longest word list sets the number of copies: "1 2 3" beside "x,y" gives three, the last
  // with nothing for the second name. Text after $ENDREPEAT on its line goes away with the line
  // break, so "x $ENDREPEAT y" yields "x x after".
  CheckAll({
      {"words split at blanks and commas", "top\n$REPEAT WINDOWS\nx $(WINDOWS)\n$ENDREPEAT\nend\n",
       {{"WINDOWS", "Main, Dialog1"}}, "top\nx Main\nx Dialog1\nend\n", 0},
      {"names of different word counts", "top\n$repeat A b\n[$(a)|$(B)]\n$endrepeat\nend\n",
       {{"A", "1 2 3"}, {"B", "x,y"}}, "top\n[1|x]\n[2|y]\n[3|]\nend\n", 0},
      {"no name known drops the block", "top\n$REPEAT NONE\nbody $(NONE)\n$ENDREPEAT\nend\n", {},
       "top\nend\n", 0},
      {"an unknown name beside a known one", "top\n$REPEAT NONE A\n<$(NONE)$(A)>\n$ENDREPEAT\n",
       {{"A", "p q"}}, "top\n<p>\n<q>\n", 0},
      {"a missing end repeats the rest", "top\n$REPEAT A\n<$(A)>\nrest\n", {{"A", "p q"}},
       "top\n<p>\nrest\n<q>\nrest\n", 0},
      {"the end may stand inside a line", "top\n$REPEAT A\nx $ENDREPEAT y\nafter\n",
       {{"A", "1 2"}}, "top\nx x after\n", 0},
      {"directives in the body", "top\n$REPEAT A\nline\n$if $(A) == 2\ntwo\n$endif\n$ENDREPEAT\n",
       {{"A", "1 2"}}, "top\nline\nline\ntwo\n", 0},
      {"other directives pass the first pass", "top\n$ifdef A\nyes\n$endif\n", {{"A", ""}},
       "top\nyes\n", 0},
      {"a block keeps its first 31 names", manyNames.c_str(), {{"N1", "one"}, {"N32", "a b c"}},
       "top\n[one|a b c]\nend\n", 0},
      {"macro names past 63 characters are not made", longBlock.c_str(),
       {{longName.c_str(), "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10"}},
       "top\n[w0]\n[w1]\n[w2]\n[w3]\n[w4]\n[w5]\n[w6]\n[w7]\n[w8]\n[w9]\n[]\n", 0},
  });
}

TEST(MacroLanguage, RepeatMakesOneMacroPerWord) {
  HuxMacroLanguage language;
  language.Add(new HuxMacro("W", "a, b"));
  language.Add(new HuxMacro("W_1", "earlier"));
  char* text = language.RunMacros("top\n$REPEAT W\n$(W)\n$ENDREPEAT\n");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "top\na\nearlier\n");  // the first W_1 from the front answers
  std::free(text);
  for (const char* name : {"W_0", "w_1"}) EXPECT_NE(language.FindSymbol(name), nullptr) << name;
  // W and the earlier W_1, plus the W_0 and second W_1 made by the block: an existing name does
  // not stop a new macro from being added.
  EXPECT_EQ(language.Count(), 4);
}

TEST(MacroLanguage, References) {
  // Inner references are resolved first: C gives 1, B1 gives 2 and A2 gives "got". An open
  // reference ends the output at its "$(", so "keep $(A) $(NAME rest" leaves "keep 1 " and the
  // following line is lost too.
  CheckAll({
      {"an undefined macro is nothing", "a$(NOPE)b", {}, "ab", 0},
      {"an empty macro is nothing", "[$(E)]", {{"E", ""}}, "[]", 0},
      {"names ignore case, first from the front", "$(dup)", {{"Dup", "first"}, {"DUP", "second"}},
       "first", 0},
      {"nested references", "$(P_$(K)) $(A$(B$(C)))",
       {{"K", "x"}, {"P_x", "deep"}, {"C", "1"}, {"B1", "2"}, {"A2", "got"}}, "deep got", 0},
      {"parentheses nest inside a name", "$(F(1))", {{"F(1)", "paren"}}, "paren", 0},
      {"values are not scanned again", "[$(V)]", {{"V", "$(W)"}, {"W", "no"}}, "[$(W)]", 0},
      {"unterminated", "keep $(A) $(NAME rest\nmore\n", {{"A", "1"}}, "keep 1 ", 1},
      {"unterminated by an inner parenthesis", "x $(A(b)", {}, "x ", 1},
  });
}

TEST(MacroLanguage, Conditionals) {
  // One template reaches all four branches. "A" matches a without regard to case, "b" takes the
  // second test, "c" fails both comparisons but V is defined, and without V only $else is left.
  const char* chain = "top\n$if $(V) == a\nA\n$elif $(V) == b\nB\n$elifdef V\nD\n$else\nE\n$endif\nend\n";
  // A directive without an argument is false even for $ifndef, and the macro with an empty name
  // does not change that. The unknown $ifx opens a block whose condition fails, so its $else
  // branch is the one kept.
  CheckAll({
      {"ifdef of an empty macro", "top\n$ifdef E\nyes [$(E)]\n$endif\nend\n", {{"E", ""}},
       "top\nyes []\nend\n", 0},
      {"ifndef", "top\n$ifndef E\nno\n$else\nyes\n$endif\nend\n", {{"E", ""}}, "top\nyes\nend\n", 0},
      {"elif chain, first", chain, {{"V", "A"}}, "top\nA\nend\n", 0},
      {"elif chain, second", chain, {{"V", "b"}}, "top\nB\nend\n", 0},
      {"elif chain, elifdef", chain, {{"V", "c"}}, "top\nD\nend\n", 0},
      {"elif chain, else", chain, {}, "top\nE\nend\n", 0},
      {"a comparison ignores case", "top\n$if $(BASENAME) == myapp\nyes\n$endif\n",
       {{"BASENAME", "MyApp"}}, "top\nyes\n", 0},
      {"unknown directives", "top\n$pragma once\nkeep\n$ifx a\nno\n$elsewhere\nno\n$else\nyes\n$endif\nend\n",
       {}, "top\nkeep\nyes\nend\n", 0},
      {"no argument is false", "top\n$ifdef\nno\n$endif\nmid\n$ifndef\nno\n$endif\nend\n", {{"", "x"}},
       "top\nmid\nend\n", 0},
      {"a missing endif keeps the branch", "top\n$if a == b\nno\n$else\nyes\nmore\n", {},
       "top\nyes\nmore\n", 0},
      {"a missing endif keeps dropping", "top\n$if a == b\nno\nmore\n", {}, "top\n", 0},
      {"blocks inside a false branch",
       "top\n$if a == b\nno\n$if c == c\nin\n$else\nin2\n$endif\nno\n$else\nyes\n$endif\nend\n", {},
       "top\nyes\nend\n", 0},
      {"blocks inside a true branch",
       "top\n$if a == a\n1\n$if b == c\nno\n$elif b == b\n2\n$endif\n3\n$else\nno\n$endif\nend\n", {},
       "top\n1\n2\n3\nend\n", 0},
  });
}

// A document's value reaches the text before the conditional pass: a line of
// it that begins with "$" is read there as a directive. It is never scanned
// for references, and blocks were unrolled before it arrived.
TEST(MacroLanguage, DocumentValuesHoldingDirectiveLines) {
  // In the first row the text becomes "v: one", "$else", "two", "$endif" before conditions are
  // read, so "two" falls into the dropped branch. In the second the late $REPEAT line is merely an
  // unknown directive: it disappears and $(A) stays as written.
  CheckAll({
      {"a value's $else ends the branch", "top\n$if a == a\nv: $(DOC)\n$endif\nend\n",
       {{"DOC", "one\n$else\ntwo"}}, "top\nv: one\nend\n", 0},
      {"a value's repeat is not unrolled", "top\n[$(DOC)]\nend\n",
       {{"DOC", "x\n$REPEAT A\n$(A)"}, {"A", "1 2"}}, "top\n[x\n$(A)]\nend\n", 0},
      {"a value's reference stays text", "top\nv: $(DOC)\n", {{"DOC", "$(A) and $(B"}, {"A", "1"}},
       "top\nv: $(A) and $(B\n", 0},
  });
}

TEST(MacroLanguage, RunMacrosOfNoTemplateIsNoText) {
  HuxMacroLanguage language;
  EXPECT_EQ(language.RunMacros(nullptr), nullptr);
  // An empty template differs from a null one: it gives an allocated empty string, which the
  // caller still has to free.
  char* text = language.RunMacros("");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  std::free(text);
}

// Deep nesting of reference names is expanded without exhausting the stack.
TEST(MacroLanguage, DeeplyNestedReferences) {
  const int depth = 100000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "$(";
  text += "X";
  for (int i = 0; i < depth; ++i) text += ")";
  HuxMacroLanguage language;
  language.Add(new HuxMacro("X", "Y"));
  language.Add(new HuxMacro("Y", "found"));
  // After $(found) gives nothing, the remaining outer levels look up an empty name and give
  // nothing as well, so only the brackets are left.
  char* result = language.RunMacros(("[" + text + "]").c_str());
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "[]");  // $(X) is Y, $(Y) is found, $(found) is nothing, ...
  std::free(result);
}
}  // namespace
