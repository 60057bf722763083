/*
 * Turns values into text and back by wrapping the text engine. NextLine walks the
 * newline-separated list, and MakeDataLine rewrites a line so that its conversion takes this
 * object as argument, then has the result checked. FormatValue, ParseValue and AcceptsFormatList
 * share that path, so a line accepted as a default is judged by the same rules when it is used.
 */
#include "foundation/HuxFormatData.hpp"

#include <cstdlib>
#include <cstring>

#include "foundation/HuxDataPersistence.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxFormatCheck.hpp"
#include "foundation/HuxFormatEngine.hpp"

HUX_DEFINE_PERSISTENT_BASE(HuxFormatData, HuxData, 3101, "HuxFormatData", 3)

namespace {
// A format line with "Z" inserted and its terminator.
constexpr size_t dataLineSize = HUX_FORMAT_LINE_MAXIMUM + 2;

// The line at list: its start and length; answers the text after its
// newline, or null.
const char* NextLine(const char* list, size_t& length) {
  if (list == nullptr) {
    length = 0;
    return nullptr;
  }
  const char* end = std::strchr(list, '\n');
  // A newline at the very end yields one more, empty line: "%d\n" gives "%d" and then "".
  // AcceptsFormatList tolerates that line, and ParseValue stops at it.
  length = end != nullptr ? static_cast<size_t>(end - list) : std::strlen(list);
  return end != nullptr ? end + 1 : nullptr;
}

// The line with "Z" after its first "%", checked against the conversions
// the value accepts; false when it is too long or refused.
bool MakeDataLine(const char* line, size_t length, const char* conversions, bool input,
                  char (&out)[dataLineSize]) {
  // At 63 characters the added "Z" and the terminator fill the 65 bytes of out exactly.
  if (length > HUX_FORMAT_LINE_MAXIMUM) return false;
  // The line must hold a "%", since the result is used without a null test; callers ask HasPercent
  // first.
  const char* percent = static_cast<const char*>(std::memchr(line, '%', length));
  size_t head = static_cast<size_t>(percent - line) + 1;
  std::memcpy(out, line, head);
  // "%5d kg" becomes "%Z5d kg". The value's conversion has to come before any "%%": "%% %d" turns
  // into "%Z% %d", which counts as two conversions and is refused, while "%d%%" passes.
  out[head] = 'Z';
  std::memcpy(out + head + 1, line + head, length - head);
  out[length + 1] = 0;
  return FormatMatchesConversions(out, conversions, 1, input);
}

bool HasPercent(const char* line, size_t length) { return std::memchr(line, '%', length) != nullptr; }
}  // namespace

const char* HuxFormatData::ExtractFormatLine(char* destination, size_t destinationSize, const char* formatList) {
  size_t length = 0;
  const char* rest = NextLine(formatList, length);
  if (destination == nullptr || destinationSize == 0) return rest;
  // A line that does not fit is dropped whole, yet rest still leads to the next line, so a caller
  // can go on through the list.
  if (length >= destinationSize) length = 0;
  if (length > 0) std::memcpy(destination, formatList, length);
  destination[length] = 0;
  return rest;
}

int32_t HuxFormatData::FormatValue(char* buffer, size_t bufferSize, const char* formatList,
                                   const char* conversions) {
  if (buffer == nullptr || bufferSize == 0) return 0;
  buffer[0] = 0;
  size_t length = 0;
  const char* line = formatList != nullptr ? formatList : "";
  NextLine(line, length);
  if (!HasPercent(line, length)) {
    if (length >= bufferSize) return 0;
    std::memcpy(buffer, line, length);
    buffer[length] = 0;
    return static_cast<int32_t>(length);
  }
  char dataLine[dataLineSize];
  if (!MakeDataLine(line, length, conversions, false, dataLine)) return 0;
  HuxFormatData* self = this;
  int32_t written = FormatText(buffer, bufferSize, dataLine, self);
  // FormatText never answers more than bufferSize - 1, even for a cut result. With 8 bytes, 6
  // means there was room left and the text is whole, while 7 may be either and needs the second
  // run.
  if (written < 0 || static_cast<size_t>(written) + 1 < bufferSize) return written < 0 ? 0 : written;
  // The buffer is full: the result fits only when a buffer one byte larger
  // shows nothing more.
  char* wider = static_cast<char*>(std::malloc(bufferSize + 1));
  // With 4 bytes, "abc" answers 3 both times and is kept; "abcd" answers 3 and then 4 and is
  // emptied. A failed allocation gives -1, which never equals written, so it counts as not
  // fitting.
  int32_t whole = wider != nullptr ? FormatText(wider, bufferSize + 1, dataLine, self) : -1;
  std::free(wider);
  if (whole == written) return written;
  buffer[0] = 0;
  return 0;
}

bool HuxFormatData::AcceptsFormatList(const char* formatList, const char* conversions, bool input) {
  const char* line = formatList != nullptr ? formatList : "";
  bool first = true;
  while (line != nullptr) {
    size_t length = 0;
    const char* rest = NextLine(line, length);
    char dataLine[dataLineSize];
    // A line with "%" must pass the check wherever it stands; one without is refused only in first
    // place, because output uses that line. "%d\nnone" is accepted, "none\n%d" is not.
    if (HasPercent(line, length) ? !MakeDataLine(line, length, conversions, input, dataLine) : first) return false;
    first = false;
    line = rest;
  }
  return true;
}

int32_t HuxFormatData::ParseValue(const char* text, const char* formatList, const char* conversions) {
  if (text == nullptr) return 0;
  int32_t answer = 0;
  const char* line = formatList;
  while (answer == 0 && line != nullptr) {
    size_t length = 0;
    const char* rest = NextLine(line, length);
    // An empty line ends the list, so in "%d\n\n%x" the last line is never tried.
    if (length == 0) break;
    char dataLine[dataLineSize];
    if (HasPercent(line, length) && MakeDataLine(line, length, conversions, true, dataLine)) {
      HuxFormatData* self = this;
      // Each alternative starts again at the beginning of text, whatever an earlier line consumed.
      answer = ParseFormattedText(text, dataLine, self);
    }
    line = rest;
  }
  return answer;
}
