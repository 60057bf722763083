// The first pass: $REPEAT name1 name2 ... blocks up to $ENDREPEAT.
#include <string>
#include <vector>

#include "core/HuxMacroLanguage.hpp"
#include "core/HuxTemplateText.hpp"

int32_t HuxMacroLanguage::ExpandRepeat(HuxFile* in, HuxFile* out) {
  HuxTemplateInput input(in);
  std::string_view text = input.text;
  HuxTemplateOutput output(out);
  std::string& result = output.text;
  size_t i = 0;
  while (i < text.size()) {
    // Up to and with the next line end, read as ordinary text.
    size_t lineEnd = text.find('\n', i);
    size_t stop = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    result.append(text, i, stop - i);
    output.Spill();
    i = stop;
    if (lineEnd == std::string::npos || i == text.size()) break;
    char c = text[i++];
    if (c != '$') {
      result += c;
      continue;
    }
    std::string_view directive = TakeTemplateLine(text, i);
    size_t end;
    if (EqualNoCase(FirstTemplateWord(directive, &end), "REPEAT")) {
      UnrollBlock(directive.substr(end), text, i, output);
    } else {
      result += '$';
      result += directive;
      result += '\n';
    }
  }
  return 0;
}

namespace {
// The body from position up to a directive whose first word is ENDREPEAT
// (taken and dropped) or to the end. Every "$" takes the rest of its line,
// which goes back into the body with a line feed.
std::string ReadBody(std::string_view text, size_t& position) {
  std::string body;
  while (position < text.size()) {
    size_t mark = text.find('$', position);
    body.append(text, position, mark == std::string::npos ? std::string::npos : mark - position);
    if (mark == std::string::npos) {
      position = text.size();
      break;
    }
    position = mark + 1;
    std::string_view rest = TakeTemplateLine(text, position);
    if (EqualNoCase(FirstTemplateWord(rest), "ENDREPEAT")) break;
    body += '$';
    body += rest;
    body += '\n';
  }
  return body;
}

// One copy of the body: a reference whose identifier is one of the names
// gets "_k" after it.
void CopyBody(const std::string& body, const std::vector<std::string_view>& names,
              const std::string& suffix, std::string& out) {
  size_t p = 0;
  while (p < body.size()) {
    size_t mark = body.find("$(", p);
    if (mark == std::string::npos) {
      out.append(body, p, std::string::npos);
      return;
    }
    out.append(body, p, mark + 2 - p);
    p = mark + 2;
    size_t start = p;
    while (p < body.size() && !IsTemplateDelimiter(body[p])) ++p;
    std::string_view identifier(body.data() + start, p - start);
    out += identifier;
    if (identifier.size() > HUX_TEMPLATE_NAME_MAXIMUM) continue;
    for (std::string_view name : names)
      if (EqualNoCase(identifier, name)) {
        out += suffix;
        break;
      }
  }
}
}  // namespace

void HuxMacroLanguage::UnrollBlock(std::string_view nameText, std::string_view in,
                                   size_t& position, HuxTemplateOutput& out) {
  std::vector<std::string_view> names = SplitTemplateWords(nameText);
  if (names.size() > blockNameMaximum) names.resize(blockNameMaximum);
  size_t copies = 0;
  for (std::string_view name : names) {
    HuxSymbol* symbol = FindSymbol(name);
    if (symbol == nullptr) continue;
    const char* value = symbol->GetText();
    std::vector<std::string_view> words = SplitTemplateWords(value != nullptr ? value : "");
    for (size_t j = 0; j < words.size(); ++j) {
      std::string macroName = std::string(name) + "_" + std::to_string(j);
      // A name that does not fit is not made: its references find nothing.
      if (macroName.size() > HUX_TEMPLATE_NAME_MAXIMUM) continue;
      Add(new HuxMacro(macroName.c_str(), std::string(words[j]).c_str()));
    }
    if (words.size() > copies) copies = words.size();
  }
  std::string body = ReadBody(in, position);
  for (size_t k = 0; k < copies; ++k) {
    CopyBody(body, names, "_" + std::to_string(k), out.text);
    out.Spill();
  }
}
