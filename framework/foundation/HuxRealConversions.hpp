// The real conversions of the engines: output and input "e", "E", "f", "F",
// "g", "G". The digits are the exact decimal digits of the double, rounded
// half up on the first digit that is not written.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"

// A precision above this is written as this many digits and zeros after them.
constexpr int32_t HUX_REAL_PRECISION_MAXIMUM = 24;
// Enough for every form: 309 integer digits, a separator, the fraction
// digits, the exponent and the carry place.
constexpr size_t HUX_REAL_DIGITS_SIZE = 400;

// NaN is written "NaN", the infinities "+Inf" and "-Inf"; the input reads
// these back (and "nan", "inf", "infinity" in any case).
void FormatRealConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                          int32_t width, int32_t precision);
int32_t ParseRealConversion(va_list* arguments, const char** text, char letter, int32_t flags, int32_t width,
                            const char** format);

// Writes the digits of the value without its sign into the buffer (always
// terminated, cut to its size) and answers their length. negative tells
// whether a sign belongs to the text: false for a value that shows only
// zeros. mantissaLength receives the length before the exponent (the whole
// length without one), where excess zeros go.
size_t FormatRealDigits(double value, int32_t precision, int32_t flags, bool& negative, char letter,
                        char* buffer, size_t bufferSize, const char* decimalSeparator,
                        size_t* mantissaLength = nullptr);
// Adds one to the digits in [first, last), passing over the separator at
// [separator, separatorEnd); false when every digit was "9" (all are "0"
// then and the carry is the caller's).
bool RoundRealDigits(char* first, char* last, const char* separator, const char* separatorEnd);
// The letter, "+" or "-" and at least two exponent digits; answers the
// length written (cut to the room, terminated).
size_t WriteRealExponent(char* buffer, size_t bufferSize, char letter, int32_t exponent);
bool IsRealInfinite(double value);
bool IsRealNaN(double value);
