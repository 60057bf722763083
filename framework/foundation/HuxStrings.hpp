// Small text operations shared by the whole framework. Texts are 8-bit
// ISO 8859-1 and are ordered byte by byte as unsigned values.
#pragma once

#include <cstddef>
#include <cstdint>

char* DuplicateString(const char* text);  // heap copy (free()), null for null
int CompareStrings(const char* a, const char* b);
int CompareStringsNoCase(const char* a, const char* b);
int CompareStringsLimited(const char* a, const char* b, size_t n);
int CompareStringsLimitedNoCase(const char* a, const char* b, size_t n);
char* MakeLowerCase(char* text);
char* MakeUpperCase(char* text);
// Writes the value into a buffer of bufferSize bytes, cut to fit and always
// terminated; answers the buffer.
char* FormatInteger(int32_t value, char* buffer, size_t bufferSize, int radix,
                    int minimumWidth);
char ReplaceCharacter(char* text, char oldCharacter, char newCharacter);
void StripCharacter(char* text, char character);
// 0 when the text matches the pattern of '*' and '?', non-zero otherwise.
int MatchWildcard(const char* text, const char* pattern);
// Copies the text into a buffer of bufferSize bytes; false (and the buffer
// left empty) when it does not fit whole.
bool CopyStringChecked(char* buffer, size_t bufferSize, const char* text);
