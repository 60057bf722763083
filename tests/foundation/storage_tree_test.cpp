// The directory operations of a storage, exact names, open modes, streams in
// memory, and streams whose entry goes away while they are open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "storage_test_support.hpp"

using filetest::TempDirectory;
using storagetest::FindNames;
using storagetest::ReadStream;
using storagetest::WriteStream;

namespace {
// Opening with this mode replaces an existing stream by an empty one, so tests that must keep the
// old contents open with HUX_FILE_APPEND instead.
constexpr uint16_t createMode = HUX_FILE_READ_WRITE | HUX_FILE_CREATE;
using Names = std::vector<std::string>;
}  // namespace

// A storage in memory (never saved) with a small tree:
//   ~d (tag "D", 4) holding e (directory) and s; ~t; ~plain (no tags)
class StorageTree : public ::testing::Test {
 protected:
  // Builds the tree anew for each test. A parent has to exist before its children, and the order
  // d, t, plain is what later FindNames checks on the root expect. The assertions are fatal, so a
  // test body does not run on a half-built tree.
  void SetUp() override {
    ASSERT_EQ(storage.error, 0);
    ASSERT_EQ(storage.MakeDirectory("~d", "D", 4), 0);
    ASSERT_EQ(storage.MakeDirectory("~d~e", nullptr, 0), 0);
    ASSERT_TRUE(WriteStream(storage, "~d~s", "in d"));
    ASSERT_TRUE(WriteStream(storage, "~t", "top"));
    // A name without a leading "~" is taken from the current directory, which is still the root
    // here, so this makes "~plain".
    ASSERT_EQ(storage.MakeDirectory("plain", nullptr, 0), 0);
  }
  std::string Path() {
    char buffer[HUX_STORAGE_NAME_SIZE];
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(storage.GetCurrentDirectoryPath(buffer, sizeof buffer), 0);
    return buffer;
  }
  // Must stay declared before storage: members are constructed in declaration order, and the
  // storage takes its file path from this directory. Destruction runs in reverse, so the storage
  // goes first.
  TempDirectory temp;
  HuxStorage storage{temp.Path("tree.vrn").c_str(), HUX_STORAGE_CREATE};
};

TEST_F(StorageTree, ChangeDirectoryChecksPathAndTags) {
  EXPECT_EQ(Path(), "~");
  // The rows run in order and share one current directory: "e" only resolves because the row
  // before it left "~d" current. A null stringID and a 0 numberID check nothing. In "~d~.~e~.."
  // the walk goes to d, stays, enters e and returns to d, so the tag "D" is compared with d, the
  // directory finally reached.
  struct Case {
    const char* path;
    const char* stringID;
    int16_t numberID;
    int32_t answer;
    int32_t error;
    const char* after;
  } cases[] = {
      {"d", nullptr, 0, 0, 0, "~d"},
      {"e", nullptr, 0, 0, 0, "~d~e"},
      {"..", nullptr, 0, 0, 0, "~d"},
      {"~", nullptr, 0, 0, 0, "~"},
      {"d", "D", 4, 0, 0, "~d"},
      {"~d~.~e~..", "D", 0, 0, 0, "~d"},
      {"~d", "other", 0, -1, HUX_FILE_ERROR_TAG_MISMATCH, "~d"},
      {"~d", nullptr, 5, -1, HUX_FILE_ERROR_TAG_MISMATCH, "~d"},
      {"~plain", "any", 0, -1, HUX_FILE_ERROR_TAG_MISMATCH, "~d"},  // no stringID differs
      {"~missing", nullptr, 0, -1, HUX_FILE_ERROR_NOT_FOUND, "~d"},
      {"~..", nullptr, 0, -1, HUX_FILE_ERROR_NOT_FOUND, "~d"},
      {"~d~e~s", nullptr, 0, -1, HUX_FILE_ERROR_NOT_FOUND, "~d"},
      {"~plain", nullptr, 0, 0, 0, "~plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared before each row so that an error left by a failing row cannot be taken for the
    // result of the next one.
    storage.error = 0;
    EXPECT_EQ(storage.ChangeDirectory(c.path, c.stringID, c.numberID), c.answer);
    EXPECT_EQ(storage.error, c.error);
    // A refused change must leave the current directory alone, which is why the failing rows all
    // still expect "~d".
    EXPECT_EQ(Path(), c.after);
  }
}

TEST_F(StorageTree, CurrentPathThatDoesNotFitIsRefused) {
  ASSERT_EQ(storage.ChangeDirectory("~d~e", nullptr, 0), 0);
  // Filled beforehand, so that the empty string checked below shows the refused call cleared the
  // buffer instead of leaving it untouched.
  char small[4] = "zzz";
  EXPECT_EQ(storage.GetCurrentDirectoryPath(small, sizeof small), -1);  // "~d~e" needs 5
  EXPECT_STREQ(small, "");
  // Exactly four characters and the terminator, the smallest buffer that is accepted.
  char fits[5];
  EXPECT_EQ(storage.GetCurrentDirectoryPath(fits, sizeof fits), 0);
  EXPECT_STREQ(fits, "~d~e");
}

TEST_F(StorageTree, MakeDirectoryRules) {
  EXPECT_EQ(storage.MakeDirectory("d", nullptr, 0), -1);         // exists
  EXPECT_EQ(storage.MakeDirectory("t", nullptr, 0), -1);         // a stream of that name
  // Only the last name of a path is created; missing parents are not made on the way.
  EXPECT_EQ(storage.MakeDirectory("~x~y", nullptr, 0), -1);      // parent missing
  EXPECT_EQ(storage.MakeDirectory("~d~e~f", "F", 9), 0);
  HuxDirectoryElement* f = storage.ResolvePath("~d~e~f");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->IsDirectory());
  EXPECT_STREQ(f->stringID, "F");
  EXPECT_EQ(f->numberID, 9);
  // The new f lies under e and so does not show here: the pattern lists the direct children of d
  // only.
  EXPECT_EQ(Names({"e", "s"}), FindNames(storage, "~d~*"));  // children keep their order
  EXPECT_EQ(storage.MakeDirectory("~d~z", nullptr, 0), 0);
  EXPECT_EQ(Names({"e", "s", "z"}), FindNames(storage, "~d~*"));
}

