// Arbitrary bytes as a text and a format (split at the first zero byte). The
// format is read by ParseFormattedText twice: rewritten so that every text
// conversion has a width of at most 64 and every argument is a 128-byte
// scratch array, and rewritten with "Z" so that every argument is a data
// object. The raw format also goes, unchanged, through the value types'
// FormatValue and ParseValue (which check it themselves), and through
// FormatText into a small buffer when it holds only %s, %c and %% with text
// arguments. Nothing may read or write outside its buffers or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxIntegerData.hpp"
#include "foundation/HuxRealData.hpp"
#include "foundation/HuxStringData.hpp"

namespace {
constexpr size_t argumentCount = 64;
constexpr int textWidthMaximum = 64;
constexpr size_t scratchSize = 128;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTextLetter(char c) { return c == 's' || c == 'c' || c == '['; }
bool IsRealLetter(char c) { return c != 0 && std::strchr("eEfFgG", c) != nullptr; }

// The format as the input engine reads it, each conversion written again:
// a text conversion gets a width of 1 to 64, "Z" is dropped or (withData)
// put on every conversion that takes an argument, a %n with data is
// suppressed. letters receives the letter of each argument taken; the
// format is cut before a conversion that would take more than 64.
std::string Rewrite(const std::string& raw, bool withData, std::string& letters) {
  std::string out;
  size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] != '%') {
      out += raw[i++];
      continue;
    }
    // The conversion's pieces in their order: flags and precisions as
    // they stand, each width as a number of its own (a digit must not meet
    // a "." that was before it).
    size_t j = i + 1;
    bool suppress = false;
    std::string pieces;
    std::string widthMark(1, '\x01');
    std::vector<int> widths;
    for (;;) {
      if (j >= raw.size()) return out + raw.substr(i);  // ends inside: no argument taken
      char s = raw[j];
      if (std::strchr("$,@Lhl+-", s) != nullptr) {
        pieces += s;
        ++j;
      } else if (s == 'Z') {
        ++j;
      } else if (s == '*') {
        suppress = true;
        pieces += s;
        ++j;
      } else if (s == '.') {
        pieces += raw[j++];
        if (j < raw.size() && raw[j] == '*')
          pieces += raw[j++];
        else
          while (j < raw.size() && IsDigit(raw[j])) pieces += raw[j++];
      } else if (s >= '1' && s <= '9') {
        int width = 0;
        while (j < raw.size() && IsDigit(raw[j])) {
          width = width > 9999 ? 9999 : width * 10 + (raw[j] - '0');
          ++j;
        }
        widths.push_back(width);
        pieces += widthMark;
      } else {
        break;
      }
    }
    char letter = raw[j++];
    if (letter == '%') {
      out += "%%";
      i = j;
      continue;
    }
    bool takes = !suppress && !(letter == 'n' && withData);
    if (takes && letters.size() == argumentCount) return out;
    out += '%';
    if (!suppress && !takes) out += '*';
    if (withData && takes) out += 'Z';
    // A text conversion always has a width of 1 to 64: the last one given,
    // or one put first.
    bool text = IsTextLetter(letter);
    if (text && widths.empty()) out += std::to_string(textWidthMaximum);
    size_t next = 0;
    for (char piece : pieces) {
      if (piece != widthMark[0]) {
        out += piece;
        continue;
      }
      int width = widths[next++];
      if (text && width > textWidthMaximum) width = textWidthMaximum;
      out += std::to_string(width);
    }
    out += letter;
    if (letter == '[') {
      // The scan set as the handler reads it: "^", a first member, then up
      // to and past "]".
      size_t k = j;
      if (k < raw.size() && raw[k] == '^') ++k;
      if (k < raw.size()) ++k;
      while (k < raw.size() && raw[k] != ']') ++k;
      if (k < raw.size()) ++k;
      out += raw.substr(j, k - j);
      j = k;
    }
    if (takes) letters += letter;
    i = j;
  }
  return out;
}

template <typename T, size_t... I>
int32_t Parse(const char* text, const char* format, T* const* arguments, std::index_sequence<I...>) {
  return ParseFormattedText(text, format, arguments[I]...);
}

template <size_t... I>
int32_t Format(char* buffer, size_t size, const char* format, const char* const* arguments,
               std::index_sequence<I...>) {
  return FormatText(buffer, size, format, arguments[I]...);
}

// True when the format, read by the output engine, takes only text
// arguments: %s and %c (and %%), no "*", no "Z", no %n.
bool OnlyTextOutput(const std::string& format) {
  size_t count = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    while (i < format.size() && std::strchr(" #$,-0@Lahlq+.123456789", format[i]) != nullptr) ++i;
    if (i >= format.size()) return true;
    char letter = format[i];
    if (letter == '%') continue;
    if (letter != 's' && letter != 'c') return false;
    if (++count > argumentCount) return false;
  }
  return true;
}

