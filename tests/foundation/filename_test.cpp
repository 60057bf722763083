// File-name operations: extension, join, split, temporary names, access.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "file_test_support.hpp"
#include "foundation/HuxFileName.hpp"

using filetest::Sep;
using filetest::TempDirectory;

// Exercises the file-name functions, mostly through tables in which Sep turns each "/" into the
// separator the code under test expects. ChangeExtension and MakeTempFileName rewrite the caller's
// buffer, while JoinPath and SplitPath write their results to output buffers. The tests share one
// contract: a result needs room for its terminating null, and a call that fails for lack of room
// answers false and leaves an empty string. The later tests work on real files inside a
// TempDirectory, so they check what is left on disk as well as the answer.
struct ExtensionCase {
  const char* name;  // "/" stands for the separator
  const char* extension;
  const char* result;
};

class FileNameChangeExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(FileNameChangeExtension, Table) {
  const ExtensionCase& c = GetParam();
  char buffer[64];
  // ChangeExtension edits the name in place, so the table's constant text is first copied into a
  // writable array.
  std::strcpy(buffer, Sep(c.name).c_str());
  EXPECT_TRUE(ChangeExtension(buffer, sizeof buffer, c.extension));
  EXPECT_EQ(buffer, Sep(c.result));
}

// The dot in the new extension is optional, and a null extension strips the old one. Only the last
// extension goes, so "a.b.c" with "x" gives "a.b.x", but the two trailing dots of "a.." give way
// to a single one: "a.x".
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameChangeExtension,
    ::testing::Values(ExtensionCase{"data.vrn", ".bk1", "data.bk1"},
                      ExtensionCase{"data.vrn", "bk1", "data.bk1"},
                      ExtensionCase{"data", "vrn", "data.vrn"},
                      ExtensionCase{"data.vrn", nullptr, "data"},
                      ExtensionCase{"data", nullptr, "data"},
                      // the only dot lies in the directory part
                      ExtensionCase{"my.dir/file", "bk1", "my.dir/file.bk1"},
                      ExtensionCase{"my.dir/file", nullptr, "my.dir/file"},
                      ExtensionCase{"a.b.c", "x", "a.b.x"},
                      ExtensionCase{"a..", "x", "a.x"}));

TEST(FileName, ChangeExtensionRefusesWhatDoesNotFit) {
  // Nine bytes hold eight characters and the null. "data.abc" has eight, while "data.abcd" has
  // nine and would need a tenth byte.
  char buffer[9] = "data.vr";
  EXPECT_TRUE(ChangeExtension(buffer, sizeof buffer, "abc"));  // "data.abc" fits exactly
  EXPECT_STREQ(buffer, "data.abc");
  EXPECT_FALSE(ChangeExtension(buffer, sizeof buffer, "abcd"));
  // A refusal empties the buffer, so the old name is lost too; a caller who still needs it must
  // keep a copy.
  EXPECT_STREQ(buffer, "");
}

// A null directory means none, a null name leaves just the directory with its separator, and a
// null extension keeps the one in the name.
struct JoinCase {
  const char* directory;
  const char* name;
  const char* extension;
  const char* result;
};

class FileNameJoinPath : public ::testing::TestWithParam<JoinCase> {};

TEST_P(FileNameJoinPath, Table) {
  const JoinCase& c = GetParam();
  // A std::string cannot be built from a null pointer, so a null directory becomes "" here and is
  // turned back into null in the call. The string is a named local because its c_str() must stay
  // valid during that call.
  std::string directory = c.directory != nullptr ? Sep(c.directory) : "";
  char buffer[64];
  EXPECT_TRUE(JoinPath(buffer, sizeof buffer, c.directory != nullptr ? directory.c_str() : nullptr,
                       c.name, c.extension));
  EXPECT_EQ(buffer, Sep(c.result));
}

// A separator is added only where one is missing: "dir" gets it, while "dir/", "/" and the bare
// drive "C:" do not. A given extension replaces the one in the name, so "a.txt" with "bk1" ends in
// "a.bk1", and a dot in the directory is left alone.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameJoinPath,
    ::testing::Values(JoinCase{"C:", "a.txt", nullptr, "C:a.txt"},
                      JoinCase{"", "a.txt", nullptr, "a.txt"},
                      JoinCase{nullptr, "a.txt", nullptr, "a.txt"},
                      JoinCase{"dir", "a.txt", nullptr, "dir/a.txt"},
                      JoinCase{"dir/", "a.txt", nullptr, "dir/a.txt"},
                      JoinCase{"/", "a.txt", nullptr, "/a.txt"},
                      JoinCase{"dir", nullptr, nullptr, "dir/"},
                      JoinCase{"dir", "a", ".vrn", "dir/a.vrn"},
                      JoinCase{"dir", "a.txt", "bk1", "dir/a.bk1"},
                      JoinCase{"my.dir", "file", "bk1", "my.dir/file.bk1"}));

