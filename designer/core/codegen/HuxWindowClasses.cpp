#include "core/codegen/HuxWindowClasses.hpp"

#include <string>
#include <unordered_map>

#include "core/codegen/HuxCodeValues.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxRecordEntries.hpp"

namespace HuxWindowClasses {
namespace {

constexpr size_t kPathSize = 1024;

const char* const kClassDirectories[] = {"HuxWindow", "HuxMDIWindow", "HuxScrolledWindow", "HuxDialogWindow",
                                         "HuxMessageWindow"};
constexpr size_t kDirectoryCount = sizeof kClassDirectories / sizeof kClassDirectories[0];

// The class of every entry name of the current directory: the tag of the
// first directory of that name, else of the first stream, the directory's
// own class for an untagged one. Names are compared as they are, never
// used as a search pattern: "Main?" finds only an entry named "Main?".
std::unordered_map<std::string, std::string> ClassesOfEntries(HuxFileSystem& document, const char* directoryClass) {
  std::unordered_map<std::string, std::string> classes;
  for (bool directories : {true, false})
    for (const HuxTaggedEntry& entry : HuxDirectoryEntries(document, directories))
      classes.emplace(entry.name, entry.className.empty() ? directoryClass : entry.className);
  return classes;
}

// Each class directory is listed once, when a name is first looked for in
// it, so that many windows cost one pass over each directory.
class ClassDirectories {
 public:
  explicit ClassDirectories(HuxFileSystem* document) : document(document) {}

  std::string ClassOf(const std::string& name) {
    if (document == nullptr) return "HuxWindow";
    for (size_t i = 0; i < kDirectoryCount; ++i) {
      if (!listed[i]) {
        if (document->ChangeDirectory("~", nullptr, 0) != 0) break;
        listed[i] = true;
        if (document->ChangeDirectory(kClassDirectories[i], nullptr, 0) != 0) continue;
        classes[i] = ClassesOfEntries(*document, kClassDirectories[i]);
      }
      const auto found = classes[i].find(name);
      if (found != classes[i].end()) return found->second;
    }
    return "HuxWindow";
  }

 private:
  HuxFileSystem* document;
  bool listed[kDirectoryCount] = {};
  std::unordered_map<std::string, std::string> classes[kDirectoryCount];
};

}  // namespace

std::string Compute(HuxFileSystem* document, const std::string& windows) {
  // Whoever reads the document next finds the directory it left.
  char saved[kPathSize];
  const bool restore = document != nullptr && document->GetCurrentDirectoryPath(saved, sizeof saved) == 0;
  const std::string words = HuxCodeValues::JoinWords(windows);
  ClassDirectories directories(document);
  std::string classes;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    if (!classes.empty()) classes += ' ';
    classes += directories.ClassOf(words.substr(start, end - start));
    start = end + 1;
  }
  if (restore) document->ChangeDirectory(saved, nullptr, 0);
  return classes;
}

}  // namespace HuxWindowClasses
