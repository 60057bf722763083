// Same file on POSIX: the same path, or the same device and inode (which
// also catches hard links and other spellings of the path).
#ifndef _WIN32

#include "same_file.hpp"

#include <cstring>
#include <sys/stat.h>

bool IsSameFile(const char* path, const char* otherPath) {
    if (std::strcmp(path, otherPath) == 0) return true;
    struct stat status;
    struct stat otherStatus;
    if (stat(path, &status) != 0 || stat(otherPath, &otherStatus) != 0) return false;
    return status.st_dev == otherStatus.st_dev && status.st_ino == otherStatus.st_ino;
}

#endif  // !_WIN32