TEST(FileName, JoinPathIntoTheDirectoryBuffer) {
  char buffer[32];
  std::strcpy(buffer, "dir");
  // The output buffer is also the directory argument, so JoinPath must not clear or overwrite it
  // before the directory has been used.
  EXPECT_TRUE(JoinPath(buffer, sizeof buffer, buffer, "name", "ext"));
  EXPECT_EQ(buffer, Sep("dir/name.ext"));
}

TEST(FileName, JoinPathRefusesWhatDoesNotFit) {
  char buffer[8];
  EXPECT_TRUE(JoinPath(buffer, sizeof buffer, "dir", "abc", nullptr));  // 7 characters
  // "dir/abcd" has eight characters and needs nine bytes with its null, one more than there are.
  EXPECT_FALSE(JoinPath(buffer, sizeof buffer, "dir", "abcd", nullptr));
  EXPECT_STREQ(buffer, "");
}

// Joined in the order directory, file, middle, last, the parts give back the full name, apart from
// the separator after a directory that is not a root.
struct SplitCase {
  const char* full;
  const char* directory;
  const char* file;
  const char* middle;
  const char* last;
};

class FileNameSplitPath : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FileNameSplitPath, Table) {
  const SplitCase& c = GetParam();
  char directory[64], file[64], middle[64], last[64];
  // SplitPath takes last before middle, the reverse of the order in SplitCase. All four are char
  // arrays, so the compiler would not notice a swap.
  EXPECT_TRUE(SplitPath(Sep(c.full).c_str(), directory, sizeof directory, file, sizeof file, last,
                        sizeof last, middle, sizeof middle));
  EXPECT_EQ(directory, Sep(c.directory));
  EXPECT_STREQ(file, c.file);
  EXPECT_STREQ(middle, c.middle);
  EXPECT_STREQ(last, c.last);
}

// The first "~" ends the file part and the last "~" starts the last part, with anything between
// them going to middle: "a~b~c~d" gives "a", "~b~c" and "~d". With a single "~" the tail goes to
// last and middle stays empty. A root keeps its separator, as in "/" and "C:/".
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameSplitPath,
    ::testing::Values(SplitCase{"dir/sub/file.txt", "dir/sub", "file.txt", "", ""},
                      SplitCase{"file.txt", "", "file.txt", "", ""},
                      SplitCase{"C:file.txt", "C:", "file.txt", "", ""},
                      SplitCase{"C:/file.txt", "C:/", "file.txt", "", ""},
                      SplitCase{"C:/dir/file.txt", "C:/dir", "file.txt", "", ""},
                      SplitCase{"/file.txt", "/", "file.txt", "", ""},
                      SplitCase{"dir/", "dir", "", "", ""},
                      SplitCase{"dir/a~b~c", "dir", "a", "~b", "~c"},
                      SplitCase{"dir/a~b", "dir", "a", "", "~b"},
                      SplitCase{"a~b~c~d", "", "a", "~b~c", "~d"}));

TEST(FileName, SplitPathSkipsNullOutputsAndRefusesShortBuffers) {
  char file[16];
  EXPECT_TRUE(SplitPath(Sep("dir/name").c_str(), nullptr, 0, file, sizeof file, nullptr, 0,
                        nullptr, 0));
  EXPECT_STREQ(file, "name");

  // "longdir" needs eight bytes, so four are too few and the whole call answers false.
  char directory[4];
  EXPECT_FALSE(SplitPath(Sep("longdir/name").c_str(), directory, sizeof directory, file,
                         sizeof file, nullptr, 0, nullptr, 0));
  EXPECT_STREQ(directory, "");
  EXPECT_STREQ(file, "name");  // the parts that fit are still given
}

// --- temporary names ---------------------------------------------------------

