// Win32 system calls, through the ANSI entry points.
#include <io.h>

#include <cstring>

#include "foundation/HuxRawSystemCalls.hpp"
#include "platform/HuxWindows.hpp"

std::FILE* HuxRawOpenStream(const char* name, const char* mode) {
  return std::fopen(name, mode);
}

bool HuxRawChangeDirectory(const char* path) { return SetCurrentDirectoryA(path) != 0; }

bool HuxRawRename(const char* oldName, const char* newName) {
  return MoveFileExA(oldName, newName, 0) != 0;
}

bool HuxRawReplace(const char* oldName, const char* newName) {
  return MoveFileExA(oldName, newName, MOVEFILE_REPLACE_EXISTING) != 0;
}

bool HuxRawRemoveFile(const char* name) { return DeleteFileA(name) != 0; }

bool HuxRawLinkFile(const char* existing, const char* newName) {
  return CreateHardLinkA(newName, existing, nullptr) != 0;
}

bool HuxRawSyncFile(std::FILE* stream) {
  auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
}

int HuxRawCreateNewFile(const char* name) {
  HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // A directory of that name fails with "access denied"; it exists all the same.
    return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES ? 1 : -1;
  }
  CloseHandle(file);
  return 0;
}

bool HuxRawCurrentDirectory(char* buffer, size_t size) {
  // The answer is the length without the zero, or the size needed when too small.
  DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(size), buffer);
  if (length != 0 && length < size) return true;
  if (size > 0) buffer[0] = 0;
  return false;
}

bool HuxRawTempName(char* buffer, size_t size) {
  char directory[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  DWORD length = GetTempPathA(sizeof directory, directory);
  if (length == 0 || length >= sizeof directory) return false;
  // With number 0 the name is unique and the file is created.
  if (GetTempFileNameA(directory, "VTM", 0, name) == 0) return false;
  size_t nameLength = std::strlen(name);
  if (nameLength + 1 > size) {
    DeleteFileA(name);
    return false;
  }
  std::memcpy(buffer, name, nameLength + 1);
  return true;
}

long HuxRawEnvironment(const char* name, char* buffer, size_t size) {
  SetLastError(ERROR_SUCCESS);
  DWORD length = GetEnvironmentVariableA(name, buffer, static_cast<DWORD>(size));
  if (length == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return -1;
    if (size > 0) buffer[0] = 0;  // set, but empty
    return 0;
  }
  // A value that does not fit is answered with the size it needs, its zero included.
  return length < size ? static_cast<long>(length) : static_cast<long>(length) - 1;
}
