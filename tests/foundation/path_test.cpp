// The search path: its elements, HUX_PATH, and bare names opened through it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "file_test_support.hpp"
#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxPath.hpp"
#include "foundation/HuxSystemCalls.hpp"

using filetest::EnvironmentGuard;
using filetest::Sep;
using filetest::TempDirectory;
using Entries = std::vector<std::pair<std::string, std::string>>;  // directory, origin

namespace {
// Lists the elements in search order. An element without an origin gives an empty string, as a
// std::string can't be made from null. The cast holds because the tests put only HuxPathElement
// objects into the list.
Entries EntriesOf(const HuxPath& path) {
  Entries entries;
  for (HuxElement* e = path.first; e != nullptr; e = e->next)
    entries.emplace_back(static_cast<HuxPathElement*>(e)->directory,
                         e->stringID != nullptr ? e->stringID : "");
  return entries;
}
}  // namespace

// A length of -1 means up to the terminator; other lengths take that many characters. An empty
// directory is a valid element, not an error.
TEST(PathElement, StoresTheGivenLength) {
  EXPECT_STREQ(HuxPathElement("abcdef", -1).directory, "abcdef");
  EXPECT_STREQ(HuxPathElement("abcdef", 3).directory, "abc");
  EXPECT_STREQ(HuxPathElement("abcdef", 0).directory, "");
}

// The longest directory is one character shorter than the field, which leaves room for the
// terminator. One character more gives an empty directory rather than a shortened one, which would
// name a different place. Fits lets a caller ask beforehand.
TEST(PathElement, ADirectoryTooLongIsNotCut) {
  std::string longest(HUX_PATH_DIRECTORY_SIZE - 1, 'd');
  std::string tooLong(HUX_PATH_DIRECTORY_SIZE, 'd');
  EXPECT_EQ(HuxPathElement(longest.c_str(), -1).directory, longest);
  EXPECT_TRUE(HuxPathElement::Fits(longest.c_str(), -1));
  EXPECT_FALSE(HuxPathElement::Fits(tooLong.c_str(), -1));
  EXPECT_STREQ(HuxPathElement(tooLong.c_str(), -1).directory, "");
  EXPECT_STREQ(HuxPathElement(tooLong.c_str(), HUX_PATH_DIRECTORY_SIZE).directory, "");
}

struct PiecesCase {
  const char* value;  // null: HUX_PATH not set
  std::vector<std::string> pieces;
};

class PathHuxPath : public ::testing::TestWithParam<PiecesCase> {};

// With no program and no current directory asked for, the path holds only what HUX_PATH gives, so
// the list can be compared as a whole.
TEST_P(PathHuxPath, SplitsAtSemicolons) {
  const PiecesCase& c = GetParam();
  EnvironmentGuard environment("HUX_PATH", c.value);
  HuxPath path(nullptr, false);
  Entries expected;
  for (const std::string& piece : c.pieces) expected.emplace_back(piece, "HUX_PATH");
  EXPECT_EQ(EntriesOf(path), expected);
}

// A semicolon closes a piece even if it is empty, but text after the last semicolon counts only
// when there is some. So ";one" gives an empty piece and "one", "one;" gives only "one", and ";"
// gives a single empty piece.
INSTANTIATE_TEST_SUITE_P(
    Table, PathHuxPath,
    ::testing::Values(PiecesCase{nullptr, {}},
                      PiecesCase{"one", {"one"}},
                      PiecesCase{"one;two", {"one", "two"}},
                      PiecesCase{";one", {"", "one"}},  // bare names once more from here
                      PiecesCase{"one;", {"one"}},
                      PiecesCase{"one;;two", {"one", "", "two"}},
                      PiecesCase{";", {""}}));

