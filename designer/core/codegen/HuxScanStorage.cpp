// Filling the persistence's tables from what a document stores, for the
// generated include file: every class, data class, user function, user
// object and compare function the stored objects name.
#include <cstring>
#include <string>
#include <vector>

#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "foundation/HuxStrings.hpp"

namespace {

struct Entry {
  std::string name;
  std::string stringID;
  int16_t numberID;
  bool directory;
};

// Every entry of the current directory, taken before any is entered.
std::vector<Entry> Entries(HuxFileSystem& fileSystem) {
  std::vector<Entry> entries;
  HuxFindStruct record;
  for (int32_t found = fileSystem.FindFirstEntry(&record, "*", nullptr, 0); found != -1;
       found = fileSystem.FindNextEntry(&record, "*", nullptr, 0))
    entries.push_back({record.name != nullptr ? record.name : "", record.stringID != nullptr ? record.stringID : "",
                       record.numberID, (record.flags & HuxFindStruct::directoryFlag) != 0});
  fileSystem.EndFind(&record);
  return entries;
}

// A class directory of the root carries no tag of its own: the identifier
// is the one the designer's data table gives the class, else the entry's.
int16_t DataClassID(const Entry& entry) {
  if (!entry.stringID.empty()) return entry.numberID;
  const std::string& name = entry.name;
  const int16_t tag = entry.numberID;
  for (const HuxReadFunctionStruct* row = designerDataTable; row->classID != -1; ++row)
    if (row->className != nullptr && name == row->className) return row->classID;
  return tag;
}

}  // namespace

void HuxDesignerPersistence::ScanStorage() {
  for (HuxElement* element = fileSystems.first; element != nullptr; element = element->next) {
    auto* fileSystem = static_cast<HuxFileSystem*>(element);
    if (fileSystem->ChangeDirectory("~", nullptr, 0) != 0) continue;
    for (const Entry& entry : Entries(*fileSystem)) {
      if (!entry.directory || entry.name.empty()) continue;
      if (MatchWildcard(entry.name.c_str(), "Hux*Window") == 0) {
        if (fileSystem->ChangeDirectory(entry.name.c_str(), nullptr, 0) != 0) continue;
        ScanDirectory(fileSystem);
        fileSystem->ChangeDirectory("..", nullptr, 0);
      } else if (MatchWildcard(entry.name.c_str(), "Hux*Data") == 0) {
        AddDataClass(entry.name.c_str(), DataClassID(entry), nullptr);
      }
    }
  }
}

void HuxDesignerPersistence::ScanDirectory(HuxFileSystem* fileSystem) {
  if (fileSystem == nullptr) return;
  for (const Entry& entry : Entries(*fileSystem)) {
    if (entry.stringID.empty()) continue;
    const char* tag = entry.stringID.c_str();
    if (entry.directory) {
      AddObjectClass(tag, entry.numberID, nullptr);
      if (fileSystem->ChangeDirectory(entry.name.c_str(), nullptr, 0) != 0) continue;
      ScanDirectory(fileSystem);
      fileSystem->ChangeDirectory("..", nullptr, 0);
    } else if (entry.name == "userFunction") {
      AddUserFunction(tag, nullptr);
    } else if (entry.name == "userObject") {
      AddUserObject(tag, nullptr);
    } else if (entry.name == "compareFunction") {
      AddCompareFunction(tag, nullptr);
    } else if (MatchWildcard(tag, "Hux*Data") == 0) {
      AddDataClass(tag, entry.numberID, nullptr);
    }
  }
}
