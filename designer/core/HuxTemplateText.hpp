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

// What a pass writes, from the file's start: gathered in text and handed to
// the file a piece at a time, so that no pass holds a second copy of its
// whole output. A file that does not take a piece keeps its error.
class HuxTemplateOutput {
 public:
  explicit HuxTemplateOutput(HuxFile* file);
  ~HuxTemplateOutput();  // writes what is left
  HuxTemplateOutput(const HuxTemplateOutput&) = delete;
  HuxTemplateOutput& operator=(const HuxTemplateOutput&) = delete;

  std::string text;
  void Spill();  // writes the text when it has grown past a piece

 private:
  void Write();
  HuxFile* file;
};
