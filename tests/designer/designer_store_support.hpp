// Helpers for the tests of the designer's storage, persistence and backup
// store: a designer storage in a private directory, with clean globals, and
// its tree as lines of paths.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "../foundation/i18n_test_support.hpp"
#include "../foundation/storage_test_support.hpp"
#include "../objects/objects_test_support.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "foundation/HuxDirectoryElement.hpp"

namespace designerstore {

// Every entry below the directory as its path from the root, a directory
// with "/" after it and a tagged entry with its tags: "~A/ tag 7".
inline void Paths(const HuxDirectoryElement* entry, const std::string& at, std::vector<std::string>& out) {
  for (const HuxElement* e = entry->children.first; e != nullptr; e = e->next) {
    auto* child = static_cast<const HuxDirectoryElement*>(e);
    std::string path = at + "~" + child->name;
    std::string line = path + (child->IsDirectory() ? "/" : "");
    if (child->stringID != nullptr) line += std::string(" ") + child->stringID + " " + std::to_string(child->numberID);
    out.push_back(line);
    Paths(child, path, out);
  }
}

inline std::vector<std::string> Tree(const HuxStorage& storage) {
  std::vector<std::string> out;
  Paths(storage.root, "", out);
  return out;
}

// Only the lines that begin with the prefix.
inline std::vector<std::string> TreeUnder(const HuxStorage& storage, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : Tree(storage))
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
  return out;
}

inline std::string Here(HuxStorage& storage) {
  char path[HUX_STORAGE_NAME_SIZE];
  storage.GetCurrentDirectoryPath(path, sizeof path);
  return path;
}

// A new writable designer storage in the test's own directory; objects read
// or written with it may start the internationalisation service, which ends
// with the test.
class StoreTest : public ::testing::Test {
 protected:
  void TearDown() override { i18ntest::ResetI18n(); }

  std::string Path(const std::string& name) const { return temp.Path(name); }
  std::unique_ptr<HuxDesignerStorage> NewStorage(const std::string& name = "backup.vrn") const {
    auto storage = std::make_unique<HuxDesignerStorage>(Path(name).c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE);
    EXPECT_EQ(storage->error, 0);
    return storage;
  }
  std::unique_ptr<HuxDesignerStorage> Reopen(const std::string& name) const {
    auto storage = std::make_unique<HuxDesignerStorage>(Path(name).c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(storage->error, 0);
    return storage;
  }

  objecttest::GlobalsScope globals;
  filetest::TempDirectory temp;
};

}  // namespace designerstore