void CheckGuards(const char* bytes, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (bytes[i] != '#') std::abort();
}

void ParseIntoScratch(const std::string& text, const std::string& raw) {
  std::string letters;
  std::string format = Rewrite(raw, false, letters);
  alignas(8) static char scratch[argumentCount][scratchSize + 16];
  char* arguments[argumentCount];
  for (size_t i = 0; i < argumentCount; ++i) {
    std::memset(scratch[i], '#', sizeof scratch[i]);
    arguments[i] = scratch[i];
  }
  Parse(text.c_str(), format.c_str(), arguments, std::make_index_sequence<argumentCount>());
  for (size_t i = 0; i < argumentCount; ++i) CheckGuards(scratch[i], scratchSize, sizeof scratch[i]);
}

void ParseIntoData(const std::string& text, const std::string& raw, uint8_t choice) {
  std::string letters;
  std::string format = Rewrite(raw, true, letters);
  char borrowed[argumentCount][32];
  std::unique_ptr<HuxFormatData> objects[argumentCount];
  HuxFormatData* arguments[argumentCount] = {};
  for (size_t i = 0; i < letters.size(); ++i) {
    char letter = letters[i];
    // Now and then an object of another kind than the letter's.
    bool other = ((choice >> (i % 8)) & 1) != 0 && (choice & 0x80) != 0;
    if (IsTextLetter(letter) != other) {
      std::memset(borrowed[i], '#', sizeof borrowed[i]);
      std::memcpy(borrowed[i], "old", 4);
      switch ((choice + i) % 4) {
        case 0: objects[i].reset(new HuxStringData()); break;
        case 1: objects[i].reset(new HuxStringData("", 5)); break;
        case 2: objects[i].reset(new HuxStringData(borrowed[i], 15, 1)); break;
        default: objects[i].reset(new HuxStringData(static_cast<uint8_t>(1))); break;
      }
    } else if (IsRealLetter(letter)) {
      objects[i].reset(new HuxRealData());
    } else {
      objects[i].reset(new HuxIntegerData());
    }
    arguments[i] = objects[i].get();
  }
  Parse(text.c_str(), format.c_str(), arguments, std::make_index_sequence<argumentCount>());
  for (size_t i = 0; i < letters.size(); ++i)
    if (objects[i] != nullptr && objects[i]->IsA(HuxStringData::classID) &&
        static_cast<HuxStringData*>(objects[i].get())->text == borrowed[i])
      CheckGuards(borrowed[i], 16, sizeof borrowed[i]);
}

// The value types check a format from outside themselves: any bytes go.
void ThroughValues(const std::string& text, const std::string& raw) {
  char buffer[40];
  std::memset(buffer, '#', sizeof buffer);
  HuxStringData string("value");
  string.GetFormattedText(buffer, 24, raw.c_str());
  CheckGuards(buffer, 24, sizeof buffer);
  if (std::memchr(buffer, 0, 24) == nullptr) std::abort();
  string.SetFormattedText(text.c_str(), raw.c_str());

  HuxIntegerData integer(-42);
  integer.FormatValue(buffer, 24, raw.c_str());
  CheckGuards(buffer, 24, sizeof buffer);
  integer.ParseValue(text.c_str(), raw.c_str());
  HuxRealData real(2.5);
  real.FormatValue(buffer, 24, raw.c_str());
  CheckGuards(buffer, 24, sizeof buffer);
  real.ParseValue(text.c_str(), raw.c_str());
}

void FormatTexts(const std::string& text, const std::string& raw) {
  if (!OnlyTextOutput(raw)) return;
  const char* arguments[argumentCount];
  for (size_t i = 0; i < argumentCount; ++i) arguments[i] = i % 5 == 4 ? nullptr : i % 2 == 0 ? text.c_str() : "xy";
  char buffer[40];
  std::memset(buffer, '#', sizeof buffer);
  int32_t count = Format(buffer, 24, raw.c_str(), arguments, std::make_index_sequence<argumentCount>());
  CheckGuards(buffer, 24, sizeof buffer);
  if (count < 0 || count > 23 || buffer[count] != 0) std::abort();
}
}  // namespace

// The locale the conversions follow, released at the end like the program's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitializeI18n(nullptr);
  std::atexit([] { RunI18nHandlers(1); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  uint8_t choice = data[0];
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t split = bytes.find('\0');
  std::string text = bytes.substr(0, split);
  std::string raw = split == std::string::npos ? std::string() : bytes.substr(split + 1);
  raw = raw.substr(0, raw.find('\0'));

  ParseIntoScratch(text, raw);
  ParseIntoData(text, raw, choice);
  ThroughValues(text, raw);
  FormatTexts(text, raw);
  return 0;
}
