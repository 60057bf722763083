// The storage data file: its exact bytes, versions, the temporary file,
// saving with backups, and saves that fail without touching the old file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "storage_test_support.hpp"

using filetest::Exists;
using filetest::ReadFile;
using filetest::TempDirectory;
using storagetest::ReadStream;
using storagetest::TempFilesIn;
using storagetest::VrnBuilder;
using storagetest::WriteStream;
namespace fs = filetest::fs;

namespace {
// HUX_STORAGE_WRITABLE alone needs an existing file; with HUX_STORAGE_CREATE the storage starts
// empty instead.
constexpr int16_t createFlags = HUX_STORAGE_WRITABLE | HUX_STORAGE_CREATE;

// Spells bytes as hex pairs so that a mismatch prints readably. The loop variable is unsigned
// because a negative char would index before the digit table; 0xAF becomes "AF ".
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 15];
    text += ' ';
  }
  return text;
}

// The 72 bytes before any data: 64 of signature, the major and minor version at 64 and 65, the
// magic number at 66 and the tree offset at 68.
std::string Header(int32_t treeOffset) { return VrnBuilder().Header(treeOffset).bytes; }
}  // namespace

// Gives each test a directory of its own. As a member of the fixture it outlives every storage
// declared in a test body, so their files can still be removed when they are destroyed.
class StorageFile : public ::testing::Test {
 protected:
  std::string Doc(const std::string& name = "doc.vrn") const { return temp.Path(name); }
  TempDirectory temp;
};

TEST_F(StorageFile, EmptySavedStorageIs91Bytes) {
  {
    HuxStorage storage(Doc().c_str(), createFlags);
    ASSERT_EQ(storage.error, 0);
    EXPECT_EQ(storage.version, 0x0500);
    EXPECT_STREQ(storage.stringID, "doc.vrn");
    EXPECT_EQ(storage.Save(0), 0);
  }
  // With no stream data the tree starts right after the header, at 72. The root record takes 17
  // bytes: name length and "~" 3, empty stringID and number 4, offset -1 4, length 0 4, directory
  // mark 2. The end word adds 2, and 72 + 19 is 91.
  std::string expected = Header(72);
  // Pieces with zero bytes are built with an explicit length, since a plain literal would end at
  // its first zero.
  expected += std::string("\x01\x00~", 3) + std::string(4, '\0') + "\xFF\xFF\xFF\xFF" +
              std::string(4, '\0') + std::string("\x01\x00", 2) + std::string(2, '\0');
  std::string bytes = ReadFile(Doc());
  ASSERT_EQ(bytes.size(), 91u);
  EXPECT_EQ(Hex(bytes), Hex(expected));
}

