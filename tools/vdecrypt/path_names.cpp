/*
 * Builds paths in caller-owned buffers, either whole or not at all: a path that does not fit
 * leaves an empty string instead of a truncated name.
 */
#include "path_names.hpp"

#include <cstring>

namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == ':' || c == '/';
#else
    return c == '/';
#endif
}

}  // namespace

bool CopyPath(char* buffer, size_t bufferSize, const char* text) {
    size_t length = std::strlen(text);
    if (bufferSize == 0) return false;
    // Equality fails too, as the terminator needs a byte: 128 bytes hold 127 characters.
    if (length >= bufferSize) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, text, length + 1);
    return true;
}

size_t DirectoryPartLength(const char* pattern) {
    size_t length = 0;
    for (size_t i = 0; pattern[i] != '\0'; ++i)
        if (IsSeparator(pattern[i])) length = i + 1;
    return length;
}

bool JoinPath(char* buffer, size_t bufferSize, const char* pattern, const char* name) {
    size_t directoryLength = DirectoryPartLength(pattern);
    size_t nameLength = std::strlen(name);
    if (bufferSize == 0) return false;
    if (directoryLength + nameLength >= bufferSize) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, pattern, directoryLength);
    std::memcpy(buffer + directoryLength, name, nameLength + 1);
    return true;
}
