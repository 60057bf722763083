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

bool EqualNoCase(std::string_view text, std::string_view word);
bool StartsNoCase(std::string_view text, std::string_view prefix);

// The rest of the line from position, without its line feed; position moves
// past the line feed (or to the end).
std::string_view TakeTemplateLine(const std::string& text, size_t& position);

// The whole file from its start, and text written at the file's start. Write
// answers false when the file did not take all of it.
std::string ReadTemplateFile(HuxFile* file);
bool WriteTemplateFile(HuxFile* file, const std::string& text);