// A signature set on the storage is what every later save writes first;
// the file reads back as any other, and null gives the framework's back.
TEST_F(StorageFile, SetSignatureIsWrittenByEverySaveAndReadsBack) {
  uint8_t stamp[HUX_STORAGE_SIGNATURE_SIZE] = {};
  // Copies the 12 characters and the 0x1A but not the literal's closing zero; the rest of the
  // array is zero already.
  std::memcpy(stamp, "Made by hand\x1A", 13);
  // Built with the full size, so the zeros that fill up the signature are compared too.
  const std::string own(reinterpret_cast<const char*>(stamp), sizeof stamp);
  {
    HuxStorage storage(Doc().c_str(), createFlags);
    WriteStream(storage, "s", "hello");
    storage.SetSignature(&stamp);
    ASSERT_EQ(storage.Save(0), 0);
    EXPECT_EQ(ReadFile(Doc()).substr(0, 64), own);
    // A successful SaveAs also moves the storage to the new name. The later Save therefore
    // rewrites other.vrn, and doc.vrn keeps the stamped signature.
    ASSERT_EQ(storage.SaveAs(Doc("other.vrn").c_str(), 0), 0);
    EXPECT_EQ(ReadFile(Doc("other.vrn")).substr(0, 64), own);
    storage.SetSignature(nullptr);
    ASSERT_EQ(storage.Save(0), 0);
    EXPECT_EQ(ReadFile(Doc("other.vrn")).substr(0, 64), Header(0).substr(0, 64));
  }
  // Opens the file that still carries the stamp, which shows that the signature plays no part in
  // accepting a file.
  HuxStorage reopened(Doc().c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(reopened.error, 0);
  EXPECT_EQ(ReadStream(reopened, "s"), "hello");
}

TEST_F(StorageFile, DataInPreOrderThenTheTreeByteForByte) {
  {
    HuxStorage storage(Doc().c_str(), createFlags);
    ASSERT_EQ(storage.MakeDirectory("d", "tag", 7), 0);
    ASSERT_TRUE(WriteStream(storage, "~d~s", "abc"));
    ASSERT_TRUE(WriteStream(storage, "e", "xy"));
    ASSERT_EQ(storage.Save(0), 0);
  }
  // Stream data comes first, in the order the tree is walked: "abc" from inside "d" at 72, then
  // "xy" at 72 + 3 = 75. The tree follows at 72 + 5 = 77.
  VrnBuilder b;
  b.Header(77).Raw("abcxy");
  b.Record("~", "", 0, -1, 0, 1);
  b.Record("d", "tag", 7, -1, 0, 1);
  // A stream has a list of children too, though an empty one, so its record is closed by an end
  // word of its own.
  b.Record("s", "", 0, 72, 3, 0).End();
  b.End();
  b.Record("e", "", 0, 75, 2, 0).End();
  b.End();
  EXPECT_EQ(Hex(ReadFile(Doc())), Hex(b.bytes));
}

TEST_F(StorageFile, SavedStreamsReadBackAtTheirPaths) {
  {
    HuxStorage storage(Doc().c_str(), createFlags);
    ASSERT_EQ(storage.MakeDirectory("~a", "A", 1), 0);
    ASSERT_EQ(storage.MakeDirectory("~a~b", nullptr, 0), 0);
    ASSERT_TRUE(WriteStream(storage, "~a~b~deep", "deep bytes"));
    ASSERT_TRUE(WriteStream(storage, "~top", "top bytes"));
    ASSERT_TRUE(WriteStream(storage, "~empty", ""));
    ASSERT_EQ(storage.Save(0), 0);
    // After the save the entries read from the new data file.
    EXPECT_EQ(ReadStream(storage, "~a~b~deep"), "deep bytes");
  }
  HuxStorage again(Doc().c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(again.error, 0);
  EXPECT_EQ(ReadStream(again, "~a~b~deep"), "deep bytes");
  EXPECT_EQ(ReadStream(again, "~top"), "top bytes");
  EXPECT_EQ(ReadStream(again, "~empty"), "");
  // The stream lies one level deeper, in "b". A missing stream answers nullopt, which keeps it
  // apart from the empty stream above.
  EXPECT_EQ(ReadStream(again, "~a~deep"), std::nullopt);
  EXPECT_EQ(again.ChangeDirectory("~a", "A", 1), 0);
  // Without a leading "~" the path starts at the current directory, which the line above moved to
  // "~a".
  EXPECT_EQ(ReadStream(again, "b~deep"), "deep bytes");
}

TEST_F(StorageFile, VersionsAndMagicNumber) {
  // Major version 5 and anything above it is accepted whatever the minor; below 5 the file is
  // refused even when the magic number is right. 0xAF05 is 1455 (0x05AF) with its two bytes
  // swapped.
  struct Case {
    uint8_t major;
    uint8_t minor;
    uint16_t magic;
    int32_t error;
  } cases[] = {
      {5, 0, 1455, 0}, {6, 3, 1455, 0}, {255, 0, 1455, 0},
      {4, 0, 1455, HUX_FILE_ERROR_VERSION}, {0, 9, 1455, HUX_FILE_ERROR_VERSION},
      {5, 0, 1454, HUX_FILE_ERROR_VERSION}, {5, 0, 0xAF05, HUX_FILE_ERROR_VERSION},
  };
  for (const auto& c : cases) {
    std::string bytes = storagetest::SmallFile();
    bytes[64] = static_cast<char>(c.major);
    bytes[65] = static_cast<char>(c.minor);
    // The magic number is stored low byte first.
    bytes[66] = static_cast<char>(c.magic & 0xFF);
    bytes[67] = static_cast<char>(c.magic >> 8);
    temp.WriteFile("v.vrn", bytes);
    HuxStorage storage(Doc("v.vrn").c_str(), HUX_STORAGE_READ);
    SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + " magic " +
                 std::to_string(c.magic));
    EXPECT_EQ(storage.error, c.error);
    if (c.error == 0) {
      // The version is held in 16 signed bits, so 255.0 reads as -256. It must still be accepted,
      // which a signed comparison with 0x0500 would not do.
      EXPECT_EQ(storage.version, static_cast<int16_t>((c.major << 8) | c.minor));
      EXPECT_EQ(ReadStream(storage, "~d~s"), "hello");
    } else {
      // A refused file still leaves a root to look at, but with nothing below it.
      EXPECT_EQ(storage.root->children.first, nullptr);
    }
  }
}

TEST_F(StorageFile, StreamsLiveInTheTemporaryFileUntilSaved) {
  temp.WriteFile("doc.vrn", storagetest::SmallFile());
  {
    HuxStorage storage(Doc().c_str(), HUX_STORAGE_WRITABLE);
    ASSERT_EQ(storage.error, 0);
    ASSERT_NE(storage.tempFile, nullptr);
    std::string tempPath = storage.tempName;
    // The temporary file is made in the directory of the document, as soon as a writable storage
    // opens.
    EXPECT_EQ(TempFilesIn(temp.Path()), std::vector<std::string>{"VTMP0.$$$"});
    ASSERT_TRUE(WriteStream(storage, "~d~new", "written"));
    ASSERT_TRUE(WriteStream(storage, "~d~s", "replaced"));
    EXPECT_EQ(ReadStream(storage, "~d~new"), "written");
    EXPECT_EQ(ReadStream(storage, "~d~s"), "replaced");
    // Opened for update, the stream holds its bytes; the changed stream is
    // appended and the old bytes stay unreferenced.
    ASSERT_TRUE(WriteStream(storage, "~d~new", "again", HUX_FILE_READ_WRITE));
    // "again" covers the first five of the seven bytes of "written" and the last two, "en",
    // remain.
    EXPECT_EQ(ReadStream(storage, "~d~new"), "againen");
    // Nothing is reused within the file: 7 bytes of "written", 8 of "replaced", then 7 for the new
    // state of the first stream.
    EXPECT_EQ(ReadFile(tempPath), "writtenreplacedagainen");
    EXPECT_EQ(ReadFile(Doc()), storagetest::SmallFile());
  }
  // Destroyed without Save: the data file as it was, no temporary file.
  EXPECT_EQ(ReadFile(Doc()), storagetest::SmallFile());
  EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
}

TEST_F(StorageFile, SaveEmptiesTheTemporaryFileAndKeepsWorking) {
  HuxStorage storage(Doc().c_str(), createFlags);
  ASSERT_TRUE(WriteStream(storage, "one", "1111"));
  ASSERT_EQ(storage.Save(0), 0);
  // The save has moved every stream into the data file, so the temporary file starts over at
  // length zero under the same name.
  EXPECT_EQ(ReadFile(storage.tempName), "");
  ASSERT_TRUE(WriteStream(storage, "two", "22"));
  // This save has to gather from two places: "one" now lies in the data file, "two" in the
  // temporary file.
  ASSERT_EQ(storage.Save(0), 0);
  EXPECT_EQ(ReadStream(storage, "one"), "1111");
  EXPECT_EQ(ReadStream(storage, "two"), "22");
  EXPECT_EQ(TempFilesIn(temp.Path()).size(), 1u);  // only the storage's own
  HuxStorage again(Doc().c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(ReadStream(again, "one"), "1111");
  EXPECT_EQ(ReadStream(again, "two"), "22");
}

TEST_F(StorageFile, BackupsRotateOnEachSave) {
  std::vector<std::string> states;
  HuxStorage storage(Doc().c_str(), createFlags);
  for (const char* text : {"first", "second", "third", "fourth"}) {
    ASSERT_TRUE(WriteStream(storage, "state", text));
    ASSERT_EQ(storage.Save(2), 0) << text;
    states.push_back(ReadFile(Doc()));
    // Checked inside the loop because the fourth save moves these backups on.
    if (states.size() == 3) {
      EXPECT_EQ(ReadFile(Doc("doc.bk1")), states[1]);  // as before the third save
      EXPECT_EQ(ReadFile(Doc("doc.bk2")), states[0]);  // as before the second
    }
  }
  // The fourth save pushed the second state from backup 1 to backup 2 and dropped the first one,
  // which was the oldest.
  EXPECT_EQ(ReadFile(Doc("doc.bk1")), states[2]);
  EXPECT_EQ(ReadFile(Doc("doc.bk2")), states[1]);
  EXPECT_FALSE(Exists(Doc("doc.bk3")));
  EXPECT_EQ(TempFilesIn(temp.Path()).size(), 1u);
  // A backup is a complete data file and opens like any other.
  HuxStorage backup(Doc("doc.bk1").c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(ReadStream(backup, "state"), "third");
}

TEST_F(StorageFile, BackupsMoveUpAcrossGapsAndTheOldestGoes) {
  // Backup k starts as "k" where given; after a save with n backups, backup
  // k holds what backup k - 1 held (0: the document), or nothing when that
  // was missing. Backups past n are left alone.
  struct Case {
    int backups;
    std::vector<int> present;
    std::vector<int> after;  // for backups 1, 2, 3, 4: the number held, -1 for none
  } cases[] = {
      {1, {}, {0, -1, -1, -1}},
      {2, {2}, {0, -1, -1, -1}},  // no stale copy of an older state stays behind
      {3, {1, 3}, {0, 1, -1, -1}},
      {3, {2}, {0, -1, 2, -1}},
      {2, {1, 2, 3}, {0, 1, 3, -1}},
  };
  // Take 3 backups with 1 and 3 present: backup 1 gets the document and 2 gets the old 1. Backup 3
  // should get the old 2, which is missing, so the old 3 is deleted. With 2 backups and all three
  // present, the old 2 is lost and 3 is not touched.
  for (const auto& c : cases) {
    SCOPED_TRACE("backups " + std::to_string(c.backups));
    // A new directory for each case, so that no backup from the case before is counted.
    TempDirectory dir;
    auto name = [&](int k) { return dir.Path(k == 0 ? "doc.vrn" : "doc.bk" + std::to_string(k)); };
    dir.WriteFile("doc.vrn", storagetest::SmallFile());
    // Each backup holds its own starting number as text, which tells afterwards where its bytes
    // came from.
    for (int k : c.present) dir.WriteFile("doc.bk" + std::to_string(k), std::to_string(k));
    {
      // The inner block destroys this storage before the checks, since its temporary file must be
      // gone when they are counted.
      HuxStorage storage(name(0).c_str(), HUX_STORAGE_WRITABLE);
      ASSERT_TRUE(WriteStream(storage, "~d~s", "saved"));
      ASSERT_EQ(storage.Save(c.backups), 0);
    }
    for (int k = 1; k <= 4; ++k) {
      int held = c.after[k - 1];
      if (held < 0)
        EXPECT_FALSE(Exists(name(k))) << k;
      else
        EXPECT_EQ(ReadFile(name(k)), held == 0 ? storagetest::SmallFile() : std::to_string(held)) << k;
    }
    HuxStorage saved(name(0).c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(ReadStream(saved, "~d~s"), "saved");
    EXPECT_EQ(TempFilesIn(dir.Path()).size(), 0u);
  }
}

TEST_F(StorageFile, SaveWithoutBackupsKeepsExistingOnes) {
  temp.WriteFile("doc.bk1", "an older backup");
  HuxStorage storage(Doc().c_str(), createFlags);
  ASSERT_EQ(storage.Save(0), 0);
  // The second save is the one that replaces an existing doc.vrn; with no backups asked for, it
  // must neither move nor delete doc.bk1.
  ASSERT_EQ(storage.Save(0), 0);
  EXPECT_EQ(ReadFile(Doc("doc.bk1")), "an older backup");
}

TEST_F(StorageFile, FailedSaveLeavesEverythingAndTheNextSaveSucceeds) {
  {
    HuxStorage storage(Doc().c_str(), createFlags);
    ASSERT_TRUE(WriteStream(storage, "s", "saved"));
    ASSERT_EQ(storage.Save(0), 0);
  }
  std::string saved = ReadFile(Doc());
  temp.WriteFile("doc.bk1", "backup one");
  // A directory in the way of the new name: the rename (or, with backups,
  // the copy of the old "file") really fails in both builds.
  temp.MakeDirectory("dir.vrn");
  // A file inside keeps the directory from being empty, and shows later that its contents were
  // left alone.
  temp.WriteFile("dir.vrn/inside", "x");
  temp.WriteFile("dir.bk1", "dir backup");

  HuxStorage storage(Doc().c_str(), HUX_STORAGE_WRITABLE);
  ASSERT_EQ(storage.error, 0);
  ASSERT_TRUE(WriteStream(storage, "s", "changed"));
  struct Case {
    std::string name;
    int backups;
  } cases[] = {
      {temp.Path("missing/doc.vrn"), 0},
      {temp.Path("missing/doc.vrn"), 2},
      {temp.Path("dir.vrn"), 0},
      {temp.Path("dir.vrn"), 2},
      {temp.Path("doc.bk1"), 1},  // its own backup 1 would be the document itself
  };
  // All cases run on the same storage, so each also shows that the failure before it left the
  // storage usable.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " backups " + std::to_string(c.backups));
    EXPECT_EQ(storage.SaveAs(c.name.c_str(), c.backups), -1);
    EXPECT_NE(storage.error, 0);
    EXPECT_EQ(std::string(storage.fileName), Doc());  // the name stays on failure
    EXPECT_EQ(ReadFile(Doc()), saved);
    EXPECT_EQ(ReadFile(Doc("doc.bk1")), "backup one");
    EXPECT_EQ(ReadFile(Doc("dir.bk1")), "dir backup");
    // With two backups asked for, dir.bk1 would have moved to dir.bk2. A failed save must leave no
    // trace of that move.
    EXPECT_FALSE(Exists(Doc("dir.bk2")));
    EXPECT_EQ(ReadFile(Doc("dir.vrn/inside")), "x");
    EXPECT_EQ(TempFilesIn(temp.Path()).size(), 1u);
    // The changed stream is still unsaved, so its bytes must have survived in the temporary file.
    EXPECT_EQ(ReadStream(storage, "s"), "changed");
  }
  // error still records the failure, but this save answers for itself.
  EXPECT_EQ(storage.Save(1), 0);
  EXPECT_EQ(ReadFile(Doc("doc.bk1")), saved);
  HuxStorage again(Doc().c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(ReadStream(again, "s"), "changed");
}

TEST_F(StorageFile, SaveAsWritesTheNewNameAndLeavesTheOldFile) {
  temp.WriteFile("doc.vrn", storagetest::SmallFile());
  HuxStorage storage(Doc().c_str(), HUX_STORAGE_WRITABLE);
  ASSERT_TRUE(WriteStream(storage, "~d~t", "more"));
  // The name has no extension, and the save adds ".vrn".
  ASSERT_EQ(storage.SaveAs(temp.Path("copy").c_str(), 0), 0);
  EXPECT_EQ(std::string(storage.fileName), temp.Path("copy.vrn"));
  // Only fileName follows the new name; stringID keeps the one it got on opening.
  EXPECT_STREQ(storage.stringID, "doc.vrn");
  EXPECT_EQ(ReadFile(Doc()), storagetest::SmallFile());
  HuxStorage copy(temp.Path("copy.vrn").c_str(), HUX_STORAGE_READ);
  // "hello" came from the old data file and "more" from the temporary file, so the copy must hold
  // both.
  EXPECT_EQ(ReadStream(copy, "~d~s"), "hello");
  EXPECT_EQ(ReadStream(copy, "~d~t"), "more");
}

TEST_F(StorageFile, UntitledStorageSavesOnlyUnderAName) {
  filetest::CurrentDirectoryGuard guard;
  // A storage without a name puts its temporary file in the current directory, so that is switched
  // to the test's own before the storage is made. The guard is declared ahead of the storage and
  // therefore destroyed after it.
  fs::current_path(temp.Path());
  HuxStorage storage;
  ASSERT_EQ(storage.error, 0);
  EXPECT_EQ(storage.fileName, nullptr);
  EXPECT_EQ(TempFilesIn(temp.Path()).size(), 1u);
  ASSERT_TRUE(WriteStream(storage, "s", "untitled"));
  EXPECT_EQ(storage.Save(0), -1);
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_OPEN);
  // The error left by the refused Save does not stop a save under a name.
  EXPECT_EQ(storage.SaveAs(temp.Path("named").c_str(), 0), 0);
  HuxStorage again(temp.Path("named.vrn").c_str(), HUX_STORAGE_READ);
  EXPECT_EQ(ReadStream(again, "s"), "untitled");
}

TEST_F(StorageFile, ReadOnlyStorageWritesNothing) {
  temp.WriteFile("doc.vrn", storagetest::SmallFile());
  HuxStorage storage(Doc().c_str(), HUX_STORAGE_READ);
  ASSERT_EQ(storage.error, 0);
  EXPECT_EQ(storage.tempFile, nullptr);
  EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
  // Refused even though the stream exists and can be read; the storage records the reason in its
  // own error.
  EXPECT_FALSE(WriteStream(storage, "~d~s", "changed", HUX_FILE_READ_WRITE));
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_NOT_WRITABLE);
  EXPECT_EQ(ReadStream(storage, "~d~s"), "hello");
  HuxFile* made = storage.OpenObject("~d~new", HUX_FILE_READ_WRITE | HUX_FILE_APPEND, nullptr, 0);
  // The answer is an object even when nothing could be opened. The failure is in its error field,
  // and it still has to be given back through CloseObject.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->error, HUX_FILE_ERROR_NOT_FOUND);
  storage.CloseObject(made);
  int32_t before = storage.error;
  // Here the answer is the error code itself and not -1, and the storage's error field stays as it
  // was.
  EXPECT_EQ(storage.Save(0), HUX_FILE_ERROR_NOT_WRITABLE);
  EXPECT_EQ(storage.SaveAs(Doc("other.vrn").c_str(), 0), HUX_FILE_ERROR_NOT_WRITABLE);
  EXPECT_EQ(storage.error, before);
  EXPECT_EQ(ReadFile(Doc()), storagetest::SmallFile());
  EXPECT_FALSE(Exists(Doc("other.vrn")));
}

TEST_F(StorageFile, OpenOrCreateStartsEmptyOnlyWhenNothingIsThere) {
  {
    // The name gets its ".vrn" here as well, as the second opening by the full name shows.
    HuxStorage storage(Doc("new").c_str(), HUX_STORAGE_OPEN_OR_CREATE);
    EXPECT_EQ(storage.error, 0);
    // This mode implies writing, without the writable flag being passed.
    EXPECT_EQ(storage.openFlags & HUX_STORAGE_WRITABLE, HUX_STORAGE_WRITABLE);
    EXPECT_FALSE(Exists(Doc("new.vrn")));  // nothing is written before Save
    ASSERT_TRUE(WriteStream(storage, "s", "fresh"));
    ASSERT_EQ(storage.Save(0), 0);
  }
  {
    HuxStorage storage(Doc("new.vrn").c_str(), HUX_STORAGE_OPEN_OR_CREATE);
    EXPECT_EQ(storage.error, 0);
    EXPECT_EQ(ReadStream(storage, "s"), "fresh");
  }
  // An existing file that is damaged, or that is no file at all, is
  // reported and left exactly as it was.
  std::string damaged = storagetest::SmallFile().substr(0, 80);
  temp.WriteFile("damaged.vrn", damaged);
  temp.WriteFile("other.vrn", "not a data file at all, but the user's bytes");
  temp.MakeDirectory("folder.vrn");
  temp.WriteFile("folder.vrn/inside", "x");
  struct Case {
    const char* name;
    int32_t error;
  } cases[] = {{"damaged.vrn", HUX_FILE_ERROR_READ},
               {"other.vrn", HUX_FILE_ERROR_VERSION},
               {"folder.vrn", HUX_FILE_ERROR_OPEN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory cannot be read as a file, so its "before" stays empty and its inner file is
    // checked instead.
    std::string before = Exists(Doc(c.name)) && !fs::is_directory(Doc(c.name)) ? ReadFile(Doc(c.name)) : "";
    {
      HuxStorage storage(Doc(c.name).c_str(), HUX_STORAGE_OPEN_OR_CREATE);
      EXPECT_EQ(storage.error, c.error);
      EXPECT_EQ(storage.tempFile, nullptr);
      EXPECT_EQ(storage.root->children.first, nullptr);
      // Even a save that asks for a backup is refused after a failed opening; otherwise an empty
      // tree would replace bytes that could not be read.
      EXPECT_EQ(storage.Save(1), -1);
    }
    // Swaps the four characters ".vrn" for ".bk1", so "damaged.vrn" is checked as "damaged.bk1".
    EXPECT_FALSE(Exists(Doc(std::string(c.name).substr(0, std::string(c.name).size() - 4) + ".bk1")));
    if (fs::is_directory(Doc(c.name)))
      EXPECT_EQ(ReadFile(Doc("folder.vrn/inside")), "x");
    else
      EXPECT_EQ(ReadFile(Doc(c.name)), before);
    EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
  }
}

TEST_F(StorageFile, MissingFileWithoutCreateFlagsIsError14) {
  HuxStorage storage(Doc("absent.vrn").c_str(), HUX_STORAGE_WRITABLE);
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(storage.dataFile, nullptr);
  EXPECT_EQ(storage.tempFile, nullptr);
  // The root exists even after a failed opening, and the current directory points to it, so
  // neither is null.
  EXPECT_EQ(storage.current, storage.root);
  EXPECT_TRUE(TempFilesIn(temp.Path()).empty());
}

TEST_F(StorageFile, CreateIgnoresAnExistingFileUntilSaved) {
  temp.WriteFile("doc.vrn", storagetest::SmallFile());
  // HUX_STORAGE_CREATE without the writable flag is enough for Save to work below.
  HuxStorage storage(Doc().c_str(), HUX_STORAGE_CREATE);
  EXPECT_EQ(storage.error, 0);
  EXPECT_EQ(storage.root->children.first, nullptr);
  EXPECT_EQ(ReadFile(Doc()), storagetest::SmallFile());
  ASSERT_EQ(storage.Save(0), 0);
  // 91 bytes is the size of a storage with nothing but its root: the old streams went with the
  // save, not with the opening.
  EXPECT_EQ(ReadFile(Doc()).size(), 91u);
}

TEST_F(StorageFile, NamesThatDoNotFitAreRefusedNotCut) {
  // 300 characters are more than a file name may have here. Cutting the name would quietly save to
  // some other file, so the opening fails and no name is kept.
  std::string longName = temp.Path(std::string(300, 'n'));
  HuxStorage storage(longName.c_str(), createFlags);
  EXPECT_EQ(storage.error, HUX_FILE_ERROR_OPEN);
  EXPECT_EQ(storage.fileName, nullptr);
  EXPECT_EQ(storage.tempFile, nullptr);
  HuxStorage named(Doc().c_str(), createFlags);
  EXPECT_EQ(named.SaveAs(longName.c_str(), 0), -1);
  // A refused SaveAs leaves the storage under the name it had.
  EXPECT_EQ(std::string(named.fileName), Doc());
}
