// The disk file system: finding entries, directory operations and removal
// of a directory with its contents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "file_test_support.hpp"
#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxDiskFileSystem.hpp"

using filetest::Exists;
using filetest::Sep;
using filetest::TempDirectory;
namespace fs = filetest::fs;

namespace {
// Holds what the tests compare, copied out of the record because the next find call fills that
// same record again.
struct Found {
  int32_t length;
  uint16_t flags;
};

// Collects matches until a find call answers something other than 0. One record serves the whole
// loop, since it carries the running search from call to call. EndFind is also called when the
// first find failed; its -1 is then ignored. The map is keyed by name, so its size counts distinct
// names.
std::map<std::string, Found> FindAll(HuxDiskFileSystem& disk, const std::string& pattern) {
  std::map<std::string, Found> found;
  HuxFindStruct record;
  for (int32_t answer = disk.FindFirstEntry(&record, pattern.c_str(), nullptr, 0); answer == 0;
       answer = disk.FindNextEntry(&record, pattern.c_str(), nullptr, 0)) {
    EXPECT_EQ(record.stringID, nullptr);
    EXPECT_EQ(record.numberID, 0);
    found[record.name] = Found{record.length, record.flags};
  }
  disk.EndFind(&record);
  return found;
}
}  // namespace

class DiskFind : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.WriteFile("alpha.txt", "abc");
    temp.WriteFile("beta.dat", "12345");
    temp.WriteFile("locked.txt", "x");
    temp.MakeDirectory("sub");
    // Takes away all three write bits and leaves the read bits, which is what the find call
    // reports as readOnlyFlag.
    fs::permissions(temp.Path("locked.txt"), fs::perms::owner_write | fs::perms::group_write |
                                                 fs::perms::others_write,
                    fs::perm_options::remove);
  }
  TempDirectory temp;
  HuxDiskFileSystem disk;
};

TEST_F(DiskFind, ListsEveryEntryWithLengthAndFlags) {
  auto found = FindAll(disk, temp.Path("*"));
  // Three files, "sub", and the "." and ".." entries, which a plain "*" also reports.
  EXPECT_EQ(found.size(), 6u);
  EXPECT_EQ(found.count("."), 1u);
  EXPECT_EQ(found.count(".."), 1u);
  // Must stop the test here: operator[] on a missing name would insert a zeroed Found, and the
  // check for flags 0 below would then pass for a file that was not listed.
  ASSERT_EQ(found.count("alpha.txt"), 1u);
  EXPECT_EQ(found["alpha.txt"].length, 3);
  EXPECT_EQ(found["alpha.txt"].flags, 0);
  EXPECT_EQ(found["beta.dat"].length, 5);
  EXPECT_EQ(found["locked.txt"].flags, HuxFindStruct::readOnlyFlag);
  ASSERT_EQ(found.count("sub"), 1u);
  // Masked, unlike the exact comparisons for the files, so further flags on the directory do not
  // matter.
  EXPECT_EQ(found["sub"].flags & HuxFindStruct::directoryFlag, HuxFindStruct::directoryFlag);
}

TEST_F(DiskFind, PatternSelectsEntries) {
  auto found = FindAll(disk, temp.Path("*.txt"));
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(found.count("alpha.txt"), 1u);
  EXPECT_EQ(found.count("locked.txt"), 1u);
}

TEST_F(DiskFind, NothingFoundAnswersMinusOne) {
  HuxFindStruct record;
  EXPECT_EQ(disk.FindFirstEntry(&record, temp.Path("*.none").c_str(), nullptr, 0), -1);
  // A failed search still writes to the record: the name becomes null and the length -1.
  EXPECT_EQ(record.name, nullptr);
  EXPECT_EQ(record.length, -1);
  EXPECT_EQ(disk.EndFind(&record), -1);  // no search was running
  // A directory that does not exist gives the same answer as a pattern without a match.
  EXPECT_EQ(disk.FindFirstEntry(&record, temp.Path("missing/*").c_str(), nullptr, 0), -1);
}

TEST_F(DiskFind, EndFindEndsTheSearchOnce) {
  HuxFindStruct record;
  ASSERT_EQ(disk.FindFirstEntry(&record, temp.Path("*").c_str(), nullptr, 0), 0);
  EXPECT_NE(record.search, nullptr);
  EXPECT_EQ(disk.EndFind(&record), 0);
  // The cleared search pointer marks the record as idle, and the second EndFind below answers -1
  // instead of closing the search again.
  EXPECT_EQ(record.search, nullptr);
  EXPECT_EQ(record.name, nullptr);
  EXPECT_EQ(disk.EndFind(&record), -1);
}

