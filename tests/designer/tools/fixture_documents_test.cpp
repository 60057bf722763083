// The fixture documents read back through the framework's own readers: the
// window "MAIN" with its decorations and children, the benchmark's windows
// with ten children each, a file of the name replaced.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../foundation/file_test_support.hpp"
#include "../../foundation/i18n_test_support.hpp"
#include "../../objects/objects_test_support.hpp"
#include "fixture_documents.hpp"
#include "foundation/HuxDirectoryElement.hpp"
#include "foundation/HuxObjectPersistence.hpp"
#include "foundation/HuxStorage.hpp"
#include "objects/HuxBorder.hpp"
#include "objects/HuxFrameworkTables.hpp"
#include "objects/HuxWindow.hpp"

namespace {

// One child as plain strings. A null name or text becomes an empty string, so rows compare without
// null checks.
struct ChildRow {
  std::string name;
  std::string className;
  std::string text;
};

class FixtureDocuments : public ::testing::Test {
 protected:
  // Reading texts starts the internationalisation service, so each test ends by resetting it.
  void TearDown() override { i18ntest::ResetI18n(); }

  // The top-level window of that name, read with the framework's tables.
  std::unique_ptr<HuxWindow> ReadWindow(const std::string& path, const std::string& name) {
    persistence.reset();  // before the storage it is over
    // Each call opens the file afresh, so nothing read earlier can stand in for what is on the
    // disk. The caller owns the window returned and lets it go before the next call replaces the
    // storage and persistence.
    storage = std::make_unique<HuxStorage>(path.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(storage->error, 0);
    persistence = std::make_unique<HuxObjectPersistence>(storage.get(), frameworkDataTable, frameworkObjectTable);
    return std::unique_ptr<HuxWindow>(static_cast<HuxWindow*>(HuxWindow::Read(name.c_str(), persistence.get())));
  }
  // The names of the class directory's entries, in the file's order.
  std::vector<std::string> Entries(const char* path) {
    // Looks in the storage the last ReadWindow opened, so that must come first. A path that does
    // not resolve gives an empty list, which fails the comparison instead of crashing.
    std::vector<std::string> names;
    HuxDirectoryElement* directory = storage->ResolvePath(path);
    if (directory == nullptr) return names;
    for (HuxElement* e = directory->children.first; e != nullptr; e = e->next)
      names.push_back(static_cast<HuxDirectoryElement*>(e)->name);
    return names;
  }
  static std::vector<ChildRow> Children(HuxWindow& window) {
    std::vector<ChildRow> rows;
    for (HuxWindowObject* child : window.Children())
      rows.push_back({child->stringID != nullptr ? child->stringID : "", child->GetClassName(),
                      child->GetText() != nullptr ? child->GetText() : ""});
    return rows;
  }

  // Members are destroyed from the last up: the persistence before its storage, the storage before
  // the directory holding its file, and the globals after all of them.
  objecttest::GlobalsScope globals;
  filetest::TempDirectory temp;
  std::unique_ptr<HuxStorage> storage;
  std::unique_ptr<HuxObjectPersistence> persistence;
};

TEST_F(FixtureDocuments, TheMainWindowIsFramedTitledAndHoldsItsFields) {
  const std::string path = temp.Path("main.vrn");
  ASSERT_EQ(fixtures::WriteMainDocument(path), 0);
  auto window = ReadWindow(path, fixtures::kMainWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->error, 0);
  EXPECT_STREQ(window->stringID, "MAIN");
  EXPECT_STREQ(window->GetText(), "Main");
  EXPECT_NE(window->FindBorder(), nullptr);
  EXPECT_EQ(window->region.coordinateType, 0);
  // The order counts: children are compared by position, so they must read back in the order
  // MainWindow added them.
  const std::vector<ChildRow> expected = {{"NAME_PROMPT", "HuxPrompt", "Name:"},
                                          {"NAME", "HuxString", "Vorn"},
                                          {"OK", "HuxButton", "OK"},
                                          {"CANCEL", "HuxButton", "Cancel"}};
  const std::vector<ChildRow> children = Children(*window);
  ASSERT_EQ(children.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(children[i].name, expected[i].name);
    EXPECT_EQ(children[i].className, expected[i].className);
    EXPECT_EQ(children[i].text, expected[i].text);
  }
  // One designed window, filed where the designer files its windows.
  EXPECT_EQ(Entries("~"), std::vector<std::string>{"HuxWindow"});
  EXPECT_EQ(Entries("~HuxWindow"), std::vector<std::string>{"MAIN"});
}

TEST_F(FixtureDocuments, TheBenchmarkWindowsHoldTenChildrenOfEachKindInTurn) {
  const std::string path = temp.Path("windows.vrn");
  ASSERT_EQ(fixtures::WriteWindowsDocument(path, 3), 0);
  // In the order of the switch in BenchmarkWindow: child 4 has 4 % 3 = 1 and must be a HuxString.
  const char* const kinds[] = {"HuxPrompt", "HuxString", "HuxButton"};
  std::vector<std::string> names;
  for (int32_t w = 0; w < 3; ++w) {
    const std::string name = fixtures::WindowName(w);
    SCOPED_TRACE(name);
    names.push_back(name);
    auto window = ReadWindow(path, name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->error, 0);
    EXPECT_EQ(std::string(window->GetText()), name);
    const std::vector<ChildRow> children = Children(*window);
    ASSERT_EQ(children.size(), static_cast<size_t>(fixtures::kChildren));
    for (int32_t i = 0; i < fixtures::kChildren; ++i) {
      EXPECT_EQ(children[i].name, "C" + std::to_string(i));
      EXPECT_EQ(children[i].className, kinds[i % 3]);
      // The text carries the window's name as well as the child's, such as "W00002 C4". Children
      // have the same names in every window, so this shows a child that was read from the wrong
      // one.
      EXPECT_EQ(children[i].text, name + " C" + std::to_string(i));
    }
  }
  // The windows were written in ascending order of their names, so this list fits both the order
  // of writing and the sorted order.
  EXPECT_EQ(Entries("~HuxWindow"), names);
  EXPECT_EQ(names.front(), "W00000");
}

TEST_F(FixtureDocuments, AFileOfTheNameIsReplacedAndABadCountWritesNothing) {
  const std::string path = temp.Path("old.vrn");
  { std::ofstream(path, std::ios::binary) << "not a data file"; }
  ASSERT_EQ(fixtures::WriteMainDocument(path), 0);
  EXPECT_NE(ReadWindow(path, fixtures::kMainWindow), nullptr);
  // Releases the persistence first and then the storage it points to, before the part of the test
  // that opens no document.
  persistence.reset();
  storage.reset();
  // The values just outside the range at both ends, 0 and 100000, and a negative one.
  for (int32_t count : {0, -1, fixtures::kMostWindows + 1}) {
    SCOPED_TRACE(count);
    // The counts share one path, so a file left by one of them would also fail those after it.
    const std::string bad = temp.Path("bad.vrn");
    EXPECT_EQ(fixtures::WriteWindowsDocument(bad, count), 2);
    // Opening for reading does not create a file, so a failed open shows that none was written.
    EXPECT_FALSE(std::ifstream(bad).good());
  }
}

}  // namespace
