// Same file on Windows: the same full path (compared without regard to
// case), or the same volume and file index (hard links, short names).
#ifdef _WIN32

#include "same_file.hpp"

#include <windows.h>

namespace {

bool SameFullPath(const char* path, const char* otherPath) {
    char full[MAX_PATH];
    char otherFull[MAX_PATH];
    DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    DWORD otherLength = GetFullPathNameA(otherPath, sizeof otherFull, otherFull, nullptr);
    if (length == 0 || length >= sizeof full || otherLength == 0 || otherLength >= sizeof otherFull)
        return false;
    return lstrcmpiA(full, otherFull) == 0;
}

bool ReadIdentity(const char* path, BY_HANDLE_FILE_INFORMATION* information) {
    // No access asked: the file may be open elsewhere, even for writing.
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BOOL done = GetFileInformationByHandle(file, information);
    CloseHandle(file);
    return done != FALSE;
}

}  // namespace

bool IsSameFile(const char* path, const char* otherPath) {
    if (SameFullPath(path, otherPath)) return true;
    BY_HANDLE_FILE_INFORMATION information;
    BY_HANDLE_FILE_INFORMATION otherInformation;
    if (!ReadIdentity(path, &information) || !ReadIdentity(otherPath, &otherInformation))
        return false;
    return information.dwVolumeSerialNumber == otherInformation.dwVolumeSerialNumber &&
           information.nFileIndexHigh == otherInformation.nFileIndexHigh &&
           information.nFileIndexLow == otherInformation.nFileIndexLow;
}

#endif  // _WIN32
