// The rule for a name that stands for one entry of a storage: a path built
// from such names reaches exactly the entries it names, never a parent, the
// root or an entry of another directory.
#pragma once

#include <cstddef>

class HuxFileSystem;

// Not null, not empty, neither "." nor "..", and without "~".
bool IsSingleEntryName(const char* name);

// The longest name the designer gives an entry of its own: string
// identifiers and derived class names.
constexpr size_t kStorageNameLength = 63;
// What may become a storage name: a single entry name of at most
// kStorageNameLength characters.
bool IsStorageName(const char* name);

// Whether the path lies below the ancestor: it starts with the ancestor's
// names followed by "~" ("A~B~C" below "A~B", never below "A~BC" or itself).
bool IsSubPath(const char* path, const char* ancestor);

// Changes the file system's current directory for a caller that handles the
// failure itself: the file system's error stays as it was. True when changed.
bool TryChangeDirectory(HuxFileSystem& fileSystem, const char* path);
