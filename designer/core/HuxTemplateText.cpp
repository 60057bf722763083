/*
 * Splits template text into words and lines, compares it without regard to case, and wraps the
 * files a pass reads and writes. The word and line helpers return views into the caller's text and
 * copy nothing, so that text must outlive them. Output gathers in memory and reaches the file in
 * pieces, the last one only when the HuxTemplateOutput is destroyed.
 */
#include "core/HuxTemplateText.hpp"

#include <cstdint>

#include "foundation/HuxFile.hpp"
#include "foundation/HuxLatin1.hpp"
#include "foundation/HuxMemoryFile.hpp"

HuxLowerCaseTable::HuxLowerCaseTable() {
  for (int c = 0; c < 256; ++c) bytes[c] = ToLatin1Lower(static_cast<unsigned char>(c));
}

bool IsTemplateDelimiter(char c) {
  switch (c) {
    case ' ': case '\t': case ',': case '\r': case '\n': case '(': case ')': case ';':
      return true;
    default:
      return false;
  }
}

std::string_view FirstTemplateWord(std::string_view text, size_t* end) {
  size_t start = 0;
  while (start < text.size() && IsTemplateDelimiter(text[start])) ++start;
  size_t stop = start;
  while (stop < text.size() && !IsTemplateDelimiter(text[stop])) ++stop;
  // For "  if(x" the word is "if" and end is 4; with no word left, end is the size of the text.
  if (end != nullptr) *end = stop;
  return text.substr(start, stop - start);
}

std::vector<std::string_view> SplitTemplateWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (;;) {
    size_t end;
    std::string_view word = FirstTemplateWord(text, &end);
    if (word.empty()) return words;
    words.push_back(word);
    text.remove_prefix(end);
  }
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (LowerTemplateByte(text[i]) != LowerTemplateByte(prefix[i])) return false;
  return true;
}

bool EqualNoCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && StartsNoCase(text, word);
}

std::string_view TakeTemplateLine(std::string_view text, size_t& position) {
  size_t end = text.find('\n', position);
  if (end == std::string::npos) end = text.size();
  std::string_view line(text.data() + position, end - position);
  // The last line may lack a line feed: "ab", line feed, "cd" gives "ab" with position 3, then
  // "cd" with position 5.
  position = end < text.size() ? end + 1 : end;
  return line;
}

HuxTemplateInput::HuxTemplateInput(HuxFile* file) {
  file->Seek(0, 0);
  if (auto* memory = dynamic_cast<HuxMemoryFile*>(file)) {
    text = std::string_view(reinterpret_cast<const char*>(memory->buffer), memory->length);
    return;
  }
  int32_t length = file->GetLength();
  copy.assign(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  int32_t count = copy.empty() ? 0 : file->ReadData(&copy[0], length);
  // Keeps only the bytes actually read; a count of zero or less gives an empty text.
  copy.resize(count > 0 ? static_cast<size_t>(count) : 0);
  text = copy;
}

namespace {
constexpr size_t pieceSize = 64 * 1024;
}  // namespace

HuxTemplateOutput::HuxTemplateOutput(HuxFile* file) : file(file) {
  file->Seek(0, 0);
  // Room for two pieces: Spill writes from 65536 bytes on, so below that an append of up to one
  // more piece needs no reallocation.
  text.reserve(2 * pieceSize);
}

HuxTemplateOutput::~HuxTemplateOutput() { Write(); }

void HuxTemplateOutput::Spill() {
  if (text.size() >= pieceSize) Write();
}

void HuxTemplateOutput::Write() {
  if (!text.empty()) file->WriteData(text.data(), static_cast<int32_t>(text.size()));
  text.clear();
}
