// The caret's line-and-column arithmetic, and the lines of a plain text.
#include "objects/HuxTextLines.hpp"

#include <algorithm>
#include <utility>

uint32_t HuxTextIndexAt(const HuxTextLines& lines, int32_t column, int32_t line) {
  const uint32_t wanted = line < 0 ? 0u : static_cast<uint32_t>(line);
  if (wanted >= lines.LineCount()) return lines.Length();
  const uint32_t start = lines.LineStart(wanted);
  // LineLength takes a character index, not a line number, so the line's start is passed.
  const uint32_t length = lines.LineLength(start);
  const uint32_t offset = column < 0 ? 0u : static_cast<uint32_t>(column);
  return start + std::min(offset, length);
}

HuxPositionStruct HuxTextLineColumnAt(const HuxTextLines& lines, uint32_t index) {
  HuxPositionStruct position;
  position.coordinateType = 0;
  const uint32_t line = lines.LineOf(index);
  position.line = static_cast<int32_t>(line);
  position.column = static_cast<int32_t>(index - lines.LineStart(line));
  return position;
}

HuxPlainTextLines::HuxPlainTextLines(std::string whole) : text(std::move(whole)) {
  starts.push_back(0);
  for (uint32_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    // The test against the line's start keeps i - 1 from wrapping at index 0. "ab\r\ncd" gets
    // starts 0, 4 and ends 2, 6.
    ends.push_back(i > starts.back() && text[i - 1] == '\r' ? i - 1 : i);
    starts.push_back(i + 1);
  }
  // The last line has no break, so its end is added here, which keeps ends as long as starts.
  ends.push_back(static_cast<uint32_t>(text.size()));
}

uint32_t HuxPlainTextLines::Length() const { return static_cast<uint32_t>(text.size()); }

uint32_t HuxPlainTextLines::LineCount() const { return static_cast<uint32_t>(starts.size()); }

uint32_t HuxPlainTextLines::LineStart(uint32_t line) const {
  return line < starts.size() ? starts[line] : Length();
}

uint32_t HuxPlainTextLines::LineLength(uint32_t index) const {
  const uint32_t line = LineOf(index);
  return ends[line] - starts[line];
}

// The last line that starts at or before the index.
uint32_t HuxPlainTextLines::LineOf(uint32_t index) const {
  // The first start is 0, so the result lies past begin and the subtraction cannot wrap.
  auto after = std::upper_bound(starts.begin(), starts.end(), index);
  return static_cast<uint32_t>(after - starts.begin()) - 1;
}
