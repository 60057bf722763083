/*
 * Decides whether the application data may go into generated sources. FindRefusedPair hands each
 * pair that has a value to Acceptable, which picks its test by the pair's name, and answers the
 * name of the first pair that fails. The identifier tests rest on IsIdentifier, the word lists on
 * JoinWords.
 */
#include "core/codegen/HuxCodeValues.hpp"

#include <cstring>

#include "core/documents/DesignerApplicationData.hpp"

namespace HuxCodeValues {
namespace {

constexpr const char* kWordSeparators = " ,\t\r\n";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text without words passes, as the loop then never runs.
bool EveryWordIsIdentifier(std::string_view text) {
  const std::string words = JoinWords(text);
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    if (!IsIdentifier(std::string_view(words).substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// Whether the value of that pair, as it reaches the templates, is sound.
bool Acceptable(const std::string& name, const std::string& value) {
  // This holds for every pair, whatever its name.
  if (value.find_first_of("\r\n") != std::string::npos) return false;
  if (name == "BASENAME" || name == "PERSIST_NAME") return IsIdentifier(value);
  if (name == "HELPOBJECT") return value.empty() || IsIdentifier(value);
  if (name == "WINDOW_CLASS") return EveryWordIsIdentifier(value);
  // The templates take INCLUDES and WINDOWS apart word by word, and their
  // word split also cuts at "(", ")" and ";": a word holding one would
  // come out as two.
  if (name == "INCLUDES") return value.find_first_of("\"();") == std::string::npos;
  if (name == "WINDOWS") return value.find_first_of("();") == std::string::npos;
  if (name == "DATAFILES") return value.find(rawLiteralEnd) == std::string::npos;
  return true;
}

}  // namespace

bool IsIdentifier(std::string_view text) {
  if (text.empty() || !IsLetter(text[0])) return false;
  for (char c : text)
    if (!IsLetter(c) && !IsDigit(c)) return false;
  return true;
}

// "MAIN,\t HELP" gives "MAIN HELP": a run of separators counts as one, and those at either end
// leave no blank.
std::string JoinWords(std::string_view text) {
  std::string joined;
  size_t start = 0;
  while (start < text.size()) {
    if (std::strchr(kWordSeparators, text[start]) != nullptr) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < text.size() && std::strchr(kWordSeparators, text[end]) == nullptr) ++end;
    if (!joined.empty()) joined += ' ';
    joined.append(text.substr(start, end - start));
    start = end;
  }
  return joined;
}

std::string FindRefusedPair(const DesignerApplicationData& data) {
  for (const DesignerApplicationData::Pair& pair : data.pairs) {
    if (!pair.value) continue;
    // WINDOWS may list its names on several lines, which Acceptable would refuse; "MAIN\r\nHELP"
    // is therefore tested as "MAIN HELP".
    const std::string value = pair.name == "WINDOWS" ? JoinWords(*pair.value) : *pair.value;
    if (!Acceptable(pair.name, value)) return pair.name;
  }
  return {};
}

}  // namespace HuxCodeValues
