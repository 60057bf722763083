// The caret arithmetic of a multi-line text, by line and column: the same
// on every platform, over what a text's lines answer. The native half asks
// its edit control (whose lines are the ones it shows, wrapped or not); a
// text of hard line breaks answers for itself (HuxPlainTextLines). Indexes,
// lines and columns are full 32-bit numbers: a text may be far longer than
// 65,535 characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/HuxRegion.hpp"

class HuxTextLines {
 public:
  virtual ~HuxTextLines() = default;
  // The characters of the whole text.
  virtual uint32_t Length() const = 0;
  // At least 1: an empty text has one empty line.
  virtual uint32_t LineCount() const = 0;
  // The index of the line's first character (the line is below LineCount).
  virtual uint32_t LineStart(uint32_t line) const = 0;
  // The characters of the line that holds the index, its break left out.
  virtual uint32_t LineLength(uint32_t index) const = 0;
  // The line that holds the index.
  virtual uint32_t LineOf(uint32_t index) const = 0;
};

// The index of the column in the line (both 0-based): the line's end when
// the column is past it, the text's end when the line is at or past the
// line count; a negative column or line counts as 0.
uint32_t HuxTextIndexAt(const HuxTextLines& lines, int32_t column, int32_t line);

// The line and column (coordinate type 0) of the index.
HuxPositionStruct HuxTextLineColumnAt(const HuxTextLines& lines, uint32_t index);

// The lines of a text broken only where it holds a break: "\r\n", or a lone
// "\n".
class HuxPlainTextLines : public HuxTextLines {
 public:
  explicit HuxPlainTextLines(std::string text);
  uint32_t Length() const override;
  uint32_t LineCount() const override;
  uint32_t LineStart(uint32_t line) const override;
  uint32_t LineLength(uint32_t index) const override;
  uint32_t LineOf(uint32_t index) const override;

 private:
  std::string text;
  std::vector<uint32_t> starts;  // the first index of each line
  std::vector<uint32_t> ends;    // the index of each line's break, or the text's end
};