// The order of the list is the order of searching: the current directory, the program's directory
// without the file name, then the HUX_PATH pieces from left to right.
TEST(Path, BuildsCurrentProgramThenHuxPathDirectories) {
  EnvironmentGuard environment("HUX_PATH", Sep("/first;/second").c_str());
  char current[256];
  ASSERT_NE(QueryCurrentDirectory(current, sizeof current), nullptr);
  HuxPath path(Sep("/opt/vorn/bin/vdesign.exe").c_str(), true);
  EXPECT_EQ(EntriesOf(path), (Entries{{current, "cwd"},
                                      {Sep("/opt/vorn/bin"), "pwd"},
                                      {Sep("/first"), "HUX_PATH"},
                                      {Sep("/second"), "HUX_PATH"}}));
  EXPECT_EQ(path.error, 0);
}

// There is no separator to cut at, so the file name itself becomes the directory of the element.
TEST(Path, ProgramWithoutDirectoryIsTakenWhole) {
  EnvironmentGuard environment("HUX_PATH", nullptr);
  HuxPath path("vdesign.exe", false);
  EXPECT_EQ(EntriesOf(path), (Entries{{"vdesign.exe", "pwd"}}));
}

// A piece that does not fit is skipped and noted in error, while the pieces after it are still
// added. In the first case "short", the longest one and "last" remain out of four.
TEST(Path, OnlyDirectoriesTooLongForAnElementAreLeftOut) {
  std::string longest(HUX_PATH_DIRECTORY_SIZE - 1, 'l');
  std::string tooLong(HUX_PATH_DIRECTORY_SIZE, 'h');
  struct Case {
    std::string value;  // of HUX_PATH, longer than the 256 bytes of the environment buffer
    std::vector<std::string> kept;
    int32_t error;
  } cases[] = {
      {"short;" + tooLong + ";" + longest + ";last", {"short", longest, "last"}, HUX_FILE_ERROR_READ},
      {longest + ";" + longest, {longest, longest}, 0},
      {tooLong, {}, HUX_FILE_ERROR_READ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.size());
    EnvironmentGuard environment("HUX_PATH", c.value.c_str());
    HuxPath path(nullptr, false);
    Entries expected;
    for (const std::string& piece : c.kept) expected.emplace_back(piece, "HUX_PATH");
    EXPECT_EQ(EntriesOf(path), expected);
    EXPECT_EQ(path.error, c.error);
  }
  // A program directory too long is left out the same way.
  EnvironmentGuard environment("HUX_PATH", "short");
  std::string program = Sep("/" + std::string(300, 'p') + "/vdesign.exe");
  HuxPath path(program.c_str(), false);
  EXPECT_EQ(EntriesOf(path), (Entries{{"short", "HUX_PATH"}}));
  EXPECT_EQ(path.error, HUX_FILE_ERROR_READ);
}

// Add places an element before the one given, or at the end when that is null, so the list becomes
// a, b, c. Remove only unlinks and returns the element that followed; the caller then deletes the
// removed one.
TEST(Path, AddAndRemovePlaceElements) {
  EnvironmentGuard environment("HUX_PATH", "b");
  HuxPath path(nullptr, false);
  auto* a = new HuxPathElement("a", -1);
  path.Add(a, path.first);
  path.Add(new HuxPathElement("c", -1), nullptr);
  EXPECT_EQ(EntriesOf(path).size(), 3u);
  EXPECT_STREQ(static_cast<HuxPathElement*>(path.first)->directory, "a");
  EXPECT_STREQ(static_cast<HuxPathElement*>(path.last)->directory, "c");
  HuxElement* following = path.Remove(a);
  delete a;
  EXPECT_EQ(following, path.first);
  EXPECT_STREQ(static_cast<HuxPathElement*>(path.first)->directory, "b");
}

// --- bare names through the search path ---------------------------------------

class PathSearch : public ::testing::Test {
 protected:
  static constexpr const char* name = "vorn_probe.vrn";

