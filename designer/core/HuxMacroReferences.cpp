// The second pass: macro references "$(NAME)" are replaced by the values.
#include <string>
#include <vector>

#include "core/HuxMacroLanguage.hpp"
#include "core/HuxTemplateText.hpp"

int32_t HuxMacroLanguage::ExpandMacros(HuxFile* in, HuxFile* out) {
  out->Seek(0, 0);
  std::string text = ReadTemplateFile(in);
  std::string result;
  bool complete = ExpandReferences(text, result);
  WriteTemplateFile(out, result);
  return complete ? 0 : 1;
}

void HuxMacroLanguage::AppendValue(std::string_view name, std::string& out) const {
  if (name.find('\0') != std::string_view::npos) return;  // no symbol name holds one
  HuxSymbol* symbol = FindSymbol(std::string(name).c_str());
  const char* value = symbol != nullptr ? symbol->GetText() : nullptr;
  if (value != nullptr) out += value;
}

// A reference's name is everything up to its matching ")"; when the name
// holds references itself, it is expanded first by the same rules. Which ")"
// closes each "(" and where "$(" stands are found once for the whole text,
// and nested names are expanded on a stack of their own rather than by
// recursion: every character is read once at its own level, and no depth of
// nesting can exhaust the program's stack.
bool HuxMacroLanguage::ExpandReferences(const std::string& in, std::string& out) const {
  constexpr size_t none = std::string::npos;
  std::vector<size_t> closing(in.size(), none);
  std::vector<size_t> opened;
  // starts[i]: how many "$(" begin before i.
  std::vector<size_t> starts(in.size() + 1, 0);
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '(') opened.push_back(i);
    if (in[i] == ')' && !opened.empty()) {
      closing[opened.back()] = i;
      opened.pop_back();
    }
    starts[i + 1] = starts[i] + (in[i] == '$' && i + 1 < in.size() && in[i + 1] == '(' ? 1 : 0);
  }

  struct Level {
    size_t position;
    size_t end;
    std::string output;
  };
  std::vector<Level> levels;
  levels.push_back({0, in.size(), std::string()});
  for (;;) {
    Level& level = levels.back();
    if (level.position == level.end) {
      if (levels.size() == 1) break;
      std::string name = std::move(level.output);
      levels.pop_back();
      AppendValue(name, levels.back().output);
      continue;
    }
    char c = in[level.position++];
    if (c != '$') {
      level.output += c;
      continue;
    }
    if (level.position == level.end || in[level.position] != '(') {
      level.output += c;  // with the character after it, unlooked at
      if (level.position < level.end) level.output += in[level.position++];
      continue;
    }
    size_t start = level.position + 1;
    size_t close = closing[level.position];
    if (close == none || close >= level.end) {
      // Unterminated: the reference and everything after it are lost. (A
      // nested name is balanced, so only the outermost text can end here.)
      if (levels.size() == 1) {
        out = std::move(level.output);
        return false;
      }
      level.position = level.end;
      continue;
    }
    level.position = close + 1;
    if (close > start && starts[close - 1] > starts[start]) {
      levels.push_back({start, close, std::string()});  // level is not used after this
    } else {
      AppendValue(std::string_view(in.data() + start, close - start), level.output);
    }
  }
  out = std::move(levels.front().output);
  return true;
}
