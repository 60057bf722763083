// A storage of help topics written through the framework's own storage, as
// the designer writes them: "~HuxHelpSystem~<name>" tagged with the index's
// text, holding "objectData" with the title and the text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/file_test_support.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"

namespace helptest {

class TopicStorage {
 public:
  TopicStorage() : storage(new HuxStorage(temp.Path("help.vrn").c_str(), HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE)) {}

  // The directory "~HuxHelpSystem" with no topics yet.
  TopicStorage& WithTopicsDirectory() {
    EXPECT_EQ(storage->MakeDirectory("~HuxHelpSystem", nullptr, 0), 0);
    return *this;
  }
  // A topic directory; without a title it holds no "objectData".
  TopicStorage& Topic(const std::string& name, const std::string& label, const char* title = nullptr,
                      const char* text = "") {
    const std::string path = "~HuxHelpSystem~" + name;
    EXPECT_EQ(storage->MakeDirectory(path.c_str(), label.c_str(), 0), 0);
    if (title != nullptr) Stream(path + "~objectData", title, text);
    return *this;
  }
  // A stream of a title and a text anywhere in the storage.
  TopicStorage& Stream(const std::string& path, const char* title, const char* text) {
    HuxFile* file = storage->OpenObject(path.c_str(), HUX_FILE_READ_WRITE | HUX_FILE_CREATE, nullptr, 0);
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return *this;
    file->Write(title);
    file->Write(text);
    EXPECT_EQ(storage->CloseObject(file), 0);
    return *this;
  }
  // The two topics of the help system's own example.
  TopicStorage& Example() {
    return WithTopicsDirectory()
        .Topic("A_1", "Printing", "Printing", "How to print.")
        .Topic("B_2", "Opening files", "Opening files", "How to open a file.");
  }

  filetest::TempDirectory temp;
  std::unique_ptr<HuxStorage> storage;
};

}  // namespace helptest
