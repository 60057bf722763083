// POSIX system calls of the headless build.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "foundation/HuxRawSystemCalls.hpp"

std::FILE* HuxRawOpenStream(const char* name, const char* mode) {
  return std::fopen(name, mode);
}

bool HuxRawChangeDirectory(const char* path) { return chdir(path) == 0; }

bool HuxRawRename(const char* oldName, const char* newName) {
  // The kernel checks and renames in one step, so a file that turns up under the new name
  // meanwhile is not overwritten.
  if (renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0) return true;
  // Only these two errors lead to the fallback. Any other, such as EEXIST for a name already
  // taken, is the final answer.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename without replacing: the new name is
  // checked first, which leaves only a short race.
  struct stat status;
  // lstat does not follow links, so a dangling link counts as taken. Only ENOENT shows that the
  // name is free.
  if (lstat(newName, &status) == 0 || errno != ENOENT) return false;
  return std::rename(oldName, newName) == 0;
}

bool HuxRawReplace(const char* oldName, const char* newName) {
  return std::rename(oldName, newName) == 0;
}

bool HuxRawRemoveFile(const char* name) { return unlink(name) == 0; }

bool HuxRawLinkFile(const char* existing, const char* newName) {
  return link(existing, newName) == 0;
}

// fsync covers what the kernel already has; bytes still in the stream's own buffer need an fflush
// first.
bool HuxRawSyncFile(std::FILE* stream) { return fsync(fileno(stream)) == 0; }

// Answers 0 for a file made, 1 for a name already taken and -1 for any other failure.
int HuxRawCreateNewFile(const char* name) {
  // O_EXCL fails on any existing name, a dangling link included.
  int fd = open(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return errno == EEXIST ? 1 : -1;
  close(fd);
  return 0;
}

bool HuxRawCurrentDirectory(char* buffer, size_t size) {
  if (getcwd(buffer, size) != nullptr) return true;
  if (size > 0) buffer[0] = 0;
  return false;
}

bool HuxRawTempName(char* buffer, size_t size) {
  const char* directory = std::getenv("TMPDIR");
  if (directory == nullptr || directory[0] == 0) directory = "/tmp";
  static const char pattern[] = "/vornXXXXXX";
  size_t length = std::strlen(directory);
  // The pattern's size includes its closing null: "/tmp" needs 4 + 12 = 16 bytes.
  if (length + sizeof pattern > size) return false;
  std::memcpy(buffer, directory, length);
  std::memcpy(buffer + length, pattern, sizeof pattern);
  // mkstemp fills in the X's and creates the file, which stays behind, empty, to keep the name
  // taken.
  int fd = mkstemp(buffer);
  if (fd < 0) {
    buffer[0] = 0;
    return false;
  }
  close(fd);
  return true;
}

long HuxRawEnvironment(const char* name, char* buffer, size_t size) {
  const char* value = std::getenv(name);
  if (value == nullptr) return -1;
  size_t length = std::strlen(value);
  // A value that does not fit leaves the buffer untouched, so a result of size or more tells the
  // caller how much room is missing.
  if (length < size) std::memcpy(buffer, value, length + 1);
  return static_cast<long>(length);
}
