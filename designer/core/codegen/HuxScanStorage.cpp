// Filling the persistence's tables from what a document stores, for the
// generated include file: every class, data class, user function, user
// object and compare function the stored objects name.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

// What an entry gives: a directory is entered (and gives its class), a
// stream a row of one of the tables.
enum class Kind { directory, userFunction, userObject, compareFunction, dataClass };

struct Entry {
  Entry(Kind kind, const char* name, const char* stringID, int16_t numberID)
      : kind(kind), name(name), stringID(stringID), numberID(numberID) {}
  Kind kind;
  std::string name;  // a directory's, to enter it
  std::string stringID;
  int16_t numberID;
};

// Whether a tagged stream gives a row, and of which table.
bool StreamKind(const char* name, const char* tag, Kind& kind) {
  // The names are told apart by their first letters before they are
  // compared whole: most streams are records and texts.
  if (name[0] == 'u' && std::strcmp(name, "userFunction") == 0)
    kind = Kind::userFunction;
  else if (name[0] == 'u' && std::strcmp(name, "userObject") == 0)
    kind = Kind::userObject;
  else if (name[0] == 'c' && std::strcmp(name, "compareFunction") == 0)
    kind = Kind::compareFunction;
  else if (MatchWildcard(tag, "Hux*Data") == 0)
    kind = Kind::dataClass;
  else
    return false;
  return true;
}

// Appends the entries of the current directory that give a row, in their
// order, taken before any is entered; an untagged entry or a stream of
// another name gives none and is not kept.
void AddTaggedEntries(HuxFileSystem& fileSystem, std::vector<Entry>& entries) {
  HuxFindStruct record;
  for (int32_t found = fileSystem.FindFirstEntry(&record, "*", nullptr, 0); found != -1;
       found = fileSystem.FindNextEntry(&record, "*", nullptr, 0)) {
    const char* tag = record.stringID;
    if (tag == nullptr || tag[0] == '\0') continue;
    const char* name = record.name != nullptr ? record.name : "";
    Kind kind = Kind::directory;
    if ((record.flags & HuxFindStruct::directoryFlag) == 0 && !StreamKind(name, tag, kind)) continue;
    entries.emplace_back(kind, kind == Kind::directory ? name : "", tag, record.numberID);
  }
  fileSystem.EndFind(&record);
}

struct RootEntry {
  std::string name;
  bool tagged;
  int16_t numberID;
};

// The named directories of the root, taken before any is entered.
std::vector<RootEntry> RootDirectories(HuxFileSystem& fileSystem) {
  std::vector<RootEntry> entries;
  HuxFindStruct record;
  for (int32_t found = fileSystem.FindFirstEntry(&record, "*", nullptr, 0); found != -1;
       found = fileSystem.FindNextEntry(&record, "*", nullptr, 0))
    if ((record.flags & HuxFindStruct::directoryFlag) != 0 && record.name != nullptr && record.name[0] != '\0')
      entries.push_back({record.name, record.stringID != nullptr && record.stringID[0] != '\0', record.numberID});
  fileSystem.EndFind(&record);
  return entries;
}

// A class directory of the root carries no tag of its own: the identifier
// is the one the designer's data table gives the class, else the entry's.
int16_t DataClassID(const RootEntry& entry) {
  if (entry.tagged) return entry.numberID;
  for (const HuxReadFunctionStruct* row = designerDataTable; row->classID != -1; ++row)
    if (row->className != nullptr && entry.name == row->className) return row->classID;
  return entry.numberID;
}

// A class added again without a read function changes nothing (the row
// keeps its first identifier, and a designer's reader is kept), so the
// same class met again right after itself, as every button of a window
// meets its class and its text's, is passed over.
class ClassRows {
 public:
  explicit ClassRows(HuxDesignerPersistence& persistence) : persistence(persistence) {}

  void AddObjectClass(const std::string& name, int16_t classID) {
    if (Repeated(lastObjectClass, name)) return;
    persistence.AddObjectClass(name.c_str(), classID, nullptr);
  }
  void AddDataClass(const std::string& name, int16_t classID) {
    if (Repeated(lastDataClass, name)) return;
    persistence.AddDataClass(name.c_str(), classID, nullptr);
  }

  // Everything below the current directory, into every tagged directory.
  // The entries of the directories on the way down share one vector, each
  // directory's after its parent's.
  void Scan(HuxFileSystem& fileSystem) {
    const size_t first = entries.size();
    AddTaggedEntries(fileSystem, entries);
    const size_t end = entries.size();
    for (size_t i = first; i < end; ++i) {
      const Entry& entry = entries[i];
      const char* tag = entry.stringID.c_str();
      switch (entry.kind) {
        case Kind::directory:
          AddObjectClass(entry.stringID, entry.numberID);
          // The entry is not used after this: entering appends to the vector.
          if (fileSystem.ChangeDirectory(entry.name.c_str(), nullptr, 0) != 0) break;
          Scan(fileSystem);
          fileSystem.ChangeDirectory("..", nullptr, 0);
          break;
        case Kind::userFunction: persistence.AddUserFunction(tag, nullptr); break;
        case Kind::userObject: persistence.AddUserObject(tag, nullptr); break;
        case Kind::compareFunction: persistence.AddCompareFunction(tag, nullptr); break;
        case Kind::dataClass: AddDataClass(entry.stringID, entry.numberID); break;
      }
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
  }

 private:
  static bool Repeated(std::string& last, const std::string& name) {
    if (last == name) return true;
    last = name;
    return false;
  }

  HuxDesignerPersistence& persistence;
  std::string lastObjectClass;
  std::string lastDataClass;
  std::vector<Entry> entries;
};

}  // namespace

void HuxDesignerPersistence::ScanStorage() {
  ClassRows rows(*this);
  for (HuxElement* element = fileSystems.first; element != nullptr; element = element->next) {
    auto* fileSystem = static_cast<HuxFileSystem*>(element);
    if (fileSystem->ChangeDirectory("~", nullptr, 0) != 0) continue;
    for (const RootEntry& entry : RootDirectories(*fileSystem)) {
      if (MatchWildcard(entry.name.c_str(), "Hux*Window") == 0) {
        if (fileSystem->ChangeDirectory(entry.name.c_str(), nullptr, 0) != 0) continue;
        rows.Scan(*fileSystem);
        fileSystem->ChangeDirectory("..", nullptr, 0);
      } else if (MatchWildcard(entry.name.c_str(), "Hux*Data") == 0) {
        rows.AddDataClass(entry.name, DataClassID(entry));
      }
    }
  }
}

void HuxDesignerPersistence::ScanDirectory(HuxFileSystem* fileSystem) {
  if (fileSystem == nullptr) return;
  ClassRows rows(*this);
  rows.Scan(*fileSystem);
}
