// The integer conversions of the engines: output "d", "i", "o", "u", "x",
// "X" (and "p" through the engine), input "d", "D", "i", "o", "O", "u", "x",
// "X" (and "p" and unregistered letters through the engine).
#pragma once

#include <cstdarg>
#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"

void FormatIntegerConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                             int32_t width, int32_t precision);
// A number outside the 32-bit range of its letter (signed for "d" and "i",
// unsigned otherwise) is not stored and answers -1.
int32_t ParseIntegerConversion(va_list* arguments, const char** text, char letter, int32_t flags,
                               int32_t width, const char** format);