TEST(FileName, MakeTempFileNameTakesTheFirstFreeNumber) {
  TempDirectory temp;
  temp.WriteFile("VTMP0.$$$", "zero");
  temp.WriteFile("VTMP1.$$$", "one");
  char buffer[256];
  // On entry the buffer holds the directory, and on success it holds the full name of the new
  // file.
  std::strcpy(buffer, temp.Path().c_str());
  ASSERT_TRUE(MakeTempFileName(buffer, sizeof buffer));
  EXPECT_EQ(buffer, temp.Path("VTMP2.$$$"));
  // The name is reserved by its new, empty file; the others are untouched.
  EXPECT_TRUE(filetest::Exists(buffer));
  EXPECT_EQ(filetest::ReadFile(buffer), "");
  EXPECT_EQ(filetest::ReadFile(temp.Path("VTMP0.$$$")), "zero");
  EXPECT_EQ(filetest::ReadFile(temp.Path("VTMP1.$$$")), "one");

  // A second call does not hand out the same name again.
  char second[256];
  std::strcpy(second, temp.Path().c_str());
  ASSERT_TRUE(MakeTempFileName(second, sizeof second));
  // The file made by the first call is what marks number 2 as taken, so the search goes on to 3.
  EXPECT_EQ(second, temp.Path("VTMP3.$$$"));
}

TEST(FileName, MakeTempFileNameSkipsNamesTakenByDirectories) {
  TempDirectory temp;
  temp.MakeDirectory("VTMP0.$$$");
  char buffer[256];
  std::strcpy(buffer, temp.Path().c_str());
  ASSERT_TRUE(MakeTempFileName(buffer, sizeof buffer));
  EXPECT_EQ(buffer, temp.Path("VTMP1.$$$"));
}

TEST(FileName, MakeTempFileNameInTheCurrentDirectory) {
  TempDirectory temp;
  // Locals are destroyed in reverse order, so the guard goes first, while temp still exists.
  filetest::CurrentDirectoryGuard guard;
  filetest::fs::current_path(temp.Path());
  // An empty directory stands for the current one, and the answer is then the bare name without a
  // separator.
  char buffer[32] = "";
  ASSERT_TRUE(MakeTempFileName(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "VTMP0.$$$");
  EXPECT_TRUE(filetest::Exists(temp.Path("VTMP0.$$$")));
}

TEST(FileName, MakeTempFileNameFailures) {
  TempDirectory temp;
  char missing[256];
  std::strcpy(missing, temp.Path("no/such/dir").c_str());
  EXPECT_FALSE(MakeTempFileName(missing, sizeof missing));
  EXPECT_STREQ(missing, "");

  // The name would not fit the caller's buffer: refused, and no file is left.
  std::string directory = temp.Path();
  // The directory and its null fit with four bytes to spare, but the separator and the nine
  // characters of "VTMP0.$$$" need ten.
  std::vector<char> buffer(directory.size() + 5);
  std::strcpy(buffer.data(), directory.c_str());
  EXPECT_FALSE(MakeTempFileName(buffer.data(), buffer.size()));
  EXPECT_STREQ(buffer.data(), "");
  EXPECT_TRUE(filetest::fs::is_empty(directory));
}

// --- access ------------------------------------------------------------------

TEST(FileName, TestFileAccess) {
  TempDirectory temp;
  temp.WriteFile("present.txt", "keep me");
  std::string present = temp.Path("present.txt");
  std::string absent = temp.Path("absent.txt");

  EXPECT_TRUE(TestFileAccess(present.c_str(), false));
  EXPECT_TRUE(TestFileAccess(present.c_str(), true));
  // Testing for write access must not truncate the file or change its text.
  EXPECT_EQ(filetest::ReadFile(present), "keep me");

  EXPECT_FALSE(TestFileAccess(absent.c_str(), false));
  EXPECT_TRUE(TestFileAccess(absent.c_str(), true));
  EXPECT_FALSE(filetest::Exists(absent));  // made for the test and removed again

  // The parent directory does not exist, so the file cannot be created and write access is
  // refused.
  EXPECT_FALSE(TestFileAccess(temp.Path("no/dir/file").c_str(), true));
}

TEST(FileName, TestFileAccessNeverRemovesAnExistingFile) {
  TempDirectory temp;
  temp.WriteFile("write_only.txt", "precious");
  std::string name = temp.Path("write_only.txt");
  // Without read permission, a test for existence that opens the file for reading would take it
  // for absent, and the clean-up of a newly made file would then delete real data.
  filetest::fs::permissions(name, filetest::fs::perms::owner_write);
  if (std::FILE* stream = std::fopen(name.c_str(), "r")) {
    std::fclose(stream);
    GTEST_SKIP() << "the file stays readable here (administrator, or no read permission bit)";
  }
  EXPECT_TRUE(TestFileAccess(name.c_str(), true));  // it can be written
  // Read permission has to come back before ReadFile can look at the text.
  filetest::fs::permissions(name, filetest::fs::perms::owner_all);
  EXPECT_EQ(filetest::ReadFile(name), "precious");
}
