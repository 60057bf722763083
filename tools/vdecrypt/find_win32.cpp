// Directory search over FindFirstFileA/FindNextFileA; the system matches the
// pattern itself, as DOS did.
#ifdef _WIN32

#include "file_search.hpp"

#include <new>
#include <windows.h>

namespace {

struct Win32FindBlock {
    HANDLE handle = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA data = {};
};

// Attribute 0 in the DOS search: plain files only.
bool IsNormalFile(const WIN32_FIND_DATAA& data) {
    const DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN |
                           FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DEVICE;
    return (data.dwFileAttributes & excluded) == 0;
}

// Takes the entry in the find data if it is a normal file, else moves on.
int TakeNormalFile(FileSearch* search) {
    auto* block = static_cast<Win32FindBlock*>(search->findBlock);
    for (;;) {
        if (IsNormalFile(block->data)) {
            search->size = block->data.nFileSizeLow;
            search->name = block->data.cFileName;
            return 0;
        }
        if (!FindNextFileA(block->handle, &block->data)) return 1;
    }
}

}  // namespace

int BeginFileSearch(const char* pattern, FileSearch* search) {
    search->size = 0;
    search->name = nullptr;
    search->findBlock = nullptr;

    auto* block = new (std::nothrow) Win32FindBlock;
    if (block == nullptr) return 1;
    block->handle = FindFirstFileA(pattern, &block->data);
    if (block->handle == INVALID_HANDLE_VALUE) {
        delete block;
        return 1;
    }
    search->findBlock = block;
    return TakeNormalFile(search);
}

int ContinueFileSearch(FileSearch* search) {
    auto* block = static_cast<Win32FindBlock*>(search->findBlock);
    if (block == nullptr) return 1;
    if (!FindNextFileA(block->handle, &block->data)) return 1;
    return TakeNormalFile(search);
}

void EndFileSearch(FileSearch* search) {
    auto* block = static_cast<Win32FindBlock*>(search->findBlock);
    if (block != nullptr) {
        FindClose(block->handle);
        delete block;
    }
    search->findBlock = nullptr;
    search->name = nullptr;
}

#endif  // _WIN32
