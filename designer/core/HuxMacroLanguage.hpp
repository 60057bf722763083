// The template macro language. A template is text with macro references
// "$(NAME)" and directive lines: a line that begins with "$" and follows a
// line end read as ordinary text. So the first line of a template is never a
// directive; neither is a line right after an empty line (the character
// after a line end is looked at once), nor a line right after a directive
// (the directive's line feed is taken with it).
//
// RunMacros runs three passes in this order: $REPEAT blocks are unrolled
// (each name's value split into words becomes the macros NAME_0, NAME_1...),
// references are replaced by macro values, and $if/$ifdef/$ifndef/$elif/
// $elifdef/$elifndef/$else/$endif keep or drop lines. Macro values are put in
// as they are, never scanned for references, but the conditional pass sees
// them: a value may carry directive lines of its own.
//
// Limits: a block keeps its first 31 names; block macro names ("%s_%d") and
// the identifiers a block matches are at most 63 characters (a longer one is
// not made or not matched); expressions as HuxExpressionParser says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/HuxFile.hpp"
#include "core/HuxExpressionParser.hpp"
#include "core/HuxSymbolTable.hpp"

class HuxTemplateOutput;

class HuxMacroLanguage : public HuxSymbolTable {
 public:
  static constexpr size_t blockNameMaximum = 31;

  HuxExpressionParser* parser;  // owned

  HuxMacroLanguage();
  ~HuxMacroLanguage() override;

  // The expanded text (free() it), or null for a null template or when the
  // text could not be held.
  char* RunMacros(const char* templateText);

  // The passes; each starts by seeking both files to 0. ExpandMacros answers
  // 1 when it stopped at an unterminated reference, the others 0.
  int32_t ExpandRepeat(HuxFile* in, HuxFile* out);
  int32_t ExpandMacros(HuxFile* in, HuxFile* out);
  int32_t ExpandConditionals(HuxFile* in, HuxFile* out);

  // True only when the expression yields the boolean true.
  bool EvaluateCondition(const char* text);

 private:
  void UnrollBlock(std::string_view names, std::string_view in, size_t& position,
                   HuxTemplateOutput& out);
  // Appends the value of the macro named by the text, when it has one.
  void AppendValue(std::string_view name, std::string& out) const;
  bool ExpandReferences(std::string_view in, HuxTemplateOutput& out) const;
  bool Defined(std::string_view argument) const;
  // The condition of an if-directive named "if" + kind, or of "elif" + kind.
  bool Condition(std::string_view kind, std::string_view argument);
};