TEST_F(StorageTree, NewNamesMustBeSingleNonEmptyNames) {
  struct Case {
    const char* path;
  } cases[] = {{""}, {"~"}, {"d~"}, {"~d~"}, {"."}, {".."}, {"~d~.."}};
  // A path ending in "~" has an empty last name, "~" alone names the root, and "." and ".."
  // already have a meaning in paths. None of them can name a new entry, whichever call would
  // create it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(storage.MakeDirectory(c.path, nullptr, 0), -1);
    EXPECT_EQ(storage.OpenObject(c.path, createMode, nullptr, 0), nullptr);
    // Append also makes a missing stream, so it needs the same check on names as create.
    EXPECT_EQ(storage.OpenObject(c.path, HUX_FILE_READ_WRITE | HUX_FILE_APPEND, nullptr, 0),
              nullptr);
    EXPECT_EQ(storage.RenameObject("~t", c.path, nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  }
  // The source of the seven refused renames is still in place with its contents.
  EXPECT_EQ(ReadStream(storage, "~t"), "top");
  // Saved and read again, the tree is whole.
  ASSERT_EQ(storage.Save(0), 0);
  HuxStorage again(temp.Path("tree.vrn").c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(again.error, 0);
  EXPECT_EQ(Names({"d", "t", "plain"}), FindNames(again, "*"));
  EXPECT_EQ(Names({"e", "s"}), FindNames(again, "~d~*"));
}

TEST_F(StorageTree, NamesMatchExactlyAndWildcardsReachNothingElse) {
  ASSERT_TRUE(WriteStream(storage, "~ab", "ab"));
  // "*" and "?" are legal characters in a stored name. The entry "ab" was made first, so a lookup
  // that treated "~a*" as a pattern would meet it before the entry really called "a*".
  ASSERT_TRUE(WriteStream(storage, "~a*", "star"));
  ASSERT_TRUE(WriteStream(storage, "~a?", "question"));
  EXPECT_EQ(ReadStream(storage, "~a*"), "star");
  EXPECT_EQ(ReadStream(storage, "~a?"), "question");
  EXPECT_EQ(ReadStream(storage, "~*"), std::nullopt);
  // As a pattern this would match "t"; as an exact name it matches nothing.
  EXPECT_EQ(ReadStream(storage, "~?"), std::nullopt);
  EXPECT_EQ(ReadStream(storage, "~d~?"), std::nullopt);
  EXPECT_EQ(storage.ChangeDirectory("*", nullptr, 0), -1);
  EXPECT_EQ(storage.ChangeDirectory("?", nullptr, 0), -1);
  EXPECT_EQ(ReadStream(storage, "~*~s"), std::nullopt);  // not "d" through a pattern
  EXPECT_EQ(storage.RemoveObject("~?"), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveObject("~t*"), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveDirectory("~p*", true), -1);
  EXPECT_EQ(storage.RenameObject("~a*", "~renamed", nullptr, 0), 0);
  EXPECT_EQ(ReadStream(storage, "~ab"), "ab");
  EXPECT_EQ(ReadStream(storage, "~renamed"), "star");
  // The target name is taken, so the rename is refused and the source stays, which the removal in
  // the next step relies on.
  EXPECT_EQ(storage.RenameObject("~a?", "~ab", nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveObject("~a?"), 0);
  EXPECT_EQ(ReadStream(storage, "~ab"), "ab");
  // In a find pattern, the last name is a pattern.
  EXPECT_EQ(Names({"ab"}), FindNames(storage, "~a*"));
}

TEST_F(StorageTree, PathsLongerThan255AreRefusedNotCut) {
  std::string dir(200, 'x');
  ASSERT_EQ(storage.MakeDirectory(dir.c_str(), nullptr, 0), 0);
  // The two separators and the 200 x take 202 characters, which leaves 53 y to reach exactly 255.
  std::string fits = "~" + dir + "~" + std::string(255 - 202, 'y');
  ASSERT_EQ(fits.size(), 255u);
  EXPECT_TRUE(WriteStream(storage, fits, "fits"));
  EXPECT_EQ(ReadStream(storage, fits), "fits");
  // At 256 characters, cutting this path to 255 would give the path in fits. The calls below would
  // then overwrite, read or remove that stream instead of failing.
  std::string tooLong = fits + "z";
  EXPECT_FALSE(WriteStream(storage, tooLong, "cut"));
  EXPECT_EQ(ReadStream(storage, tooLong), std::nullopt);
  EXPECT_EQ(storage.MakeDirectory(tooLong.c_str(), nullptr, 0), -1);
  EXPECT_EQ(storage.ChangeDirectory(tooLong.c_str(), nullptr, 0), -1);
  EXPECT_EQ(storage.RenameObject(fits.c_str(), tooLong.c_str(), nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveObject(tooLong.c_str()), HUX_FILE_ERROR_NOT_FOUND);
  // One child shows that the refused calls neither added an entry nor removed the one that fits.
  EXPECT_EQ(FindNames(storage, ("~" + dir + "~*").c_str()).size(), 1u);
}

TEST_F(StorageTree, NestingStopsAtTheDepthThatCanBeReadBack) {
  // Each round makes a directory and enters it, so the loop ends one level above the deepest. If
  // the maximum were 4, the current directory would now be "~n~n~n" and the next entry would lie
  // on level 4.
  for (int i = 0; i < HUX_STORAGE_MAXIMUM_DEPTH - 1; ++i) {
    ASSERT_EQ(storage.MakeDirectory("n", nullptr, 0), 0) << i;
    ASSERT_EQ(storage.ChangeDirectory("n", nullptr, 0), 0);
  }
  EXPECT_EQ(storage.MakeDirectory("n", nullptr, 0), 0);      // the deepest level
  EXPECT_TRUE(WriteStream(storage, "last", "deep"));         // the deepest level as well
  EXPECT_EQ(storage.ChangeDirectory("n", nullptr, 0), 0);
  EXPECT_EQ(storage.MakeDirectory("n", nullptr, 0), -1);     // one below it
  // Streams count as a level too, so the limit holds for them as well as for directories.
  EXPECT_EQ(storage.OpenObject("s", createMode, nullptr, 0), nullptr);
  ASSERT_EQ(storage.ChangeDirectory("~", nullptr, 0), 0);
  EXPECT_EQ(storage.RenameObject("~d", "~n~d", nullptr, 0), 0);  // d has one level below it
  // Into the level above the deepest, d's child would land one below it.
  std::string deep = "n";
  // The string starts with one name and gains the maximum minus two, which gives the maximum minus
  // one. With a maximum of 4 it is "n~n~n": d itself would fit below it on level 4, but its
  // children e and s would land on level 5.
  for (int i = 1; i < HUX_STORAGE_MAXIMUM_DEPTH - 1; ++i) deep += "~n";
  ASSERT_NE(storage.ResolvePath(deep.c_str()), nullptr);
  EXPECT_EQ(storage.RenameObject("~n~d", (deep + "~d").c_str(), nullptr, 0),
            HUX_FILE_ERROR_NOT_FOUND);
  // Reading the saved file back shows that a tree using the full depth can still be loaded.
  ASSERT_EQ(storage.Save(0), 0);
  HuxStorage again(temp.Path("tree.vrn").c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(again.error, 0);
}

TEST_F(StorageTree, RemoveDirectoryRules) {
  // Makes the deepest directory current, so that both it and its parent d are protected in the
  // calls that follow, even when removal of the whole subtree is asked for.
  ASSERT_EQ(storage.ChangeDirectory("~d~e", nullptr, 0), 0);
  EXPECT_EQ(storage.RemoveDirectory("~d~e", false), -1);    // current
  EXPECT_EQ(storage.RemoveDirectory("~d~e", true), -1);     // current
  EXPECT_EQ(storage.RemoveDirectory("~d", true), -1);       // holds current
  EXPECT_EQ(storage.RemoveDirectory("~", true), -1);        // the root
  EXPECT_EQ(storage.RemoveDirectory("~missing", true), -1);
  // Moving back to the root lifts that protection; without this step the removal of "~d" at the
  // end would be refused.
  ASSERT_EQ(storage.ChangeDirectory("~", nullptr, 0), 0);
  EXPECT_EQ(storage.RemoveDirectory("~d", false), -1);      // has children
  EXPECT_EQ(storage.RemoveDirectory("~plain", false), 0);
  EXPECT_EQ(storage.RemoveDirectory("~d", true), 0);
  EXPECT_EQ(storage.ResolvePath("~d"), nullptr);
  EXPECT_EQ(Names({"t"}), FindNames(storage, "*"));
}

TEST_F(StorageTree, FindWithPatternsAndTags) {
  ASSERT_TRUE(WriteStream(storage, "~d~s2", "x"));
  HuxFile* tagged = storage.OpenObject("~d~tagged", createMode, "T", 3);
  ASSERT_NE(tagged, nullptr);
  storage.CloseObject(tagged);
  EXPECT_EQ(Names({"e", "s", "s2", "tagged"}), FindNames(storage, "~d~*"));
  EXPECT_EQ(Names({"s", "s2"}), FindNames(storage, "~d~s*"));
  // "?" stands for exactly one character, so "s2" and "tagged" drop out.
  EXPECT_EQ(Names({"e", "s"}), FindNames(storage, "~d~?"));
  EXPECT_EQ(Names({"tagged"}), FindNames(storage, "~d~*", "T", 0));
  EXPECT_EQ(Names({"tagged"}), FindNames(storage, "~d~*", nullptr, 3));
  // Both tags must match when both are given: "T" fits, but the entry has number 3.
  EXPECT_EQ(Names(), FindNames(storage, "~d~*", "T", 4));
  EXPECT_EQ(Names({"d", "t", "plain"}), FindNames(storage, "*"));
  EXPECT_EQ(Names({"d"}), FindNames(storage, "*", "D", 0));

  HuxFindStruct record;
  ASSERT_EQ(storage.FindFirstEntry(&record, "~d~s", nullptr, 0), 0);
  EXPECT_STREQ(record.name, "s");
  EXPECT_EQ(record.length, 4);
  EXPECT_EQ(record.flags, 0);
  // The record keeps a pointer to the matched entry itself, and a following find continues from
  // there.
  EXPECT_EQ(record.search, storage.ResolvePath("~d~s"));
  ASSERT_EQ(storage.FindFirstEntry(&record, "~d", nullptr, 0), 0);
  EXPECT_STREQ(record.stringID, "D");
  EXPECT_EQ(record.numberID, 4);
  EXPECT_EQ(record.flags, HuxFindStruct::directoryFlag);

  // The return value is -1 both for a directory that does not exist and for a pattern without a
  // match; only the error field tells them apart. It is cleared before each call because a search
  // without a match leaves it as it was.
  storage.error = 0;
  EXPECT_EQ(storage.FindFirstEntry(&record, "~missing~*", nullptr, 0), -1);
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_READ);
  storage.error = 0;
  EXPECT_EQ(storage.FindFirstEntry(&record, "~d~none*", nullptr, 0), -1);
  EXPECT_EQ(storage.error, 0);
  ASSERT_EQ(storage.FindFirstEntry(&record, "~d~*", nullptr, 0), 0);
  // The record stands on an entry of "~d", and the search cannot be continued in the root with it.
  EXPECT_EQ(storage.FindNextEntry(&record, "~*", nullptr, 0), -1);  // another directory
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(storage.EndFind(&record), 0);
}

TEST_F(StorageTree, FindNextAfterTheEntryWasRemovedIsRefused) {
  HuxFindStruct record;
  ASSERT_EQ(storage.FindFirstEntry(&record, "~d~s", nullptr, 0), 0);
  // Takes away the entry the record points to. The next find has to notice this rather than follow
  // the stale pointer, and it also clears the name in the record.
  ASSERT_EQ(storage.RemoveObject("~d~s"), 0);
  storage.error = 0;
  EXPECT_EQ(storage.FindNextEntry(&record, "~d~*", nullptr, 0), -1);
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_READ);
  EXPECT_EQ(record.name, nullptr);
  ASSERT_EQ(storage.FindFirstEntry(&record, "~d~e", nullptr, 0), 0);
  // Here the entry goes away indirectly, as part of the subtree of d.
  ASSERT_EQ(storage.RemoveDirectory("~d", true), 0);
  EXPECT_EQ(storage.FindNextEntry(&record, "~d~*", nullptr, 0), -1);
}

TEST_F(StorageTree, RenameMovesBetweenDirectoriesWithTheSubtree) {
  EXPECT_EQ(storage.RenameObject("~d", "~plain~moved", "M", 8), 0);
  // This pointer is used again after the renames below, which works because renaming an entry to
  // its own path changes the tags of the same element instead of making a new one.
  HuxDirectoryElement* moved = storage.ResolvePath("~plain~moved");
  ASSERT_NE(moved, nullptr);
  EXPECT_STREQ(moved->stringID, "M");
  EXPECT_EQ(moved->numberID, 8);
  EXPECT_EQ(ReadStream(storage, "~plain~moved~s"), "in d");
  EXPECT_EQ(storage.ResolvePath("~d"), nullptr);
  // Appended at the end of the new parent's children.
  EXPECT_EQ(storage.RenameObject("~t", "~plain~a", nullptr, 0), 0);
  EXPECT_EQ(Names({"moved", "a"}), FindNames(storage, "~plain~*"));
  // To itself: only the tags change; a null stringID and a 0 keep them.
  EXPECT_EQ(storage.RenameObject("~plain~moved", "~plain~moved", nullptr, 0), 0);
  EXPECT_STREQ(moved->stringID, "M");
  EXPECT_EQ(storage.RenameObject("~plain~moved", "~plain~moved", "N", 0), 0);
  EXPECT_STREQ(moved->stringID, "N");
  EXPECT_EQ(Names({"moved", "a"}), FindNames(storage, "~plain~*"));
  // A name held by another entry is not overwritten.
  EXPECT_EQ(storage.RenameObject("~plain~moved", "~plain~a", nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RenameObject("~missing", "~b", nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RenameObject("~plain~a", "~none~b", nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  // Not into its own subtree.
  EXPECT_EQ(storage.RenameObject("~plain", "~plain~moved~e~p", nullptr, 0),
            HUX_FILE_ERROR_NOT_FOUND);
  // The direct child is the shortest form of the same cycle: plain would become its own parent and
  // the subtree would lose its link to the root.
  EXPECT_EQ(storage.RenameObject("~plain", "~plain~p", nullptr, 0), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_NE(storage.ResolvePath("~plain~moved~e"), nullptr);
}

TEST_F(StorageTree, RemoveObjectRemovesStreamsOnly) {
  EXPECT_EQ(storage.RemoveObject("~d~e"), HUX_FILE_ERROR_NOT_FOUND);  // a directory
  EXPECT_EQ(storage.RemoveObject("~d~none"), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveObject("~none~s"), HUX_FILE_ERROR_NOT_FOUND);
  EXPECT_EQ(storage.RemoveObject("~d~s"), 0);
  EXPECT_EQ(ReadStream(storage, "~d~s"), std::nullopt);
  ASSERT_EQ(storage.ChangeDirectory("~d", nullptr, 0), 0);
  // A path with a leading "~" starts at the root, so this works although "~d" is current.
  EXPECT_EQ(storage.RemoveObject("~t"), 0);
  EXPECT_EQ(Names({"d", "plain"}), FindNames(storage, "~*"));
}

TEST_F(StorageTree, OpenModes) {
  // Read only: a missing stream is not made; a directory is no stream.
  EXPECT_EQ(storage.OpenObject("~d~none", HUX_FILE_READ, nullptr, 0), nullptr);
  EXPECT_EQ(storage.OpenObject("~d~e", HUX_FILE_READ, nullptr, 0), nullptr);
  EXPECT_EQ(storage.OpenObject("~d~e", createMode, nullptr, 0), nullptr);
  EXPECT_EQ(storage.OpenObject("~d~missing~s", createMode, nullptr, 0), nullptr);
  // Tags select the entry to open.
  EXPECT_EQ(storage.OpenObject("~d~s", HUX_FILE_READ, "tag", 0), nullptr);
  // Append makes a missing stream and keeps an existing one.
  ASSERT_TRUE(WriteStream(storage, "~d~made", "m", HUX_FILE_READ_WRITE | HUX_FILE_APPEND));
  HuxFile* file = storage.OpenObject("~d~s", HUX_FILE_READ_WRITE | HUX_FILE_APPEND, nullptr, 0);
  ASSERT_NE(file, nullptr);
  // The four bytes of "in d" are still there.
  EXPECT_EQ(file->GetLength(), 4);
  storage.CloseObject(file);
  // Create replaces the entry: empty, and now last among the children.
  file = storage.OpenObject("~d~s", createMode, nullptr, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetLength(), 0);
  EXPECT_EQ(storage.CloseObject(file), 0);
  EXPECT_EQ(ReadStream(storage, "~d~s"), "");
  // "made" was added after the first s, yet comes before it now, because replacing s took the old
  // entry out and appended a new one.
  EXPECT_EQ(Names({"e", "made", "s"}), FindNames(storage, "~d~*"));
}

TEST_F(StorageTree, StreamWorksInMemory) {
  // The cast reaches capacity and modified, which are members of HuxStorageFile.
  auto* file = static_cast<HuxStorageFile*>(storage.OpenObject("~m", createMode, nullptr, 0));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->capacity, HuxStorageFile::initialCapacity);
  // A write of no bytes must not mark the stream as changed.
  EXPECT_EQ(file->WriteData("x", 0), 0);
  EXPECT_EQ(file->modified, 0);
  std::string block(100, 'b');
  EXPECT_EQ(file->WriteData(block.data(), 100), 100);
  EXPECT_EQ(file->capacity, 120);
  EXPECT_EQ(file->modified, 1);
  EXPECT_EQ(file->Write(int32_t{0x01020304}), 4);
  // Text is stored as a 16-bit length and the characters without a terminator, so "abc" takes 2 +
  // 3 = 5 bytes.
  EXPECT_EQ(file->Write("abc"), 5);
  // 100 bytes of the block, 4 of the integer and 5 of the text.
  EXPECT_EQ(file->GetLength(), 109);
  // Origin 1 counts from the current position. 109 - 200 lies before the start, so the position is
  // held at 0 and the call still succeeds.
  EXPECT_EQ(file->Seek(-200, 1), 0);
  EXPECT_EQ(file->Tell(), 0);
  // Origin 2 counts from the end; going 50 beyond it stops at 109 and does not lengthen the
  // stream.
  EXPECT_EQ(file->Seek(50, 2), 0);
  EXPECT_EQ(file->Tell(), 109);
  // An unknown origin is an error, unlike a position out of range.
  EXPECT_EQ(file->Seek(0, 7), -1);
  EXPECT_EQ(file->Seek(100, 0), 0);
  int32_t value = 0;
  EXPECT_EQ(file->Read(value), 4);
  EXPECT_EQ(value, 0x01020304);
  char text[8];
  // The result counts the stored bytes including the length, while the buffer receives a
  // terminated string.
  EXPECT_EQ(file->Read(text, sizeof text), 5);
  EXPECT_STREQ(text, "abc");
  char rest[4];
  // The position is at the end, so nothing is read and 0 is returned, not an error.
  EXPECT_EQ(file->ReadData(rest, sizeof rest), 0);
  // Overwriting inside keeps the length.
  EXPECT_EQ(file->Seek(0, 0), 0);
  EXPECT_EQ(file->WriteData("B", 1), 1);
  EXPECT_EQ(file->GetLength(), 109);
  EXPECT_EQ(storage.CloseObject(file), 0);
  std::optional<std::string> back = ReadStream(storage, "~m");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), 109u);
  EXPECT_EQ(back->substr(0, 3), "Bbb");
  // The text starts at 100 + 4 = 104. The literal is split because a, b and c are hex digits and
  // would otherwise join the escape, and the size is given because the zero byte would end the
  // string early.
  EXPECT_EQ(back->substr(104), std::string("\x03\x00" "abc", 5));
}

TEST_F(StorageTree, CloseObjectRefusesWhatIsNotItsOwn) {
  HuxStorage other(temp.Path("other.vrn").c_str(), HUX_STORAGE_CREATE);
  HuxFile* foreign = other.OpenObject("x", createMode, nullptr, 0);
  ASSERT_NE(foreign, nullptr);
  // The refused close leaves the stream open and usable, so its real owner can still close it
  // below.
  EXPECT_EQ(storage.CloseObject(foreign), -1);
  EXPECT_EQ(storage.CloseObject(nullptr), -1);
  EXPECT_EQ(other.CloseObject(foreign), 0);
}

// Streams whose entry goes away while they are open write nothing when they
// are closed, and never touch freed memory (the native build runs this under
// AddressSanitizer).
TEST_F(StorageTree, StreamsOfRemovedEntriesAreCutOff) {
  // The order of the rows matters: the second one removes all of "~d", so the row that needs
  // "~d~s" has to come first.
  struct Case {
    const char* name;
    const char* path;
    std::function<void(HuxStorage&)> remove;
  } cases[] = {
      {"RemoveObject", "~d~s", [](HuxStorage& s) { EXPECT_EQ(s.RemoveObject("~d~s"), 0); }},
      {"RemoveDirectory", "~d~e~x",
       [](HuxStorage& s) { EXPECT_EQ(s.RemoveDirectory("~d", true), 0); }},
      {"replaced by create", "~t",
       [](HuxStorage& s) {
         // Creating over a stream that is still open replaces its entry, so the handle opened
         // earlier is cut off just as if the entry had been removed.
         HuxFile* again = s.OpenObject("~t", createMode, nullptr, 0);
         ASSERT_NE(again, nullptr);
         again->WriteData("new", 3);
         EXPECT_EQ(s.CloseObject(again), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HuxFile* open = storage.OpenObject(c.path, createMode, nullptr, 0);
    ASSERT_NE(open, nullptr);
    open->WriteData("old", 3);
    c.remove(storage);
    EXPECT_EQ(open->WriteData("more", 4), 4);  // its own buffer: still fine
    storage.error = 0;
    // The failed close is how the caller learns that the written data went nowhere.
    EXPECT_EQ(storage.CloseObject(open), -1);
    EXPECT_EQ(storage.error, HUX_FILE_ERROR_NOT_FOUND);
  }
  // Neither "old" nor "more" from the cut-off stream reached the entry that took its place.
  EXPECT_EQ(ReadStream(storage, "~t"), "new");
}

TEST(StorageStreams, StreamOutlivingItsStorageIsSafeToDelete) {
  TempDirectory temp;
  // Declared outside the block so that the pointer outlives the storage, which is destroyed at the
  // closing brace with the stream still open.
  HuxFile* open;
  {
    HuxStorage storage(temp.Path("s.vrn").c_str(), HUX_STORAGE_CREATE);
    open = storage.OpenObject("s", createMode, nullptr, 0);
    ASSERT_NE(open, nullptr);
    open->WriteData("x", 1);
  }
  // The destructor of the storage clears the link to the entry, so deleting the stream does not
  // reach into the destroyed tree.
  EXPECT_EQ(static_cast<HuxStorageFile*>(open)->entry, nullptr);
  // The storage that would close the stream is gone, so the test frees it directly.
  delete open;
}
