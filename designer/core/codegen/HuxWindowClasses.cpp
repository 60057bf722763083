#include "core/codegen/HuxWindowClasses.hpp"

#include "core/codegen/HuxCodeValues.hpp"
#include "foundation/HuxFileSystem.hpp"
#include "objects/HuxRecordEntries.hpp"

namespace HuxWindowClasses {
namespace {

const char* const kClassDirectories[] = {"HuxWindow", "HuxMDIWindow", "HuxScrolledWindow", "HuxDialogWindow",
                                         "HuxMessageWindow"};

// A name is compared as it is, never used as a search pattern: "Main?"
// finds only a window named "Main?".
std::string ClassOf(HuxFileSystem* document, const std::string& name) {
  if (document == nullptr) return "HuxWindow";
  for (const char* directory : kClassDirectories) {
    if (document->ChangeDirectory("~", nullptr, 0) != 0 || document->ChangeDirectory(directory, nullptr, 0) != 0)
      continue;
    for (const HuxTaggedEntry& entry : HuxDirectoryEntries(*document, true))
      if (entry.name == name && !entry.className.empty()) return entry.className;
  }
  return "HuxWindow";
}

}  // namespace

std::string Compute(HuxFileSystem* document, const std::string& windows) {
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
  return classes;
}

}  // namespace HuxWindowClasses
