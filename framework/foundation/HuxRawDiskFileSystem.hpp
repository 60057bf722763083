// The raw directory calls behind HuxDiskFileSystem, one set per platform
// half. Names are in the local code set; the portable half converts names
// and makes the checks.
#pragma once

#include <cstdint>

// One listed entry; name stays valid until the next call on its search.
struct HuxRawEntry {
  const char* name;
  uint32_t length;  // the low 32 bits of the size
  bool directory;
  bool readOnly;
};

struct HuxRawSearch;

// Starts listing the entries that match the pattern (a directory part and a
// name with "*" and "?"); null, with nothing left open, when none matches.
HuxRawSearch* HuxRawFindFirst(const char* pattern, HuxRawEntry* entry);
bool HuxRawFindNext(HuxRawSearch* search, HuxRawEntry* entry);
void HuxRawFindClose(HuxRawSearch* search);

// What a name is, without following a link.
enum class HuxRawEntryKind { missing, directory, link, other };
HuxRawEntryKind HuxRawKindOf(const char* name);

bool HuxRawMakeDirectory(const char* path);
bool HuxRawRemoveDirectory(const char* path);  // an empty one
bool HuxRawRemoveLink(const char* name);       // the link itself, never its target

// Whether the path names the same place from anywhere (not relative to the
// current directory or drive), and whether two such paths are the same text
// as the platform compares them.
bool HuxRawIsAbsolutePath(const char* path);
bool HuxRawSamePath(const char* a, const char* b);

// Drives by number, 1 for A. The current one is 0 where there are no drives.
int HuxRawCurrentDrive();
bool HuxRawChangeDrive(int drive);