TEST_F(DiskFind, RelativePatternInTheCurrentDirectory) {
  filetest::CurrentDirectoryGuard guard;
  ASSERT_EQ(disk.ChangeDirectory(temp.Path().c_str(), nullptr, 0), 0);
  // The pattern has no directory part, so it is resolved against the directory set just before.
  auto found = FindAll(disk, "beta.*");
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(found.count("beta.dat"), 1u);
}

TEST(DiskFileSystem, DirectoryAndObjectOperations) {
  TempDirectory temp;
  filetest::CurrentDirectoryGuard guard;
  HuxDiskFileSystem disk;
  ASSERT_EQ(disk.ChangeDirectory(temp.Path().c_str(), nullptr, 0), 0);
  char current[256];
  ASSERT_EQ(disk.GetCurrentDirectoryPath(current, sizeof current), 0);
  // Compares the directories themselves and not their spelling, as the temporary path may run
  // through a link.
  EXPECT_TRUE(fs::equivalent(current, temp.Path()));

  EXPECT_EQ(disk.MakeDirectory("made", nullptr, 0), 0);
  EXPECT_EQ(disk.MakeDirectory("made", nullptr, 0), -1);
  EXPECT_TRUE(fs::is_directory(temp.Path("made")));

  HuxFile* file = disk.OpenObject(Sep("made/object.bin").c_str(), HUX_FILE_CREATE, nullptr, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->error, 0);
  file->Write("payload");
  EXPECT_EQ(disk.CloseObject(file), 0);
  // Write puts a 16-bit length before the text, low byte first: 7 is stored as 07 00, and 2 + 7
  // gives 9 bytes. The explicit size is needed because the zero byte would otherwise end the
  // string.
  EXPECT_EQ(filetest::ReadFile(temp.Path("made/object.bin")), std::string("\x07\x00payload", 9));

  HuxFile* missing = disk.OpenObject("absent.bin", HUX_FILE_READ, nullptr, 0);
  ASSERT_NE(missing, nullptr);  // made whatever its error
  EXPECT_EQ(missing->error, HUX_FILE_ERROR_OPEN);
  // A failed open still hands out an object, so it has to be closed like one that opened.
  disk.CloseObject(missing);

  // The rename also moves the file up into the current directory. That leaves "made" empty, which
  // its removal without contents further down depends on.
  EXPECT_EQ(disk.RenameObject(Sep("made/object.bin").c_str(), "renamed.bin", nullptr, 0), 0);
  EXPECT_FALSE(Exists(temp.Path("made/object.bin")));
  EXPECT_TRUE(Exists(temp.Path("renamed.bin")));
  EXPECT_EQ(disk.RemoveObject("renamed.bin"), 0);
  EXPECT_EQ(disk.RemoveObject("renamed.bin"), -1);

  EXPECT_EQ(disk.RemoveDirectory("made", false), 0);
  EXPECT_FALSE(Exists(temp.Path("made")));
  EXPECT_EQ(disk.ChangeDirectory("made", nullptr, 0), -1);
}

// The POSIX rename call replaces an existing file with a file and an empty directory with a
// directory. The pairs "file" onto "other" and "dir" onto "empty" therefore need a refusal by the
// file system class itself.
TEST(DiskFileSystem, RenameNeverReplacesWhatHasTheNewName) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {{"file", "other"}, {"file", "empty"}, {"dir", "empty"}, {"dir", "other"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " onto " + c.to);
    // A fresh directory per case keeps the result of one rename from deciding the next.
    TempDirectory temp;
    temp.WriteFile("file", "file");
    temp.WriteFile("other", "other");
    temp.MakeDirectory("empty");
    temp.MakeDirectory("dir");
    temp.WriteFile("dir/inside", "inside");
    HuxDiskFileSystem disk;
    EXPECT_EQ(disk.RenameObject(temp.Path(c.from).c_str(), temp.Path(c.to).c_str(), nullptr, 0), -1);
    EXPECT_EQ(filetest::ReadFile(temp.Path("file")), "file");
    EXPECT_EQ(filetest::ReadFile(temp.Path("other")), "other");
    EXPECT_TRUE(fs::is_directory(temp.Path("empty")));
    EXPECT_EQ(filetest::ReadFile(temp.Path("dir/inside")), "inside");
  }
}

TEST(DiskFileSystem, CurrentDirectoryThatDoesNotFitIsRefused) {
  HuxDiskFileSystem disk;
  // Filled beforehand so that the empty string afterwards proves the buffer was cleared. Two bytes
  // hold one character and the terminator, so the test relies on a current directory with a longer
  // path.
  char tiny[2] = "x";
  EXPECT_EQ(disk.GetCurrentDirectoryPath(tiny, sizeof tiny), -1);
  EXPECT_STREQ(tiny, "");
}

// --- removal with contents ----------------------------------------------------

