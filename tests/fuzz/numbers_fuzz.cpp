// Arbitrary bytes as number texts and number specifications: the first bytes
// choose a letter, flags, a width and a precision; the rest is read by every
// integer and real input letter and a value is written into a small buffer.
// Nothing may read past the text, write past the limit or leak.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/HuxFormatEngine.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxIntegerConversions.hpp"
#include "foundation/HuxRealConversions.hpp"

namespace {
int32_t CallInput(HuxInputHandler handler, const char* text, char letter, int32_t flags, int32_t width, ...) {
  const char* position = text;
  const char* format = "";
  va_list arguments;
  va_start(arguments, width);
  int32_t answer = handler(&arguments, &position, letter, flags, width, &format);
  va_end(arguments);
  if (position < text || position > text + std::strlen(text)) std::abort();
  return answer;
}

void CallOutput(HuxOutputHandler handler, char letter, int32_t flags, int32_t width, int32_t precision, ...) {
  char buffer[48];
  std::memset(buffer, '#', sizeof buffer);
  HuxFormatOutput output{buffer, buffer + 32};
  va_list arguments;
  va_start(arguments, precision);
  handler(&arguments, output, letter, flags, width, precision);
  va_end(arguments);
  for (size_t i = 32; i < sizeof buffer; ++i)
    if (buffer[i] != '#') std::abort();
  if (std::memchr(buffer, 0, 32) == nullptr) std::abort();
}

const char integerLetters[] = "dDioOuxX";
const char realLetters[] = "eEfFgG";
// The flags a handler may receive, without "Z" (no data object here) and
// without the pointer bits.
constexpr int32_t outputFlags = 0x3FFD;
constexpr int32_t inputFlags = 0x0E2F & ~0x10;
}  // namespace

// The locale the handlers follow, released at the end like the program's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitializeI18n(nullptr);
  std::atexit([] { RunI18nHandlers(1); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  int32_t flags = static_cast<int32_t>(data[0] | (data[1] << 8));
  int32_t width = static_cast<int32_t>(data[2] | (data[3] << 8)) - 16;
  int32_t precision = static_cast<int32_t>(data[4] | (data[5] << 8)) - 2;
  uint32_t value;
  std::memcpy(&value, data + 4, sizeof value);
  std::string text(reinterpret_cast<const char*>(data + 6), size - 6);
  const char* c = text.c_str();

  for (const char* letter = integerLetters; *letter != 0; ++letter) {
    int32_t wide = 0;
    int16_t narrow = 0;
    CallInput(ParseIntegerConversion, c, *letter, (flags & inputFlags) & ~HUX_IN_SHORT, width, &wide);
    CallInput(ParseIntegerConversion, c, *letter, (flags & inputFlags) | HUX_IN_SHORT, width, &narrow);
    CallOutput(FormatIntegerConversion, *letter, flags & outputFlags & ~HUX_OUT_PREFIX, width, precision,
               static_cast<int>(value));
  }
  for (const char* letter = realLetters; *letter != 0; ++letter) {
    double number = 0;
    float single = 0;
    CallInput(ParseRealConversion, c, *letter, HUX_IN_LONG | (flags & HUX_IN_NO_SKIP), width, &number);
    CallInput(ParseRealConversion, c, 'f', flags & HUX_IN_NO_SKIP, width, &single);
    CallOutput(FormatRealConversion, *letter, flags & outputFlags & ~HUX_OUT_LONG_DOUBLE, width, precision,
               number);
    double raw;
    if (text.size() >= sizeof raw) {
      std::memcpy(&raw, text.data(), sizeof raw);
      CallOutput(FormatRealConversion, *letter, flags & outputFlags & ~HUX_OUT_LONG_DOUBLE, width, precision,
                 raw);
    }
  }
  return 0;
}
