// The third pass: conditional blocks keep the lines of their first true
// branch. State 0 emits, 1 seeks a true branch, 2 skips to the block's end;
// the depth of open blocks and one saved depth and state bring a block that
// began while seeking back to seeking at its $endif.
#include <string>

#include "core/HuxMacroLanguage.hpp"
#include "core/HuxTemplateText.hpp"

namespace {
enum State { emitting = 0, seeking = 1, skipping = 2 };
}  // namespace

bool HuxMacroLanguage::Defined(std::string_view argument) const {
  std::string_view name = FirstTemplateWord(argument);
  return !name.empty() && FindSymbol(name) != nullptr;
}

bool HuxMacroLanguage::Condition(std::string_view kind, std::string_view argument) {
  if (kind.empty()) return EvaluateCondition(std::string(argument).c_str());
  if (EqualNoCase(kind, "def")) return Defined(argument);
  // Without an argument there is nothing to test: false, as for $ifdef.
  if (EqualNoCase(kind, "ndef")) return !FirstTemplateWord(argument).empty() && !Defined(argument);
  return false;
}

int32_t HuxMacroLanguage::ExpandConditionals(HuxFile* in, HuxFile* out) {
  HuxTemplateInput input(in);
  std::string_view text = input.text;
  HuxTemplateOutput output(out);
  std::string& result = output.text;
  int state = emitting;
  int depth = 0;
  int savedDepth = 0;
  int savedState = emitting;
  size_t i = 0;
  // The ordinary text since the last directive, copied in one piece when
  // the next directive or the end is reached: the state holds between
  // directives, and the lines of a long text need no copy of their own.
  size_t ordinary = 0;
  while (i < text.size()) {
    // Up to and with the next line end, read as ordinary text.
    size_t lineEnd = text.find('\n', i);
    i = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    if (lineEnd == std::string::npos || i == text.size()) break;
    if (text[i++] != '$') continue;
    if (state == emitting) result.append(text, ordinary, i - 1 - ordinary);
    output.Spill();
    std::string_view line = TakeTemplateLine(text, i);
    ordinary = i;
    size_t end;
    std::string_view name = FirstTemplateWord(line, &end);
    std::string_view argument = line.substr(end);
    if (StartsNoCase(name, "if")) {
      if (state != skipping) {
        savedDepth = depth;
        savedState = state;
        if (state == seeking)
          state = skipping;
        else
          state = Condition(name.substr(2), argument) ? emitting : seeking;
      }
      ++depth;
    } else if (StartsNoCase(name, "el")) {
      if (state == emitting) {
        state = skipping;
      } else if (state == seeking) {
        bool met = EqualNoCase(name, "else") ||
                   (StartsNoCase(name, "elif") && Condition(name.substr(4), argument));
        if (met) state = emitting;
      }
    } else if (EqualNoCase(name, "endif")) {
      if (depth-- == savedDepth + 1) {
        state = savedState;
        --savedDepth;
        savedState = emitting;
      }
    }
  }
  if (state == emitting) result.append(text, ordinary, text.size() - ordinary);
  return 0;
}
