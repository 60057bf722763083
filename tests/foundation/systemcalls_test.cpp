// System calls: names through the conversion buffers, refused when too long,
// and the failures tests inject into them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "file_test_support.hpp"
#include "foundation/HuxDiskFile.hpp"
#include "foundation/HuxSystemCalls.hpp"
#include "foundation/HuxTextConversion.hpp"

using filetest::EnvironmentGuard;
using filetest::TempDirectory;

// The conversions copy a name into the caller's buffer and report through their result whether it
// was taken.
TEST(TextConversion, IdentityRefusesWhatDoesNotFit) {
  // Four bytes hold three characters and the terminator, so "abc" just fits and "abcd", needing
  // five bytes, is refused. The refusal leaves an empty string, not a shortened name.
  char buffer[4];
  EXPECT_TRUE(IsoToLocalName("abc", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_FALSE(IsoToLocalName("abcd", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "");
  // Bytes above 127 come through unchanged here, which is what makes the conversion an identity.
  EXPECT_TRUE(LocalToIsoName("\xE9t\xE9", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "\xE9t\xE9");
  EXPECT_FALSE(LocalToIsoName(nullptr, buffer, sizeof buffer));
  EXPECT_EQ(std::strlen(LocalDirectorySeparator()), 1u);
  EXPECT_EQ(LocalDirectorySeparator()[0], DirectorySeparatorChar());
}

TEST(SystemCalls, FilesByName) {
  TempDirectory temp;
  std::string name = temp.Path("file.txt");
  std::FILE* stream = OpenStdioFile(name.c_str(), "w");
  ASSERT_NE(stream, nullptr);
  std::fputs("text", stream);
  std::fclose(stream);
  std::string moved = temp.Path("moved.txt");
  EXPECT_EQ(RenameFile(name.c_str(), moved.c_str()), 0);
  EXPECT_EQ(filetest::ReadFile(moved), "text");
  // A rename never replaces; the storage's own replacement does.
  temp.WriteFile("other.txt", "other");
  std::string other = temp.Path("other.txt");
  // The target exists, so the rename answers -1 and both files stay as they were; the next call
  // replaces the target with the same two names.
  EXPECT_EQ(RenameFile(other.c_str(), moved.c_str()), -1);
  EXPECT_EQ(filetest::ReadFile(moved), "text");
  EXPECT_EQ(HuxReplaceFile(other.c_str(), moved.c_str()), 0);
  EXPECT_EQ(filetest::ReadFile(moved), "other");
  EXPECT_FALSE(filetest::Exists(other));
  // CreateNewFile has three answers: 0 for a file it made, 1 for one that was already there, -1
  // for a failure such as a missing directory.
  EXPECT_EQ(CreateNewFile(moved.c_str()), 1);
  EXPECT_EQ(filetest::ReadFile(moved), "other");  // an existing file is never emptied
  EXPECT_EQ(RemoveFile(moved.c_str()), 0);
  // The name is free after the first removal, so removing again fails and creating answers 0
  // instead of 1.
  EXPECT_EQ(RemoveFile(moved.c_str()), -1);
  EXPECT_EQ(CreateNewFile(moved.c_str()), 0);
  EXPECT_TRUE(filetest::Exists(moved));
  EXPECT_EQ(CreateNewFile(temp.Path("no/dir/file").c_str()), -1);
  EXPECT_EQ(OpenStdioFile(temp.Path("absent").c_str(), "r"), nullptr);
}

TEST(SystemCalls, CurrentDirectory) {
  TempDirectory temp;
  // Declared after temp, so it is destroyed before temp, whose directory becomes the current one
  // during the test.
  filetest::CurrentDirectoryGuard guard;
  EXPECT_EQ(ChangeCurrentDirectory(temp.Path().c_str()), 0);
  char current[256];
  ASSERT_EQ(QueryCurrentDirectory(current, sizeof current), current);
  // Compared as directories and not as text, because one directory can be reached by several
  // paths, for example through a symbolic link.
  EXPECT_TRUE(filetest::fs::equivalent(current, temp.Path()));
  EXPECT_EQ(ChangeCurrentDirectory(temp.Path("absent").c_str()), -1);
  // Filled beforehand, so that the empty string found below must come from the refused query. The
  // path needs more than the two characters that fit.
  char tiny[3] = "xy";
  EXPECT_EQ(QueryCurrentDirectory(tiny, sizeof tiny), nullptr);
  EXPECT_STREQ(tiny, "");
}

TEST(SystemCalls, NamesLongerThanTheBuffersAreRefused) {
  TempDirectory temp;
  // Each piece is a valid name; the whole is longer than 255 characters.
  std::string directory = temp.Path(std::string(120, 'd'));
  temp.MakeDirectory(std::string(120, 'd'));
  std::string name = filetest::Join(directory, std::string(150, 'f'));
  // A name as long as the buffer is already too long, since the terminator needs a place. Here 120
  // and 150 characters and a separator make 271 even before the temporary path.
  ASSERT_GE(name.size(), HUX_SYSTEM_NAME_SIZE);
  EXPECT_EQ(OpenStdioFile(name.c_str(), "w"), nullptr);
  EXPECT_EQ(CreateNewFile(name.c_str()), -1);
  EXPECT_EQ(RenameFile(name.c_str(), temp.Path("x").c_str()), -1);
  EXPECT_EQ(RemoveFile(name.c_str()), -1);
  EXPECT_TRUE(filetest::fs::is_empty(directory));  // nothing under a shortened name
  EXPECT_EQ(ChangeCurrentDirectory(name.c_str()), -1);
}

TEST(SystemCalls, ReadEnvironment) {
  {
    // The inner block ends the guard's life before the variable is looked up again below.
    EnvironmentGuard set("VORN_TEST_VARIABLE", "value");
    const char* value = ReadEnvironment("VORN_TEST_VARIABLE");
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "value");
  }
  EXPECT_EQ(ReadEnvironment("VORN_TEST_VARIABLE"), nullptr);  // restored: not set

  // One less than the buffer size is the longest value that fits together with its terminator.
  std::string longest(HUX_SYSTEM_NAME_SIZE - 1, 'v');
  EnvironmentGuard fits("VORN_TEST_LONGEST", longest.c_str());
  ASSERT_NE(ReadEnvironment("VORN_TEST_LONGEST"), nullptr);
  EXPECT_EQ(ReadEnvironment("VORN_TEST_LONGEST"), longest);

  // One character more is answered like a variable that is not set, with a null pointer, and not
  // with a shortened value.
  std::string tooLong(HUX_SYSTEM_NAME_SIZE, 'v');
  EnvironmentGuard refused("VORN_TEST_TOO_LONG", tooLong.c_str());
  EXPECT_EQ(ReadEnvironment("VORN_TEST_TOO_LONG"), nullptr);

  // The whole value, however long.
  std::string whole;
  EXPECT_TRUE(HuxReadWholeEnvironment("VORN_TEST_TOO_LONG", whole));
  EXPECT_EQ(whole, tooLong);
  std::string veryLong(5000, 'w');
  EnvironmentGuard large("VORN_TEST_VERY_LONG", veryLong.c_str());
  EXPECT_TRUE(HuxReadWholeEnvironment("VORN_TEST_VERY_LONG", whole));
  EXPECT_EQ(whole, veryLong);
  // The string still holds 5000 characters from the call before, so this also shows that a failed
  // read empties it.
  EXPECT_FALSE(HuxReadWholeEnvironment("VORN_TEST_VARIABLE", whole));
  EXPECT_EQ(whole, "");
}

TEST(SystemCalls, TempNamesAreNewFiles) {
  char first[256];
  ASSERT_EQ(MakeSystemTempName(first, sizeof first), first);
  EXPECT_TRUE(filetest::Exists(first));
  // Without a buffer the answer points to storage the caller did not supply, so the name is copied
  // into a string before further calls.
  const char* shared = MakeSystemTempName(nullptr, 0);
  ASSERT_NE(shared, nullptr);
  std::string second = shared;
  EXPECT_NE(second, first);
  EXPECT_TRUE(filetest::Exists(second));
  // Making a name also makes the file, so whoever asks for one has to remove it.
  EXPECT_EQ(RemoveFile(first), 0);
  EXPECT_EQ(RemoveFile(second.c_str()), 0);

  char tiny[4];
  EXPECT_EQ(MakeSystemTempName(tiny, sizeof tiny), nullptr);
  EXPECT_STREQ(tiny, "");
}

// --- failures injected for tests ------------------------------------------------

TEST(FailingCall, EachWrapperFailsAndChangesNothing) {
  using Dir = const TempDirectory&;
  // Each case is one call run against fresh copies of "file" and "other", with the number of the
  // call that is to fail.
  struct Case {
    const char* name;
    int failing;  // the call that fails: 2 where the file is opened first
    std::function<bool(Dir)> call;  // whether the call under test succeeded
    bool makesNew;                  // whether it would make "new"
  } cases[] = {
      {"open", 1, [](Dir t) { return OpenStdioFile(t.Path("new").c_str(), "wb") != nullptr; }, true},
      {"create new", 1, [](Dir t) { return CreateNewFile(t.Path("new").c_str()) == 0; }, true},
      {"rename", 1,
       [](Dir t) { return RenameFile(t.Path("file").c_str(), t.Path("new").c_str()) == 0; }, true},
      {"replace", 1,
       [](Dir t) { return HuxReplaceFile(t.Path("file").c_str(), t.Path("other").c_str()) == 0; },
       false},
      {"link", 1,
       [](Dir t) { return LinkFile(t.Path("file").c_str(), t.Path("new").c_str()) == 0; }, true},
      {"remove", 1, [](Dir t) { return RemoveFile(t.Path("file").c_str()) == 0; }, false},
      {"sync", 2,
       [](Dir t) {
         // Opening is call one and the flush call two. Append mode matters: "wb" would empty
         // "other" and spoil the check of its content.
         std::FILE* stream = OpenStdioFile(t.Path("other").c_str(), "ab");
         bool synced = FlushFileToDisk(stream) == 0;
         std::fclose(stream);
         return synced;
       },
       false},
      {"close", 2,  // the stream is closed all the same
       [](Dir t) { return HuxCloseStdioFile(OpenStdioFile(t.Path("other").c_str(), "ab")) == 0; },
       false},
      {"disk file write", 2,
       [](Dir t) {
         // Opening the disk file uses up the first call, so the failure meets the write, which
         // must then also set the object's error.
         HuxDiskFile file(t.Path("other").c_str(), HUX_FILE_READ_WRITE | HUX_FILE_BINARY);
         bool written = file.WriteData("xxxxx", 5) == 5;
         EXPECT_EQ(file.error, HUX_FILE_ERROR_WRITE);
         return written;
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory temp;
    temp.WriteFile("file", "file");
    temp.WriteFile("other", "other");
    // Set after both files are written, so that the count starts with the call under test.
    HuxFailCall(c.failing);
    EXPECT_FALSE(c.call(temp));
    // Shows that the failure was the injected one and not some other error. It has to be asked
    // before HuxFailCall(0), which resets the answer.
    EXPECT_TRUE(HuxCallFailed());
    HuxFailCall(0);
    EXPECT_EQ(filetest::ReadFile(temp.Path("file")), "file");
    EXPECT_EQ(filetest::ReadFile(temp.Path("other")), "other");
    if (c.makesNew) {
      EXPECT_FALSE(filetest::Exists(temp.Path("new")));
    }
  }
}

TEST(FailingCall, OnlyTheNthCallFailsAndOnlyWhenSet) {
  TempDirectory temp;
  std::string name = temp.Path("file");
  // The wrappers share one count: create is the first call, remove the second and the next create
  // the third.
  HuxFailCall(3);
  EXPECT_EQ(CreateNewFile(name.c_str()), 0);
  EXPECT_EQ(RemoveFile(name.c_str()), 0);
  EXPECT_FALSE(HuxCallFailed());
  EXPECT_EQ(CreateNewFile(name.c_str()), -1);  // the third
  EXPECT_TRUE(HuxCallFailed());
  // The answer 0 also proves that the failed call left no file behind, for an existing one would
  // give 1.
  EXPECT_EQ(CreateNewFile(name.c_str()), 0);   // and no other
  // The flag outlasts later calls that succeed and is cleared by HuxFailCall(0).
  EXPECT_TRUE(HuxCallFailed());
  HuxFailCall(0);
  EXPECT_FALSE(HuxCallFailed());
  EXPECT_EQ(RemoveFile(name.c_str()), 0);
}
