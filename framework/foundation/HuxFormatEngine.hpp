// The framework's own formatted output and input. Conversion letters are
// handled by rows of two registration tables that the value types fill; the
// engines parse flags, width and precision and hand each conversion on.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Output flag word.
constexpr int32_t HUX_OUT_ALTERNATE = 0x1;    // "#"
constexpr int32_t HUX_OUT_PREFIX = 0x2;       // write "0x"/"0X"
constexpr int32_t HUX_OUT_LEFT = 0x4;         // "-"
constexpr int32_t HUX_OUT_LONG_DOUBLE = 0x8;  // "L"
constexpr int32_t HUX_OUT_LONG = 0x10;        // "l"
constexpr int32_t HUX_OUT_QUAD = 0x20;        // "q"
constexpr int32_t HUX_OUT_SHORT = 0x40;       // "h"
constexpr int32_t HUX_OUT_ZERO = 0x80;        // "0"
constexpr int32_t HUX_OUT_ALT_DIGITS = 0x100; // "a"
constexpr int32_t HUX_OUT_CURRENCY = 0x200;   // "$"
constexpr int32_t HUX_OUT_PARENS = 0x400;     // "@"
constexpr int32_t HUX_OUT_GROUP = 0x800;      // ","
constexpr int32_t HUX_OUT_BLANK = 0x1000;     // " "
constexpr int32_t HUX_OUT_PLUS = 0x2000;      // "+"
constexpr int32_t HUX_OUT_DATA = 0x4000;      // "Z": the argument is a data object

// Input flag word.
constexpr int32_t HUX_IN_LONG = 0x1;          // "l"
constexpr int32_t HUX_IN_SHORT = 0x2;         // "h"
constexpr int32_t HUX_IN_SUPPRESS = 0x4;      // "*"
constexpr int32_t HUX_IN_LONG_DOUBLE = 0x8;   // "L"
constexpr int32_t HUX_IN_POINTER = 0x10;      // "p"
constexpr int32_t HUX_IN_NO_SKIP = 0x20;      // keep leading white space ("c", "[")
constexpr int32_t HUX_IN_CURRENCY = 0x200;    // "$"
constexpr int32_t HUX_IN_PARENS = 0x400;      // "@"
constexpr int32_t HUX_IN_GROUP = 0x800;       // ","
constexpr int32_t HUX_IN_DATA = 0x4000;       // "Z": the argument is a data object

// Where an output handler writes: its text goes at `position`, which it
// advances; it never writes at or past `limit` (the last byte is kept for the
// terminator), so a result that does not fit is cut there.
struct HuxFormatOutput {
  char* position;
  char* limit;
};

// The argument cursor is the caller's va_list, handed on by address so that
// a handler's va_arg moves it for the engine too.
using HuxOutputHandler = void (*)(va_list* arguments, HuxFormatOutput& output, char letter,
                                  int32_t flags, int32_t width, int32_t precision);
// Reads at *text and advances it; may advance *format (the scan set). Answers
// what to add to the count, or a negative value when the text does not match.
using HuxInputHandler = int32_t (*)(va_list* arguments, const char** text, char letter,
                                    int32_t flags, int32_t width, const char** format);

// Writes into a buffer of bufferSize bytes, always terminated; answers the
// characters written (the terminator not counted).
int32_t FormatText(char* buffer, size_t bufferSize, const char* format, ...);
int32_t FormatTextArgs(char* buffer, size_t bufferSize, const char* format, va_list arguments);
// Answers the conversions counted, or -1 when the format ends inside a
// conversion (after its "%").
int32_t ParseFormattedText(const char* text, const char* format, ...);
int32_t ParseFormattedTextArgs(const char* text, const char* format, va_list arguments);

bool RegisterOutputConversion(char letter, HuxOutputHandler handler);
bool RegisterInputConversion(char letter, HuxInputHandler handler);

// Each runs once; the engines call the first three at every call.
void RegisterIntegerConversions();
void RegisterRealConversions();
void RegisterStringConversions();
