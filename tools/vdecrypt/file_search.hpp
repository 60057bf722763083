// The directory search behind a source pattern: the matching normal files
// (no directories, hidden or system files), one after the other.
#pragma once

#include <cstdint>

struct FileSearch {
    uint32_t size = 0;          // the current match's size in bytes
    const char* name = nullptr; // its bare name, valid until the next call
    void* findBlock = nullptr;  // the platform's search state
};

// 0 when a file matches the pattern (size and name filled in), 1 when none does.
int BeginFileSearch(const char* pattern, FileSearch* search);
// 0 with the next match, 1 at the end.
int ContinueFileSearch(FileSearch* search);
// Releases the search state; safe to call at any point.
void EndFileSearch(FileSearch* search);
