// The text conversions of the engines: output "s" and "c", input "s", "c"
// and the scan set "[", and the field writer that also writes a conversion
// letter nobody registered.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "foundation/HuxFormatEngine.hpp"

// Writes length characters of text as a field of the width: blanks on the
// left, zeros on the left under "0" (without "-"), or blanks on the right
// under "-". Cut at the output's limit; always terminated.
void WriteTextField(HuxFormatOutput& output, const char* text, size_t length, int32_t flags,
                    int32_t width);

void FormatStringConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                            int32_t width, int32_t precision);
void FormatCharConversion(va_list* arguments, HuxFormatOutput& output, char letter, int32_t flags,
                          int32_t width, int32_t precision);

// Input "s" and "c". Every read is bounded: with "Z" by the string data's
// buffer and maximum length; a plain char* argument by the width, so it must
// hold width characters and the terminator ("c" without a width: one
// character and the terminator). "s" into a plain char* without a width is
// refused: it answers -1 and stores nothing. Callers always give a width.
int32_t ParseStringConversion(va_list* arguments, const char** text, char letter, int32_t flags,
                              int32_t width, const char** format);
// Input "[": the scan set is read from *format, which is moved past it. The
// same bounds as "s"; -1 when no character matched.
int32_t ParseScanSetConversion(va_list* arguments, const char** text, char letter, int32_t flags,
                               int32_t width, const char** format);
