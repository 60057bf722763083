// What the records of window objects share: the small entries beside a
// record that name a function or object for the tables that collect them,
// and the tagged entries objects are stored in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HuxFileSystem;
class HuxObjectPersistence;

// Writes the entry in the current directory of the persistence's level,
// tagged with the name and the tag, holding the name; nothing for an empty
// name. Its failure becomes the persistence's error.
void HuxWriteNameEntry(HuxObjectPersistence& persistence, const char* entry, const char* name,
                       int16_t tag);

// The name an entry written so holds; empty when there is none.
std::string HuxReadNameEntry(HuxObjectPersistence& persistence, const char* entry);

// An entry of a directory tagged with a class: where an object may be stored.
struct HuxTaggedEntry {
  std::string name;
  std::string className;
  int16_t classID;
};

// The entries of the file system's current directory that are
// directories, or else streams, tagged or not (an untagged one has an empty
// class name). They are taken before any is read or removed: reading an
// object moves through the directories, and a removal ends the walk, which
// no search in progress may see.
std::vector<HuxTaggedEntry> HuxDirectoryEntries(HuxFileSystem& fileSystem, bool directories);

// Those of them tagged with a class: directories (objects of level type 2),
// or else streams (level type 3).
std::vector<HuxTaggedEntry> HuxTaggedEntries(HuxFileSystem& fileSystem, bool directories);
