// Directory search over opendir/readdir, matching names the way DOS does.
#ifndef _WIN32

#include "file_search.hpp"
#include "path_names.hpp"

#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>

namespace {

struct PosixFindBlock {
    DIR* directory = nullptr;
    char namePattern[kPathBufferSize] = {};
};

char Fold(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// '*' matches any run of characters, '?' any one, letters match without
// regard to case. What is left of the pattern once the name has ended may be
// dots and stars only, so "*.*" finds every file and "README.*" finds README.
bool MatchesPattern(const char* pattern, const char* name) {
    const char* afterStar = nullptr;
    const char* starName = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            afterStar = ++pattern;
            starName = name;
        } else if (*pattern != '\0' && (*pattern == '?' || Fold(*pattern) == Fold(*name))) {
            ++pattern;
            ++name;
        } else if (afterStar != nullptr) {
            // Let the last star take one more character and try again.
            pattern = afterStar;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '.' || *pattern == '*') ++pattern;
    return *pattern == '\0';
}

// Moves to the next directory entry that matches and is a regular file.
int FindNextMatch(FileSearch* search) {
    auto* block = static_cast<PosixFindBlock*>(search->findBlock);
    if (block == nullptr) return 1;
    while (dirent* entry = readdir(block->directory)) {
        if (!MatchesPattern(block->namePattern, entry->d_name)) continue;
        struct stat status;
        if (fstatat(dirfd(block->directory), entry->d_name, &status, 0) != 0) continue;
        if (!S_ISREG(status.st_mode)) continue;
        search->size = static_cast<uint32_t>(status.st_size);
        search->name = entry->d_name;
        return 0;
    }
    return 1;
}

}  // namespace

int BeginFileSearch(const char* pattern, FileSearch* search) {
    search->size = 0;
    search->name = nullptr;
    search->findBlock = nullptr;

    char directory[kPathBufferSize];
    size_t directoryLength = DirectoryPartLength(pattern);
    if (directoryLength == 0) {
        CopyPath(directory, sizeof directory, ".");
    } else {
        if (directoryLength >= sizeof directory) return 1;
        std::memcpy(directory, pattern, directoryLength);
        directory[directoryLength] = '\0';
    }

    auto* block = new (std::nothrow) PosixFindBlock;
    if (block == nullptr) return 1;
    if (!CopyPath(block->namePattern, sizeof block->namePattern, pattern + directoryLength)) {
        delete block;
        return 1;
    }
    block->directory = opendir(directory);
    if (block->directory == nullptr) {
        delete block;
        return 1;
    }
    search->findBlock = block;
    return FindNextMatch(search);
}

int ContinueFileSearch(FileSearch* search) {
    return FindNextMatch(search);
}

void EndFileSearch(FileSearch* search) {
    auto* block = static_cast<PosixFindBlock*>(search->findBlock);
    if (block != nullptr) {
        closedir(block->directory);
        delete block;
    }
    search->findBlock = nullptr;
    search->name = nullptr;
}

#endif  // !_WIN32
