// The second pass: macro references "$(NAME)" are replaced by the values.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/HuxMacroLanguage.hpp"
#include "core/HuxTemplateText.hpp"

int32_t HuxMacroLanguage::ExpandMacros(HuxFile* in, HuxFile* out) {
  HuxTemplateInput input(in);
  HuxTemplateOutput output(out);
  return ExpandReferences(input.text, output) ? 0 : 1;
}

void HuxMacroLanguage::AppendValue(std::string_view name, std::string& out) const {
  HuxSymbol* symbol = FindSymbol(name);
  const char* value = symbol != nullptr ? symbol->GetText() : nullptr;
  if (value != nullptr) out += value;
}

namespace {
constexpr size_t none = std::string_view::npos;

// Where the parentheses of a reference stand and which ")" closes each "(",
// and where "$(" stands, found once for the whole reference.
class Parentheses {
 public:
  Parentheses(std::string_view text, size_t from, size_t to) {
    std::vector<size_t> open;
    for (size_t i = from; i < to; ++i) {
      char c = text[i];
      if (c == '$' && i + 1 < to && text[i + 1] == '(') references.push_back(i);
      if (c != '(' && c != ')') continue;
      positions.push_back(i);
      partners.push_back(none);
      if (c == '(') {
        open.push_back(positions.size() - 1);
      } else if (!open.empty()) {
        partners[open.back()] = i;
        open.pop_back();
      }
    }
  }

  // The ")" that closes the "(" at position, or none.
  size_t Closing(size_t position) const {
    auto at = std::lower_bound(positions.begin(), positions.end(), position);
    return partners[static_cast<size_t>(at - positions.begin())];
  }

  // Whether a "$(" begins within from .. to - 1.
  bool ReferenceWithin(size_t from, size_t to) const {
    auto at = std::lower_bound(references.begin(), references.end(), from);
    return at != references.end() && *at + 1 < to;
  }

 private:
  std::vector<size_t> positions;
  std::vector<size_t> partners;
  std::vector<size_t> references;
};

// The ")" that closes the "(" at open, scanning no further than end (none
// when it is not there), and whether a "$(" begins within the name.
size_t ScanReference(std::string_view text, size_t open, size_t end, bool* nested) {
  int depth = 0;
  *nested = false;
  for (size_t p = open; p < end; ++p) {
    if (text[p] == '(') ++depth;
    if (text[p] == ')' && --depth == 0) return p;
    if (text[p] == '$' && p + 1 < end && text[p + 1] == '(') *nested = true;
  }
  return none;
}
}  // namespace

// A reference's name is everything up to its matching ")"; when the name
// holds references itself, it is expanded first by the same rules. An
// outermost reference is read once to find its end; when it nests, its
// parentheses are matched once, and the nested names are expanded on a
// stack of their own rather than by recursion, each character read once at
// its own level: no depth of nesting can exhaust the program's stack or make
// the pass slower than the length of the text.
bool HuxMacroLanguage::ExpandReferences(std::string_view in, HuxTemplateOutput& out) const {
  struct Level {
    size_t position;
    size_t end;
    std::string output;
  };
  std::vector<Level> levels;
  levels.push_back({0, in.size(), std::string()});
  std::unique_ptr<Parentheses> parentheses;  // of the outermost reference being expanded
  for (;;) {
    Level& level = levels.back();
    // Searched within the level only, so that the levels' searches add up
    // to the length of the text.
    const void* found = std::memchr(in.data() + level.position, '$', level.end - level.position);
    size_t mark = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - in.data())
                                   : level.end;
    level.output.append(in, level.position, mark - level.position);
    level.position = mark;
    if (levels.size() == 1) {
      out.text += level.output;
      level.output.clear();
      out.Spill();
    }
    if (level.position == level.end) {
      if (levels.size() == 1) break;
      std::string name = std::move(level.output);
      levels.pop_back();
      AppendValue(name, levels.back().output);
      continue;
    }
    ++level.position;
    if (level.position == level.end || in[level.position] != '(') {
      level.output += '$';  // with the character after it, unlooked at
      if (level.position < level.end) level.output += in[level.position++];
      continue;
    }
    size_t start = level.position + 1;
    size_t close;
    bool nested;
    if (levels.size() == 1) {
      close = ScanReference(in, level.position, level.end, &nested);
      // Unterminated: the reference and everything after it are lost.
      if (close == none) return false;
      if (nested) parentheses.reset(new Parentheses(in, level.position, close + 1));
    } else {
      // A nested name is balanced: its references end inside it.
      close = parentheses->Closing(level.position);
      nested = parentheses->ReferenceWithin(start, close);
    }
    level.position = close + 1;
    if (nested) {
      levels.push_back({start, close, std::string()});  // level is not used after this
    } else {
      AppendValue(std::string_view(in.data() + start, close - start), level.output);
    }
  }
  return true;
}
