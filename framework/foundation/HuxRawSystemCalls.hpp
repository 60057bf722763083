// The raw system calls behind foundation/HuxSystemCalls.hpp, one set per
// platform half. Names are already in the local code set; the callers check
// sizes and convert.
#pragma once

#include <cstddef>
#include <cstdio>

std::FILE* HuxRawOpenStream(const char* name, const char* mode);
bool HuxRawChangeDirectory(const char* path);
bool HuxRawRename(const char* oldName, const char* newName);   // fails when newName exists
bool HuxRawReplace(const char* oldName, const char* newName);  // replaces newName at once
bool HuxRawRemoveFile(const char* name);
bool HuxRawLinkFile(const char* existing, const char* newName);
bool HuxRawSyncFile(std::FILE* stream);  // the stream is flushed already
int HuxRawCreateNewFile(const char* name);  // 0 created, 1 exists, -1 failed
// False when the directory cannot be read or needs more than size bytes.
bool HuxRawCurrentDirectory(char* buffer, size_t size);
// Creates a new empty temporary file and stores its name; false when that
// fails or the name needs more than size bytes (nothing is left behind then).
bool HuxRawTempName(char* buffer, size_t size);
// The length of the variable's value (without its zero), stored in the
// buffer when it is below size; -1 when the variable is not set.
long HuxRawEnvironment(const char* name, char* buffer, size_t size);
