// The stored round trip of the views' tests: an object written under its
// path in the file, its record cut short when asked, and read back through
// its own class's read function.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "objects_test_support.hpp"

namespace viewstest {

// path: where the object's directory lies ("HuxMDIWindow~mdi" for a window
// of its class directory, "book" for an object of the top level). The
// classes the object holds are given to the reading persistence by
// addClasses.
template <class T>
std::unique_ptr<T> WriteAndReadBack(objecttest::StoredObjects& stored, T& written, const std::string& path,
                                    std::size_t cutBytes = 0, void (*addClasses)(HuxObjectPersistence&) = nullptr) {
  if (written.stringID == nullptr) written.SetStringID(path.substr(path.rfind('~') + 1).c_str());
  const std::string name = written.stringID;
  EXPECT_EQ(stored.Write(written), 0);
  if (cutBytes > 0) {
    std::string bytes = stored.Bytes("~" + path + "~objectData").value_or("");
    EXPECT_GT(bytes.size(), cutBytes);
    stored.PutRecord(path, bytes.substr(0, bytes.size() - cutBytes));
  }
  stored.SaveAndReopen();
  if (addClasses != nullptr) addClasses(stored.persistence());
  std::unique_ptr<T> read(static_cast<T*>(T::Read(name.c_str(), &stored.persistence())));
  EXPECT_NE(read, nullptr);
  return read;
}

}  // namespace viewstest