  // The file is in b and c but not in a or in the current directory, so a search must pass over a
  // directory without it and then choose between two that have it.
  void SetUp() override {
    temp.MakeDirectory("cwd");
    temp.MakeDirectory("a");
    temp.MakeDirectory("b");
    temp.MakeDirectory("c");
    temp.WriteFile("b/vorn_probe.vrn", "from b");
    temp.WriteFile("c/vorn_probe.vrn", "from c");
    filetest::fs::current_path(temp.Path("cwd"));
    path = new HuxPath(nullptr, false);
    path->DeleteAll();  // whatever HUX_PATH holds here
    for (const char* directory : {"a", "b", "c"})
      path->Add(new HuxPathElement(temp.Path(directory).c_str(), -1), nullptr);
    // The global search path is swapped for the duration of a test. TearDown puts the old one back
    // before deleting this one, so the global never points to a deleted path.
    saved = searchPath;
    searchPath = path;
  }
  void TearDown() override {
    searchPath = saved;
    delete path;
  }

  // Declared before the guard and so destroyed after it. The order matters because SetUp moves the
  // current directory inside this one.
  TempDirectory temp;
  filetest::CurrentDirectoryGuard guard;
  HuxPath* path = nullptr;
  HuxPath* saved = nullptr;
};

// The copy in b wins over the one in c. pathName then holds the full path that was opened, while
// stringID keeps the bare name that was asked for.
TEST_F(PathSearch, BareNameIsFoundInTheFirstDirectoryThatHoldsIt) {
  HuxDiskFile file(name, HUX_FILE_READ | HUX_FILE_BINARY);
  ASSERT_NE(file.stream, nullptr);
  EXPECT_EQ(file.error, 0);
  EXPECT_EQ(std::string(file.pathName), temp.Path("b/vorn_probe.vrn"));
  EXPECT_STREQ(file.stringID, name);
  char text[8] = {};
  EXPECT_EQ(file.ReadData(text, 6), 6);
  EXPECT_STREQ(text, "from b");
}

// The file is opened under the name as given, so pathName stays bare, and the copies in b and c
// are not considered.
TEST_F(PathSearch, CurrentDirectoryComesFirst) {
  temp.WriteFile("cwd/vorn_probe.vrn", "here");
  HuxDiskFile file(name, HUX_FILE_READ);
  ASSERT_NE(file.stream, nullptr);
  EXPECT_STREQ(file.pathName, name);
}

// Otherwise a write could change a file in some distant directory. Read-write needs an existing
// file and fails although b has one; create and append make theirs in the current directory, and
// the copies in b and c keep their texts.
TEST_F(PathSearch, WritingModesNeverUseTheSearchPath) {
  {
    HuxDiskFile file(name, HUX_FILE_READ_WRITE);
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(file.error, HUX_FILE_ERROR_OPEN);
  }
  for (uint16_t mode : {HUX_FILE_CREATE, HUX_FILE_APPEND}) {
    HuxDiskFile file(name, mode);
    ASSERT_NE(file.stream, nullptr);
    EXPECT_STREQ(file.pathName, name);  // made here, in the current directory
    file.Write("new");
  }
  EXPECT_EQ(filetest::ReadFile(temp.Path("b/vorn_probe.vrn")), "from b");
  EXPECT_EQ(filetest::ReadFile(temp.Path("c/vorn_probe.vrn")), "from c");
}

// Both names end in a file name that b and c hold, so an open error shows that the directory or
// drive part ruled out the search.
TEST_F(PathSearch, NamesWithADirectoryOrDriveAreNotSearched) {
  HuxDiskFile withDirectory(Sep("sub/vorn_probe.vrn").c_str(), HUX_FILE_READ);
  EXPECT_EQ(withDirectory.error, HUX_FILE_ERROR_OPEN);
  HuxDiskFile withDrive("Q:vorn_probe.vrn", HUX_FILE_READ);
  EXPECT_EQ(withDrive.error, HUX_FILE_ERROR_OPEN);
}

// A null search path is allowed and leaves just the current directory. The fixture still holds its
// own pointer, so TearDown deletes the path as usual.
TEST_F(PathSearch, NoSearchPathNoFallback) {
  searchPath = nullptr;
  HuxDiskFile file(name, HUX_FILE_READ);
  EXPECT_EQ(file.error, HUX_FILE_ERROR_OPEN);
}
