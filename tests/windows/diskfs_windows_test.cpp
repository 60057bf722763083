// Windows behaviour of the disk file system: drives, "\" paths, names that
// ignore case, and reparse points.
#include <gtest/gtest.h>

#include <direct.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "../foundation/file_test_support.hpp"
#include "foundation/HuxDiskFileSystem.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"
#include "platform/HuxWindows.hpp"

using filetest::TempDirectory;
namespace fs = filetest::fs;

namespace {
// Turns the list into strings while checking it from two sides: the texts are counted up to the
// null pointer that ends the list, and that must equal the count ListDrives returns. The texts are
// copied before FreeDriveList gives the list back. A null list yields an empty vector, which
// agrees only with a count of 0.
std::vector<std::string> Drives() {
  char** list = nullptr;
  int count = HuxDiskFileSystem::ListDrives(&list);
  std::vector<std::string> drives;
  for (char** text = list; text != nullptr && *text != nullptr; ++text) drives.push_back(*text);
  HuxDiskFileSystem::FreeDriveList(list);
  EXPECT_EQ(static_cast<size_t>(count), drives.size());
  return drives;
}

// A failed query answers an empty string, not a null pointer, so the callers can compare the
// results directly.
std::string Current() {
  char current[256];
  return QueryCurrentDirectory(current, sizeof current) != nullptr ? current : "";
}
}  // namespace

TEST(WindowsDisk, SeparatorIsBackslash) {
  EXPECT_EQ(DirectorySeparatorChar(), '\\');
  EXPECT_STREQ(LocalDirectorySeparator(), "\\");
}

TEST(WindowsDisk, ListDrivesFindsTheDrivesAndStaysPut) {
  std::string before = Current();
  std::vector<std::string> drives = Drives();
  EXPECT_EQ(Current(), before);
  // Wine by default maps C: to its own disk directory and Z: to the root of the host's file
  // system, so both are expected here.
  EXPECT_NE(std::find(drives.begin(), drives.end(), "C:"), drives.end());
  EXPECT_NE(std::find(drives.begin(), drives.end(), "Z:"), drives.end());
  EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end()));
  for (const std::string& drive : drives) {
    ASSERT_EQ(drive.size(), 2u);
    EXPECT_TRUE(drive[0] >= 'A' && drive[0] <= 'Z');
    EXPECT_EQ(drive[1], ':');
  }
  // A null pointer asks for the count alone; no list has to be freed then.
  EXPECT_EQ(HuxDiskFileSystem::ListDrives(nullptr), static_cast<int>(drives.size()));
}

TEST(WindowsDisk, SelectDriveByLetterInEitherCase) {
  filetest::CurrentDirectoryGuard guard;
  EXPECT_EQ(HuxDiskFileSystem::SelectDrive('c'), 0);
  // _getdrive counts from 1 for A:, so C: is 3 and Z: is 26.
  EXPECT_EQ(_getdrive(), 3);
  EXPECT_EQ(HuxDiskFileSystem::SelectDrive('Z'), 0);
  EXPECT_EQ(_getdrive(), 26);
  EXPECT_EQ(HuxDiskFileSystem::SelectDrive('1'), -1);

  std::vector<std::string> drives = Drives();
  // Only the first letter without a drive is tried. If all 26 letters are in use, the loop ends
  // without checking anything.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (std::find(drives.begin(), drives.end(), std::string{letter, ':'}) != drives.end()) continue;
    EXPECT_EQ(HuxDiskFileSystem::SelectDrive(letter), -1) << letter;
    break;
  }
}

TEST(WindowsDisk, DrivePathsSplitAndJoin) {
  char directory[64], file[64];
  ASSERT_TRUE(SplitPath("C:\\vorn\\data.vrn", directory, sizeof directory, file, sizeof file,
                        nullptr, 0, nullptr, 0));
  EXPECT_STREQ(directory, "C:\\vorn");
  EXPECT_STREQ(file, "data.vrn");
  ASSERT_TRUE(SplitPath("C:\\data.vrn", directory, sizeof directory, file, sizeof file, nullptr,
                        0, nullptr, 0));
  // The root keeps its backslash, unlike "C:\vorn" above: "C:" alone would mean the current
  // directory of that drive.
  EXPECT_STREQ(directory, "C:\\");
  char joined[64];
  ASSERT_TRUE(JoinPath(joined, sizeof joined, "C:\\", "a.txt", nullptr));
  EXPECT_STREQ(joined, "C:\\a.txt");
  // No separator is put after a bare drive: "C:a.txt" is relative to the drive's current
  // directory, while "C:\a.txt" would name a file in the root.
  ASSERT_TRUE(JoinPath(joined, sizeof joined, "C:", "a.txt", nullptr));
  EXPECT_STREQ(joined, "C:a.txt");
}

TEST(WindowsDisk, FindWithABackslashPattern) {
  TempDirectory temp;
  temp.WriteFile("one.txt", "1");
  HuxDiskFileSystem disk;
  HuxFindStruct record;
  std::string pattern = temp.Path() + "\\*.txt";
  ASSERT_EQ(disk.FindFirstEntry(&record, pattern.c_str(), nullptr, 0), 0);
  EXPECT_STREQ(record.name, "one.txt");
  EXPECT_EQ(record.length, 1);
  // The one matching file was used up by the first call, so the next one reports the end with -1.
  // The search still has to be closed with EndFind.
  EXPECT_EQ(disk.FindNextEntry(&record, pattern.c_str(), nullptr, 0), -1);
  EXPECT_EQ(disk.EndFind(&record), 0);
}

TEST(WindowsDisk, RemoveDirectoryAcceptsOtherCaseAndSlashes) {
  TempDirectory temp;
  temp.MakeDirectory("Tree/Sub");
  temp.WriteFile("Tree/Sub/file.txt", "x");
  filetest::CurrentDirectoryGuard guard;
  HuxDiskFileSystem disk;
  std::string path = temp.Path("Tree");
  // The path now differs from the name on disk in case and in separators: a last part "\Tree"
  // becomes "/TREE". The removal must still find the directory and what is below it.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string before = Current();
  EXPECT_EQ(disk.RemoveDirectory(path.c_str(), true), 0);
  EXPECT_FALSE(filetest::Exists(temp.Path("Tree")));
  EXPECT_EQ(Current(), before);
}

TEST(WindowsDisk, ReparsePointsAreRemovedWithoutDescending) {
  TempDirectory temp;
  temp.MakeDirectory("tree");
  temp.MakeDirectory("outside");
  temp.WriteFile("outside/keep.txt", "keep");
  std::string link = temp.Path("tree\\link");
  CreateSymbolicLinkA(link.c_str(), temp.Path("outside").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
  // The attributes decide whether a link was really made, not the result of the call above.
  // INVALID_FILE_ATTRIBUTES has to be tested separately, because it has all bits set and would
  // pass for a reparse point.
  DWORD attributes = GetFileAttributesA(link.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    GTEST_SKIP() << "this system makes no directory symbolic links (Wine)";
  filetest::CurrentDirectoryGuard guard;
  HuxDiskFileSystem disk;
  EXPECT_EQ(disk.RemoveDirectory(temp.Path("tree").c_str(), true), 0);
  EXPECT_FALSE(filetest::Exists(temp.Path("tree")));
  // A removal that went down through tree\link would have deleted this file, as the link leads to
  // "outside". Only the link itself may go.
  EXPECT_EQ(filetest::ReadFile(temp.Path("outside/keep.txt")), "keep");
}
