// Pieces of template text shared by the passes and the expression parser:
// the delimiters that separate words, words compared without regard to case,
// and a file's bytes as one text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HuxFile;

// The longest identifier, token and block macro name.
constexpr size_t HUX_TEMPLATE_NAME_MAXIMUM = 63;

// Blank, tab, ",", carriage return, line feed, "(", ")" and ";".
bool IsTemplateDelimiter(char c);

// The first word of the text (empty when it holds none); end receives the
// index just after it.
std::string_view FirstTemplateWord(std::string_view text, size_t* end = nullptr);
std::vector<std::string_view> SplitTemplateWords(std::string_view text);

// The ISO 8859-1 lower case of every byte, as a table: names are compared
// and hashed by it many times per template.
struct HuxLowerCaseTable {
  unsigned char bytes[256];
  HuxLowerCaseTable();
};
inline unsigned char LowerTemplateByte(char c) {
  static const HuxLowerCaseTable table;
  return table.bytes[static_cast<unsigned char>(c)];
}

bool EqualNoCase(std::string_view text, std::string_view word);
bool StartsNoCase(std::string_view text, std::string_view prefix);

// The rest of the line from position, without its line feed; position moves
// past the line feed (or to the end).
std::string_view TakeTemplateLine(std::string_view text, size_t& position);

// A file's bytes from its start: a view of a memory file's own buffer (valid
// until the file changes), or a copy of any other file's bytes.
class HuxTemplateInput {
 public:
  explicit HuxTemplateInput(HuxFile* file);
  std::string_view text;

 private:
  std::string copy;
};

// Writes the text at the file's start; false when the file did not take all
// of it.
bool WriteTemplateFile(HuxFile* file, const std::string& text);