class DiskRemove : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.MakeDirectory("tree/one/two");
    temp.MakeDirectory("tree/empty");
    temp.WriteFile("tree/top.txt", "t");
    temp.WriteFile("tree/one/mid.txt", "m");
    temp.WriteFile("tree/one/two/deep.txt", "d");
    // A sibling of "tree" that has to survive each removal; the link tests point into it.
    temp.MakeDirectory("outside");
    temp.WriteFile("outside/keep.txt", "keep");
    fs::current_path(temp.Path());
  }
  TempDirectory temp;
  // Declared after temp and so destroyed before it, as members go in reverse order. SetUp makes
  // temp the current directory.
  filetest::CurrentDirectoryGuard guard;
  HuxDiskFileSystem disk;
};

TEST_F(DiskRemove, RemovesTheWholeTreeAndComesBack) {
  char before[256];
  ASSERT_EQ(disk.GetCurrentDirectoryPath(before, sizeof before), 0);
  EXPECT_EQ(disk.RemoveDirectory("tree", true), 0);
  EXPECT_FALSE(Exists(temp.Path("tree")));
  EXPECT_TRUE(Exists(temp.Path("outside/keep.txt")));
  char after[256];
  ASSERT_EQ(disk.GetCurrentDirectoryPath(after, sizeof after), 0);
  // Compares the text of both paths: after removing the tree, the process must be back in the
  // directory it started from.
  EXPECT_STREQ(after, before);
}

TEST_F(DiskRemove, AbsolutePathAndTrailingSeparator) {
  std::string path = temp.Path("tree") + DirectorySeparatorChar();
  EXPECT_EQ(disk.RemoveDirectory(path.c_str(), true), 0);
  EXPECT_FALSE(Exists(temp.Path("tree")));
}

TEST_F(DiskRemove, WithoutContentsOnlyAnEmptyDirectoryGoes) {
  EXPECT_EQ(disk.RemoveDirectory("tree", false), -1);
  // The refusal comes before anything is deleted, so the contents are still complete.
  EXPECT_TRUE(Exists(temp.Path("tree/top.txt")));
  EXPECT_EQ(disk.RemoveDirectory(Sep("tree/empty").c_str(), false), 0);
}

TEST_F(DiskRemove, RefusesWhatIsNotADirectory) {
  EXPECT_EQ(disk.RemoveDirectory("missing", true), -1);
  // An existing file is refused too, even with removal of contents requested, and it stays in
  // place.
  EXPECT_EQ(disk.RemoveDirectory(Sep("tree/top.txt").c_str(), true), -1);
  EXPECT_TRUE(Exists(temp.Path("tree/top.txt")));
}

TEST_F(DiskRemove, RefusesAPathThatDoesNotLeadWhereItSays) {
  // "tree/one/.." arrives in "tree", not in a directory of that name: nothing goes.
  EXPECT_EQ(disk.RemoveDirectory(Sep("tree/one/..").c_str(), true), -1);
  EXPECT_TRUE(Exists(temp.Path("tree/top.txt")));
  EXPECT_TRUE(Exists(temp.Path("tree/one/two/deep.txt")));
}

#ifndef _WIN32
TEST_F(DiskRemove, LinksAreRemovedAsLinksAndNeverFollowed) {
  fs::create_directory_symlink(temp.Path("outside"), temp.Path("tree/one/to_dir"));
  fs::create_symlink(temp.Path("outside/keep.txt"), temp.Path("tree/to_file"));
  // A link without a target looks absent to a check that follows links. Were it skipped for that
  // reason, "tree" would not be empty and its removal would fail.
  fs::create_symlink(temp.Path("nowhere"), temp.Path("tree/dangling"));
  EXPECT_EQ(disk.RemoveDirectory("tree", true), 0);
  EXPECT_FALSE(Exists(temp.Path("tree")));
  EXPECT_TRUE(fs::is_directory(temp.Path("outside")));
  EXPECT_EQ(filetest::ReadFile(temp.Path("outside/keep.txt")), "keep");
}

TEST_F(DiskRemove, ALinkGivenAsThePathIsRemovedItself) {
  fs::create_directory_symlink(temp.Path("outside"), temp.Path("link"));
  EXPECT_EQ(disk.RemoveDirectory("link", true), 0);
  // The target "outside" still exists, so a link left behind would show up here whether or not
  // Exists follows links.
  EXPECT_FALSE(Exists(temp.Path("link")));
  EXPECT_EQ(filetest::ReadFile(temp.Path("outside/keep.txt")), "keep");
}

TEST(DiskDrives, TheHeadlessBuildHasNoDrives) {
  char** list = nullptr;
  EXPECT_EQ(HuxDiskFileSystem::ListDrives(&list), 0);
  // No drives means a list holding just its null terminator, not a null list, so callers can walk
  // it and free it in the usual way.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], nullptr);
  HuxDiskFileSystem::FreeDriveList(list);
  EXPECT_EQ(HuxDiskFileSystem::SelectDrive('C'), -1);
}
#endif
