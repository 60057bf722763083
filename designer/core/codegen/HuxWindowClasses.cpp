#include "core/codegen/HuxWindowClasses.hpp"

#include "core/codegen/HuxCodeValues.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxRecordEntries.hpp"

namespace HuxWindowClasses {
namespace {

constexpr size_t kPathSize = 1024;

const char* const kClassDirectories[] = {"HuxWindow", "HuxMDIWindow", "HuxScrolledWindow", "HuxDialogWindow",
                                         "HuxMessageWindow"};

// The class tag of the entry of exactly that name in the current directory,
// the directory's own class for an untagged one; empty when there is none.
// Names are compared as they are, never used as a search pattern: "Main?"
// finds only an entry named "Main?".
std::string ClassOfEntry(HuxFileSystem& document, const std::string& name, const char* directoryClass) {
  for (bool directories : {true, false})
    for (const HuxTaggedEntry& entry : HuxDirectoryEntries(document, directories))
      if (entry.name == name) return entry.className.empty() ? directoryClass : entry.className;
  return std::string();
}

std::string ClassOf(HuxFileSystem* document, const std::string& name) {
  if (document == nullptr) return "HuxWindow";
  for (const char* directory : kClassDirectories) {
    if (document->ChangeDirectory("~", nullptr, 0) != 0) break;
    if (document->ChangeDirectory(directory, nullptr, 0) != 0) continue;
    std::string found = ClassOfEntry(*document, name, directory);
    if (!found.empty()) return found;
  }
  return "HuxWindow";
}

}  // namespace

std::string Compute(HuxFileSystem* document, const std::string& windows) {
  // Whoever reads the document next finds the directory it left.
  char saved[kPathSize];
  const bool restore = document != nullptr && document->GetCurrentDirectoryPath(saved, sizeof saved) == 0;
  const std::string words = HuxCodeValues::JoinWords(windows);
  std::string classes;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    if (!classes.empty()) classes += ' ';
    classes += ClassOf(document, words.substr(start, end - start));
    start = end + 1;
  }
  if (restore) document->ChangeDirectory(saved, nullptr, 0);
  return classes;
}

}  // namespace HuxWindowClasses
