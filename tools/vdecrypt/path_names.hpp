// Fixed-size path buffers of the tool and the split of a source pattern into
// its directory part and its name part.
#pragma once

#include <cstddef>

// Room for a path and its terminator, the DOS limit the tool was made for.
constexpr size_t kPathBufferSize = 128;

// Copies the text whole into a buffer of bufferSize bytes; false (buffer
// left empty) when it does not fit.
bool CopyPath(char* buffer, size_t bufferSize, const char* text);

// Length of the directory part of a pattern: everything up to and including
// its last separator (and, on Windows, a drive colon).
size_t DirectoryPartLength(const char* pattern);

// Writes the directory part of the pattern followed by the bare name; false
// (buffer left empty) when the whole path does not fit.
bool JoinPath(char* buffer, size_t bufferSize, const char* pattern, const char* name);
